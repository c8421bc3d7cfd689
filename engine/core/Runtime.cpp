/*
 * Drives a game frame by frame: Step advances the clocks, then runs module hooks, fixed steps,
 * starts, updates, coroutine phases and deferred destroys in a fixed order. Behaviours enter
 * through a pending list, are merged into one sorted array, and are reached in each pass through
 * index lists built from it. A behaviour that dies leaves a null in its slot, and only a merge
 * compacts the array, so a running pass keeps valid indices. Destroys are either carried out at
 * once or queued as weak references for the end of the frame. Modules are owned by type, with raw
 * pointers kept for lookup by slot and for ordered stepping.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

// Lower execution order runs first, and equal orders fall back to the lower instance id. Both
// pointers must be non-null, so lists are cleared of nulls before sorting.
bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    const int oa = a->ExecutionOrder();
    const int ob = b->ExecutionOrder();
    if (oa != ob) return oa < ob;
    return a->InstanceId() < b->InstanceId();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), previous_(current), scheduler_(std::make_unique<Scheduler>()) {
    // Set before the registry and scene manager are built, so their constructors can already reach
    // this runtime through Current().
    current = this;
    resources_ = std::make_unique<ResourceRegistry>(Paths::AssetsPath());
    sceneManager_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // Scenes go first, while the scheduler, modules and services that destroy callbacks may use
    // still exist.
    sceneManager_->UnloadAll();
    RunDeferredDestroys();
    for (auto& w : workers_) {
        // Joined before anything a worker might use is freed; destroying a thread that is still
        // joinable would end the process.
        if (w.joinable()) w.join();
    }
    workers_.clear();
    // Waiting tasks are freed before the modules they may wait on.
    scheduler_.reset();
    sceneManager_.reset();
    // The raw pointer lists are emptied before modules_, which owns what they point to.
    orderedModules_.clear();
    moduleSlots_.clear();
    modules_.clear();
    preferences_.reset();
    resources_.reset();
    // Restored last, so the destructors above still see this runtime as the current one.
    current = previous_;
}

Runtime& Runtime::Current() {
    assert(current && "no runtime");
    return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

Preferences& Runtime::Prefs() {
    if (!preferences_) preferences_ = std::make_unique<Preferences>(Paths::PersistentDataPath() / "preferences.json");
    return *preferences_;
}

// Slot numbers are shared by all runtimes of the process. Relaxed order is enough because only
// uniqueness matters.
std::size_t Detail::NextModuleSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void Runtime::AddModule(std::type_index type, std::size_t slot, std::unique_ptr<RuntimeModule> module) {
    RuntimeModule* raw = module.get();
    // Slots are handed out process-wide, so this table can have gaps: slot 5 in a table of 3 grows
    // it to 6, with null in 3 and 4.
    if (slot >= moduleSlots_.size()) moduleSlots_.resize(slot + 1, nullptr);
    moduleSlots_[slot] = raw;
    auto it = modules_.find(type);
    if (it != modules_.end()) {
        // The old module leaves the ordered list before the assignment below frees it; its slot
        // was already overwritten above.
        std::erase(orderedModules_, it->second.get());
        it->second = std::move(module);
    } else {
        modules_.emplace(type, std::move(module));
    }
    orderedModules_.push_back(raw);
    // Stable, so modules of equal Order() keep the order in which they were added.
    std::stable_sort(orderedModules_.begin(), orderedModules_.end(),
                     [](const RuntimeModule* a, const RuntimeModule* b) { return a->Order() < b->Order(); });
}

const std::vector<RuntimeModule*>& Runtime::ModulesNow() {
    // A copy: a hook may create a module (a sound played from a click), which reorders the list.
    // The hook loops of a step run one after the other, so one buffer serves them all.
    modulesInStep_.assign(orderedModules_.begin(), orderedModules_.end());
    return modulesInStep_;
}

void Runtime::RegisterBehaviour(Behaviour& behaviour) {
    pending_.push_back(&behaviour);
    ++liveBehaviours_;
}

void Runtime::UnregisterBehaviour(Behaviour& behaviour) {
    bool found = false;
    // The index alone is not proof: the slot must also hold this behaviour, otherwise it may still
    // be waiting in pending_.
    if (behaviour.registryIndex_ < behaviours_.size() && behaviours_[behaviour.registryIndex_] == &behaviour) {
        // Nulled rather than erased, because a pass may be walking the array by index.
        behaviours_[behaviour.registryIndex_] = nullptr;
        ++holes_;
        found = true;
    } else {
        auto it = std::find(pending_.begin(), pending_.end(), &behaviour);
        if (it != pending_.end()) {
            *it = nullptr;
            found = true;
        }
    }
    std::replace(toStart_.begin(), toStart_.end(), &behaviour, static_cast<Behaviour*>(nullptr));
    behaviour.registryIndex_ = kNoSlot;
    // Lowered only when an entry was found, so a second call for the same behaviour does not count
    // twice.
    if (found) --liveBehaviours_;
}

void Runtime::BehaviourEnabled(const Behaviour& behaviour) {
    if (!behaviour.started_) startsDue_ = true;
}

std::size_t Runtime::BehaviourCount() const { return liveBehaviours_; }

void Runtime::MergePending() {
    if (pending_.empty() && holes_ == 0) return;
    // Nulls must go before the sort, since RunsBefore dereferences its arguments.
    if (holes_ > 0) std::erase(behaviours_, nullptr);
    holes_ = 0;
    for (Behaviour* b : pending_) {
        if (!b) continue;
        behaviours_.push_back(b);
        toStart_.push_back(b);
        startsDue_ = true;
    }
    pending_.clear();
    callersStale_ = true;
    std::sort(behaviours_.begin(), behaviours_.end(), RunsBefore);
    // Slots have moved, so each index is renewed; UnregisterBehaviour finds its entry by it.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
}

void Runtime::RunStarts() {
    MergePending();
    // Behaviours that were waiting for their first enable keep waiting until one is enabled.
    if (!startsDue_) return;
    // Cleared before the batch runs, so a Start that enables a waiting behaviour sets it again and
    // the next pass picks that one up.
    startsDue_ = false;
    std::erase(toStart_, nullptr);
    if (toStart_.empty()) return;
    // RunsBefore is a total order (instance ids break ties), so sort needs no stable buffer.
    std::sort(toStart_.begin(), toStart_.end(), RunsBefore);
    // The batch and the list swap storage, so behaviours waiting for their first enable cost no
    // allocation frame after frame.
    std::vector<Behaviour*>& batch = startBatch_;
    batch.clear();
    batch.swap(toStart_);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Behaviour* b = batch[i];
        if (!b) continue;
        if (b->enableCalled_ && !b->IsDestroying() && !b->started_) {
            b->started_ = true;
            // A Start may destroy others of this batch at once: the registry nulls them here.
            toStart_.swap(batch);
            Guarded([&] { b->Start(); });
            toStart_.swap(batch);
        } else if (!b->started_ && !b->destroyed_) {
            toStart_.push_back(b);  // waits for its first enable
        }
    }
    // Behaviours queued to start while this batch ran stay for the next pass.
}

void Runtime::RebuildCallers() {
    // The order must match the list numbers chosen in ForEachStarted: 0 fixed, 1 update, 2 late.
    static constexpr std::array<unsigned, 3> kCallbacks{Behaviour::kFixedUpdate, Behaviour::kUpdate,
                                                        Behaviour::kLateUpdate};
    for (std::size_t list = 0; list < callers_.size(); ++list) {
        const unsigned callback = kCallbacks[list];
        std::vector<std::uint32_t>& callers = callers_[list];
        callers.clear();
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            const Behaviour* b = behaviours_[i];
            if (b && !(b->idleUpdates_ & callback)) callers.push_back(static_cast<std::uint32_t>(i));
        }
    }
    callersStale_ = false;
}

template <class F>
void Runtime::ForEachStarted(unsigned callback, F&& call) {
    // behaviours_ only changes in MergePending, never during a pass, so the indices hold; a
    // behaviour gone meanwhile is a null, one found idle in this pass is skipped from the next.
    if (callersStale_) RebuildCallers();
    const std::size_t list = callback == Behaviour::kFixedUpdate ? 0 : callback == Behaviour::kUpdate ? 1 : 2;
    const std::vector<std::uint32_t>& callers = callers_[list];
    for (std::size_t k = 0; k < callers.size(); ++k) {
        Behaviour* b = behaviours_[callers[k]];
        // Checked again for each call, as an earlier callback in the same pass may have disabled
        // or destroyed this behaviour.
        if (!b || (b->idleUpdates_ & callback) || !b->started_ || !b->enableCalled_ || b->IsDestroying()) continue;
        Guarded([&] { call(*b); });
    }
}

void Runtime::Step(float realDeltaSeconds) {
    TimeState& t = time_;
    const float dt = std::max(0.0f, realDeltaSeconds);
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.realtimeSinceStartup += dt;
    // Caps a long frame: 0.5 real seconds at scale 1 and a limit of 1/3 advances scaled time by
    // about 0.333, while the unscaled clocks take the full 0.5.
    const float scaled = std::min(dt * t.timeScale, t.maximumDeltaTime);
    t.deltaTime = scaled;
    t.time += scaled;

    for (RuntimeModule* m : ModulesNow()) m->PollInput();

    MergePending();
    t.accumulator += scaled;
    // Runs as many whole fixed steps as fit and carries the rest over. With a step of 0.02 and
    // nothing carried in, 0.05 gives two steps and leaves 0.01. The small tolerance keeps rounding
    // from delaying a step that is due. The fixed step must be above zero for the loop to end.
    while (t.accumulator + 1e-7 >= t.fixedDeltaTime) {
        t.accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        // Code that reads deltaTime inside a fixed step sees the step length; the frame's value is
        // put back after the module hooks.
        t.deltaTime = t.fixedDeltaTime;
        ForEachStarted(Behaviour::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        for (RuntimeModule* m : ModulesNow()) m->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        t.deltaTime = scaled;
    }
    // The tolerance can let a step run slightly early: 0.01999995 passes for 0.02 and leaves a
    // tiny negative remainder.
    if (t.accumulator < 0) t.accumulator = 0;

    // Comes after the fixed steps, so a behaviour started here gets Update this frame but its
    // first FixedUpdate in a later one.
    RunStarts();
    ForEachStarted(Behaviour::kUpdate, [](Behaviour& b) { b.Update(); });
    scheduler_->RunResumePhase(t.frameCount);
    ForEachStarted(Behaviour::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    for (RuntimeModule* m : ModulesNow()) m->Render();
    scheduler_->RunEndOfFrame();
    for (RuntimeModule* m : ModulesNow()) m->EndFrame();
    RunDeferredDestroys();
}

void Runtime::Run(float seconds, float dt) {
    // Runs whole frames, so the total may overshoot: 0.3 seconds with dt 0.125 takes three frames.
    // dt must be above zero.
    for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += dt) Step(dt);
}

void Runtime::WakeObject(GameObject& object) { object.Wake(); }

void Runtime::Destroy(GameObject& object) {
    // An object already marked is not queued or counted again.
    if (object.destroying_) return;
    ++destroyRequests_;
    object.MarkDestroying();
    destroyObjects_.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (component.destroying_) return;
    ++destroyRequests_;
    component.destroying_ = true;
    component.owner_->ComponentsChanged();
    destroyComponents_.emplace_back(&component);
}

void Runtime::DestroyTree(GameObject& object) {
    // Children are torn down before the object's own components. Indexing with a fresh size check
    // tolerates a list that grows during a callback.
    for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyTree(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->HandleDestroy();
}

void Runtime::FreeObject(GameObject& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == siblings.end()) return;
    // Ownership is taken out first, so the object's destructor runs when the sibling list is
    // already consistent.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

void Runtime::DestroyImmediate(GameObject& object) {
    Ref<GameObject> ref(&object);
    ++destroyRequests_;
    object.MarkDestroying();
    DestroyTree(object);
    // The destroy callbacks may have freed the object already; the weak reference tells.
    if (ref) FreeObject(object);
}

void Runtime::DestroyImmediate(Component& component) {
    Ref<Component> ref(&component);
    ++destroyRequests_;
    // A component that came through the deferred queue is already marked, and its owner was told
    // then.
    if (!component.destroying_) {
        component.destroying_ = true;
        component.owner_->ComponentsChanged();
    }
    component.HandleDestroy();
    if (ref) component.owner_->ReleaseComponent(component);
}

void Runtime::RunDeferredDestroys() {
    // OnDestroy may ask for more destroys: repeat until none are left (bounded against loops).
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        // Moved to a local list, so requests made by callbacks land in the emptied member and wait
        // for the next round. Whatever remains after 16 rounds stays queued for the next call.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get()) DestroyImmediate(*c);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            if (GameObject* o = ref.Get()) DestroyImmediate(*o);
        }
    }
}

void Runtime::StartWorker(std::function<void()> fn) { workers_.emplace_back(std::move(fn)); }

}  // namespace Engine
