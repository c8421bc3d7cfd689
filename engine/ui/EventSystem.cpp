/*
 * Turns injected pointer, wheel, text and key input into calls on the handler interfaces of
 * GameObjects. InjectPointer updates the pointer's PointerEventData and hit-tests first, then
 * passes the pointer's state to Press, Drag, Release and EnterAndExit. Press records which objects
 * took the press and which would take a click or a drag; Drag and Release act on those records, so
 * they run only while a press is held. Text and keys skip hit-testing and go to selected_.
 * Handlers are called through Execute, which logs what they throw, so one failing handler does not
 * stop the routing.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IKeyboardHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {
namespace {

// The interface pointer is cast across to its component. Behaviour is tried first because its test
// also covers being enabled; a plain Component counts as live while its object is active in the
// hierarchy, and a handler that is neither passes.
template <class H>
bool IsLive(H* handler) {
    if (auto* b = dynamic_cast<Behaviour*>(handler)) return b->IsActiveAndEnabled() && !b->IsDestroying();
    if (auto* c = dynamic_cast<Component*>(handler)) return c->gameObject().ActiveInHierarchy() && !c->IsDestroying();
    return true;
}

// A null or dying object gives an empty list, so callers may pass a null target, such as an empty
// selection, untested.
template <class H>
std::vector<H*> LiveHandlers(GameObject* object) {
    std::vector<H*> out;
    if (!object || object->IsDestroying()) return out;
    for (H* h : object->GetComponents<H>()) {
        if (IsLive(h)) out.push_back(h);
    }
    return out;
}

// Calls every live handler H on the object; a handler that throws is logged and skipped.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
    const std::vector<H*> handlers = LiveHandlers<H>(object);
    for (H* h : handlers) {
        // Checked again because an earlier handler in this loop may have disabled this one since
        // the list was built.
        if (!IsLive(h)) continue;
        try {
            call(*h);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    return !handlers.empty();
}

// The first object from this one upwards with a live handler H.
template <class H>
GameObject* HandlerAbove(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent()) {
        if (!LiveHandlers<H>(o).empty()) return o;
    }
    return nullptr;
}

// Calls just the nearest object with a live H; the event does not travel further up. That object
// is returned even if its handler threw.
template <class H, class F>
GameObject* ExecuteAbove(GameObject* object, F&& call) {
    GameObject* target = HandlerAbove<H>(object);
    if (target) Execute<H>(target, std::forward<F>(call));
    return target;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {}

EventSystem& EventSystem::Current() { return Runtime::Current().Module<EventSystem>(); }

RaycastResult EventSystem::Hit(Vector2 position) {
    std::vector<RaycastResult> hits = runtime_.Module<UISystem>().RaycastAll(position);
    if (hits.empty()) {
        RaycastResult none;
        none.screenPosition = position;
        return none;
    }
    return hits.front();
}

void EventSystem::InjectPointer(int pointerId, PointerPhase phase, Vector2 position) {
    // std::map keeps its nodes in place, so state stays valid when a handler injects another
    // pointer and adds an entry.
    auto [it, created] = pointers_.try_emplace(pointerId);
    PointerState& state = it->second;
    PointerEventData& d = state.data;
    d.pointerId = pointerId;
    // A pointer's first event has no earlier position to measure from, so it counts as no
    // movement.
    d.delta = created ? Vector2{} : position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Hit(position);
    d.used = false;

    switch (phase) {
        case PointerPhase::Down:
            // A second Down without an Up ends the old press as cancelled: OnPointerUp and a
            // running drag's OnEndDrag still go out, but no click or drop.
            if (state.pressed) Release(state, true);
            Press(state);
            break;
        case PointerPhase::Move:
            EnterAndExit(state, d.pointerCurrentRaycast.gameObject.Get());
            if (state.pressed) Drag(state);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (state.pressed) {
                // The Up may carry movement itself. If it lands 15 px from the press with no Move
                // between, a drag handler's drag begins here, and that rules out the click before
                // Release checks for it.
                Drag(state);
                Release(state, phase == PointerPhase::Cancel);
            }
            if (pointerId != kMouseId) {
                // Exits go out before the erase because the hovered list lives in the state; state
                // and d dangle afterwards.
                EnterAndExit(state, nullptr);
                pointers_.erase(pointerId);
            } else {
                EnterAndExit(state, d.pointerCurrentRaycast.gameObject.Get());
            }
            break;
    }
}

void EventSystem::Press(PointerState& state) {
    PointerEventData& d = state.data;
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing anything but the selected object (or nothing) takes the focus away first.
    if (HandlerAbove<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
    EnterAndExit(state, over);

    GameObject* pressed = ExecuteAbove<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a press handler the click handler's object counts as pressed, so Release has a
    // target for OnPointerUp.
    if (!pressed) pressed = HandlerAbove<IPointerClickHandler>(over);
    const double now = runtime_.Time().realtimeSinceStartup;
    if (pressed && pressed == d.pointerPress.Get() && now - d.clickTime < kDoubleClickTime) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerClick = HandlerAbove<IPointerClickHandler>(over);
    d.pointerDrag = HandlerAbove<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.Get()) {
        // Sent at press time, before any movement: a handler can clear useDragThreshold here to
        // let the drag begin with the first movement.
        Execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(d); });
    }
    state.pressed = true;
}

void EventSystem::Drag(PointerState& state) {
    PointerEventData& d = state.data;
    GameObject* drag = d.pointerDrag.Get();
    // With no drag handler the click stays eligible however far the pointer travels.
    if (!drag || (d.delta.x == 0.0f && d.delta.y == 0.0f)) return;
    if (!d.dragging) {
        // Compared as squares, which saves the root: at a threshold of 10, a move of (6, 8) gives
        // 100 and begins the drag, while (6, 7) gives 85 and waits.
        const bool past = !d.useDragThreshold ||
                          (d.position - d.pressPosition).SqrMagnitude() >= pixelDragThreshold * pixelDragThreshold;
        if (!past) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;
    }
    // Read again because OnBeginDrag may have changed pointerDrag. The movement that begins a drag
    // is also delivered as its first OnDrag.
    if (GameObject* still = d.pointerDrag.Get()) Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
}

// The order is up, click, drop, end of drag. pointerDrag and dragging stay set until OnEndDrag has
// run, so a drop handler can still see what is being dropped.
void EventSystem::Release(PointerState& state, bool cancelled) {
    PointerEventData& d = state.data;
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* pressed = d.pointerPress.Get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    // Compares click handlers, not hit objects: pressing a button's label and releasing over its
    // picture still clicks the button.
    GameObject* clickHere = HandlerAbove<IPointerClickHandler>(over);
    if (!cancelled && d.eligibleForClick && clickHere && clickHere == d.pointerClick.Get()) {
        Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    GameObject* drag = d.pointerDrag.Get();
    if (!cancelled && drag && d.dragging) ExecuteAbove<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerClick = nullptr;
    if (drag && d.dragging) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    state.pressed = false;
}

void EventSystem::EnterAndExit(PointerState& state, GameObject* target) {
    PointerEventData& d = state.data;
    GameObject* current = d.pointerEnter.Get();
    if (!target || !current) {
        // Leaving everything (or entering from nowhere): exit whatever is still hovered.
        const std::vector<Ref<GameObject>> hovered = std::move(state.hovered);
        // A moved-from vector has unspecified contents; clearing it makes the list empty before
        // handlers run.
        state.hovered.clear();
        for (const Ref<GameObject>& h : hovered) {
            Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        }
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (current == target) return;
    // The deepest object both chains share keeps its hover.
    GameObject* common = nullptr;
    for (GameObject* a = current; a && !common; a = a->Parent()) {
        for (GameObject* b = target; b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    // Going from button A to button B in one panel, A gets exit and B gets enter, while the panel
    // and its parents get neither.
    for (GameObject* o = current; o && o != common; o = o->Parent()) {
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        std::erase_if(state.hovered, [&](const Ref<GameObject>& h) { return h.Get() == o || !h; });
    }
    // Set between the two rounds: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    d.pointerEnter = target;
    // The chain is collected before the calls so that a handler which reparents an object cannot
    // alter the walk.
    std::vector<GameObject*> entering;
    for (GameObject* o = target; o && o != common; o = o->Parent()) entering.push_back(o);
    for (GameObject* o : entering) {
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        state.hovered.emplace_back(o);
    }
}

void EventSystem::InjectScroll(Vector2 position, Vector2 delta, int pointerId) {
    // An id not seen before gets its state here, so its next InjectPointer measures delta from
    // this position.
    PointerState& state = pointers_[pointerId];
    PointerEventData& d = state.data;
    d.pointerId = pointerId;
    d.position = position;
    d.scrollDelta = delta;
    d.pointerCurrentRaycast = Hit(position);
    ExecuteAbove<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(d); });
    d.scrollDelta = {};
}

void EventSystem::InjectText(std::string_view utf8) {
    Execute<IKeyboardHandler>(selected_.Get(), [&](IKeyboardHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::InjectKey(EditKey key, EditModifiers modifiers) {
    Execute<IKeyboardHandler>(selected_.Get(), [&](IKeyboardHandler& h) { h.OnKeyDown(key, modifiers); });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Calls made from inside OnDeselect or OnSelect are ignored, so the selection cannot change
    // halfway through a change.
    if (selecting_ || object == selected_.Get()) return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // During OnDeselect nothing is selected; during OnSelect the new object already is.
    selected_ = nullptr;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    selected_ = object;
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerEnter;
}

bool EventSystem::WantsTextInput() const {
    for (IKeyboardHandler* h : LiveHandlers<IKeyboardHandler>(selected_.Get())) {
        if (h->WantsText()) return true;
    }
    return false;
}

// Points into pointers_, so a finger's result must not be kept past its Up or Cancel, which erases
// the entry.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace Engine::UI
