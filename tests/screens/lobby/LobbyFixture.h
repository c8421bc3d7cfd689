// The real main-menu scene over the real local backend: one backend per test program (the
// service clients keep the address they were made with), a new player signed in for each test,
// frames stepped with the network pumped, and pointer presses at the centres of the objects a
// player would touch.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/scenes/GameScenes.h"
#include "driving/scene/SceneList.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/identity/BackendIdentity.h"
#include "engine/net/HttpTransfers.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "facade/SessionData.h"
#include "framework/input/Button.h"
#include "framework/menu/MenuManager.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/services/BackendProcess.h"
#include "tests/services/RunRecordForms.h"

namespace LobbyTests {

// The backend of this test program, started on first use and stopped at exit.
class Backend {
public:
    static Backend& Get() {
        static Backend backend;
        return backend;
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(process->Port()) + "/"; }
    bool Running() const { return process && process->Running(); }

private:
    Backend() {
        folder = std::filesystem::temp_directory_path() / ("zorvik-lobby-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        process = std::make_unique<Zorvik::Services::Testing::BackendProcess>(
            ZORVIK_BACKEND_EXE, folder / "backend.sqlite",
            std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage");
        if (process->Running()) {
            Zorvik::Services::ServiceConnections::Configure({"127.0.0.1", process->Port(), process->GameCenterPort()});
        }
    }
    ~Backend() {
        process.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::unique_ptr<Zorvik::Services::Testing::BackendProcess> process;
};

class LobbyTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;  // the lobby's pace (s)

    LobbyTest() {
        Engine::UI::UISystem::Current().SetScreenSize({1920.0f, 1080.0f});
        Zorvik::Content::GameScenes::Register(rt.Get());
        Service::LocalData::ServicePersistentLocalData::ClearData();
    }
    ~LobbyTest() override {
        Zorvik::SessionData::SetAuthService(nullptr);
        Zorvik::Services::Credential::Clear();
        Service::LocalData::ServicePersistentLocalData::ClearData();
    }

    void SetUp() override { ASSERT_TRUE(Backend::Get().Running()) << "the local backend did not start"; }

    // One frame with the network pumped.
    void Frame(float dt = kFrame) {
        rt->Module<Engine::Net::HttpTransfers>().Pump(std::chrono::milliseconds(1));
        rt.Step(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the condition holds (at most 20 s of wall clock); false on time-out.
    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }
    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    void AwaitVoid(Engine::Task<void> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
    }

    // Signs a new player in as the login scene does: platform code, ID token, credential, login.
    void SignIn(const std::string& player) {
        const std::string address = Backend::Get().Address();
        Zorvik::SessionData::SetAuthService(std::make_shared<Engine::Identity::BackendAuthService>(address));
        Engine::Identity::BackendSignInPlatform platform(address, player);
        ASSERT_TRUE(Await(platform.Authenticate()));
        const std::string code = Await(platform.RequestServerAuthCode());
        ASSERT_TRUE(Service::LocalData::ServicePersistentLocalData::SetUserAuth(code).Ok());
        const std::string token =
            Await(Zorvik::SessionData::AuthenticateAccount(Zorvik::Services::Login::AccountType::GooglePlay, code));
        ASSERT_FALSE(token.empty());
        ASSERT_TRUE(Zorvik::Services::Credential::New(token, player).Ok());
        ASSERT_TRUE(Await(Zorvik::SessionData::Login(token)).has_value());
        ASSERT_TRUE(Service::LocalData::ServicePersistentLocalData::SetUserName(player).Ok());
    }
    // A quick-mode record of the signed-in player: final time "mm:ss.fff", drift points.
    void PostRecord(int track, const std::string& finalTime, int points) {
        auto form = Zorvik::Services::Testing::QuickRun(0, track, "00:" + finalTime, points, 0, 0);
        ASSERT_TRUE(Await(Zorvik::SessionData::AddRecord(std::move(form))).has_value());
    }

    // Loads the main-menu scene and waits for its manager.
    void OpenLobby() {
        rt->Scenes().LoadScene(Zorvik::SceneList::MainMenu);
        ASSERT_TRUE(Until([] { return Quillfen::Menu::MenuManager::Instance() != nullptr; }));
        Frames(3);
    }

    static Engine::GameObject* Find(const std::string& name) { return Engine::FindObjectByName(name); }
    template <class T>
    static T* FindComponent() {
        return Engine::FindObjectOfType<T>(true);
    }
    // Presses and releases at the centre of the object's rectangle, as a finger would.
    void Tap(Engine::GameObject& object) {
        const Engine::UI::Rect r = Engine::UI::RectTransform::Of(object).ScreenRect();
        const Engine::Vector2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        auto& events = Engine::UI::EventSystem::Current();
        events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Down, at);
        Frame();
        events.InjectPointer(Engine::UI::EventSystem::kMouseId, Engine::UI::PointerPhase::Up, at);
        Frame();
    }
    void Tap(const std::string& name) {
        Engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
    // Whether a press at the centre of the object reaches it (its own or a child's hit target).
    static bool Touchable(Engine::GameObject& object) {
        const Engine::UI::Rect r = Engine::UI::RectTransform::Of(object).ScreenRect();
        const auto hits = Engine::UI::UISystem::Current().RaycastAll({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        return !hits.empty() && hits.front().gameObject.Get() &&
               (hits.front().gameObject.Get() == &object ||
                hits.front().gameObject.Get()->transform().IsChildOf(object.transform()));
    }

    Engine::Testing::TestRuntime rt;
};

}  // namespace LobbyTests
