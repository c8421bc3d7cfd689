/*
 * Checks how assets are found by folder and name, and what happens to a scene's behaviours when it
 * is cleaned or replaced. The loading tests mostly register assets in the runtime's registry and
 * ask ResourceManager for them. The cleaning tests attach Tallied behaviours and read their
 * counts, which tell how often each destroy step ran. Each test makes its own runtime first, since
 * the registry and scenes it uses belong to that runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utility/ResourceManager.h"

namespace {

using Quillfen::Utility::ResourceManager;
using Source = ResourceManager::AssetSource;

void AddText(Engine::Runtime& runtime, const std::string& path) {
    // The asset is named after the last part of the path. Without a slash, rfind gives npos, which
    // plus 1 wraps to 0, so the whole path becomes the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    runtime.Resources().Register<Engine::TextAsset>(path,
                                                    std::make_shared<Engine::TextAsset>(Engine::TextAsset{name, "{}"}));
}

TEST(ResourceManager, LoadReadsTheResourcesWhateverTheSource) {
    Engine::Testing::TestRuntime rt;
    rt->Resources().Register<Engine::TextAsset>(
        "data/responsemessage/401", std::make_shared<Engine::TextAsset>(Engine::TextAsset{"401", "{\"Title\":\"t\"}"}));
    for (Source source : {Source::AssetBundle, Source::Resource}) {
        // Folder and name are joined with a slash to form the registered path; both sources must
        // find the same entry.
        auto text = ResourceManager::Load<Engine::TextAsset>(source, "data/responsemessage", "401");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, "{\"Title\":\"t\"}");
    }
    EXPECT_FALSE(ResourceManager::Load<Engine::TextAsset>(Source::Resource, "data/responsemessage", "402"));
}

TEST(ResourceManager, SpritesAndMaterialsByFolderAndName) {
    Engine::Testing::TestRuntime rt;
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->name = "Home";
    rt->Resources().Register<Engine::UI::Sprite>("Backgrounds/Home", sprite);
    auto material = std::make_shared<Engine::Material>();
    material->name = "Sign_01";
    rt->Resources().Register<Engine::Material>("Monuments/Sign_01", material);

    // Compares pointers: the registered object itself comes back, not a copy.
    EXPECT_EQ(ResourceManager::LoadSprite("Backgrounds", "Home"), sprite);
    EXPECT_EQ(ResourceManager::LoadMaterial(Source::AssetBundle, "Monuments", "Sign_01"), material);
    EXPECT_EQ(ResourceManager::LoadMaterial(Source::Resource, "Monuments", "Sign_02"), nullptr);
    // Types are kept apart: a sprite path holds no material.
    EXPECT_EQ(ResourceManager::LoadMaterial(Source::Resource, "Backgrounds", "Home"), nullptr);
    // A load that finds nothing returns null and also logs the path it tried.
    EXPECT_TRUE(rt.Logs().Contains("Monuments/Sign_02"));
}

TEST(ResourceManager, PicturesOfTheAssetsFolderLoadAsSpritesAtNativeSize) {
    Engine::Testing::TestRuntime rt;
    struct Case {
        const char* folder;
        const char* name;
        Engine::Vector2 size;  // canvas units at native size = the file's px
    };
    // Nothing is registered here, so the sprites come from the picture files, and these sizes must
    // change along with the pictures.
    for (const Case& c : {Case{"Backgrounds", "Home", {960, 540}}, Case{"Sprites", "image.logo_quenxr", {528, 144}}}) {
        SCOPED_TRACE(c.name);
        auto sprite = ResourceManager::LoadSprite(c.folder, c.name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->NativeSize(), c.size);
        auto& image = Engine::GameObject::Create("image").AddComponent<Engine::UI::Image>();
        // The sprite has to be set first, because SetNativeSize takes its size from it.
        image.SetSprite(sprite);
        image.SetNativeSize();
        EXPECT_EQ(image.rectTransform().SizeDelta(), c.size);
    }
    EXPECT_FALSE(ResourceManager::LoadSprite("Backgrounds", "Nowhere"));
    EXPECT_TRUE(rt.Logs().Contains("Backgrounds/Nowhere"));
}

TEST(ResourceManager, LoadAllContainsKeepsMatchingNamesInLoadOrder) {
    Engine::Testing::TestRuntime rt;
    // Registered out of order on purpose to show the sorting. Of the six, STG102 fails on the text
    // and data/Other on the folder; XSTG1011 stays because it contains STG101. The entry under old
    // comes last, as lower-case letters sort after capitals.
    for (const char* path : {"data/SkidMarkTest/STG101_SkidMark_2", "data/SkidMarkTest/STG101_SkidMark_1",
                             "data/SkidMarkTest/STG102_SkidMark_1", "data/SkidMarkTest/old/STG101_SkidMark_9",
                             "data/SkidMarkTest/XSTG1011_SkidMark_1", "data/Other/STG101_SkidMark_3"}) {
        AddText(rt.Get(), path);
    }
    std::vector<std::string> names;
    for (const auto& t : ResourceManager::LoadAllContains<Engine::TextAsset>("data/SkidMarkTest", "STG101")) {
        names.push_back(t->name);
    }
    // The registry's order (by path); a sub-folder belongs to the folder; the text may sit anywhere.
    const std::vector<std::string> expected = {"STG101_SkidMark_1", "STG101_SkidMark_2", "XSTG1011_SkidMark_1",
                                               "STG101_SkidMark_9"};
    EXPECT_EQ(names, expected);
    // The match respects case, unlike the name lookup of an enumeration.
    EXPECT_TRUE(ResourceManager::LoadAllContains<Engine::TextAsset>("data/SkidMarkTest", "stg101").empty());
}

// Counts its destroy steps in a tally that outlives it; may fail or free a neighbour there.
class Tallied : public Engine::Behaviour {
public:
    // The tally is shared with the test, so it can still be read after the behaviour is gone.
    Tallied(std::shared_ptr<int> tally, bool fails = false) : tally_(std::move(tally)), fails_(fails) {}
    Engine::Ref<Engine::Behaviour> freeOnDestroy;  // destroyed at once from the destroy step

protected:
    void OnDestroy() override {
        // Counted before anything else, so that a step that throws still counts; the neighbour is
        // also freed before the throw.
        ++*tally_;
        if (Engine::Behaviour* other = freeOnDestroy.Get()) Engine::Runtime::Current().DestroyImmediate(*other);
        if (fails_) throw std::runtime_error("destroy step failed");
    }

private:
    std::shared_ptr<int> tally_;
    bool fails_;
};

TEST(ResourceManager, CleanSceneBehavioursRunsEachDestroyStepOnce) {
    Engine::Testing::TestRuntime rt;
    auto active = std::make_shared<int>(0);
    auto deactivated = std::make_shared<int>(0);
    auto neverAwake = std::make_shared<int>(0);
    auto destroying = std::make_shared<int>(0);
    auto failing = std::make_shared<int>(0);
    auto freed = std::make_shared<int>(0);

    Engine::GameObject& live = Engine::GameObject::Create("live");
    // Stays active, so the clean must leave it alone.
    live.AddComponent<Tallied>(active);

    Engine::GameObject& parent = Engine::GameObject::Create("parent");
    Engine::GameObject& child = Engine::GameObject::Create("child", &parent.transform());
    auto& fail = child.AddComponent<Tallied>(failing, true);
    child.AddComponent<Tallied>(deactivated);
    auto& victim = child.AddComponent<Tallied>(freed);
    // The failing step frees a behaviour of the same object while the clean is under way, so the
    // clean has to cope with one that disappears before its turn.
    fail.freeOnDestroy = Engine::Ref<Engine::Behaviour>(&victim);
    parent.SetActive(false);  // woken, then inactive in the hierarchy

    Engine::ObjectTemplate dormantTemplate{"dormant", [&](Engine::GameObject& root) {
                                               // Deactivated before the behaviour is added, which
                                               // keeps it from ever waking. The objects above are
                                               // active when theirs are added, so those wake first.
                                               root.SetActive(false);
                                               root.AddComponent<Tallied>(neverAwake);
                                           }};
    Engine::Instantiate(dormantTemplate);

    Engine::GameObject& dying = Engine::GameObject::Create("dying");
    auto& dyingBehaviour = dying.AddComponent<Tallied>(destroying);
    // Destruction is requested, but no frame has ended yet. The step must have run once when the
    // clean returns, and the frame's end must not run it again.
    rt->Destroy(dyingBehaviour);

    ResourceManager::CleanSceneBehaviours(rt->Scenes().ActiveScene());
    EXPECT_EQ(*active, 0);
    EXPECT_EQ(*deactivated, 1);
    EXPECT_EQ(*failing, 1);
    EXPECT_EQ(*freed, 1);       // freed by a neighbour's step, which ran its own step once
    EXPECT_EQ(*neverAwake, 0);  // never woke: nothing to undo
    EXPECT_EQ(*destroying, 1);
    // The exception is logged and does not stop the clean: the other behaviours of the same object
    // still got their step.
    EXPECT_TRUE(rt.Logs().Contains("destroy step failed", Engine::LogLevel::Exception));
    // Only the behaviours are removed; the object itself remains and can still be asked.
    EXPECT_EQ(child.GetComponent<Tallied>(), nullptr);
    EXPECT_NE(live.GetComponent<Tallied>(), nullptr);

    // Neither the end of the frame, a second clean nor unloading the scene repeats a step.
    rt.Step();
    ResourceManager::CleanSceneBehaviours(rt->Scenes().ActiveScene());
    // Unloading destroys what the cleans left, so the active behaviour gets its first and only
    // step here.
    rt->Scenes().UnloadAll();
    EXPECT_EQ(*deactivated, 1);
    EXPECT_EQ(*failing, 1);
    EXPECT_EQ(*freed, 1);
    EXPECT_EQ(*destroying, 1);
    EXPECT_EQ(*active, 1);  // the active one ends with its scene
}

TEST(ResourceManager, LoadSceneCleansTheActiveSceneOnly) {
    Engine::Testing::TestRuntime rt;
    auto inScene = std::make_shared<int>(0);
    auto persistent = std::make_shared<int>(0);
    Engine::GameObject& a = Engine::GameObject::Create("a");
    a.AddComponent<Tallied>(inScene);
    a.SetActive(false);
    Engine::GameObject& p = Engine::GameObject::Create("p");
    p.AddComponent<Tallied>(persistent);
    // Takes the object out of the active scene. Both objects are inactive when the scene loads, so
    // this call alone decides which one is cleaned.
    rt->Scenes().DontDestroyOnLoad(p);
    p.SetActive(false);

    ResourceManager::LoadScene(Source::Resource, "scene/login");
    // Checked without stepping a frame: the clean happens within the LoadScene call.
    EXPECT_EQ(*inScene, 1);
    EXPECT_EQ(*persistent, 0);
    EXPECT_NE(p.GetComponent<Tallied>(), nullptr);
}

}  // namespace
