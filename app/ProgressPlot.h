#pragma once
// `--plot FILE.png`: the bot's progress over game time drawn for a designer, with PLplot (its
// Cairo memory driver) into pixels that are then packed as a PNG. Three panels share the time
// axis: the furthest stage with the deaths marked, gold and gems on a log scale, and the highest
// sword grade with the artifact levels summed.
#include <optional>
#include <string>

#include "bot/ProgressSamples.h"

namespace rb {

inline constexpr int kPlotWidth = 1200;
inline constexpr int kPlotHeight = 900;

/// The plot as the bytes of a PNG file; nothing (with the reason in `why`) when it cannot be
/// drawn or packed.
std::optional<std::string> ProgressPlotPng(const ProgressSamples& progress,
                                           const std::string& title, std::string& why);

}  // namespace rb
