/*
 * Fills the greeting from the stored user name when the badge starts and again each time it is
 * enabled later.
 */
#include "screens/lobby/ProfileCanvas.h"

#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "services/localdata/ServicePersistentLocalData.h"

namespace Zorvik::Menu {

void ProfileCanvas::Start() { InitializeMockupProfile(); }

void ProfileCanvas::OnEnable() {
    // An enable that comes before Start is skipped, since Start does the first fill itself.
    if (HasStarted()) InitializeMockupProfile();
}

void ProfileCanvas::InitializeMockupProfile() {
    PlayerName = "Player Name";
    pictureIndex = Engine::Runtime::Current().Prefs().GetInt("Helmet", 1);
    Updateprofile();
}

void ProfileCanvas::Updateprofile() {
    const auto name = Service::LocalData::ServicePersistentLocalData::GetUserName();
    // If the name cannot be read, the greeting is still set, with nothing after the comma.
    if (auto* label = playerNameText.Get())
        label->SetText("Selamat Datang, " + (name.Ok() ? name.Value() : std::string()));
}

}  // namespace Zorvik::Menu
