#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>

namespace Engine {
namespace {

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool ValidButton(int button) { return button >= 0 && button < InputSystem::kMouseButtons; }

}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
    axes_.emplace_back("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D);
    axes_.emplace_back("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
    mouse_.id = kMousePointerId;
    mouse_.kind = PointerKind::Mouse;
    // Room for a busy frame's events in both lists, which trade storage every frame.
    queue_.reserve(kQueuedEventsReserved);
    polling_.reserve(kQueuedEventsReserved);
}

void InputSystem::PollInput() {
    BeginFrame();
    // The queue trades storage with the list being applied, so queueing costs no allocation.
    polling_.clear();
    polling_.swap(queue_);
    for (const RawEvent& e : polling_) std::visit([this](const auto& ev) { Apply(ev); }, e);
    polling_.clear();
    const float dt = runtime_.Time().unscaledDeltaTime;
    for (InputAxis& axis : axes_) {
        const bool negative = GetKey(axis.negativeKey) || GetKey(axis.altNegativeKey);
        const bool positive = GetKey(axis.positiveKey) || GetKey(axis.altPositiveKey);
        axis.Update(negative, positive, dt);
    }
    RebuildPointers();
}

void InputSystem::BeginFrame() {
    wentDown_.fill(false);
    wentUp_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    scroll_ = {};
    inputString_.clear();
    pointerEvents_.clear();
    std::erase_if(touches_, [](const PointerState& p) {
        return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled;
    });
    for (PointerState& p : touches_) {
        p.phase = PointerPhase::Stationary;
        p.delta = {};
    }
    mouse_.phase = PointerPhase::Stationary;
    mouse_.delta = {};
}

void InputSystem::Apply(const KeyEvent& e) {
    if (!ValidKey(e.key)) return;
    const std::size_t i = Index(e.key);
    if (e.down) {
        if (!held_[i]) wentDown_[i] = true;  // key repeat is not a new press
        held_[i] = true;
    } else if (held_[i]) {
        held_[i] = false;
        wentUp_[i] = true;
    }
}

void InputSystem::MovePointer(PointerState& p, Vector2 position) {
    p.delta += position - p.position;
    p.position = position;
    if (p.phase == PointerPhase::Stationary) p.phase = PointerPhase::Moved;
}

void InputSystem::Apply(const MouseMoveEvent& e) {
    mouseSeen_ = true;
    if (e.position == mouse_.position) return;
    MovePointer(mouse_, e.position);
    pointerEvents_.push_back({kMousePointerId, PointerKind::Mouse, PointerPhase::Moved, e.position, 0});
}

void InputSystem::Apply(const MouseButtonEvent& e) {
    if (!ValidButton(e.button)) return;
    mouseSeen_ = true;
    if (e.position != mouse_.position) Apply(MouseMoveEvent{e.position});
    const auto b = static_cast<std::size_t>(e.button);
    const bool anyBefore = std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end();
    if (e.down) {
        if (mouseHeld_[b]) return;
        mouseHeld_[b] = true;
        mouseDown_[b] = true;
        if (!anyBefore) {
            mouse_.phase = PointerPhase::Began;
            mouse_.pressPosition = e.position;
        }
        mouse_.pressed = true;
        pointerEvents_.push_back({kMousePointerId, PointerKind::Mouse, PointerPhase::Began, e.position, e.button});
    } else {
        if (!mouseHeld_[b]) return;
        mouseHeld_[b] = false;
        mouseUp_[b] = true;
        const bool anyAfter = std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end();
        if (!anyAfter) {
            mouse_.phase = PointerPhase::Ended;
            mouse_.pressed = false;
        }
        pointerEvents_.push_back({kMousePointerId, PointerKind::Mouse, PointerPhase::Ended, e.position, e.button});
    }
}

void InputSystem::Apply(const ScrollEvent& e) { scroll_ += e.delta; }

void InputSystem::Apply(const TouchEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const PointerState& p) { return p.id == e.finger; });
    switch (e.phase) {
        case PointerPhase::Began: {
            // A finger that ended earlier this frame and comes back starts a new press.
            if (it != touches_.end()) touches_.erase(it);
            PointerState p;
            p.id = e.finger;
            p.kind = PointerKind::Touch;
            p.phase = PointerPhase::Began;
            p.position = e.position;
            p.pressPosition = e.position;
            p.pressed = true;
            touches_.push_back(p);
            break;
        }
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            if (it == touches_.end() || !it->pressed) return;
            if (e.position == it->position) return;
            MovePointer(*it, e.position);
            break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            if (it == touches_.end() || !it->pressed) return;
            if (e.position != it->position) {
                // Like the mouse: a release away from the last point first moves there.
                MovePointer(*it, e.position);
                pointerEvents_.push_back({e.finger, PointerKind::Touch, PointerPhase::Moved, e.position, 0});
            }
            it->phase = e.phase;
            it->pressed = false;
            break;
    }
    const PointerPhase phase = e.phase == PointerPhase::Stationary ? PointerPhase::Moved : e.phase;
    pointerEvents_.push_back({e.finger, PointerKind::Touch, phase, e.position, 0});
}

