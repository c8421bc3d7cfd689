// The part of the audio player the run controller drives: the stage music of a run.
#pragma once

#include <string>
#include <string_view>

namespace Zorvik::Core {

class IStageMusic {
public:
    virtual ~IStageMusic() = default;
    // Name of the music last asked for; a request for the same name is taken as a repeat.
    virtual void SetCurrentBGMName(std::string name) = 0;
    virtual void StopBGM(std::string_view name) = 0;
    // Plays the current stage's music track.
    virtual void PlayStageBGM() = 0;
    // Music volume setting x multiplier (0..1) on the named track.
    virtual void SetBGMVolume(std::string_view name, float multiplier) = 0;
};

}  // namespace Zorvik::Core
