// Plays a clip: volume 0..1 (clamped), pitch, loop, play, pause, resume, stop and position.
// Playing a paused source resumes it; sound ignores the game's time scale.
#pragma once

#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const;
    void SetVolume(float volume);  // clamped to 0..1; not-a-number counts as 0
    float Pitch() const;
    void SetPitch(float pitch);  // clamped to 0..3; 0 holds the sound in place
    bool Loop() const;
    void SetLoop(bool loop);
    bool Mute() const;
    void SetMute(bool mute);

    // From the start (or on from the pause point when paused).
    void Play();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;
    // The clip's length and the play position (s).
    float Length() const { return clip_ ? clip_->Length() : 0.0f; }
    float Time() const;
    void SetTime(float seconds);

    bool playOnAwake = false;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    AudioSystem& System();
    std::unique_lock<std::mutex> LockIfMixed() const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioVoice> voice_;
    AudioSystem* system_ = nullptr;  // where the voice is mixed, once it first played
};

}  // namespace Engine
