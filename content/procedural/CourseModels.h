// Builders of the course's visible parts (cones, gates, road guide, walls, ground, signs, smoke,
// skid-mark lines); the game's templates add their own components to them.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvik::Content {

struct ConeParts {
    Engine::GameObject* root = nullptr;
    Engine::MeshRenderer* body = nullptr;  // orange, white bands, black base
    Engine::Transform* head = nullptr;     // near the tip, where a knock pushes
    Engine::GameObject* arrow = nullptr;   // a floating marker above the cone
};

struct FinishGateParts {
    Engine::GameObject* root = nullptr;
    Engine::Transform* origin = nullptr;  // the left end of the finish test line
    Engine::Transform* end = nullptr;     // its right end
};

class CourseModels {
public:
    static constexpr float kConeHeight = 0.7f;     // (m)
    static constexpr float kGateHalfWidth = 7.0f;  // centre to pillar (m)
    static constexpr float kWallHeight = 1.05f;    // (m)

    static ConeParts BuildCone(Engine::GameObject& root);
    // The start gantry. Its origin sits 3 m above the road (the course builder lifts it there).
    static void BuildStartGate(Engine::GameObject& root);
    // The finish gantry, standing on its origin, with the two ends of its test line.
    static FinishGateParts BuildFinishGate(Engine::GameObject& root);
    // The road guide: a green beacon on a ring. Its origin sits half a metre under the road.
    static void BuildRoadHelper(Engine::GameObject& root);
    // A barrier of length (m) along the root's forward axis, centred on its origin. The wall's
    // paint is its own copy, so one wall can fade without the others.
    static Engine::MeshRenderer& BuildWall(Engine::GameObject& root, float length);
    // Asphalt of width x depth (m) centred on the origin, painted lines, grass all around.
    static void BuildGround(Engine::GameObject& root, float width, float depth);
    // A billboard on two posts facing -Z; its face is slot 0 of the returned renderer.
    static Engine::MeshRenderer& BuildWelcomeSign(Engine::GameObject& root);
    // A child exhaust puff (a short grey burst when played) blowing along the parent's -Z.
    static Engine::ParticleSystem& AddExhaustPuff(Engine::Transform& parent, std::string name);
    // A line renderer that draws tyre marks lying on the road.
    static Engine::LineRenderer& BuildSkidMarkLine(Engine::GameObject& root);
};

}  // namespace Zorvik::Content
