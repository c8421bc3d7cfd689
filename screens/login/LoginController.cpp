/*
 * Signs the player in, remembers the account kind for the next launch and switches between the
 * login and the welcome canvas. OnAwake wires the buttons and may choose an automatic sign-in,
 * which Start begins through the same handlers as the buttons. BeginSignIn lets one routine run at
 * a time; PlayGamesSignIn passes the terms gate, gets a server code and goes through Login and
 * GetProfile, which brings up the welcome canvas. The sign-in routines finish by calling
 * EndSignIn, which clears signingIn and brings the login canvas back unless the welcome canvas is
 * up.
 */
#include "screens/login/LoginController.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "driving/audio/AudioManager.h"
#include "driving/audio/SoundPath.h"
#include "driving/scene/SceneList.h"
#include "engine/core/Awaitables.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/identity/BackendIdentity.h"
#include "engine/platform/Platform.h"
#include "facade/SessionData.h"
#include "localdata/PersistentLocalData.h"
#include "screens/popups/ConfirmationPopup.h"
#include "screens/popups/ErrorPopup.h"
#include "screens/popups/TermsAndConditionsNoticePopup.h"
#include "screens/popups/TermsAndConditionsPopup.h"
#include "services/Credential.h"
#include "services/ServiceConnections.h"
#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Menu::Login {

using ::Service::LocalData::ServicePersistentLocalData;
using Keys = LocalData::PersistentLocalData::Login;

namespace {

// A failed write is only logged, so the sign-in goes on when something cannot be stored.
void Report(const Engine::Status& status, const char* what) {
    if (!status.Ok()) Engine::Log::Warning(std::string(what) + " could not be stored: " + status.ErrorMessage());
}

}  // namespace

// The platform is held by SessionData rather than by the controller; PlayGamesSignIn and
// GetProfile both reach it through SignInPlatform.
void LoginController::SetSignInPlatform(std::shared_ptr<Engine::Identity::SignInPlatform> platform) {
    SessionData::SetSignInPlatform(std::move(platform));
}

Engine::Identity::SignInPlatform& LoginController::SignInPlatform() { return SessionData::SignInPlatform(); }

// ---- lifecycle ----

void LoginController::OnAwake() {
    if (playGamesLoginButton) playGamesLoginButton->ButtonUp.Subscribe(*this, [this] { OnGooglePlayLoginPressed(); });
    if (googleLoginButton) googleLoginButton->ButtonUp.Subscribe(*this, [this] { OnGoogleLoginPressed(); });
    if (appleLoginButton) appleLoginButton->ButtonUp.Subscribe(*this, [this] { OnAppleLoginPressed(); });
    if (termsAndConditions) termsAndConditions->ButtonUp.Subscribe(*this, [this] { OnTnCPressed(); });
    if (experimentalLoginButton) {
        experimentalLoginButton->ButtonUp.Subscribe(*this, [this] { OnGoogleAndPlayGamesPressed(); });
    }
    if (startButton) startButton->ButtonDown.Subscribe(*this, [this] { OnStartPressed(); });

    if (playGamesLoginButton) playGamesLoginButton->Show();
    if (appleLoginButton) appleLoginButton->Hide();
    if (experimentalLoginButton) {
        // Given an error_code, exists does not throw; a path that cannot be checked counts as no
        // marker.
        std::error_code error;
        const bool marker =
            std::filesystem::exists(Engine::Paths::PersistentDataPath() / std::string(kExperimentalMarker), error);
        if (marker) {
            experimentalLoginButton->Show();
        } else {
            experimentalLoginButton->Hide();
        }
    }

    const int stored = Engine::Runtime::Current().Prefs().GetInt(Keys::LastUserAccType, 0);
    // Only these three kinds lead to an automatic sign-in; another stored value shows the login
    // canvas. Both canvases stay hidden during the attempt, and setting the toggle lets TermsGate
    // pass without its notice.
    if (stored == static_cast<int>(AccountType::GooglePlay) || stored == static_cast<int>(AccountType::Apple) ||
        stored == static_cast<int>(AccountType::Google)) {
        if (loginCanvas) loginCanvas->SetActive(false);
        if (welcomeCanvas) welcomeCanvas->SetActive(false);
        SetToggle(true);
        // Routines start once the controller is enabled: the sign-in begins in the start step.
        autoSignIn = static_cast<AccountType>(stored);
    } else {
        if (loginCanvas) loginCanvas->SetActive(true);
        if (welcomeCanvas) welcomeCanvas->SetActive(false);
    }
}

void LoginController::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(SoundPath::BGM_Login);
    // exchange resets autoSignIn as it is read, so the stored choice is used up by this one start.
    switch (std::exchange(autoSignIn, AccountType::None)) {
        case AccountType::GooglePlay:
            OnGooglePlayLoginPressed();
            break;
        case AccountType::Apple:
            OnAppleLoginPressed();
            break;
        case AccountType::Google:
            OnGoogleLoginPressed();
            break;
        default:
            break;
    }
}

