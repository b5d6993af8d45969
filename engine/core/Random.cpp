/*
 * Draws come from one process-wide generator, so reseeding it restarts the sequence. Integer draws
 * first ask the installed control function; float draws go straight to the generator.
 */
#include "engine/core/Random.h"

namespace eng {

namespace {
Random::IntDraws& Controller() {
    static Random::IntDraws draws;
    return draws;
}
}  // namespace

std::mt19937_64& Random::generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

void Random::InitState(uint64_t seed) {
    generator().seed(seed);
}

void Random::ControlIntDraws(IntDraws draws) {
    Controller() = std::move(draws);
}

int Random::Range(int a, int b) {
    if (const IntDraws& control = Controller())
        if (const std::optional<int> answer = control(a, b)) return *answer;
    if (a == b) return a;
    // Descending bounds keep the first included and the second excluded: Range(5, 2) draws from 3
    // to 5. Equal bounds returned above without consuming a draw.
    if (b < a) return std::uniform_int_distribution<int>(b + 1, a)(generator());
    return std::uniform_int_distribution<int>(a, b - 1)(generator());
}

float Random::Range(float a, float b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    // Closed interval: draw on [a, nextafter(b)) so that b itself can come up.
    return std::uniform_real_distribution<float>(a, std::nextafter(b, b + 1.0f))(generator());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace eng
