#pragma once
// HeadlessHost: drives the engine without a window at a fixed frame time, as fast as the machine
// allows. Tests, autoplay and benchmarks use it; scripted pointer and key input goes through the
// same Input queue as the window's.
#include <functional>

#include "engine/Engine.h"

namespace eng {

struct HeadlessOptions {
    double frameTime = 1.0 / 60.0;  ///< real seconds per frame
};

class HeadlessHost {
public:
    explicit HeadlessHost(Engine& engine, HeadlessOptions options = {});

    // --- time ---
    void Step(int frames = 1);        ///< runs frames at the fixed frame time
    void RunSeconds(double seconds);  ///< runs as many frames as cover `seconds` of real time
    /// Runs frames until `done()` is true or `maxSeconds` pass; returns whether it became true.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    double frameTime() const { return options_.frameTime; }

    // --- scripted input (screen pixels of the 1280 x 720 reference, origin bottom-left) ---
    void PointerDown(Vector2 screen);  ///< takes effect in the next frame
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    /// A finger's tap (down in one frame, up in the next): it hovers over nothing after.
    void Touch(Vector2 screen);
    /// A press and release: down in one frame, up in the next (two frames run).
    void Tap(Vector2 screen);
    /// Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    /// The pointer moves to `screen` and the wheel turns `notches` (y > 0: away from the player,
    /// up), in the next frame.
    void Wheel(Vector2 screen, Vector2 notches);
    /// A key press in one frame and its release in the next (two frames run). Space and Up also
    /// tap over no UI, as the window host maps them.
    void PressKey(Key key);

    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    HeadlessOptions options_;
};

}  // namespace eng
