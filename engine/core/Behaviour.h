// A component with per-frame callbacks, routines and physics callbacks; the base of game logic.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    Behaviour* AsBehaviour() final { return this; }

    // The component's own flag; callbacks run only while it and the object are active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enableCalled_; }
    bool HasStarted() const { return started_; }

    // Lower runs first in Start, FixedUpdate, Update and LateUpdate; ties by creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a routine owned by this behaviour; it runs at once to its first wait. Stopped when
    // the behaviour is disabled or destroyed. An inactive behaviour cannot start one (logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing and note it, so the frame loop stops calling them (an
    // override that calls the base is skipped from then on too).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics callbacks, called by the physics world after each simulation step. The base versions
    // do nothing and note that this behaviour does not listen to them, so the world stops
    // preparing those reports for it (an override that calls the base counts as not listening).
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);

    // The physics callbacks, as bits of ContactCallbacks masks.
    enum ContactCallback : unsigned {
        kCollisionEnter = 1u << 0,
        kCollisionStay = 1u << 1,
        kCollisionExit = 1u << 2,
        kTriggerEnter = 1u << 3,
        kTriggerStay = 1u << 4,
        kTriggerExit = 1u << 5,
    };
    // Whether the callback may do something: false once its base version has run.
    bool ListensTo(ContactCallback callback) const { return (ignoredContacts_ & callback) == 0; }

private:
    friend class Runtime;

    // The per-frame callbacks, as bits of idleUpdates_.
    enum UpdateCallback : unsigned { kFixedUpdate = 1u << 0, kUpdate = 1u << 1, kLateUpdate = 1u << 2 };

    void HandleWake() override;
    void HandleActivation(bool activeInHierarchy) override;
    void HandleDestroy() override;
    void DoAwake();
    void DoEnable();
    void DoDisable();

    bool enabled_ = true;                                       // own flag
    bool awoken_ = false;                                       // Awake ran
    bool enableCalled_ = false;                                 // OnEnable ran and OnDisable has not
    bool started_ = false;                                      // Start ran
    bool destroyed_ = false;                                    // OnDestroy ran
    unsigned idleUpdates_ = 0;                                  // kFixedUpdate... bits not overridden
    unsigned ignoredContacts_ = 0;                              // ContactCallback bits not overridden
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);  // slot in the runtime's list
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace Engine
