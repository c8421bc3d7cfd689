/*
 * Builds the object tree and spreads waking, activation and destruction through it. Parents own
 * their children through unique_ptr, and components are handled before children. An object gets
 * activation notices only after Wake has run on it. The loops that run user callbacks go by index,
 * since a callback may add components or children and reallocate the list.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::Name() const { return owner_->Name(); }
const std::string& Component::Tag() const { return owner_->Tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, in reverse order of creation.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    Scene& scene = parent ? *parent->gameObject().scene_ : runtime.Scenes().ActiveScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    if (parent) {
        GameObject& p = parent->gameObject();
        ref.parent_ = &p;
        p.children_.push_back(std::move(object));
    } else {
        scene.roots_.push_back(std::move(object));
    }
    // A child of a sleeping parent stays asleep until the parent's Wake reaches it. Waking comes
    // after linking, so callbacks see the parent and scene.
    const bool parentAwake = !parent || parent->gameObject().awake_;
    if (!runtime.BuildingSuspended() && parentAwake) runtime.WakeObject(ref);
    return ref;
}

void GameObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32);
    // Holds where assert is compiled out: 40 becomes 31 and -1 becomes 0.
    layer_ = std::clamp(layer, 0, 31);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so switching the own flag notifies nobody.
    if (awake_ && was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool activeInHierarchy) {
    if (!awake_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroying_) c.HandleActivation(activeInHierarchy);
        // A callback may have switched this object again: stop spreading a stale state.
        if (ActiveInHierarchy() != activeInHierarchy) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child switched off by its own flag was inactive before and stays so, with everything
        // below it.
        if (child.activeSelf_) child.PropagateActivation(activeInHierarchy);
        if (ActiveInHierarchy() != activeInHierarchy) return;
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    ComponentsChanged();
    // On a sleeping object the component waits for Wake.
    if (awake_ && !destroying_) ref.HandleWake();
}

void GameObject::Wake() {
    if (awake_) return;
    // Set first, so a component added by a callback below wakes in Attach; the loop then reaches
    // it again, which a behaviour's own flags make harmless. It is set on inactive objects too,
    // whose behaviours awake at their first activation.
    awake_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroying_) c.HandleWake();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Wake();
}

// Marks the whole subtree at once, so lookups skip it while it still exists, and changes each
// version so cached lookups are renewed.
void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    ComponentsChanged();
    for (auto& child : children_) child->MarkDestroying();
}

void GameObject::ReleaseComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    // Taken out of the list before it is destroyed, so its destructor no longer finds it among the
    // owner's components. A component of another object is ignored.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    ComponentsChanged();
    owned.reset();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

}  // namespace Engine
