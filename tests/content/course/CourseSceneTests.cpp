// The course as the driving scene lays it out: each city's monument stands on the walled road
// where a car that leaves the course can hit it, and the guide arrow rides above the car.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/course/CourseArena.h"
#include "content/course/CourseTemplates.h"
#include "content/scenes/GameScenes.h"
#include "driving/car/CarController.h"
#include "driving/core/GameManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/ArrowController.h"
#include "driving/course/ConeManager.h"
#include "driving/course/MonumentManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "localdata/PersistentLocalData.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"

namespace {

using Engine::Vector3;
using Zorvik::Content::CourseArena;
using Zorvik::Core::GameManager;

struct Footprint {
    float minX, maxX, minZ, maxZ;  // world (m)

    float DistanceTo(Vector3 p) const {
        const float dx = std::max({minX - p.x, 0.0f, p.x - maxX});
        const float dz = std::max({minZ - p.z, 0.0f, p.z - maxZ});
        return std::hypot(dx, dz);
    }
};

class CourseScene : public ::testing::Test {
protected:
    void Load(const char* stage) {
        Zorvik::LocalData::PersistentLocalData::ClearData();
        Zorvik::Content::GameScenes::Register(rt.Get());
        ASSERT_TRUE(Zorvik::Content::GameScenes::ChooseStage(rt.Get(), stage));
        ASSERT_TRUE(rt->Scenes().LoadScene("Game"));
        rt.Frames(2);
        run = GameManager::Instance();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(run->trackSpawner.Get(), nullptr);
    }
    void UntilPlaying() {
        for (int i = 0; i < 60 * 20 && !Zorvik::Core::StartManager::IsGamePlaying; ++i) rt.Step();
        ASSERT_TRUE(Zorvik::Core::StartManager::IsGamePlaying);
    }
    Zorvik::Car::CarController& Car() { return *dynamic_cast<Zorvik::Car::CarController*>(run->Car()); }
    // The monument's collider on the ground, from its box corners.
    Footprint MonumentFootprint() {
        Engine::GameObject* monument = run->trackSpawner->monumentManager->Monument();
        EXPECT_NE(monument, nullptr);
        if (!monument) return {};
        const auto* box = monument->GetComponent<Engine::BoxCollider>();
        EXPECT_NE(box, nullptr);
        if (!box) return {};
        Footprint f{1e9f, -1e9f, 1e9f, -1e9f};
        for (float sx : {-0.5f, 0.5f}) {
            for (float sz : {-0.5f, 0.5f}) {
                const Vector3 corner = monument->transform().TransformPoint(
                    box->Center() + Vector3{box->Size().x * sx, 0.0f, box->Size().z * sz});
                f = {std::min(f.minX, corner.x), std::max(f.maxX, corner.x), std::min(f.minZ, corner.z),
                     std::max(f.maxZ, corner.z)};
            }
        }
        return f;
    }