void InputSystem::Apply(const TextEvent& e) {
    if (textInputActive_) inputString_ += e.text;
}

void InputSystem::Apply(const ReleaseAllEvent&) {
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (held_[i]) Apply(KeyEvent{static_cast<KeyCode>(i), false});
    }
    for (int b = 0; b < kMouseButtons; ++b) Apply(MouseButtonEvent{b, false, mouse_.position});
    for (const PointerState& p : std::vector<PointerState>(touches_)) {
        if (p.pressed) Apply(TouchEvent{p.id, PointerPhase::Canceled, p.position});
    }
}

void InputSystem::RebuildPointers() {
    pointers_.clear();
    if (mouseSeen_) pointers_.push_back(mouse_);
    pointers_.insert(pointers_.end(), touches_.begin(), touches_.end());
}

bool InputSystem::GetKey(KeyCode key) const {
    if (!ValidKey(key)) return false;
    return held_[Index(key)] || wentDown_[Index(key)];
}

bool InputSystem::GetKeyDown(KeyCode key) const { return ValidKey(key) && wentDown_[Index(key)]; }
bool InputSystem::GetKeyUp(KeyCode key) const { return ValidKey(key) && wentUp_[Index(key)]; }

bool InputSystem::AnyKey() const {
    for (std::size_t i = 1; i < kKeys; ++i) {
        if (held_[i] || wentDown_[i]) return true;
    }
    return std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end();
}

bool InputSystem::AnyKeyDown() const {
    return std::find(wentDown_.begin(), wentDown_.end(), true) != wentDown_.end() ||
           std::find(mouseDown_.begin(), mouseDown_.end(), true) != mouseDown_.end();
}

const InputAxis* InputSystem::FindAxisConst(std::string_view name) const {
    for (const InputAxis& a : axes_) {
        if (a.Name() == name) return &a;
    }
    return nullptr;
}

InputAxis* InputSystem::FindAxis(std::string_view name) { return const_cast<InputAxis*>(FindAxisConst(name)); }

float InputSystem::GetAxis(std::string_view name) const {
    const InputAxis* a = FindAxisConst(name);
    return a ? a->Value() : 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    const InputAxis* a = FindAxisConst(name);
    return a ? a->RawValue() : 0.0f;
}

void InputSystem::ResetAxes() {
    for (InputAxis& a : axes_) a.Reset();
}

bool InputSystem::GetMouseButton(int button) const {
    return ValidButton(button) &&
           (mouseHeld_[static_cast<std::size_t>(button)] || mouseDown_[static_cast<std::size_t>(button)]);
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return ValidButton(button) && mouseDown_[static_cast<std::size_t>(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return ValidButton(button) && mouseUp_[static_cast<std::size_t>(button)];
}

const PointerState* InputSystem::FindPointer(int id) const {
    for (const PointerState& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

int InputSystem::TouchCount() const { return static_cast<int>(touches_.size()); }

const PointerState& InputSystem::GetTouch(int index) const {
    assert(index >= 0 && index < TouchCount() && "touch index out of range");
    return touches_.at(static_cast<std::size_t>(index));
}

void InputSystem::QueueKey(KeyCode key, bool down) { queue_.emplace_back(KeyEvent{key, down}); }
void InputSystem::QueueMouseMove(Vector2 position) { queue_.emplace_back(MouseMoveEvent{position}); }
void InputSystem::QueueMouseButton(int button, bool down, Vector2 position) {
    queue_.emplace_back(MouseButtonEvent{button, down, position});
}
void InputSystem::QueueScroll(Vector2 delta) { queue_.emplace_back(ScrollEvent{delta}); }
void InputSystem::QueueTouch(int finger, PointerPhase phase, Vector2 position) {
    if (finger < 0) return;
    queue_.emplace_back(TouchEvent{finger, phase, position});
}

void InputSystem::QueuePointerDown(int id, Vector2 position) {
    if (id == kMousePointerId) {
        QueueMouseButton(0, true, position);
    } else {
        QueueTouch(id, PointerPhase::Began, position);
    }
}

void InputSystem::QueuePointerMove(int id, Vector2 position) {
    if (id == kMousePointerId) {
        QueueMouseMove(position);
    } else {
        QueueTouch(id, PointerPhase::Moved, position);
    }
}

void InputSystem::QueuePointerUp(int id, Vector2 position) {
    if (id == kMousePointerId) {
        QueueMouseButton(0, false, position);
    } else {
        QueueTouch(id, PointerPhase::Ended, position);
    }
}

void InputSystem::QueueText(std::string utf8) { queue_.emplace_back(TextEvent{std::move(utf8)}); }
void InputSystem::QueueReleaseAll() { queue_.emplace_back(ReleaseAllEvent{}); }

}  // namespace Engine
