/*
 * Each showing hides both panels, waits for the profile check and then opens one of them. For a
 * registered player three requests run one after another, store their results in the fields and
 * end in UpdateOverview, which writes them to the labels. The form's inputs write through the
 * setters, partly to the same fields, and the register button sends what those hold when it is
 * released. The coroutines hold a Ref to the controller and test it after a wait before touching
 * members. The showing counter keeps an older showing's answer from switching panels or rewriting
 * labels.
 */
#include "screens/profile/OverviewController.h"

#include <charconv>

#include "engine/core/Log.h"
#include "facade/SessionData.h"
#include "framework/menu/MenuManager.h"
#include "screens/profile/ProfileMenuPath.h"

namespace Zorvik::Menu {

namespace {
constexpr std::string_view kServerDateFormat = "yyyy-MM-dd HH:mm:ss";
}  // namespace

std::string OverviewController::Path() const { return std::string(MenuPath::Profile::Overview); }

std::optional<Engine::TimeSpan> OverviewController::ReadPlayTime(std::string_view text) {
    // A text such as "1.02:03:04" does not fit the first form and is read by the second as 1 day,
    // 2 hours, 3 minutes and 4 seconds.
    if (auto exact = Engine::TimeSpan::ParseExact(text, kPlayTimeFormat)) return exact;
    return Engine::TimeSpan::ParseExact(text, "c");
}

// 1 day, 2 hours, 3 minutes, 4 seconds and 250 milliseconds read "1d 2h 3m 4.250s".
std::string OverviewController::PlayTimeLabel(Engine::TimeSpan playTime) {
    return std::to_string(playTime.Days()) + "d " + std::to_string(playTime.Hours()) + "h " +
           std::to_string(playTime.Minutes()) + "m " + std::to_string(playTime.Seconds()) + "." +
           std::to_string(playTime.Milliseconds()) + "s";
}

void OverviewController::SetAge(const std::string& text) {
    int value = 0;
    // The whole text must be one number that fits an int: "25" sets 25, while "25x", " 25" or an
    // empty text leaves Age as it was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) Age = value;
}

void OverviewController::OnAwake() {
    SubMenuController::OnAwake();
    // The setter comes in as a member pointer so that the four inputs share one subscription. The
    // inner handler copies it, because the handler is called long after this helper's locals are
    // gone.
    auto onEnd = [this](Engine::Ref<Engine::UI::InputField>& field,
                        void (OverviewController::*set)(const std::string&)) {
        if (auto* input = field.Get())
            input->onEndEdit.Subscribe(*this, [this, set](const std::string& t) { (this->*set)(t); });
    };
    onEnd(playerNameInputfield, &OverviewController::SetFullName);
    onEnd(userNameInputfield, &OverviewController::SetUserName);
    onEnd(emailInputfield, &OverviewController::SetEmail);
    onEnd(ageInputfield, &OverviewController::SetAge);
    if (auto* dropdown = sexDropdown.Get()) {
        dropdown->onValueChanged.Subscribe(*this, [this](int option) { SetSex(option); });
        // The option shown before any change is the one sent.
        SetSex(dropdown->Value());
    }
    if (auto* box = toggleAggrement.Get())
        box->onValueChanged.Subscribe(*this, [this](bool on) { SetUserAgreement(on); });
    if (auto* button = termAndConditionBtn.Get())
        button->ButtonUp.Subscribe(*this, [this] { ShowTerConditionPopup(); });
}

void OverviewController::Start() {
    if (auto* button = registerBtn.Get()) button->ButtonUp.Subscribe(*this, [this] { (void)OnRegisterButtonUp(); });
    // The name stays blank until UpdateOverview has a loaded profile to write.
    if (auto* label = playerNameTxt.Get()) label->SetText("");
}

void OverviewController::OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) {
    SubMenuController::OnShow(path, data);
    // Both panels go off before the check starts, so the last showing's panel is not seen while
    // the answer is awaited.
    if (auto* panel = overviewObj.Get()) panel->SetActive(false);
    if (auto* panel = registrationObj.Get()) panel->SetActive(false);
    (void)SetRegistrationObj();
}

void OverviewController::ShowOverlay(bool on) {
    if (LoadingController* overlay = loadingController.Get()) on ? overlay->Show() : overlay->Hide();
}

Engine::Task<void> OverviewController::SetRegistrationObj() {
    Engine::Ref<OverviewController> self(this);
    // Each call takes a new number. If a second showing raises the counter from 1 to 2 while the
    // first still waits, the first resumes with shown 1, finds 2 and leaves the panels to the
    // second.
    const int shown = ++showing;
    const bool registered = co_await CheckProfile();
    if (!self || shown != showing) co_return;
    isRegistered = registered;
    // The load is not awaited here, so the panel can open before its labels are filled.
    if (isRegistered) (void)LoadOverview();
    if (auto* panel = registrationObj.Get()) panel->SetActive(!isRegistered);
    if (auto* panel = overviewObj.Get()) panel->SetActive(isRegistered);
}