    Engine::Testing::TestRuntime rt;
    GameManager* run = nullptr;
};

constexpr float kRoomToDrive = 20.0f;      // free road between the monument and any wall (m)
constexpr float kCourseClearance = 10.0f;  // cones, start and finish keep this far from it (m)

class CityMonument : public CourseScene, public ::testing::WithParamInterface<int> {};

TEST_P(CityMonument, StandsOnTheRoadClearOfTheCitysCourses) {
    const int city = GetParam();
    const std::string easy = Zorvik::Stage::StageIdUtil::AsString(static_cast<Zorvik::Stage::StageId>(city * 100 + 1));
    Load(easy.c_str());
    {
        const Footprint f = MonumentFootprint();
        EXPECT_GE(f.minX, CourseArena::minX + kRoomToDrive);
        EXPECT_LE(f.maxX, CourseArena::maxX - kRoomToDrive);
        EXPECT_GE(f.minZ, CourseArena::minZ + kRoomToDrive);
        EXPECT_LE(f.maxZ, CourseArena::maxZ - kRoomToDrive);
        // Every stage of the city, competition included, keeps its cones and gates away from it.
        for (int id : {city * 100 + 1, city * 100 + 2, city * 100 + 3, 901 + city}) {
            const auto stage = static_cast<Zorvik::Stage::StageId>(id);
            using Zorvik::Stage::StageData;
            using Zorvik::Stage::StageParameter;
            for (const auto& cone : StageData::GetConeData(stage, StageParameter::ConesData))
                EXPECT_GE(f.DistanceTo(cone.position()), kCourseClearance) << id;
            EXPECT_GE(f.DistanceTo(StageData::GetPositionRotation(stage, StageParameter::StartPosition).first),
                      kCourseClearance)
                << id;
            EXPECT_GE(f.DistanceTo(StageData::GetPositionRotation(stage, StageParameter::FinishPosition).first),
                      kCourseClearance)
                << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCity, CityMonument, ::testing::Range(0, 7));

// A car driven off the course straight at the monument runs into it and pays 5 s.
TEST_F(CourseScene, ACarThatLeavesTheCourseCanHitTheMonument) {
    Load("STG001");
    UntilPlaying();
    float penalties = 0.0f;
    run->PenaltyHit.Subscribe([&](float seconds) { penalties += seconds; });
    const Footprint f = MonumentFootprint();
    Zorvik::Car::CarController& car = Car();
    // Set down 15 m east of it, facing west (yaw -90).
    const Vector3 spot{f.maxX + 15.0f, 0.6f, (f.minZ + f.maxZ) * 0.5f};
    const Engine::Quaternion west = Engine::Quaternion::Euler({0.0f, -90.0f, 0.0f});
    car.transform().SetPositionAndRotation(spot, west);
    if (Engine::Rigidbody* body = car.rigid.Get()) {
        body->SetPosition(spot);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    Engine::Input::System().QueueKey(Engine::KeyCode::UpArrow, true);
    for (int i = 0; i < 60 * 6 && penalties == 0.0f; ++i) rt.Step();
    Engine::Input::System().QueueKey(Engine::KeyCode::UpArrow, false);
    EXPECT_EQ(penalties, 5.0f);
    EXPECT_LT(car.transform().Position().x, spot.x - 10.0f) << "the car drove up to it";
}

// The arrow above the car points (along its left) at the next cone's road guide, and follows
// the car at the height it was placed at.
TEST_F(CourseScene, TheGuideArrowRidesAboveTheCarPointingAtTheNextRoadGuide) {
    Load("STG101");
    Engine::Transform* arrowTransform =
        Car().transform().Find(std::string(Zorvik::Content::CourseTemplates::GuideArrow));
    ASSERT_NE(arrowTransform, nullptr);
    Engine::GameObject& arrow = arrowTransform->gameObject();
    EXPECT_NE(arrow.GetComponent<Zorvik::Core::ArrowController>(), nullptr);
    UntilPlaying();
    const float height = arrow.transform().Position().y;
    EXPECT_GT(height, Car().transform().Position().y + 1.0f);

    const Zorvik::Core::ConeManager& cones = *run->trackSpawner->coneManager;
    auto pointsAt = [&](const Engine::GameObject& target) {
        Vector3 to = target.transform().Position() - arrow.transform().Position();
        Vector3 left = -arrow.transform().Right();
        to.y = left.y = 0.0f;
        return Vector3::Dot(to.Normalized(), left.Normalized());
    };
    rt.Step();
    ASSERT_NE(cones.spawnedRoadHelper.Get(), nullptr);
    EXPECT_GT(pointsAt(*cones.spawnedRoadHelper), 0.999f);

    // Drive off a little: it stays above the car, at its height, still pointing the way.
    Engine::Input::System().QueueKey(Engine::KeyCode::UpArrow, true);
    Engine::Input::System().QueueKey(Engine::KeyCode::LeftArrow, true);
    const Vector3 from = Car().transform().Position();
    rt.Frames(90);
    const Vector3 at = arrow.transform().Position();
    const Vector3 body = Car().transform().Position();
    EXPECT_NEAR(at.x, body.x, 1e-3f);
    EXPECT_NEAR(at.z, body.z, 1e-3f);
    EXPECT_NEAR(at.y, height, 1e-4f);
    EXPECT_GT(at.y - body.y, 1.2f) << "above the roof";
    EXPECT_GT(Vector3::Distance(body, from), 5.0f) << "the car moved";
    EXPECT_GT(pointsAt(*cones.spawnedRoadHelper), 0.999f);
}

// The road guide at the next cone's pass point is one mark in the guide arrow's green, with a
// ring on the road where the car should pass: no post of another colour beside the arrow.
TEST_F(CourseScene, TheRoadGuideMarksThePassPointInTheGuideArrowsGreen) {
    Load("STG101");
    const Zorvik::Core::ConeManager& cones = *run->trackSpawner->coneManager;
    ASSERT_NE(cones.spawnedRoadHelper.Get(), nullptr);
    const Engine::GameObject& guide = *cones.spawnedRoadHelper;
    const auto parts = guide.GetComponentsInChildren<Engine::MeshRenderer>();
    ASSERT_FALSE(parts.empty());
    float lowest = 1e9f;
    for (const Engine::MeshRenderer* part : parts) {
        const Engine::Color colour = part->GetSharedMaterial()->color;
        EXPECT_GT(colour.g, 0.8f) << part->gameObject().Name();
        EXPECT_LT(colour.r, 0.4f) << part->gameObject().Name() << " is not the guide's green";
        lowest = std::min(lowest, part->transform().Position().y);
    }
    EXPECT_LT(std::fabs(lowest), 0.2f) << "a mark lies on the road";
}

}  // namespace
