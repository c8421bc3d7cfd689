/*
 * Checks when behaviour callbacks run, in what order, and what lookups return as objects and
 * components are switched on, off or destroyed. Recorder and Scripted append "label.Callback"
 * strings through the shared journal pointer, which the LifecycleTest fixture aims at its own
 * events vector. A typical test builds objects, steps the runtime and compares the strings with an
 * exact list, so an extra, absent or reordered callback fails it. TakeEvents also empties the
 * vector, so the next comparison covers only later callbacks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // The null test matters at teardown: the fixture's destructor clears journal before its
        // runtime member is destroyed, so a callback made by that destruction is dropped.
        if (journal) journal->push_back(label_ + "." + what);
    }
    std::string label_;
    int order_;
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { journal = &events; }
    ~LifecycleTest() override { journal = nullptr; }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // Declared before runtime, so it is built first and destroyed after it.
    std::vector<std::string> events;
    Testing::TestRuntime runtime;
};

TEST_F(LifecycleTest, AwakeRunsInsideInstantiationOfAnActiveTemplate) {
    ObjectTemplate t{"Thing", [](GameObject& root) {
                         root.AddComponent<Recorder>("root");
                         GameObject::Create("child", &root.transform()).AddComponent<Recorder>("child");
                         // Nothing wakes while the template is still being built.
                         EXPECT_TRUE(journal->empty());
                     }};
    Instantiate(t);
    // Waking goes object by object, parent first: root gets both Awake and OnEnable before child
    // gets its Awake. No frame has run, so all of it happens inside Instantiate.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
    ObjectTemplate t{"Thing", [](GameObject& root) {
                         root.SetActive(false);
                         root.AddComponent<Recorder>("a");
                     }};
    GameObject& object = Instantiate(t);
    runtime.Frames(2);
    EXPECT_TRUE(TakeEvents().empty());
    object.SetActive(true);
    // SetActive wakes the component before it returns, while Start waits for the next frame and
    // comes just ahead of the first Update.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    runtime.Step();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateInExecutionOrderThenCreationOrder) {
    GameObject& o = GameObject::Create("o");
    // Order 10 puts this one last though it is added first; the two at -5 tie, so the one added
    // earlier leads. The Start pass is finished before the Update pass begins.
    o.AddComponent<Recorder>("late", 10);
    o.AddComponent<Recorder>("first", -5);
    o.AddComponent<Recorder>("second", -5);
    TakeEvents();
    runtime.Step();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"first.Start", "second.Start", "late.Start", "first.Update",
                                                      "second.Update", "late.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmptyAfterwards) {
    GameObject& o = GameObject::Create("o");
    Ref<Recorder> recorder = &o.AddComponent<Recorder>("a");
    Ref<GameObject> handle = &o;
    runtime.Step();
    TakeEvents();
    // Destroy only marks the object here: the handle still reads as set and o can still be
    // queried. In the next step the marked component gets no Update, just OnDisable and then
    // OnDestroy.
    runtime->Destroy(o);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(o.IsDestroying());
    runtime.Step();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder.Get(), nullptr);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationEnablesWithoutNewAwake) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    runtime.Step();
    TakeEvents();
    parent.SetActive(false);
    // ActiveSelf is the child's own switch and stays on; ActiveInHierarchy also takes the parent
    // into account. So the child comes back by itself when the parent does.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    runtime.Step();
    parent.SetActive(true);
    runtime.Step();
    // The absent entries count too: no Update from the step spent inactive, and no second Awake or
    // Start after reactivation.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotStartedUntilEnabled) {
    GameObject& o = GameObject::Create("o");
    ObjectTemplate t{"x", [](GameObject& root) { root.AddComponent<Recorder>("a").SetEnabled(false); }};
    GameObject& inst = Instantiate(t, &o.transform());
    runtime.Frames(2);
    // Awake needs only an active object; OnEnable and Start also need the component enabled, so
    // two frames bring Awake alone.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.Awake"}));
    inst.GetComponent<Recorder>()->SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Thrower>();
    o.AddComponent<Recorder>("after");
    runtime.Step();
    EXPECT_TRUE(runtime.Logs().Contains("boom in update", LogLevel::Exception));
    EXPECT_EQ(events.back(), "after.Update");
}

TEST_F(LifecycleTest, LookupsFollowHierarchyAndActivity) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.transform());
    GameObject& grandchild = GameObject::Create("grand", &child.transform());
    auto& deep = grandchild.AddComponent<Recorder>("deep");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &deep);
    EXPECT_EQ(deep.GetComponentInParent<Recorder>(), &deep);
    EXPECT_EQ(root.transform().Find("child/grand"), &grandchild.transform());
    EXPECT_EQ(root.transform().Find("child/none"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), &deep);
    child.SetActive(false);
    // Only child was switched off, but grandchild below it counts as inactive too. These lookups
    // pass over inactive objects unless given true.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &deep);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), &deep);
}

// Not a behaviour: plain data on an object.
class PlainData : public Component {};

TEST_F(LifecycleTest, BehaviourLookupsSkipPlainComponentsAndDestroyedOnes) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.transform());
    PlainData& plain = root.AddComponent<PlainData>();
    auto& first = root.AddComponent<Recorder>("first");
    root.AddComponent<PlainData>();
    auto& second = root.AddComponent<Recorder>("second");
    auto& below = child.AddComponent<Recorder>("below");
    EXPECT_EQ(plain.AsBehaviour(), nullptr);
    EXPECT_EQ(first.AsBehaviour(), &first);
    EXPECT_EQ(root.GetComponent<Behaviour>(), &first);
    EXPECT_EQ(root.GetComponents<Behaviour>(), (std::vector<Behaviour*>{&first, &second}));
    EXPECT_EQ(root.GetComponentsInChildren<Behaviour>(), (std::vector<Behaviour*>{&first, &second, &below}));
    EXPECT_EQ(child.GetComponentInParent<Behaviour>(), &below);
    runtime->Destroy(first);
    EXPECT_EQ(root.GetComponent<Behaviour>(), &second);  // going already, though still there this frame
    EXPECT_EQ(root.GetComponents<Behaviour>(), (std::vector<Behaviour*>{&second}));
    EXPECT_EQ(root.GetComponent<PlainData>(), &plain);
}

TEST_F(LifecycleTest, ComponentsVersionMovesWithEveryChangeToWhatLookupsFind) {
    GameObject& object = GameObject::Create("object");
    GameObject& other = GameObject::Create("other");
    std::uint64_t seen = object.ComponentsVersion();
    // Each step must move the version exactly when the list of live components changed.
    const auto moved = [&] {
        const std::uint64_t now = object.ComponentsVersion();
        // Stores the new version while comparing, so each call answers only for the steps since
        // the previous call.
        return std::exchange(seen, now) != now;
    };
    auto& first = object.AddComponent<Recorder>("first");
    EXPECT_TRUE(moved());
    auto& second = object.AddComponent<PlainData>();
    EXPECT_TRUE(moved());
    other.AddComponent<PlainData>();
    first.SetEnabled(false);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<PlainData>(), &second);
    EXPECT_FALSE(moved()) << "adding elsewhere, enabling, activating and looking up change nothing";
    // One destruction moves the version twice: here when marked, and again when the component is
    // removed at the end of the frame. A repeated Destroy in between adds nothing.
    runtime->Destroy(first);
    EXPECT_TRUE(moved()) << "marked for destruction: lookups skip it already";
    runtime->Destroy(first);
    EXPECT_FALSE(moved());
    runtime.Frames(1);
    EXPECT_TRUE(moved()) << "removed at the end of the frame";
    auto& third = object.AddComponent<PlainData>();
    EXPECT_TRUE(moved());
    runtime->DestroyImmediate(third);
    EXPECT_TRUE(moved());
    EXPECT_EQ(object.GetComponents<PlainData>(), (std::vector<PlainData*>{&second}));
    runtime->Destroy(object);
    EXPECT_TRUE(moved()) << "the whole object going marks its components";
}

// Each callback noted and, where a script for that frame and callback is given, run.
class Scripted : public Behaviour {
public:
    using Script = std::function<void(int frame)>;
    // The three flags choose which frame callbacks are noted; the others go to the base class and
    // leave nothing in the journal. Start is noted whatever the flags.
    Scripted(std::string label, int order, bool fixed, bool update, bool late)
        : label_(std::move(label)), order_(order), fixed_(fixed), update_(update), late_(late) {}
    int ExecutionOrder() const override { return order_; }
    // Run after the callback's own note is written, so anything a script causes appears behind it
    // in the journal. An empty one is skipped.
    Script onStart, onUpdate;
    int frame = 0;  // set by the test before each step

protected:
    void Start() override {
        Note("Start");
        if (onStart) onStart(frame);
    }
    // Where a callback is not this one's, the base runs (once): from then on it is skipped.
    void FixedUpdate() override {
        if (!fixed_) return Behaviour::FixedUpdate();
        Note("Fixed");
    }
    void Update() override {
        if (!update_) return Behaviour::Update();
        Note("Update");
        if (onUpdate) onUpdate(frame);
    }
    void LateUpdate() override {
        if (!late_) return Behaviour::LateUpdate();
        Note("Late");
    }

private:
    void Note(const char* what) { journal->push_back(label_ + "." + what); }
    std::string label_;
    int order_;
    bool fixed_, update_, late_;
};

TEST_F(LifecycleTest, PassesSkipIdleCallbacksAndKeepOrderWhileBehavioursComeAndGo) {
    GameObject& o = GameObject::Create("o");
    // Orders are w -2, b -1, a and d 0, c 1. With a created before d, a pass runs w, b, a, d, c,
    // each noted only where its flags allow it.
    auto& a = o.AddComponent<Scripted>("a", 0, true, true, false);
    auto& b = o.AddComponent<Scripted>("b", -1, false, true, false);
    auto& c = o.AddComponent<Scripted>("c", 1, false, true, true);
    auto& d = o.AddComponent<Scripted>("d", 0, false, false, true);
    auto& waiting = o.AddComponent<Scripted>("w", -2, true, false, false);
    waiting.SetEnabled(false);
    // The loop below writes to each entry before a step, so the scripts must add e and take out c
    // as those come and go.
    std::vector<Scripted*> all{&a, &b, &c, &d, &waiting};
    // Frame 2: a makes e (ahead of everyone by order) in its Update: it starts in frame 3.
    a.onUpdate = [&](int frame) {
        if (frame != 2) return;
        auto& e = GameObject::Create("e").AddComponent<Scripted>("e", -3, false, true, true);
        all.push_back(&e);
    };
    // Frame 3: b destroys c at once, before c's turn in this Update pass, and enables the waiting
    // one, which starts in the next frame.
    b.onUpdate = [&](int frame) {
        if (frame != 3) return;
        // c must not be used as an object after this call; the erase below only compares its
        // address.
        runtime->DestroyImmediate(c);
        std::erase(all, &c);
        waiting.SetEnabled(true);
    };

    // Frames of one fixed step each. Before frame 6 a is disabled, before frame 7 enabled again.
    struct Frame {
        std::vector<std::string> calls;
    };
    // Row i holds frame i + 1, with the fixed pass first, then Start, Update and LateUpdate. A
    // behaviour therefore gets no FixedUpdate in the frame it starts: w is enabled in frame 3,
    // starts in frame 4 and first shows w.Fixed in frame 5.
    const std::vector<Frame> frames{
        // Nothing has started before the first fixed step; idle bases run once and are noted.
        {{"b.Start", "a.Start", "d.Start", "c.Start", "b.Update", "a.Update", "c.Update", "d.Late", "c.Late"}},
        {{"a.Fixed", "b.Update", "a.Update", "c.Update", "d.Late", "c.Late"}},
        {{"a.Fixed", "e.Start", "e.Update", "b.Update", "a.Update", "e.Late", "d.Late"}},
        {{"a.Fixed", "w.Start", "e.Update", "b.Update", "a.Update", "e.Late", "d.Late"}},
        {{"w.Fixed", "a.Fixed", "e.Update", "b.Update", "a.Update", "e.Late", "d.Late"}},
        {{"w.Fixed", "e.Update", "b.Update", "e.Late", "d.Late"}},
        {{"w.Fixed", "a.Fixed", "e.Update", "b.Update", "a.Update", "e.Late", "d.Late"}},
    };
    // Stepping by exactly the fixed step length gives one fixed pass per frame, which the rows
    // rely on.
    const float dt = runtime->Time().fixedDeltaTime;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        for (Scripted* s : all) s->frame = frame;
        // Disabling takes a out of both the fixed and the Update pass of frame 6. Once enabled
        // again it returns to its old place behind b, without a second Start.
        if (frame == 6) a.SetEnabled(false);
        if (frame == 7) a.SetEnabled(true);
        runtime.Step(dt);
        EXPECT_EQ(TakeEvents(), frames[i].calls) << "frame " << frame;
    }
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseAndSiblingOrderIsEditable) {
    GameObject& a = GameObject::Create("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetEulerAngles({0, 90, 0});
    GameObject& b = GameObject::Create("b");
    b.transform().SetPosition({10, 0, 5});
    b.transform().SetParent(&a.transform());
    // Had SetParent kept the local pose instead, local (10, 0, 5) under the turned parent would
    // come out at world (15, 0, -10), and both checks would fail.
    const Vector3 p = b.transform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    // Yaw 90 turns +Z to +X: the child 5 m ahead in world lies at local -X.
    EXPECT_NEAR(b.transform().LocalPosition().x, -5, 1e-4);
    // c arrives behind b, the child already there; moving it to the front shifts b from index 0 to
    // 1.
    GameObject& c = GameObject::Create("c", &a.transform());
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(&a.transform().GetChild(0), &c.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1u);
}

}  // namespace
}  // namespace Engine
