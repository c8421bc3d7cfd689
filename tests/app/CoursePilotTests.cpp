// The development pilot: its racing line through a course, and a clean run of every stage
// within the stage's time to beat, in the real driving scene (car, wheels, physics), driven by
// key presses alone with a fixed frame step.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CoursePilot.h"
#include "content/scenes/GameScenes.h"
#include "driving/car/CarController.h"
#include "driving/core/GameManager.h"
#include "driving/course/Cone.h"
#include "driving/course/ConeManager.h"
#include "driving/course/TrackSpawner.h"
#include "driving/input/DPadController.h"
#include "driving/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "engine/text/TimeSpan.h"
#include "localdata/ControllerType.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"

namespace {

using Engine::Vector3;
using Zorvik::App::CoursePilot;

// ---------------------------------------------------------------- the planned line

Vector3 Forward(float yawDegrees) {
    const float r = yawDegrees * 3.14159265f / 180.0f;
    return {std::sin(r), 0.0f, std::cos(r)};
}
Vector3 Right(float yawDegrees) {
    const float r = yawDegrees * 3.14159265f / 180.0f;
    return {std::cos(r), 0.0f, -std::sin(r)};
}

// A cone at position passed with the cone on the given side while travelling along yaw.
CoursePilot::ConeMark Mark(Vector3 position, float travelYaw, bool coneOnRight) {
    const Vector3 travel = Forward(travelYaw);
    return {position, travel, coneOnRight ? -Right(travelYaw) : Right(travelYaw)};
}

// Index of the first line segment that crosses the cone's pass line in its counted direction
// after `after`, and how far out it crosses; -1 when none does.
std::pair<int, float> Crossing(const std::vector<CoursePilot::LinePoint>& line, const CoursePilot::ConeMark& c,
                               int after) {
    for (int i = std::max(after, 0); i + 1 < static_cast<int>(line.size()); ++i) {
        const Vector3 a = line[i].position - c.position, b = line[i + 1].position - c.position;
        const float sa = Vector3::Dot(a, c.travel), sb = Vector3::Dot(b, c.travel);
        if (sa < 0.0f && sb >= 0.0f) {
            const float t = sa / (sa - sb);
            const float out = Vector3::Dot(a + (b - a) * t, c.passLine);
            if (out > 0.0f) return {i, out};
        }
    }
    return {-1, 0.0f};
}

// Steps the loaded run until its finish, for at most two minutes of game time; whether it finished.
bool DriveToFinish(Engine::Testing::TestRuntime& rt, Zorvik::Core::GameManager& run) {
    bool finished = false;
    Engine::Connection watch = run.Finish.Subscribe([&](Engine::TimeSpan, Engine::TimeSpan) { finished = true; });
    for (int frame = 0; frame < 60 * 120 && !finished; ++frame) rt.Step(1.0f / 60.0f);
    watch.Disconnect();
    return finished;
}

TEST(CoursePilotLine, PassesEveryConeOnItsSideCloseByAndCirclesAHairpinsCone) {
    // North through a slalom, a half turn right around a cone, back south past one more.
    const std::vector<CoursePilot::ConeMark> cones{
        Mark({0, 0, 15}, 0.0f, true),        Mark({0, 0, 30}, 0.0f, false), Mark({0, 0, 45}, 0.0f, true),
        Mark({5.5f, 0, 62}, 90.0f, true),  // hairpin: the car circles it clockwise, crossing its line eastward
        Mark({12.7f, 0, 45}, 180.0f, false),
    };
    const Vector3 gate{11, 0, 20};
    const std::vector<CoursePilot::LinePoint> line =
        CoursePilot::PlanLine({0, 0, 0}, {0, 0, 1}, cones, gate, {0, 0, 1});
    ASSERT_GT(line.size(), 100u);
    int after = 0;
    for (std::size_t i = 0; i < cones.size(); ++i) {
        const auto [at, out] = Crossing(line, cones[i], after);
        ASSERT_GE(at, 0) << "cone " << i << " is never crossed its way";
        const float expected = i == 3 ? CoursePilot::hairpinRadius : CoursePilot::passOffset;
        EXPECT_NEAR(out, expected, 0.8f) << "cone " << i;
        after = at;
    }
    // The hairpin is flagged (slow, handbrake) and nothing else is; the line's speed plan
    // brakes down to it before it.
    std::vector<Vector3> path{{0, 0, 0}};
    for (const auto& c : cones) path.push_back(c.position);
    path.push_back(gate);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) EXPECT_EQ(CoursePilot::IsHairpin(path, i), i == 4) << i;
    float slowest = 1e9f;
    float fastestBefore = 0.0f;
    for (const auto& p : line) {
        if (p.hairpin) slowest = std::min(slowest, p.speed);
        if (p.hairpin) break;
        fastestBefore = std::max(fastestBefore, p.speed);
    }
    EXPECT_LE(slowest, CoursePilot::hairpinSpeed + 1e-3f);
    EXPECT_GT(fastestBefore, slowest + 3.0f);
    // Continuous, and through the finish gate southward (its forward axis is taken either way).
    for (std::size_t i = 1; i < line.size(); ++i)
        EXPECT_LT(Vector3::Distance(line[i].position, line[i - 1].position), 1.0f);
    EXPECT_LT(line.back().position.z, gate.z - 10.0f);
    EXPECT_NEAR(line.back().position.x, gate.x, 0.5f);
}

