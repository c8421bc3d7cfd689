/*
 * Opens stage buttons one after another by checking the player's server records against each
 * stage's requirement. CollectButtons gathers the buttons into an ordered id list and a map, then
 * GetAllTracks fills stageSelectItems with names, required times and button hints. SetStageButton
 * walks the id list: GetRecordOnTrack writes the best time and points into the stage's item, and
 * IsNextStageUnlocked compares them and switches the next button. Buttons must exist before tracks
 * are matched to them, and items before records are judged. The coroutines hold a Ref to the
 * controller and test it after a server wait before touching members.
 */
#include "screens/lobby/StageSelectController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "driving/controls/ButtonPath.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeSpan.h"
#include "facade/SessionData.h"
#include "framework/menu/MenuManager.h"
#include "localdata/GameMode.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageDifficulty.h"
#include "localdata/stage/StageIdUtil.h"
#include "screens/common/StageRequirementTable.h"
#include "screens/lobby/StageReqPop.h"

namespace Zorvik::Menu {

namespace {

using Keys = LocalData::PersistentLocalData;

// The player-visible hint texts; {0} the stage name in upper case, then the figures.
constexpr std::string_view kEasyHint =
    "SELESAIKAN <color=#37934E><size=26>{0}</size></color> MODE DENGAN MIN. WAKTU "
    "<color=#37934E><size=26>{1}</size> DETIK</color> UNTUK MEMBUKA TRACK BERIKUTNYA.";
constexpr std::string_view kMediumHint =
    "SELESAIKAN <color=#C49530><size=26>{0}</size></color> MODE DENGAN MIN. POINT "
    "<color=#C49530><size=26>{1}</size> PT</color> UNTUK MEMBUKA TRACK BERIKUTNYA.";
// {1} is the required time and {2} the points; HintFor has to fill them with those meanings.
constexpr std::string_view kHardHint =
    "SELESAIKAN <color=#831E2A><size=26>{0}</size></color> MODE DENGAN MIN. WAKTU "
    "<color=#831E2A><size=26>{1}</size> DETIK</color> DAN MIN. POINT <color=#831E2A><size=26>{2}</size> "
    "PT</color> UNTUK MEMBUKA TRACK PADA KOTA BERIKUTNYA.";
constexpr int kLastStage = 603;  // its hint is hidden: nothing follows it

std::string Replace(std::string text, std::string_view marker, const std::string& value) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for most negative values, which
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A decimal integer filling the whole text, else 0.
int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "12a" parses 12 but stops early and gives 0, as do an
    // empty text and a number too large for int.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

std::string General(float value) { return Engine::NumberFormat::Format(value); }

}  // namespace

// ---- rules ----

int StageSelectController::NextStageId(int stageId) { return (stageId + 1) % 10 == 4 ? stageId + 98 : stageId + 1; }

// Builds the hint without touching the screen; GetAllTracks acts on hide and keep. A stage with no
// entry in the point table gets the figure 0 in its text.
StageSelectController::Hint StageSelectController::HintFor(int stageId, int difficulty, const std::string& name,
                                                           float reqTime) {
    const std::string upper = Upper(name);
    Hint hint;
    switch (difficulty) {
        case 1:
            hint.text = Replace(Replace(std::string(kEasyHint), "{0}", upper), "{1}", General(reqTime));
            break;
        case 2:
            hint.text = Replace(Replace(std::string(kMediumHint), "{0}", upper), "{1}",
                                General(StageRequirementTable::MediumPoints(stageId).value_or(0.0f)));
            break;
        case 3:
            if (stageId == kLastStage) {
                hint.hide = true;
                break;
            }
            hint.text = Replace(Replace(Replace(std::string(kHardHint), "{0}", upper), "{1}", General(reqTime)), "{2}",
                                General(StageRequirementTable::HardPoints(stageId).value_or(0.0f)));
            break;
        default:
            hint.keep = true;
            break;
    }
    return hint;
}

std::optional<float> StageSelectController::RecordSeconds(std::string_view finalPoints) {
    // "01:23.456" gives 60 + 23.456 = 83.456 s. A record without a final time arrives here as an
    // empty text and fails the parse.
    const auto span = Engine::TimeSpan::ParseExact(finalPoints, "mm\\:ss\\.fff");
    if (!span) return std::nullopt;
    return static_cast<float>(span->TotalSeconds());
}

StageSelectController::Best StageSelectController::BestOf(
    const std::vector<Services::Leaderboard::RecordOnTrackItem>& records) {
    constexpr float kNoTime = 0.1f;  // a best time at or below this counts as none yet (s)
    Best best;
    for (const auto& record : records) {
        // A time that cannot be read is no record at all, points included.
        const auto t = RecordSeconds(record.final_points.value_or(""));
        if (!t) continue;
        // The first positive time replaces the initial 0; a plain minimum would stay at 0 for
        // good. Times of 95.5 and then 80.25 give 95.5, then min(95.5, 80.25) = 80.25.
        best.time = (best.time <= kNoTime && *t > 0.0f) ? *t : std::min(best.time, *t);
        best.points = std::max(best.points, record.driftScore);
    }
    return best;
}

// ---- buttons ----

void StageSelectController::Start() {
    MenuController::Start();
    CollectButtons();
}

void StageSelectController::CollectButtons() {
    // Start and OnShow both call this, in either order; the flag keeps the buttons from being
    // subscribed twice, which would report one press twice.
    if (buttonsCollected) return;
    buttonsCollected = true;
    isCollectingTrackIds = false;
    stageSelectIds.clear();
    stageSelectButtons.clear();
    Engine::GameObject* container = levels.Get();
    if (!container) return;
    for (const auto& page : container->Children()) {
        for (const auto& child : page->Children()) {
            auto* button = child->GetComponent<Input::ButtonPath>();
            if (!button) continue;
            button->ButtonPressed.Subscribe(*this, [this](const std::string& path) { OnButtonPressed(path); });
            const int id = ParseInt(button->Path);
            StageSelectButton record{id, button, child->GetComponentInChildren<StageReqPop>(true)};
            // The id list keeps the scene order of the pages and their children, which the unlock
            // walk follows; the map serves lookups by id.
            stageSelectIds.push_back(id);
            stageSelectButtons[id] = record;
        }
    }
    for (const auto& [id, record] : stageSelectButtons) SetButtonInput(id, id == kFirstStage);
}

void StageSelectController::SetButtonInput(int stageId, bool on) {
    auto it = stageSelectButtons.find(stageId);
    if (it == stageSelectButtons.end()) return;
    if (auto* button = it->second.buttonPath.Get()) {
        if (on) {
            button->EnableInput();
        } else {
            button->DisableInput();
        }
    }
}

bool StageSelectController::IsStageOpen(int stageId) const {
    auto it = stageSelectButtons.find(stageId);
    if (it == stageSelectButtons.end()) return false;
    const auto* button = it->second.buttonPath.Get();
    return button && button->Active();
}

void StageSelectController::ShowLoading() {
    if (auto* loading = loadingController.Get()) loading->Show();
}

void StageSelectController::HideLoading() {
    if (auto* loading = loadingController.Get()) loading->Hide();
}

// ---- showing ----

void StageSelectController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    MenuController::OnShow(path, data);
    // The menu may be shown in the frame it was made, before its start step.
    CollectButtons();
    // With items at hand, or a fetch under way, no second track request starts. The walk is
    // repeated instead, so records set since the last showing count.
    if (!stageSelectItems.empty() || isCollectingTrackIds) {
        SetAllStageButtons();
    } else {
        (void)GetAllTracks();
    }
}