void LoginController::OnDestroy() {
    // No Google sign-in client runs here to disconnect; the base lets go of the current manager.
    MenuManager::OnDestroy();
}

// ---- buttons ----

void LoginController::OnGooglePlayLoginPressed() { BeginSignIn(PlayGamesSignIn(false)); }

void LoginController::OnGoogleAndPlayGamesPressed() { BeginSignIn(PlayGamesSignIn(true)); }

void LoginController::OnGoogleLoginPressed() { BeginSignIn(GoogleSignIn()); }

void LoginController::OnAppleLoginPressed() { BeginSignIn(AppleSignIn()); }

void LoginController::OnTnCPressed() {
    // The answer of the full terms is not used.
    (void)MenuManager::ShowPopup<int>(std::string(TermsAndConditionsPopup::kPath));
}

void LoginController::OnStartPressed() {
    // Ignores further presses during the delay in StartGame, so the main menu is requested once.
    if (starting) return;
    starting = true;
    if (startButton) startButton->DisableInput();
    StartRoutine(StartGame());
}

void LoginController::BackOnRoot() { StartRoutine(AskToQuit()); }

// ---- sign-in ----

void LoginController::BeginSignIn(Engine::Routine routine) {
    // One sign-in at a time: a second press would sign in twice and race for the screen.
    if (signingIn) return;
    // Set before the routine starts: if it finishes at once, its EndSignIn clears the flag,
    // whereas setting it afterwards would leave it set and block later sign-ins.
    signingIn = true;
    // Covers a routine that has already ended or did not start; EndSignIn may run twice with the
    // same outcome.
    if (!StartRoutine(std::move(routine)).IsRunning()) EndSignIn();
}

void LoginController::EndSignIn() {
    signingIn = false;
    if (loadingController) loadingController->Hide();
    // The active welcome canvas is the sign of success, so no result is passed in. After a failed
    // automatic sign-in, where OnAwake hid both canvases, this is what brings the login buttons
    // back.
    const bool welcomed = welcomeCanvas && welcomeCanvas->ActiveSelf();
    if (!welcomed && loginCanvas) loginCanvas->SetActive(true);
}

void LoginController::SetToggle(bool on) {
    if (termsAndConditionsToggle) termsAndConditionsToggle->SetValue(on);
}

// Passes at once when the toggle is on; otherwise the notice must be answered with 1. A popup that
// cannot be opened counts as a refusal. The sign-in routines set the toggle after a pass, so a
// later attempt skips the notice.
Engine::Task<bool> LoginController::TermsGate() {
    if (termsAndConditionsToggle && termsAndConditionsToggle->Value) co_return true;
    Engine::Task<int> notice = MenuManager::ShowPopup<int>(std::string(TermsAndConditionsNoticePopup::kPath));
    if (!notice.Valid()) co_return false;
    const int answer = co_await notice;
    co_return answer == 1;
}

