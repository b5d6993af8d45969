#pragma once
// A sound held in memory: 16-bit PCM at 44100 Hz, mono or stereo (interleaved left, right).
// Clips are immutable once made and shared by every source that plays them.
//
// A long clip (a music track) can instead be made on demand: its samples are made when a play
// first asks for them and let go when no play holds them, so a scene that lists several tracks
// and plays one keeps only that one in memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;  ///< samples per second and channel

    using Samples = std::vector<int16_t>;
    using SamplesPtr = std::shared_ptr<const Samples>;
    /// Makes a clip's samples (interleaved when stereo); must give `frames` x `channels` of them.
    using Maker = std::function<Samples()>;

    /// `samples` are interleaved when `channels` is 2; their count is a multiple of `channels`.
    /// They are held for the clip's whole life.
    AudioClip(std::string name, int channels, Samples samples);
    /// A clip of `frames` frames whose samples `make` makes when a play needs them.
    AudioClip(std::string name, int channels, size_t frames, Maker make);
    ~AudioClip();  ///< waits for a making still in progress
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // --- identity ---
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }  ///< unique per clip made in this process

    // --- format ---
    int channels() const { return channels_; }    ///< 1 (mono) or 2 (stereo)
    int frequency() const { return kFrequency; }  ///< Hz
    size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames()) / kFrequency; }  ///< seconds

    // --- data ---
    /// The samples, made now when the clip is made on demand and nobody holds them (waits).
    SamplesPtr samples() const;
    /// The samples if a holder keeps them in memory now, else null; never waits.
    SamplesPtr readySamples() const;
    /// Asks for the samples of a clip made on demand: made on a worker thread unless in memory or
    /// on their way. Each ask is answered by one Take, once they are made, or one Forgo.
    void Prepare() const;
    /// The samples asked for, when they are made (null before); never waits nor frees memory
    /// (the sound device's thread).
    SamplesPtr Take() const;
    /// An ask given up (a play that ended before its samples came): unless another ask waits,
    /// samples made for it are let go.
    void Forgo() const;
    /// Waits until a making in progress is over (before what started it goes away).
    void WaitForMaking() const;
    bool madeOnDemand() const { return static_cast<bool>(make_); }
    /// True while the samples are in memory (always for a held clip).
    bool resident() const;

    // --- files ---
    /// Writes a 16-bit PCM WAV file (for listening to synthesized sounds); logs and returns false
    /// when the file cannot be written.
    bool SaveWav(const std::string& path) const;

private:
    std::string name_;
    int channels_;
    size_t frames_;
    uint64_t id_;
    Maker make_;
    mutable std::mutex mutex_;
    mutable SamplesPtr held_;                   // a held clip's samples, or made for asks
    mutable std::weak_ptr<const Samples> out_;  // made on demand and held by plays
    mutable int asks_ = 0;                      // Prepares not yet answered
    mutable std::shared_future<void> making_;   // last: a making finishes before the rest goes
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
