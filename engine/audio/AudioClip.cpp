/*
 * Keeps 16-bit audio samples either for the clip's whole life or, when the clip was given a maker
 * function, only while somebody wants them. Prepare counts an ask and starts the maker on its own
 * thread; a Take that returns samples, or a Forgo, settles one ask. The strong held_ keeps made
 * samples until the last ask is settled, after which the weak out_ finds them only while a taker
 * still holds them. The mutex guards this state between callers and the making thread.
 */
#include "engine/audio/AudioClip.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <cassert>
#include <chrono>
#include <exception>
#include <fstream>
#include <string>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextClipId{1};

// Appends the low bytes of value, least significant first: 0x0102 in 2 bytes becomes 02 01.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

// frames_ reads samples.size() before held_ moves the vector away, so frames_ must stay declared
// ahead of held_.
AudioClip::AudioClip(std::string name, int channels, Samples samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(samples.size() / static_cast<size_t>(channels)),
      id_(g_nextClipId++),
      held_(std::make_shared<const Samples>(std::move(samples))) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(held_->size() % static_cast<size_t>(channels) == 0 && "a partial stereo frame");
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Maker make)
    : name_(std::move(name)),
      channels_(channels),
      frames_(frames),
      id_(g_nextClipId++),
      make_(std::move(make)) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(make_ && "a clip made on demand needs its maker");
}

// The making thread uses this clip's members, so destruction waits for it to end.
AudioClip::~AudioClip() {
    if (making_.valid()) making_.wait();
}

AudioClip::SamplesPtr AudioClip::readySamples() const {
    std::lock_guard lock(mutex_);
    return make_ ? out_.lock() : held_;
}

// Null means not ready yet, and the ask then stays open for another try.
AudioClip::SamplesPtr AudioClip::Take() const {
    std::lock_guard lock(mutex_);
    if (!make_) return held_;
    SamplesPtr s = out_.lock();
    if (s && asks_ > 0 && --asks_ == 0) held_.reset();  // the taker holds them now
    return s;
}

void AudioClip::Forgo() const {
    std::lock_guard lock(mutex_);
    if (make_ && asks_ > 0 && --asks_ == 0) held_.reset();
}

bool AudioClip::resident() const {
    std::lock_guard lock(mutex_);
    return held_ || !out_.expired();
}

void AudioClip::Prepare() const {
    std::lock_guard lock(mutex_);
    if (!make_) return;
    ++asks_;
    if (SamplesPtr s = out_.lock()) {
        held_ = s;  // in memory: kept for this ask
        return;
    }
    // Replacing the future of a running job would block here with the mutex held, while that job
    // needs the mutex to deliver.
    if (making_.valid() && making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;  // on their way
    making_ = std::async(std::launch::async, [this] {
                  Samples made;
                  try {
                      // If the maker throws, made stays empty and is still published, so waiters
                      // get an empty clip instead of waiting on.
                      made = make_();
                  } catch (const std::exception& e) {
                      spdlog::error("AUDIO: cannot make '{}': {}", name_, e.what());
                  }
                  const size_t expected = frames_ * static_cast<size_t>(channels_);
                  if (made.size() != expected)
                      spdlog::warn("AUDIO: '{}' made {} samples, not the {} it announced", name_,
                                   made.size(), expected);
                  // Drops a trailing partial frame: 7 stereo samples become 6.
                  made.resize(made.size() - made.size() % static_cast<size_t>(channels_));
                  auto samples = std::make_shared<const Samples>(std::move(made));
                  std::lock_guard done(mutex_);
                  if (asks_ == 0) return;  // nobody waits any more: they go with this thread
                  held_ = samples;
                  out_ = samples;
              }).share();
}

void AudioClip::WaitForMaking() const {
    std::shared_future<void> making;
    {
        // Only the copy is made under the lock; waiting with it held would stop the job from
        // delivering.
        std::lock_guard lock(mutex_);
        making = making_;
    }
    if (making.valid()) making.wait();
}

AudioClip::SamplesPtr AudioClip::samples() const {
    if (!make_) return held_;
    Prepare();
    for (;;) {
        if (SamplesPtr s = Take()) return s;
        WaitForMaking();
    }
}

bool AudioClip::SaveWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        spdlog::error("AUDIO: cannot write '{}'", path);
        return false;
    }
    const SamplesPtr samples = this->samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples->size() * sizeof(int16_t));
    const uint32_t blockAlign = static_cast<uint32_t>(channels_ * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header: 400 data bytes give
    // 436.
    PutLE(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLE(bytes, 16, 4);  // size of the fmt chunk
    PutLE(bytes, 1, 2);   // PCM
    PutLE(bytes, static_cast<uint32_t>(channels_), 2);
    PutLE(bytes, kFrequency, 4);
    PutLE(bytes, kFrequency * blockAlign, 4);
    PutLE(bytes, blockAlign, 2);
    PutLE(bytes, 16, 2);  // bits per sample
    bytes += "data";
    PutLE(bytes, dataBytes, 4);
    for (int16_t s : *samples) PutLE(bytes, static_cast<uint16_t>(s), 2);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        spdlog::error("AUDIO: writing '{}' failed", path);
        return false;
    }
    return true;
}

}  // namespace eng
