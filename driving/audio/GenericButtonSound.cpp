/*
 * Subscribes to the release event of the button kind that Awake finds on the object and plays the
 * shared click effect through AudioManager.
 */
#include "driving/audio/GenericButtonSound.h"

#include "driving/audio/AudioManager.h"
#include "driving/audio/SoundPath.h"
#include "framework/input/Button.h"
#include "framework/input/TabButton.h"

namespace Zorvik {

void GenericButtonSound::Awake() {
    button = GetComponent<Quillfen::Input::Button>();
    tabButton = GetComponent<Quillfen::Input::TabButton>();
    // The plain button wins, so an object carrying both kinds does not click twice.
    if (auto* b = button.Get()) {
        b->ButtonUp.Subscribe(*this, [this] { PlaySound(); });
    } else if (auto* tab = tabButton.Get()) {
        tab->ButtonUp.Subscribe(*this, [this](const std::string& /*path*/) { PlaySound(); });
    }
}

void GenericButtonSound::PlaySound() {
    if (AudioManager* player = AudioManager::Instance()) player->PlaySFX(SoundPath::SFX_GenericButton);
}

}  // namespace Zorvik
