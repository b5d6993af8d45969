#pragma once
// ArtRandom: the art's own deterministic generator (SplitMix64). The game's eng::Random is seeded
// per run; the art must come out the same on every start, so it never touches that one.
#include <cstdint>

namespace art {

class ArtRandom {
public:
    explicit ArtRandom(uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    /// Next raw 64-bit value.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Unit() { return float(Next() >> 40) / float(1ull << 24); }
    /// Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    /// Uniform integer in [a, b] (both ends included).
    int Int(int a, int b) { return a + int(Next() % uint64_t(b - a + 1)); }
    /// True with probability p.
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t state_;
};

}  // namespace art
