/*
 * Owns the back-end and a list of raw pointers to joined sources, and passes the end of each frame
 * on to them. Sources enter through Register and leave through Unregister, or are all detached
 * when the system is destroyed. Bus gains are kept here as well as sent to the back-end.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace eng {

namespace {
bool g_useSilent = false;
}  // namespace

void AudioSystem::UseSilent(bool silent) {
    g_useSilent = silent;
}
bool AudioSystem::silentRequested() {
    return g_useSilent;
}

AudioSystem::AudioSystem() {
    if (!g_useSilent) backend_ = SdlMixerBackend::Open();
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() {
    // Detaching clears each source's system_, so a source destroyed later does not call Unregister
    // on a dead system.
    for (AudioSource* s : sources_) s->DetachFromSystem();
    sources_.clear();
    backend_->HaltAll();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    assert(backend && "a back-end is required");
    backend_->HaltAll();
    for (AudioSource* s : sources_) s->ForgetVoices();
    backend_ = std::move(backend);
    // The new back-end has not been told the scene's levels, so the stored ones are sent again.
    for (int b = 0; b < kAudioBusCount; ++b)
        backend_->SetBusGain(static_cast<AudioBus>(b), busGains_[b]);
}

void AudioSystem::SetBusGain(AudioBus bus, float gain) {
    const float g = gain < 0 ? 0 : gain > 1 ? 1 : gain;
    busGains_[static_cast<int>(bus)] = g;
    backend_->SetBusGain(bus, g);
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    source.ReleaseVoices(*backend_);
    sources_.erase(it);
}

void AudioSystem::OnFrameEnd() {
    for (AudioSource* s : sources_) s->Sync(*backend_);
}

void AudioSystem::OnSceneUnloaded() {
    backend_->ReleaseUnusedClips();
}

}  // namespace eng
