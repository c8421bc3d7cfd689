#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestRuntime.h"
#include "framework/utility/KeptCast.h"

namespace {

// Two kinds of the same size, so that one may take the other's freed place.
class Wanted : public Engine::Behaviour {
public:
    int payload = 1;
};
class Other : public Engine::Behaviour {
public:
    int payload = 2;
};

TEST(KeptCast, AnswersAsTheCastDoesAlsoForAnObjectWhereAGoneOneWas) {
    Engine::Testing::TestRuntime rt;
    Engine::GameObject& holder = Engine::GameObject::Create("Holder");
    Quillfen::Utility::KeptCast<Wanted> cast;
    EXPECT_EQ(cast.Of(static_cast<Engine::Component*>(nullptr)), nullptr);

    Engine::Component* wanted = &holder.AddComponent<Wanted>();
    Engine::Component* other = &holder.AddComponent<Other>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cast.Of(other), nullptr);
        EXPECT_EQ(cast.Of(wanted), static_cast<Wanted*>(wanted));
    }

    // Freed, then new objects of the other kind, one of which the allocator may put where the
    // kept one was: none of them is taken for the kept answer.
    const void* freed = wanted;
    rt->DestroyImmediate(*wanted);
    bool reused = false;
    std::vector<Engine::Component*> made;
    for (int i = 0; i < 16 && !reused; ++i) {
        made.push_back(&holder.AddComponent<Other>());
        reused = made.back() == freed;
        EXPECT_EQ(cast.Of(made.back()), nullptr);
    }
    // And a new wanted one is found.
    Engine::Component* again = &holder.AddComponent<Wanted>();
    EXPECT_EQ(cast.Of(again), static_cast<Wanted*>(again));
}

}  // namespace
