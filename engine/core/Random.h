#pragma once
// The one seedable random generator of the game (--seed replays a run).
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace eng {

class Random {
public:
    /// Uniform over a, a+1, ..., b-1; Range(a, a) is a. With b < a: over b+1 .. a.
    static int Range(int a, int b);
    /// Uniform over [a, b], both ends included.
    static float Range(float a, float b);
    /// Uniform in [0, 1].
    static float value();
    static void InitState(uint64_t seed);
    static std::mt19937_64& generator();

    // --- controlled draws (tests) ---
    /// Asked with the bounds of every Range(int, int) before the generator is; an answer is the
    /// draw (it must lie in the range), none lets the generator draw.
    using IntDraws = std::function<std::optional<int>(int a, int b)>;
    /// Puts `draws` in charge until it is replaced; an empty function hands back to the generator.
    static void ControlIntDraws(IntDraws draws);
};

}  // namespace eng
