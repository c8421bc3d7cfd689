/*
 * Creates the cone objects and lets one index drive the rest: Update tests the cone at that index,
 * a pass advances it, and SetUpCone then moves the guide or, beyond the last cone, raises Finish.
 * Until InitCone has filled the list, Update has nothing to test. The clear-line flag carries over
 * from one frame's test to the next, so that a single crossing is judged once.
 */
#include "driving/course/ConeManager.h"

#include <limits>

#include "driving/core/CarContact.h"
#include "driving/core/GameLayers.h"
#include "driving/core/ResetManager.h"
#include "driving/core/RunOrder.h"
#include "driving/course/Cone.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "framework/utility/ResourceManager.h"

namespace Zorvik::Core {

namespace {

using Quillfen::Utility::ResourceManager;

constexpr std::string_view kHelperFolder = "Prefabs";
constexpr std::string_view kHelperName = "RoadHelper";

}  // namespace

void ConeManager::InitCone(const std::vector<const Stage::IConeData*>& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Existing cones are reused and only the shortfall is created: with 5 cones and 8
        // placements, three are made.
        if (i >= cones.size()) {
            if (!coneTemplate) {
                Engine::Log::Error("ConeManager: no cone template");
                break;
            }
            Engine::GameObject* parent = coneParent.Get();
            Engine::GameObject& made = Engine::Instantiate(*coneTemplate, parent ? &parent->transform() : nullptr);
            Cone* cone = made.GetComponent<Cone>();
            if (!cone) {
                Engine::Log::Error("ConeManager: the cone template has no Cone");
                Engine::Runtime::Current().Destroy(made);
                break;
            }
            cone->Hit.Subscribe(*this, [this] { OnConeHit(); });
            cones.emplace_back(cone);
            made.SetActive(false);
        }
        if (IConeTransfrom* cone = cones[i].Get()) cone->EnableObj(*data[i]);
    }
    idx = 0;
    // With an empty list this raises Finish at once, so whoever needs that event must subscribe
    // before InitCone.
    SetUpCone();
}

bool ConeManager::SetRaycast(std::uint32_t layerMask, float distance) {
    const IConeTransfrom* cone = GetCone(static_cast<std::size_t>(idx));
    if (!cone) return false;
    const Engine::Vector3 origin = cone->position() + Engine::Vector3{0.0f, passLineHeight, 0.0f};
    auto& physics = Engine::Runtime::Current().Module<Engine::PhysicsWorld>();
    const auto hit = physics.Raycast(origin, -cone->startTransformRight(), distance, layerMask);
    const Engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    const Engine::GameObject* car = collider ? CarContact::CarObject(*collider) : nullptr;
    if (!car) {
        // A clear line arms the test for the next crossing.
        isRayCasting_ = true;
        return false;
    }
    // On the line: only the first test after it was seen clear decides.
    if (!isRayCasting_) return false;
    // Positive while the car's position is still behind the line as seen along the cone's forward
    // axis. For a cone at the origin facing +z and a car at (-3, 0, -1), d is about 0.32, which
    // passes a clockwise cone only; coming from +z makes d negative and passes only the other
    // kind. Exactly 0 passes neither.
    const float d = Engine::Vector3::Dot((cone->position() - car->transform().Position()).Normalized(),
                                         cone->startTransformForward());
    const bool pass = (d > 0.0f && cone->IsClockwise()) || (d < 0.0f && !cone->IsClockwise());
    // A crossing in the wrong direction uses up the test too: the car must leave the line before
    // it can try again.
    isRayCasting_ = false;
    return pass;
}

void ConeManager::SetUpCone() {
    const IConeTransfrom* cone = GetCone(static_cast<std::size_t>(idx));
    if (static_cast<std::size_t>(idx) >= cones.size() || !cone) {
        HideHelper();
        Finish.Invoke();
        return;
    }
    // Lies on the side the pass ray runs to. A cone at (10, 0, 20) with its right axis along +x
    // gets its guide at (7, -0.5, 20).
    Engine::Vector3 position = cone->position() - cone->startTransformRight() * helperOffset;
    position.y = helperHeight;
    ShowHelper(position, {0.0f, cone->rotation().y + 90.0f, 0.0f});
}

void ConeManager::ShowHelper(Engine::Vector3 position, Engine::Vector3 rotation) {
    if (!spawnedRoadHelper) {
        auto helper = ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource,
                                                                    kHelperFolder, kHelperName);
        if (!helper) return;
        spawnedRoadHelper = &Engine::Instantiate(*helper);
    }
    Engine::GameObject& guide = *spawnedRoadHelper;
    guide.transform().SetPositionAndRotation(position, Engine::Quaternion::Euler(rotation));
    guide.SetActive(true);
}

void ConeManager::HideHelper() {
    if (Engine::GameObject* guide = spawnedRoadHelper.Get()) guide->SetActive(false);
}

void ConeManager::OnReset() {
    // The cones stand up through their own Reset subscriptions; only index and guide go back here.
    idx = 0;
    SetUpCone();
}

int ConeManager::ExecutionOrder() const { return RunOrder::ConeManager; }

void ConeManager::Start() {
    if (ResetManager* hub = ResetManager::Instance()) hub->Reset.Subscribe(*this, [this] { OnReset(); });
}

void ConeManager::Update() {
    if (static_cast<std::size_t>(idx) >= cones.size()) return;
    // The ray has no length limit, so it does not matter how far out the car passes.
    if (SetRaycast(GameLayers::Mask(GameLayers::Car), std::numeric_limits<float>::infinity())) {
        ++idx;
        SetUpCone();
    }
}

void ConeManager::OnDestroy() {
    ConeHit.Clear();
    Finish.Clear();
}

}  // namespace Zorvik::Core
