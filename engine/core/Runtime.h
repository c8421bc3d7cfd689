// One running game: its scenes, frame loop, time, waiting coroutines, modules (physics, input,
// render, audio...) and per-run services. Runtime::Current() is the one running now.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Preferences;
class ResourceRegistry;
class SceneManager;

// Where this runtime keeps and finds its files, and whether it has a window.
struct RuntimeOptions {
    std::filesystem::path dataDirectory;    // empty: from the environment (see Paths)
    std::filesystem::path cacheDirectory;   // empty: from the environment
    std::filesystem::path assetsDirectory;  // empty: from the environment or beside the executable
    bool headless = true;                   // no window, no audio device
};

// A subsystem stepped by the frame loop. Hooks run in Order() (lower first).
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual int Order() const { return 0; }
    virtual void PollInput() {}
    // After every behaviour's FixedUpdate of one fixed step (dt in scaled seconds).
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render() {}
    // After the end-of-frame waits, before deferred destroys.
    virtual void EndFrame() {}
};

// Scaled and real clocks of the frame loop.
struct TimeState {
    float deltaTime = 0.0f;                // scaled seconds of this frame (fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;        // real seconds of this frame
    double time = 0.0;                     // scaled seconds since start
    double fixedTime = 0.0;                // scaled seconds simulated by fixed steps
    double realtimeSinceStartup = 0.0;     // real seconds since start
    float timeScale = 1.0f;                // 0 freezes scaled time, fixed steps and scaled waits
    float fixedDeltaTime = 0.02f;          // fixed step (s)
    float maximumDeltaTime = 1.0f / 3.0f;  // most scaled time one frame may advance (s)
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;  // -1: as fast as vertical sync allows
    int vSyncCount = 1;
    bool inFixedStep = false;
    double accumulator = 0.0;  // scaled time not yet simulated (s)
};

namespace Detail {
// A small number per module type, so a runtime finds its modules by index instead of hashing the
// type's name on every lookup.
std::size_t NextModuleSlot();
template <class T>
std::size_t ModuleSlot() {
    static const std::size_t slot = NextModuleSlot();
    return slot;
}
}  // namespace Detail

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime created last and still alive.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    const RuntimeOptions& Options() const { return options_; }
    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    Scheduler& GetScheduler() { return *scheduler_; }
    SceneManager& Scenes() { return *sceneManager_; }
    Preferences& Prefs();
    ResourceRegistry& Resources() { return *resources_; }

    // Runs one frame of dt real seconds.
    void Step(float realDeltaSeconds);
    // Runs frames of dt until seconds of real time passed.
    void Run(float seconds, float dt);

    // Gets or creates the module of type T (constructed with this runtime).
    template <class T>
    T& Module() {
        if (T* found = FindModule<T>()) return *found;
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        AddModule(std::type_index(typeid(T)), Detail::ModuleSlot<T>(), std::move(module));
        return ref;
    }
    template <class T>
    T* FindModule() const {
        const std::size_t slot = Detail::ModuleSlot<T>();
        return slot < moduleSlots_.size() ? static_cast<T*>(moduleSlots_[slot]) : nullptr;
    }
    // Registers a module under the interface type T (a backend chosen at start-up).
    template <class T>
    void SetModule(std::unique_ptr<T> module) {
        AddModule(std::type_index(typeid(T)), Detail::ModuleSlot<T>(), std::move(module));
    }

    // Deferred to the end of the frame; the object answers IsDestroying() at once.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // At once (never from inside the object's own callbacks).
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Grows with every destroy asked for: while it stays the same, nothing has started answering
    // IsDestroying() (for modules that keep state per component).
    std::uint64_t DestroyRequests() const { return destroyRequests_; }

    // While building a template or scene, new objects wait to be woken together.
    bool BuildingSuspended() const { return buildDepth_ > 0; }
    void BeginBuild() { ++buildDepth_; }
    void EndBuild() { --buildDepth_; }
    // Wakes a built object tree (its behaviours awake, and enable when active).
    void WakeObject(GameObject& object);

    // Runs fn on a worker thread; its result is posted back to the main thread.
    void StartWorker(std::function<void()> fn);

    // Internal: called by behaviours as they wake, enable and die, and when one turns out not to
    // override one of its per-frame callbacks.
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    void BehaviourEnabled(const Behaviour& behaviour);
    void UpdateCallbacksChanged() { callersStale_ = true; }
    std::size_t BehaviourCount() const;

private:
    void AddModule(std::type_index type, std::size_t slot, std::unique_ptr<RuntimeModule> module);
    const std::vector<RuntimeModule*>& ModulesNow();
    void MergePending();
    void RunStarts();
    void RebuildCallers();
    template <class F>
    void ForEachStarted(unsigned callback, F&& call);
    void RunDeferredDestroys();
    static void DestroyTree(GameObject& object);
    static void FreeObject(GameObject& object);

    RuntimeOptions options_;
    TimeState time_;
    Runtime* previous_ = nullptr;
    int buildDepth_ = 0;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ResourceRegistry> resources_;
    std::unique_ptr<Preferences> preferences_;
    std::unordered_map<std::type_index, std::unique_ptr<RuntimeModule>> modules_;
    std::vector<RuntimeModule*> orderedModules_;
    std::vector<RuntimeModule*> moduleSlots_;    // by Detail::ModuleSlot, null where none
    std::vector<RuntimeModule*> modulesInStep_;  // the ordered list as a step's hook loop began
    std::vector<Behaviour*> behaviours_;         // sorted by (execution order, creation); null = gone
    std::size_t holes_ = 0;                      // nulls in behaviours_
    std::vector<Behaviour*> pending_;            // woken since the last merge
    std::vector<Behaviour*> toStart_;
    std::vector<Behaviour*> startBatch_;  // the behaviours RunStarts is going through
    bool startsDue_ = false;              // a behaviour may start: one was merged or enabled
    // Per update callback (FixedUpdate, Update, LateUpdate): the indices into behaviours_ of those
    // that override it, so a pass skips the rest without touching them.
    std::array<std::vector<std::uint32_t>, 3> callers_;
    bool callersStale_ = true;  // behaviours_ or an override bit changed since the lists were made
    std::size_t liveBehaviours_ = 0;
    std::uint64_t destroyRequests_ = 0;  // see DestroyRequests
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::thread> workers_;
    std::unique_ptr<SceneManager> sceneManager_;
};

}  // namespace Engine