// The first nearest point of [from, to) by looking at every one.
std::pair<std::size_t, float> Scan(const std::vector<CoursePilot::LinePoint>& line, Vector3 at, std::size_t from,
                                   std::size_t to) {
    std::pair<std::size_t, float> best{from, std::numeric_limits<float>::max()};
    for (std::size_t i = from; i < to; ++i) {
        const Vector3 d = line[i].position - at;
        const float distance = Vector3{d.x, 0.0f, d.z}.Magnitude();
        if (distance < best.second) best = {i, distance};
    }
    return best;
}

TEST(CoursePilotLine, NearestPointIsTheOneEveryPointScanFinds) {
    // A line with a hairpin, so that far-apart stretches come close, and a loop of a line that
    // comes back over its own points, so that distances tie.
    const std::vector<CoursePilot::ConeMark> cones{Mark({0, 0, 15}, 0.0f, true), Mark({0, 0, 30}, 0.0f, false),
                                                   Mark({5.5f, 0, 47}, 90.0f, true),
                                                   Mark({12.7f, 0, 30}, 180.0f, false)};
    const auto planned = CoursePilot::PlanLine({0, 0, 0}, {0, 0, 1}, cones, {11, 0, 5}, {0, 0, 1});
    std::vector<CoursePilot::LinePoint> loop;
    for (int lap = 0; lap < 2; ++lap) {
        for (int i = 0; i < 40; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 40.0f;
            loop.push_back({{8.0f * std::cos(a), 0.0f, 8.0f * std::sin(a)}, 0.0f, 0.0f, false});
        }
    }
    const std::array<const std::vector<CoursePilot::LinePoint>*, 2> lines{&planned, &loop};
    for (const auto* line : lines) {
        const float step = CoursePilot::MaxStep(*line);
        const std::size_t n = line->size();
        for (int k = 0; k < 400; ++k) {
            // Probes on the points themselves and scattered around and off the line.
            const Vector3 at =
                k % 4 == 0 ? (*line)[(k * 7) % n].position
                           : Vector3{std::fmod(k * 7.31f, 40.0f) - 10.0f, 3.0f, std::fmod(k * 3.77f, 70.0f) - 10.0f};
            const std::size_t from = (k * 13) % n, to = std::min(n, from + 1 + (k * 29) % n);
            const std::size_t start = from + (k * 5) % (to - from);
            const auto expected = Scan(*line, at, from, to);
            const auto found = CoursePilot::NearestPoint(*line, step, at, from, to, start);
            ASSERT_EQ(found.first, expected.first) << "probe " << k;
            ASSERT_EQ(found.second, expected.second) << "probe " << k;
        }
    }
}

