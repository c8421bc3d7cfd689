/*
 * Keeps scene builders by name and replaces the active scene by running one of them. The immediate
 * and the coroutine load both end in Swap, which destroys the old roots, runs the builder between
 * BeginBuild and EndBuild, wakes the new roots and then raises sceneLoaded. A second, persistent
 * scene is left alone by a swap; objects join it by handing over the owning pointer of their root.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime),
      active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// The reference holds only until the next Swap, which replaces the Scene object itself.
Scene& SceneManager::ActiveScene() { return *active_; }

std::vector<Scene*> SceneManager::LoadedScenes() { return {active_.get(), persistent_.get()}; }

// Scenes own only roots, so the whole tree moves: passing a grandchild carries its topmost
// ancestor and everything below that along.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene* from = root->scene_;
    if (from == persistent_.get()) return;
    auto& roots = from->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() != root) continue;
        std::unique_ptr<GameObject> owned = std::move(*it);
        roots.erase(it);
        owned->SetSceneRecursive(persistent_.get());
        persistent_->roots_.push_back(std::move(owned));
        return;
    }
}

void SceneManager::Swap(const std::string& name, const Builder& builder) {
    // The old scene's objects go first, so nothing of it sees the new scene wake.
    std::vector<Ref<GameObject>> old;
    // Refs are gathered first so that no loop walks roots_ while destruction may change it; the
    // null check skips a root that is already gone.
    for (const auto& root : active_->roots_) old.emplace_back(root.get());
    for (auto& ref : old) {
        if (GameObject* o = ref.Get()) runtime_.DestroyImmediate(*o);
    }
    active_ = std::make_unique<Scene>(name);
    runtime_.BeginBuild();
    // A throwing builder is only logged. What it had built stays, is woken and announced, and
    // LoadScene still returns true.
    try {
        builder(*active_);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    runtime_.EndBuild();
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : active_->roots_) roots.emplace_back(root.get());
    for (auto& ref : roots) {
        if (GameObject* o = ref.Get()) runtime_.WakeObject(*o);
    }
    sceneLoaded.Invoke(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // A copy, so registering the same name again during the swap cannot replace the function while
    // it runs.
    const Builder builder = it->second;
    Swap(std::string(name), builder);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    std::erase_if(running_, [](const Task<void>& t) { return t.IsCompleted(); });
    // RunLoad runs to its first wait inside this call, so for an unknown name the returned load
    // already has failed and isDone set.
    running_.push_back(RunLoad(std::move(name), load));
    return load;
}

Task<void> SceneManager::RunLoad(std::string name, std::shared_ptr<SceneLoad> load) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        load->failed = true;
        load->isDone = true;
        co_return;
    }
    const Builder builder = it->second;
    // Progress shows over a few frames, as a loading screen expects.
    co_await NextFrame();
    load->progress = 0.3f;
    co_await NextFrame();
    load->progress = 0.9f;
    co_await NextFrame();
    // The swap happens within one resume, and isDone follows only after the sceneLoaded handlers
    // have run.
    Swap(name, builder);
    load->progress = 1.0f;
    load->isDone = true;
}

void SceneManager::UnloadAll() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : scene->roots_) roots.emplace_back(root.get());
        for (auto& ref : roots) {
            if (GameObject* o = ref.Get()) runtime_.DestroyImmediate(*o);
        }
    }
}

}  // namespace Engine
