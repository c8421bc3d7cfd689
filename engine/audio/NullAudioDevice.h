// The device of machines without sound: the mix advances with the frame loop's real time, so
// sources play, end and loop exactly as they would, and nothing is heard.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}

    bool IsNull() const override { return true; }
    std::string Name() const override { return "null"; }
    int Frequency() const override { return mixer_.OutputFrequency(); }
    void Advance(float seconds) override;

private:
    AudioMixer& mixer_;
    double owed_ = 0.0;  // frames due but not yet mixed (fractions of a frame)
};

}  // namespace Engine
