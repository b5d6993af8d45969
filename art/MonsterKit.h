#pragma once
// MonsterKit: the pieces every monster picture shares (eyes, wings, feet, the frame's phase), so
// that the whole bestiary keeps one face and one line weight.
#include <cmath>
#include <string_view>

#include "art/Palette.h"
#include "art/Sketch.h"

namespace art::monster {

// --- line weights, reference screen pixels ---
inline constexpr float kLine = 1.8f;
inline constexpr float kFine = 1.1f;
inline constexpr float kShade = 2.6f;
inline constexpr float kLight = 1.0f;
using eng::kPi;

/// `v` scaled to length 1 (unchanged when it has none).
inline eng::Vector2 Unit(eng::Vector2 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 0 ? v * (1 / l) : v;
}

/// One picture to sketch: which move frame (phase 0..1 around the loop), or the flinch.
struct Pose {
    float phase = 0;   ///< frame / frames
    bool hit = false;  ///< the flinch of a hit
    /// A wave over the loop, -1..1 (sin of the phase, shifted by `offset` turns).
    float Wave(float offset = 0) const { return std::sin((phase + offset) * 2 * kPi); }
};

inline Style Body(eng::Color c) {
    return Style::Toon(c, kLine, kShade, kLight);
}
inline Style Part(eng::Color c) {
    return Style::Toon(c, kFine, 1.4f, 0.6f);
}
inline Style Ink(eng::Color c, float line = kFine) {
    Style s = Style::Inked(c, line);
    s.lineColor = kInk;
    return s;
}
inline Style Flat(eng::Color c, float opacity = 1) {
    return Style::Flat(c, opacity);
}

/// A round cartoon eye looking left (towards the girl); shut tight (> <) on a hit.
void Eye(Sketch& s, eng::Vector2 c, float r, const Pose& pose, eng::Color iris = Hex(0x2a1d33));
/// An angry brow over an eye (slanting down towards the face's middle at +x).
void Brow(Sketch& s, eng::Vector2 c, float r, bool left);
/// A mouth: a dark smile with one fang, or an open yelp on a hit.
void Mouth(Sketch& s, eng::Vector2 c, float w, const Pose& pose);
/// A bat's membrane wing from `root`, reaching `span` out to side (-1 or +1), flapped by `flap`
/// (-1 down .. 1 up).
Shape BatWing(eng::Vector2 root, float span, float side, float flap);
/// A small white feathered wing (item monsters).
void FeatherWing(Sketch& s, eng::Vector2 root, float span, float side, float flap);
/// A stubby foot (walkers), `lift` raises it in the stride.
Shape Foot(eng::Vector2 c, float w, float lift);
/// A four-pointed sparkle.
void Twinkle(Sketch& s, eng::Vector2 c, float r, eng::Color color = Hex(0xfff6c0));

// --- the bestiary (each adds one picture of its kind to an empty sketch) ---
/// Ordinary flyers and walkers; false for a name that is none of them.
bool SketchOrdinary(std::string_view name, const Pose& pose, Sketch& s);
/// The flying skull and the mummy; false for a name that is neither.
bool SketchUndead(std::string_view name, const Pose& pose, Sketch& s);
/// Item monsters, bombs and the spike; false for a name that is none of them.
bool SketchSpecial(std::string_view name, const Pose& pose, Sketch& s);
/// The bonus-zone monster bursting into sparkles (centred like its frames).
void BonusPop(Sketch& s);

}  // namespace art::monster
