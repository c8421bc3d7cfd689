// The heads-up display of the driving scene: clock, speedometer with its needle, stage name,
// running drift points with their bonus, total points, flashes of every time change, and the
// restart, main menu, settings, camera, music and pause buttons. Shown only at the root path;
// any menu over it freezes the run.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/TimeSpan.h"
#include "framework/menu/IWidget.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Text;
}
namespace Quillfen::Input {
class Button;
class ToggleButton;
}  // namespace Quillfen::Input
namespace Zorvik::Car {
class CarController;
}

namespace Zorvik::Menu::Game {

class MainUIManager : public Engine::Behaviour, public Quillfen::Menu::IWidget {
public:
    static MainUIManager* Instance() { return instance.Get(); }

    static constexpr float slideFactor = 15.0f;       // slide lerp factor per second of frame time
    static constexpr float driftShownX = 50.0f;       // running points label in view (canvas units)
    static constexpr float driftHiddenX = 2000.0f;    // and out of it, to the right
    static constexpr float bannerShownX = -50.0f;     // banner in view
    static constexpr float bannerHiddenX = -2000.0f;  // and out of it, to the left
    static constexpr float flashSeconds = 1.0f;       // a flash stays (scaled s)

    Engine::Ref<Engine::UI::Text> KPHMeter;           // speed label
    Engine::Ref<Engine::GameObject> spidoMeter;       // the needle, turned about z
    float adjustment = 120.0f;                        // needle angle at speed 0 (degrees)
    float maxAngle = 240.0f;                          // needle turn from 0 to top speed (degrees)
    Engine::Ref<Engine::UI::Text> timeTxt;            // clock
    Engine::Ref<Engine::UI::Text> totalDiftPointTxt;  // total drift points
    Engine::Ref<Engine::UI::Text> levelTxt;           // stage name
    Engine::Ref<Quillfen::Input::Button> resetBtn;
    Engine::Ref<Quillfen::Input::Button> mainMenuBtn;
    Engine::Ref<Quillfen::Input::Button> pausedBtn;
    Engine::Ref<Engine::GameObject> finishCanvas;   // not read
    Engine::Ref<Engine::GameObject> resultCanvas;   // not read
    Engine::Ref<Engine::GameObject> settingCanvas;  // not read
    Engine::Ref<Engine::UI::Text> invalidAngleTxt;  // warning label
    Engine::Ref<Engine::UI::Text> driftScoreTxt;    // running drift points, slides in from the right
    Engine::Ref<Engine::UI::Text> timeReduceTxt;    // flash of each time change
    Engine::Ref<Engine::UI::Text> timeReduceTxt1;   // bonus or penalty banner, slides in from the left
    Engine::Ref<Quillfen::Input::Button> settingBtn;
    Engine::Ref<Quillfen::Input::Button> cameraBtn;
    Engine::Ref<Engine::UI::Text> countDownText;  // not read
    Engine::Ref<Quillfen::Input::ToggleButton> musicToggle;
    Engine::Ref<Car::CarController> cc;    // the car, taken at start
    float disableWarningTime = 2.0f;       // the warning stays (s)
    bool isShowDiftText = false;           // the running points should be in view
    bool isShowReduceText = false;         // the banner should be in view
    std::string initialDriftTotalMessage;  // the total label as designed
    // What is shown and hidden with the root path (the HUD's panel; the manager stays awake).
    Engine::Ref<Engine::GameObject> hud;

    void OnTimeUpdate(Engine::TimeSpan time);
    void OnResetPressed();
    void OnReset();
    void UpdateDriftScore(float score);
    void ShowReduceTime(float score);
    void ShowTimeChange(float seconds);
    void UpdateTotalDriftingPoint();
    void ShowAddTime(float seconds);
    void OnMainMenuPressed();
    void OnSettingPressed();
    void ChangeCamera();
    void OnClickedMusicToggle(bool on);
    void OnPausePressed();
    void OnMenuChanged(const std::string& path) override;
    void OnRoadInvalidAngle();
    void DisableInvalidAngleText();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine HideFlashLater();
    Engine::Routine HideWarningLater();
    static int CurrentStageId();

    std::string lastPath;  // the path last told, to see a return to the root
    // The clock, speed and running points are formatted here before the label copies them: kept
    // for its storage, so the texts shown every frame cost no allocation.
    std::string formatted;
    // The number a label was last given: the same number is not formatted again.
    struct Shown {
        const Engine::UI::Text* label = nullptr;
        int value = 0;
        bool Shows(const Engine::UI::Text* l, int v) const { return label == l && value == v; }
    };
    Shown speedShown;  // km/h on KPHMeter
    Shown driftShown;  // points on driftScoreTxt

    inline static Engine::Ref<MainUIManager> instance;
};

}  // namespace Zorvik::Menu::Game
