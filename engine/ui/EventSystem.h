// Routes pointer and keyboard input to the UI: hit-testing in draw order, enter and exit, press,
// release and click, drags past a threshold, the wheel, and the selected object (keyboard focus).
// Each pointer (the mouse, each finger) is routed on its own. The input module feeds it through
// the Inject calls once a frame; tests call them directly.
//
// Rules: a press goes to the nearest press handler above the topmost hit target; the release goes
// to the object that took the press wherever the pointer is then; a click is a release over the
// press's click handler with no drag in between; exit reaches each object the pointer leaves; a
// drag begins once the pointer moved kDragThreshold px from the press, and only where a drag
// handler sits on the hit target or above it. A finger's release also ends its hovering.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class EventSystem : public RuntimeModule {
public:
    static constexpr int kMouseId = -1;              // the mouse; fingers use ids from 0
    static constexpr double kDoubleClickTime = 0.3;  // s between presses that count together

    explicit EventSystem(Runtime& runtime);
    static EventSystem& Current();

    // A pointer went down, moved, went up or was cancelled at a screen position (px, origin at
    // the bottom left). A mouse that moves without a button down reports Move.
    void InjectPointer(int pointerId, PointerPhase phase, Vector2 position);
    // Wheel steps over a position (y > 0: away from the player).
    void InjectScroll(Vector2 position, Vector2 delta, int pointerId = kMouseId);
    // Typed text and editing keys, for the selected object.
    void InjectText(std::string_view utf8);
    void InjectKey(EditKey key, EditModifiers modifiers = {});

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // The pointer is over a hit target of the UI (for game input that should ignore UI touches).
    bool IsPointerOverGameObject(int pointerId = kMouseId) const;
    // The selected object wants typed text (the platform shows its text input then).
    bool WantsTextInput() const;
    // State of a pointer the system knows (null once a finger lifted).
    const PointerEventData* Pointer(int pointerId) const;

    // Clipboard of the text fields: the system's once the platform sets the two hooks.
    std::string Clipboard() const { return getClipboard ? getClipboard() : clipboard_; }
    void SetClipboard(const std::string& text) {
        if (setClipboard) {
            setClipboard(text);
        } else {
            clipboard_ = text;
        }
    }

    float pixelDragThreshold = 10.0f;  // px a press must move to become a drag
    std::function<std::string()> getClipboard;
    std::function<void(const std::string&)> setClipboard;

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        std::vector<Ref<GameObject>> hovered;  // objects that got enter, innermost first
    };

    RaycastResult Hit(Vector2 position);
    void Press(PointerState& state);
    void Release(PointerState& state, bool cancelled);
    void Drag(PointerState& state);
    void EnterAndExit(PointerState& state, GameObject* target);

    Runtime& runtime_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;  // inside SetSelectedGameObject
    std::string clipboard_;   // when the platform gives none
};

}  // namespace Engine::UI