Engine::Task<void> StageSelectController::GetAllTracks() {
    Engine::Ref<StageSelectController> self(this);
    ShowLoading();
    isCollectingTrackIds = true;
    stageSelectItems.clear();
    auto tracks = co_await SessionData::GetAllTracks();
    if (!self) co_return;
    if (!tracks || !tracks->trackItems) {
        // Nothing to walk over: stage 1 stays the only open stage, and the next showing asks again.
        isCollectingTrackIds = false;
        HideLoading();
        co_return;
    }
    for (const auto& track : *tracks->trackItems) {
        auto button = stageSelectButtons.find(track.id);
        // A track without a button in the scene is dropped, so stageSelectItems holds only stages
        // that also have a button.
        if (button == stageSelectButtons.end()) continue;
        StageSelectItem item;
        item.city = track.city.value_or("");
        item.name = item.city + " " + Stage::StageDifficultyName(track.difficulty_level);
        const std::string required = track.time_unlocked_requirement.value_or("");
        // An unreadable required time leaves reqTime at 0. No positive best time is within that,
        // so an easy or hard stage then keeps its successor closed.
        if (const auto span = Engine::TimeSpan::Parse(required)) {
            item.reqTime = static_cast<float>(span->TotalSeconds());
        } else {
            Engine::Log::Warning("track " + std::to_string(track.id) + ": unreadable required time " + required);
        }
        item.bestTime = 0.0f;
        if (StageReqPop* hint = button->second.stageReqPop.Get()) {
            const Hint text = HintFor(track.id, track.difficulty_level, item.name, item.reqTime);
            if (text.hide) {
                hint->Hide();
            } else if (!text.keep) {
                if (auto* label = hint->infoText.Get()) label->SetText(text.text);
            }
        }
        stageSelectItems[track.id] = item;
    }
    SetAllStageButtons();
    isCollectingTrackIds = false;
    // Dividing by 100 gets the page back from the stage id: 201 gives page 2, and the initial 0
    // gives page 0, whose first stage is 1.
    SetCityName(stageEnum / 100);  // the page shown now gets its city
}

