#pragma once
// The artifacts' level range, shared by every reader of "SkillLevel" + n: the artifact screen,
// the run's holder of the levels and the collection's three lobby artifacts. A saved level
// outside 0..max (a damaged or edited save) reads as the nearest end of the range.
#include "core/BigInt.h"

namespace rb::ArtifactLevels {

inline constexpr int kCount = 20;     ///< artifacts 0..19
inline constexpr int kLevelMax = 99;  ///< most artifacts
inline constexpr int kShortMax = 49;  ///< artifacts 8, 13, 14 and 18

/// Highest level of artifact `n` (0..19): 99, or 49 for 8, 13, 14 and 18.
int LevelMax(int n);
/// A saved level of artifact `n` brought into 0..LevelMax(n).
int Clamp(int n, const BigInt& saved);

}  // namespace rb::ArtifactLevels