Engine::Task<bool> OverviewController::CheckProfile() {
    Engine::Ref<OverviewController> self(this);
    ShowOverlay(true);
    const auto answer = co_await SessionData::CheckProfile();
    // The controller may be gone after the wait, so this test comes before ShowOverlay reads a
    // member.
    if (!self) co_return false;
    ShowOverlay(false);
    // A call that brought no answer counts as not registered.
    co_return answer && answer->isSuccess;
}

Engine::Task<void> OverviewController::LoadOverview() {
    Engine::Ref<OverviewController> self(this);
    // The counter is read, not raised: the load belongs to the showing that started it.
    const int shown = showing;
    ShowOverlay(true);
    bool complete = co_await GetProfile();
    // Each step is a member call, so self is tested before it. A step that yields false
    // short-circuits those after it.
    if (complete && self) complete = co_await GetPlayTime();
    if (complete && self) complete = co_await GetFavoriteCar();
    if (!self) co_return;
    // However the chain ended, the overlay goes.
    ShowOverlay(false);
    // After a broken chain or a newer showing the labels keep their texts, although the steps that
    // succeeded have already stored their fields.
    if (complete && shown == showing) UpdateOverview();
}

Engine::Task<bool> OverviewController::GetProfile() {
    Engine::Ref<OverviewController> self(this);
    const auto profile = co_await SessionData::GetProfile();
    if (!self || !profile) co_return false;
    // The play time is read before any field is stored, so an unreadable one ends the chain with
    // the whole profile unchanged.
    const auto playTime = ReadPlayTime(profile->total_playtime.value_or(""));
    if (!playTime) {
        Engine::Log::Warning("profile: unreadable play time " + profile->total_playtime.value_or(""));
        co_return false;
    }
    FullName = profile->name.value_or("");
    UserName = profile->username.value_or("");
    Email = profile->email.value_or("");
    Age = profile->age;
    Sex = profile->gender.value_or("");
    PlayTimeTotal = *playTime;
    co_return true;
}

Engine::Task<bool> OverviewController::GetPlayTime() {
    Engine::Ref<OverviewController> self(this);
    const auto playTime = co_await SessionData::GetPlayTime();
    if (!self || !playTime) co_return false;
    const std::string lastPlay = playTime->last_play.value_or("");
    // The server's fixed form is tried first and the general parser only when that fails. Unlike
    // the play time in GetProfile, a date neither can read does not end the chain: LastTimePlayed
    // stays none and the label shows kNeverPlayed.
    LastTimePlayed = Engine::DateTime::ParseExact(lastPlay, kServerDateFormat);
    if (!LastTimePlayed) LastTimePlayed = Engine::DateTime::Parse(lastPlay);
    // Empty before the first run.
    if (!LastTimePlayed && !lastPlay.empty()) Engine::Log::Warning("profile: unreadable last play " + lastPlay);
    co_return true;
}

Engine::Task<bool> OverviewController::GetFavoriteCar() {
    Engine::Ref<OverviewController> self(this);
    const auto car = co_await SessionData::GetFavoriteCar();
    if (!self || !car) co_return false;
    FavoriteCarId = car->carId;
    co_return true;
}

void OverviewController::UpdateOverview() {
    if (auto* label = playerNameTxt.Get()) label->SetText(FullName);
    if (auto* label = emailTxt.Get()) label->SetText(Email);
    if (auto* label = playTimeTotalTxt.Get()) label->SetText(PlayTimeLabel(PlayTimeTotal));
    if (auto* label = lastTimePlayedTxt.Get()) {
        label->SetText(LastTimePlayed ? LastTimePlayed->ToString(kLastPlayedFormat) : std::string(kNeverPlayed));
    }
    // With three pictures, ids 0 to 2 pass the range test; -1 and 3 fail it before the vector is
    // indexed. An empty entry counts as unknown too. The object is switched on again once a known
    // id comes.
    if (auto* image = favoriteCarImage.Get()) {
        // An id the pictures do not cover shows no picture rather than a wrong one.
        const bool known = FavoriteCarId >= 0 && FavoriteCarId < static_cast<int>(favoriteCarSprites.size()) &&
                           favoriteCarSprites[FavoriteCarId];
        if (known) image->sprite = favoriteCarSprites[FavoriteCarId];
        image->gameObject().SetActive(known);
    }
}

Engine::Task<void> OverviewController::OnRegisterButtonUp() {
    Engine::Ref<OverviewController> self(this);
    Services::Profile::UpdateProfileFormData form(FullName, UserName, Email, Age, Sex, UserAgreement ? 1 : 0);
    const auto answer = co_await SessionData::UpdateProfile(std::move(form));
    if (!self) co_return;
    // After a successful update the profile check runs again, and its answer decides which panel
    // shows. Otherwise the registration form stays open with its values.
    if (answer && answer->isSuccess) co_await SetRegistrationObj();
}

void OverviewController::ShowTerConditionPopup() {
    (void)Quillfen::Menu::MenuManager::ShowPopup<int>(std::string(MenuPath::Profile::TermsAndConditions));
}

}  // namespace Zorvik::Menu
