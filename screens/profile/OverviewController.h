// The profile's overview page: asks the server whether the player's profile is complete and shows
// either the overview (name, e-mail, play time, last played, favourite car) or the registration
// form, whose register button sends the profile.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/input/Button.h"
#include "framework/menu/SubMenuController.h"
#include "screens/common/LoadingController.h"

namespace Zorvik::Menu {

class OverviewController : public Quillfen::Menu::SubMenuController {
public:
    static constexpr std::string_view kMale = "Male";      // the gender drop-down's first option
    static constexpr std::string_view kFemale = "Female";  // any other option
    static constexpr std::string_view kPlayTimeFormat = "hh\\:mm\\:ss\\.fff";
    static constexpr std::string_view kLastPlayedFormat = "dd/MM/yyyy";
    static constexpr std::string_view kNeverPlayed = "-";  // last played before any run

    std::string Path() const override;

    Engine::Ref<Quillfen::Input::Button> registerBtn;  // sends the form
    Engine::Ref<Engine::GameObject> overviewObj;       // the overview panel
    Engine::Ref<Engine::GameObject> registrationObj;   // the registration panel
    Engine::Ref<LoadingController> loadingController;  // the busy overlay
    Engine::Ref<Engine::UI::Text> playerNameTxt;
    Engine::Ref<Engine::UI::Text> emailTxt;
    Engine::Ref<Engine::UI::Text> playTimeTotalTxt;
    Engine::Ref<Engine::UI::Text> lastTimePlayedTxt;
    Engine::Ref<Engine::UI::Image> favoriteCarImage;
    std::vector<std::shared_ptr<const Engine::UI::Sprite>> favoriteCarSprites;  // by CarId
    Engine::Ref<Engine::UI::InputField> playerNameInputfield;
    Engine::Ref<Engine::UI::InputField> userNameInputfield;
    Engine::Ref<Engine::UI::InputField> emailInputfield;
    Engine::Ref<Engine::UI::InputField> ageInputfield;
    Engine::Ref<Engine::UI::Dropdown> sexDropdown;
    Engine::Ref<Engine::UI::Toggle> toggleAggrement;  // the user agreement
    Engine::Ref<Quillfen::Input::Button> termAndConditionBtn;
    bool isRegistered = false;  // the last answer of the profile check

    // The form's values and, once registered, the profile's.
    std::string FullName;
    std::string UserName;
    std::string Email;
    int Age = 0;      // years
    std::string Sex;  // "Male" or "Female"
    Engine::TimeSpan PlayTimeTotal;
    std::optional<Engine::DateTime> LastTimePlayed;  // none before the first run
    int FavoriteCarId = 0;                           // CarId value
    bool UserAgreement = false;

    std::shared_ptr<const Engine::UI::Sprite> playerIcon;  // kept for the scene
    int pictureIndex = 1;                                  // kept for the scene

    // The server's play time: "hh:mm:ss.fff", or the standard time-span text the result screen
    // writes ("[d.]hh:mm:ss[.fffffff]"); none when it is neither.
    static std::optional<Engine::TimeSpan> ReadPlayTime(std::string_view text);
    // "{0}d {1}h {2}m {3}.{4}s": days, hours, minutes, seconds, milliseconds, each in plain decimal.
    static std::string PlayTimeLabel(Engine::TimeSpan playTime);

    Engine::Task<void> SetRegistrationObj();
    Engine::Task<bool> CheckProfile();
    // The overview chain, each step only after the one before yielded its record.
    Engine::Task<void> LoadOverview();
    Engine::Task<bool> GetProfile();
    Engine::Task<bool> GetPlayTime();
    Engine::Task<bool> GetFavoriteCar();
    void UpdateOverview();
    Engine::Task<void> OnRegisterButtonUp();
    void ShowTerConditionPopup();

    void SetFullName(const std::string& text) { FullName = text; }
    void SetUserName(const std::string& text) { UserName = text; }
    void SetEmail(const std::string& text) { Email = text; }
    void SetAge(const std::string& text);
    void SetSex(int option) { Sex = std::string(option == 0 ? kMale : kFemale); }
    void SetUserAgreement(bool accepted) { UserAgreement = accepted; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnShow(const std::string& path, const Quillfen::Menu::MenuData& data) override;

private:
    void ShowOverlay(bool on);
    int showing = 0;  // counts the showings; an answer for an older one is dropped
};

}  // namespace Zorvik::Menu
