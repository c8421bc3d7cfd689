// The playing state of one audio source, shared between the game thread (which sets it under the
// mixer's lock) and the mixer on the audio thread (which advances it).
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // frames into the clip
    float volume = 1.0f;    // 0..1
    float pitch = 1.0f;     // playback speed (1 normal, 2 twice as fast and an octave up)
    bool loop = false;
    bool mute = false;
    bool playing = false;  // sounding (not paused, not ended)
    bool paused = false;   // stopped in place by Pause
};

}  // namespace Engine