// ---------------------------------------------------------------- every stage, driven

struct StageCase {
    const char* name;
    float margin;  // the time to beat over a clean pilot run
};

void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }

constexpr float kEasy = 0.15f, kMedium = 0.10f, kHard = 0.05f;
constexpr std::array<StageCase, 29> kStages{{
    {"STG001", kEasy},   {"STG002", kMedium}, {"STG003", kHard},   {"STG101", kEasy},   {"STG102", kMedium},
    {"STG103", kHard},   {"STG201", kEasy},   {"STG202", kMedium}, {"STG203", kHard},   {"STG301", kEasy},
    {"STG302", kMedium}, {"STG303", kHard},   {"STG401", kEasy},   {"STG402", kMedium}, {"STG403", kHard},
    {"STG501", kEasy},   {"STG502", kMedium}, {"STG503", kHard},   {"STG601", kEasy},   {"STG602", kMedium},
    {"STG603", kHard},   {"STG901", kHard},   {"STG902", kHard},   {"STG903", kHard},   {"STG904", kHard},
    {"STG905", kHard},   {"STG906", kHard},   {"STG907", kHard},   {"STG1001", kEasy},
}};

class PilotDrives : public testing::TestWithParam<StageCase> {};

TEST_P(PilotDrives, EveryConeInOrderWithoutPenaltyAndWithinTheTimeToBeat) {
    Engine::Testing::TestRuntime rt;
    Zorvik::LocalData::PersistentLocalData::ClearData();
    Zorvik::Content::GameScenes::Register(rt.Get());
    ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), GetParam().name));
    ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
    Engine::GameObject& pilotObject = Engine::GameObject::Create("CoursePilot");
    auto& pilot = pilotObject.AddComponent<CoursePilot>();

    rt.Step(1.0f / 60.0f);  // the course is laid out when the scene starts
    Zorvik::Core::GameManager* run = Zorvik::Core::GameManager::Instance();
    ASSERT_NE(run, nullptr);
    std::optional<Engine::TimeSpan> finalTime, rawTime;
    run->Finish.Subscribe([&](Engine::TimeSpan f, Engine::TimeSpan r) {
        finalTime = f;
        rawTime = r;
    });
    float penalties = 0.0f;
    run->PenaltyHit.Subscribe([&](float seconds) { penalties += seconds; });
    const Zorvik::Core::ConeManager* cones = run->trackSpawner->coneManager.Get();
    ASSERT_NE(cones, nullptr);
    ASSERT_GT(cones->ConeCount(), 0u);
    std::ostringstream hits;  // what the car ran into, for the failure message
    for (std::size_t i = 0; i < cones->ConeCount(); ++i) {
        auto* cone = dynamic_cast<Zorvik::Core::Cone*>(cones->GetCone(i));
        ASSERT_NE(cone, nullptr);
        cone->Hit.Subscribe([&, i] {
            const Vector3 at =
                run->Car() ? dynamic_cast<Zorvik::Car::CarController*>(run->Car())->transform().Position() : Vector3{};
            const Vector3 c = cones->GetCone(i)->position();
            hits << " cone " << i << " (next " << cones->Index() << ") by the car at " << at.x << "," << at.z << ", "
                 << std::hypot(at.x - c.x, at.z - c.z) << " m from it;";
        });
    }
    std::vector<int> order;  // the cone index as it changed
    order.push_back(0);
    for (int frame = 0; frame < 60 * 240 && !finalTime; ++frame) {
        rt.Step(1.0f / 60.0f);
        if (cones->Index() != order.back()) order.push_back(cones->Index());
    }
    ASSERT_TRUE(finalTime.has_value()) << "no finish; cones counted: " << order.back() << " of " << cones->ConeCount()
                                       << ";" << hits.str();
    std::vector<int> expected;
    for (int i = 0; i <= static_cast<int>(cones->ConeCount()); ++i) expected.push_back(i);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(penalties, 0.0f) << hits.str();

    const auto id = Zorvik::Stage::StageIdUtil::Parse(GetParam().name);
    ASSERT_TRUE(id.has_value());
    const int required = Zorvik::Stage::StageData::GetInt(*id, Zorvik::Stage::StageParameter::Minute) * 60 +
                         Zorvik::Stage::StageData::GetInt(*id, Zorvik::Stage::StageParameter::Second);
    const double raw = rawTime->TotalSeconds();
    std::cout << GetParam().name << ": pilot " << raw << " s, final " << finalTime->TotalSeconds() << " s, required "
              << required << " s, handbrake flicks " << pilot.HandbrakeFlicks() << ", off its line by up to "
              << pilot.FarthestOffLine() << " m" << std::endl;
    EXPECT_LE(finalTime->TotalSeconds(), required);
    // The time to beat is the pilot's clean time, measured with the game's own command line,
    // with the tier's margin; this run lands within a few percent of that measurement.
    EXPECT_GE(required, raw * (1.0 + GetParam().margin - 0.04)) << "raw " << raw;
    EXPECT_LE(required, raw * (1.0 + GetParam().margin + 0.05) + 1.0) << "raw " << raw;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PilotDrives, testing::ValuesIn(kStages),
                         [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The executable's pilot outlives its scene: in the next driving scene, on another stage, it
// drives that stage's course, not the line it planned for the last one.
TEST(PilotAcrossScenes, DrivesTheNextStagesCourseToItsFinish) {
    Engine::Testing::TestRuntime rt;
    Zorvik::LocalData::PersistentLocalData::ClearData();
    Zorvik::Content::GameScenes::Register(rt.Get());
    Engine::GameObject& pilotObject = Engine::GameObject::Create("CoursePilot");
    pilotObject.AddComponent<CoursePilot>();
    rt->Scenes().DontDestroyOnLoad(pilotObject);
    for (const char* stage : {"STG001", "STG101"}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), stage));
        ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
        rt.Step(1.0f / 60.0f);
        Zorvik::Core::GameManager* run = Zorvik::Core::GameManager::Instance();
        ASSERT_NE(run, nullptr);
        const bool finished = DriveToFinish(rt, *run);
        EXPECT_TRUE(finished) << "the pilot never reached the finish of " << stage << "; cones counted "
                              << run->trackSpawner->coneManager->Index();
    }
}

}  // namespace

