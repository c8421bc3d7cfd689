/*
 * Turns a template into a live object tree. Both Instantiate overloads go through Build, which
 * brackets the creation, placing and filling of the root between BeginBuild and EndBuild, then
 * wakes it once no build is open. RegisterTemplate stores a recipe by path in the current
 * runtime's resources.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

GameObject& Build(const ObjectTemplate& objectTemplate, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    Runtime& runtime = Runtime::Current();
    runtime.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &GameObject::Create(objectTemplate.name, parent);
        // Both pointers are set or both are null. The pose comes before the callback, so build
        // sees the root already placed.
        if (position) root->transform().SetPositionAndRotation(*position, *rotation);
        if (objectTemplate.build) objectTemplate.build(*root);
    } catch (...) {
        // Pairs with BeginBuild on a throw too, or this build would stay open in the runtime.
        runtime.EndBuild();
        throw;
    }
    runtime.EndBuild();
    // Nested in another build: the outer one wakes the whole tree.
    if (!runtime.BuildingSuspended()) runtime.WakeObject(*root);
    return *root;
}

}  // namespace

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Build(objectTemplate, parent, &position, &rotation);
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    return Build(objectTemplate, parent, nullptr, nullptr);
}

void RegisterTemplate(const std::string& path, ObjectTemplate objectTemplate) {
    Runtime::Current().Resources().Register<ObjectTemplate>(
        path, std::make_shared<ObjectTemplate>(std::move(objectTemplate)));
}

}  // namespace Engine
