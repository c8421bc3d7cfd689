// The audio player's template "Prefabs/AudioManager": every sound name of the game with a clip
// generated in code (short looping tunes for the music, blips for the effects).
#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"

namespace Engine {
class AudioClip;
class ResourceRegistry;
}  // namespace Engine

namespace Zorvik::Content {

class GameAudio {
public:
    GameAudio() = delete;

    static constexpr int sampleRate = 22050;  // Hz
    static constexpr int stageCount = 7;      // stage tracks BGM.Stage_01..07

    // A loopable tune of a few seconds: root note (Hz) and a pattern seed pick the melody. Tunes and
    // blips are made once per process and shared.
    static std::shared_ptr<Engine::AudioClip> Tune(const std::string& name, float rootHz, int seed);
    // A short decaying tone (Hz, s).
    static std::shared_ptr<Engine::AudioClip> Blip(const std::string& name, float hz, float seconds);

    static Engine::ObjectTemplate Make();
    static void Register(Engine::ResourceRegistry& resources);
};

}  // namespace Zorvik::Content
