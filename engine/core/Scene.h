// A loaded scene: a name and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;

    std::string name_;
    // Vector order is the sibling order of the scene's roots. A root's parent_ is null and its
    // only owning pointer sits here, so code that moves an object elsewhere must take the pointer
    // out before erasing the slot.
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
