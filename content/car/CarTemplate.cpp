/*
 * Assembles the drivable car: rigid body, box colliders, wheels, controller, sounds, shadow,
 * resetter and skidmark writer. Templates wrap Build in a function that runs per object, and Build
 * works from a CarTuning. The root is set up first because its children copy its tag and layer,
 * and the wheels come before the controller that refers to them. The visual model is not added
 * here; CarModelTemplate builds it.
 */
#include "content/car/CarTemplate.h"

#include <string>

#include "content/car/CarEffects.h"
#include "content/car/CarSounds.h"
#include "content/car/CarTunings.h"
#include "driving/car/CarController.h"
#include "driving/car/CarResetter.h"
#include "driving/car/CarSoundController.h"
#include "driving/car/MyWheelCollider.h"
#include "driving/core/GameLayers.h"
#include "driving/core/SkidmarkWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik::Content {

namespace {

using Core::GameLayers;
using Engine::GameObject;
using Engine::Vector3;

// Tag and layer are copied once, at creation. Changing them on the parent later does not reach
// children made before.
GameObject& Child(GameObject& parent, std::string name, Vector3 localPosition = {}) {
    GameObject& child = GameObject::Create(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    child.SetLayer(parent.Layer());
    child.SetTag(parent.Tag());
    return child;
}

// Makes one wheel object with the physics collider, a smoke child and the game's own wheel
// component, which is returned for the controller. The front flag picks the spring and friction
// set.
Car::MyWheelCollider& Wheel(GameObject& root, std::string_view name, Vector3 place, const CarTuning& tuning,
                            bool front) {
    GameObject& object = Child(root, std::string(name), place);
    auto& collider = object.AddComponent<Engine::WheelCollider>();
    collider.SetRadius(tuning.wheelRadius);
    collider.SetSuspensionDistance(tuning.suspensionDistance);
    collider.SetSuspensionSpring(front ? tuning.frontSpring : tuning.rearSpring);
    collider.SetForceAppPointDistance(tuning.forceAppPointDistance);
    collider.SetForwardFriction(front ? tuning.frontForwardFriction : tuning.rearForwardFriction);
    collider.SetSidewaysFriction(front ? tuning.frontSidewaysFriction : tuning.rearSidewaysFriction);
    // Each wheel weighs a fifteenth of the car: for a tuning of 1500 kg, 100 kg.
    collider.SetMass(tuning.mass / 15.0f);
    // The smoke rises where the tyre meets the ground at rest.
    const float contact = tuning.frontSpring.targetPosition * tuning.suspensionDistance + tuning.wheelRadius;
    CarEffects::AddTyreSmoke(Child(object, "Smoke", {0.0f, -contact, 0.0f}));
    return object.AddComponent<Car::MyWheelCollider>();
}

// Each sound gets a child object of its own, so it has its own clip, volume and loop setting.
Engine::AudioSource& Source(GameObject& root, std::string name, std::shared_ptr<Engine::AudioClip> clip, bool loop) {
    auto& source = Child(root, std::move(name)).AddComponent<Engine::AudioSource>();
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    return source;
}

void AddSounds(GameObject& root) {
    auto& sound = root.AddComponent<Car::CarSoundController>();
    sound.carEngineSound = &Source(root, "EngineSound", CarSounds::EngineLoop(), true);
    sound.gearChangeSound = &Source(root, "GearSound", CarSounds::GearChange(), false);
    sound.carCrashSound = &Source(root, "CrashSound", CarSounds::Crash(), false);
    for (int i = 0; i < 4; ++i) {
        Engine::AudioSource& tyre = Source(root, "TyreSound" + std::to_string(i), CarSounds::TyreScreech(), true);
        // The screech loops start silent and are heard only once something raises their volume.
        tyre.SetVolume(0.0f);
        sound.tyreScreechSound.emplace_back(&tyre);
    }
    // Prefers the crash template that CarContent registers under this path. If it is not there, an
    // equal one is made for this car, so crashSound is set either way.
    sound.crashSound = Engine::Runtime::Current().Resources().TryLoad<Engine::ObjectTemplate>(
        Engine::ResourceRegistry::Join(CarSounds::CrashFolder, CarSounds::CrashName));
    if (!sound.crashSound) sound.crashSound = std::make_shared<Engine::ObjectTemplate>(CarSounds::CrashTemplate());
}

}  // namespace

Engine::ObjectTemplate CarTemplate::Stored() {
    return {std::string(Name), [](GameObject& root) {
                // The stored model is read each time a car is built, so a car made after the
                // player changes model gets the new tuning without registering again.
                Build(root, CarTunings::For(LocalData::PersistentLocalData::Modification().model));
            }};
}

Engine::ObjectTemplate CarTemplate::ForVariant(CarId variant) {
    // Here the variant is fixed when the template is made, whatever model is stored.
    return {std::string(Name), [variant](GameObject& root) { Build(root, CarTunings::For(variant)); }};
}

void CarTemplate::Build(GameObject& root, const CarTuning& tuning) {
    // Must come before any Child call, or the wheels, sounds and camera points would be created
    // without the player tag and car layer.
    root.SetTag(std::string(GameLayers::Tags::Player));
    root.SetLayer(GameLayers::Car);

    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetMass(tuning.mass);
    body.SetDrag(tuning.drag);
    body.SetAngularDrag(tuning.angularDrag);
    // Two boxes approximate the shape, one for the lower body and one for the cabin.
    root.AddComponent<Engine::BoxCollider>(tuning.bodySize, tuning.bodyCenter);
    root.AddComponent<Engine::BoxCollider>(tuning.cabinSize, tuning.cabinCenter);

    GameObject& com = Child(root, "COM", tuning.centerOfMass);
    GameObject& lookAt = Child(root, "CameraLookAt", tuning.cameraLookAt);
    // Over the rear axle on the centre line, at the same height as the look-at point.
    GameObject& constraint = Child(root, "CameraConstraint", {0.0f, tuning.cameraLookAt.y, tuning.rearAxle});

    // All four wheel objects hang at this height, and the tuning gives their places: half the
    // track to either side, at the front or rear axle.
    const float y = tuning.WheelTop();
    Car::MyWheelCollider& fl = Wheel(root, WheelNames[0], {-tuning.halfTrack, y, tuning.frontAxle}, tuning, true);
    Car::MyWheelCollider& fr = Wheel(root, WheelNames[1], {tuning.halfTrack, y, tuning.frontAxle}, tuning, true);
    Car::MyWheelCollider& rl = Wheel(root, WheelNames[2], {-tuning.halfTrack, y, tuning.rearAxle}, tuning, false);
    Car::MyWheelCollider& rr = Wheel(root, WheelNames[3], {tuning.halfTrack, y, tuning.rearAxle}, tuning, false);

    auto& car = root.AddComponent<Car::CarController>();
    car.FrontLeftWheelCollider = &fl;
    car.FrontRightWheelCollider = &fr;
    car.RearLeftWheelCollider = &rl;
    car.RearRightWheelCollider = &rr;
    car.COM = &com;
    car.cameraLookAt = &lookAt;
    car.cameraConstraint = &constraint;
    AddSounds(root);
    // The patch is larger than the body so that its soft edge shows around the car: a body 1.8 m
    // wide and 4 m long gets one of 4.68 x 7.2 m.
    CarEffects::AddContactShadow(root, tuning.bodySize.x * 2.6f, tuning.bodySize.z * 1.8f, tuning.bodyCenter);
    root.AddComponent<Car::CarResetter>();
    root.AddComponent<Core::SkidmarkWriter>();  // the run's path record
}

}  // namespace Zorvik::Content
