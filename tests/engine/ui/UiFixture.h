// A headless runtime with a 1920 x 1080 screen and helpers that build UI objects for tests.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI::Testing {

class UiFixture {
public:
    explicit UiFixture(Vector2 screen = {1920, 1080}) { ui().SetScreenSize(screen); }

    Engine::Testing::TestRuntime& runtime() { return runtime_; }
    UISystem& ui() { return runtime_->Module<UISystem>(); }
    EventSystem& events() { return runtime_->Module<EventSystem>(); }

    // A root canvas scaled from 1920 x 1080.
    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& o = GameObject::Create(name);
        RectTransform::Of(o);
        o.AddComponent<CanvasScaler>();
        o.AddComponent<Canvas>().sortingOrder = sortingOrder;
        o.AddComponent<GraphicRaycaster>();
        return o;
    }

    // A child at a centre position (canvas units from the parent's centre) with a size.
    static GameObject& MakeBox(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size,
                               bool image = true) {
        GameObject& o = GameObject::Create(name, &parent.transform());
        RectTransform& rt = RectTransform::Of(o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        if (image) o.AddComponent<Image>();
        return o;
    }

    void Down(Vector2 p, int id = EventSystem::kMouseId) { events().InjectPointer(id, PointerPhase::Down, p); }
    void Move(Vector2 p, int id = EventSystem::kMouseId) { events().InjectPointer(id, PointerPhase::Move, p); }
    void Up(Vector2 p, int id = EventSystem::kMouseId) { events().InjectPointer(id, PointerPhase::Up, p); }
    void Click(Vector2 p, int id = EventSystem::kMouseId) {
        Down(p, id);
        Up(p, id);
    }
    // Centre of an object on the screen (px).
    static Vector2 CentreOf(GameObject& o) { return RectTransform::Of(o).ScreenRect().Center(); }

private:
    Engine::Testing::TestRuntime runtime_;
};

}  // namespace Engine::UI::Testing
