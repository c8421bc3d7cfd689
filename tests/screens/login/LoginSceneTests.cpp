#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "driving/audio/AudioManager.h"
#include "driving/scene/ErrorHandler.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneManager.h"
#include "engine/identity/BackendIdentity.h"
#include "engine/identity/ScriptedIdentity.h"
#include "engine/net/HttpTransfers.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestRuntime.h"
#include "facade/SessionData.h"
#include "framework/menu/MenuManager.h"
#include "localdata/PersistentLocalData.h"
#include "screens/login/LoginController.h"
#include "screens/popups/ConfirmationPopup.h"
#include "screens/popups/ErrorPopup.h"
#include "screens/popups/TermsAndConditionsNoticePopup.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"
#include "tests/screens/ScreenTaps.h"
#include "tests/services/BackendProcess.h"

namespace Zorvik::Menu::Login {
namespace {

using Quillfen::Menu::MenuManager;
using ::Service::LocalData::ServicePersistentLocalData;
using Services::Login::AccountType;
using Services::Testing::BackendProcess;

// The real local backend, one for the whole test program (the service clients keep the address
// they were made with); stopped and its folder removed when the program ends.
class BackendEnvironment : public ::testing::Environment {
public:
    BackendProcess& Get() {
        if (!process_) {
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
            process_ = std::make_unique<BackendProcess>(ZORVIK_BACKEND_EXE, folder_ / "backend.sqlite",
                                                        std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets/data/Stage");
            Services::ServiceConnections::Configure({"127.0.0.1", process_->Port(), process_->GameCenterPort()});
        }
        return *process_;
    }
    void TearDown() override {
        process_.reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("zorvik-login-backend-" + std::to_string(::getpid()));
    std::unique_ptr<BackendProcess> process_;
};

// Owned by gtest once registered.
BackendEnvironment* const backendEnvironment =
    static_cast<BackendEnvironment*>(::testing::AddGlobalTestEnvironment(new BackendEnvironment));

BackendProcess& Backend() { return backendEnvironment->Get(); }

std::string Address() { return Services::ServiceConnections::Current().LoginServiceUrl; }

class LoginScene : public ::testing::Test {
protected:
    LoginScene() : taps(rt) {
        EXPECT_TRUE(Backend().Running()) << Backend().FirstLine();
        ServicePersistentLocalData::ClearData();
        LocalData::PersistentLocalData::ClearData();
        Services::Credential::Clear();
        SessionData::SetAuthService(std::make_shared<Engine::Identity::BackendAuthService>(Address()));
        LoginController::SetSignInPlatform(
            std::make_shared<Engine::Identity::BackendSignInPlatform>(Address(), "budi"));
        Content::GameScenes::Register(rt.Get());
        // The lobby's load is what the start button asks for: recorded with the scene time.
        rt->Scenes().Register("MainMenu", [this](Engine::Scene&) { lobbyLoads.push_back(rt->Time().time); });
    }
    ~LoginScene() override {
        LoginController::SetSignInPlatform(nullptr);
        SessionData::SetAuthService(nullptr);
        Services::Credential::Clear();
        ServicePersistentLocalData::ClearData();
    }

    void Open() {
        ASSERT_TRUE(rt->Scenes().LoadScene("StartScene"));
        login = dynamic_cast<LoginController*>(MenuManager::Instance());
        ASSERT_NE(login, nullptr);
    }
    // The scene as the player first sees it: one frame drawn (layouts placed, the start step run).
    void OpenAndDraw() {
        Open();
        rt.Step();
    }
    void SetStoredKind(int kind) { ASSERT_TRUE(rt->Prefs().SetInt("LastUserAccType", kind).Ok()); }
    int StoredKind() { return rt->Prefs().GetInt("LastUserAccType", 0); }

    // Frames (with the network pumped) until done() or 20 s of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        auto& transfers = rt->Module<Engine::Net::HttpTransfers>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            transfers.Pump(std::chrono::milliseconds(2));
            rt.Step();
        }
        return true;
    }
    bool Settled() {
        return RunUntil([this] { return !login->IsSigningIn(); });
    }

    bool Shown(const Engine::Ref<Engine::GameObject>& canvas) const { return canvas && canvas->ActiveInHierarchy(); }
    bool SpinnerShown() const { return login->loadingController && login->loadingController->IsShown(); }
    template <class P>
    P* Top() const {
        return login->TopPopup() ? dynamic_cast<P*>(login->TopPopup()) : nullptr;
    }
    int BackendRequests(const std::string& route) {
        int count = 0;
        for (const std::string& line : Backend().Lines()) count += line.find(route) != std::string::npos;
        return count;
    }
    std::string Greeting() const { return login->welcomingText ? login->welcomingText->GetText() : ""; }