// ---- the unlock walk ----

void StageSelectController::SetAllStageButtons() {
    ShowLoading();
    currStageSelectIdx = 0;
    if (stageSelectIds.empty()) {
        HideLoading();
        return;
    }
    (void)SetStageButton(stageSelectIds.front());
}

// Steps through stageSelectIds by position, while IsNextStageUnlocked finds the successor by id
// arithmetic. The two agree as long as the scene lists the stages in ascending id order, such as
// 1, 2, 3, 101.
Engine::Task<void> StageSelectController::SetStageButton(int stageId) {
    Engine::Ref<StageSelectController> self(this);
    // One records request at a time, stage after stage, until a successor stays closed.
    for (;;) {
        const bool read = co_await GetRecordOnTrack(stageId);
        if (!self) co_return;
        // A failed read ends the walk before the next button is touched, so that button keeps its
        // present state.
        if (!read || !IsNextStageUnlocked(stageId)) break;
        ++currStageSelectIdx;
        if (currStageSelectIdx >= static_cast<int>(stageSelectIds.size())) break;
        stageId = stageSelectIds[static_cast<std::size_t>(currStageSelectIdx)];
    }
    HideLoading();
}

Engine::Task<bool> StageSelectController::GetRecordOnTrack(int trackId) {
    Engine::Ref<StageSelectController> self(this);
    // A stage the track list does not know has nothing to judge it by.
    if (!stageSelectItems.contains(trackId)) co_return false;
    auto records = co_await SessionData::GetRecordOnTrack(trackId);
    if (!self || !records || !records->recordOnTrackItems) co_return false;
    auto item = stageSelectItems.find(trackId);
    if (item == stageSelectItems.end()) co_return false;
    const Best best = BestOf(*records->recordOnTrackItems);
    item->second.bestTime = best.time;
    item->second.bestPoint = static_cast<float>(best.points);
    co_return true;
}

