#include "engine/core/ObjectTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Runtime.h"

namespace Engine {

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    Runtime& runtime = Runtime::Current();
    runtime.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &GameObject::Create(objectTemplate.name, parent);
        root->transform().SetPositionAndRotation(position, rotation);
        if (objectTemplate.build) objectTemplate.build(*root);
    } catch (...) {
        runtime.EndBuild();
        throw;
    }
    runtime.EndBuild();
    if (!runtime.BuildingSuspended()) runtime.WakeObject(*root);
    return *root;
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    runtime.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &GameObject::Create(objectTemplate.name, parent);
        if (objectTemplate.build) objectTemplate.build(*root);
    } catch (...) {
        runtime.EndBuild();
        throw;
    }
    runtime.EndBuild();
    if (!runtime.BuildingSuspended()) runtime.WakeObject(*root);
    return *root;
}

void RegisterTemplate(const std::string& path, ObjectTemplate objectTemplate) {
    Runtime::Current().Resources().Register<ObjectTemplate>(path,
                                                            std::make_shared<ObjectTemplate>(std::move(objectTemplate)));
}

}  // namespace Engine
