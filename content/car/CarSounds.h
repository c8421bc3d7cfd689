// The car's generated sounds: engine loop, tyre screech loop, gear change click and the crash
// sound template.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"

namespace Zorvik::Content {

class CarSounds {
public:
    CarSounds() = delete;

    static constexpr int kSampleRate = 22050;  // Hz
    static constexpr std::string_view CrashFolder = "Prefabs";
    static constexpr std::string_view CrashName = "CrashSound";

    // A second of engine note at 110 Hz (the pitch follows the rpm), loopable.
    static std::shared_ptr<Engine::AudioClip> EngineLoop();
    // Half a second of rubber squeal, loopable.
    static std::shared_ptr<Engine::AudioClip> TyreScreech();
    static std::shared_ptr<Engine::AudioClip> GearChange();
    static std::shared_ptr<Engine::AudioClip> Crash();
    // An object with an audio source playing Crash().
    static Engine::ObjectTemplate CrashTemplate();
};

}  // namespace Zorvik::Content
