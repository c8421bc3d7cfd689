/*
 * Takes a hit cone through a chain of delayed steps: contact reports the hit, then the cone is
 * made light and pushed, later it is hidden while a detector watches its place, and the detector's
 * signal stands it up again. Placement, restart and respawn all end in OnReset, so state changed
 * by a step of the chain has to be restored there. The two routine handles hold the pending waits
 * so that OnReset can cancel them.
 */
#include "driving/course/Cone.h"

#include "driving/core/CarContact.h"
#include "driving/core/GameLayers.h"
#include "driving/core/ResetManager.h"
#include "driving/course/ConeDetector.h"
#include "driving/scene/ZorvikUtility.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Find.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "framework/utility/ResourceManager.h"

namespace Zorvik::Core {

namespace {

using Quillfen::Utility::ResourceManager;

constexpr std::string_view kDetectorFolder = "Prefabs";
constexpr std::string_view kDetectorName = "ConeDetector";

}  // namespace

void Cone::EnableObj(const Stage::IConeData& coneData) {
    position_ = coneData.position();
    rotation_ = coneData.rotation();
    isClockwise = coneData.IsClockwise();
    // Must come after the three assignments: OnReset moves the cone to the stored placement and
    // activates it.
    OnReset();
}

void Cone::DisableObj() { gameObject().SetActive(false); }

void Cone::OnHit() {
    Hit.Invoke();
    if (Engine::AudioSource* sound = hitSound.Get()) sound->Play();
}

void Cone::OnReset() {
    // A knock or hide step still pending belongs to the run before this restart.
    if (knock) StopRoutine(knock);
    if (respawnCheck) StopRoutine(respawnCheck);
    knock = {};
    respawnCheck = {};
    transform().SetPositionAndRotation(position_, Engine::Quaternion::Euler(rotation_));
    if (Engine::Rigidbody* body = rb.Get()) {
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(Engine::Vector3::Zero());
    }
    ApplyMass(startMass);
    isKnockBack = false;
    // Read after the cone has been placed and then kept, because the pass test and the road guide
    // need the axes of the standing cone, not those of one lying on its side.
    startTransformForward_ = transform().Forward();
    startTransformRight_ = transform().Right();
    gameObject().SetActive(true);
}

void Cone::Knockback(Engine::Vector3 direction) {
    // A fallen cone gets neither a second push nor a second hide step.
    if (isKnockBack) return;
    if (Engine::Rigidbody* body = rb.Get()) {
        const Engine::GameObject* head = headPosition.Get();
        const Engine::Vector3 point = head ? head->transform().Position() : transform().Position();
        // Pushing at the head instead of the centre also turns the cone, so it tips over.
        body->AddForceAtPosition(direction * forceAmount, point, Engine::ForceMode::Impulse);
    }
    if (IsActiveAndEnabled()) respawnCheck = StartRoutine(RespawnCheckLater());
}

void Cone::OnCollisionEnter(const Engine::Collision& collision) {
    // One touch can raise several contacts. With the default cooldown of 1 s, contacts 0.3 s and
    // 0.7 s after the first are ignored and the hit costs its 5 s once.
    if (collisionTimer > 0.0f) return;
    if (CarContact::IsCar(collision)) {
        OnHit();
        const Engine::GameObject* other = collision.gameObject.Get();
        const Engine::Vector3 from = other ? other->transform().Position() : transform().Position();
        // Points from the car to the cone, so the cone is pushed away from the car.
        const Engine::Vector3 direction = (transform().Position() - from).Normalized();
        if (knock) StopRoutine(knock);
        knock = StartRoutine(DelayedKnock(direction));
    }
    collisionTimer = collisionTimeValue;
}

void Cone::OnTriggerEnter(Engine::Collider& other) {
    // Only OnReset clears this flag again.
    if (other.CompareTag(GameLayers::Tags::Land) || other.CompareTag(GameLayers::Tags::Road)) isKnockBack = true;
}

void Cone::Awake() { rb = GetComponent<Engine::Rigidbody>(); }

void Cone::Start() {
    if (ResetManager* hub = ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
    if (Engine::GameObject* marker = arrow.Get()) marker->SetActive(false);
    // Read once here, so a later change of mode does not affect this cone.
    developerKeys = ZorvikUtility::IsDeveloperMode();
}

void Cone::Update() {
    if (collisionTimer > 0.0f) collisionTimer -= Engine::Time::DeltaTime();
    // Developer keys on a keyboard: knock this cone over, shove the car sideways. A player's
    // keyboard never reaches them.
    if (!developerKeys) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Z)) Knockback(Engine::Vector3::Right());
    if (Engine::Input::GetKeyDown(Engine::KeyCode::X)) {
        if (Engine::GameObject* car = Engine::FindWithTag(GameLayers::Tags::Player)) {
            if (auto* carBody = car->GetComponent<Engine::Rigidbody>()) {
                carBody->AddForce(Engine::Vector3::Right() * carPushForce);
            }
        }
    }
}

void Cone::OnDestroy() { Hit.Clear(); }

Engine::Routine Cone::DelayedKnock(Engine::Vector3 direction) {
    co_await Engine::Delay(knockDelay);
    // The handle stands for a wait still pending; left set, a later hit or restart would try to
    // stop a routine that is already past it.
    knock = {};
    // The mass must drop before the impulse. With the default settings, 1500 N·s gives a 100 kg
    // cone about 15 m/s, but one of 1,000,000 kg only 0.0015 m/s.
    ApplyMass(knockUpMass);
    Knockback(direction);
}

Engine::Routine Cone::RespawnCheckLater() {
    co_await Engine::Delay(respawnCheckDelay);
    respawnCheck = {};
    RespawnCheck();
}

void Cone::RespawnCheck() {
    auto detectorTemplate = ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource,
                                                                          kDetectorFolder, kDetectorName);
    // Without the template, or without a ConeDetector on it, nothing calls Respawn and the cone
    // stays hidden until OnReset runs.
    if (detectorTemplate) {
        Engine::GameObject& spot =
            Engine::Instantiate(*detectorTemplate, position_, Engine::Quaternion::Euler(rotation_));
        if (auto* detector = spot.GetComponent<ConeDetector>()) {
            coneDetector = detector;
            detector->NoCarNearby.Subscribe(*this, [this] { Respawn(); });
            // The detector keeps its own time: this cone is hidden meanwhile and runs nothing.
            detector->ArmAfter(detectorArmDelay);
        }
    }
    ApplyMass(isKnockBack ? knockUpMass : startMass);
    gameObject().SetActive(false);
}

void Cone::Respawn() {
    // The detector destroys itself right after this signal, so the reference is dropped here.
    coneDetector = {};
    OnReset();
}

void Cone::ApplyMass(float kilograms) {
    if (Engine::Rigidbody* body = rb.Get()) body->SetMass(kilograms);
}

}  // namespace Zorvik::Core
