/*
 * Runs an InputManager inside a test runtime and checks which control scheme it builds, which
 * canvas it builds it on, and what it passes on. The fixture wires templates, canvas and listeners
 * while the manager's object is still inactive; the tests then adjust stored settings or fields
 * and call Wake, so whatever should affect the first choice must be set before that call. Input
 * values travel from the scheme through the manager's UpdateInput into `relayed`, and camera views
 * arrive in `views`. Stored settings and the event hubs are static state shared between tests,
 * which is why exact subscriber counts matter here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "driving/controls/ControlButton.h"
#include "driving/core/GameManager.h"
#include "driving/core/ResetManager.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "driving/input/KeyboardController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/DeviceTouch.h"
#include "localdata/PersistentLocalData.h"

namespace {

using namespace Zorvik::Input;
using Zorvik::ControllerType;
using Zorvik::LocalData::DeviceTouch;
using Zorvik::LocalData::PersistentLocalData;

// A restart hub and a widget event a scheme can join, standing for the scene's.
struct Hubs {
    // Static, so both hubs outlive the schemes: a subscription that a replaced scheme left behind
    // would still be counted, and its callback would run on a freed object.
    inline static Engine::Event<> restart;
    inline static Engine::Event<int> widget;
};

// A scheme that joins two events when it starts, as the joystick and the steering wheel do.
class JoiningScheme : public InputControllerBase {
public:
    int restarts = 0;

protected:
    void Start() override {
        // Join passes the subscription to the base class, which counts it in JoinedCount and can
        // drop it later; the lambda holds a raw `this`, so it must be dropped before the scheme is
        // freed.
        Join(Hubs::restart.Subscribe(*this, [this] { ++restarts; }));
        Join(Hubs::widget.Subscribe(*this, [](int) {}));
    }
    Values Read() override { return {0.25f, 0.5f, false, false}; }
};

// A scheme template as the scene data builds them: the scheme sits on the root's first child.
template <class Scheme>
std::shared_ptr<const Engine::ObjectTemplate> SchemeTemplate(const char* name) {
    return std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate{
        name, [](Engine::GameObject& root) {
            Engine::GameObject& body = Engine::GameObject::Create("scheme", &root.transform());
            Scheme& scheme = body.AddComponent<Scheme>();
            // Of the schemes used here only the pad has a button that a test presses through its
            // field, so it alone gets a pedal; the other pad buttons stay unset.
            if constexpr (std::is_same_v<Scheme, DPadController>) {
                scheme.pedalButton =
                    &Engine::GameObject::Create("pedal", &body.transform()).AddComponent<ControlButton>();
            }
        }});
}

class Manager : public ::testing::Test {
protected:
    Manager() {
        // The override comes before the clear because the default control type depends on the
        // touch answer: the touch screen test repeats these two calls with true and then reads
        // DPad instead of Keyboard.
        DeviceTouch::SetOverride(false);   // a desktop, as the machines the tests run on
        PersistentLocalData::ClearData();  // the store reloads from this runtime's folder
        Engine::GameObject& object = Engine::GameObject::Create("input");
        canvas = &Engine::GameObject::Create("canvas");
        // Added inactive so the test can set the fields before it wakes.
        object.SetActive(false);
        manager = &object.AddComponent<InputManager>();
        manager->keyboardTemplate = SchemeTemplate<KeyboardController>("keyboard");
        manager->dPadTemplate = SchemeTemplate<DPadController>("dpad");
        // The joystick slot holds the JoiningScheme, so storing ControllerType::JoyStick yields a
        // scheme whose subscriptions can be counted.
        manager->joystickTemplate = SchemeTemplate<JoiningScheme>("joining");
        manager->controllerCanvasObj = canvas;
        // Both listeners are attached before the manager wakes, so the camera view sent on waking
        // is recorded too; the first test expects `views` to hold exactly that one entry.
        manager->UpdateInput.Subscribe(
            [this](float h, float v, bool b, bool hb) { relayed.emplace_back(h, v, b, hb); });
        manager->UpdateCameraHeight.Subscribe([this](int view) { views.push_back(view); });
    }
    // The override is static, so it would carry over into later tests of the same process; nullopt
    // removes it.
    ~Manager() override { DeviceTouch::SetOverride(std::nullopt); }
    // Activating the object wakes the manager with the fields the test has set, and the step runs
    // one frame. A scheme built on the way may need one more step before its own Start has run.
    void Wake() {
        manager->gameObject().SetActive(true);
        rt.Step();
    }

    Engine::Testing::TestRuntime rt;
    Engine::GameObject* canvas = nullptr;
    InputManager* manager = nullptr;
    std::vector<std::tuple<float, float, bool, bool>> relayed;
    std::vector<int> views;
};

TEST_F(Manager, ANewPlayerWithoutATouchScreenStartsWithTheKeyboard) {
    ASSERT_EQ(PersistentLocalData::Settings().controlType, static_cast<int>(ControllerType::Keyboard));
    Wake();
    EXPECT_EQ(manager->CurrentType(), ControllerType::Keyboard);
    ASSERT_NE(manager->ControllerObject(), nullptr);
    EXPECT_EQ(manager->ControllerObject()->transform().Parent(), &canvas->transform());
    EXPECT_NE(dynamic_cast<KeyboardController*>(manager->Controller()), nullptr);
    EXPECT_EQ(views, std::vector<int>{0});  // no stored view: chase
}

TEST_F(Manager, TheSchemeIsBuiltOnTheRunControllersControlCanvas) {
    Engine::GameObject::Create("restart").AddComponent<Zorvik::Core::ResetManager>();
    Engine::GameObject& runCanvas = Engine::GameObject::Create("run canvas");
    Engine::GameObject& runObject = Engine::GameObject::Create("run");
    // Kept inactive until its canvas is set, so the run controller wakes with the field already
    // filled; it is also active before the manager wakes and looks for a canvas.
    runObject.SetActive(false);
    runObject.AddComponent<Zorvik::Core::GameManager>().controllerCanvasObj = &runCanvas;
    runObject.SetActive(true);
    manager->controllerCanvasObj.Reset();  // the scene set only the run controller's
    Wake();
    ASSERT_NE(manager->ControllerObject(), nullptr);
    EXPECT_EQ(manager->ControllerObject()->transform().Parent(), &runCanvas.transform());
}

TEST_F(Manager, ANewPlayerWithATouchScreenStartsWithThePad) {
    DeviceTouch::SetOverride(true);
    PersistentLocalData::ClearData();
    EXPECT_EQ(PersistentLocalData::Settings().controlType, static_cast<int>(ControllerType::DPad));
    Wake();
    EXPECT_EQ(manager->CurrentType(), ControllerType::DPad);
}

// The stored choice decides, with or without a touch screen; a stored value that is no scheme
// falls back to the keyboard.
TEST_F(Manager, TheStoredSchemeIsCreatedAndRelayed) {
    // The fixture reports no touch screen, for which the default is the keyboard, so a pad can
    // come only from this stored value.
    ASSERT_TRUE(PersistentLocalData::SetControlType(static_cast<int>(ControllerType::DPad)).Ok());
    Wake();
    EXPECT_EQ(manager->CurrentType(), ControllerType::DPad);
    auto* pad = dynamic_cast<DPadController*>(manager->Controller());
    ASSERT_NE(pad, nullptr);
    pad->pedalButton->Clicking(true);
    // Drops what was relayed while waking, so the count below covers exactly one frame: one entry,
    // whose second value is the vertical axis, 1 for a pressed pedal.
    relayed.clear();
    rt.Step();
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(std::get<1>(relayed[0]), 1.0f);
}

TEST_F(Manager, ASettingsChangeReplacesTheSchemeAndTheOldOneLeavesEveryEvent) {
    ASSERT_TRUE(PersistentLocalData::SetControlType(static_cast<int>(ControllerType::JoyStick)).Ok());
    Wake();
    rt.Step();  // the new scheme starts
    auto* joining = dynamic_cast<JoiningScheme*>(manager->Controller());
    ASSERT_NE(joining, nullptr);
    // Held as Ref, not as a raw pointer: a Ref turns false once its object is freed, which lets
    // the end of the test check the freeing without touching dead memory.
    Engine::Ref<JoiningScheme> old = joining;
    Engine::Ref<Engine::GameObject> oldObject = manager->ControllerObject();
    // Two, for the restart and the widget hub; the manager's own listener on the scheme's
    // UpdateInput is not part of this count.
    EXPECT_EQ(joining->JoinedCount(), 2u);
    EXPECT_EQ(Hubs::restart.Count(), 1u);
    EXPECT_EQ(Hubs::widget.Count(), 1u);

    ASSERT_TRUE(PersistentLocalData::SetControlType(static_cast<int>(ControllerType::DPad)).Ok());
    ASSERT_TRUE(rt->Prefs().SetInt(PersistentLocalData::Game::CameraView, 1).Ok());
    // The swap happens inside this call: the checks that follow see the new type, the new camera
    // view and the empty hubs without a frame in between.
    PersistentLocalData::Game::TriggerGameSettingChanged();

    // Left at once, before the old object is freed at the end of the frame.
    ASSERT_TRUE(old);
    EXPECT_EQ(old->JoinedCount(), 0u);
    EXPECT_EQ(Hubs::restart.Count(), 0u);
    EXPECT_EQ(Hubs::widget.Count(), 0u);
    EXPECT_EQ(old->UpdateInput().Count(), 0u);
    // Had the old scheme still been subscribed, this would raise its counter to 1.
    Hubs::restart.Invoke();
    EXPECT_EQ(old->restarts, 0);
    EXPECT_EQ(manager->CurrentType(), ControllerType::DPad);
    EXPECT_EQ(views.back(), 1);

    relayed.clear();
    // This frame frees the old object at its end. Exactly one relayed entry shows that the old
    // scheme did not report once more before it went.
    rt.Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(relayed.size(), 1u);  // only the new scheme reports
}

TEST_F(Manager, DisableAndEnableSwitchTheSchemeObject) {
    Wake();
    // Disabling keeps the scheme object and only makes it inactive, so it gets no updates and
    // nothing is relayed; enabling it again resumes with one report a frame, with no new scheme to
    // build.
    manager->DisableController();
    EXPECT_FALSE(manager->ControllerObject()->ActiveSelf());
    relayed.clear();
    rt.Step();
    EXPECT_TRUE(relayed.empty());
    manager->EnableController();
    rt.Step();
    EXPECT_EQ(relayed.size(), 1u);
}

TEST_F(Manager, AStoredValueThatIsNoSchemeUsesTheKeyboard) {
    // The store accepts 9 without an error, so an unknown value can reach the manager, which must
    // still end up with a working scheme.
    ASSERT_TRUE(PersistentLocalData::SetControlType(9).Ok());
    Wake();
    EXPECT_EQ(manager->CurrentType(), ControllerType::Keyboard);
    EXPECT_NE(dynamic_cast<KeyboardController*>(manager->Controller()), nullptr);
}

TEST_F(Manager, AMissingTemplateLeavesNoScheme) {
    // The keyboard is the default here, so this empties the very template the manager asks for. It
    // must log the gap and leave Controller() null.
    manager->keyboardTemplate.reset();
    Wake();
    EXPECT_EQ(manager->Controller(), nullptr);
    EXPECT_TRUE(rt.Logs().Contains("No control scheme template"));
}

}  // namespace
