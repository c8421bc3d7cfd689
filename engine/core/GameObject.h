// A scene object: name, tag, layer, active flag, a transform, its children and its components.
// A scene owns its root objects; each object owns its children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class Component;
class Scene;
class Runtime;

class GameObject : public Object {
public:
    // Creates an object in the runtime's active scene (or under parent). It is awake at once
    // unless the runtime is building a template or a scene.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31

    // The object's own flag, and whether it and every ancestor are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    // Adds a component; it wakes at once when this object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Lookups (dynamic_cast, so interfaces work). In-children lookups include this object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Changes whenever a component is added, marked for destruction or removed: what the
    // lookups above would find can only differ when this differs (for caches of lookups).
    std::uint64_t ComponentsVersion() const { return componentsVersion_; }

    // True once Destroy was requested (the object still lives until the end of the frame).
    bool IsDestroying() const { return destroying_; }
    // True while the runtime has not woken this object's behaviours yet.
    bool IsAwake() const { return awake_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class Component;
    friend class SceneManager;

    GameObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    void Wake();  // awakens components (and then children) when active in the hierarchy
    void PropagateActivation(bool activeInHierarchy);
    void MarkDestroying();
    void ReleaseComponent(Component& component);
    void ComponentsChanged() { ++componentsVersion_; }
    void SetSceneRecursive(Scene* scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;  // 0..31
    bool activeSelf_ = true;
    bool awake_ = false;  // Wake ran (or will at first activation)
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;  // see ComponentsVersion
};

// The component as a T, or null. Behaviours, looked up every frame, skip the dynamic_cast.
template <class T>
T* ComponentAs(Component& c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
        return c.AsBehaviour();
    } else {
        return dynamic_cast<T*>(&c);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(*c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(*c)) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(*c)) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* self = GetComponent<T>()) return self;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Component lookups forward to the owner.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