Engine::Routine LoginController::PlayGamesSignIn(bool linkAccounts) {
    const bool accepted = co_await TermsGate();
    if (!accepted) {
        EndSignIn();
        co_return;
    }
    if (loadingController) loadingController->Show();
    SetToggle(true);
    co_await Engine::NextFrame();

    Engine::Identity::SignInPlatform& platform = SignInPlatform();
    // Failures are collected in a string because C++ does not allow co_await inside a catch block,
    // and LoginFailed has to be awaited.
    std::string failure;
    std::string code;
    try {
        const bool authenticated = co_await platform.Authenticate();
        if (!authenticated) {
            failure = kNotAuthenticated;
        } else {
            code = co_await platform.RequestServerAuthCode();
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        if (loadingController) loadingController->Hide();
        co_await LoginFailed(AccountType::GooglePlay, failure);
        EndSignIn();
        co_return;
    }
    Report(ServicePersistentLocalData::SetUserAccountType(AccountType::GooglePlay), "The account kind");
    Report(ServicePersistentLocalData::SetUserAuth(code), "The authorisation code");

    if (linkAccounts) {
        // Linking needs the player's Google account next to the Play Games one; the stand-in
        // sign-in of this platform knows no Google accounts, so the linking ends here, said so.
        Engine::Identity::AuthService& auth = SessionData::AuthService();
        // Having no signed-in user counts as not linked. One Google entry among the providers is
        // enough.
        const Engine::Identity::AuthUser* user = auth.CurrentUser();
        bool linked = false;
        if (user) {
            for (auto provider : user->providers) linked = linked || provider == Engine::Identity::Provider::Google;
        }
        if (!linked) {
            if (loadingController) loadingController->Hide();
            co_await LoginFailed(AccountType::GooglePlay, std::string(kCannotLink));
            EndSignIn();
            co_return;
        }
        // Signing out comes after the check, which reads the current user, and before Login
        // authenticates with the Play Games code.
        auth.SignOut();
    }
    co_await Login(AccountType::GooglePlay, code);
    EndSignIn();
}

Engine::Routine LoginController::GoogleSignIn() {
    const bool accepted = co_await TermsGate();
    if (accepted) {
        if (loadingController) loadingController->Show();
        SetToggle(true);
        // Google accounts sign in nowhere on this platform: the attempt stops here.
        co_await Engine::NextFrame();
    }
    EndSignIn();
}

Engine::Routine LoginController::AppleSignIn() {
    const bool accepted = co_await TermsGate();
    if (accepted) SetToggle(true);
    EndSignIn();
}

// Trades the platform's code for an ID token, logs in with it and loads the profile. Only a failed
// token exchange shows a message from here: an empty result of the login or profile call just
// returns false, and EndSignIn puts the login canvas back.
Engine::Task<bool> LoginController::Login(AccountType accountType, std::string token) {
    Engine::Ref<LoginController> self(this);
    std::string idToken;
    std::string failure;
    try {
        idToken = co_await SessionData::AuthenticateAccount(accountType, std::move(token));
        // An empty token counts as a failure even without an exception, so no login is tried with
        // it.
        if (idToken.empty()) failure = "no ID token";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The controller may have been destroyed during the wait; its members must not be touched
    // then.
    if (!self) co_return false;
    if (!failure.empty()) {
        if (loadingController) loadingController->Hide();
        co_await LoginFailed(accountType, failure);
        co_return false;
    }
    // The token itself is never written to the log.
    Report(Services::Credential::New(idToken, ""), "The credential");
    auto login = co_await SessionData::Login(idToken);
    if (!self || !login) co_return false;
    co_return co_await GetProfile(accountType);
}

Engine::Task<bool> LoginController::GetProfile(AccountType accountType) {
    Engine::Ref<LoginController> self(this);
    auto profile = co_await SessionData::GetProfile();
    if (!self || !profile) co_return false;
    Engine::Preferences& prefs = Engine::Runtime::Current().Prefs();
    // Another player's local data is dropped before anything is written below, so the name and
    // account kind stored here are not cleared with it.
    if (prefs.GetInt(Keys::LastUserId, 0) != profile->user_id) LocalData::PersistentLocalData::ClearData();
    // A player who has not registered yet has no user name on the server: the platform's name
    // greets them.
    std::string userName = profile->username.value_or("");
    if (userName.empty()) userName = SignInPlatform().PlayerName();
    Report(ServicePersistentLocalData::SetUserName(userName), "The user name");
    // Written only once the profile is there, because OnAwake takes this value as the reason to
    // sign in automatically at a later launch.
    Report(prefs.SetInt(Keys::LastUserAccType, static_cast<int>(accountType)), "The account kind");
    WelcomeLayout(userName);
    co_return true;
}

void LoginController::WelcomeLayout(const std::string& userName) {
    if (loginCanvas) loginCanvas->SetActive(false);
    if (welcomeCanvas) welcomeCanvas->SetActive(true);
    if (welcomingText) welcomingText->SetText(std::string(kGreeting) + userName + std::string(kGreetingEnd));
}

Engine::Task<void> LoginController::LoginFailed(AccountType accountType, std::string reason) {
    std::string text = std::string(kLoginFailed);
    // kLoginFailed must contain both {0} and {1}: without a marker find returns npos and replace
    // throws. The count 3 is the length of a marker.
    text.replace(text.find("{0}"), 3, AccountTypeName(accountType));
    text.replace(text.find("{1}"), 3, reason);
    Engine::Task<int> popup = MenuManager::ShowPopup<int>(std::string(ErrorPopup::kPath), {text});
    if (!popup.Valid()) co_return;
    const int answer = co_await popup;
    (void)answer;  // not used: the player only reads why
}

std::string LoginController::AccountTypeName(AccountType accountType) {
    switch (accountType) {
        case AccountType::None:
            return "None";
        case AccountType::Facebook:
            return "Facebook";
        case AccountType::GooglePlay:
            return "GooglePlay";
        case AccountType::Apple:
            return "Apple";
        case AccountType::Google:
            return "Google";
    }
    // Reached by a number that matches no enumerator, which a cast can produce; it is shown as
    // digits.
    return std::to_string(static_cast<int>(accountType));
}

// ---- start and quit ----

Engine::Routine LoginController::StartGame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SoundPath::SFX_GameStartButton);
    co_await Engine::Delay(kStartDelaySeconds);
    // The button, already disabled by OnStartPressed, stays visible through the delay and
    // disappears right before the scene load is requested.
    if (startButton) startButton->Hide();
    Engine::Runtime::Current().Scenes().LoadSceneAsync(std::string(SceneList::MainMenu));
}

Engine::Routine LoginController::AskToQuit() {
    Engine::Task<int> answer =
        MenuManager::ShowPopup<int>(std::string(ConfirmationPopup::kPath),
                                    {std::string(kQuitQuestion), std::string(kQuitConfirm), std::string(kQuitCancel)});
    // Only the answer 1 quits; a popup that cannot be opened, or another answer, leaves the game
    // running.
    if (!answer.Valid()) co_return;
    const int confirmed = co_await answer;
    if (confirmed != 1) co_return;
    if (auto* platform = Engine::Runtime::Current().FindModule<Engine::Platform>()) platform->RequestQuit();
}

}  // namespace Zorvik::Menu::Login
