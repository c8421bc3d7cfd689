// One cone of the course: its placement and required side, and a physical obstacle that costs
// 5 s when the car touches it, is knocked over and comes back at its place once the car has left.
#pragma once

#include "driving/core/IResetter.h"
#include "driving/course/IConeTransfrom.h"
#include "driving/course/IHittable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class Rigidbody;
}  // namespace Engine

namespace Zorvik::Core {

class ConeDetector;

class Cone : public Engine::Behaviour, public IConeTransfrom, public IHittable, public IResetter {
public:
    // IConeData
    Engine::Vector3 position() const override { return position_; }
    Engine::Vector3 rotation() const override { return rotation_; }
    bool IsClockwise() const override { return isClockwise; }
    // IConeTransfrom
    Engine::Vector3 startTransformForward() const override { return startTransformForward_; }
    Engine::Vector3 startTransformRight() const override { return startTransformRight_; }
    void EnableObj(const Stage::IConeData& coneData) override;
    void DisableObj() override;
    // IHittable: 5 s, raised through Hit.
    int Point() const override { return hitPoint; }
    void OnHit() override;
    // Back on its place, upright, visible. Cancels a knock still pending from before.
    void OnReset() override;

    // Pushes the cone over along direction, unless it already lies down.
    void Knockback(Engine::Vector3 direction);

    bool IsKnockBack() const { return isKnockBack; }
    bool HasPendingDetector() const { return static_cast<bool>(coneDetector); }
    ConeDetector* PendingDetector() const { return coneDetector.Get(); }
    float CollisionTimer() const { return collisionTimer; }

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    static constexpr int hitPoint = 5;                // seconds a hit costs (s)
    static constexpr double knockDelay = 0.1;         // from the hit to the impulse (s)
    static constexpr double respawnCheckDelay = 1.0;  // from the impulse to hiding the cone (s)
    static constexpr double detectorArmDelay = 3.0;   // from hiding to the first clear-spot check (s)
    static constexpr float carPushForce = 100000.0f;  // debug key X (N)

    // Scene settings.
    Engine::Ref<Engine::GameObject> headPosition;  // top of the cone, where the knock is applied
    Engine::Ref<Engine::GameObject> body;          // the cone's body object (not read)
    Engine::Ref<Engine::GameObject> arrow;         // marker, made inactive at start
    Engine::Ref<Engine::AudioSource> hitSound;     // played on a hit
    float forceAmount = 1500.0f;                   // knock impulse (N·s)
    float startMass = 1000000.0f;                  // upright: practically immovable (kg)
    float knockUpMass = 100.0f;                    // while being knocked (kg)
    float collisionTimeValue = 1.0f;               // contact cooldown (s)

    Engine::Event<> Hit;  // the car hit this cone

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine DelayedKnock(Engine::Vector3 direction);
    Engine::Routine RespawnCheckLater();
    void RespawnCheck();
    void Respawn();
    void ApplyMass(float kilograms);

    Engine::Ref<Engine::Rigidbody> rb;                // the cone's rigid body
    Engine::Ref<ConeDetector> coneDetector;           // while a respawn is pending
    bool isKnockBack = false;                         // it has fallen onto land or road
    Engine::Vector3 position_;                        // placement (m)
    Engine::Vector3 rotation_;                        // placement (Euler degrees)
    Engine::Vector3 startTransformForward_{0, 0, 1};  // forward axis as last placed
    Engine::Vector3 startTransformRight_{1, 0, 0};    // right axis as last placed
    float collisionTimer = 0.0f;                      // contact cooldown left (s)
    bool isClockwise = false;                         // required side
    bool developerKeys = false;                       // Z and X are live (developer mode only)
    Engine::RoutineHandle knock;                      // the pending delayed knock
    Engine::RoutineHandle respawnCheck;               // the pending hide-and-detect step
};

}  // namespace Zorvik::Core
