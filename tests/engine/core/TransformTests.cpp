/*
 * Checks that the world poses a Transform keeps agree with poses computed from scratch, whatever
 * was written, reparented or destroyed in between. Fresh walks up the parents using local values
 * only, and ExpectCurrent compares its result with the Transform's own answers. Reading a pose is
 * part of the test, because a kept value can only go stale after it has been read; the order of
 * reads and writes therefore matters throughout. The last tests cover the world version, the
 * combined position and rotation write, and the watch flags and counts built on the same change
 * tracking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestRuntime.h"

namespace Engine {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The world pose worked out afresh from the local poses up the chain, with nothing kept.
Pose Fresh(const Transform& t) {
    const Transform* parent = t.Parent();
    // A root has nothing above it, so its local pose is its world pose; this ends the recursion.
    if (!parent) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    const Pose up = Fresh(*parent);
    // The local position is scaled, then turned, then shifted. With the fixture's values, parent's
    // local (0, 1, 4) under root's scale of 2 becomes (0, 2, 8); root turns about y, which leaves
    // that 2 alone, and root's own y of 2 makes a world y of 4. The grouping and the place of
    // Normalized matter too: rounding differs if they change, and the comparison in ExpectCurrent
    // is exact.
    return {up.position + up.rotation * Vector3::Scale(up.scale, t.LocalPosition()),
            (up.rotation * t.LocalRotation()).Normalized(), Vector3::Scale(up.scale, t.LocalScale())};
}

// Exact: the kept pose must be the very numbers a fresh walk gives.
void ExpectCurrent(const Transform& t, const std::string& where) {
    // The trace adds the step and the object's name to a failure, since the same three checks run
    // for many objects.
    SCOPED_TRACE(where + " / " + t.gameObject().Name());
    const Pose fresh = Fresh(t);
    EXPECT_EQ(t.Position(), fresh.position);
    EXPECT_EQ(t.Rotation(), fresh.rotation);
    EXPECT_EQ(t.LossyScale(), fresh.scale);
}

class TransformCacheTest : public ::testing::Test {
protected:
    // Builds the chain root, parent, child and a separate root called other. The turns and uneven
    // scales make an error in the order of operations show up in the numbers. Members are
    // initialised in declaration order, so rt must stay declared before the objects, and each
    // parent before its child.
    TransformCacheTest()
        : root(GameObject::Create("root")),
          parent(GameObject::Create("parent", &root.transform())),
          child(GameObject::Create("child", &parent.transform())),
          other(GameObject::Create("other")) {
        root.transform().SetLocalPosition({1, 2, 3});
        root.transform().SetLocalEulerAngles({0, 30, 0});
        root.transform().SetLocalScale({2, 2, 2});
        parent.transform().SetLocalPosition({0, 1, 4});
        parent.transform().SetLocalEulerAngles({10, 0, 20});
        child.transform().SetLocalPosition({3, 0, -1});
        child.transform().SetLocalScale({1, 0.5f, 1});
        other.transform().SetLocalPosition({-5, 0, 7});
        other.transform().SetLocalEulerAngles({0, -45, 0});
        other.transform().SetLocalScale({1, 3, 1});
    }

    void ExpectAllCurrent(const std::string& where) {
        // Besides checking, this reads each of the four world poses, so a call before a write
        // gives every object a pose that the write could leave stale.
        for (GameObject* o : {&root, &parent, &child, &other}) ExpectCurrent(o->transform(), where);
    }

    Testing::TestRuntime rt;
    GameObject& root;
    GameObject& parent;
    GameObject& child;
    GameObject& other;
};

TEST_F(TransformCacheTest, WritesAnywhereInTheChainReachWhatWasReadBefore) {
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // The cases run in order on the same objects and nothing is reset, so each one starts from the
    // poses the earlier ones left.
    const std::vector<Case> cases = {
        {"grandparent moved",
         [this] {
             root.transform().SetLocalPosition({9, -1, 2});
         }},
        {"grandparent turned",
         [this] {
             root.transform().SetLocalEulerAngles({0, 0, 75});
         }},
        {"grandparent scaled",
         [this] {
             root.transform().SetLocalScale({1, 4, 0.5f});
         }},
        {"parent set in world space",
         [this] {
             parent.transform().SetPosition({0, 0, 0});
         }},
        {"parent rotated in world space",
         [this] {
             parent.transform().Rotate({0, 90, 0}, true);
         }},
        {"child translated",
         [this] {
             child.transform().Translate({0, 0, 2});
         }},
        {"child looks at a point",
         [this] {
             child.transform().LookAt({10, 10, 10});
         }},
        {"unrelated object moved",
         [this] {
             other.transform().SetLocalPosition({1, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        // This read is what gives the case its force: without it a pose might be computed for the
        // first time after the write and be right by accident.
        ExpectAllCurrent(std::string("before ") + c.name);
        c.write();
        ExpectAllCurrent(std::string("after ") + c.name);
    }
}

TEST_F(TransformCacheTest, GrandchildNotReadInBetweenStillFollowsRepeatedMoves) {
    // Only the middle object is read between the moves; the grandchild is read at the end.
    ExpectCurrent(child.transform(), "first read");
    root.transform().SetLocalPosition({4, 4, 4});
    // After this read parent is current again while child has not been read since root moved. The
    // writes that follow therefore meet a chain in which some objects were read recently and
    // others were not, and child must still catch up with all of them.
    ExpectCurrent(parent.transform(), "middle read");
    root.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalPosition({1, 0, 0});
    root.transform().SetLocalPosition({-4, 0, 0});
    ExpectCurrent(child.transform(), "last read");
}

TEST_F(TransformCacheTest, ChildWrittenAfterItsParentWasRead) {
    ExpectCurrent(parent.transform(), "parent read");
    child.transform().SetLocalPosition({0, 7, 0});
    ExpectCurrent(child.transform(), "child written");
    child.transform().SetPosition({2, 2, 2});
    // A tolerance is needed here because the world position is converted to a local one and back,
    // through root's and parent's turns and scale. The check on the next line can stay exact,
    // since both of its sides start from the same stored local values.
    EXPECT_NEAR((child.transform().Position() - Vector3{2, 2, 2}).Magnitude(), 0.0f, 1e-4f);
    ExpectCurrent(child.transform(), "child placed in world space");
    ExpectCurrent(parent.transform(), "parent unchanged");
}

TEST_F(TransformCacheTest, ReparentingFollowsTheNewParentOnly) {
    for (const bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "world pose kept" : "local pose kept");
        Transform& t = child.transform();
        // The previous pass ended with child as a root, so it is put back under parent first.
        // Passing false keeps its local pose.
        t.SetParent(&parent.transform(), false);
        ExpectAllCurrent("under the old parent");
        const Vector3 before = t.Position();
        t.SetParent(&other.transform(), worldPositionStays);
        ExpectAllCurrent("moved under another");
        if (worldPositionStays) {
            EXPECT_NEAR((t.Position() - before).Magnitude(), 0.0f, 1e-4f);
        }
        const Vector3 under = t.Position();
        parent.transform().SetLocalPosition({50, 50, 50});
        // Exact equality is right here, because nothing in child's present chain was written since
        // the last read.
        EXPECT_EQ(t.Position(), under);  // the old parent no longer moves it
        other.transform().Translate({0, -8, 0}, true);
        ExpectCurrent(t, "new parent moved");
        // Guards the check above: it would also pass if the new parent's move had changed nothing.
        EXPECT_NE(t.Position(), under);
        t.SetParent(nullptr, worldPositionStays);
        ExpectAllCurrent("made a root");
    }
}

TEST_F(TransformCacheTest, ReparentingAnObjectCarriesItsChildren) {
    ExpectCurrent(child.transform(), "read under root");
    // Only parent is reparented; child keeps parent as its parent, yet its world pose now depends
    // on other instead of root.
    parent.transform().SetParent(&other.transform(), false);
    ExpectAllCurrent("subtree moved under another");
    other.transform().SetLocalEulerAngles({0, 180, 0});
    ExpectAllCurrent("new grandparent turned");
}

TEST_F(TransformCacheTest, SiblingOrderDoesNotMovePoses) {
    GameObject& sibling = GameObject::Create("sibling", &root.transform());
    sibling.transform().SetLocalPosition({0, 0, 9});
    const Vector3 p = parent.transform().Position(), s = sibling.transform().Position();
    sibling.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.transform().Position(), p);
    EXPECT_EQ(sibling.transform().Position(), s);
    // Moving the shared parent after the reordering shows that both branches are still reached by
    // its changes, not just the one now in front.
    root.transform().SetLocalPosition({0, 3, 0});
    ExpectCurrent(sibling.transform(), "first sibling");
    ExpectCurrent(child.transform(), "child of the second");
}

TEST_F(TransformCacheTest, DestroyedParentsLeaveMovedChildrenCorrect) {
    // The Ref tests false once its object has been destroyed, so it can be checked when a plain
    // reference could no longer be used.
    Ref<GameObject> lost(&child);
    child.transform().SetParent(&other.transform());
    const Vector3 kept = child.transform().Position();
    // From here on the fixture's parent refers to a destroyed object, so this test must not call
    // ExpectAllCurrent and checks the survivors one by one.
    rt->DestroyImmediate(parent);
    EXPECT_TRUE(lost);  // it had left before its old parent went
    EXPECT_EQ(child.transform().Position(), kept);
    ExpectCurrent(child.transform(), "after the old parent went");

    GameObject& temporary = GameObject::Create("temporary", &other.transform());
    child.transform().SetParent(&temporary.transform());
    temporary.transform().SetLocalPosition({0, 5, 0});
    ExpectCurrent(child.transform(), "under a temporary parent");
    const Vector3 moved = child.transform().Position();
    EXPECT_NE(moved, kept);
    // Without a second argument the world pose is kept, which is why the position can be compared
    // with moved further down.
    child.transform().SetParent(nullptr);
    rt->Destroy(temporary);
    // Destroy, unlike DestroyImmediate above, leaves the removal to the runtime, so a step is run
    // before the check.
    rt.Step();
    // other was the grandparent by way of temporary; child must no longer follow it.
    other.transform().SetLocalPosition({9, 9, 9});
    EXPECT_NEAR((child.transform().Position() - moved).Magnitude(), 0.0f, 1e-4f);
    ExpectCurrent(child.transform(), "a root after its parent went");

    GameObject& doomed = GameObject::Create("doomed", &other.transform());
    Ref<GameObject> doomedRef(&doomed);
    rt->DestroyImmediate(other);
    EXPECT_FALSE(doomedRef);  // children go with their parent
    root.transform().SetLocalPosition({0, 0, 0});
    ExpectCurrent(root.transform(), "root after the others went");
}

TEST_F(TransformCacheTest, WorldVersionChangesExactlyWhenTheWorldPoseMay) {
    const std::uint64_t start = child.transform().WorldVersion();
    EXPECT_EQ(child.transform().WorldVersion(), start);  // reading changes nothing
    other.transform().SetLocalPosition({3, 3, 3});
    // Asking for the sibling index is a read as well and must leave the version alone.
    child.transform().GetSiblingIndex();
    EXPECT_EQ(child.transform().WorldVersion(), start);

    root.transform().SetLocalScale({1, 1, 1});
    const std::uint64_t afterRoot = child.transform().WorldVersion();
    EXPECT_NE(afterRoot, start);
    child.transform().SetParent(&other.transform());
    const std::uint64_t afterReparent = child.transform().WorldVersion();
    EXPECT_NE(afterReparent, afterRoot);
    // Several writes between two reads: one new value, never an old one again.
    other.transform().SetLocalPosition({0, 0, 0});
    other.transform().SetLocalPosition({3, 3, 3});
    // other stood at (3, 3, 3) when afterReparent was read, went to the origin and came back, so
    // child's pose is the same as it was then. The version must differ all the same: it tells that
    // writes happened, not that the pose ended up different. Code comparing versions may thus redo
    // work for an equal pose, but does not miss a change.
    const std::uint64_t afterTwo = child.transform().WorldVersion();
    EXPECT_NE(afterTwo, afterReparent);
    EXPECT_NE(afterTwo, start);
    ExpectCurrent(child.transform(), "after the writes");
}

// Writing position and rotation at once gives the very local pose the two writes give one after
// the other, under a turned and scaled parent and at the root.
TEST_F(TransformCacheTest, PositionAndRotationAtOnceEqualTheTwoWrites) {
    // Each pair shares a parent, or has none, so equal world input must give equal local values.
    // The twins need not copy their partners' starting poses, because position and rotation are
    // both overwritten.
    GameObject& twin = GameObject::Create("twin", &parent.transform());
    GameObject& rootTwin = GameObject::Create("rootTwin");
    // The second factor has a length of about 1.00005, so the product is slightly off unit length.
    // This shows that both ways of writing treat such input alike.
    const Quaternion turned = Quaternion::Euler(12.5f, -70, 33) * Quaternion{0.01f, 0, 0, 1};  // not unit
    const struct {
        GameObject* once;
        GameObject* twice;
    } pairs[] = {{&child, &twin}, {&other, &rootTwin}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.once->Name());
        pair.once->transform().SetPositionAndRotation({4, -2, 7.25f}, turned);
        pair.twice->transform().SetPosition({4, -2, 7.25f});
        pair.twice->transform().SetRotation(turned);
        // The comparison is exact, so the combined write has to reach the same rounding as the two
        // separate ones.
        EXPECT_EQ(pair.once->transform().LocalPosition(), pair.twice->transform().LocalPosition());
        EXPECT_EQ(pair.once->transform().LocalRotation(), pair.twice->transform().LocalRotation());
        ExpectCurrent(pair.once->transform(), "written at once");
    }
}

// A watched transform raises its flag for every change that may move its world pose, and for
// nothing else; the watcher clears the flag and reads the pose, as a sync does.
TEST_F(TransformCacheTest, AWatchedTransformRaisesItsFlagWhenItsWorldPoseMayChange) {
    bool moved = false;
    Transform& watched = parent.transform();
    // Watch takes the flag by reference and the Transform sets it later, so the flag must live
    // until the last Unwatch; here both watches are withdrawn before the local goes away.
    watched.Watch(moved);
    watched.Watch(moved);  // a second watcher shares the flag
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool raises;
    };
    // The order matters: the last two cases rely on the earlier one that moved the watched object
    // from root to other. After it, other's moves must raise the flag and root's must not.
    const Case cases[] = {
        {"another root written",
         [&] {
             other.transform().SetLocalPosition({0, 0, 1});
         },
         false},
        {"a child written",
         [&] {
             child.transform().SetLocalPosition({1, 1, 1});
         },
         false},
        {"only read", [&] { (void)root.transform().Position(); }, false},
        {"itself written",
         [&] {
             watched.SetLocalEulerAngles({0, 5, 0});
         },
         true},
        {"its parent scaled",
         [&] {
             root.transform().SetLocalScale({3, 3, 3});
         },
         true},
        {"written at once",
         [&] {
             watched.SetPositionAndRotation({1, 1, 1}, Quaternion::Identity());
         },
         true},
        {"moved under another parent", [&] { watched.SetParent(&other.transform()); }, true},
        {"its new parent moved",
         [&] {
             other.transform().Translate({1, 0, 0});
         },
         true},
        {"its old parent moved",
         [&] {
             root.transform().Translate({1, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Clearing the flag and then reading puts each case at the same starting point, so a
        // raised flag can only come from its own change.
        moved = false;
        (void)watched.WorldVersion();
        c.apply();
        EXPECT_EQ(moved, c.raises);
    }
    // Watches are counted: two calls to Watch need two calls to Unwatch, and the flag keeps
    // working after the first.
    watched.Unwatch();
    moved = false;
    (void)watched.WorldVersion();
    watched.SetLocalPosition({2, 2, 2});
    EXPECT_TRUE(moved);  // still one watcher
    watched.Unwatch();
    moved = false;
    (void)watched.WorldVersion();
    watched.SetLocalPosition({3, 3, 3});
    EXPECT_FALSE(moved);
}

// Each transform counts the watches on it and below it, and the counts follow the objects as they
// move in the hierarchy and as watchers leave.
TEST_F(TransformCacheTest, WatchCountsFollowTheHierarchy) {
    // One flag serves three transforms here, because this test looks at the counts and not at the
    // flag.
    bool moved = false;
    child.transform().Watch(moved);
    parent.transform().Watch(moved);
    // child's watch is counted at child, parent and root, while parent's is counted at parent and
    // root, giving 1, 2 and 2 from the bottom up.
    EXPECT_EQ(root.transform().WatchesHereAndBelow(), 2u);
    EXPECT_EQ(parent.transform().WatchesHereAndBelow(), 2u);
    EXPECT_EQ(child.transform().WatchesHereAndBelow(), 1u);

    // The moved subtree takes its whole count along: root drops from 2 to 0 and other rises from 0
    // to 2.
    parent.transform().SetParent(&other.transform());
    EXPECT_EQ(root.transform().WatchesHereAndBelow(), 0u);
    EXPECT_EQ(other.transform().WatchesHereAndBelow(), 2u);
    // Only child's own watch goes back to root; parent's stays behind under other, so each side
    // has 1.
    child.transform().SetParent(&root.transform());
    EXPECT_EQ(other.transform().WatchesHereAndBelow(), 1u);
    EXPECT_EQ(root.transform().WatchesHereAndBelow(), 1u);
    GameObject& leaf = GameObject::Create("leaf", &child.transform());
    leaf.transform().Watch(moved);
    // leaf lies two levels below root, so its watch must be added all the way up: child's 1 and
    // leaf's 1 make 2.
    EXPECT_EQ(root.transform().WatchesHereAndBelow(), 2u);
    leaf.transform().Unwatch();
    child.transform().Unwatch();
    parent.transform().Unwatch();
    // child and parent were watched in one place and released in another. Zero everywhere shows
    // that each release was taken off the present ancestors and that the former ones kept no
    // remainder.
    for (GameObject* o : {&root, &parent, &child, &other, &leaf}) {
        EXPECT_EQ(o->transform().WatchesHereAndBelow(), 0u) << o->Name();
    }
}

}  // namespace
}  // namespace Engine
