/*
 * Searches the loaded scenes depth first, testing a parent before its children, and returns the
 * first object that matches or null. Both public lookups differ only in the test they pass down.
 */
#include "engine/core/Find.h"

namespace Engine {
namespace {

template <class Pred>
GameObject* Search(GameObject& object, const Pred& pred) {
    // Cuts off the whole subtree: nothing below an inactive or dying object is tested.
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return nullptr;
    if (pred(object)) return &object;
    for (const auto& child : object.Children()) {
        if (GameObject* found = Search(*child, pred)) return found;
    }
    return nullptr;
}

template <class Pred>
GameObject* SearchScenes(const Pred& pred) {
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (GameObject* found = Search(*root, pred)) return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* FindWithTag(std::string_view tag) {
    return SearchScenes([tag](const GameObject& o) { return o.CompareTag(tag); });
}

GameObject* FindObjectByName(std::string_view name) {
    return SearchScenes([name](const GameObject& o) { return o.Name() == name; });
}

}  // namespace Engine
