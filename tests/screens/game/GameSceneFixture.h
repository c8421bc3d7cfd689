// The real driving scene of STG101 loaded in a headless runtime with a 1920 x 1080 screen, driven
// as a player would: frames of 1/60 s, pointer presses at the screens' buttons and keys. The
// server is a closed port unless a test points the clients at a backend.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/GameScenes.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"
#include "screens/game/GameMenuManager.h"
#include "screens/game/MainUIManager.h"
#include "services/ServiceConnections.h"
#include "tests/screens/ScreenDriver.h"

namespace Zorvik::ScreenTests {

class GameSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = ScreenDriver::kFrame;

    GameSceneFixture() {
        LocalData::PersistentLocalData::ClearData();
        // Nothing listens there: a backend that is down.
        Services::ServiceConnections::Configure({"127.0.0.1", 9, 9});
        Content::GameScenes::Register(driver.rt.Get());
    }

    void Load(const std::string& stage = "STG101") {
        ASSERT_TRUE(Content::GameScenes::ChooseStage(driver.rt.Get(), stage));
        ASSERT_TRUE(driver.rt->Scenes().LoadScene("Game"));
        driver.rt.Step(kFrame);
        run = Core::GameManager::Instance();
        menus = Menu::GameMenuManager::Instance();
        hud = Menu::Game::MainUIManager::Instance();
        ASSERT_TRUE(run && menus && hud);
    }

    // Frames until the lights have freed clock and car (at most a minute of play).
    void PlayUntilRunning() {
        for (int i = 0; i < 3600 && !Core::StartManager::IsGamePlaying; ++i) driver.rt.Step(kFrame);
        ASSERT_TRUE(Core::StartManager::IsGamePlaying);
        driver.rt.Frames(5, kFrame);
    }

    // The car crosses the finish gate (the course builder reports it once).
    void Finish() { run->trackSpawner->Finish.Invoke(); }

    void Frames(int n) { driver.rt.Frames(n, kFrame); }
    void Press(Quillfen::Input::Button* button) {
        ASSERT_NE(button, nullptr);
        driver.Press(button->gameObject());
    }
    std::string Path() const { return menus ? menus->CurrentPath() : std::string("<no manager>"); }
    template <class T>
    static T* Find() {
        return Engine::FindObjectOfType<T>();
    }

    ScreenDriver driver;
    Core::GameManager* run = nullptr;
    Menu::GameMenuManager* menus = nullptr;
    Menu::Game::MainUIManager* hud = nullptr;
};

}  // namespace Zorvik::ScreenTests
