/*
 * Builds the game's runtime headless on the given folders and ports, then plays it frame by frame.
 * Waits test a condition between frames, lookups read the labels on screen, and presses go through
 * the input queue. Press ties them together: it waits until ButtonLabelled finds an object that
 * Pressable accepts, then queues the pointer going down and up at its centre. Time passes for the
 * game as frames are stepped, so whatever waits for it has to step them.
 */
#include "tests/journey/JourneyGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "app/GameStart.h"
#include "driving/scene/SceneList.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"

namespace Zorvik::Journey {
namespace {

// The opacity the screen gives the object: its canvas groups' alphas multiplied.
float Opacity(const Engine::GameObject& object) {
    // Groups at 0.5 and 0.08 give 0.04, which is below the 0.05 the label searches ask for. A
    // group that ignores its parents still counts itself, then ends the climb.
    float alpha = 1.0f;
    for (const Engine::Transform* at = &object.transform(); at; at = at->Parent()) {
        if (const auto* group = at->gameObject().GetComponent<Engine::UI::CanvasGroup>()) {
            alpha *= group->alpha;
            if (group->ignoreParentGroups) break;
        }
    }
    return alpha;
}

// A press can be taken on down, up or click, so one of the three handlers is enough to make an
// object a target.
bool Reacts(const Engine::GameObject& object) {
    return object.GetComponent<Engine::UI::IPointerDownHandler>() ||
           object.GetComponent<Engine::UI::IPointerUpHandler>() ||
           object.GetComponent<Engine::UI::IPointerClickHandler>();
}

}  // namespace

JourneyGame::JourneyGame(const JourneyPlace& place) {
    // What the executable reads from its environment: where the data and the backend are, and
    // whom the platform's sign-in stand-in reports.
    ::setenv("ZORVIK_DATA_DIR", place.dataFolder.c_str(), 1);
    ::setenv("ZORVIK_BACKEND_HOST", "127.0.0.1", 1);
    ::setenv("ZORVIK_BACKEND_PORT", std::to_string(place.backendPort).c_str(), 1);
    ::setenv("ZORVIK_GAMECENTER_PORT", std::to_string(place.gameCenterPort).c_str(), 1);
    ::setenv("ZORVIK_PLAYER", place.player.c_str(), 1);
    // Taken before the runtime is built. The member lock_ is declared before runtime_ and so
    // destroyed after it, which keeps the lock for as long as the game exists. A refused lock is
    // recorded as a failed check, and the constructor goes on.
    auto lock = LocalData::DataFolderLock::Acquire(place.dataFolder);
    EXPECT_TRUE(lock.Ok()) << lock.ErrorMessage();
    if (lock) lock_ = std::make_unique<LocalData::DataFolderLock>(std::move(lock).Value());
    Engine::RuntimeOptions options;
    options.dataDirectory = place.dataFolder;
    options.cacheDirectory = place.dataFolder.parent_path() / "cache";
    options.assetsDirectory = Engine::Testing::TestRuntime::SourceAssets();
    options.headless = true;
    runtime_ = App::GameStart::Build(options);
    runtime_->Scenes().LoadScene(SceneList::StartScene);
}

JourneyGame::~JourneyGame() = default;

std::string JourneyGame::SceneName() { return runtime_->Scenes().ActiveScene().Name(); }

std::string JourneyGame::MenuPath() {
    const auto* menus = Quillfen::Menu::MenuManager::Instance();
    return menus ? menus->CurrentPath() : "?";
}

void JourneyGame::Frame() {
    runtime_->Module<Engine::Net::HttpTransfers>().Pump(std::chrono::milliseconds(1));
    runtime_->Step(kFrame);
}

void JourneyGame::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

bool JourneyGame::Until(const std::function<bool()>& done, const std::string& what) {
    // Real time bounds the wait rather than a frame count, because the backend's answers take real
    // time however fast frames are stepped. The condition is tested before the deadline, so one
    // that already holds passes without a frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::string shown;
            for (const std::string& label : Labels()) shown += " [" + label + "]";
            // This failure is not fatal by itself: the caller decides by the returned false
            // whether the leg can go on.
            ADD_FAILURE() << "waited in vain for " << what << " (scene " << SceneName() << ", menu \"" << MenuPath()
                          << "\"; the screen shows" << shown << ")";
            return false;
        }
        Frame();
    }
    return true;
}

bool JourneyGame::UntilMenu(const std::string& path) {
    // The start scene is ruled out because a root menu there would read as "" too and pass for the
    // lobby's home.
    if (!Until([&] { return SceneName() != SceneList::StartScene && MenuPath() == path; },
               "the menu \"" + path + "\"")) {
        return false;
    }
    // One second is 60 frames. The path is compared again because the menu may have moved on
    // meanwhile; in that case false is returned without a failure added here.
    Seconds(1.0f);
    return MenuPath() == path;
}

