// A registered recipe that builds an object tree with its components and values; instantiated
// with a parent and a pose, it wakes as a whole once built.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct ObjectTemplate {
    std::string name;                             // name of the instantiated root
    std::function<void(GameObject& root)> build;  // adds children, components and values
};

// Builds the template under parent (null: the active scene's root) and wakes it.
GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// The root's component T of a new instance, or null (the instance stays) when it has none.
template <class T>
T* InstantiateWith(const ObjectTemplate& objectTemplate, Transform* parent = nullptr) {
    return Instantiate(objectTemplate, parent).GetComponent<T>();
}

// Registers a template in the runtime's resources under folder + "/" + name.
void RegisterTemplate(const std::string& path, ObjectTemplate objectTemplate);

}  // namespace Engine
