// Scenes registered by name as builder functions; single-mode asynchronous loading with progress.
// Loading destroys the old scene's objects (before the new scene wakes) except persistent ones.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace Engine {

class GameObject;
class Runtime;
class Scene;

// Progress of one scene load, readable while it runs.
struct SceneLoad {
    float progress = 0.0f;  // 0..1
    bool isDone = false;
    bool failed = false;  // no scene of that name
};

class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Loads over a few frames; the task ends once the new scene is awake.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name);
    // Loads at once (start-up, tests).
    bool LoadScene(std::string_view name);

    Scene& ActiveScene();
    // Keeps objects across loads.
    Scene& PersistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject& object);
    // The active scene and the persistent one, in that order.
    std::vector<Scene*> LoadedScenes();

    // Raised after a scene was loaded and woke (its name).
    Event<const std::string&> sceneLoaded;

    // Unloads every scene (runtime shutdown).
    void UnloadAll();

private:
    Task<void> RunLoad(std::string name, std::shared_ptr<SceneLoad> load);
    void Swap(const std::string& name, const Builder& builder);

    Runtime& runtime_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Task<void>> running_;
};

}  // namespace Engine
