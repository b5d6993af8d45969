#pragma once
// 32-bit counters that the game raises (quest counts, summon points, levels) stop at the type's
// ends instead of wrapping negative: a wrapped counter would be saved and read back as a loss.
#include <cstdint>
#include <limits>

namespace rb {

/// `value` + `delta`, held to the int32_t range.
constexpr int32_t SaturatingAdd(int32_t value, int64_t delta) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The sum of an int32 and an int64 held to the int32 range never needs more than 64 bits.
    if (delta > kMax - value) return static_cast<int32_t>(kMax);
    if (delta < kMin - value) return static_cast<int32_t>(kMin);
    return static_cast<int32_t>(value + delta);
}

/// Raises `counter` by one (held at the largest int32_t) and returns its new value.
constexpr int32_t SaturatingIncrement(int32_t& counter) {
    counter = SaturatingAdd(counter, 1);
    return counter;
}

}  // namespace rb
