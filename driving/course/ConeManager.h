// Holds the course's cones in passing order, tests only the next one, counts it when the car
// crosses its pass line in the required direction, moves the road guide on and reports the last.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "driving/core/IResetter.h"
#include "driving/course/IConeTransfrom.h"
#include "driving/course/IRaycaster.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "framework/utility/InterfaceRef.h"
#include "localdata/stage/IConeData.h"

namespace Zorvik::Core {

class ConeManager : public Engine::Behaviour, public IRaycaster, public IResetter {
public:
    // Places the course's cones (once per scene), then shows the guide at the first.
    void InitCone(const std::vector<const Stage::IConeData*>& data);
    // The pass test of the cone at idx.
    bool SetRaycast(std::uint32_t layerMask, float distance) override;
    bool isRayCasting() const override { return isRayCasting_; }
    // Guide at the next cone, or the last one passed: guide hidden, Finish raised.
    void SetUpCone();
    void ShowHelper(Engine::Vector3 position, Engine::Vector3 rotation);
    void HideHelper();
    void OnReset() override;

    int Index() const { return idx; }
    std::size_t ConeCount() const { return cones.size(); }
    IConeTransfrom* GetCone(std::size_t index) const { return index < cones.size() ? cones[index].Get() : nullptr; }

    int ExecutionOrder() const override;

    static constexpr float helperOffset = 3.0f;    // guide distance out along the pass line (m)
    static constexpr float helperHeight = -0.5f;   // guide height (m, absolute)
    static constexpr float passLineHeight = 1.0f;  // pass line above the cone's base (m)

    // Scene settings.
    Engine::Ref<Engine::GameObject> coneParent;                  // cones are created under it
    std::shared_ptr<const Engine::ObjectTemplate> coneTemplate;  // the cone every placement gets

    Engine::Ref<Engine::GameObject> spawnedRoadHelper;  // the road guide, created on first use

    Engine::Event<> ConeHit;  // the car hit some cone
    Engine::Event<> Finish;   // the last cone was passed

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnConeHit() { ConeHit.Invoke(); }

    int idx = 0;                 // next cone to pass
    bool isRayCasting_ = false;  // the last test saw the pass line clear of the car
    std::vector<Quillfen::Utility::InterfaceRef<IConeTransfrom>> cones;  // in passing order
};

}  // namespace Zorvik::Core
