// The game's sound effects, synthesised (clicks, start button, start-light ticks and go, engine,
// tyre screech, crash, gear change, cone knock); engine and screech loop seamlessly.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Zorvik::Content {

class GeneratedSounds {
public:
    static constexpr int kFrequency = 22050;  // (Hz)
    static constexpr std::array<std::string_view, 9> kNames{
        "SFX.GenericButton", "SFX.GameStartButton", "SFX.Countdown_Timer", "SFX.Countdown_Start", "SFX.Engine",
        "SFX.TyreScreech",   "SFX.Crash",           "SFX.GearChange",      "SFX.ConeHit"};
    // The effect of that name; none for other names.
    static std::shared_ptr<Engine::AudioClip> Make(std::string_view name);
};

}  // namespace Zorvik::Content
