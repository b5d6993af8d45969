#pragma once
// Game time of the current engine. All values in seconds.
#include <cstdint>

namespace eng {

struct TimeState {
    double time = 0;                       ///< scaled game time since start
    double realtime = 0;                   ///< unscaled time since start
    float deltaTime = 0;                   ///< scaled duration of this frame
    float unscaledDeltaTime = 0;           ///< real duration of this frame
    float fixedDeltaTime = 0.02f;          ///< one physics step of game time
    float timeScale = 1;                   ///< 0 pauses physics, movement and game-time waits
    float maximumDeltaTime = 1.0f / 3.0f;  ///< a longer frame counts as this long
    uint64_t frameCount = 0;
    int targetFrameRate = 60;
    double fixedAccumulator = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();  ///< in FixedUpdate: fixedDeltaTime
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace eng