    Engine::Testing::TestRuntime rt;
    Testing::ScreenTaps taps;
    LoginController* login = nullptr;
    std::vector<double> lobbyLoads;  // scene time of each load of the lobby
};

const std::string kGreetingBudi = "Selamat datang, <color=#78C8C8>budi</color>";

TEST_F(LoginScene, TheStoredAccountKindDecidesWhatTheSceneShowsAndWhichSignInRuns) {
    struct Case {
        std::optional<int> stored;  // none: the key is absent
        bool loginAtWake;           // the login canvas right after waking
        bool greeted;               // ends on the welcome canvas
        bool loginAtEnd;            // ends on the login canvas
        bool spinnerSeen;           // the spinner showed at some point
        int codes;                  // sign-in codes asked of the backend
    };
    const std::vector<Case> cases = {
        {std::nullopt, true, false, true, false, 0}, {1, true, false, true, false, 0}, {2, false, true, false, true, 1},
        {3, false, false, true, false, 0},           {4, false, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        if (c.stored) {
            SetStoredKind(*c.stored);
        } else {
            ASSERT_TRUE(rt->Prefs().DeleteKey("LastUserAccType").Ok());
        }
        const int codesBefore = BackendRequests("/auth/code");
        Open();
        EXPECT_EQ(Shown(login->loginCanvas), c.loginAtWake);
        EXPECT_FALSE(Shown(login->welcomeCanvas));
        rt.Step();  // the scene's start step runs the automatic sign-in
        bool spinnerSeen = SpinnerShown();
        ASSERT_TRUE(RunUntil([&] {
            spinnerSeen = spinnerSeen || SpinnerShown();
            return !login->IsSigningIn();
        }));
        EXPECT_EQ(login->PopupCount(), 0u) << "no terms notice, no error";
        EXPECT_EQ(Shown(login->welcomeCanvas), c.greeted);
        EXPECT_EQ(Shown(login->loginCanvas), c.loginAtEnd);
        EXPECT_EQ(spinnerSeen, c.spinnerSeen);
        EXPECT_FALSE(SpinnerShown());
        EXPECT_EQ(BackendRequests("/auth/code") - codesBefore, c.codes);
        if (c.greeted) {
            EXPECT_EQ(Greeting(), kGreetingBudi);
        }
        EXPECT_EQ(login->termsAndConditionsToggle->Value, c.stored && *c.stored >= 2);
        EXPECT_FALSE(login->appleLoginButton->gameObject().ActiveSelf());
        EXPECT_FALSE(login->experimentalLoginButton->gameObject().ActiveSelf());
        EXPECT_TRUE(login->playGamesLoginButton->gameObject().ActiveSelf());
    }
}

TEST_F(LoginScene, TheSceneStartsTheSignInMusic) {
    Open();
    rt.Step();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->CurrBGMName(), "BGM.Login");
}

TEST_F(LoginScene, EverySignInPassesTheTermsGate) {
    struct Case {
        const char* name;
        bool toggleOn;           // ticked before the press
        const char* noticeMove;  // "enter", "close", or "" (no notice expected)
        bool signsIn;
    };
    const std::vector<Case> cases = {
        {"toggle on", true, "", true},
        {"off + enter", false, "enter", true},
        {"off + close", false, "close", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rt->Prefs().DeleteKey("LastUserAccType").Ok());
        Open();
        rt.Step();
        if (c.toggleOn) {
            taps.PressAt(taps.CentreOf(login->termsAndConditionsToggle->gameObject()));
            rt.Step();
        }
        ASSERT_EQ(login->termsAndConditionsToggle->Value, c.toggleOn);
        const int codesBefore = BackendRequests("/auth/code");
        taps.Tap(login->playGamesLoginButton->gameObject());
        rt.Step();
        auto* notice = Top<TermsAndConditionsNoticePopup>();
        EXPECT_EQ(notice != nullptr, std::string(c.noticeMove) != "");
        if (notice) {
            EXPECT_FALSE(SpinnerShown());
            taps.Tap(std::string(c.noticeMove) == "enter" ? notice->enterButton->gameObject()
                                                          : notice->closeButton->gameObject());
        }
        bool spinnerSeen = false;
        ASSERT_TRUE(RunUntil([&] {
            spinnerSeen = spinnerSeen || SpinnerShown();
            return !login->IsSigningIn();
        }));
        EXPECT_EQ(spinnerSeen, c.signsIn);
        EXPECT_EQ(Shown(login->welcomeCanvas), c.signsIn);
        EXPECT_EQ(BackendRequests("/auth/code") - codesBefore, c.signsIn ? 1 : 0);
        EXPECT_EQ(login->termsAndConditionsToggle->Value, c.signsIn);
        EXPECT_EQ(StoredKind(), c.signsIn ? 2 : 0);
    }
}

TEST_F(LoginScene, APlayGamesSignInGreetsThePlayerAndStoresTheKindOnlyOnceTheProfileArrived) {
    SetStoredKind(1);
    OpenAndDraw();
    login->termsAndConditionsToggle->SetValue(true);
    taps.Tap(login->playGamesLoginButton->gameObject());
    // Until the profile is there, the stored kind is the old one.
    ASSERT_TRUE(RunUntil([&] {
        if (!Shown(login->welcomeCanvas)) {
            EXPECT_EQ(StoredKind(), 1);
        }
        return !login->IsSigningIn();
    }));
    EXPECT_EQ(StoredKind(), 2);
    EXPECT_EQ(Greeting(), kGreetingBudi);
    ASSERT_NE(Services::Credential::Current(), nullptr);
    EXPECT_FALSE(Services::Credential::Current()->UserId().empty());
    EXPECT_EQ(ServicePersistentLocalData::GetUserName().Value(), "budi");
    EXPECT_EQ(ServicePersistentLocalData::GetAccountType().Value(), AccountType::GooglePlay);
    ASSERT_TRUE(ServicePersistentLocalData::AuthToken().Ok());
    // Neither the ID token nor the one-time code reaches the log.
    EXPECT_FALSE(rt.Logs().Contains(Services::Credential::Current()->UserId()));
    EXPECT_FALSE(rt.Logs().Contains(ServicePersistentLocalData::AuthToken().Value()));
}

TEST_F(LoginScene, AFailedServerLoginLeavesTheStoredKindAndHidesTheSpinner) {
    // An authentication service that hands out a token the server does not know.
    auto auth = std::make_shared<Engine::Identity::ScriptedAuthService>();
    auth->signIns = {std::string("not-a-token")};
    auth->idTokens = {std::string("still-not-a-token")};
    SessionData::SetAuthService(auth);
    SetStoredKind(1);
    OpenAndDraw();
    login->termsAndConditionsToggle->SetValue(true);
    taps.Tap(login->playGamesLoginButton->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(StoredKind(), 1);
    EXPECT_FALSE(SpinnerShown());
    EXPECT_TRUE(Shown(login->loginCanvas));
    EXPECT_FALSE(Shown(login->welcomeCanvas));
}

TEST_F(LoginScene, ARefusedSignInShowsWhyWithTheSpinnerHidden) {
    struct Case {
        const char* name;
        bool platformRefuses;
        std::string reason;
        bool automatic;  // the stored kind signs in at start
    };
    const std::vector<Case> cases = {
        {"the platform", true, std::string(LoginController::kNotAuthenticated), false},
        {"the authentication service", false, "sign-in refused", false},
        {"the platform, automatic sign-in", true, std::string(LoginController::kNotAuthenticated), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto platform = std::make_shared<Engine::Identity::ScriptedSignInPlatform>();
        platform->authenticates = !c.platformRefuses;
        platform->codes = {"code-1"};
        LoginController::SetSignInPlatform(platform);
        auto auth = std::make_shared<Engine::Identity::ScriptedAuthService>();
        auth->signIns = {std::nullopt};
        SessionData::SetAuthService(auth);
        SetStoredKind(c.automatic ? 2 : 0);
        OpenAndDraw();
        if (!c.automatic) {
            login->termsAndConditionsToggle->SetValue(true);
            taps.Tap(login->playGamesLoginButton->gameObject());
        }
        ASSERT_TRUE(RunUntil([&] { return Top<ErrorPopup>() != nullptr; }));
        EXPECT_EQ(Top<ErrorPopup>()->message->GetText(), "Login GooglePlay gagal. " + c.reason);
        EXPECT_FALSE(SpinnerShown());
        taps.Tap(Top<ErrorPopup>()->okButton->gameObject());
        ASSERT_TRUE(Settled());
        EXPECT_EQ(login->PopupCount(), 0u);
        EXPECT_TRUE(Shown(login->loginCanvas));
        EXPECT_EQ(StoredKind(), c.automatic ? 2 : 0);
    }
}

TEST_F(LoginScene, APressWhileASignInRunsIsIgnored) {
    OpenAndDraw();
    login->termsAndConditionsToggle->SetValue(true);
    const int codesBefore = BackendRequests("/auth/code");
    taps.Tap(login->playGamesLoginButton->gameObject());
    rt.Step();
    EXPECT_TRUE(login->IsSigningIn());
    taps.Tap(login->playGamesLoginButton->gameObject());
    login->OnGoogleLoginPressed();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(BackendRequests("/auth/code") - codesBefore, 1);
    EXPECT_EQ(BackendRequests("/auth/token") >= 1, true);
    EXPECT_TRUE(Shown(login->welcomeCanvas));
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(LoginScene, TheStartButtonLoadsTheLobbyOnce1Point3SecondsAfterTheFirstPress) {
    SetStoredKind(2);
    Open();
    ASSERT_TRUE(RunUntil([&] { return Shown(login->welcomeCanvas); }));
    const Engine::Vector2 start = taps.CentreOf(login->startButton->gameObject());
    const double pressed = rt->Time().time;
    taps.PressAt(start);
    taps.Release(start);
    rt.Seconds(0.5f);
    taps.PressAt(start);
    taps.Release(start);
    rt.Seconds(0.7f);
    EXPECT_TRUE(lobbyLoads.empty());
    rt.Seconds(1.0f);
    ASSERT_EQ(lobbyLoads.size(), 1u);
    EXPECT_GE(lobbyLoads[0] - pressed, LoginController::kStartDelaySeconds);
    EXPECT_LT(lobbyLoads[0] - pressed, LoginController::kStartDelaySeconds + 0.2);
}

TEST_F(LoginScene, BackOnTheRootAsksBeforeQuitting) {
    auto& platform = rt->Module<Engine::Platform>();
    Open();
    rt.Step();
    for (const bool confirm : {false, true}) {
        taps.Back();
        auto* question = Top<ConfirmationPopup>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->message->GetText(), "APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?");
        EXPECT_EQ(question->confirmText->GetText(), "KELUAR");
        EXPECT_EQ(question->cancelText->GetText(), "BATAL");
        taps.Tap(confirm ? question->confirmButton->gameObject() : question->cancelButton->gameObject());
        rt.Frames(3);
        EXPECT_EQ(platform.QuitRequested(), confirm);
    }
}

TEST_F(LoginScene, TheExperimentalSignInShowsOnlyWithTheMarkerAndSaysWhyItCannotLink) {
    std::ofstream(Engine::Paths::PersistentDataPath() / "USE_EXPERIMENTAL") << "";
    OpenAndDraw();
    ASSERT_TRUE(login->experimentalLoginButton->gameObject().ActiveSelf());
    login->termsAndConditionsToggle->SetValue(true);
    taps.Tap(login->experimentalLoginButton->gameObject());
    ASSERT_TRUE(RunUntil([&] { return Top<ErrorPopup>() != nullptr; }));
    EXPECT_EQ(Top<ErrorPopup>()->message->GetText(),
              "Login GooglePlay gagal. " + std::string(LoginController::kCannotLink));
    EXPECT_FALSE(SpinnerShown());
    taps.Tap(Top<ErrorPopup>()->closeButton->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Shown(login->loginCanvas));
    EXPECT_EQ(StoredKind(), 0);
}

TEST_F(LoginScene, TheTermsButtonOpensTheFullTerms) {
    Open();
    rt.Step();
    taps.Tap(login->termsAndConditions->gameObject());
    rt.Step();
    ASSERT_NE(login->TopPopup(), nullptr);
    EXPECT_EQ(login->TopPopup()->Path(), "login/termsandconditions");
    taps.Back();
    EXPECT_EQ(login->PopupCount(), 0u);
    EXPECT_FALSE(login->termsAndConditionsToggle->Value);
}

TEST_F(LoginScene, TheFacadesFailuresReachTheErrorPopupThroughTheScenesHandler) {
    OpenAndDraw();
    Engine::Task<int> answer = ErrorHandler::Handle("error_networkunstable");
    rt.Step();
    auto* popup = Top<ErrorPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message->GetText(), std::string(ErrorPopup::kNetworkUnstableText));
    taps.Tap(popup->okButton->gameObject());
    rt.Step();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 1);
}

}  // namespace
}  // namespace Zorvik::Menu::Login
