#pragma once
// A sound held in memory: 16-bit PCM at 44100 Hz, mono or stereo (interleaved left, right).
// Clips are immutable once made and shared by every source that plays them; the mixer back-end
// keeps its own device copy and releases it when no source needs the clip any more.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;  ///< samples per second and channel

    /// `samples` are interleaved when `channels` is 2; their count is a multiple of `channels`.
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    // --- identity ---
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }  ///< unique per clip made in this process

    // --- format ---
    int channels() const { return channels_; }    ///< 1 (mono) or 2 (stereo)
    int frequency() const { return kFrequency; }  ///< Hz
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    double length() const { return static_cast<double>(frames()) / kFrequency; }  ///< seconds

    // --- data ---
    const std::vector<int16_t>& samples() const { return samples_; }

    // --- files ---
    /// Writes a 16-bit PCM WAV file (for listening to synthesized sounds); logs and returns false
    /// when the file cannot be written.
    bool SaveWav(const std::string& path) const;

private:
    std::string name_;
    int channels_;
    std::vector<int16_t> samples_;
    uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
