/*
 * Limits a saved artifact level to its valid range.
 */
#include "core/ArtifactLevels.h"

#include <algorithm>

namespace rb::ArtifactLevels {

int LevelMax(int n) {
    return n == 8 || n == 13 || n == 14 || n == 18 ? kShortMax : kLevelMax;
}

int Clamp(int n, const BigInt& saved) {
    if (saved <= 0) return 0;
    const int max = LevelMax(n);
    // Compared before narrowing, so a huge value cannot wrap.
    return saved >= max ? max : static_cast<int>(saved.get_si());
}

}  // namespace rb::ArtifactLevels
