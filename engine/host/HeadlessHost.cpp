/*
 * Input is queued on the engine and frames are run at a constant frame time. The compound gestures
 * interleave the two, so that press, movement and release fall in separate frames; the single
 * pointer calls and Wheel only queue, and take effect once the caller steps.
 */
#include "engine/host/HeadlessHost.h"

#include <cmath>

namespace eng {

HeadlessHost::HeadlessHost(Engine& engine, HeadlessOptions options)
    : engine_(engine), options_(options) {}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Frame(options_.frameTime);
}

void HeadlessHost::RunSeconds(double seconds) {
    // The small allowance absorbs rounding: a quotient of 6.0000000001 runs 6 frames, not 7.
    Step(static_cast<int>(std::ceil(seconds / options_.frameTime - 1e-9)));
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const int frames = static_cast<int>(std::ceil(maxSeconds / options_.frameTime));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step();
    }
    // Asked once more so that a condition met by the last frame counts. With maxSeconds at 0 no
    // frame runs and this is the only check.
    return done();
}

void HeadlessHost::PointerDown(Vector2 p) {
    engine_.input().QueuePointer({PointerEvent::Type::Down, p});
}
void HeadlessHost::PointerMove(Vector2 p) {
    engine_.input().QueuePointer({PointerEvent::Type::Move, p});
}
void HeadlessHost::PointerUp(Vector2 p) {
    engine_.input().QueuePointer({PointerEvent::Type::Up, p});
}

void HeadlessHost::Tap(Vector2 p) {
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

void HeadlessHost::Drag(Vector2 from, Vector2 to, int steps) {
    PointerDown(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1 because the press already sits at the start: from 0 to 100 in 10 steps, the
        // moves go to 10, 20 and so on up to 100.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t);
        Step();
    }
    PointerUp(to);
    Step();
}

void HeadlessHost::Touch(Vector2 p) {
    engine_.input().QueuePointer({PointerEvent::Type::Down, p, false, true});
    Step();
    engine_.input().QueuePointer({PointerEvent::Type::Up, p, false, true});
    Step();
}

void HeadlessHost::Wheel(Vector2 p, Vector2 notches) {
    engine_.input().QueuePointer({PointerEvent::Type::Move, p});
    engine_.input().QueueWheel(notches);
}

void HeadlessHost::PressKey(Key key) {
    engine_.input().QueueKey(key, true);
    if (key == Key::Space || key == Key::Up)
        engine_.input().QueuePointer({PointerEvent::Type::Down, {}, true});
    Step();
    engine_.input().QueueKey(key, false);
    if (key == Key::Space || key == Key::Up)
        engine_.input().QueuePointer({PointerEvent::Type::Up, {}, true});
    Step();
}

}  // namespace eng
