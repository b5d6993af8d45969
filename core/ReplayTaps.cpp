/*
 * Records what the engine is fed frame by frame and later feeds it back, using the engine's single
 * frameTap slot. While recording, focus changes gather between frames, BeforeFrame adds the queued
 * input and writes the frame, and AfterFrame adds a world hash at intervals. While playing,
 * BeforeFrame replaces the real input and time step with the recorded ones, and AfterFrame
 * compares hashes and asks the engine to quit at the end or at the first difference. Both sides
 * must skip the same objects, or their hashes differ.
 */
#include "core/ReplayTaps.h"

#include <fmt/format.h>

#include "engine/core/WorldHash.h"
#include "engine/platform/PlayerPrefs.h"

namespace rb {

// ---------------------------------------------------------------------------------------------
// Recording

bool ReplayRecorder::Start(eng::Engine& engine, const std::string& path, const ReplayHeader& header,
                           ReplaySkip skip, std::string& why) {
    // The file is opened first, so on failure the engine is left untapped.
    if (!writer_.Open(path, header, why)) return false;
    skip_ = std::move(skip);
    engine.frameTap = this;
    return true;
}

bool ReplayRecorder::Finish(eng::Engine& engine) {
    // The slot is cleared only if it still holds this recorder, so another tap set since then
    // stays in place.
    if (engine.frameTap == this) engine.frameTap = nullptr;
    if (!writer_.isOpen()) return false;
    return writer_.Finish(eng::WorldHash(engine, skip_), StoreHash(eng::PlayerPrefs::Entries()));
}

bool ReplayRecorder::OnPause(bool paused) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Pause;
    e.down = paused;
    frameEvents_.push_back(e);
    return true;
}

// Copies the queues without emptying them, so the game still receives its input. Focus changes
// already in frameEvents_ come first, then pointers, keys and the wheel.
void ReplayRecorder::BeforeFrame(eng::Engine& engine, double& realSeconds) {
    eng::Input& input = engine.input();
    for (const eng::PointerEvent& p : input.queuedPointers()) {
        ReplayEvent e;
        e.pointer = p;
        frameEvents_.push_back(e);
    }
    for (auto [key, down] : input.queuedKeys()) {
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Key;
        e.key = key;
        e.down = down;
        frameEvents_.push_back(e);
    }
    if (const eng::Vector2 wheel = input.queuedWheel(); wheel.x != 0 || wheel.y != 0) {
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Wheel;
        e.pointer.position = wheel;
        frameEvents_.push_back(e);
    }
    writer_.Frame(realSeconds, frameEvents_);
    frameEvents_.clear();
}

void ReplayRecorder::AfterFrame(eng::Engine& engine) {
    ++frames_;
    // With an interval of 600 this writes hashes after frames 600, 1200 and so on.
    if (frames_ % kReplayCheckEvery == 0)
        writer_.Checkpoint(frames_, eng::WorldHash(engine, skip_));
}

// ---------------------------------------------------------------------------------------------
// Playing

ReplayPlayer::ReplayPlayer(Replay replay, ReplaySkip skip)
    : replay_(std::move(replay)), skip_(std::move(skip)) {}

void ReplayPlayer::Start(eng::Engine& engine) {
    engine.frameTap = this;
    // With no frames at all, AfterFrame would return early and not ask to quit, so it is asked
    // here.
    if (finished()) engine.quitRequested = true;
}

void ReplayPlayer::Stop(eng::Engine& engine) {
    if (engine.frameTap == this) engine.frameTap = nullptr;
}

bool ReplayPlayer::OnPause(bool) {
    // True just while BeforeFrame delivers a recorded focus change, which tells it from a real
    // one.
    return delivering_;
}

void ReplayPlayer::BeforeFrame(eng::Engine& engine, double& realSeconds) {
    eng::Input& input = engine.input();
    input.queuedPointers().clear();
    input.queuedKeys().clear();
    input.queuedWheel() = {};
    if (finished()) return;  // a window may draw a frame more before it closes
    realSeconds = replay_.steps[played_];
    const auto& events = replay_.events;
    // Events are sorted by frame, so one index that moves forward finds those of this frame.
    for (; nextEvent_ < events.size() && events[nextEvent_].first == played_; ++nextEvent_) {
        const ReplayEvent& e = events[nextEvent_].second;
        switch (e.kind) {
            case ReplayEvent::Kind::Pointer:
                input.QueuePointer(e.pointer);
                break;
            case ReplayEvent::Kind::Key:
                input.QueueKey(e.key, e.down);
                break;
            case ReplayEvent::Kind::Wheel:
                input.QueueWheel(e.pointer.position);
                break;
            case ReplayEvent::Kind::Pause:
                delivering_ = true;
                engine.ApplicationPause(e.down);
                delivering_ = false;
                break;
        }
    }
}

void ReplayPlayer::AfterFrame(eng::Engine& engine) {
    if (finished()) return;
    ++played_;
    const auto& checks = replay_.checkpoints;
    // Checkpoints hold frames played, not a frame index, so the comparison follows the increment:
    // the one for 600 matches after the frame with index 599.
    if (nextCheck_ < checks.size() && checks[nextCheck_].first == played_) {
        const uint64_t now = eng::WorldHash(engine, skip_);
        if (now != checks[nextCheck_].second && divergence_.empty())
            divergence_ =
                fmt::format("the world differs from the recording after frame {}", played_);
        ++nextCheck_;
    }
    // The saved values are compared only when the world matches, and an earlier divergence keeps
    // its message.
    if (finished() && divergence_.empty()) {
        if (eng::WorldHash(engine, skip_) != replay_.finalWorld)
            divergence_ =
                fmt::format("the world differs from the recording at the end (frame {})", played_);
        else if (StoreHash(eng::PlayerPrefs::Entries()) != replay_.finalStore)
            divergence_ = "the saved values differ from the recording at the end";
    }
    if (finished() || !divergence_.empty()) engine.quitRequested = true;
}

}  // namespace rb
