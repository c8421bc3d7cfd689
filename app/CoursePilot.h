// A development driver for the driving scene: presses the keyboard scheme's keys (through the
// input system, as a player's keyboard would) to take the car through the cones in order on their
// required side and then through the finish gate. Used by the demo mode of the executable and by
// the whole-run test; it never touches the car's body.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace Zorvik::App {

class CoursePilot : public Engine::Behaviour {
public:
    // Where the pilot is heading this frame.
    struct Aim {
        Engine::Vector3 point;      // on the approach line of the next pass line (m)
        Engine::Vector3 travel;     // required crossing direction (unit)
        bool valid = false;
    };

    // The aim for a pass line through linePoint crossed along travel, seen from the car.
    static Engine::Vector3 AimOnLine(Engine::Vector3 car, Engine::Vector3 linePoint, Engine::Vector3 travel);

    float cruiseSpeed = 55.0f;     // km/h on the straights
    float cornerSpeed = 28.0f;     // km/h when the aim is far off the nose
    float steerDeadBand = 3.0f;    // degrees of heading error left alone
    float cornerAngle = 35.0f;     // degrees of heading error that count as a corner

    int KeysPressed() const { return keyPresses; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Aim NextAim() const;
    void Hold(Engine::KeyCode key, bool down);
    void ReleaseAll();

    static constexpr std::array<Engine::KeyCode, 5> kKeys{Engine::KeyCode::UpArrow, Engine::KeyCode::DownArrow,
                                                           Engine::KeyCode::LeftArrow, Engine::KeyCode::RightArrow,
                                                           Engine::KeyCode::Space};
    std::array<bool, 5> held{};  // which of kKeys the pilot holds
    float stuckTime = 0.0f;      // seconds pressing the throttle without moving (s)
    float reverseTime = 0.0f;    // seconds of reversing left after getting stuck (s)
    int keyPresses = 0;          // key-down events queued
};

}  // namespace Zorvik::App