// The last digit of an id selects the check and the hundreds the city page. Stage 1 leads to 2 and
// 2 to 3, while 3 leads to 101, because 3 + 1 = 4 triggers the jump of 98; likewise 103 leads to
// 201.
bool StageSelectController::IsNextStageUnlocked(int stageId) {
    const int next = NextStageId(stageId);
    if (!stageSelectButtons.contains(next)) return false;
    bool open = false;
    switch (stageId % 10) {
        case 1:
            open = CheckEasyDifficulty(stageId, next);
            break;
        case 2:
            open = CheckMediumDifficulty(stageId, next);
            break;
        case 3:
            open = CheckHardDifficulty(stageId, next);
            break;
        default:
            open = false;
            break;
    }
    // Runs for a failed check too, closing a button that an earlier walk had opened.
    SetButtonInput(next, open);
    return open;
}

// The next stage must be in the track list as well. at(stageId) throws for an absent id, so the
// caller must first have had a true result from GetRecordOnTrack, which proves that the item
// exists.
bool StageSelectController::CheckEasyDifficulty(int stageId, int nextStageId) const {
    if (!stageSelectItems.contains(nextStageId)) return false;
    const auto& item = stageSelectItems.at(stageId);
    // A best time of 0 means no record and would otherwise pass as faster than the requirement.
    // With 90 s required, 90 passes and 90.5 does not.
    return item.bestTime > 0.0f && item.bestTime <= item.reqTime;
}

bool StageSelectController::CheckMediumDifficulty(int stageId, int nextStageId) const {
    if (!stageSelectItems.contains(nextStageId)) return false;
    const auto target = StageRequirementTable::MediumPoints(stageId);
    const auto& item = stageSelectItems.at(stageId);
    // An absent target keeps the next stage closed; reaching the target exactly is enough.
    return target && item.bestPoint > 0.0f && item.bestPoint >= *target;
}

bool StageSelectController::CheckHardDifficulty(int stageId, int nextStageId) const {
    if (!stageSelectItems.contains(nextStageId)) return false;
    const auto target = StageRequirementTable::HardPoints(stageId);
    const auto& item = stageSelectItems.at(stageId);
    // Time and points are separate bests, so they may come from different runs: one fast record
    // and one high-scoring record together open the next city.
    return target && item.bestTime > 0.0f && item.bestTime <= item.reqTime && item.bestPoint > 0.0f &&
           item.bestPoint >= *target;
}

// ---- picking ----

void StageSelectController::OnButtonPressed(const std::string& path) {
    const int stage = ParseInt(path);
    Engine::Log::Info("stage enum: " + std::to_string(stage));
    std::string name;
    if (auto item = stageSelectItems.find(stage); item != stageSelectItems.end()) {
        name = item->second.name;
    } else {
        // Pressed before the track list arrived: the stage definition's own name.
        for (const Stage::StageId id : Stage::StageIdUtil::Values()) {
            // NONE is left out so that its name is never stored for a stage; with no match the
            // name stays empty.
            if (static_cast<int>(id) == stage && id != Stage::StageId::NONE) {
                name = Stage::StageData::GetString(id, Stage::StageParameter::Name);
            }
        }
    }
    Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    (void)prefs.SetInt(Keys::LevelSelector::LevelNow, stage);
    (void)prefs.SetString(Keys::LevelSelector::LevelNameNow, name);
    (void)prefs.Save();
    Engine::Log::Info("path level: " + path);
    Quillfen::Menu::MenuManager::Show("stageoverview", {GameMode::Quick, path});
}

void StageSelectController::SetCityName(int page) {
    // Kept even while the city is unknown, because GetAllTracks names the same page again once the
    // items are in.
    stageEnum = page * 100 + 1;
    auto item = stageSelectItems.find(stageEnum);
    if (auto* text = cityText.Get(); text && item != stageSelectItems.end()) text->SetText(Upper(item->second.city));
}

}  // namespace Zorvik::Menu
