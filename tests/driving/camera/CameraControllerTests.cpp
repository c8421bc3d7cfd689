/*
 * Steps a camera through a test runtime in small fixed increments and checks where it goes, which
 * view it shows, which wall it fades and how a view picked in a dropdown is stored. The point
 * calculations are called directly, while the other camera tests build on Follow, which sets up a
 * car, a camera and a reset hub, and on SeeThrough, which adds walls and aims the sight line.
 * StartManager's flags are static and outlive a test: IsCinematic stands for the opening glide,
 * FinishPopup lets it begin, and Follow sets both before it creates its objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include "driving/camera/CameraController.h"
#include "driving/camera/CameraHeightDropdown.h"
#include "driving/core/ResetManager.h"
#include "driving/core/StartManager.h"
#include "driving/course/TransparentWall.h"
#include "driving/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "localdata/PersistentLocalData.h"
#include "tests/driving/camera/WallCollider.h"

namespace {

using Engine::Vector3;
using Zorvik::CameraController;
using Zorvik::CameraType;
using Zorvik::Core::StartManager;

TEST(CameraController, TheButtonCyclesChaseAndHoodAndLeavesBirdForChase) {
    struct Case {
        CameraType from;
        CameraType to;
    };
    // NextView is called on the class with nothing but a view, so this test needs no runtime and
    // no camera. Chase and Hood lead to each other, and Bird leads into that pair without being
    // reached from it.
    const Case cases[] = {{CameraType::Chase, CameraType::Hood},
                          {CameraType::Hood, CameraType::Chase},
                          {CameraType::Bird, CameraType::Chase}};
    for (const Case& c : cases) EXPECT_EQ(CameraController::NextView(c.from), c.to) << static_cast<int>(c.from);
}

TEST(CameraController, ViewPointsSwingToTheCarsOtherEndInReverse) {
    Engine::Testing::TestRuntime rt;
    auto& camera = Engine::GameObject::Create("camera").AddComponent<CameraController>();
    // In these offsets y is a height and z a distance along the car's forward, so a negative z
    // lies behind a car that drives forward.
    camera.chasePosition = {0.0f, 3.0f, -6.0f};
    camera.lookDistance = 4.0f;
    camera.hoodPosition = {0.0f, 1.2f, 0.5f};
    camera.birdPosition = {0.0f, 12.0f, -10.0f};
    struct Case {
        int direction;
        Vector3 chase;
        Vector3 look;
        Vector3 bird;
    };
    // The car at (10, 0, 5) facing +x, its up tilted to show that chase and bird use the world up.
    const CameraController::CarPose base{{10, 0, 5}, {1, 0, 0}, {0, 0.8f, 0.6f}, 1};
    // The direction acts as a factor on the forward distances and leaves the heights alone. For
    // the chase point, x is 10 - 6 = 4 in forward gear and 10 + 6 = 16 in reverse. With direction
    // 0 the distances vanish, which puts chase and bird straight above the car and the look point
    // on it.
    const Case cases[] = {
        {1, {4, 3, 5}, {14, 0, 5}, {0, 12, 5}},
        {-1, {16, 3, 5}, {6, 0, 5}, {20, 12, 5}},
        {0, {10, 3, 5}, {10, 0, 5}, {10, 12, 5}},
    };
    for (const Case& c : cases) {
        CameraController::CarPose car = base;
        car.direction = c.direction;
        // Whole numbers are all that goes into these three points, so they can be compared
        // exactly. The hood uses 0.8 and 0.6, which a float cannot hold exactly, and needs a
        // tolerance.
        EXPECT_EQ(camera.ChasePoint(car), c.chase) << c.direction;
        EXPECT_EQ(camera.LookPoint(car), c.look) << c.direction;
        EXPECT_EQ(camera.BirdPoint(car), c.bird) << c.direction;
        // The hood rides on the car: its own up, no swing.
        const Vector3 hood = camera.HoodPoint(car);
        // Car position plus forward * 0.5 plus up * 1.2: x = 10 + 0.5, y = 1.2 * 0.8 = 0.96, z = 5
        // + 1.2 * 0.6 = 5.72.
        EXPECT_NEAR(hood.x, 10.5f, 1e-5f);
        EXPECT_NEAR(hood.y, 0.96f, 1e-5f);
        EXPECT_NEAR(hood.z, 5.72f, 1e-5f);
    }
}

// A camera and a car body (no car controller: gear direction forward), the flags of a new run.
class Follow : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the runtime already exists when the
    // first object is created. The camera starts far from the car, at (0, 40, -120), which gives
    // the glide a long way to go.
    Follow() {
        StartManager::IsCinematic = true;
        StartManager::FinishPopup = true;
        hub = &Engine::GameObject::Create("restart").AddComponent<Zorvik::Core::ResetManager>();
        car = &Engine::GameObject::Create("car");
        Engine::GameObject& object = Engine::GameObject::Create("camera");
        object.transform().SetPosition({0.0f, 40.0f, -120.0f});
        camera = &object.AddComponent<CameraController>();
        camera->chasePosition = {0.0f, 3.0f, -6.0f};
        camera->chaseBias = 0.9f;
        camera->lookDistance = 5.0f;
        camera->hoodPosition = {0.0f, 1.1f, 0.4f};
        camera->carObject = car;
    }
    // A test may end with IsCinematic false, through the glide or by setting it. The flag is
    // static, so it is put back here for the tests that follow.
    ~Follow() override { StartManager::IsCinematic = true; }

    Vector3 Position() const { return camera->transform().Position(); }

    // Declared first and therefore destroyed last; the raw pointers below refer to objects that
    // live in this runtime and do not own them.
    Engine::Testing::TestRuntime rt;
    Zorvik::Core::ResetManager* hub = nullptr;
    Engine::GameObject* car = nullptr;
    CameraController* camera = nullptr;
};

// Steps until the camera itself clears IsCinematic, then compares the distance to the target on
// both sides of the last step.
TEST_F(Follow, TheGlideWaitsTwoSecondsAndEndsWithinATenthOfItsTarget) {
    camera->chaseBias = 0.0f;  // the target is the chase point itself
    const Vector3 start = Position();
    int steps = 0;
    float lastDistance = 0.0f;
    // The cap of 2000 steps, 40 s of stepped time, turns a glide that does not finish into a
    // failed assertion instead of an endless loop.
    while (StartManager::IsCinematic && steps < 2000) {
        // The pose matches the fixture's car, which stays at the origin facing +z, so the target
        // is (0, 3, -6).
        const Vector3 target = camera->ChasePoint({{}, {0, 0, 1}, {0, 1, 0}, 1});
        // Measured before the step, so after the loop it holds the distance from which the final
        // step set out.
        lastDistance = Vector3::Distance(Position(), target);
        rt.Step(0.02f);
        ++steps;
        // Nothing moves during the first 2 s.
        if (steps * 0.02f <= 2.0f) {
            EXPECT_EQ(Position(), start) << steps;
        }
    }
    ASSERT_FALSE(StartManager::IsCinematic);
    // 100 steps of 0.02 s are the 2 s wait, so a glide that respects it needs more than that.
    EXPECT_GT(steps, 100);
    // The step before the end was still farther than 0.1 from where the view wanted it.
    EXPECT_GT(lastDistance, 0.1f);
    const Vector3 target = camera->ChasePoint({{}, {0, 0, 1}, {0, 1, 0}, 1});
    EXPECT_LT(Vector3::Distance(Position(), target), 0.1f);
}

TEST_F(Follow, NothingMovesUntilTheRequirementPopupIsDone) {
    StartManager::FinishPopup = false;
    const Vector3 start = Position();
    // 5 s is well past the 2 s wait, so standing still here comes from the popup flag. The timer
    // staying at 0 shows that the wait itself has not begun either.
    rt.Seconds(5.0f, 0.02f);
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(camera->TimerDelay(), 0.0f);
    // The fixture's destructor restores IsCinematic but not this flag.
    StartManager::FinishPopup = true;
}

TEST_F(Follow, TheHoodViewRidesOnTheCarAndARestartReturnsToTheBeginPose) {
    // Taken before the first step, while the camera still has the pose from the fixture; this is
    // the pose the reset has to bring back.
    const Vector3 start = Position();
    StartManager::IsCinematic = false;
    camera->cameraType = CameraType::Hood;
    car->transform().SetPositionAndRotation({5, 0, 5}, Engine::Quaternion::Euler(0, 90, 0));
    rt.Step(0.02f);  // starts
    rt.Step(0.02f);
    // A yaw of 90 degrees turns the car's forward from +z to +x, so the hood offset of 0.4 is
    // added to x: 5 + 0.4.
    EXPECT_NEAR(Position().x, 5.4f, 1e-4f);
    EXPECT_NEAR(Position().y, 1.1f, 1e-4f);
    EXPECT_NEAR(Engine::Quaternion::Angle(camera->transform().Rotation(), car->transform().Rotation()), 0.0f, 0.01f);
    hub->ResetGame();
    EXPECT_EQ(Position(), start);
    EXPECT_EQ(camera->TimerDelay(), 0.0f);
}

TEST_F(Follow, TheViewComesFromTheInputManager) {
    Zorvik::LocalData::PersistentLocalData::ClearData();
    // The fixture's camera goes away first, leaving the one created below as the camera under
    // test. The member pointer dangles until it is reassigned.
    rt->DestroyImmediate(camera->gameObject());
    // The preference is written before the input manager is created, so the value is in place
    // whenever the manager first reads it. View number 1 is Hood.
    ASSERT_TRUE(rt->Prefs().SetInt(Zorvik::LocalData::PersistentLocalData::Game::CameraView, 1).Ok());
    Engine::GameObject::Create("input").AddComponent<Zorvik::Input::InputManager>();
    camera = &Engine::GameObject::Create("camera").AddComponent<CameraController>();
    rt.Step();
    EXPECT_EQ(camera->GetCameraType(), CameraType::Hood);
    camera->ChangeCamera();
    EXPECT_EQ(camera->GetCameraType(), CameraType::Chase);
}

TEST_F(Follow, TheCKeyChangesTheViewAsTheButtonDoes) {
    rt.Step(0.02f);
    auto& input = Engine::Input::System();
    // Hood comes first, so the camera begins in the chase view. IsCinematic is still true and the
    // steps add up to far less than 2 s, so the key works before the glide has started.
    const CameraType expected[] = {CameraType::Hood, CameraType::Chase, CameraType::Hood};
    for (const CameraType view : expected) {
        input.QueueKeyDown(Engine::KeyCode::C);
        rt.Step(0.02f);
        // Without the release between presses, the next key down would find the key still held.
        input.QueueKeyUp(Engine::KeyCode::C);
        rt.Step(0.02f);
        EXPECT_EQ(camera->GetCameraType(), view);
    }
}

// A stored view outside the three falls back to the chase view, which then follows the car
// after the glide instead of leaving the camera where the glide ended.
TEST_F(Follow, AStoredViewOutOfRangeFollowsAsTheChaseView) {
    // One past the last view, a negative number and a number far outside.
    for (const int stored : {3, -1, 99}) {
        camera->ChangeCameraHeight(stored);
        EXPECT_EQ(camera->GetCameraType(), CameraType::Chase) << stored;
    }
    // Moves to Bird first, so that the out-of-range 7 below has a different view to replace.
    camera->ChangeCameraHeight(2);
    EXPECT_EQ(camera->GetCameraType(), CameraType::Bird);
    camera->ChangeCameraHeight(7);
    StartManager::IsCinematic = false;
    // This step starts the camera with the glide already off; the car jumps 50 units afterwards,
    // so the distance measured below comes from following it.
    rt.Step(0.02f);
    car->transform().SetPosition({0.0f, 0.0f, 50.0f});
    const Vector3 before = Position();
    rt.Seconds(1.0f, 0.02f);
    EXPECT_GT(Vector3::Distance(Position(), before), 10.0f) << "the camera follows the car";
}

// Walls on the walls' layer between the camera (z = -10, looking along +z) and the car (z = 0).
class SeeThrough : public Follow {
protected:
    // Runs after Follow's constructor, which has just set IsCinematic to true, so turning it off
    // here holds for the test.
    SeeThrough() {
        StartManager::IsCinematic = false;
        camera->chaseBias = 1.0f;  // the camera stays where it is put
        Aim(0);
    }
    // Camera and car side by side at x: the ray runs from z = -10 to z = 0.
    void Aim(float x) {
        camera->transform().SetPosition({x, 1, -10});
        camera->transform().LookAt({x, 1, 0});
        car->transform().SetPosition({x, 1, 0});
    }
    // Builds a wall centred halfway along the sight line: 4 wide, 4 high and 0.5 thick, it covers
    // x - 2 to x + 2. The tests place walls at least 50 apart, so a ray hits at most one. Passing
    // false for withWall gives the same object without a TransparentWall component. Every call
    // creates its own material, which keeps one wall's fade from showing up in another's alpha.
    Engine::GameObject& Wall(const char* name, float x, bool withWall = true) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.SetLayer(CameraController::wallLayer);
        object.transform().SetPosition({x, 1, -5});
        CameraTests::AddBoxCollider(object, Vector3{4, 4, 0.5f});
        object.AddComponent<Engine::MeshRenderer>(
            std::vector<std::shared_ptr<Engine::Material>>{Engine::Material::Create(name, Engine::Color{1, 0, 0, 1})});
        if (withWall) object.AddComponent<Zorvik::Core::TransparentWall>();
        return object;
    }
    static float Alpha(Engine::GameObject& wall) {
        return wall.GetComponent<Engine::MeshRenderer>()->GetMaterial()->color.a;
    }
};

TEST_F(SeeThrough, AWallBetweenCameraAndCarFadesAndComesBackWhenTheRayLeavesIt) {
    Engine::GameObject& a = Wall("a", 0);
    Engine::GameObject& b = Wall("b", 50);
    rt.Step(0.02f);
    rt.Step(0.02f);
    // Compared exactly: the fade is complete within these two steps, with no partial alpha left.
    EXPECT_EQ(Alpha(a), 0.0f);
    EXPECT_EQ(camera->TransparentWallNow(), a.GetComponent<Zorvik::Core::TransparentWall>());

    // The ray moves from one wall straight to another: the first gets its colour back.
    Aim(50);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(Alpha(a), 1.0f);
    EXPECT_EQ(Alpha(b), 0.0f);

    // Nothing stands at x = -50, so this covers leaving a wall for empty space, where the move
    // above went from wall to wall.
    Aim(-50);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(Alpha(b), 1.0f);
    EXPECT_EQ(camera->TransparentWallNow(), nullptr);
}

TEST_F(SeeThrough, SomethingElseOnTheWallsLayerIsIgnored) {
    Engine::GameObject& wall = Wall("wall", 0);
    rt.Step(0.02f);
    rt.Step(0.02f);
    ASSERT_EQ(Alpha(wall), 0.0f);
    // It has the layer and the collider, so the ray does hit it, but it has no TransparentWall.
    // The hit must still release the wall that was faded before.
    Wall("plain", 50, false);
    Aim(50);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(Alpha(wall), 1.0f);
    EXPECT_EQ(camera->TransparentWallNow(), nullptr);

    // A plain object on the layer under a wall is not that wall: the wall keeps its colour.
    Engine::GameObject& parent = Wall("parent", 200);
    Engine::GameObject& trim = Wall("trim", -50, false);
    // The parent stands at x = 200, off the ray at x = -50. If it faded, the lookup would have
    // climbed from the trim that was hit to its parent.
    trim.transform().SetParent(&parent.transform(), true);
    Aim(-50);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(Alpha(parent), 1.0f);
    EXPECT_EQ(camera->TransparentWallNow(), nullptr);
}

TEST_F(SeeThrough, AWallMovedIntoTheSightLineOrGivenItsColliderLateFadesInTheNextStep) {
    Engine::GameObject& moved = Wall("moved", 50);
    // The wall comes first, its collider after it.
    Engine::GameObject& late = Engine::GameObject::Create("late");
    late.SetLayer(CameraController::wallLayer);
    late.transform().SetPosition({-50, 1, -5});
    late.AddComponent<Engine::MeshRenderer>(
        std::vector<std::shared_ptr<Engine::Material>>{Engine::Material::Create("late", Engine::Color{1, 0, 0, 1})});
    late.AddComponent<Zorvik::Core::TransparentWall>();
    rt.Step(0.02f);
    rt.Step(0.02f);
    ASSERT_EQ(camera->TransparentWallNow(), nullptr);

    // Written into the sight line just before the step: the step's look sees it where it now is.
    moved.transform().SetPosition({0, 1, -5});
    rt.Step(0.02f);
    EXPECT_EQ(Alpha(moved), 0.0f);
    EXPECT_EQ(camera->TransparentWallNow(), moved.GetComponent<Zorvik::Core::TransparentWall>());

    // The late wall is on the ray now, but without a collider there is nothing to hit.
    Aim(-50);
    rt.Step(0.02f);
    EXPECT_EQ(camera->TransparentWallNow(), nullptr) << "no collider yet";
    CameraTests::AddBoxCollider(late, Vector3{4, 4, 0.5f});
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(Alpha(late), 0.0f);
    EXPECT_EQ(camera->TransparentWallNow(), late.GetComponent<Zorvik::Core::TransparentWall>());
    EXPECT_EQ(Alpha(moved), 1.0f);

    // Gone walls are looked at no more (the sanitizers catch a stale one).
    rt->Destroy(late);
    rt->Destroy(moved);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_EQ(camera->TransparentWallNow(), nullptr);
}

TEST(CameraHeightDropdown, AChoiceIsStoredAsTheCameraViewAndAnnounced) {
    Engine::Testing::TestRuntime rt;
    Engine::GameObject& object = Engine::GameObject::Create("dropdown");
    auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
    dropdown.captionText = &Engine::GameObject::Create("caption", &object.transform()).AddComponent<Engine::UI::Text>();
    auto& choice = object.AddComponent<Zorvik::CameraHeightDropdown>();
    int announced = 0;
    // The event is static and the lambda refers to a local counter, so the connection has to be
    // cut before the test returns.
    auto connection = Zorvik::LocalData::PersistentLocalData::Game::GameSettingChanged.Subscribe([&] { ++announced; });
    rt.Step();
    ASSERT_EQ(dropdown.options.size(), 2u);
    EXPECT_EQ(dropdown.options[1].text, "Rendah");
    // Before a choice is made the caption shows a title instead of one of the two options, and
    // filling the list announces nothing.
    EXPECT_EQ(dropdown.captionText->GetText(), "Camera View");
    EXPECT_EQ(announced, 0);
    dropdown.SetValue(0);
    EXPECT_EQ(choice.Value(), 0);
    // The fallback of -1 tells a stored 0 apart from a preference that was not written.
    EXPECT_EQ(rt->Prefs().GetInt("CameraView", -1), 0);
    EXPECT_EQ(announced, 1);
    connection.Disconnect();
}

TEST(CameraHeightDropdown, AChoiceThatCannotBeStoredIsLoggedAndStillTakesEffect) {
    Engine::Testing::TestRuntime rt;
    Engine::GameObject& object = Engine::GameObject::Create("dropdown");
    auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
    auto& choice = object.AddComponent<Zorvik::CameraHeightDropdown>();
    rt.Step();
    // A folder where the preferences file belongs: every write of it fails.
    const std::filesystem::path file = rt->Prefs().FilePath();
    std::filesystem::remove_all(file);
    // Creating the inner folder also creates a folder at the file's own path, and it keeps that
    // folder from being empty.
    std::filesystem::create_directories(file / "in the way");
    dropdown.SetValue(0);
    EXPECT_EQ(choice.Value(), 0);
    // The failed write does not undo the value in memory, so the choice holds for the running
    // session.
    EXPECT_EQ(rt->Prefs().GetInt("CameraView", -1), 0);
    EXPECT_TRUE(rt.Logs().Contains("camera height could not be saved", Engine::LogLevel::Error)) << rt.Logs().Text();
    std::filesystem::remove_all(file);
}

}  // namespace
