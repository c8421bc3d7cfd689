// Registers the course's object templates and materials in the runtime's resources: the start
// and finish gates, the road guide, the cone and its detector, the skid-mark line, one monument
// per stage and the welcome-sign material of each city. Scenes call Register before building.
#pragma once

#include <string_view>

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector3.h"

namespace Engine {
class ResourceRegistry;
}

namespace Zorvik::Content {

class CourseTemplates {
public:
    CourseTemplates() = delete;

    static void Register(Engine::ResourceRegistry& resources);

    // The car template followed by the guide arrow that rides above the car.
    static Engine::ObjectTemplate WithGuideArrow(Engine::ObjectTemplate car);
    // Puts the guide arrow (an arrow pointing along its local left, with its controller) above car.
    static Engine::GameObject& AddGuideArrow(Engine::GameObject& car);

    static constexpr std::string_view Prefabs = "Prefabs";
    static constexpr std::string_view StartGate = "M_Start";
    static constexpr std::string_view FinishGate = "M_Finish";
    static constexpr std::string_view RoadHelper = "RoadHelper";
    static constexpr std::string_view Cone = "Cone";
    static constexpr std::string_view ConeDetector = "ConeDetector";
    static constexpr std::string_view SkidMarkLine = "SkidMarkLine";

    // Finish gate: its test runs between these two points (gate space, m).
    static constexpr float finishHalfWidth = 6.0f;
    static constexpr float finishTestHeight = 1.0f;

    // Cone: base on the ground, head on top.
    static constexpr float coneHeight = 0.75f;      // (m)
    static constexpr float coneBaseRadius = 0.22f;  // (m)
    // Fall-over trigger at the head: wider than the body, so it reaches the road once the cone
    // lies on its side, well clear of it while upright (m).
    static constexpr float coneHeadRadius = 0.25f;
    static constexpr float detectorSize = 5.0f;  // clear-spot trigger, each side (m)

    // Guide arrow: this far above the car's origin where the car is placed, which leaves it just
    // over the roof and under the chase camera once the car has settled (m).
    static constexpr std::string_view GuideArrow = "GuideArrow";
    static constexpr Engine::Vector3 guideArrowOffset{0.0f, 1.3f, 0.0f};
    static constexpr float guideArrowLength = 1.6f;  // (m)
};

}  // namespace Zorvik::Content
