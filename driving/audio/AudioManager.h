// The game's one audio player: knows each sound by name, plays one music track at a time, picks
// the music of the menu path it is told as a widget, and follows the sound settings. Created on
// first use from "Prefabs/AudioManager" and kept across scene loads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "driving/audio/Sound.h"
#include "driving/core/IStageMusic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/menu/IWidget.h"

namespace Zorvik {

class AudioManager : public Engine::Behaviour, public Quillfen::Menu::IWidget, public Core::IStageMusic {
public:
    static constexpr std::string_view TemplateFolder = "Prefabs";
    static constexpr std::string_view TemplateName = "AudioManager";
    static constexpr std::string_view noMusic = "none";  // matches no sound

    // The player; created from its template when none exists (null when the template is missing).
    static AudioManager* Instance();
    // The music of a menu path outside the driving scene's root: the garage music on the garage
    // paths, the main-menu music everywhere else (the root of other scenes included).
    static std::string_view MenuMusic(std::string_view path);

    void PlayBGM(std::string_view name);
    void PlayStageBGM() override;
    void StopBGM(std::string_view name) override;
    void SetBGMVolume(std::string_view name, float volumeMultiplier) override;
    void SetCurrentBGMName(std::string name) override { currBGMName = std::move(name); }
    void PlaySFX(std::string_view name);
    void SetToNoBGM() { currBGMName = noMusic; }
    void ToggleMuteSound(std::string_view name, bool isMuteEnabled);
    // The first sound named so, or null (a warning).
    Sound* GetSound(std::string_view name);
    // GetSound, then its volume from the music or effects setting.
    Sound* GetAndSetSound(std::string_view name);
    void ToggleEnableBGM(bool enabled);
    void ToggleEnableSFX(bool enabled);
    void SetBGMVolume();
    void SetSFXVolume();

    bool IsUsingBGM() const;
    bool IsUsingSFX() const;
    float BGMVolume() const;
    float SFXVolume() const;

    void OnMenuChanged(const std::string& path) override;

    const std::string& CurrBGMName() const { return currBGMName; }
    const std::string& CurrPath() const { return currPath; }

    std::vector<Sound> sounds;  // template setting; sources are added when the player wakes

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ChooseMusic();
    void PlayFound(Sound& sound);

    std::vector<std::size_t> bgmSounds;        // indices of the music in sounds
    std::vector<std::size_t> sfxSounds;        // indices of the effects
    std::string currBGMName;                   // the music requested last
    std::string currPath;                      // the last menu path
    std::vector<Engine::Connection> settings;  // to the three sound events, while enabled

    inline static Engine::Ref<AudioManager> instance;
};

}  // namespace Zorvik
