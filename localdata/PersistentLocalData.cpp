/*
 * Keeps settings, profile, car modification, race history and stage progress in one process-wide
 * cache and mirrors them to files in the persistent data folder. The first access through
 * CachedData() runs the five loaders; setters change the cache first and then call the record's
 * save. Settings and car modification are protobuf messages in deflated files, the rest is plain
 * JSON text. A record whose file failed to load can carry a damaged mark, which makes its save
 * refuse until the record changes, is cleared or loads again. The shared state has no lock, so it
 * must not be used from several threads at once.
 */
#include "localdata/PersistentLocalData.h"

#include "engine/text/Utf8.h"

#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "localdata/JsonText.h"
#include "localdata/RawDeflate.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::LocalData {

using Stage::StageId;

namespace {

enum class Record { Settings, Profile, History, Stage, Modification };

struct StoreState {
    std::unique_ptr<PersistentData> cachedData;  // none before the first access and after ClearData
    std::optional<HistoryData> historyTemp;      // the history record added last
    std::set<Record> damaged;                    // file exists but failed to load; not changed since
    Engine::Status lastLoad;                     // outcome of the last LoadData
};

// The static is built on the first call, so code that runs before main() also finds it ready.
StoreState& State() {
    static StoreState state;
    return state;
}

// The tiers drive unlocking: CheckStage_2Status() opens the second once the whole first is
// completed, and CheckStage_3Status() opens the third once the whole second is.
constexpr std::array<StageId, 7> kFirstTier{StageId::STG001, StageId::STG101, StageId::STG201, StageId::STG301,
                                            StageId::STG401, StageId::STG501, StageId::STG601};
constexpr std::array<StageId, 7> kSecondTier{StageId::STG002, StageId::STG102, StageId::STG202, StageId::STG302,
                                             StageId::STG402, StageId::STG502, StageId::STG602};
constexpr std::array<StageId, 7> kThirdTier{StageId::STG003, StageId::STG103, StageId::STG203, StageId::STG303,
                                            StageId::STG403, StageId::STG503, StageId::STG603};
// Quick-mode stages in the order of the default stage file.
constexpr std::array<StageId, 21> kDefaultStages{
    StageId::STG001, StageId::STG002, StageId::STG003, StageId::STG101, StageId::STG102, StageId::STG103,
    StageId::STG201, StageId::STG202, StageId::STG203, StageId::STG301, StageId::STG302, StageId::STG303,
    StageId::STG401, StageId::STG402, StageId::STG403, StageId::STG501, StageId::STG502, StageId::STG503,
    StageId::STG601, StageId::STG602, StageId::STG603};
constexpr std::array<std::string_view, 4> kStageEntryKeys{"StageId", "Unlocked", "Completed", "BestTime"};

// The first failure of two steps, else the second's outcome.
Engine::Status First(Engine::Status a, Engine::Status b) { return a.Ok() ? std::move(b) : std::move(a); }

// Only plain names directly in the data folder: a user name must never lead a path elsewhere.
bool IsBareFileName(std::string_view name) {
    // A user name becomes part of the history file name: "a/b" gives "PlayerHistory_a/b.json",
    // which the slash test refuses. A NUL byte is refused because calls that take C strings would
    // stop at it and use a shorter name.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

Engine::Result<std::filesystem::path> DataFile(std::string_view fileName) {
    if (!IsBareFileName(fileName)) return Engine::Error{"not a plain file name: \"" + std::string(fileName) + "\""};
    return Engine::Paths::PersistentDataPath() / std::string(fileName);
}

bool IsDamaged(Record record) { return State().damaged.count(record) != 0; }

// The record changed in memory: from now on it may replace its file.
void Changed(Record record) { State().damaged.erase(record); }

// Sets the mark and builds the message in one step, so that a loader can return the failure
// directly. The cached record is not touched, and the save functions answer with KeptAsItIs()
// while the mark stands.
Engine::Status Damaged(Record record, std::string_view fileName, std::string_view why) {
    State().damaged.insert(record);
    return Engine::Error{std::string(fileName) + ": " + std::string(why)};
}

Engine::Status KeptAsItIs(std::string_view fileName) {
    return Engine::Error{std::string(fileName) + " could not be loaded and is kept as it is until its record changes"};
}

bool IsValidUtf8(std::string_view text) { return Engine::Utf8::IsValid(text); }

std::vector<PlayerStageData> DefaultStageList() {
    std::vector<PlayerStageData> list;
    list.reserve(kDefaultStages.size());
    for (StageId id : kDefaultStages) {
        // The last two digits decide: an id value of 101 gives 101 % 100 = 1 and starts unlocked,
        // 102 gives 2 and starts locked. The best time starts at the largest time span, so no real
        // time can be greater.
        const bool firstOfCity = static_cast<int>(id) % 100 == 1;
        list.emplace_back(id, firstOfCity, false, Engine::TimeSpan::MaxValue());
    }
    return list;
}

// Looks only at the first entry and only at whether the keys are there; their values and the later
// entries are left to PlayerStageData::FromJsonNode(). An empty array counts as incomplete, which
// makes the loader write the default list.
bool FirstEntryComplete(const nlohmann::ordered_json& root) {
    if (!root.is_array() || root.empty() || !root.front().is_object()) return false;
    for (std::string_view key : kStageEntryKeys) {
        if (!root.front().contains(key)) return false;
    }
    return true;
}

bool AllCompleted(const std::array<StageId, 7>& tier) {
    for (StageId id : tier) {
        const PlayerStageData* entry = PersistentLocalData::FindStageData(id);
        // A stage without an entry counts as not completed, so a list that lacks one of the seven
        // cannot open the next tier.
        if (!entry || !entry->IsStageCompleted) return false;
    }
    return true;
}

Engine::Status UnlockTier(const std::array<StageId, 7>& tier) {
    Engine::Status status;
    // UnlockStage() runs for all seven ids even after a failure, and First() keeps the earliest
    // error: if the second and fifth calls fail, the second's error is returned. Each call saves
    // the stage file, so a tier makes seven saves.
    for (StageId id : tier) status = First(std::move(status), PersistentLocalData::UnlockStage(id));
    return status;
}

template <class Change>
Engine::Status ChangeSettings(Change change) {
    // The order matters. CachedData() may run the first load, which can set the damaged mark, so
    // the mark is lifted only afterwards; the save comes last, since it refuses while the mark
    // stands. If the save fails, the new value still stays in the cache.
    change(PersistentLocalData::CachedData().settingsData);
    Changed(Record::Settings);
    return PersistentLocalData::SaveSettingsData();
}

template <class Change>
Engine::Status ChangeModification(Change change) {
    change(PersistentLocalData::CachedData().modificationData);
    Changed(Record::Modification);
    return PersistentLocalData::SaveModificationData();
}

Engine::Status SetModificationText(std::string ModificationData::*field, std::string_view value) {
    // Message text fields must be UTF-8, or the saved file could never be read back.
    if (!IsValidUtf8(value)) return Engine::Error{"the text is not valid UTF-8"};
    return ChangeModification([&](ModificationData& data) { data.*field = std::string(value); });
}

template <class Change>
Engine::Status ChangeProfile(Change change) {
    change(PersistentLocalData::CachedData().profileData);
    Changed(Record::Profile);
    return PersistentLocalData::SaveProfileData();
}

const HistoryData& HistoryAt(int index) {
    const auto& list = PersistentLocalData::CachedData().historyData;
    // Valid indexes run from 0 to HistoryCount() - 1, so with an empty history even index 0
    // throws. The returned reference points into the cached list and may end with the next append,
    // reload or clear.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range("history index " + std::to_string(index) + " out of range");
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- Cache and records ----

PersistentData& PersistentLocalData::CachedData() {
    // The result can be dropped because LoadData() also keeps it for LastLoadStatus(). The cache
    // exists afterwards even if every loader failed. The reference returned below is good until
    // the next LoadData() or ClearData().
    if (!State().cachedData) (void)LoadData();
    return *State().cachedData;
}

Engine::Status PersistentLocalData::LoadData() {
    StoreState& state = State();
    // The cache must exist before the loaders run: they call CachedData(), which would otherwise
    // start LoadData() again without end. This also discards the former cache, including changes
    // whose save had failed.
    state.cachedData = std::make_unique<PersistentData>();
    state.damaged.clear();
    // Each record on its own: one damaged file must not keep the others from loading.
    std::string failures;
    // The profile comes before the history, whose file name is made from the user name. In the
    // other order LoadHistoryData() would go by the name in the fresh default profile.
    for (Engine::Status (*loader)() :
         {&LoadSettingsData, &LoadProfileData, &LoadHistoryData, &LoadPlayerStageData, &LoadModificationData}) {
        Engine::Status status = loader();
        if (status.Ok()) continue;
        Engine::Log::Error("Local data not loaded: " + status.ErrorMessage());
        if (!failures.empty()) failures += "; ";
        failures += status.ErrorMessage();
    }
    state.lastLoad = failures.empty() ? Engine::Status{} : Engine::Status{Engine::Error{failures}};
    return state.lastLoad;
}

Engine::Status PersistentLocalData::EnsureLoaded() {
    // An existing cache counts as loaded even if a loader had failed; LastLoadStatus() still tells
    // of that failure.
    if (State().cachedData) return {};
    return LoadData();
}

const Engine::Status& PersistentLocalData::LastLoadStatus() { return State().lastLoad; }

// Leaves the files alone; the next access through CachedData() loads them again. References and
// pointers into the cache end here.
void PersistentLocalData::ClearData() {
    StoreState& state = State();
    state.cachedData.reset();  // historyTemp is no part of the cache and stays
    state.damaged.clear();
    state.lastLoad = {};
}

const SettingsData& PersistentLocalData::Settings() { return CachedData().settingsData; }

const ModificationData& PersistentLocalData::Modification() { return CachedData().modificationData; }

std::string PersistentLocalData::playerID() { return CachedData().profileData.UserName; }

std::string PersistentLocalData::HistoryFile() { return "PlayerHistory_" + playerID() + ".json"; }

std::string PersistentLocalData::StageFile() { return "PlayerStage_" + std::string(playerIDTemp) + ".json"; }

const std::optional<HistoryData>& PersistentLocalData::historyTemp() { return State().historyTemp; }

// ---- File operations ----

bool PersistentLocalData::CheckPersistentDataExist(std::string_view fileName) {
    // A refused name reads as a missing file. The history loader then tries its save, which
    // refuses the name again, so the load ends with that error and nothing is written.
    auto path = DataFile(fileName);
    return path.Ok() && Engine::Files::Exists(path.Value());
}

Engine::Result<std::string> PersistentLocalData::LoadPersistentDataFile(std::string_view fileName) {
    auto path = DataFile(fileName);
    if (!path.Ok()) return Engine::Error{path.ErrorMessage()};
    auto compressed = Engine::Files::Read(path.Value());
    if (!compressed.Ok()) return Engine::Error{compressed.ErrorMessage()};
    return RawDeflate::Inflate(compressed.Value());
}

Engine::Status PersistentLocalData::SavePersistentDataFile(std::string_view fileName, std::string_view bytes) {
    auto path = DataFile(fileName);
    if (!path.Ok()) return Engine::Error{path.ErrorMessage()};
    auto compressed = RawDeflate::Compress(bytes);
    if (!compressed.Ok()) return Engine::Error{compressed.ErrorMessage()};
    return Engine::Files::WriteAtomic(path.Value(), compressed.Value());
}

// There are three outcomes: an error for a refused name, a failed read or invalid JSON; an empty
// optional when there is no file; otherwise the parsed text. The loaders need the difference,
// since they treat an error as damage but a missing file not.
Engine::Result<std::optional<nlohmann::ordered_json>> PersistentLocalData::LoadFileJson(std::string_view fileName) {
    auto path = DataFile(fileName);
    if (!path.Ok()) return Engine::Error{path.ErrorMessage()};
    if (!Engine::Files::Exists(path.Value())) {
        Engine::Log::Warning("There is No Save File");
        return std::optional<nlohmann::ordered_json>{};
    }
    auto text = Engine::Files::Read(path.Value());
    if (!text.Ok()) return Engine::Error{text.ErrorMessage()};
    auto node = JsonText::Parse(text.Value());
    if (!node.Ok()) return Engine::Error{node.ErrorMessage()};
    return std::optional<nlohmann::ordered_json>{std::move(node).Value()};
}

Engine::Status PersistentLocalData::SaveFileToJson(std::string_view fileName, std::string_view json) {
    auto path = DataFile(fileName);
    if (!path.Ok()) return Engine::Error{path.ErrorMessage()};
    return Engine::Files::WriteAtomic(path.Value(), json);
}

Engine::Status PersistentLocalData::DeletePersistentDataFile(std::string_view fileName) {
    auto path = DataFile(fileName);
    if (!path.Ok()) return Engine::Error{path.ErrorMessage()};
    return Engine::Files::Remove(path.Value());
}

// Deletes only the file. The cached settings stay in use, and the next save writes them to a new
// file.
Engine::Status PersistentLocalData::ClearSettingsData() {
    Changed(Record::Settings);  // nothing left to protect
    return DeletePersistentDataFile(SettingsFile);
}

Engine::Status PersistentLocalData::ClearModificationData() {
    Changed(Record::Modification);
    return DeletePersistentDataFile(ModificationFile);
}

Engine::Status PersistentLocalData::ClearProfileDataData() {
    Changed(Record::Profile);
    return DeletePersistentDataFile(ProfileFile);
}

Engine::Status PersistentLocalData::ClearHistoryDataData() {
    Changed(Record::History);
    return DeletePersistentDataFile(HistoryFile());
}

// ---- Settings ----

Engine::Status PersistentLocalData::LoadSettingsData() {
    PersistentData& data = CachedData();
    // A missing file is created from the cached settings and then read back like any other, so
    // both cases go through the same code below.
    if (!CheckPersistentDataExist(SettingsFile)) {
        // A mark left from an earlier load would make the save refuse, although there is no file
        // left to protect.
        Changed(Record::Settings);
        if (Engine::Status saved = SaveSettingsData(); !saved.Ok()) return saved;
    }
    auto bytes = LoadPersistentDataFile(SettingsFile);
    // Returning before the assignment below leaves the cache with what it had, which during
    // LoadData() is the defaults.
    if (!bytes.Ok()) return Damaged(Record::Settings, SettingsFile, bytes.ErrorMessage());
    ProtoSettingsData proto;
    if (!proto.ParseFromString(bytes.Value())) return Damaged(Record::Settings, SettingsFile, "not a settings message");
    data.settingsData = SettingsData(proto);
    Changed(Record::Settings);
    return {};
}

Engine::Status PersistentLocalData::SaveSettingsData() {
    if (IsDamaged(Record::Settings)) return KeptAsItIs(SettingsFile);
    std::string bytes;
    if (!CachedData().settingsData.ToProto().SerializeToString(&bytes)) {
        return Engine::Error{"cannot encode the settings"};
    }
    return SavePersistentDataFile(SettingsFile, bytes);
}

Engine::Status PersistentLocalData::SetGraphic(int value) {
    return ChangeSettings([&](SettingsData& s) { s.graphic = value; });
}
Engine::Status PersistentLocalData::SetCameraDistance(int value) {
    return ChangeSettings([&](SettingsData& s) { s.cameraDistance = value; });
}
Engine::Status PersistentLocalData::SetShadow(bool value) {
    return ChangeSettings([&](SettingsData& s) { s.shadow = value; });
}
Engine::Status PersistentLocalData::SetDamageText(bool value) {
    return ChangeSettings([&](SettingsData& s) { s.damageText = value; });
}
Engine::Status PersistentLocalData::SetHighFrameRate(bool value) {
    return ChangeSettings([&](SettingsData& s) { s.highFrameRate = value; });
}
Engine::Status PersistentLocalData::SetNetworkSpeedMode(bool value) {
    return ChangeSettings([&](SettingsData& s) { s.networkSpeedMode = value; });
}
Engine::Status PersistentLocalData::SetEquipInfo(bool value) {
    return ChangeSettings([&](SettingsData& s) { s.equipInfo = value; });
}
Engine::Status PersistentLocalData::SetTargetInfo(bool value) {
    return ChangeSettings([&](SettingsData& s) { s.targetInfo = value; });
}
Engine::Status PersistentLocalData::SetControlType(int value) {
    return ChangeSettings([&](SettingsData& s) { s.controlType = value; });
}
Engine::Status PersistentLocalData::SetControlSensitivity(float value) {
    return ChangeSettings([&](SettingsData& s) { s.controlSensitivity = value; });
}
// The trigger comes after the cache change, so code it reaches that reads Settings() gets the new
// value. The three setters below that also call a trigger keep this order.
Engine::Status PersistentLocalData::SetBgm(bool value) {
    Engine::Status status = ChangeSettings([&](SettingsData& s) { s.bgm = value; });
    Sound::TriggerSoundSettingChanged();  // the cached value changed even when the save failed
    return status;
}
Engine::Status PersistentLocalData::SetSfx(bool value) {
    Engine::Status status = ChangeSettings([&](SettingsData& s) { s.sfx = value; });
    Sound::TriggerSoundSettingChanged();
    return status;
}
Engine::Status PersistentLocalData::SetBgmVolume(float value) {
    Engine::Status status = ChangeSettings([&](SettingsData& s) { s.bgmVolume = value; });
    Sound::TriggerBGMVolumeSettingChanged();
    return status;
}
Engine::Status PersistentLocalData::SetSfxVolume(float value) {
    Engine::Status status = ChangeSettings([&](SettingsData& s) { s.sfxVolume = value; });
    Sound::TriggerSFXVolumeSettingChanged();
    return status;
}
Engine::Status PersistentLocalData::SetMicVolume(float value) {
    return ChangeSettings([&](SettingsData& s) { s.micVolume = value; });
}
Engine::Status PersistentLocalData::SetChatVolume(float value) {
    return ChangeSettings([&](SettingsData& s) { s.chatVolume = value; });
}

// ---- Car modification ----

Engine::Status PersistentLocalData::LoadModificationData() {
    PersistentData& data = CachedData();
    if (!CheckPersistentDataExist(ModificationFile)) {
        Changed(Record::Modification);
        if (Engine::Status saved = SaveModificationData(); !saved.Ok()) return saved;
    }
    auto bytes = LoadPersistentDataFile(ModificationFile);
    if (!bytes.Ok()) return Damaged(Record::Modification, ModificationFile, bytes.ErrorMessage());
    ProtoCarLocalData proto;
    if (!proto.ParseFromString(bytes.Value())) {
        return Damaged(Record::Modification, ModificationFile, "not a car modification message");
    }
    // The cached record is replaced only after the whole message has parsed, as in
    // LoadSettingsData().
    data.modificationData = ModificationData(proto);
    Changed(Record::Modification);
    return {};
}

Engine::Status PersistentLocalData::SaveModificationData() {
    if (IsDamaged(Record::Modification)) return KeptAsItIs(ModificationFile);
    std::string bytes;
    if (!CachedData().modificationData.ToProto().SerializeToString(&bytes)) {
        return Engine::Error{"cannot encode the car modification"};
    }
    return SavePersistentDataFile(ModificationFile, bytes);
}

Engine::Status PersistentLocalData::SetModel(CarId model) {
    return ChangeModification([&](ModificationData& m) { m.model = model; });
}
Engine::Status PersistentLocalData::SetBodyColor(std::string_view value) {
    return SetModificationText(&ModificationData::bodyColor, value);
}
Engine::Status PersistentLocalData::SetPattern(std::string_view value) {
    return SetModificationText(&ModificationData::pattern, value);
}
Engine::Status PersistentLocalData::SetNumber(std::string_view value) {
    return SetModificationText(&ModificationData::plateNumber, value);
}
Engine::Status PersistentLocalData::SetWheel(std::string_view value) {
    return SetModificationText(&ModificationData::wheelColor, value);
}

// ---- Stage progress ----

namespace {

// A damaged stage file would otherwise stop all progress for good (no finish is recorded into a
// record that kept no entries): it is renamed aside, as the preference store does with its file,
// and the record starts again from the defaults. Only when it cannot be moved is it kept in place.
Engine::Status SetStageFileAside(const std::string& file, std::string_view why) {
    auto path = DataFile(file);
    if (!path.Ok()) return Damaged(Record::Stage, file, path.ErrorMessage());
    std::filesystem::path aside = path.Value();
    aside += ".damaged";
    std::error_code ec;
    // An earlier damaged file stays too.
    for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
        // The name is rebuilt from the original path each time, or the suffixes would pile up.
        // With ".damaged" and ".damaged.1" already taken, the loop ends on ".damaged.2"; the
        // numbers stop at 999.
        aside = path.Value();
        aside += ".damaged." + std::to_string(n);
    }
    // The rename has to come before the defaults are written, since these go to the same path and
    // would replace the damaged text. It also sets ec anew, so an error from the exists() test
    // does not count.
    std::filesystem::rename(path.Value(), aside, ec);
    if (ec)
        return Damaged(Record::Stage, file, std::string(why) + " (and it cannot be set aside: " + ec.message() + ")");
    Engine::Log::Warning("Stage progress file " + path.Value().string() + " is damaged (" + std::string(why) +
                         "); kept as " + aside.string() + ", starting the stage progress from its defaults");
    // This status is the result of the load, so a damaged file that was moved aside still ends in
    // success once the defaults are saved.
    return PersistentLocalData::InitializeStageData();
}

}  // namespace

Engine::Status PersistentLocalData::LoadPlayerStageData() {
    PersistentData& data = CachedData();
    const std::string file = StageFile();
    if (!CheckPersistentDataExist(file)) {
        if (Engine::Status made = InitializeStageData(); !made.Ok()) return made;
    }
    auto root = LoadFileJson(file);
    if (!root.Ok()) return SetStageFileAside(file, root.ErrorMessage());
    // The file went away between the existence check and the read. The record is not marked as
    // damaged, because there is no file to protect.
    if (!root.Value()) return Engine::Error{file + ": There is No Save File"};
    if (!FirstEntryComplete(*root.Value())) {
        // An incomplete first entry means an unusable file: start over with the defaults.
        if (Engine::Status made = InitializeStageData(); !made.Ok()) return made;
        // The defaults are read back because root still holds the unusable content, and the list
        // below is built from root.
        root = LoadFileJson(file);
        if (!root.Ok()) return Damaged(Record::Stage, file, root.ErrorMessage());
        if (!root.Value()) return Engine::Error{file + ": There is No Save File"};
    }
    // Entries collect in a local list, and the cache is replaced only after the last one has
    // parsed. One bad entry sends the whole file aside, because a partly loaded list would drop
    // the rest at the next save.
    std::vector<PlayerStageData> list;
    for (const auto& element : *root.Value()) {
        auto entry = PlayerStageData::FromJsonNode(element);
        if (!entry.Ok()) return SetStageFileAside(file, entry.ErrorMessage());
        list.push_back(std::move(entry).Value());
    }
    data.playerStageDatas = std::move(list);
    Changed(Record::Stage);
    return {};
}

Engine::Status PersistentLocalData::SavePlayerStageData() {
    const std::string file = StageFile();
    if (IsDamaged(Record::Stage)) return KeptAsItIs(file);
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const PlayerStageData& entry : CachedData().playerStageDatas) root.push_back(entry.ToJsonNode());
    return SaveFileToJson(file, JsonText::Compact(root));
}

Engine::Status PersistentLocalData::InitializeStageData() {
    CachedData().playerStageDatas = DefaultStageList();
    // The mark goes before the save, which would otherwise refuse to write the defaults over a
    // file marked as damaged.
    Changed(Record::Stage);
    return SavePlayerStageData();
}

Engine::Status PersistentLocalData::UnlockStage(std::string_view stageId) {
    const auto id = Stage::StageIdUtil::Parse(stageId);
    if (!id) return Engine::Error{"unknown stage id \"" + std::string(stageId) + "\""};
    return UnlockStage(*id);
}

Engine::Status PersistentLocalData::UnlockStage(StageId stageId) {
    if (PlayerStageData* entry = FindStageData(stageId)) {
        entry->UnlockStage();
        // The mark is lifted only after a real change, so an id without an entry does not free a
        // damaged file for overwriting. Such an id is no error here: the status is that of the
        // save alone.
        Changed(Record::Stage);
    }
    return SavePlayerStageData();
}

// Marks and saves only; the tier checks belong to the StageId overload.
Engine::Status PersistentLocalData::MarkStageCompleted(std::string_view stageId) {
    const auto id = Stage::StageIdUtil::Parse(stageId);
    if (!id) return Engine::Error{"unknown stage id \"" + std::string(stageId) + "\""};
    if (PlayerStageData* entry = FindStageData(*id)) {
        entry->MarkStageCompleted();
        Changed(Record::Stage);
    }
    return SavePlayerStageData();
}

Engine::Status PersistentLocalData::MarkStageCompleted(StageId stageId) {
    if (PlayerStageData* entry = FindStageData(stageId)) {
        entry->MarkStageCompleted();
        Changed(Record::Stage);
    }
    // The checks follow the marking so that the stage just finished counts: completing the last
    // open stage of the first tier unlocks the second in this same call.
    Engine::Status checked = CheckStageStatus();
    // The save runs even if a check failed, because arguments are evaluated before First() is
    // entered. It is needed when no tier opened, as nothing has written the completed flag by
    // then.
    return First(std::move(checked), SavePlayerStageData());
}

Engine::Status PersistentLocalData::CheckStageStatus() {
    Engine::Status second = CheckStage_2Status();
    return First(std::move(second), CheckStage_3Status());
}

Engine::Status PersistentLocalData::CheckStage_2Status() {
    // An unfinished tier is no failure, so the status is Ok.
    if (!AllCompleted(kFirstTier)) return {};
    return UnlockStage_2();
}

Engine::Status PersistentLocalData::CheckStage_3Status() {
    if (!AllCompleted(kSecondTier)) return {};
    return UnlockStage_3();
}

Engine::Status PersistentLocalData::SetBestTime(Engine::TimeSpan time, StageId stageId) {
    if (PlayerStageData* entry = FindStageData(stageId)) {
        entry->SetBestTIme(time);
        Changed(Record::Stage);
    }
    return SavePlayerStageData();
}

// An entry made by DefaultStageList() answers with TimeSpan::MaxValue() until a time is set, so a
// successful result need not be a time that was raced.
Engine::Result<Engine::TimeSpan> PersistentLocalData::GetBestTIme(StageId stageId) {
    const PlayerStageData* entry = FindStageData(stageId);
    if (!entry) return Engine::Error{"no stage found"};
    return entry->BestTime;
}

// The pointer leads into the cached vector and ends when a load or InitializeStageData() replaces
// the list or ClearData() drops it. If an id occurs twice, the first entry is the one found and
// changed.
PlayerStageData* PersistentLocalData::FindStageData(StageId stageId) {
    for (PlayerStageData& entry : CachedData().playerStageDatas) {
        if (entry.StageId == stageId) return &entry;
    }
    return nullptr;
}

Engine::Status PersistentLocalData::UnlockStage_2() { return UnlockTier(kSecondTier); }

Engine::Status PersistentLocalData::UnlockStage_3() { return UnlockTier(kThirdTier); }

Engine::Status PersistentLocalData::UnlockAllStage() {
    Engine::Status second = UnlockStage_2();
    return First(std::move(second), UnlockStage_3());
}

Engine::Result<bool> PersistentLocalData::GetIsStageUnlocked(std::string_view stageNumber) {
    // A decimal number as integer parsing reads it: surrounding white space and a sign allowed.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!stageNumber.empty() && space(stageNumber.front())) stageNumber.remove_prefix(1);
    while (!stageNumber.empty() && space(stageNumber.back())) stageNumber.remove_suffix(1);
    // from_chars takes no plus sign, so one is dropped: " +101 " is read as 101. The test for '-'
    // keeps "+-5" from turning into "-5".
    if (stageNumber.size() > 1 && stageNumber.front() == '+' && stageNumber[1] != '-') stageNumber.remove_prefix(1);
    int number = 0;
    const auto [end, ec] = std::from_chars(stageNumber.data(), stageNumber.data() + stageNumber.size(), number);
    // Text such as "101a" leaves 101 in number with end before the last character, so the value is
    // put back to 0. A number too large for int ends as 0 too. The search then looks for id value
    // 0 and gives the error if no entry has it.
    if (ec != std::errc{} || end != stageNumber.data() + stageNumber.size()) number = 0;
    for (const PlayerStageData& entry : CachedData().playerStageDatas) {
        if (static_cast<int>(entry.StageId) == number) return entry.IsStageUnlocked;
    }
    return Engine::Error{"no stage found"};
}

// ---- Profile ----

Engine::Status PersistentLocalData::LoadProfileData() {
    PersistentData& data = CachedData();
    if (!CheckPersistentDataExist(ProfileFile)) {
        Changed(Record::Profile);
        if (Engine::Status saved = SaveProfileData(); !saved.Ok()) return saved;
    }
    auto root = LoadFileJson(ProfileFile);
    if (!root.Ok()) return Damaged(Record::Profile, ProfileFile, root.ErrorMessage());
    if (!root.Value()) return Engine::Error{std::string(ProfileFile) + ": There is No Save File"};
    auto profile = ProfileData::FromJsonNode(*root.Value());
    if (!profile.Ok()) return Damaged(Record::Profile, ProfileFile, profile.ErrorMessage());
    // A failed load returns before this line and so leaves the former user name in place, and with
    // it the name HistoryFile() builds.
    data.profileData = std::move(profile).Value();
    Changed(Record::Profile);
    return {};
}

Engine::Status PersistentLocalData::SaveProfileData() {
    if (IsDamaged(Record::Profile)) return KeptAsItIs(ProfileFile);
    return SaveFileToJson(ProfileFile, CachedData().profileData.ToJson());
}

Engine::Status PersistentLocalData::SetFullName(std::string_view value) {
    return ChangeProfile([&](ProfileData& p) { p.FullName = std::string(value); });
}
// HistoryFile() is built from this name, so the history file in use changes with it. While the
// name is empty, history is neither read from nor written to a file.
Engine::Status PersistentLocalData::SetUserName(std::string_view value) {
    return ChangeProfile([&](ProfileData& p) { p.UserName = std::string(value); });
}
Engine::Status PersistentLocalData::SetEmail(std::string_view value) {
    return ChangeProfile([&](ProfileData& p) { p.VerifiedEmail = std::string(value); });
}
Engine::Status PersistentLocalData::SetAge(int value) {
    return ChangeProfile([&](ProfileData& p) { p.Age = value; });
}
Engine::Status PersistentLocalData::SetSex(int value) {
    return ChangeProfile([&](ProfileData& p) { p.Sex = value; });
}
Engine::Status PersistentLocalData::SetProfileData(const ProfileData& profile) {
    return ChangeProfile([&](ProfileData& p) { p = profile; });
}

std::string PersistentLocalData::GetProfileUserName() { return CachedData().profileData.UserName; }

// ---- History ----

Engine::Status PersistentLocalData::LoadHistoryData() {
    PersistentData& data = CachedData();
    // Without a user name there is no history file to read. That counts as success, and the cached
    // list is left alone.
    if (data.profileData.UserName.empty()) return {};
    const std::string file = HistoryFile();
    if (!CheckPersistentDataExist(file)) {
        Changed(Record::History);
        if (Engine::Status saved = SaveHistoryData(); !saved.Ok()) return saved;
    }
    auto root = LoadFileJson(file);
    if (!root.Ok()) return Damaged(Record::History, file, root.ErrorMessage());
    if (!root.Value()) return Engine::Error{file + ": There is No Save File"};
    if (!root.Value()->is_array()) return Damaged(Record::History, file, "not a JSON array");
    std::vector<HistoryData> list;
    for (const auto& element : *root.Value()) {
        auto entry = HistoryData::FromJsonNode(element);
        // One bad entry makes the whole file count as damaged: nothing from it reaches the cache,
        // and saves refuse until the history changes.
        if (!entry.Ok()) return Damaged(Record::History, file, entry.ErrorMessage());
        list.push_back(std::move(entry).Value());
    }
    data.historyData = std::move(list);
    Changed(Record::History);
    return {};
}

Engine::Status PersistentLocalData::SaveHistoryData() {
    const PersistentData& data = CachedData();
    // Races added without a user name stay in memory only, and the status is still Ok.
    if (data.profileData.UserName.empty()) return {};
    const std::string file = HistoryFile();
    if (IsDamaged(Record::History)) return KeptAsItIs(file);
    nlohmann::ordered_json root = nlohmann::ordered_json::array();
    for (const HistoryData& entry : data.historyData) root.push_back(entry.ToJsonNode());
    return SaveFileToJson(file, JsonText::Compact(root));
}

Engine::Status PersistentLocalData::AddHistory(StageId stageId, Engine::TimeSpan time, Engine::TimeSpan timeScore) {
    HistoryData record(Engine::DateTime::Today(), stageId, time, timeScore);
    // The copy has to be taken before the next line moves the record into the list. It is kept
    // even if the save fails.
    State().historyTemp = record;
    CachedData().historyData.push_back(std::move(record));
    Changed(Record::History);
    return SaveHistoryData();
}

int PersistentLocalData::HistoryCount() { return static_cast<int>(CachedData().historyData.size()); }

Engine::DateTime PersistentLocalData::GetHistoryRaceDate(int index) { return HistoryAt(index).RaceDate; }

Engine::TimeSpan PersistentLocalData::GetHistoryTime(int index) { return HistoryAt(index).Time; }

Engine::TimeSpan PersistentLocalData::GetHistoryRaceTimeScore(int index) { return HistoryAt(index).TimeScore; }

std::string PersistentLocalData::GetHistoryTrackName(int index) {
    // The record holds only the stage id, so the name is looked up on each call. A bad index
    // throws in HistoryAt() before the lookup.
    return Stage::StageData::GetString(HistoryAt(index).StageId, Stage::StageParameter::Name);
}

}  // namespace Zorvik::LocalData
