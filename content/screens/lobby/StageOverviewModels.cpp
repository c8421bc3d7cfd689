/*
 * Turns a stage's course data into a miniature made of simple meshes. Registration only stores
 * templates that remember a stage id; the data is read and the parts are made when a template is
 * instantiated. Build measures the course, centres it on the origin and lays the parts out in
 * course metres under one pivot, whose scale shrinks everything to model size. The materials are
 * created once and shared by the models.
 */
#include "content/screens/lobby/StageOverviewModels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/procedural/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "localdata/stage/StageData.h"
#include "localdata/stage/StageIdUtil.h"

namespace Zorvik::Content {

namespace {

// The margin is added on both sides of both axes, so even a course with a single point gets a 60 x
// 60 m ground.
constexpr float kMargin = 30.0f;     // ground beyond the outermost cone (m, course scale)
constexpr float kConeRadius = 2.2f;  // cones drawn large enough to read from afar (m, course scale)
constexpr float kConeHeight = 5.0f;
constexpr float kLineWidth = 1.6f;      // the racing line between consecutive cones (m, course scale)
constexpr float kMonumentScale = 0.9f;  // the landmark beside the course

struct Paints {
    std::shared_ptr<Engine::Material> grass = Engine::Material::Create("Overview/Grass", {0.20f, 0.42f, 0.20f});
    std::shared_ptr<Engine::Material> asphalt = Engine::Material::Create("Overview/Asphalt", {0.22f, 0.23f, 0.26f});
    std::shared_ptr<Engine::Material> cone = Engine::Material::Create("Overview/Cone", {1.0f, 0.45f, 0.08f});
    std::shared_ptr<Engine::Material> coneOther = Engine::Material::Create("Overview/ConeCW", {0.25f, 0.55f, 1.0f});
    std::shared_ptr<Engine::Material> line = Engine::Material::Create("Overview/Line", {0.96f, 0.75f, 0.16f});
    std::shared_ptr<Engine::Material> start = Engine::Material::Create("Overview/Start", {0.25f, 0.85f, 0.35f});
    std::shared_ptr<Engine::Material> finish = Engine::Material::Create("Overview/Finish", {0.95f, 0.95f, 0.95f});
    std::shared_ptr<Engine::Material> post = Engine::Material::Create("Overview/Post", {0.10f, 0.10f, 0.12f});
};

// The set is created on the first call, when a model is first built, and not at program start.
// Since the models share these materials, changing one at run time would recolour every model that
// uses it.
const Paints& Paint() {
    static const Paints paints;
    return paints;
}

// Searches the known ids instead of casting the number, so an int that matches no enumerator, or
// matches NONE, gives nullopt and not an invalid StageId.
std::optional<Stage::StageId> IdOf(int stageId) {
    for (const Stage::StageId id : Stage::StageIdUtil::Values()) {
        if (static_cast<int>(id) == stageId && id != Stage::StageId::NONE) return id;
    }
    return std::nullopt;
}

// A gate across the course at a pose: two posts and a beam.
void Gate(Engine::Transform& parent, const std::string& name, Engine::Vector3 at, float yaw,
          const std::shared_ptr<Engine::Material>& beam) {
    Engine::GameObject& gate = ModelKit::AddEmpty(parent, name, at, {0.0f, yaw, 0.0f});
    // The posts are 7 high and centred at 3.5, so they stand on the gate's base. The beam spans
    // 6.1 to 7.9 and covers their tops.
    ModelKit::AddPart(gate.transform(), "PostL", Engine::MeshFactory::Box({1.2f, 7.0f, 1.2f}), {Paint().post},
                      {-8.0f, 3.5f, 0.0f});
    ModelKit::AddPart(gate.transform(), "PostR", Engine::MeshFactory::Box({1.2f, 7.0f, 1.2f}), {Paint().post},
                      {8.0f, 3.5f, 0.0f});
    ModelKit::AddPart(gate.transform(), "Beam", Engine::MeshFactory::Box({17.0f, 1.8f, 1.2f}), {beam},
                      {0.0f, 7.0f, 0.0f});
}

void Build(Engine::GameObject& root, int stageId) {
    const auto id = IdOf(stageId);
    // An unknown id leaves the root empty; the instantiation itself still succeeds.
    if (!id) return;
    const auto cones = Stage::StageData::GetConeData(*id, Stage::StageParameter::ConesData);
    const auto [startAt, startEuler] = Stage::StageData::GetPositionRotation(*id, Stage::StageParameter::StartPosition);
    const auto [finishAt, finishEuler] =
        Stage::StageData::GetPositionRotation(*id, Stage::StageParameter::FinishPosition);

    // The course's extent over the cones, start and finish.
    float minX = std::min(startAt.x, finishAt.x), maxX = std::max(startAt.x, finishAt.x);
    float minZ = std::min(startAt.z, finishAt.z), maxZ = std::max(startAt.z, finishAt.z);
    // The bounds start from the start and finish points, so a stage without cones still has a
    // valid extent.
    for (const auto& c : cones) {
        minX = std::min(minX, c.position().x);
        maxX = std::max(maxX, c.position().x);
        minZ = std::min(minZ, c.position().z);
        maxZ = std::max(maxZ, c.position().z);
    }
    minX -= kMargin;
    maxX += kMargin;
    minZ -= kMargin;
    maxZ += kMargin;
    // The centre's y is 0, so subtracting it moves points sideways only. The gates therefore keep
    // the height from the stage data, whereas cones and lines are set at fixed heights.
    const Engine::Vector3 centre{(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f};
    const float width = maxX - minX;
    const float depth = maxZ - minZ;
    // The longer side is fitted to kModelSize. A 140 x 240 m extent gives 10 / 240, about 0.042,
    // so the asphalt becomes roughly 5.8 x 10. The grass is 40 m larger and reaches about 11.7,
    // slightly past the nominal size. The 1.0 floor guards the division should the margin ever be
    // reduced to nothing.
    const float scale = StageOverviewModels::kModelSize / std::max({width, depth, 1.0f});

    // Everything is laid out at course scale under one pivot that shrinks it to the model.
    Engine::GameObject& course = ModelKit::AddEmpty(root.transform(), "Course");
    course.transform().SetLocalScale({scale, scale, scale});
    Engine::Transform& t = course.transform();
    // The heights are staggered to keep faces apart: the grass ends at -0.3, the asphalt at 0, and
    // the racing line lies on it from 0 to 0.2. Surfaces at equal height would flicker.
    ModelKit::AddPart(t, "Grass", Engine::MeshFactory::Box({width + 40.0f, 1.0f, depth + 40.0f}), {Paint().grass},
                      {0.0f, -0.8f, 0.0f});
    ModelKit::AddPart(t, "Asphalt", Engine::MeshFactory::Box({width, 0.6f, depth}), {Paint().asphalt},
                      {0.0f, -0.3f, 0.0f});

    // The line begins at the start gate, so the first segment leads from there to the first cone.
    // No segment is drawn from the last cone to the finish.
    Engine::Vector3 previous = startAt - centre;
    for (std::size_t i = 0; i < cones.size(); ++i) {
        const Engine::Vector3 at = cones[i].position() - centre;
        ModelKit::AddPart(t, "Cone" + std::to_string(i + 1), Engine::MeshFactory::Cone(kConeRadius, 0.2f, kConeHeight),
                          {cones[i].IsClockwise() ? Paint().coneOther : Paint().cone}, {at.x, 0.0f, at.z});
        // The racing line from the last point to this cone: the order the cones are taken in.
        const Engine::Vector3 step = at - previous;
        const float length = std::hypot(step.x, step.z);
        // Two points at practically the same spot have no usable direction and would give a box
        // without length, so that segment is skipped. The cone is still placed and still becomes
        // the previous point.
        if (length > 0.01f) {
            // The box's length runs along z, so the yaw is measured from the z axis with x as the
            // first argument. A step of (10, 0) in x and z gives 90 degrees and (10, 10) gives 45.
            // The box is centred on the midpoint and so reaches both ends.
            const float yaw = std::atan2(step.x, step.z) * 180.0f / 3.14159265f;
            ModelKit::AddPart(t, "Line" + std::to_string(i + 1), Engine::MeshFactory::Box({kLineWidth, 0.2f, length}),
                              {Paint().line}, {(at.x + previous.x) * 0.5f, 0.1f, (at.z + previous.z) * 0.5f},
                              {0.0f, yaw, 0.0f});
        }
        previous = at;
    }
    Gate(t, "Start", startAt - centre, startEuler.y, Paint().start);
    Gate(t, "Finish", finishAt - centre, finishEuler.y, Paint().finish);

    // The city's landmark beyond the far edge of the course.
    Engine::GameObject& monument =
        ModelKit::AddEmpty(t, "Monument", {0.0f, 0.0f, depth * 0.5f + 12.0f}, {0.0f, 180.0f, 0.0f});
    // This multiplies with the pivot's scale. The landmark's origin is 12 m past the asphalt's
    // edge, on the 20 m strip of grass.
    monument.transform().SetLocalScale({kMonumentScale, kMonumentScale, kMonumentScale});
    // The course's own landmark template of this stage, when the course templates are registered.
    const auto landmark = Engine::Runtime::Current().Resources().Load<Engine::ObjectTemplate>(
        "Monuments", "prefab.monument_" + Stage::StageIdUtil::AsString(*id));
    // The lookup runs when a model is built, so landmarks may be registered after these templates.
    // Without one the monument stays an empty object.
    if (landmark) Engine::Instantiate(*landmark, &monument.transform());
}

}  // namespace

Engine::ObjectTemplate StageOverviewModels::Make(int stageId) {
    // The id is captured by value because the function is called long after Make has returned.
    return {"StageOverview" + std::to_string(stageId), [stageId](Engine::GameObject& root) { Build(root, stageId); }};
}

void StageOverviewModels::Register(Engine::ResourceRegistry& resources) {
    for (const Stage::StageId id : Stage::StageIdUtil::Values()) {
        const int stage = static_cast<int>(id);
        // Both ranges include their ends: 603 and 901 are registered, 604 and 900 are not. Since
        // the loop runs over the known ids, a number in range with no enumerator gets no template.
        const bool quick = stage >= 1 && stage <= 603;
        const bool competition = stage >= 901 && stage <= 907;
        if (!quick && !competition) continue;
        resources.Register<Engine::ObjectTemplate>(
            Engine::ResourceRegistry::Join("Prefabs/StageOverview", std::to_string(stage)),
            std::make_shared<Engine::ObjectTemplate>(Make(stage)));
    }
}

}  // namespace Zorvik::Content
