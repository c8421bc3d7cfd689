/*
 * Plays the game's sounds through one audio source for each entry of sounds, all added in Awake.
 * Music goes through PlayBGM, which keeps the requested name in currBGMName and stops the track
 * before it; a menu change gets there through ChooseMusic. Switches and volumes are read from
 * PersistentLocalData at each use, and its events, subscribed while the player is enabled, bring
 * changes to the existing sources. bgmSounds and sfxSounds hold indices into sounds, so that
 * vector must not be reordered or shrunk after Awake.
 */
#include "driving/audio/AudioManager.h"

#include <array>

#include "driving/audio/SoundPath.h"
#include "driving/core/GameManager.h"
#include "driving/course/TrackSpawner.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/menu/MenuManager.h"
#include "framework/utility/ResourceManager.h"
#include "localdata/PersistentLocalData.h"

namespace Zorvik {

using LocalData::PersistentLocalData;
using Quillfen::Utility::ResourceManager;

namespace {
constexpr std::array<std::string_view, 6> kGaragePaths{"kustomisasi",           "kustomisasi/carmodel",
                                                       "kustomisasi/carnumber", "kustomisasi/carstrip",
                                                       "kustomisasi/rimwheel",  "kustomisasi/carcolor"};
}  // namespace

// The static reference is filled by Awake, not here. A missing template gives null, so callers
// must check the result.
AudioManager* AudioManager::Instance() {
    if (AudioManager* live = instance.Get()) return live;
    const auto playerTemplate = ResourceManager::Load<Engine::ObjectTemplate>(ResourceManager::AssetSource::Resource,
                                                                              TemplateFolder, TemplateName);
    if (!playerTemplate) return nullptr;
    return Engine::Instantiate(*playerTemplate).GetComponentInChildren<AudioManager>(true);
}

// Paths are compared whole, not by prefix: "kustomisasi/carmodel" gives the garage music, but
// "kustomisasi/carmodel/x" would give the main-menu music. A new garage page needs its own entry
// in kGaragePaths.
std::string_view AudioManager::MenuMusic(std::string_view path) {
    for (std::string_view garage : kGaragePaths) {
        if (path == garage) return SoundPath::BGM_Modification;
    }
    return SoundPath::BGM_MainMenu;
}

bool AudioManager::IsUsingBGM() const { return PersistentLocalData::Settings().bgm; }
bool AudioManager::IsUsingSFX() const { return PersistentLocalData::Settings().sfx; }
float AudioManager::BGMVolume() const { return PersistentLocalData::Settings().bgmVolume; }
float AudioManager::SFXVolume() const { return PersistentLocalData::Settings().sfxVolume; }

void AudioManager::Awake() {
    instance = this;
    Engine::Runtime::Current().Scenes().DontDestroyOnLoad(gameObject());
    // A menu manager that woke before this player did not collect it.
    if (Quillfen::Menu::MenuManager::Instance()) Quillfen::Menu::MenuManager::AddWidget(this);
    bgmSounds.clear();
    sfxSounds.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        Sound& sound = sounds[i];
        // A source of its own lets each sound keep its clip, pitch and volume while others play.
        auto& source = gameObject().AddComponent<Engine::AudioSource>();
        source.SetClip(sound.clip);
        source.SetVolume(sound.volume);
        source.SetPitch(sound.pitch);
        sound.source = &source;
        const bool music = Sound::IsMusic(sound.clipName);
        source.SetLoop(music);
        (music ? bgmSounds : sfxSounds).push_back(i);
    }
}

void AudioManager::OnEnable() {
    // One event covers both switches, so both groups are reapplied whichever of them changed.
    settings.push_back(PersistentLocalData::Sound::SoundSettingChanged.Subscribe(*this, [this] {
        ToggleEnableBGM(IsUsingBGM());
        ToggleEnableSFX(IsUsingSFX());
    }));
    settings.push_back(
        PersistentLocalData::Sound::BGMVolumeSettingChanged.Subscribe(*this, [this] { SetBGMVolume(); }));
    settings.push_back(
        PersistentLocalData::Sound::SFXVolumeSettingChanged.Subscribe(*this, [this] { SetSFXVolume(); }));
}

void AudioManager::OnDisable() {
    for (Engine::Connection& c : settings) c.Disconnect();
    settings.clear();
}

void AudioManager::Start() {
    // The toggles come first because they set plain volumes of 1 or 0; the calls after them put
    // the stored level on the groups that are on. With music off and 0.4 stored, the music sources
    // stay at 0 while the volume fields become 0.4.
    ToggleEnableBGM(IsUsingBGM());
    ToggleEnableSFX(IsUsingSFX());
    SetBGMVolume();
    SetSFXVolume();
}

void AudioManager::OnDestroy() {
    if (Quillfen::Menu::MenuManager::Instance()) Quillfen::Menu::MenuManager::RemoveWidget(this);
    if (instance == this) instance.Reset();
}

void AudioManager::OnMenuChanged(const std::string& path) {
    currPath = path;
    ChooseMusic();
}

