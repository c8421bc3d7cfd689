// Where the mix goes: the sound card through SDL, or nowhere (the null device).
#pragma once

#include <string>

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool IsNull() const = 0;
    virtual std::string Name() const = 0;
    virtual int Frequency() const = 0;
    // Real seconds of the frame that passed (the null device plays that much in silence; a real
    // device pulls sound on its own thread and ignores it).
    virtual void Advance(float seconds) = 0;
};

}  // namespace Engine
