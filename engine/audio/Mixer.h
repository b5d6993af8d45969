#pragma once
// Mixer: the engine's own mix of every sounding clip into one stereo stream, the same on a sound
// device and offline (tests render it into a buffer).
//
// Each play sounds on a bus (music or effects) with its own gain; the buses add up into the
// master bus, whose limiter keeps every sample at or under the ceiling however many sounds
// meet. Nothing steps: a play starts with its bus's fade-in, gain changes (mute, volume, a bus
// gain) ramp, and a halted or replaced play fades out over its bus's fade-out before it ends, so
// a scene change or the music switch fades instead of cutting.
//
// Thread-safe: the game's thread starts and stops plays while the device's thread renders.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace eng {

/// Where a play is mixed: its category, with its own gain and fades.
enum class AudioBus : uint8_t { Music, Effects };
inline constexpr int kAudioBusCount = 2;

class Mixer {
public:
    struct BusDef {
        float gain = 1;          ///< 0..1, the category's level in the mix
        double fadeIn = 0;       ///< seconds from silence to full at a play's start or an unmute
        double fadeOut = 0.008;  ///< seconds to silence at a halt, a restart or a mute
    };
    struct Def {
        BusDef music{.gain = 1, .fadeIn = 0.25, .fadeOut = 0.35};
        BusDef effects{};
        Limiter::Def limiter;
        /// A clip made on demand is made inside Start, so the play sounds from the next
        /// Render (offline renders). Off (the sound device): Start asks for it on a worker
        /// thread and the play begins once it is ready, so the game's thread never waits.
        bool waitForClips = true;
    };

    Mixer();  ///< with the default Def
    explicit Mixer(const Def& def);
    /// Plays still waiting for their clips give up their asks, and the makings this mixer asked
    /// for are waited for: none outlives it into the process's exit.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // --- plays (game thread) ---
    /// Plays `clip` from its first sample as play `id`, on `bus` at `gain` (0..1); what `id`
    /// played before fades out. A looping play repeats seamlessly until halted.
    void Start(int id, const AudioClipPtr& clip, bool loop, float gain, AudioBus bus);
    /// Fades play `id` out (its bus's fade-out) and ends it; nothing when it is not sounding.
    void Halt(int id);
    /// Ramps play `id` to `gain` (0..1): down over its bus's fade-out, up over its fade-in.
    void SetGain(int id, float gain);
    /// Fades every play out.
    void HaltAll();
    /// Sets a bus's gain (ramped) and fades.
    void SetBus(AudioBus bus, const BusDef& def);
    BusDef bus(AudioBus bus) const;

    // --- output (device thread, or a test) ---
    /// Mixes the next `frames` stereo frames as floats, limited to the ceiling.
    void Render(float* stereo, size_t frames);
    /// The same as 16-bit samples, as the device takes them.
    void Render(int16_t* stereo, size_t frames);

    // --- introspection ---
    size_t sounding() const;  ///< plays still sounding, fading ones included
    float ceiling() const { return limiter_.def().ceiling; }
    /// Frees the clips of plays that ended (called by the game thread now and then, so the
    /// device's thread never frees memory).
    void Collect();

private:
    struct Play {
        int id;  // -1 once replaced or halted: fading out to its end
        AudioClipPtr clip;
        AudioClip::SamplesPtr samples;  // null while a clip made on demand is being made
        size_t frame = 0;
        bool loop = false;
        AudioBus bus = AudioBus::Effects;
        float level = 0;   // current gain of the ramp
        float target = 0;  // where the ramp goes
        float step = 0;    // change of level per frame
    };
    struct BusState {
        BusDef def;
        float level = 1;  // ramped towards def.gain
    };
    static float Step(float from, float to, double seconds);
    void FadeOut(Play& play);
    BusState& State(AudioBus bus) { return buses_[static_cast<int>(bus)]; }

    mutable std::mutex mutex_;
    BusState buses_[kAudioBusCount];
    std::vector<Play> plays_;
    std::vector<Play> ended_;  // ended plays, whose clips and samples Collect frees
    bool waitForClips_;
    std::vector<AudioClipPtr> asked_;  // clips whose making this mixer started (game thread)
    std::vector<float> scratch_;
    Limiter limiter_;
};

}  // namespace eng
