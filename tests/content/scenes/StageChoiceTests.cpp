// Which stage the driving scene opens: competition tracks in competition mode with their music
// and welcome sign, and a stage whose definition is missing or broken never runs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "driving/audio/AudioManager.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ConeManager.h"
#include "driving/course/MonumentManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"
#include "screens/popups/ErrorPopup.h"

namespace {

using Zorvik::Core::GameManager;
using Zorvik::Core::StartManager;
using Zorvik::LocalData::PersistentLocalData;
using Zorvik::Stage::StageId;

constexpr float kFrame = 1.0f / 60.0f;

// One competition stage with the music name and the welcome sign's material name expected for it.
struct CompetitionCase {
    const char* stage;
    const char* music;
    const char* sign;
};

class CompetitionTrack : public ::testing::TestWithParam<CompetitionCase> {};

TEST_P(CompetitionTrack, OpensInCompetitionModeWithItsMusicAndWelcomeSign) {
    Engine::Testing::TestRuntime rt;
    PersistentLocalData::ClearData();
    Zorvik::Content::GameScenes::Register(rt.Get());
    ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), GetParam().stage));
    // Competition mode is stored as 1. The -1 default keeps a key that was never written from
    // passing as a mode.
    EXPECT_EQ(rt->Prefs().GetInt(PersistentLocalData::GameModeSelector::GameModeNow, -1), 1);
    ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
    rt.Step(kFrame);
    GameManager* run = GameManager::Instance();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->IsCourseLoaded());
    EXPECT_EQ(Zorvik::Stage::StageIdUtil::AsString(run->trackSpawner->GetTrackNow()), GetParam().stage);
    // The course must have cones of its own, since a right stage id alone would not show that its
    // layout was built.
    EXPECT_GT(run->trackSpawner->coneManager->ConeCount(), 0u);
    const Engine::MeshRenderer* sign = run->trackSpawner->monumentManager->welcomeMonument.Get();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->GetSharedMaterial(), nullptr);
    EXPECT_EQ(sign->GetSharedMaterial()->Name(), GetParam().sign);

    // The wait ends as soon as play begins and is capped at 1200 frames, or 20 s, so a start that
    // never comes fails at the next assertion instead of hanging.
    for (int i = 0; i < 60 * 20 && !StartManager::IsGamePlaying; ++i) rt.Step(kFrame);
    ASSERT_TRUE(StartManager::IsGamePlaying);
    // The music name is read only after 480 more frames, because a track still fading in may not
    // yet be the current one.
    for (int i = 0; i < 60 * 8; ++i) rt.Step(kFrame);  // the whole fade-in
    ASSERT_NE(Zorvik::AudioManager::Instance(), nullptr);
    EXPECT_EQ(Zorvik::AudioManager::Instance()->CurrBGMName(), GetParam().music);
    EXPECT_FALSE(rt.Logs().Contains("no music found"));
    PersistentLocalData::ClearData();
}

// STG1001 expects the same music and sign as STG901, so these are not unique to a stage.
INSTANTIATE_TEST_SUITE_P(Tracks, CompetitionTrack,
                         ::testing::Values(CompetitionCase{"STG901", "BGM.Stage_01", "MAT_1"},
                                           CompetitionCase{"STG905", "BGM.Stage_05", "MAT_5"},
                                           CompetitionCase{"STG907", "BGM.Stage_07", "MAT_7"},
                                           CompetitionCase{"STG1001", "BGM.Stage_01", "MAT_1"}),
                         [](const ::testing::TestParamInfo<CompetitionCase>& info) {
                             return std::string(info.param.stage);
                         });

