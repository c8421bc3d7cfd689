#include "framework/utility/ResourceManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UISystem.h"

namespace Quillfen::Utility {
namespace {

// Every behaviour of the tree, inactive and already destroying ones included.
void CollectBehaviours(const Engine::GameObject& object, std::vector<Engine::Ref<Engine::Behaviour>>& out) {
    for (const auto& c : object.Components()) {
        if (auto* b = dynamic_cast<Engine::Behaviour*>(c.get())) out.emplace_back(b);
    }
    for (const auto& child : object.Children()) CollectBehaviours(*child, out);
}

}  // namespace

void ResourceManager::LoadScene(AssetSource /*source*/, std::string_view /*path*/) {
    // The persistent scene is not one of the loaded scenes here: its objects outlive scene changes.
    // The registry keeps what it holds, so there are no unreferenced assets to unload afterwards.
    CleanSceneBehaviours(Engine::Runtime::Current().Scenes().ActiveScene());
}

void ResourceManager::CleanSceneBehaviours(Engine::Scene& scene) {
    // Handles first: a destroy step may free other components of the walk.
    std::vector<Engine::Ref<Engine::Behaviour>> behaviours;
    for (const auto& root : scene.Roots()) CollectBehaviours(*root, behaviours);
    Engine::Runtime& runtime = Engine::Runtime::Current();
    for (const auto& ref : behaviours) {
        Engine::Behaviour* b = ref.Get();
        if (!b) continue;
        if (!b->IsDestroying() && b->gameObject().ActiveInHierarchy()) continue;
        // The engine's own destroy runs the step once (a failure goes to the log) and frees the
        // component, so a later scene unload cannot run it again.
        runtime.DestroyImmediate(*b);
    }
}

void ResourceManager::ReadPictureFiles() { (void)Engine::UI::UISystem::Current(); }

}  // namespace Quillfen::Utility
