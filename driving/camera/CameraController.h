// The driving scene's follow camera: after a 2 s wait it glides from its initial pose to the
// chosen view (which ends the start sequence's cinematic), then follows the car in the chase, hood
// or bird view and makes a wall between camera and car see-through. One per scene.
#pragma once

#include "driving/camera/CameraType.h"
#include "driving/core/IResetter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zorvik::Core {
class TransparentWall;
}
namespace Zorvik::Car {
class CarController;
}

namespace Zorvik {

class CameraController : public Engine::Behaviour, public Core::IResetter {
public:
    static CameraController* Instance() { return instance.Get(); }

    // The car's pose as the views read it.
    struct CarPose {
        Engine::Vector3 position;  // P (m)
        Engine::Vector3 forward;   // F, unit
        Engine::Vector3 up;        // U, unit
        int direction = 1;         // gear direction: 1 forward, -1 reverse, 0 neutral
    };

    static constexpr float glideSmoothTime = 0.1f;                        // smoothing time of the intro glide (s)
    static constexpr float glideMaxSpeed = 100.0f;                        // fastest glide (m/s)
    static constexpr float glideEndDistance = 0.1f;                       // the glide ends this close to its target (m)
    static constexpr int wallLayer = 8;                                   // transparent walls lie on this layer only
    static constexpr Engine::KeyCode changeViewKey = Engine::KeyCode::C;  // the keyboard's camera button

    // View points: chase Pc, its look point Lc, hood Ph, bird Pb.
    Engine::Vector3 ChasePoint(const CarPose& car) const;
    Engine::Vector3 LookPoint(const CarPose& car) const;
    Engine::Vector3 HoodPoint(const CarPose& car) const;
    Engine::Vector3 BirdPoint(const CarPose& car) const;
    // Where the view wants the camera this step, seen from the camera's position.
    Engine::Vector3 Target(const CarPose& car, Engine::Vector3 cameraPosition) const;
    // The next view: Chase -> Hood -> Chase; Bird -> Chase.
    static CameraType NextView(CameraType type);

    void ChangeCameraHeight(int cameraHeight);
    void ChangeCamera();
    void OnReset() override;

    CameraType GetCameraType() const { return cameraType; }
    Core::TransparentWall* TransparentWallNow() const { return transparentWall.Get(); }
    float TimerDelay() const { return timerDelay; }

    // Scene values (the scene sets them; 0 would put the camera inside the car).
    float delayTime = 2.0f;           // wait before the glide (s)
    Engine::Vector3 chasePosition{};  // y height, z along the car's forward axis (m; negative behind)
    float chaseBias = 0.0f;           // share of the old position kept per step (0..1)
    float lookDistance = 0.0f;        // look-ahead along the car's forward axis (m)
    Engine::Vector3 hoodPosition{};   // y along the car's up axis, z along its forward axis (m)
    Engine::Vector3 birdPosition{};   // as chasePosition (m)
    float birdBias = 0.0f;            // as chaseBias
    CameraType cameraType = CameraType::Chase;
    static constexpr float baseBias = 1.0f;  // not used

    // Set by Start from the run controller's car; tests may set them.
    Engine::Ref<Engine::GameObject> carObject;  // the car body the views follow
    Engine::Ref<Car::CarController> cc;         // its controller (gear direction, look-at point)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    CarPose ReadCar() const;
    void Follow(const CarPose& car);
    void Glide(const CarPose& car, float dt);
    void SeeThrough();
    // Whether the sight line may meet a collider of a transparent wall (only then can its ray
    // find one); no wall at all: false.
    static bool WallMayBeHit(Engine::Vector3 origin, Engine::Vector3 direction, float distance);
    void LookAt(Engine::Vector3 point);

    Engine::Vector3 currentVelocityPosition{};  // glide smoothing velocity (m/s)
    Engine::Vector3 currentVelocityRotation{};  // not read
    Engine::Vector3 beginPos{};                 // pose when the camera woke
    Engine::Quaternion beginRot{};
    float timerDelay = 0.0f;                             // waited so far (s)
    Engine::Ref<Core::TransparentWall> transparentWall;  // the wall made see-through, or none
    Engine::Connection cameraHeight;                     // to the input manager's UpdateCameraHeight
    Engine::Connection reset;                            // to the restart hub

    inline static Engine::Ref<CameraController> instance;
};

}  // namespace Zorvik
