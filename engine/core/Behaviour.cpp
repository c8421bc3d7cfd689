/*
 * Turns wake, activation and destroy notices from the owning object into paired user callbacks,
 * and runs the coroutines a behaviour starts. The flags decide which callbacks are due, and each
 * is set before the user code runs, so a callback that switches the object again sees the new
 * state. Disabling stops the routines, and a routine's frame is destroyed only while it is
 * suspended.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Records the bit even when there is no runtime; one that exists is told to refresh what it calls.
void NoteIdle(unsigned& idleUpdates, unsigned callback) {
    idleUpdates |= callback;
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->UpdateCallbacksChanged();
}
}  // namespace

void Behaviour::FixedUpdate() { NoteIdle(idleUpdates_, kFixedUpdate); }
void Behaviour::Update() { NoteIdle(idleUpdates_, kUpdate); }
void Behaviour::LateUpdate() { NoteIdle(idleUpdates_, kLateUpdate); }

void Behaviour::OnCollisionEnter(const Collision&) { ignoredContacts_ |= kCollisionEnter; }
void Behaviour::OnCollisionStay(const Collision&) { ignoredContacts_ |= kCollisionStay; }
void Behaviour::OnCollisionExit(const Collision&) { ignoredContacts_ |= kCollisionExit; }
void Behaviour::OnTriggerEnter(Collider&) { ignoredContacts_ |= kTriggerEnter; }
void Behaviour::OnTriggerStay(Collider&) { ignoredContacts_ |= kTriggerStay; }
void Behaviour::OnTriggerExit(Collider&) { ignoredContacts_ |= kTriggerExit; }

Behaviour::~Behaviour() {
    for (auto& r : routines_) r->Stop();
    // HandleDestroy has already unregistered a destroyed behaviour, and one that never awoke was
    // never registered.
    if (Runtime* rt = Runtime::CurrentOrNull(); rt && awoken_ && !destroyed_) rt->UnregisterBehaviour(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is kept even when no callback is due; HandleWake or HandleActivation reads it
    // later.
    if (!awoken_ || destroyed_ || IsDestroying() || !gameObject().ActiveInHierarchy()) return;
    if (enabled) {
        DoEnable();
    } else {
        DoDisable();
    }
}

void Behaviour::HandleWake() {
    if (!gameObject().ActiveInHierarchy()) return;
    if (!awoken_) DoAwake();
    // Awake may have disabled, deactivated or destroyed this behaviour, or already enabled it
    // through a nested SetActive, so everything is tested again.
    if (enabled_ && !enableCalled_ && !destroyed_ && gameObject().ActiveInHierarchy()) DoEnable();
}

void Behaviour::HandleActivation(bool activeInHierarchy) {
    if (destroyed_) return;
    if (activeInHierarchy) {
        if (!awoken_) DoAwake();
        if (enabled_ && !enableCalled_ && gameObject().ActiveInHierarchy()) DoEnable();
    } else if (enableCalled_) {
        DoDisable();
    }
}

void Behaviour::HandleDestroy() {
    if (destroyed_) return;
    if (enableCalled_) DoDisable();
    StopAllRoutines();
    destroyed_ = true;
    // A behaviour that never awoke gets no OnDestroy.
    if (awoken_) {
        Guarded([&] { OnDestroy(); });
        if (Runtime* rt = Runtime::CurrentOrNull()) rt->UnregisterBehaviour(*this);
    }
}

void Behaviour::DoAwake() {
    awoken_ = true;
    Runtime::Current().RegisterBehaviour(*this);
    Guarded([&] { Awake(); });
}

void Behaviour::DoEnable() {
    // Set before OnEnable, because StartRoutine refuses to run while this is false.
    enableCalled_ = true;
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->BehaviourEnabled(*this);
    Guarded([&] { OnEnable(); });
}

void Behaviour::DoDisable() {
    // Cleared first, so OnDisable cannot start a routine that would outlive the stop below.
    enableCalled_ = false;
    StopAllRoutines();
    Guarded([&] { OnDisable(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    std::shared_ptr<RoutineState> state = routine.TakeState();
    if (!state) return {};
    if (!IsActiveAndEnabled() || IsDestroying()) {
        Log::Error("Routine couldn't be started because the game object '" + Name() + "' is inactive!");
        if (state->frame) std::exchange(state->frame, {}).destroy();
        return {};
    }
    state->owner = this;
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->Finished(); });
    // Listed before its first step, so StopAllRoutines called from inside the routine finds it.
    routines_.push_back(state);
    RoutineHandle handle(state);
    state->Resume();
    return handle;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (auto state = handle.Lock(); state && state->owner == this) state->Stop();
}

void Behaviour::StopAllRoutines() {
    // Destroying a frame runs destructors that may call back here, so the loop works on a list
    // nobody else changes.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines) r->Stop();
}

void RoutineState::Resume() {
    if (!frame || running) return;
    const auto self = shared_from_this();  // freeing the frame may drop the last other owner
    running = true;
    frame.resume();
    running = false;
    // A Stop made from inside the routine only left a request; the frame is suspended now and can
    // be destroyed.
    if (frame && (frame.done() || stopRequested)) {
        std::exchange(frame, {}).destroy();
        token.reset();
    }
}

void RoutineState::Stop() {
    if (!frame) return;
    const auto self = shared_from_this();
    if (running) {
        stopRequested = true;
        token.reset();  // no scheduler entry resumes it again
        return;
    }
    token.reset();
    std::exchange(frame, {}).destroy();
}

}  // namespace Engine
