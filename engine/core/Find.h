// Lookups across the loaded scenes (the active one first, then the persistent one).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

// The first component T on an object active in the hierarchy (or any, when asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroying()) continue;
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroying()) continue;
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
    }
    return out;
}

// The first active object with the tag.
GameObject* FindWithTag(std::string_view tag);
// The first active root or descendant object with the name.
GameObject* FindObjectByName(std::string_view name);

}  // namespace Engine
