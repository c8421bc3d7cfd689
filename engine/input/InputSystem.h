// The runtime's input: keys, the two smoothed axes, mouse and touch pointers, text, the back key
// and simulated sensors. Raw events are queued and take effect together at the next frame's poll.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class InputSystem : public RuntimeModule {
public:
    static constexpr int kOrder = -900;  // after the platform pumps its events, before the rest
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(Runtime& runtime);

    int Order() const override { return kOrder; }
    void PollInput() override;

    // Keys. A key that went down this frame reads as held this frame, even when it also went up.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    // The back key (Escape) went down this frame.
    bool BackPressed() const { return GetKeyDown(KeyCode::Escape); }

    // Ramped axis value (-1..1); 0 for an unknown name.
    float GetAxis(std::string_view name) const;
    // -1, 0 or 1 from the keys alone.
    float GetAxisRaw(std::string_view name) const;
    InputAxis* FindAxis(std::string_view name);
    void ResetAxes();

    // Mouse.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return mouse_.position; }
    Vector2 MouseScrollDelta() const { return scroll_; }

    // Every pointer known this frame (the mouse once it has been seen, touching fingers, and
    // fingers that ended this frame), and the frame's pointer events in order. Each pointer is
    // routed on its own by its id.
    const std::vector<PointerState>& Pointers() const { return pointers_; }
    const PointerState* FindPointer(int id) const;
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }
    int TouchCount() const;
    // The index-th touching finger (in the order they went down); index < TouchCount().
    const PointerState& GetTouch(int index) const;

    // Text typed this frame (UTF-8), while text input is active.
    const std::string& InputString() const { return inputString_; }
    void SetTextInputActive(bool active) { textInputActive_ = active; }
    bool TextInputActive() const { return textInputActive_; }

    // Simulated sensors.
    InputSettings& Settings() { return settings_; }
    Vector3 Acceleration() const { return settings_.acceleration; }
    bool GyroscopeSupported() const { return settings_.gyroscopeSupported; }

    // Raw events, applied at the next PollInput (used by the platform and by tests).
    void QueueKey(KeyCode key, bool down);
    void QueueKeyDown(KeyCode key) { QueueKey(key, true); }
    void QueueKeyUp(KeyCode key) { QueueKey(key, false); }
    void QueueMouseMove(Vector2 position);
    void QueueMouseButton(int button, bool down, Vector2 position);
    void QueueScroll(Vector2 delta);
    void QueueTouch(int finger, PointerPhase phase, Vector2 position);
    void QueuePointerDown(int id, Vector2 position);  // id kMousePointerId: left mouse button
    void QueuePointerMove(int id, Vector2 position);
    void QueuePointerUp(int id, Vector2 position);
    void QueueText(std::string utf8);
    // Everything held is let go (the window lost focus): keys go up, touches are canceled.
    void QueueReleaseAll();

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct MouseMoveEvent {
        Vector2 position;
    };
    struct MouseButtonEvent {
        int button;
        bool down;
        Vector2 position;
    };
    struct ScrollEvent {
        Vector2 delta;
    };
    struct TouchEvent {
        int finger;
        PointerPhase phase;
        Vector2 position;
    };
    struct TextEvent {
        std::string text;
    };
    struct ReleaseAllEvent {};
    using RawEvent =
        std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent, TouchEvent, TextEvent, ReleaseAllEvent>;

    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

    void BeginFrame();
    void Apply(const KeyEvent& e);
    void Apply(const MouseMoveEvent& e);
    void Apply(const MouseButtonEvent& e);
    void Apply(const ScrollEvent& e);
    void Apply(const TouchEvent& e);
    void Apply(const TextEvent& e);
    void Apply(const ReleaseAllEvent& e);
    void MovePointer(PointerState& p, Vector2 position);
    void RebuildPointers();
    const InputAxis* FindAxisConst(std::string_view name) const;

    Runtime& runtime_;
    InputSettings settings_;
    static constexpr std::size_t kQueuedEventsReserved = 64;  // events per frame before the lists grow
    std::vector<RawEvent> queue_;
    std::vector<RawEvent> polling_;       // the events being applied (kept for its storage)
    std::array<bool, kKeys> held_{};      // key is down now
    std::array<bool, kKeys> wentDown_{};  // went down this frame
    std::array<bool, kKeys> wentUp_{};    // went up this frame
    std::vector<InputAxis> axes_;
    PointerState mouse_;  // last known mouse state
    bool mouseSeen_ = false;
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector2 scroll_{};                    // wheel movement this frame (notches)
    std::vector<PointerState> touches_;   // fingers in press order (ended ones until next frame)
    std::vector<PointerState> pointers_;  // mouse first (once seen), then the fingers
    std::vector<PointerEvent> pointerEvents_;
    std::string inputString_;
    bool textInputActive_ = false;
};

}  // namespace Engine
