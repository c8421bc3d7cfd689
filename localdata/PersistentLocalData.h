// The static store of the player's records on the device: one cache loaded on first access, a
// file per record rewritten by every setter, the preference key names and the settings events.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/text/TimeSpan.h"
#include "localdata/CarId.h"
#include "localdata/PersistentData.h"
#include "localdata/stage/StageId.h"

namespace Zorvik::LocalData {

class PersistentLocalData {
public:
    PersistentLocalData() = delete;

    // Preference key names; the store never touches the preference store itself.
    class Login {
    public:
        static constexpr std::string_view LastUserAccType = "LastUserAccType";  // AccountType of the last sign-in
        static constexpr std::string_view LastUserId = "LastUserId";            // user id; read with default 0
    };
    class LevelSelector {
    public:
        static constexpr std::string_view LevelNow = "LevelNow";          // stage id of the chosen stage
        static constexpr std::string_view LevelNameNow = "LevelNameNow";  // display name of the chosen stage
    };
    class GameModeSelector {
    public:
        static constexpr std::string_view GameModeNow = "GameModeNow";                  // GameMode
        static constexpr std::string_view CompetitionNow = "CompetitionNow";            // competition id
        static constexpr std::string_view CompetitionLevelNow = "CompetitionLevelNow";  // track id of the period shown
    };
    class Game {
    public:
        static constexpr std::string_view CameraView = "CameraView";  // camera height choice
        static inline Engine::Event<> GameSettingChanged;             // camera or control scheme changed
        static void TriggerGameSettingChanged() { GameSettingChanged.Invoke(); }
    };
    class Popup {
    public:
        static constexpr std::string_view TestPopup = "TestPopup";  // option of the test popup
    };
    class Sound {
    public:
        static inline Engine::Event<> SoundSettingChanged;      // after SetBgm and SetSfx
        static inline Engine::Event<> BGMVolumeSettingChanged;  // after SetBgmVolume
        static inline Engine::Event<> SFXVolumeSettingChanged;  // after SetSfxVolume
        static void TriggerSoundSettingChanged() { SoundSettingChanged.Invoke(); }
        static void TriggerBGMVolumeSettingChanged() { BGMVolumeSettingChanged.Invoke(); }
        static void TriggerSFXVolumeSettingChanged() { SFXVolumeSettingChanged.Invoke(); }
    };
    class MenuOpener {
    public:
        static inline bool isMenuNeedToOpen = false;  // unused by the game
        static inline std::string MenuNeededToOpen;   // unused by the game
    };

    static constexpr std::string_view ModificationFile = "ModificationFile.dat";
    static constexpr std::string_view playerIDTemp = "Dovrel";  // fixed player id of the stage file's name
    static constexpr std::string_view ProfileFile = "PlayerProfile.json";
    static constexpr std::string_view SettingsFile = "PlayerSettingsFile.dat";
    static constexpr std::string_view StageSubfolder = "PLAYERSTAGE";  // unused by the game
    static constexpr std::string_view Subfolder = "PLAYERHISTORY";     // unused by the game

    // ---- Cache and records ----

    // The cache; the first access (and the first after ClearData) runs LoadData. A record whose
    // file could not be read keeps its defaults; see LoadData.
    static PersistentData& CachedData();
    // Makes a new cache and loads every record on its own (settings, profile, history, stage
    // progress, modification). Fails naming each record that could not be read or decoded; the
    // others are loaded all the same. A damaged file is never saved over until that record is
    // changed by one of its setters.
    static Engine::Status LoadData();
    // Loads when there is no cache yet and passes that load's outcome on; Ok when already loaded.
    // Scenes call it to surface a failed first load.
    static Engine::Status EnsureLoaded();
    // The outcome of the last load (Ok before any).
    static const Engine::Status& LastLoadStatus();
    // Forgets the cache (files stay); the next access reloads every file.
    static void ClearData();

    static const SettingsData& Settings();
    static const ModificationData& Modification();
    // The cached profile's user name.
    static std::string playerID();
    static std::string HistoryFile();
    static std::string StageFile();
    // The history record added last, if any (kept over ClearData).
    static const std::optional<HistoryData>& historyTemp();

    // ---- File operations (bare file names in the persistent data folder) ----