// A '<' opens a tag and the next '>' closes it, so "<b>Red</b>" gives "Red". A '>' outside a tag
// is kept, while a '<' that is never closed drops the rest of the text.
std::string JourneyGame::Plain(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            plain += c;
        }
    }
    return plain;
}

std::vector<std::string> JourneyGame::Labels() {
    std::vector<std::string> labels;
    for (Engine::UI::Text* text : Engine::FindObjectsOfType<Engine::UI::Text>()) {
        if (!text->IsActiveAndEnabled() || Opacity(text->gameObject()) < 0.05f) continue;
        // A text that is empty once its tags are gone is no label.
        if (std::string plain = Plain(text->GetText()); !plain.empty()) labels.push_back(std::move(plain));
    }
    return labels;
}

Engine::UI::Text* JourneyGame::Label(const std::string& plain) {
    for (Engine::UI::Text* text : Engine::FindObjectsOfType<Engine::UI::Text>()) {
        if (!text->IsActiveAndEnabled() || Opacity(text->gameObject()) < 0.05f) continue;
        if (Plain(text->GetText()) == plain) return text;
    }
    return nullptr;
}

Engine::GameObject* JourneyGame::ButtonLabelled(const std::string& plain) {
    // The same words may stand on a title and on a button, or on a button under a popup: the
    // one a press reaches wins.
    Engine::GameObject* covered = nullptr;
    // Climbs from each matching text, its own object included, to the nearest ancestor that reacts
    // and looks no further up. The first pressable one is returned at once, otherwise the first
    // that was covered or switched off. A result that is not null may therefore still refuse a
    // press, and null means no matching text has a reacting object.
    for (Engine::UI::Text* text : Engine::FindObjectsOfType<Engine::UI::Text>()) {
        if (!text->IsActiveAndEnabled() || Opacity(text->gameObject()) < 0.05f) continue;
        if (Plain(text->GetText()) != plain) continue;
        for (Engine::Transform* at = &text->gameObject().transform(); at; at = at->Parent()) {
            if (!Reacts(at->gameObject())) continue;
            if (Pressable(at->gameObject())) return &at->gameObject();
            if (!covered) covered = &at->gameObject();
            break;
        }
    }
    return covered;
}

Engine::GameObject* JourneyGame::Named(const std::string& name) { return Engine::FindObjectByName(name); }

Engine::Vector2 JourneyGame::CentreOf(Engine::GameObject& object) {
    return Engine::UI::RectTransform::Of(object).ScreenRect().Center();
}

bool JourneyGame::Pressable(Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // A switched-off button may still be hit by the ray, so its own state is asked first.
    if (const auto* button = object.GetComponent<Quillfen::Input::Button>(); button && !button->Active()) return false;
    const auto hits = Engine::UI::UISystem::Current().RaycastAll(CentreOf(object));
    if (hits.empty() || !hits.front().gameObject.Get()) return false;
    Engine::GameObject& top = *hits.front().gameObject.Get();
    // The topmost hit may be a child of the object, such as the label drawn on a button; anything
    // else in front covers it.
    return &top == &object || top.transform().IsChildOf(object.transform());
}

bool JourneyGame::Press(const std::string& label) {
    Engine::GameObject* button = nullptr;
    if (!Until(
            [&] {
                // Looked up anew on each pass, since the object may come, go or be replaced
                // between frames. The pointer used after the wait is from the pass that succeeded,
                // with no frame stepped in between.
                button = ButtonLabelled(label);
                return button && Pressable(*button);
            },
            "a button labelled \"" + label + "\" to press")) {
        return false;
    }
    PressObject(*button);
    return true;
}

bool JourneyGame::PressNamed(const std::string& name) {
    Engine::GameObject* object = nullptr;
    if (!Until(
            [&] {
                object = Named(name);
                return object && Pressable(*object);
            },
            "the object \"" + name + "\" to press")) {
        return false;
    }
    PressObject(*object);
    return true;
}

// Does not wait or test: if something covers the centre, that gets the press instead.
void JourneyGame::PressObject(Engine::GameObject& object) { PressAt(CentreOf(object)); }

void JourneyGame::PressAt(Engine::Vector2 at) {
    auto& input = runtime_->Module<Engine::InputSystem>();
    // Down and up get a frame each, so the game sees the pointer held before it is let go.
    input.QueuePointerDown(Engine::kMousePointerId, at);
    Frame();
    input.QueuePointerUp(Engine::kMousePointerId, at);
    Frame();
}

void JourneyGame::Key(Engine::KeyCode key) {
    auto& input = runtime_->Module<Engine::InputSystem>();
    input.QueueKeyDown(key);
    Frame();
    input.QueueKeyUp(key);
    Frame();
}

void JourneyGame::Type(const std::string& text) {
    runtime_->Module<Engine::InputSystem>().QueueText(text);
    Frame();
}

}  // namespace Zorvik::Journey
