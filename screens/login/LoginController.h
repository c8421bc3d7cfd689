// The sign-in scene's menu manager: wires the sign-in buttons, gates every sign-in on the terms,
// signs the player in with the game platform, the authentication service and the server, greets
// the player by the profile's name and, on the start button, loads the lobby. A returning player
// is signed in at once with the account kind stored at the last successful sign-in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/identity/SignInPlatform.h"
#include "engine/ui/Text.h"
#include "framework/input/Button.h"
#include "framework/input/ToggleButton.h"
#include "framework/menu/MenuManager.h"
#include "screens/common/LoadingController.h"
#include "services/login/AccountType.h"

namespace Zorvik::Menu::Login {

class LoginController : public Quillfen::Menu::MenuManager {
public:
    using AccountType = Services::Login::AccountType;

    static constexpr std::string_view kExperimentalMarker = "USE_EXPERIMENTAL";  // in the data folder
    static constexpr double kStartDelaySeconds = 1.3;  // from the start button to the lobby's load
    static constexpr std::string_view kGreeting = "Selamat datang, <color=#78C8C8>";
    static constexpr std::string_view kGreetingEnd = "</color>";
    static constexpr std::string_view kLoginFailed = "Login {0} gagal. {1}";
    static constexpr std::string_view kQuitQuestion = "APAKAH ANDA YAKIN INGIN KELUAR DARI GAME?";
    static constexpr std::string_view kQuitConfirm = "KELUAR";
    static constexpr std::string_view kQuitCancel = "BATAL";
    // Reasons of our own where the platform gives none.
    static constexpr std::string_view kNotAuthenticated = "Pemain belum masuk ke layanan permainan.";
    static constexpr std::string_view kCannotLink =
        "Layanan masuk ini tidak dapat menautkan akun Google dengan akun Play Games.";

    std::string webClientId;                      // not read here
    Engine::Ref<Engine::GameObject> loginCanvas;  // the sign-in buttons
    Engine::Ref<Quillfen::Input::Button> playGamesLoginButton;
    Engine::Ref<Quillfen::Input::Button> googleLoginButton;
    Engine::Ref<Quillfen::Input::Button> appleLoginButton;
    Engine::Ref<Quillfen::Input::Button> experimentalLoginButton;         // shown only with the marker file
    Engine::Ref<Quillfen::Input::ToggleButton> termsAndConditionsToggle;  // the player accepted the terms
    Engine::Ref<Quillfen::Input::Button> termsAndConditions;              // opens the full terms
    Engine::Ref<Engine::GameObject> welcomeCanvas;                        // the greeting and the start button
    Engine::Ref<Quillfen::Input::Button> startButton;
    Engine::Ref<Engine::UI::Text> welcomingText;
    Engine::Ref<Zorvik::Menu::LoadingController> loadingController;
    std::string debugToken;  // not read

    // The game platform's sign-in the Play Games buttons use (the app sets the local backend's
    // stand-in; tests a scripted one). Without one, the local backend's stand-in for the player
    // named by $ZORVIK_PLAYER or the system user.
    static void SetSignInPlatform(std::shared_ptr<Engine::Identity::SignInPlatform> platform);
    static Engine::Identity::SignInPlatform& SignInPlatform();

    // Button handlers.
    void OnGooglePlayLoginPressed();
    void OnGoogleLoginPressed();
    void OnAppleLoginPressed();
    void OnTnCPressed();
    void OnGoogleAndPlayGamesPressed();
    void OnStartPressed();

    // What a player sees, for tests and tools.
    bool IsSigningIn() const { return signingIn; }
    bool IsStarting() const { return starting; }

protected:
    void OnAwake() override;
    void BackOnRoot() override;
    // Plays the sign-in music and runs the automatic sign-in; in place of the base's start step.
    void Start() override;
    void OnDestroy() override;

private:
    // Steps, each an owned sequence: stopped when the scene goes away.
    Engine::Routine PlayGamesSignIn(bool linkAccounts);
    Engine::Routine GoogleSignIn();
    Engine::Routine AppleSignIn();
    Engine::Routine StartGame();
    Engine::Routine AskToQuit();
    // The terms gate: true when the toggle is on or the notice answered 1.
    Engine::Task<bool> TermsGate();
    Engine::Task<bool> Login(AccountType accountType, std::string token);
    Engine::Task<bool> GetProfile(AccountType accountType);
    void WelcomeLayout(const std::string& userName);
    Engine::Task<void> LoginFailed(AccountType accountType, std::string reason);

    // Starts a sign-in unless one runs already.
    void BeginSignIn(Engine::Routine routine);
    // Every ending of a sign-in: the spinner goes, and a screen left blank shows the login canvas.
    void EndSignIn();
    void SetToggle(bool on);
    static std::string AccountTypeName(AccountType accountType);

    AccountType autoSignIn = AccountType::None;  // the stored kind to sign in with at start
    bool signingIn = false;                      // a sign-in runs; further presses are ignored
    bool starting = false;                       // the start button was pressed
};

}  // namespace Zorvik::Menu::Login