void AudioManager::ChooseMusic() {
    // An empty path is the menu root: the stage track while a GameManager exists, otherwise the
    // main-menu music.
    if (currPath.empty() && Core::GameManager::Instance()) {
        PlayStageBGM();
    } else {
        PlayBGM(MenuMusic(currPath));
    }
}

Sound* AudioManager::GetSound(std::string_view name) {
    // The placeholder of no music is no missing track.
    if (name == noMusic) return nullptr;
    for (Sound& sound : sounds) {
        if (sound.clipName == name) return &sound;
    }
    Engine::Log::Warning("no music found");
    return nullptr;
}

// Writes the stored level to the field and the source, which replaces any mute or multiplier set
// on that source before.
Sound* AudioManager::GetAndSetSound(std::string_view name) {
    Sound* sound = GetSound(name);
    if (!sound) return nullptr;
    const float v = Sound::IsMusic(name) ? BGMVolume() : SFXVolume();
    sound->volume = v;
    if (auto* source = sound->source.Get()) source->SetVolume(v);
    return sound;
}

void AudioManager::PlayFound(Sound& sound) {
    // A track already playing goes on; a paused one resumes where it stopped.
    if (auto* source = sound.source.Get()) {
        if (!source->IsPlaying()) source->Play();
    }
}

void AudioManager::PlayBGM(std::string_view name) {
    if (name.empty() || name == currBGMName) return;
    if (!currBGMName.empty()) StopBGM(currBGMName);
    // Stored before the switch is checked, so a track requested while music is off is remembered
    // and ToggleEnableBGM(true) can start it.
    currBGMName = name;
    if (!IsUsingBGM()) return;
    if (Sound* sound = GetAndSetSound(name)) PlayFound(*sound);
}

void AudioManager::PlayStageBGM() {
    Core::GameManager* run = Core::GameManager::Instance();
    Core::TrackSpawner* course = run ? run->trackSpawner.Get() : nullptr;
    if (!course) return;
    PlayBGM(Core::GameManager::StageBGMName(static_cast<int>(course->GetTrackNow())));
}

// Leaves currBGMName as it is, so PlayBGM with that same name does nothing until the name has
// changed.
void AudioManager::StopBGM(std::string_view name) {
    Sound* sound = GetAndSetSound(name);
    if (!sound) return;
    auto* source = sound->source.Get();
    if (!source) return;
    if (sound->RestartOnPlay) {
        source->Stop();
    } else {
        source->Pause();
    }
}

void AudioManager::SetBGMVolume(std::string_view name, float volumeMultiplier) {
    if (!IsUsingBGM()) return;
    Sound* sound = GetAndSetSound(name);
    if (!sound) return;
    // The multiplier reaches the source only: a stored 0.8 with 0.5 plays at 0.4, while the volume
    // field keeps 0.8.
    if (auto* source = sound->source.Get()) source->SetVolume(BGMVolume() * volumeMultiplier);
}

void AudioManager::PlaySFX(std::string_view name) {
    if (name.empty() || !IsUsingSFX()) return;
    if (Sound* sound = GetAndSetSound(name)) {
        if (auto* source = sound->source.Get()) source->Play();
    }
}

void AudioManager::ToggleMuteSound(std::string_view name, bool isMuteEnabled) {
    Sound* sound = GetSound(name);
    if (!sound) return;
    if (auto* source = sound->source.Get()) source->SetVolume(isMuteEnabled ? 0.0f : 1.0f);
}

// Switching off silences the sources without stopping them. Switching on restores the current
// track's stored level through GetAndSetSound, and PlayFound starts it only if it is not playing.
void AudioManager::ToggleEnableBGM(bool enabled) {
    for (std::size_t i : bgmSounds) {
        if (auto* source = sounds[i].source.Get()) source->SetVolume(enabled ? 1.0f : 0.0f);
    }
    if (!enabled) return;
    if (currBGMName.empty()) {
        ChooseMusic();
    } else if (Sound* sound = GetAndSetSound(currBGMName)) {
        PlayFound(*sound);
    }
}

void AudioManager::ToggleEnableSFX(bool enabled) {
    for (std::size_t i : sfxSounds) {
        if (auto* source = sounds[i].source.Get()) source->SetVolume(enabled ? 1.0f : 0.0f);
    }
}

void AudioManager::SetBGMVolume() {
    const bool on = IsUsingBGM();
    for (std::size_t i : bgmSounds) {
        // The field follows the setting even while music is off; the source does not, or a
        // silenced track would be heard.
        sounds[i].volume = BGMVolume();
        if (on) {
            if (auto* source = sounds[i].source.Get()) source->SetVolume(BGMVolume());
        }
    }
}

void AudioManager::SetSFXVolume() {
    const bool on = IsUsingSFX();
    for (std::size_t i : sfxSounds) {
        sounds[i].volume = SFXVolume();
        if (on) {
            if (auto* source = sounds[i].source.Get()) source->SetVolume(SFXVolume());
        }
    }
}

}  // namespace Zorvik
