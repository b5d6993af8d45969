/*
 * Turns play requests and settings into calls on an AudioBackend, and judges by clip length and
 * clock alone how long a play lasts. A source joins through System(), after which the AudioSystem
 * calls Sync every frame to retire ended plays and pass on gains. Play reuses one voice, while a
 * one-shot carries its own voice and end time. Source and system hold raw pointers to each other,
 * so whichever is destroyed first cuts the link.
 */
#include "engine/audio/AudioSource.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace eng {

// Unregister calls back into ReleaseVoices before dropping the pointer. system_ is null when the
// source never joined or the system went first.
AudioSource::~AudioSource() {
    if (system_) system_->Unregister(*this);
}

double AudioSource::Now() {
    return Time::realtimeSinceStartup();
}

AudioSystem& AudioSource::System() {
    if (!system_) {
        system_ = &gameObject().engine().Module<AudioSystem>();
        system_->Register(*this);
    }
    return *system_;
}

// ---------------------------------------------------------------------------------------------
// Play: restart from the first sample
void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        spdlog::debug("AUDIO: '{}' is inactive and does not play", gameObject().name);
        return;
    }
    if (!clip) {
        spdlog::warn("AUDIO: '{}' has no clip to play", gameObject().name);
        return;
    }
    AudioBackend& backend = System().backend();
    // The voice is kept across plays, so a restart reuses the same number; only ReleaseVoices
    // hands it back.
    if (voice_ < 0) voice_ = backend.AcquireVoice();
    playing_ = clip;
    playLoop_ = loop;
    startTime_ = Now();
    appliedGain_ = Gain();
    backend.Start(voice_, playing_, playLoop_, appliedGain_, bus);
}

void AudioSource::Stop() {
    // Uses system_ rather than System(), so stopping never makes a source join.
    if (!system_) return;
    AudioBackend& backend = system_->backend();
    if (playing_) {
        backend.Halt(voice_);
        playing_.reset();
    }
    const double now = Now();
    for (const OneShot& s : oneShots_)
        if (now < s.endTime) backend.Halt(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return playLoop_ || Now() - startTime_ < playing_->length();
}

double AudioSource::time() const {
    if (!isPlaying()) return 0;
    double t = Now() - startTime_;
    const double len = playing_->length();
    // Five seconds into a 2 s loop gives 1; the length check keeps fmod from a zero divisor.
    return playLoop_ && len > 0 ? std::fmod(t, len) : t;
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!isActiveAndEnabled() || !shot) return;
    const float gain = Gain() * volumeScale;
    int voice = System().backend().StartOneShot(shot, gain, bus);
    // The scale is stored so Sync can recompute the gain when volume or mute changes: volume 0.5
    // at scale 0.5 gives 0.25.
    if (voice >= 0) oneShots_.push_back({voice, Now() + shot->length(), volumeScale, gain});
}

// ---------------------------------------------------------------------------------------------
// Hooks
void AudioSource::Awake() {
    System();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// ---------------------------------------------------------------------------------------------
// Called by AudioSystem
void AudioSource::Sync(AudioBackend& backend) {
    // A finished play simply ends: the voice has run out of samples on its own.
    if (playing_ && !isPlaying()) playing_.reset();
    const float gain = Gain();
    if (playing_ && gain != appliedGain_) {
        backend.SetGain(voice_, gain);
        appliedGain_ = gain;
    }
    const double now = Now();
    std::erase_if(oneShots_, [now](const OneShot& s) { return now >= s.endTime; });
    for (OneShot& s : oneShots_) {
        const float g = gain * s.volumeScale;
        if (g != s.appliedGain) {
            backend.SetGain(s.voice, g);
            s.appliedGain = g;
        }
    }
}

void AudioSource::ReleaseVoices(AudioBackend& backend) {
    const double now = Now();
    for (const OneShot& s : oneShots_)
        if (now < s.endTime) backend.Halt(s.voice);
    oneShots_.clear();
    if (voice_ >= 0) backend.ReleaseVoice(voice_);
    voice_ = -1;
    playing_.reset();
}

// Makes no back-end calls, because the numbers belonged to the old back-end; voice_ at -1 makes
// the next Play acquire a new one.
void AudioSource::ForgetVoices() {
    voice_ = -1;
    playing_.reset();
    oneShots_.clear();
}

void AudioSource::DetachFromSystem() {
    ForgetVoices();
    system_ = nullptr;
}

}  // namespace eng
