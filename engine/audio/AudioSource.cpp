/*
 * Controls one voice from the game's side and edits it under the mixer's lock once the mixer
 * shares it. The voice joins the mixer on the first Play, through System, and leaves in the
 * destructor. Stop and SetClip rewind the position, while Pause keeps it and sets the flag that
 * lets Play or UnPause carry on from there.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace Engine {
namespace {

// Anything not finite falls to lo, so an infinite volume gives 0 and not 1.
float Clamped(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

}  // namespace

AudioSource::AudioSource() : voice_(std::make_shared<AudioVoice>()) {}

AudioSource::~AudioSource() {
    // Remove takes the mixer's lock, so it waits for a running mix to finish with the voice.
    if (system_) system_->Mixer().Remove(voice_);
}

AudioSystem& AudioSource::System() {
    if (!system_) {
        // Looked up on first need, so creating a source and setting its properties requires no
        // current runtime.
        system_ = &Runtime::Current().Module<AudioSystem>();
        system_->Mixer().Add(voice_);
    }
    return *system_;
}

std::unique_lock<std::mutex> AudioSource::LockIfMixed() const {
    // Before its first play the voice is not mixed yet: nothing else touches it.
    return system_ ? system_->Mixer().Lock() : std::unique_lock<std::mutex>();
}

void AudioSource::Awake() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    auto lock = LockIfMixed();
    clip_ = std::move(clip);
    voice_->clip = clip_;
    // The old position counts frames of the old clip, and a leftover pause flag would make the
    // next Play start from it.
    voice_->playing = false;
    voice_->paused = false;
    voice_->position = 0.0;
}

float AudioSource::Volume() const { return voice_->volume; }

void AudioSource::SetVolume(float volume) {
    auto lock = LockIfMixed();
    voice_->volume = Clamped(volume, 0.0f, 1.0f);
}

float AudioSource::Pitch() const { return voice_->pitch; }

void AudioSource::SetPitch(float pitch) {
    auto lock = LockIfMixed();
    voice_->pitch = Clamped(pitch, 0.0f, 3.0f);
}

bool AudioSource::Loop() const { return voice_->loop; }

void AudioSource::SetLoop(bool loop) {
    auto lock = LockIfMixed();
    voice_->loop = loop;
}

bool AudioSource::Mute() const { return voice_->mute; }

void AudioSource::SetMute(bool mute) {
    auto lock = LockIfMixed();
    voice_->mute = mute;
}

void AudioSource::Play() {
    // A deferred clip is made here rather than by a sound card's mixer on its own thread, inside
    // the mixer's lock; the null device reads no samples.
    if (clip_ && !System().Device().IsNull()) clip_->Prepare();
    // Taken only after Prepare, so a slow sample maker does not hold up the audio thread.
    auto lock = System().Mixer().Lock();
    if (!clip_) return;
    // Play on a source that is already playing restarts it from the beginning.
    if (!voice_->paused) voice_->position = 0.0;
    voice_->paused = false;
    voice_->playing = true;
}

void AudioSource::Pause() {
    auto lock = LockIfMixed();
    // Pausing a stopped or ended source leaves the pause flag unset, so a later UnPause cannot
    // start it.
    if (!voice_->playing) return;
    voice_->playing = false;
    voice_->paused = true;
}

void AudioSource::UnPause() {
    auto lock = LockIfMixed();
    if (!voice_->paused || !clip_) return;
    voice_->paused = false;
    voice_->playing = true;
}

void AudioSource::Stop() {
    auto lock = LockIfMixed();
    voice_->playing = false;
    voice_->paused = false;
    voice_->position = 0.0;
}

bool AudioSource::IsPlaying() const {
    if (!system_) return false;
    auto lock = system_->Mixer().Lock();
    return voice_->playing;
}

bool AudioSource::IsPaused() const {
    if (!system_) return false;
    auto lock = system_->Mixer().Lock();
    return voice_->paused;
}

float AudioSource::Time() const {
    if (!clip_) return 0.0f;
    double position = 0.0;
    {
        auto lock = LockIfMixed();
        position = voice_->position;
    }
    return static_cast<float>(position / clip_->Frequency());
}

void AudioSource::SetTime(float seconds) {
    auto lock = LockIfMixed();
    if (!clip_) return;
    const double frames = static_cast<double>(clip_->SampleCount());
    // 0.5 s at 44100 Hz is frame 22050. A time past the end lands on the clip's length, where the
    // next mixed frame ends or wraps it.
    voice_->position = std::clamp(static_cast<double>(Clamped(seconds, 0.0f, 1e9f)) * clip_->Frequency(), 0.0, frames);
}

}  // namespace Engine