// A copy of the game's assets in which STG101's definition is missing or not JSON.
class BrokenStage : public ::testing::TestWithParam<bool> {
protected:
    // This runs before the test body, which builds its TestRuntime as a local. A runtime held as a
    // member would be constructed before ZORVIK_ASSETS points at the damaged copy.
    BrokenStage() {
        const std::filesystem::path source = Engine::Testing::TestRuntime::SourceAssets();
        // The process id and the variant in the name keep test processes running side by side from
        // sharing a folder.
        assets = std::filesystem::temp_directory_path() /
                 ("zorvik-broken-stage-" + std::to_string(::getpid()) + "-" + (GetParam() ? "json" : "missing"));
        // Leftovers go first, because copying onto files that already exist is an error with these
        // options.
        std::filesystem::remove_all(assets);
        std::filesystem::copy(source, assets, std::filesystem::copy_options::recursive);
        const std::filesystem::path definition = assets / "data" / "Stage" / "STG101.json";
        if (GetParam()) {
            // The text stops inside an open array, so it cannot parse. The stream is a temporary,
            // so it is flushed and closed at the end of this statement, before anything reads the
            // file.
            std::ofstream(definition) << "{ \"Minute\": 1, \"ConesData\": [";
        } else {
            std::filesystem::remove(definition);
        }
        // The value is copied into a string at once, since the pointer from getenv may not survive
        // the setenv that follows.
        if (const char* old = std::getenv("ZORVIK_ASSETS")) previous = old;
        ::setenv("ZORVIK_ASSETS", assets.c_str(), 1);
    }
    ~BrokenStage() override {
        // An empty optional means the variable was not set at all, which is restored by unsetting
        // it; a variable that was set but empty gets its empty value back.
        if (previous) {
            ::setenv("ZORVIK_ASSETS", previous->c_str(), 1);
        } else {
            ::unsetenv("ZORVIK_ASSETS");
        }
        std::filesystem::remove_all(assets);
    }

    std::filesystem::path assets;
    std::optional<std::string> previous;
};

TEST_P(BrokenStage, IsNotDrivenAndTheSceneGoesBackToTheLobbyWithTheError) {
    Engine::Testing::TestRuntime rt;
    // Stage data is static, so it is cleared before the check to keep definitions from an earlier
    // test out of it, and again at the end so that later tests do not inherit this one's state.
    Zorvik::Stage::StageData::ClearData();
    PersistentLocalData::ClearData();
    Zorvik::Content::GameScenes::Register(rt.Get());
    const Engine::Status check = Zorvik::Stage::StageData::CheckStageData(StageId::STG101);
    ASSERT_FALSE(check.Ok());
    // The two variants must give different messages: true is the unparsable file, false the
    // removed one. Both have to name the stage's path.
    EXPECT_NE(check.ErrorMessage().find(GetParam() ? "not valid JSON" : "has no definition"), std::string::npos)
        << check.ErrorMessage();
    EXPECT_NE(check.ErrorMessage().find("data/Stage/STG101"), std::string::npos) << check.ErrorMessage();

    // Choosing the stage and loading the scene both succeed despite the bad definition; the
    // refusal shows only once the scene runs, as an unloaded course and no car.
    ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), "STG101"));
    ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
    rt.Step(kFrame);
    GameManager* run = GameManager::Instance();
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(run->IsCourseLoaded());
    EXPECT_EQ(run->Car(), nullptr) << "no car on a course that is not there";
    EXPECT_TRUE(rt.Logs().Contains("The stage cannot be driven"));

    // Back in the lobby within a few seconds, the error shown there by its error popup, nothing
    // recorded.
    for (int i = 0; i < 60 * 5 && rt->Scenes().ActiveScene().Name() != "MainMenu"; ++i) rt.Step(kFrame);
    EXPECT_EQ(rt->Scenes().ActiveScene().Name(), "MainMenu");
    // The popup gets ten frames to open after the lobby becomes the active scene.
    for (int i = 0; i < 10; ++i) rt.Step(kFrame);
    const auto* menus = Quillfen::Menu::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    // The cast gives null for any other kind of popup on top, so the next assertion checks the
    // type as well as the presence.
    const auto* popup = dynamic_cast<Zorvik::Menu::Login::ErrorPopup*>(menus->TopPopup());
    ASSERT_NE(popup, nullptr) << "the lobby's error popup";
    ASSERT_NE(popup->message.Get(), nullptr);
    EXPECT_NE(popup->message->GetText().find("STG101"), std::string::npos) << popup->message->GetText();
    // The record exists even though nothing was driven; MaxValue stands for no best time, so any
    // real time would be lower.
    const auto* record = PersistentLocalData::FindStageData(StageId::STG101);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->IsStageCompleted);
    EXPECT_EQ(record->BestTime, Engine::TimeSpan::MaxValue()) << "no best time for a run that never was";
    PersistentLocalData::ClearData();
    Zorvik::Stage::StageData::ClearData();
}

// Bool() yields false and true, which become the test names Missing and NotJson.
INSTANTIATE_TEST_SUITE_P(Definitions, BrokenStage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "NotJson" : "Missing"; });

}  // namespace
