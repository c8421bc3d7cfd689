/*
 * Owns the mixer and the device that drives it. It starts on the null device and tries the sound
 * card unless the run is headless; a failure to open is logged and leaves the game running in
 * silence. At the end of each frame the current device receives the unscaled frame time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceRegistry.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime), device_(std::make_unique<NullAudioDevice>(mixer_)) {
    // A WAV file that cannot be loaded is logged and yields a null clip.
    runtime.Resources().RegisterFileLoader<AudioClip>(
        {".wav"}, [](const std::filesystem::path& path) -> std::shared_ptr<AudioClip> {
            auto clip = AudioClip::LoadWav(path);
            if (!clip) {
                Log::Warning(clip.ErrorMessage());
                return nullptr;
            }
            return clip.Value();
        });
    if (runtime.Options().headless) {
        Log::Info("Audio: headless run, sound goes to the null device");
        return;
    }
    OpenDevice();
}

// The device goes first, while the mixer that its callback pulls from still exists.
AudioSystem::~AudioSystem() { device_.reset(); }

bool AudioSystem::OpenDevice() {
    auto opened = SdlAudioDevice::Open(mixer_);
    if (!opened) {
        Log::Warning("Audio: " + opened.ErrorMessage() + "; playing silently on the null device");
        UseNullDevice();
        return false;
    }
    device_ = std::move(opened).Value();
    Log::Info("Audio: " + device_->Name() + " at " + std::to_string(device_->Frequency()) + " Hz");
    return true;
}

void AudioSystem::UseNullDevice() {
    device_.reset();  // a real device stops pulling before the null one takes over
    device_ = std::make_unique<NullAudioDevice>(mixer_);
}

void AudioSystem::EndFrame() { device_->Advance(runtime_.Time().unscaledDeltaTime); }

}  // namespace Engine