    static bool CheckPersistentDataExist(std::string_view fileName);
    // The inflated bytes of the file's one raw DEFLATE stream.
    static Engine::Result<std::string> LoadPersistentDataFile(std::string_view fileName);
    // Compresses bytes and replaces the file through one atomic write.
    static Engine::Status SavePersistentDataFile(std::string_view fileName, std::string_view bytes);
    // The parsed file; nullopt (and the log line "There is No Save File") when it does not exist.
    static Engine::Result<std::optional<nlohmann::ordered_json>> LoadFileJson(std::string_view fileName);
    // Replaces the file with the text through one atomic write.
    static Engine::Status SaveFileToJson(std::string_view fileName, std::string_view json);
    static Engine::Status DeletePersistentDataFile(std::string_view fileName);
    // Delete one record's file; the cache is not changed.
    static Engine::Status ClearSettingsData();
    static Engine::Status ClearModificationData();
    static Engine::Status ClearProfileDataData();
    static Engine::Status ClearHistoryDataData();

    // ---- Settings (each saves the settings file, then raises its event, if any) ----

    static Engine::Status LoadSettingsData();
    static Engine::Status SaveSettingsData();
    static Engine::Status SetGraphic(int value);
    static Engine::Status SetCameraDistance(int value);
    static Engine::Status SetShadow(bool value);
    static Engine::Status SetDamageText(bool value);
    static Engine::Status SetHighFrameRate(bool value);
    static Engine::Status SetNetworkSpeedMode(bool value);
    static Engine::Status SetEquipInfo(bool value);
    static Engine::Status SetTargetInfo(bool value);
    static Engine::Status SetControlType(int value);
    static Engine::Status SetControlSensitivity(float value);
    static Engine::Status SetBgm(bool value);
    static Engine::Status SetSfx(bool value);
    static Engine::Status SetBgmVolume(float value);
    static Engine::Status SetSfxVolume(float value);
    static Engine::Status SetMicVolume(float value);
    static Engine::Status SetChatVolume(float value);

    // ---- Car modification (each saves the modification file) ----

    static Engine::Status LoadModificationData();
    static Engine::Status SaveModificationData();
    static Engine::Status SetModel(CarId model);
    static Engine::Status SetBodyColor(std::string_view value);
    static Engine::Status SetPattern(std::string_view value);
    static Engine::Status SetNumber(std::string_view value);
    static Engine::Status SetWheel(std::string_view value);

    // ---- Stage progress (every change saves the stage file) ----

    static Engine::Status LoadPlayerStageData();
    static Engine::Status SavePlayerStageData();
    // The 21 default entries become the cached list and are saved.
    static Engine::Status InitializeStageData();
    // text: a stage id's value name or number.
    static Engine::Status UnlockStage(std::string_view stageId);
    static Engine::Status UnlockStage(Stage::StageId stageId);
    // Marks the first entry completed and saves, without the tier check.
    static Engine::Status MarkStageCompleted(std::string_view stageId);
    // Marks the first entry completed, runs the tier check, saves.
    static Engine::Status MarkStageCompleted(Stage::StageId stageId);
    static Engine::Status CheckStageStatus();
    static Engine::Status CheckStage_2Status();
    static Engine::Status CheckStage_3Status();
    // Keeps time on the stage's entry when strictly shorter than the stored one; saves.
    static Engine::Status SetBestTime(Engine::TimeSpan time, Stage::StageId stageId);
    static Engine::Result<Engine::TimeSpan> GetBestTIme(Stage::StageId stageId);
    // The first entry for the stage; null when there is none (valid until the list changes).
    static PlayerStageData* FindStageData(Stage::StageId stageId);
    static Engine::Status UnlockStage_2();
    static Engine::Status UnlockStage_3();
    static Engine::Status UnlockAllStage();
    // text: a decimal stage number (anything else counts as 0); fails with "no stage found".
    static Engine::Result<bool> GetIsStageUnlocked(std::string_view stageNumber);

    // ---- Profile (each setter saves the profile file) ----

    static Engine::Status LoadProfileData();
    static Engine::Status SaveProfileData();
    static Engine::Status SetFullName(std::string_view value);
    static Engine::Status SetUserName(std::string_view value);
    static Engine::Status SetEmail(std::string_view value);
    static Engine::Status SetAge(int value);
    static Engine::Status SetSex(int value);
    static Engine::Status SetProfileData(const ProfileData& profile);
    static std::string GetProfileUserName();

    // ---- History (kept in memory only while the user name is empty) ----

    static Engine::Status LoadHistoryData();
    static Engine::Status SaveHistoryData();
    // A record of today's local date is appended and saved.
    static Engine::Status AddHistory(Stage::StageId stageId, Engine::TimeSpan time, Engine::TimeSpan timeScore);
    static int HistoryCount();
    // index 0..HistoryCount()-1; throws std::out_of_range otherwise.
    static Engine::DateTime GetHistoryRaceDate(int index);
    static Engine::TimeSpan GetHistoryTime(int index);
    static Engine::TimeSpan GetHistoryRaceTimeScore(int index);
    // The "Name" of the raced stage's definition.
    static std::string GetHistoryTrackName(int index);
};

}  // namespace Zorvik::LocalData
