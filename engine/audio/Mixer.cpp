/*
 * Mixes the plays into one limited stereo stream, with a mutex guarding the list that the game's
 * thread changes and the output thread reads. Start adds a play, Halt and SetGain redirect its
 * ramp, and Render moves the ramps, sums the samples and shifts finished plays to ended_. Collect,
 * run at each Start, lets those go on the game's thread. A play whose clip is still being made
 * stays silent in the list until Render can take its samples.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
constexpr double kBusRamp = 0.05;        // seconds for a bus gain change
constexpr double kShortestRamp = 0.002;  // a gain change never steps: a click
constexpr size_t kTypicalFrames = 4096;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

Mixer::Mixer() : Mixer(Def{}) {}

Mixer::Mixer(const Def& def) : waitForClips_(def.waitForClips), limiter_(def.limiter) {
    buses_[static_cast<int>(AudioBus::Music)].def = def.music;
    buses_[static_cast<int>(AudioBus::Effects)].def = def.effects;
    for (BusState& b : buses_) b.level = Clamp01(b.def.gain);
    plays_.reserve(64);
    // Room made ahead lets Render push up to 256 ended plays without allocating; Collect swaps in
    // a buffer of equal capacity to keep it so.
    ended_.reserve(256);
    scratch_.reserve(2 * kTypicalFrames);
}

Mixer::~Mixer() {
    // No lock is taken, so rendering must have stopped by now. A play without samples has an
    // unanswered Prepare, which Forgo answers.
    for (const std::vector<Play>* list : {&plays_, &ended_})
        for (const Play& p : *list)
            if (!p.samples) p.clip->Forgo();
    for (const AudioClipPtr& clip : asked_) clip->WaitForMaking();
}

// Gives the change of level per frame: 0 to 1 over 0.25 s is 1 / 11025. The 1e-6 floor keeps the
// step above zero when both ends are equal. An infinite step lands on the target in one frame,
// because Render clamps to it.
float Mixer::Step(float from, float to, double seconds) {
    if (seconds <= 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(std::max(std::fabs(to - from), 1e-6f) /
                              (seconds * AudioClip::kFrequency));
}

void Mixer::FadeOut(Play& play) {
    // With id -1 the play no longer answers to its old id, which a new play can use while this one
    // fades.
    play.id = -1;
    play.target = 0;
    play.step = Step(play.level, 0, State(play.bus).def.fadeOut);
}

// ---------------------------------------------------------------------------------------------
// Plays
void Mixer::Start(int id, const AudioClipPtr& clip, bool loop, float gain, AudioBus bus) {
    Collect();
    if (!clip || clip->frames() == 0) return;
    // Fetched before the lock, since samples() may wait for a making and would stall Render
    // meanwhile.
    AudioClip::SamplesPtr samples = waitForClips_ ? clip->samples() : clip->readySamples();
    if (!samples) {
        clip->Prepare();  // Render takes them up when they are ready
        if (std::find(asked_.begin(), asked_.end(), clip) == asked_.end()) asked_.push_back(clip);
    }
    std::lock_guard lock(mutex_);
    for (Play& p : plays_)
        if (p.id == id) FadeOut(p);
    Play play{.id = id,
              .clip = clip,
              .samples = std::move(samples),
              .loop = loop,
              .bus = bus,
              .target = Clamp01(gain)};
    const double fadeIn = State(bus).def.fadeIn;
    play.step = Step(0, play.target, fadeIn);
    if (fadeIn <= 0) play.level = play.target;
    plays_.push_back(std::move(play));
}

void Mixer::Halt(int id) {
    std::lock_guard lock(mutex_);
    for (Play& p : plays_)
        if (p.id == id) FadeOut(p);
}

void Mixer::SetGain(int id, float gain) {
    std::lock_guard lock(mutex_);
    const float g = Clamp01(gain);
    for (Play& p : plays_) {
        if (p.id != id || p.target == g) continue;
        const BusDef& bus = State(p.bus).def;
        // The lower bound matters for effects, whose default fade-in is 0: an unmute then takes
        // about 88 frames instead of jumping.
        p.step = Step(p.level, g, std::max(kShortestRamp, g < p.level ? bus.fadeOut : bus.fadeIn));
        p.target = g;
    }
}

void Mixer::HaltAll() {
    std::lock_guard lock(mutex_);
    for (Play& p : plays_) FadeOut(p);
}

void Mixer::SetBus(AudioBus bus, const BusDef& def) {
    std::lock_guard lock(mutex_);
    State(bus).def = def;
}

Mixer::BusDef Mixer::bus(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return buses_[static_cast<int>(bus)].def;
}

size_t Mixer::sounding() const {
    std::lock_guard lock(mutex_);
    return plays_.size();
}

void Mixer::Collect() {
    std::vector<Play> ended;
    {
        std::lock_guard lock(mutex_);
        if (ended_.empty()) return;
        ended.reserve(ended_.capacity());
        ended.swap(ended_);
    }
    // The clips and their samples are let go here, outside the lock; a play that ended before
    // its samples came gives up its ask.
    for (const Play& p : ended)
        if (!p.samples) p.clip->Forgo();
}

// ---------------------------------------------------------------------------------------------
// Output
void Mixer::Render(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    constexpr float kScale = 1.0f / 32768.0f;
    for (Play& p : plays_) {
        // A waiting play does not advance its frame, so it starts at its first sample however late
        // that comes.
        if (!p.samples && !(p.samples = p.clip->Take())) continue;  // still being made
        const AudioClip::Samples& s = *p.samples;
        const bool stereo = p.clip->channels() == 2;
        const size_t total = s.size() / static_cast<size_t>(p.clip->channels());
        if (total == 0) continue;  // a clip whose making failed: ended below
        BusState& bus = State(p.bus);
        const float busGain = Clamp01(bus.def.gain);
        // A local copy, so each play of the bus ramps from the same level; bus.level itself moves
        // once, after the loop.
        float busLevel = bus.level;
        const float busStep = Step(busLevel, busGain, kBusRamp);
        for (size_t f = 0; f < frames; ++f) {
            if (p.frame >= total) {
                if (!p.loop) break;
                p.frame = 0;
            }
            if (p.level != p.target)
                p.level = p.level < p.target ? std::min(p.target, p.level + p.step)
                                             : std::max(p.target, p.level - p.step);
            if (busLevel != busGain)
                busLevel = busLevel < busGain ? std::min(busGain, busLevel + busStep)
                                              : std::max(busGain, busLevel - busStep);
            const float g = p.level * busLevel * kScale;
            // Frame 3 of a stereo clip reads s[6] and s[7]; of a mono clip, s[3] for both sides.
            const size_t i = stereo ? 2 * p.frame : p.frame;
            out[2 * f] += g * s[i];
            out[2 * f + 1] += g * s[stereo ? i + 1 : i];
            ++p.frame;
            if (p.id < 0 && p.level == 0) break;
        }
    }
    // Every play of a bus ramped its gain the same way; the bus keeps where they ended.
    for (BusState& b : buses_) {
        const float target = Clamp01(b.def.gain);
        const float step = Step(b.level, target, kBusRamp) * static_cast<float>(frames);
        b.level =
            b.level < target ? std::min(target, b.level + step) : std::max(target, b.level - step);
    }
    std::erase_if(plays_, [this](Play& p) {
        // A play still waiting counts as one frame long, so being at frame 0 does not look like
        // its end.
        const size_t total = p.samples ? p.samples->size() / size_t(p.clip->channels()) : 1;
        const bool over = (!p.loop && p.frame >= total) || (p.id < 0 && p.level == 0) ||
                          (p.loop && p.samples && total == 0);
        // Moved rather than destroyed, so its references to the clip and samples are not dropped
        // on the device's thread.
        if (over) ended_.push_back(std::move(p));
        return over;
    });
    // Runs even with no plays left, since the limiter still holds delayed frames to let out.
    limiter_.Process(out, frames);
}

void Mixer::Render(int16_t* out, size_t frames) {
    if (scratch_.size() < 2 * frames) scratch_.resize(2 * frames);
    Render(scratch_.data(), frames);
    for (size_t i = 0; i < 2 * frames; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace eng
