/*
 * Builds the arena as one object tree: two ground slabs, four walls just outside the road's edges,
 * the sign, then the scenery. Sizes and positions derive from the bounds in the header, so moving
 * a bound moves ground and walls with it, while the sign keeps its own fixed position.
 */
#include "content/course/CourseArena.h"

#include "content/course/CoursePart.h"
#include "content/course/CourseScenery.h"
#include "driving/core/GameLayers.h"
#include "driving/course/TransparentWall.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace Zorvik::Content {

namespace {

using Core::GameLayers;
using Engine::Color;
using Engine::Vector3;

constexpr float kGroundDepth = 1.0f;  // thickness of the ground boxes, below y = 0 (m)
// Keeps the two ground surfaces from coinciding where the land runs on beneath the road.
constexpr float kLandDrop = 0.02f;    // the land lies this far below the road (m)

void AddGround(Engine::GameObject& root, const char* name, std::string_view tag, float width, float depth,
               Vector3 centre, float top, Color color) {
    Engine::GameObject& ground = Engine::GameObject::Create(name, &root.transform());
    ground.SetTag(std::string(tag));
    ground.transform().SetLocalPosition({centre.x, top, centre.z});
    // Shifted down by half its thickness so the collider's upper face lies at the drawn plane: the
    // road's spans y = -1 to 0.
    ground.AddComponent<Engine::BoxCollider>(Vector3{width, kGroundDepth, depth}, Vector3{0, -kGroundDepth * 0.5f, 0});
    CoursePart::Draw(ground, CoursePart::Plane(width, depth, {width / 10.0f, depth / 10.0f}),
                     CoursePart::MakeMaterial(name, color));
}

void AddWall(Engine::GameObject& root, const char* name, Vector3 centre, Vector3 size) {
    auto glass = CoursePart::MakeMaterial("Wall", Color(0.75f, 0.8f, 0.85f, 1.0f), true);
    Engine::GameObject& wall = CoursePart::Add(root, name, CoursePart::Box(size), glass, centre);
    wall.SetLayer(GameLayers::Wall);
    // The same size as the drawn box, so what is seen is what is hit.
    wall.AddComponent<Engine::BoxCollider>(size);
    wall.AddComponent<Core::TransparentWall>();
}

}  // namespace

Engine::GameObject& CourseArena::Build() {
    Engine::GameObject& arena = Engine::GameObject::Create("Arena");
    const float width = maxX - minX;
    const float depth = maxZ - minZ;
    const Vector3 centre{(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f};
    AddGround(arena, "Road", GameLayers::Tags::Road, width, depth, centre, 0.0f, Color::FromBytes(70, 72, 76));
    AddGround(arena, "Land", GameLayers::Tags::Land, width + landMargin * 2, depth + landMargin * 2, centre, -kLandDrop,
              Color::FromBytes(90, 140, 70));

    const float h = wallHeight;
    const float t = wallThickness;
    // Centred half a thickness outside the edge, so the inner face is exactly on it: x from -131
    // to -130. The extra two thicknesses (300 + 2 = 302 m) fill the corners, which is why the
    // north and south walls need only the plain width.
    AddWall(arena, "WallWest", {minX - t * 0.5f, h * 0.5f, centre.z}, {t, h, depth + t * 2});
    AddWall(arena, "WallEast", {maxX + t * 0.5f, h * 0.5f, centre.z}, {t, h, depth + t * 2});
    AddWall(arena, "WallSouth", {centre.x, h * 0.5f, minZ - t * 0.5f}, {width, h, t});
    AddWall(arena, "WallNorth", {centre.x, h * 0.5f, maxZ + t * 0.5f}, {width, h, t});

    // A board on two legs, facing into the course.
    Engine::GameObject& sign = Engine::GameObject::Create("WelcomeSign", &arena.transform());
    sign.transform().SetLocalPosition(welcomeSignPosition);
    sign.transform().SetLocalEulerAngles({0, 90, 0});
    auto legs = CoursePart::MakeMaterial("SignLeg", Color::FromBytes(60, 60, 66));
    CoursePart::Add(sign, "LegLeft", CoursePart::Box({0.3f, 3, 0.3f}), legs, {-3.5f, 1.5f, 0});
    CoursePart::Add(sign, "LegRight", CoursePart::Box({0.3f, 3, 0.3f}), legs, {3.5f, 1.5f, 0});
    // Spans y = 3 to 6, resting on the tops of the 3 m legs.
    CoursePart::Add(sign, "Board", CoursePart::Box({8, 3, 0.2f}), CoursePart::MakeMaterial("Welcome", Color::White()),
                    {0, 4.5f, 0});
    CourseScenery::Dress(arena);
    return arena;
}

// Finds the board by the object names given in Build, so renaming either one there breaks the
// lookup. Returns null when the path is not found.
Engine::MeshRenderer* CourseArena::WelcomeSign(Engine::GameObject& arena) {
    Engine::Transform* board = arena.transform().Find("WelcomeSign/Board");
    return board ? CoursePart::Renderer(board->gameObject()) : nullptr;
}

}  // namespace Zorvik::Content
