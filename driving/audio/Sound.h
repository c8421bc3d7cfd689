// One named clip of the audio player with its volume, pitch and the source that plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Zorvik {

struct Sound {
    std::string clipName;  // "BGM.x" is music, anything else an effect
    std::shared_ptr<Engine::AudioClip> clip;
    float volume = 1.0f;  // handed to the source as is (the source clamps to 0..1)
    float pitch = 1.0f;
    Engine::Ref<Engine::AudioSource> source;  // created by the player when it wakes
    bool RestartOnPlay = true;                // true: stopping stops; false: stopping pauses

    // The part of a name before its first ".".
    static std::string_view Kind(std::string_view name) { return name.substr(0, name.find('.')); }
    static bool IsMusic(std::string_view name) { return Kind(name) == "BGM"; }
};

}  // namespace Zorvik
