#pragma once
// The replay's two ends, each watching every frame from outside the game (Engine::FrameTap):
// the recorder writes what a run was given, the player gives a run exactly that again and
// checks, at each of the recording's world hashes and at the end, that the game is where it was.
#include <functional>
#include <string>

#include "core/ReplayFile.h"
#include "engine/Engine.h"

namespace rb {

/// Objects that are not part of the game's state (a bot watching it), left out of the hashes.
using ReplaySkip = std::function<bool(const eng::GameObject&)>;

class ReplayRecorder : public eng::Engine::FrameTap {
public:
    /// Starts writing `path` and taps `engine`'s frames. False (with `why`) when it cannot.
    bool Start(eng::Engine& engine, const std::string& path, const ReplayHeader& header,
               ReplaySkip skip, std::string& why);
    /// Ends the recording with the final hashes and lets go of the engine.
    bool Finish(eng::Engine& engine);
    uint32_t frames() const { return frames_; }

    void BeforeFrame(eng::Engine& engine, double& realSeconds) override;
    void AfterFrame(eng::Engine& engine) override;
    bool OnPause(bool paused) override;

private:
    ReplayWriter writer_;
    ReplaySkip skip_;
    std::vector<ReplayEvent> frameEvents_;  // reused: no allocation per frame
    uint32_t frames_ = 0;
};

class ReplayPlayer : public eng::Engine::FrameTap {
public:
    explicit ReplayPlayer(Replay replay, ReplaySkip skip = {});
    /// Taps `engine`'s frames; the game's own input and focus changes are ignored from now on.
    void Start(eng::Engine& engine);
    void Stop(eng::Engine& engine);

    /// True once every frame was played; the engine is asked to quit then, or at a divergence.
    bool finished() const { return played_ == replay_.steps.size(); }
    /// Empty while the run matches the recording; else what differed, and after which frame.
    const std::string& divergence() const { return divergence_; }
    uint32_t played() const { return played_; }

    void BeforeFrame(eng::Engine& engine, double& realSeconds) override;
    void AfterFrame(eng::Engine& engine) override;
    bool OnPause(bool paused) override;

private:
    Replay replay_;
    ReplaySkip skip_;
    uint32_t played_ = 0;
    size_t nextEvent_ = 0, nextCheck_ = 0;
    bool delivering_ = false;
    std::string divergence_;
};

}  // namespace rb