namespace {

// With an on-screen scheme stored the keyboard does not drive: the pilot presses the pad's
// buttons, or holds the stick, with its fingers and still takes the car through every cone to the
// finish.
TEST(PilotOnScreen, DrivesTheStoredOnScreenSchemeWithFingersToTheFinish) {
    for (const Zorvik::ControllerType scheme : {Zorvik::ControllerType::DPad, Zorvik::ControllerType::JoyStick}) {
        SCOPED_TRACE(static_cast<int>(scheme));
        Engine::Testing::TestRuntime rt;
        Zorvik::LocalData::PersistentLocalData::ClearData();
        ASSERT_TRUE(Zorvik::LocalData::PersistentLocalData::SetControlType(static_cast<int>(scheme)).Ok());
        Zorvik::Content::GameScenes::Register(rt.Get());
        ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), "STG001"));
        ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
        auto& pilot = Engine::GameObject::Create("CoursePilot").AddComponent<CoursePilot>();
        rt.Step(1.0f / 60.0f);
        Zorvik::Core::GameManager* run = Zorvik::Core::GameManager::Instance();
        ASSERT_NE(run, nullptr);
        const bool finished = DriveToFinish(rt, *run);
        EXPECT_EQ(Zorvik::Input::InputManager::Instance()->CurrentType(), scheme);
        EXPECT_TRUE(finished) << "cones counted " << run->trackSpawner->coneManager->Index();
        EXPECT_EQ(pilot.KeysPressed(), 0);
        EXPECT_GT(pilot.TouchesMade(), 0);
    }
}

}  // namespace
