/*
 * Fills a runtime's resource registry with the game's templates and its scene manager with three
 * scene builders, and separately writes the preferences that pick which track a run uses. Nothing
 * is built during registration: each scene is handed over as a function for the scene manager to
 * call. The two methods share no state of their own; ChooseStage leaves its result only in the
 * runtime's preferences, so it has to run before whatever reads those keys.
 */
#include "content/scenes/GameScenes.h"

#include <string>

#include "content/car/CarContent.h"
#include "content/course/CourseTemplates.h"
#include "content/scenes/GameAudio.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/screens/game/GameScreens.h"
#include "content/screens/garage/GarageTemplate.h"
#include "content/screens/login/LoginScene.h"
#include "content/screens/popups/PopupTemplates.h"
#include "content/screens/profile/ProfileTemplates.h"
#include "content/screens/settings/SettingsTemplates.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "driving/scene/SceneList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "localdata/GameMode.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::Content {

void GameScenes::Register(Engine::Runtime& runtime) {
    Engine::ResourceRegistry& resources = runtime.Resources();
    CourseTemplates::Register(resources);
    CarContent::Register(resources);
    LoadingScreenTemplate::Register(resources);
    GameAudio::Register(resources);
    PopupTemplates::Register(resources);
    GameScreens::Register(resources);
    SettingsTemplates::Register(resources);
    GarageTemplate::Register(resources);
    ProfileTemplates::Register(resources);
    MainMenuScene::RegisterTemplates(resources);

    Engine::SceneManager& scenes = runtime.Scenes();
    scenes.Register(std::string(SceneList::StartScene), LoginScene::Build);
    scenes.Register(std::string(SceneList::MainMenu), MainMenuScene::Build);
    scenes.Register(std::string(SceneList::Game), GameScene::Build);
}

bool GameScenes::ChooseStage(Engine::Runtime& runtime, std::string_view stageName) {
    // Parse gives an empty result for a name it does not know. NONE is refused as well: it is a
    // value of the enumeration but stands for no track, so no key is written for it.
    const auto stage = Stage::StageIdUtil::Parse(stageName);
    if (!stage || *stage == Stage::StageId::NONE) return false;
    Engine::Preferences& prefs = runtime.Prefs();
    using Keys = LocalData::PersistentLocalData;
    const int id = static_cast<int>(*stage);
    // The stage name as stage select stores it, for the pause and result screens.
    const std::string name = Stage::StageData::GetString(*stage, Stage::StageParameter::Name);
    if (!prefs.SetString(Keys::LevelSelector::LevelNameNow, name).Ok()) return false;
    // The competition tracks (901 to 907, and 1001) run in competition mode, whose music and
    // welcome sign are numbered by the track's last digit.
    if (id > 900) {
        // The && stops at the first failed write, so on false the name or the mode may already be
        // stored. Track 901, for example, stores Competition and then 901 under
        // CompetitionLevelNow, leaving LevelNow as it was.
        return prefs.SetInt(Keys::GameModeSelector::GameModeNow, static_cast<int>(GameMode::Competition)).Ok() &&
               prefs.SetInt(Keys::GameModeSelector::CompetitionLevelNow, id).Ok();
    }
    // An id of 900 or less goes to LevelNow instead, and CompetitionLevelNow keeps its old value;
    // the mode key tells which of the two counts.
    return prefs.SetInt(Keys::GameModeSelector::GameModeNow, static_cast<int>(GameMode::Quick)).Ok() &&
           prefs.SetInt(Keys::LevelSelector::LevelNow, id).Ok();
}

}  // namespace Zorvik::Content
