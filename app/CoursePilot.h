// A development driver for the driving scene: presses the keyboard scheme's keys, or the on-screen
// pad's buttons with a finger each when the pad is the stored scheme (through the input system, as
// a player's keyboard or fingers would), to take the car through the cones in order on their
// required side and then through the finish gate. It plans a racing line from the course (close
// past each cone on its side, a half circle around a hairpin's cone), brakes before the bends
// from a speed plan along that line, steers by pursuing a point ahead on it and flicks the
// handbrake to turn the car around hairpins. Used by the demo mode of the executable and by the
// whole-run tests; it never touches the car's body.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/utility/KeptCast.h"

namespace Zorvik::Core {
class GameManager;
}
namespace Zorvik::Car {
class CarController;
}
namespace Zorvik::Input {
class DPadController;
class JoystickController;
}  // namespace Zorvik::Input

namespace Zorvik::App {

class CoursePilot : public Engine::Behaviour {
public:
    // One point of the planned racing line.
    struct LinePoint {
        Engine::Vector3 position;  // on the ground (m)
        float distance = 0.0f;     // along the line from its start (m)
        float speed = 0.0f;        // planned speed here (m/s)
        bool hairpin = false;      // inside a hairpin's half circle
    };

    // A cone as the plan reads it: where it stands, the way it must be crossed and its pass line.
    struct ConeMark {
        Engine::Vector3 position;  // (m)
        Engine::Vector3 travel;    // counted crossing direction (unit, flat)
        Engine::Vector3 passLine;  // from the cone along its pass line (unit, flat)
    };

    // The racing line through the cones from start to beyond the finish gate (gate centre and
    // its forward axis, either way round). Exposed for tests and the course tools.
    static std::vector<LinePoint> PlanLine(Engine::Vector3 start, Engine::Vector3 startForward,
                                           const std::vector<ConeMark>& cones, Engine::Vector3 gate,
                                           Engine::Vector3 gateForward);
    // True when the path start -> cones -> gate turns by more than hairpinTurn at point i.
    static bool IsHairpin(const std::vector<Engine::Vector3>& path, std::size_t i);

    // The aim for a pass line through linePoint crossed along travel, seen from the car (the
    // fallback when a cone was missed and the car must come back to it).
    static Engine::Vector3 AimOnLine(Engine::Vector3 car, Engine::Vector3 linePoint, Engine::Vector3 travel);

    // The first of the line points of [from, to) nearest position on the ground, searched from
    // start, and its distance (m; the largest float when there is none); maxStep is at least the
    // distance between any two neighbouring points (MaxStep).
    static std::pair<std::size_t, float> NearestPoint(const std::vector<LinePoint>& line, float maxStep,
                                                      Engine::Vector3 position, std::size_t from, std::size_t to,
                                                      std::size_t start);
    static float MaxStep(const std::vector<LinePoint>& line);

    static constexpr float hairpinTurn = 120.0f;  // (degrees)
    static constexpr float passOffset = 2.5f;     // the line passes a cone this far out (m)
    static constexpr float insideExtra = 1.0f;    // more, at most, on the inside of a bend (m)
    static constexpr float hairpinRadius = 5.5f;  // and circles a hairpin's cone at this radius (m)
    static constexpr float lateralGrip = 6.5f;    // sideways acceleration the plan asks of the tyres (m/s^2)
    static constexpr float braking = 5.0f;        // deceleration the plan brakes with (m/s^2)
    static constexpr float topSpeed = 34.0f;      // (m/s)
    static constexpr float hairpinSpeed = 6.5f;   // around a hairpin's cone (m/s)

    int KeysPressed() const { return keyPresses; }
    int TouchesMade() const { return touches; }
    int HandbrakeFlicks() const { return handbrakeFlicks; }
    // The farthest the front axle strayed from the line while following it (m).
    float FarthestOffLine() const { return offLine; }
    const std::vector<LinePoint>& Line() const { return line; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool PlanCourse();
    std::size_t NearestOnLine(Engine::Vector3 position);
    std::size_t NearestTo(Engine::Vector3 position, float from) const;
    Engine::Vector3 PointAt(float distance) const;
    float PlannedSpeedAhead(float from, float span) const;
    bool Recovering(Engine::Vector3 carPosition, Engine::Vector3& aim) const;
    // Presses or lets go of one of kKeys' controls in the scheme in use.
    void Hold(Engine::KeyCode key, bool down);
    // The scheme in use when it is the on-screen stick, else null.
    const Input::JoystickController* StickScheme();
    // The screen centre of the on-screen scheme's button for control i of kKeys, when the scheme
    // in use has one (the d-pad), else none (the keys drive).
    std::optional<Engine::Vector2> OnScreenControl(std::size_t control);
    // With the on-screen stick in use, holds a finger on it at this deflection (-1..1 each, right
    // and forward positive; 0, 0 lets go); nothing with any other scheme.
    void DriveStick(float horizontal, float vertical);
    void ReleaseAll();

    static constexpr std::array<Engine::KeyCode, 6> kKeys{Engine::KeyCode::UpArrow,   Engine::KeyCode::DownArrow,
                                                          Engine::KeyCode::LeftArrow, Engine::KeyCode::RightArrow,
                                                          Engine::KeyCode::Space,     Engine::KeyCode::LeftShift};
    std::array<bool, 6> held{};                                 // which of kKeys the pilot holds
    std::array<std::optional<Engine::Vector2>, 6> touchedAt{};  // where a finger holds that control (px)
    std::vector<LinePoint> line;                      // the planned racing line, empty until the course is there
    Engine::Ref<const Core::GameManager> plannedFor;  // the run controller whose course the line is for
    std::vector<float> coneDistance;                  // distance along the line where each cone is crossed (m)
    std::size_t nearest = 0;                          // index of the line point nearest the car
    float maxStep = 0.0f;                             // no two neighbouring line points lie farther apart (m)
    float stuckTime = 0.0f;                           // seconds pressing the throttle without moving (s)
    float reverseTime = 0.0f;                         // seconds of reversing left after getting stuck (s)
    float handbrakeTime = 0.0f;                       // seconds of the current handbrake flick left (s)
    int keyPresses = 0;                               // key-down events queued
    std::optional<Engine::Vector2> stickAt;           // where the stick's finger is (px), none when up
    static constexpr int kStickFinger = 6;            // the fingers 0 to 5 hold kKeys' controls
    int touches = 0;                                  // finger presses on on-screen buttons queued
    int handbrakeFlicks = 0;                          // handbrake flicks so far
    float offLine = 0.0f;                             // see FarthestOffLine (m)
    // The casts of the run's car and of the input scheme, asked for every frame.
    Quillfen::Utility::KeptCast<const Car::CarController> carCast;
    Quillfen::Utility::KeptCast<const Input::JoystickController> stickCast;
    Quillfen::Utility::KeptCast<const Input::DPadController> padCast;
};

}  // namespace Zorvik::App
