/*
 * Static accessors over the TimeState of the current engine, which must exist before any call.
 * Nothing here advances the clock; only the time scale and the target frame rate are written.
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"

namespace eng {

namespace {
TimeState& T() {
    return Engine::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
double Time::time() {
    return T().time;
}
double Time::realtimeSinceStartup() {
    return T().realtime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -1 pauses game time instead of reversing it.
    T().timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

namespace detail {
double GameTimeNow() {
    return T().time;
}
double RealTimeNow() {
    return T().realtime;
}
}  // namespace detail

}  // namespace eng
