// The game's music: ten short distinct loops (menus, garage, one per city) from a small seeded
// composer: pads, bass, arpeggio, drums and an A A' B A melody.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Zorvik::Content {

class GeneratedMusic {
public:
    static constexpr int kFrequency = 22050;  // (Hz)
    static constexpr std::array<std::string_view, 10> kNames{
        "BGM.Login",    "BGM.MainMenu", "BGM.Modification", "BGM.Stage_01", "BGM.Stage_02",
        "BGM.Stage_03", "BGM.Stage_04", "BGM.Stage_05",     "BGM.Stage_06", "BGM.Stage_07"};
    // The track of that name; none for other names.
    static std::shared_ptr<Engine::AudioClip> Make(std::string_view name);
    // Its tempo (beats per minute), 0 for other names.
    static float Tempo(std::string_view name);
};

}  // namespace Zorvik::Content
