/*
 * Follows one driven run from the heads-up display to the result screen and hands back the figures
 * read there. The pilot is seated beforehand; the run is then watched in three waits whose order
 * matters: HUD filled, start lights over, result button open. The first wait supplies the HUD
 * pointer that the later ones read. A failed first wait or a missing result screen ends the watch
 * early, while other mismatches are recorded as test failures and the watching goes on.
 */
#include "tests/journey/RunWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "app/CoursePilot.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/scene/SceneList.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "screens/game/MainUIManager.h"
#include "screens/game/ResultUIManager.h"
#include "screens/game/StartlightCanvas.h"

namespace Zorvik::Journey {

using Menu::ResultUIManager;
using Menu::Game::MainUIManager;

void RunWatch::SeatPilot(JourneyGame& game) {
    Engine::GameObject& pilot = Engine::GameObject::Create("CoursePilot");
    pilot.AddComponent<App::CoursePilot>();
    // An ordinary object goes with the scene it was created in; this one has to outlive the
    // changes between menu and track.
    game.Runtime().Scenes().DontDestroyOnLoad(pilot);
}

std::string RunWatch::Digits(const std::string& time) {
    std::string digits;
    for (const char c : time) {
        // isdigit is undefined for negative values, hence the cast. "00:31:420" becomes "0031420".
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits;
}

ResultSeen RunWatch::DriveToTheResult(JourneyGame& game, const std::string& stage) {
    ResultSeen seen;
    MainUIManager* hud = nullptr;
    if (!game.Until(
            [&] {
                hud = game.SceneName() == SceneList::Game ? MainUIManager::Instance() : nullptr;
                return hud && hud->levelTxt && !hud->levelTxt->GetText().empty();
            },
            "the heads-up display of the run")) {
        // Without a HUD there is nothing to watch, so the caller gets a record with every figure
        // empty.
        return seen;
    }
    EXPECT_EQ(JourneyGame::Plain(hud->levelTxt->GetText()), stage) << "the HUD names the stage";

    // The lights come on, all of them, before the car is free; the clock stands until then.
    auto* lights = Engine::FindObjectOfType<Menu::Game::StartlightCanvas>();
    EXPECT_NE(lights, nullptr) << "no start lights";
    // Counts the groups that are nearly opaque; a missing group counts as dark.
    auto lit = [&] {
        int on = 0;
        if (lights) {
            for (const auto& group : lights->colourGroup) on += group && group->alpha > 0.9f;
        }
        return on;
    };
    int mostLit = 0;
    std::string clockAtStart;
    bool movedEarly = false;
    game.Until(
        [&] {
            // Samples are taken only while the car is held, so mostLit and clockAtStart describe
            // the time before the go and leave out the light that comes with it.
            if (!Core::StartManager::IsGamePlaying) {
                mostLit = std::max(mostLit, lit());
                const Core::GameManager* run = Core::GameManager::Instance();
                movedEarly = movedEarly || (run && run->IsTimeMoving());
                if (hud->timeTxt) clockAtStart = JourneyGame::Plain(hud->timeTxt->GetText());
            }
            return Core::StartManager::IsGamePlaying;
        },
        "the start lights to free the car");
    // The last light comes on with the go: every other one is lit before it.
    const int lamps = lights ? static_cast<int>(lights->colourGroup.size()) : 0;
    EXPECT_GE(lamps, 3);
    EXPECT_EQ(mostLit, lamps - 1) << "lights lit before the go";
    int litAtGo = 0;
    // The last light gets 30 frames to brighten. Keeping the maximum means it may fade again
    // within them.
    for (int i = 0; i < 30; ++i) {
        game.Frame();
        litAtGo = std::max(litAtGo, lit());
    }
    EXPECT_EQ(litAtGo, lamps) << "every light lit with the go";
    EXPECT_FALSE(movedEarly) << "the clock ran before the lights were over";
    EXPECT_EQ(Digits(clockAtStart), "00000") << clockAtStart;

    // The pilot drives; the clock counts on the HUD on the way.
    bool clockRan = false;
    ResultUIManager* result = nullptr;
    game.Until(
        [&] {
            // Digit strings of equal width compare as numbers do: "00512" is above "00500",
            // "00499" is not.
            if (hud && hud->timeTxt && Digits(JourneyGame::Plain(hud->timeTxt->GetText())) > "00500") clockRan = true;
            // Set anew on each poll, so after a timeout it is either null or the result screen
            // still open, whose figures are then read all the same.
            result = game.MenuPath() == "result" ? ResultUIManager::Instance() : nullptr;
            return result && result->nextBtn && JourneyGame::Pressable(result->nextBtn->gameObject());
        },
        "the pilot's run to the result screen and its next button");
    EXPECT_TRUE(clockRan) << "the HUD's clock never counted";
    if (!result) return seen;
    auto text = [](const Engine::Ref<Engine::UI::Text>& label) {
        return label ? JourneyGame::Plain(label->GetText()) : std::string();
    };
    seen.stage = text(result->trackNameTxt);
    seen.yourTime = text(result->yourTimeTxt);
    seen.bestTime = text(result->bestTimeTxt);
    seen.points = text(result->totalDriftTimeTxt);
    seen.penalty = text(result->penaltyTimeTxt);
    seen.status = text(result->statusTxt);
    EXPECT_TRUE(game.Shows("Waktu Kamu"));
    EXPECT_TRUE(game.Shows("Lanjut"));
    EXPECT_TRUE(game.Shows(seen.yourTime)) << "the result screen shows the time " << seen.yourTime;
    return seen;
}

}  // namespace Zorvik::Journey
