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
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics callbacks, called by the physics world after each simulation step.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Runtime;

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
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);  // slot in the runtime's list
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace Engine
