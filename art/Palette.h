#pragma once
// Colour helpers shared by every procedural picture: hex colours, mixing, the outline ink and the
// screen density the outlines are measured in. All colours are straight-alpha eng::Color.
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace art {

// --- screen density ---
/// Screen pixels per world unit at the reference resolution (1280 x 720 shows 64 x 36 units).
inline constexpr float kScreenPixelsPerUnit = 20.0f;

// --- construction ---
/// 0xRRGGBB (opaque) colour.
constexpr eng::Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
}
constexpr eng::Color WithAlpha(eng::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// --- mixing ---
/// Linear mix of every channel, t = 0 gives a, t = 1 gives b.
constexpr eng::Color Mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
/// Towards black by `amount` (0..1), alpha kept.
constexpr eng::Color Darken(eng::Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}
/// Towards white by `amount` (0..1), alpha kept.
constexpr eng::Color Lighten(eng::Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// --- the house style ---
/// The ink every outline leans towards: a deep plum rather than black, so outlines stay warm.
inline constexpr eng::Color kInk = Hex(0x2a1d33);
/// The outline colour of a fill: the fill darkened and pulled towards the ink.
constexpr eng::Color InkFor(eng::Color fill) {
    eng::Color d = Darken(fill, 0.7f);
    return WithAlpha(Mix(d, kInk, 0.55f), 1.0f);
}
/// The colour of the shaded band of a fill: darker and a little cooler.
constexpr eng::Color ShadowFor(eng::Color fill) {
    eng::Color d = Darken(fill, 0.28f);
    return {d.r * 0.94f, d.g * 0.96f, std::min(1.0f, d.b * 1.04f + 0.02f), fill.a};
}
/// The colour of the highlight band of a fill.
constexpr eng::Color HighlightFor(eng::Color fill) {
    return Lighten(fill, 0.35f);
}

}  // namespace art
