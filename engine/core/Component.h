// Base of everything attached to a scene object. Owned by its object; others hold Ref<T>.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lookups on the owning object; see GameObject for the rules.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // True once Destroy was requested (the component still lives until the end of the frame).
    bool IsDestroying() const { return destroying_; }
    // This component as a behaviour, or null: what dynamic_cast<Behaviour*> gives, without its
    // cost on lookups that run every frame.
    virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class Runtime;

    // Hook for behaviours: run when the owner wakes, activates, deactivates or dies.
    virtual void HandleWake() {}
    virtual void HandleActivation(bool /*activeInHierarchy*/) {}
    virtual void HandleDestroy() {}

    GameObject* owner_ = nullptr;
    bool destroying_ = false;
};

}  // namespace Engine
