// Each variant driven on flat ground with the real wheel colliders: top speed and gear shifts,
// cornering, a handbrake drift and an emergency stop. Every run prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CarScene.h"
#include "driving/car/CarData.h"
#include "driving/car/WheelSmoke.h"

namespace Zorvik::Car {
namespace {

using Testing::CarWorld;
using Testing::kStep;

// True while the smoke effect attached to this wheel is playing.
bool WheelSmokes(const MyWheelCollider& wheel) { return WheelSmoke::IsPlaying(wheel.particleSmoke.Get()); }

// Runs the drives once per variant. A fresh world, ground and car are made for each test, and the
// helpers read the car's state between steps, so a test is a loop of Drive calls with measurements
// in between.
class CarDrivingTest : public ::testing::TestWithParam<CarId> {
protected:
    void SetUp() override {
        world.Ground();
        car = &world.Car(GetParam(), {0, 0.05f, -900});
        body = car->GetComponent<Engine::Rigidbody>();
        // The car is placed slightly above the ground, and without this second the bounce of the
        // suspension would leak into the first measurements.
        world.runtime.Seconds(1.0f, kStep);  // settle on the springs
    }

    // The pointer goes straight to printf's %s, so the names behind IdName must be null-terminated
    // and outlive the call.
    const char* Name() const { return CarData::IdName(GetParam()).data(); }
    float Heading() const { return car->transform().EulerAngles().y; }
    float Roll() const {
        // Euler angles run from 0 to 360, so a lean of 10 degrees the other way reads 350; this
        // turns it into -10.
        const float z = car->transform().EulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    float RearSlip() const {
        return std::max(std::fabs(car->RearLeftWheelCollider->wheelHit.sidewaysSlip),
                        std::fabs(car->RearRightWheelCollider->wheelHit.sidewaysSlip));
    }
    float YawRate() const { return std::fabs(body->AngularVelocity().y); }
    void Accelerate(float kmh) {
        // The step limit keeps a car that cannot reach the speed from looping forever; the
        // assertion then reports it.
        for (int i = 0; i < 2000 && car->Speed() < kmh; ++i) world.Drive(*car, 0.0f, 1.0f);
        ASSERT_GE(car->Speed(), kmh);
    }

    CarWorld world;
    CarController* car = nullptr;
    Engine::Rigidbody* body = nullptr;
};

TEST_P(CarDrivingTest, ReachesTopSpeedShiftingAtTheShiftPoints) {
    // The gears are built from the car's own settings, so the expected shift points follow a
    // change in tuning.
    const auto gears = CarController::BuildGears(car->totalGears, car->maxspeed, car->gearShiftingThreshold);
    std::vector<float> shiftSpeeds;
    float reached = -1.0f;
    float fastest = 0.0f;
    bool shifting = false;
    for (int step = 1; step <= 1250; ++step) {
        world.Drive(*car, 0.0f, 1.0f);
        // changingGear can stay true over several steps, so only the step where it turns on counts
        // as a shift.
        if (car->changingGear && !shifting) shiftSpeeds.push_back(car->Speed());
        shifting = car->changingGear;
        // -1 means not reached yet, and a car that never gets there fails the lower bound of 13 s
        // below. Speeds from 144.5 km/h count as the 145 that is printed.
        if (reached < 0 && car->Speed() >= 144.5f) reached = step * kStep;
        if (reached >= 0) fastest = std::max(fastest, car->Speed());
    }
    std::string shifts;
    // Cuts the text without rounding: 43.216999 becomes "43.21".
    for (float s : shiftSpeeds) shifts += " " + std::to_string(s).substr(0, 5);
    std::printf("[car] %s: 145 km/h after %.2f s on flat ground, shifts up at%s km/h, fastest %.1f km/h\n", Name(),
                reached, shifts.c_str(), fastest);

    EXPECT_GT(reached, 13.0f);
    EXPECT_LT(reached, 17.0f);
    EXPECT_LT(fastest, 147.0f);  // no drive above top speed
    // Fatal, because the loop below uses the shift number as an index into gears. Five upshifts
    // from index 0 end in gear index 5.
    ASSERT_EQ(shiftSpeeds.size(), 5u);
    EXPECT_EQ(car->currentGear, 5);
    for (std::size_t i = 0; i < shiftSpeeds.size(); ++i) {
        const float target = static_cast<float>(gears[i].targetSpeedForNextGear);
        // Speed is sampled once per step, so a shift is seen at its target or a little above it,
        // never below.
        EXPECT_GE(shiftSpeeds[i], target) << "gear " << i + 1;
        EXPECT_LT(shiftSpeeds[i], target + 3.0f) << "gear " << i + 1;
    }
}

TEST_P(CarDrivingTest, CornersAt60WithoutRollingOver) {
    Accelerate(60.0f);
    const float start = Heading();
    float worstRoll = 0.0f, lowestUp = 1.0f, turned = 0.0f, last = start;
    for (int i = 0; i < 250; ++i) {
        // Full lock, throttle keeping about 60 km/h (never fully off, which would coast-brake).
        const float throttle = std::clamp((62.0f - car->Speed()) / 4.0f, 0.05f, 1.0f);
        world.Drive(*car, 1.0f, throttle);
        worstRoll = std::max(worstRoll, std::fabs(Roll()));
        lowestUp = std::min(lowestUp, car->transform().Up().y);
        float delta = Heading() - last;
        // Turning right raises the heading until it wraps: from 359 to 2 the difference is -357,
        // which becomes 3. The sum may pass 180 degrees, which a plain start-to-end difference
        // could not show clearly.
        if (delta < -180.0f) delta += 360.0f;
        turned += delta;
        last = Heading();
    }
    const float speed = body->Velocity().Magnitude();
    // Radius is speed in m/s over yaw rate in rad/s. The lower limit avoids dividing by zero when
    // the car goes straight.
    const float radius = speed / std::max(YawRate(), 1e-3f);
    std::printf(
        "[car] %s: full lock at %.1f km/h: radius %.1f m, lateral %.1f m/s2, worst roll %.1f deg, turned %.0f deg in 5 "
        "s\n",
        Name(), car->Speed(), radius, speed * speed / radius, worstRoll, turned);

    EXPECT_GT(car->Speed(), 50.0f);
    EXPECT_GT(turned, 180.0f);
    EXPECT_LT(worstRoll, 10.0f);
    // The up vector's y is the cosine of the tilt, so 0.98 allows about 11.5 degrees in any
    // direction, pitch included.
    EXPECT_GT(lowestUp, 0.98f);
    EXPECT_TRUE(car->isGrounded);
}

TEST_P(CarDrivingTest, DriftsInAHandbrakeTurnAt50AndRecovers) {
    Accelerate(50.0f);
    const float start = Heading();
    float peakSlip = 0.0f;
    bool drifting = false;
    for (int i = 0; i < 25; ++i) {  // half a second: full lock, throttle and the handbrake button
        world.Drive(*car, 1.0f, 1.0f, false, true);
        peakSlip = std::max(peakSlip, RearSlip());
        // The status can come and go between steps, so one sighting is kept for the rest of the
        // run.
        drifting = drifting || car->GetDriftingStatus();
    }
    float recovered = -1.0f, calm = 0.0f, lowestUp = 1.0f;
    for (int i = 1; i <= 200; ++i) {  // let go: straight ahead on the throttle
        world.Drive(*car, 0.0f, 1.0f);
        peakSlip = std::max(peakSlip, RearSlip());
        drifting = drifting || car->GetDriftingStatus();
        lowestUp = std::min(lowestUp, car->transform().Up().y);
        // Counts the time both limits have held without a break; one step outside them starts it
        // again from zero.
        calm = (RearSlip() < 0.2f && YawRate() < 0.3f) ? calm + kStep : 0.0f;
        // The half second of calm is taken off again, so the figure marks when calm began: noticed
        // at step 60 it gives 1.2 - 0.5 = 0.7 s.
        if (recovered < 0 && calm >= 0.5f) recovered = i * kStep - 0.5f;
    }
    float turned = Heading() - start;
    // Takes the short way round: from 350 to 40 the difference is -310, which becomes 50.
    if (turned > 180.0f) turned -= 360.0f;
    if (turned < -180.0f) turned += 360.0f;
    std::printf(
        "[car] %s: handbrake turn at 50 km/h: rear slip up to %.2f rad, heading %+.0f deg, gripping again %.2f s after "
        "letting go, now %.1f km/h\n",
        Name(), peakSlip, turned, recovered, car->Speed());

    EXPECT_GT(peakSlip, 0.2f);
    EXPECT_TRUE(drifting);
    EXPECT_GE(recovered, 0.0f);
    EXPECT_LT(recovered, 2.0f);
    EXPECT_GT(turned, 20.0f);
    EXPECT_LT(turned, 120.0f);  // a drift, not a spin
    EXPECT_GT(lowestUp, 0.95f);
    EXPECT_FALSE(car->GetDriftingStatus());
}

TEST_P(CarDrivingTest, StopsFrom100WithinAbout45Metres) {
    Accelerate(100.0f);
    const Engine::Vector3 from = car->transform().Position();
    const float heading = Heading();
    float seconds = 0.0f;
    // Measures speed along the car's nose, so the loop ends as forward motion ends. The 10 s limit
    // covers a car that never stops.
    while (seconds < 10.0f && car->transform().InverseTransformDirection(body->Velocity()).z > 0.05f) {
        world.Drive(*car, 0.0f, -1.0f);
        seconds += kStep;
    }
    const float distance = Engine::Vector3::Distance(from, car->transform().Position());
    float swing = std::fabs(Heading() - heading);
    // A heading that drifts from 0.2 to 359.9 differs by 359.7, but the real swing is 0.3.
    swing = std::min(swing, 360.0f - swing);
    std::printf("[car] %s: stops from 100 km/h in %.1f m and %.2f s, heading kept within %.1f deg\n", Name(), distance,
                seconds, swing);

    // From 27.8 m/s, stopping in 47 m takes a mean deceleration of about 8.2 m/s2.
    EXPECT_LT(distance, 47.0f);
    EXPECT_LT(swing, 5.0f);
}

TEST_P(CarDrivingTest, SmokeOnlyWhileTheRunIsLive) {
    Accelerate(50.0f);
    // This flag is static and outlives the test's world, so it has to be false again before the
    // test ends.
    Core::StartManager::IsCinematic = true;  // the camera's intro glide
    bool smoked = false;
    for (int i = 0; i < 25; ++i) {
        world.Drive(*car, 1.0f, 1.0f, false, true);
        for (const auto& wheel : car->allWheelColliders) smoked = smoked || WheelSmokes(*wheel);
    }
    EXPECT_FALSE(smoked);
    Core::StartManager::IsCinematic = false;
    for (int i = 0; i < 25 && !smoked; ++i) {
        world.Drive(*car, 1.0f, 1.0f, false, true);
        for (const auto& wheel : car->allWheelColliders) smoked = smoked || WheelSmokes(*wheel);
    }
    EXPECT_TRUE(smoked);
    car->DisableMovable();
    // One step passes before the check, so the smoke may stop in the next update and not inside
    // the call itself.
    world.runtime.Step(kStep);
    for (const auto& wheel : car->allWheelColliders) EXPECT_FALSE(WheelSmokes(*wheel));
}

// The same inputs give the same drive, to the last bit.
TEST(CarDeterminism, TwoRunsOfTheSameInputsEndOnTheSamePose) {
    // Holds plain values, because the car is gone with its world once a run returns.
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        float rpm;
    };
    const auto run = [] {
        CarWorld world;
        world.Ground();
        CarController& car = world.Car(CarId::QuenLumo);
        for (int i = 0; i < 300; ++i) {
            const float steer = i < 150 ? 0.0f : std::sin(static_cast<float>(i) * 0.05f);
            // Throttle repeats every 97 steps, 80 at full and 17 at half reverse input, with the
            // handbrake on from step 251 to 259.
            world.Drive(car, steer, i % 97 < 80 ? 1.0f : -0.5f, false, i > 250 && i < 260);
        }
        return Pose{car.transform().Position(), car.transform().Rotation(), car.engineRPM};
    };
    const Pose first = run();
    const Pose second = run();
    // Compared without a tolerance on purpose; state left over from the first run would show up
    // here.
    EXPECT_EQ(first.position, second.position);
    EXPECT_EQ(first.rotation, second.rotation);
    EXPECT_EQ(first.rpm, second.rpm);
    // Two cars that never moved would also match, so the drive has to have gone somewhere.
    EXPECT_GT(first.position.Magnitude(), 20.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, CarDrivingTest,
                         ::testing::Values(CarId::QuenXR, CarId::QuenLumo, CarId::QuenTovanel),
                         [](const ::testing::TestParamInfo<CarId>& info) {
                             // Names the cases by variant instead of number. Test names must be
                             // unique and made of letters, digits and underscores.
                             return std::string(CarData::IdName(info.param));
                         });

}  // namespace
}  // namespace Zorvik::Car
