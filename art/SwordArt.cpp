// The sword list's designs and their painting: blade profiles, guards, grips, gems and auras.
#include "art/SwordArt.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

#include "art/ArtRandom.h"
#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

using eng::kPi;
// Outline widths in reference screen pixels: kLine for blades, guards and grips, kFine for small
// pieces such as gems, the scissors' screw and the finger rings.
constexpr float kLine = 1.6f;
constexpr float kFine = 1.1f;
// The table's colours use only the low 24 bits, so a set top byte cannot collide with one of them,
// and black stays usable as a real colour.
constexpr uint32_t kNone = 0xff000000;  // marks "no colour" in the design table

// A missing colour becomes alpha 0. The painting functions test `.a > 0` to decide whether a
// fuller, gem or glow exists, so this is the one place where kNone is translated.
Color Opt(uint32_t hex, float alpha = 1) {
    return hex == kNone ? Color{0, 0, 0, 0} : Hex(hex, alpha);
}

SwordDesign D(const char* name, BladeShape b, GuardShape g, uint32_t blade, uint32_t edge,
              uint32_t guard, uint32_t grip, uint32_t fuller, uint32_t gem, uint32_t glow,
              float len = 1, float wid = 1) {
    // Only fuller, gem and glow pass through Opt, so N is valid for those three and not for the
    // blade, edge, guard or grip colours. The glow's 0.55 alpha is a ceiling that SketchSword
    // scales down for the lower grades.
    SwordDesign d;
    d.name = name, d.blade = b, d.guard = g;
    d.bladeColor = Hex(blade), d.edgeColor = Hex(edge), d.guardColor = Hex(guard),
    d.gripColor = Hex(grip);
    d.fuller = Opt(fuller), d.gem = Opt(gem), d.glow = Opt(glow, 0.55f);
    d.lengthScale = len, d.widthScale = wid;
    return d;
}

std::vector<SwordDesign> MakeDesigns() {
    using B = BladeShape;
    using G = GuardShape;
    // A design's position in the list is its sword id, and the id drives size, gems, runes and
    // sparkles, so inserting or moving a row changes the look of the swords after it. The 58 rows
    // give ids 0 to 57, which is why the code below divides by 57 to get a grade from 0 to 1; a
    // longer list would push that grade past 1.
    const uint32_t N = kNone;
    // name, blade, guard, colours: blade, edge, guard, grip, fuller, gem, glow (N: none),
    // then length and width against the grade's own.
    return {
        D("Wooden Plank Sword", B::Plank, G::Bar, 0xc99b5f, 0xe2bd82, 0xa87a48, 0x7d5d3f, N, N, N,
          0.9f, 1.1f),
        D("Old Wooden Sword", B::Straight, G::Bar, 0xa97c4a, 0xc99d68, 0x8a613a, 0x6b4a32, N, N, N,
          0.92f),
        D("Stone Sword", B::Broad, G::Bar, 0x9a9aa4, 0xc4c4cc, 0x7c7c86, 0x6e5238, N, N, N, 0.9f),
        D("Advanced Wooden Sword", B::Straight, G::Cross, 0xd4a666, 0xecc890, 0x7c828c, 0xb0403a, N,
          N, N),
        D("Iron Sword", B::Straight, G::Cross, 0x9aa6b4, 0xd8e0e8, 0x5e646e, 0x7a5234, N, N, N),
        D("Longsword", B::Straight, G::Cross, 0xb4c0cc, 0xeef4fa, 0x6a707a, 0x4e3a2c, 0x8e9aa8, N,
          N, 1.12f, 0.9f),
        D("Broadsword", B::Broad, G::Curved, 0xb0bcc8, 0xe8eef6, 0xc9a042, 0x3a5aa0, N, N, N, 1.0f,
          1.2f),
        D("Greatsword", B::Broad, G::Cross, 0xa4b0bc, 0xe2e8f0, 0x4a505a, 0x5a3e2c, 0x8a96a4, N, N,
          1.2f, 1.3f),
        D("Falchion", B::Curved, G::Bar, 0xbcc6d2, 0xf0f6fc, 0xc29a48, 0x9a2e30, N, N, N),
        D("Advanced Longsword", B::Straight, G::Curved, 0xc4d0dc, 0xf4f8fc, 0xd8b04a, 0x3a2c44,
          0xd8b04a, 0x3c78e0, N, 1.15f),
        D("Dragon Heaven Sword", B::Straight, G::Horns, 0xd4e2ec, 0xf6fbff, 0x36a486, 0x2c4a44,
          0x3cc0a0, 0xe0403c, 0x5fe8c8),
        D("Willow Leaf Sword", B::Leaf, G::Disc, 0xc4d6cc, 0xf0fff6, 0x4a8a5a, 0x2e5a3a, N,
          0x7ad88a, N),
        D("White Dragon Sword", B::Straight, G::Wings, 0xf2f4fa, 0xffffff, 0xc8d0dc, 0x5a6a8a,
          0xa8d8f4, 0x7ac4f4, 0xcfeaff),
        D("Katana", B::Katana, G::Disc, 0xc8d2dc, 0xf8fbff, 0x3a3440, 0x26222c, N, N, N, 1.1f),
        D("War Sword", B::Broad, G::Spiky, 0x7e8894, 0xc4ccd6, 0x4a4e58, 0x6a4630, 0x5e6874,
          0xc03a3a, N, 1.05f, 1.2f),
        D("Pirate Sword", B::Curved, G::Knuckle, 0xc0cad4, 0xf4f8fc, 0xd0a440, 0x7a2a2e, N,
          0xe04848, N),
        D("Dark Knight Sword", B::Broad, G::Spiky, 0x3e3850, 0xa878e0, 0x2a2434, 0x1e1a26, 0x7a50c0,
          0xa060f0, 0x9a5af0, 1.05f, 1.15f),
        D("White Knight Sword", B::Straight, G::Wings, 0xe8ecf4, 0xffffff, 0xe6c052, 0x3a5aa8,
          0xe6c052, 0x4a8af0, 0xfff4c8, 1.12f),
        D("Ancient Sword", B::Leaf, G::Curved, 0xb48c4c, 0xe0c080, 0x8a6a34, 0x4a6a4a, 0x5aa07a,
          0x4ac08a, N),
        D("Ghost Katana", B::Katana, G::Disc, 0x8ae0f0, 0xe8feff, 0xa8b8c8, 0x5a6a7a, N, 0x9af4ff,
          0x6ae8ff, 1.12f),
        D("Giant Sword", B::Broad, G::Bar, 0x9aa4b2, 0xdce4ec, 0x5a606a, 0x5a4030, 0x7e8896,
          0xe0a040, N, 1.3f, 1.5f),
        D("King's Sword", B::Straight, G::Curved, 0xdce4ee, 0xffffff, 0xf0c040, 0x8a2434, 0xf0c040,
          0xe8343c, 0xffe08a, 1.1f),
        D("Hero Sword", B::Straight, G::Wings, 0xb4ccf2, 0xf4f8ff, 0x3a6ad0, 0x2a3a6a, 0xf0c040,
          0xf6d040, 0x8ab8ff, 1.1f),
        D("Holy Knight Sword", B::Straight, G::Sun, 0xfff4da, 0xffffff, 0xeec44a, 0xf4f0e0,
          0xeec44a, 0xffffff, 0xffe6a0, 1.12f),
        D("Butcher Sword", B::Cleaver, G::None, 0xaaaab4, 0xe4e4ea, 0x6a6a72, 0x7a4e30, N, 0xc03030,
          N, 0.95f, 1.3f),
        D("Angel Sword", B::Straight, G::Wings, 0xf8f8ff, 0xffffff, 0xfaf6ff, 0xe8b8d0, 0xf6c8e0,
          0xff8ac0, 0xffe0f0, 1.1f),
        D("Wave Sword", B::Wavy, G::Curved, 0x5aa2e2, 0xc4ecff, 0x38b4c8, 0x1e4a7a, 0x2a78c8,
          0x4ae8e8, 0x6ac8ff, 1.12f),
        D("Valkyrie Sword", B::Straight, G::Wings, 0xd8e0ea, 0xffffff, 0xc8d2e0, 0x4a5a8a, 0x9ab4d8,
          0x5a9af0, 0xd8e8ff, 1.15f),
        D("Wind Sword", B::Leaf, G::Horns, 0x7cdaa2, 0xe4fff2, 0x3aa86a, 0x1e5a3a, 0xbaf4d4,
          0x5af08a, 0x8affc0, 1.1f),
        D("Flame Sword", B::Flame, G::Spiky, 0xff7a32, 0xffd476, 0x9a2a22, 0x3a1e1e, 0xffe08a,
          0xff9a30, 0xff8a3a, 1.1f),
        D("Fairy Sword", B::Leaf, G::Wings, 0xf2a4da, 0xfff2fa, 0x7ad8a0, 0xd878b8, 0xfff0a0,
          0xff7ad0, 0xffb4ea),
        D("Venus Sword", B::Straight, G::Sun, 0xf8bccc, 0xffffff, 0xf0b8a0, 0xc85a8a, 0xf6d070,
          0xff6aa0, 0xffc0d8, 1.12f),
        D("Hell Sword", B::Flame, G::Horns, 0x8a1c22, 0xff5442, 0x2a1a20, 0x1a1218, 0xff3a2a,
          0xff2a2a, 0xff3a2a, 1.12f),
        D("Golden Devil Sword", B::Broad, G::Horns, 0xe8b83a, 0xfff0a0, 0x2a2230, 0x2a2230,
          0x2a2230, 0xe0303a, 0xffc040, 1.12f, 1.2f),
        D("Legendary Sword", B::Straight, G::Wings, 0xc8dcff, 0xffffff, 0xf0c040, 0x2a3a7a,
          0xf0c040, 0x3a8aff, 0x8ac0ff, 1.2f),
        D("Arctic Sword", B::Crystal, G::Spiky, 0xa8e8ff, 0xffffff, 0x7ac4e8, 0x3a5a8a, N, 0xf0ffff,
          0xb8f0ff, 1.12f),
        D("Immortal Sword", B::Straight, G::Sun, 0xfff0c8, 0xffffff, 0xf2c448, 0x8a2a4a, 0xf2c448,
          0x6ad0ff, 0xffe49a, 1.2f),
        D("Shadow Sword", B::Katana, G::Disc, 0x2c2636, 0x9a6ae0, 0x1e1a26, 0x141018, 0x6a40b0,
          0xb070ff, 0x8a5af0, 1.18f),
        D("Zeus' Thunderbolt", B::Zigzag, G::Wings, 0xffe24a, 0xfffac8, 0xf0c040, 0x3a4a8a, N,
          0x4ab0ff, 0xfff07a, 1.15f),
        D("Dragon Master Sword", B::Broad, G::Horns, 0x4a4650, 0xff6a4a, 0xd8a040, 0x6a1e1e,
          0xe04a30, 0xffc040, 0xff6a40, 1.2f, 1.2f),
        D("Titanium Sword", B::Straight, G::Bar, 0xc2cad8, 0xf4f8ff, 0x5a6478, 0x2a3040, 0x4ae8ff,
          0x4ae8ff, 0x7af0ff, 1.2f),
        D("Heavenly Sword", B::Straight, G::Wings, 0xe2f2ff, 0xffffff, 0xfafcff, 0x6a8ac8, 0xf0c848,
          0xf6d040, 0xbae0ff, 1.22f),
        D("Cursed Scissors", B::Scissors, G::None, 0x4c3262, 0xd878ff, 0x2a1e34, 0x2a1e34, N,
          0xd878ff, 0xb060ff, 1.15f),
        D("Sword of Doom", B::Broad, G::Spiky, 0x221a24, 0xff3a3a, 0x3a2a30, 0x1a1216, 0xff3a3a,
          0xff2a2a, 0xff3030, 1.22f, 1.25f),
        D("Golden Sword", B::Straight, G::Cross, 0xffd242, 0xfff2a8, 0xf0b830, 0x8a2a2a, 0xffe88a,
          0xe8303a, 0xffd860, 1.2f),
        D("Blade of Chaos", B::Flame, G::Horns, 0x8a32a8, 0xffa040, 0x3a1e44, 0x24142a, 0xff8a30,
          0xffa040, 0xc050ff, 1.2f),
        D("Winter Fang", B::Crystal, G::Spiky, 0x82caff, 0xf0fbff, 0x5aa0e0, 0x2a4a7a, N, 0xffffff,
          0x9ad8ff, 1.22f),
        D("Guardian of Light", B::Straight, G::Sun, 0xfffbea, 0xffffff, 0xf6d060, 0xf0e6c8,
          0xfff0a0, 0xfff6c0, 0xfff2b0, 1.25f),
        D("Darkness Dominator", B::Broad, G::Horns, 0x1a1622, 0xb060ff, 0x3a2a50, 0x120e18,
          0x9a4af0, 0xc070ff, 0x8a3af0, 1.25f, 1.25f),
        D("Pink Destructor", B::Broad, G::Spiky, 0xff62b2, 0xffd2ec, 0x2a2230, 0x2a2230, 0xffffff,
          0xff3a9a, 0xff7ac8, 1.22f, 1.2f),
        D("Venomous Fang", B::Curved, G::Horns, 0x52c242, 0xd4ff94, 0x1e4a2a, 0x1a3020, 0xa8f04a,
          0xf6e040, 0x8af04a, 1.22f),
        D("Ancient Memories", B::Leaf, G::Curved, 0x3aa8a0, 0xb8fff4, 0xb48c4c, 0x4a3a2a, 0xe0c080,
          0x4af0e0, 0x6af0e0, 1.25f),
        D("Celestial Judgment", B::Straight, G::Wings, 0xe6f0ff, 0xffffff, 0xf0c848, 0x2a3a7a,
          0x4a8aff, 0xffe060, 0xa8d0ff, 1.3f, 1.1f),
        D("Phoenix", B::Flame, G::Wings, 0xff5a2a, 0xffe07a, 0xff8a30, 0x6a1e1e, 0xffd060, 0xfff06a,
          0xff8a2a, 1.25f),
        D("Ra's Sunblade", B::Straight, G::Sun, 0xffca32, 0xfff4b0, 0xf0a020, 0x8a3a1a, 0xfff0a0,
          0xe8303a, 0xffd040, 1.28f, 1.1f),
        D("Empress's Ironpiece", B::Broad, G::Curved, 0x52596a, 0xc8d0e0, 0xf0c040, 0x3a1e4a,
          0xf0c040, 0xb050f0, 0xc07aff, 1.28f, 1.15f),
        D("Green Dragon's Bone", B::Bone, G::Horns, 0xeae6ca, 0xffffff, 0x3aa86a, 0x2a4a32, N,
          0x4af08a, 0x7af0a0, 1.28f, 1.15f),
        D("Blazing Chaos", B::Flame, G::Spiky, 0xa83ac8, 0xffb040, 0xff6a30, 0x2a1430, 0xffe07a,
          0xff4ad0, 0xff5ae0, 1.32f, 1.15f),
    };
}

// --- geometry helpers ---

struct BladeFrame {
    // The half width is a plain scale for the two profiles: with w = 0.2, a profile value of 1.5
    // puts that side 0.3 from the centre line.
    float y0, length, w;                      // blade start, length, half width (world units)
    // Both profiles return positive distances; BladePolygons subtracts the left one. They may
    // differ, which gives single-edged blades.
    std::function<float(float)> right, left;  // half widths in units of w, t = 0 base .. 1 tip
    // A negative offset leans the blade to the left. Details drawn on the blade later call this
    // too, so that they follow the curve.
    std::function<float(float)> bend;         // centre-line offset, world units
};

// The blade polygon from its profile, and its right half (the lit bevel).
void BladePolygons(const BladeFrame& f, int n, std::vector<Vector2>& whole,
                   std::vector<Vector2>& rightHalf) {
    // Samples n + 1 heights and builds closed loops by going up the right side and back down
    // another line: the left side for the whole blade, the centre line for the lit half. Walking
    // back in reverse keeps the loops from crossing themselves. With n = 10 the whole outline has
    // 22 corners. Both output vectors are overwritten.
    std::vector<Vector2> r, l, c;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / float(n);
        float y = f.y0 + t * f.length;
        float b = f.bend(t);
        r.push_back({b + f.right(t) * f.w, y});
        l.push_back({b - f.left(t) * f.w, y});
        c.push_back({b, y});
    }
    whole = r;
    for (int i = n; i >= 0; --i) whole.push_back(l[size_t(i)]);
    rightHalf = r;
    for (int i = n; i >= 0; --i) rightHalf.push_back(c[size_t(i)]);
}

float Taper(float t, float from) {
    // Full width up to `from`, then a straight fall to 0 at the tip: Taper(0.9, 0.8) is 0.5.
    // `from` has to stay below 1, or the division at t = 1 is by zero. The max absorbs rounding
    // that would give a slightly negative width.
    return t < from ? 1.0f : std::max(0.0f, 1 - (t - from) / (1 - from));
}

Style Toon(Color c, float line = kLine) {
    return Style::Toon(c, line, 1.8f, 0.8f);
}

Shape Star4(Vector2 c, float r) {
    // Eight corners alternate between tips at distance r and notches at 0.22 r on both axes, which
    // makes thin, sharp rays. For r = 0.1 the notches sit at 0.022, 0.022.
    return Shape::Polygon({c + Vector2{0, r}, c + Vector2{r * 0.22f, r * 0.22f}, c + Vector2{r, 0},
                           c + Vector2{r * 0.22f, -r * 0.22f}, c + Vector2{0, -r},
                           c + Vector2{-r * 0.22f, -r * 0.22f}, c + Vector2{-r, 0},
                           c + Vector2{-r * 0.22f, r * 0.22f}});
}

void Gem(Sketch& s, Vector2 c, float r, Color color) {
    // A diamond a fifth taller than it is wide. The white glint is drawn second so that it lies on
    // top, and it stays within the facets: its centre is about 0.31 r from the nearest side and
    // its radius is 0.25 r.
    Shape gem = Shape::Polygon({c + Vector2{0, r * 1.2f}, c + Vector2{r, 0},
                                c + Vector2{0, -r * 1.2f}, c + Vector2{-r, 0}});
    s.Draw(gem, Style::Toon(color, kFine, 1.4f, 1.2f));
    s.Draw(Shape::Circle(c + Vector2{-r * 0.3f, r * 0.35f}, r * 0.25f),
           Style::Flat(Hex(0xffffff), 0.9f));
}

// --- the blade ---

void Blade(Sketch& s, const SwordDesign& d, int id, float y0, float L, float w) {
    // The cases of the switch work in one of two ways. Some fill in right and left, and perhaps
    // bend, then break to the shared painting below; others paint the whole blade themselves and
    // return. A new shape has to do one or the other, because the profiles start out empty and
    // calling an empty std::function throws.
    BladeFrame f{y0, L, w, nullptr, nullptr, [](float) { return 0.0f; }};
    switch (d.blade) {
        case BladeShape::Plank:
            // The narrower end is not a sharp step: with ten samples the outline slopes from t =
            // 0.9 to t = 1, cutting the plank's two top corners.
            f.right = f.left = [](float t) { return t < 0.94f ? 1.0f : 0.75f; };
            break;
        case BladeShape::Straight:
            f.right = f.left = [](float t) { return (1 - 0.14f * t) * Taper(t, 0.8f); };
            break;
        case BladeShape::Broad:
            // Both copies are widened, since the outline uses f.w while the fuller, ridge and
            // runes below use w. The caller's value is untouched, so the guard is still sized from
            // the narrower width.
            f.w = w *= 1.3f;
            f.right = f.left = [](float t) {
                // Past 0.88 the width falls steeply but stops at 0.95 - 0.7 = 0.25 of the half
                // width, which leaves a short blunt end instead of a point.
                return t < 0.88f ? 1.0f - 0.05f * t : 0.95f - (t - 0.88f) / 0.12f * 0.7f;
            };
            break;
        case BladeShape::Curved:
            // The sine adds a belly on the right only, widest near t = 0.59 at 1.7 times the half
            // width, while the left side stays almost straight. Both sides taper to 0 at t = 1, so
            // they still meet in one point.
            f.right = [](float t) {
                return (1 + 0.7f * std::sin(kPi * t * 0.85f)) * Taper(t, 0.82f);
            };
            f.left = [](float t) { return 0.85f * Taper(t, 0.9f); };
            // Squaring t keeps the base nearly upright where it meets the guard and puts most of
            // the lean near the tip, which ends a tenth of the length to the left.
            f.bend = [L](float t) { return -0.1f * L * t * t; };
            break;
        case BladeShape::Katana:
            f.w = w *= 0.72f;
            f.right = [](float t) { return (1 - 0.15f * t) * Taper(t, 0.9f); };
            // The left side starts to narrow later than the right, at 0.96 instead of 0.9, so the
            // tip is slanted rather than symmetric.
            f.left = [](float t) { return (1 - 0.15f * t) * Taper(t, 0.96f); };
            f.bend = [L](float t) { return -0.09f * L * t * t; };
            break;
        case BladeShape::Leaf:
            // The linear term keeps the base at 0.55 of the half width, where the sine alone would
            // pinch it to nothing. The power moves the widest point below the middle: the sine
            // peaks at t = 0.42, where the sum is about 1.32.
            f.right = f.left = [](float t) {
                return 0.55f * (1 - t) + 1.0f * std::sin(kPi * std::pow(t, 0.8f));
            };
            break;
        case BladeShape::Cleaver:
            // The right side widens steadily from 1 to 2.5 half widths and has no taper, so the
            // blade ends in a broad flat edge.
            f.right = [](float t) { return 1.0f + 1.5f * t; };
            f.left = [](float) { return 0.85f; };
            break;
        case BladeShape::Wavy:
            // Three and a half waves fit along the blade. Both sides share the function, so the
            // blade swells and narrows by up to 22% about a straight centre line instead of
            // snaking from side to side.
            f.right = f.left = [](float t) {
                return (1 - 0.1f * t) * (1 + 0.22f * std::sin(t * 7 * kPi)) * Taper(t, 0.82f);
            };
            break;
        case BladeShape::Flame:
            // Clamping drops the negative half of the sine, and the cube narrows what remains into
            // separate licks, three of them along this side. The clamp comes before the power so
            // that the cube cannot cut notches into the blade.
            f.right = [](float t) {
                float lick = std::pow(std::max(0.0f, std::sin(t * 5.5f * kPi)), 3.0f);
                return (1 + 0.5f * lick) * Taper(t, 0.8f);
            };
            f.left = [](float t) {
                // The 1.6 radians shift this side by about a quarter of a wave, so its licks do
                // not line up with those on the right.
                float lick = std::pow(std::max(0.0f, std::sin(t * 5.5f * kPi + 1.6f)), 3.0f);
                return (1 + 0.45f * lick) * Taper(t, 0.84f);
            };
            f.bend = [L](float t) { return -0.04f * L * t * t; };
            break;
        case BladeShape::Zigzag: {
            // a thunderbolt: the blade zigzags as it rises
            float z = w * 1.6f;
            // The corners run up the right side and down the left. The jumps come from pairs of
            // corners at almost the same height: on the right the edge moves from 1.48 w at 0.30 L
            // out to 1.8 w at 0.32 L, then back in to 0.8 w at 0.62 L.
            std::vector<Vector2> bolt = {{-w, y0},
                                         {w, y0},
                                         {w + z * 0.3f, y0 + L * 0.3f},
                                         {w * 0.2f + z, y0 + L * 0.32f},
                                         {w * 0.8f, y0 + L * 0.62f},
                                         {w * 0.4f + z * 0.8f, y0 + L * 0.64f},
                                         {0.1f * w, y0 + L},
                                         {-w * 0.4f, y0 + L * 0.58f},
                                         {-w - z * 0.5f, y0 + L * 0.56f},
                                         {-w * 0.6f, y0 + L * 0.27f},
                                         {-w - z * 0.6f, y0 + L * 0.25f}};
            Shape blade = Shape::Polygon(bolt).Inflate(0.02f);
            Style st = Toon(d.bladeColor);
            s.Draw(blade, st);
            // The lit facet repeats the bolt's right-hand corners and closes along the middle, so
            // a change to those corners above has to be made here as well. Intersecting with the
            // blade keeps the colour within the outline.
            s.Draw(Shape::Polygon({{0, y0},
                                   {w, y0},
                                   {w + z * 0.3f, y0 + L * 0.3f},
                                   {w * 0.2f + z, y0 + L * 0.32f},
                                   {w * 0.8f, y0 + L * 0.62f},
                                   {w * 0.4f + z * 0.8f, y0 + L * 0.64f},
                                   {0.1f * w, y0 + L},
                                   {0, y0 + L * 0.6f}})
                       .Intersect(blade),
                   Style::Flat(d.edgeColor));
            return;
        }
        case BladeShape::Scissors: {
            // Both halves turn about this point, so they cross here, and the screw drawn after the
            // loop covers the crossing.
            Vector2 screw{0, y0 + 0.35f};
            // The half turned by +7 degrees is painted first and the other, in a darker shade,
            // lies over it. Above the screw a positive turn moves points left: a tip 3 units up
            // shifts by 3 * sin(7 degrees), about 0.37.
            for (float turn : {7.0f, -7.0f}) {
                float r = turn * kPi / 180, cs = std::cos(r), sn = std::sin(r);
                auto rot = [&](Vector2 p) {
                    Vector2 q = p - screw;
                    return screw + Vector2{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
                };
                // Mirrors the corner list for the second half, so that the two are reflections of
                // each other and not the same outline turned twice.
                float side = turn > 0 ? 1.0f : -1.0f;
                std::vector<Vector2> half = {
                    rot({-w * 0.1f * side, y0}), rot({w * 0.9f * side, y0 + 0.2f}),
                    rot({w * 0.5f * side, y0 + L * 0.85f}), rot({0, y0 + L}),
                    rot({-w * 0.1f * side, y0 + L * 0.5f})};
                Shape blade = Shape::Polygon(half).Inflate(0.02f);
                s.Draw(blade, Toon(turn > 0 ? d.bladeColor : Darken(d.bladeColor, 0.15f)));
                s.Draw(Shape::Tapered(rot({w * 0.6f * side, y0 + 0.25f}),
                                      rot({w * 0.15f * side, y0 + L * 0.9f}), 0.04f, 0.01f),
                       Style::Flat(d.edgeColor));
            }
            s.Draw(Shape::Circle(screw, 0.1f), Toon(d.gem.a > 0 ? d.gem : d.guardColor, kFine));
            return;
        }
        case BladeShape::Bone: {
            // Two circles of slightly different size and height form the knob at the top. The
            // smooth unions blend them into the shaft without a crease.
            Shape bone =
                Shape::Capsule({0, y0}, {0, y0 + L * 0.9f}, w * 0.7f)
                    .SmoothUnion(Shape::Circle({-w * 0.5f, y0 + L * 0.9f}, w * 0.75f), 0.05f)
                    .SmoothUnion(Shape::Circle({w * 0.5f, y0 + L * 0.92f}, w * 0.7f), 0.05f);
            // Seven saw teeth up the right side, 0.11 L apart, with tips at 1.35 w that lean
            // upward by 0.05 L. The list closes along the centre line, and the roots at 0.6 w lie
            // inside the shaft's radius of 0.7 w, so the union leaves no gap.
            std::vector<Vector2> teeth;
            for (int i = 0; i < 7; ++i) {
                float y = y0 + L * (0.1f + 0.11f * i);
                teeth.push_back({w * 0.6f, y});
                teeth.push_back({w * 1.35f, y + L * 0.05f});
            }
            teeth.push_back({w * 0.6f, y0 + L * 0.9f});
            teeth.push_back({0, y0 + L * 0.9f});
            teeth.push_back({0, y0});
            // Joined before drawing, so the teeth and the shaft share one outline.
            bone.Union(Shape::Polygon(teeth));
            s.Draw(bone, Toon(d.bladeColor));
            for (int i = 0; i < 4; ++i)
                s.Draw(Shape::Capsule({-w * 0.4f, y0 + L * (0.2f + 0.18f * i)},
                                      {w * 0.2f, y0 + L * (0.22f + 0.18f * i)}, 0.02f),
                       Style::Flat(ShadowFor(d.bladeColor)));
            return;
        }
        case BladeShape::Crystal: {
            Shape shard = Shape::Polygon({{-w, y0},
                                          {w, y0},
                                          {w * 1.2f, y0 + L * 0.75f},
                                          {0, y0 + L},
                                          {-w * 1.1f, y0 + L * 0.7f}});
            Shape side1 = Shape::Polygon({{w * 0.6f, y0 + L * 0.15f},
                                          {w * 2.1f, y0 + L * 0.38f},
                                          {w * 0.9f, y0 + L * 0.45f}});
            Shape side2 = Shape::Polygon({{-w * 0.7f, y0 + L * 0.35f},
                                          {-w * 2.0f, y0 + L * 0.58f},
                                          {-w * 0.9f, y0 + L * 0.62f}});
            // The gradient is set in sketch coordinates from the blade's base to its tip, so the
            // three shards share one run of colour instead of restarting it.
            Style st = Style::Toon(
                Paint::Linear(d.bladeColor, Lighten(d.bladeColor, 0.4f), {0, y0}, {0, y0 + L}),
                kLine, 1.6f, 1.2f);
            // The side shards come first so that the main shard covers their inner corners, which
            // lie within its width. Drawn separately, the three keep their own outlines and read
            // as a cluster.
            s.Draw(side1, st);
            s.Draw(side2, st);
            s.Draw(shard, st);
            s.Draw(Shape::Polygon({{0, y0}, {w, y0}, {w * 1.2f, y0 + L * 0.75f}, {0, y0 + L}})
                       .Intersect(shard),
                   Style::Flat(WithAlpha(d.edgeColor, 0.7f)));
            return;
        }
    }

    // Few samples where the edges are straight: polygon distances cost per corner and pixel.
    int samples = 10;
    // Wavy has 3.5 waves, so 36 samples give about ten per wave; the default ten would leave fewer
    // than three and turn the curve into jagged spikes. The gently bent shapes manage with 16.
    if (d.blade == BladeShape::Wavy || d.blade == BladeShape::Flame)
        samples = 36;
    else if (d.blade == BladeShape::Curved || d.blade == BladeShape::Katana ||
             d.blade == BladeShape::Leaf)
        samples = 16;
    std::vector<Vector2> whole, right;
    BladePolygons(f, samples, whole, right);
    Shape blade = Shape::Polygon(whole);
    // Growing a polygon by a distance rounds its corners, which softens the square ends of these
    // two shapes. It also makes them 0.03 larger on every side.
    if (d.blade == BladeShape::Plank || d.blade == BladeShape::Cleaver) blade.Inflate(0.03f);
    Style st = Toon(d.bladeColor);
    // Only the fill is replaced, running from the blade colour at the base to a lightened edge
    // colour at the tip; the rest of the style stays as Toon set it.
    if (d.blade == BladeShape::Flame)
        st.fill = Paint::Linear(d.bladeColor, Lighten(d.edgeColor, 0.2f), {0, y0}, {0, y0 + L});
    s.Draw(blade, st);
    // This depends on the order of the design table: among ids 0 to 3 the straight blades are the
    // two wooden swords, and the stone sword stays out because its blade is Broad. Wood gets grain
    // and no lit bevel.
    bool wood = d.blade == BladeShape::Plank || (id <= 3 && d.blade == BladeShape::Straight);
    if (!wood)
        s.Draw(Shape::Polygon(right).Intersect(blade), Style::Flat(WithAlpha(d.edgeColor, 0.85f)));
    // the fuller, an inlay or a ridge down the middle
    float top = d.blade == BladeShape::Cleaver ? 0.6f : 0.72f;
    // A design with a fuller colour gets a broad inlay that stops well short of the tip; other
    // metal blades get a hairline ridge instead. Both take their end points from f.bend, so on a
    // curved blade they start and finish on the centre line.
    if (d.fuller.a > 0) {
        Shape fuller = Shape::Tapered({f.bend(0.04f), y0 + L * 0.04f}, {f.bend(top), y0 + L * top},
                                      w * 0.26f, w * 0.12f);
        s.Draw(fuller, Style::Inked(d.fuller, 0.8f));
    } else if (!wood) {
        s.Draw(Shape::Tapered({f.bend(0.02f), y0 + L * 0.02f}, {f.bend(0.8f), y0 + L * 0.8f},
                              0.018f, 0.008f),
               Style::Flat(ShadowFor(d.bladeColor)));
    }
    if (wood) {
        // grain and nails
        for (float x : {-0.45f, 0.3f})
            s.Draw(Shape::Tapered({x * w, y0 + L * 0.1f}, {x * w * 0.8f, y0 + L * 0.8f}, 0.014f,
                                  0.008f),
                   Style::Flat(ShadowFor(d.bladeColor)));
        if (d.blade == BladeShape::Plank)
            for (float y : {0.2f, 0.7f})
                s.Draw(Shape::Circle({0, y0 + L * y}, 0.035f), Style::Flat(Hex(0x6a6e78)));
    }
    if (d.blade == BladeShape::Katana) {
        // the temper line
        std::vector<Vector2> hamon;
        // Fifteen points from t = 0.05 to 0.85 trace about five small waves. The line runs between
        // 0.23 w and 0.47 w right of the bent centre line, well inside the edge, and w is already
        // the narrowed katana width here.
        for (int i = 0; i <= 14; ++i) {
            float t = 0.05f + 0.8f * float(i) / 14.0f;
            hamon.push_back({f.bend(t) + w * (0.35f + 0.12f * std::sin(t * 40)), y0 + L * t});
        }
        s.Draw(Shape::Polyline(hamon, 0.014f), Style::Flat(Hex(0xffffff), 0.8f));
    }
    if (d.blade == BladeShape::Cleaver) {
        // The hole is a dark disc painted on the blade and not a subtraction, so the background
        // does not show through it.
        s.Draw(Shape::Circle({w * 0.5f, y0 + L * 0.85f}, w * 0.28f),
               Style::Inked(Hex(0x3a3440), 1.0f));
        // The patch near the broad edge takes the gem colour. At this height the edge is at about
        // 1.83 w, and the ellipse reaches only to 1.45 w.
        if (d.gem.a > 0)
            s.Draw(Shape::Ellipse({w * 1.2f, y0 + L * 0.55f}, {w * 0.25f, w * 0.5f}),
                   Style::Flat(WithAlpha(d.gem, 0.7f)));
    }
    // runes along the blade for the late grades
    if (id >= 30 && d.glow.a > 0 && d.blade != BladeShape::Cleaver) {
        // Ids 30 to 38 get two runes and one more is added per nine ids, up to five at id 57. They
        // are spread evenly from t = 0.14 to 0.64. The shapes that returned inside the switch
        // never get here, so they carry no runes.
        int runes = 2 + (id - 30) / 9;
        for (int i = 0; i < runes; ++i) {
            float t = 0.14f + 0.5f * float(i) / float(std::max(1, runes - 1));
            Vector2 c{f.bend(t), y0 + L * t};
            Shape rune = Shape::Polygon({c + Vector2{0, w * 0.32f}, c + Vector2{w * 0.2f, 0},
                                         c + Vector2{0, -w * 0.32f}, c + Vector2{-w * 0.2f, 0}});
            s.Draw(rune, Style::Flat(Lighten(d.glow, 0.5f)));
        }
    }
}

// --- the guard ---

void Guard(Sketch& s, const SwordDesign& d, int id, float gy, float w) {
    // The guard's half length grows from 2.5 to 3.3 times w with the grade. That w does not
    // include the extra widening some blades apply to their own copy. For id 57, w is 0.276 and
    // span about 0.91.
    float g = id / 57.0f;
    float span = w * (2.5f + 0.8f * g);
    Color c = d.guardColor;
    Style st = Style::Toon(c, kLine, 1.6f, 1.0f);
    // Does nothing when the design has no gem colour, so the calls below need no test of their
    // own.
    auto gemAt = [&](Vector2 p, float r) {
        if (d.gem.a > 0) Gem(s, p, r, d.gem);
    };
    // This is a tier rather than an exact count: from id 9 a centre gem, from 20 a pair on the
    // bar-like guards, from 40 a pair on the tips of the curved one. A late Cross guard therefore
    // shows three gems, while a late Wings guard shows only the centre one.
    int gems = d.gem.a <= 0 ? 0 : (id < 9 ? 0 : id < 20 ? 1 : id < 40 ? 2 : 3);
    float gemR = 0.07f + 0.04f * g;
    switch (d.guard) {
        case GuardShape::None:
            break;
        case GuardShape::Bar:
            s.Draw(Shape::Box({-span, gy - 0.08f}, {span, gy + 0.08f}, 0.06f), st);
            break;
        case GuardShape::Cross:
            s.Draw(Shape::Box({-span, gy - 0.07f}, {span, gy + 0.07f}, 0.04f)
                       .Union(Shape::Circle({-span, gy}, 0.1f))
                       .Union(Shape::Circle({span, gy}, 0.1f))
                       .Union(Shape::Polygon(
                           {{0, gy + 0.22f}, {0.17f, gy}, {0, gy - 0.2f}, {-0.17f, gy}})),
                   st);
            break;
        case GuardShape::Curved: {
            Shape q = Shape::Tapered({0, gy}, {span, gy + 0.22f}, 0.1f, 0.06f)
                          .Union(Shape::Tapered({0, gy}, {-span, gy + 0.22f}, 0.1f, 0.06f))
                          .Union(Shape::Circle({span, gy + 0.24f}, 0.08f))
                          .Union(Shape::Circle({-span, gy + 0.24f}, 0.08f))
                          .Union(Shape::Ellipse({0, gy}, {0.2f, 0.13f}));
            s.Draw(q, st);
            if (gems >= 3) {
                // The tip gems sit on the centres of the end circles added above, so the two
                // positions have to move together.
                gemAt({span, gy + 0.24f}, gemR * 0.7f);
                gemAt({-span, gy + 0.24f}, gemR * 0.7f);
            }
            break;
        }
        case GuardShape::Disc:
            s.Draw(Shape::Ellipse({0, gy}, {span * 0.75f, 0.12f}), st);
            // This collar overlaps both the disc and the start of the blade. It hides the blade's
            // base because the guard is painted after the blade.
            s.Draw(Shape::Box({-w * 0.9f, gy + 0.08f}, {w * 0.9f, gy + 0.2f}, 0.03f),
                   Style::Toon(Lighten(c, 0.3f), kFine, 1, 0));
            break;
        case GuardShape::Knuckle: {
            s.Draw(Shape::Box({-span, gy - 0.07f}, {span * 0.8f, gy + 0.07f}, 0.05f), st);
            // Only the part of the ring right of the centre and below the bar's middle is kept,
            // forming the bow over the fingers. The box's far limits just have to lie beyond the
            // ring; the cuts that matter are x = 0 and y = gy.
            Shape bow = Shape::Ring({span * 0.35f, gy - 0.42f}, 0.48f, 0.09f)
                            .Intersect(Shape::Box({0.0f, gy - 1.2f}, {2, gy}));
            s.Draw(bow, st);
            break;
        }
        case GuardShape::Wings: {
            for (float side : {-1.0f, 1.0f}) {
                // The longest, highest feather is drawn first, and the shorter ones follow over it
                // in lighter shades. Their tips reach 1.05, 0.85 and 0.65 of the span, each 0.2
                // lower than the one before.
                for (int i = 0; i < 3; ++i) {
                    Vector2 root{side * 0.1f, gy};
                    Vector2 tip{side * span * (1.05f - 0.2f * i), gy + 0.5f + 0.25f * g - 0.2f * i};
                    s.Draw(Shape::Tapered(root, tip, 0.12f - 0.02f * i, 0.03f),
                           Style::Toon(Lighten(c, 0.08f * i), kLine, 1.4f, 0.8f));
                }
            }
            // Drawn last so that it covers the feather roots at x = -0.1 and 0.1.
            s.Draw(Shape::Ellipse({0, gy}, {0.22f, 0.14f}),
                   Style::Toon(Darken(c, 0.1f), kLine, 1.4f, 0.8f));
            break;
        }
        case GuardShape::Horns: {
            for (float side : {-1.0f, 1.0f}) {
                std::vector<Vector2> pts = {{side * 0.1f, gy},
                                            {side * span * 0.8f, gy + 0.05f},
                                            {side * span, gy + 0.35f},
                                            {side * span * 0.7f, gy + 0.75f + 0.2f * g}};
                // The horn starts as an empty shape and grows by one tapered piece per pair of
                // points. A piece ends with the radius the next one starts with, 0.12 to 0.09 to
                // 0.06 to 0.03, so the joints show no step. A fifth point would bring the radius
                // to 0.
                Shape horn;
                for (size_t i = 0; i + 1 < pts.size(); ++i)
                    horn.Union(
                        Shape::Tapered(pts[i], pts[i + 1], 0.12f - 0.03f * i, 0.09f - 0.03f * i));
                s.Draw(horn, st);
            }
            s.Draw(Shape::Ellipse({0, gy}, {0.22f, 0.15f}), st);
            break;
        }
        case GuardShape::Sun: {
            std::vector<Vector2> rays;
            int n = 14;
            // Even corners lie on the outer radius and odd ones on the inner, so 28 corners make
            // 14 rays. The disc drawn over them has a radius of 0.34 span, below the inner 0.4, so
            // a rim of the ray colour stays visible around it.
            for (int i = 0; i < n * 2; ++i) {
                float a = kPi * 2 * i / float(n * 2);
                float r = i % 2 == 0 ? span * 0.62f : span * 0.4f;
                rays.push_back({std::cos(a) * r, gy + std::sin(a) * r});
            }
            s.Draw(Shape::Polygon(rays), st);
            s.Draw(Shape::Circle({0, gy}, span * 0.34f),
                   Style::Toon(Lighten(c, 0.25f), kLine, 1.4f, 1.0f));
            break;
        }
        case GuardShape::Spiky: {
            Shape bar = Shape::Box({-span, gy - 0.08f}, {span, gy + 0.08f}, 0.04f);
            // Adds a rising barb and a shorter one pointing down on either side. Their bases lie
            // within the bar's thickness, so the union has no gaps. Mirroring by `side` reverses
            // the winding of the corners, which Polygon accepts.
            for (float side : {-1.0f, 1.0f}) {
                bar.Union(Shape::Polygon({{side * span * 0.7f, gy},
                                          {side * span * 1.35f, gy + 0.3f},
                                          {side * span, gy - 0.04f}}));
                bar.Union(Shape::Polygon({{side * span * 0.5f, gy},
                                          {side * span * 0.9f, gy - 0.32f},
                                          {side * span * 0.85f, gy}}));
            }
            s.Draw(bar, st);
            break;
        }
    }
    // Gems go on after the guard's own drawing so that they lie on top. Bar-like guards have flat
    // arms at 0.6 span where the side pair can rest.
    if (gems >= 1 && d.guard != GuardShape::None) gemAt({0, gy}, gemR);
    if (gems >= 2 && (d.guard == GuardShape::Cross || d.guard == GuardShape::Bar ||
                      d.guard == GuardShape::Spiky)) {
        gemAt({-span * 0.6f, gy}, gemR * 0.6f);
        gemAt({span * 0.6f, gy}, gemR * 0.6f);
    }
}

// --- grip and pommel ---

void Grip(Sketch& s, const SwordDesign& d, int id, float gripLen) {
    // The grip is centred on y = 0, so the sketch's origin is the middle of the handle, and the
    // pommel hangs below -half.
    float half = gripLen * 0.5f;
    float r = 0.1f;
    s.Draw(Shape::Box({-r, -half}, {r, half}, 0.05f), Style::Toon(d.gripColor, kLine, 1.4f, 0.6f));
    int wraps = int(gripLen / 0.14f);
    for (int i = 0; i < wraps; ++i) {
        float y = -half + 0.1f + i * 0.14f;
        // Rounding can leave the last wrap too close to the guard. With a grip of 0.71 the count
        // is 5, and the fifth wrap would start at 0.305, past the limit of 0.355 - 0.06 = 0.295,
        // so it is dropped.
        if (y > half - 0.06f) break;
        s.Draw(Shape::Capsule({-r * 0.9f, y}, {r * 0.9f, y + 0.06f}, 0.013f),
               Style::Flat(ShadowFor(d.gripColor)));
    }
    Color pc = d.guardColor;
    float g = id / 57.0f;
    if (d.blade == BladeShape::Scissors) {
        // finger rings instead of a pommel
        s.Draw(Shape::Ring({-0.14f, -half - 0.14f}, 0.16f, 0.07f), Style::Toon(pc, kFine, 1, 0));
        s.Draw(Shape::Ring({0.14f, -half - 0.14f}, 0.16f, 0.07f), Style::Toon(pc, kFine, 1, 0));
        // The rings replace the pommel, so the pommel gem below is skipped too.
        return;
    }
    float pr = 0.11f + 0.04f * g;
    // From id 20 a design with a gem gets a slightly larger pommel with a stone in it. In both
    // branches the circle's centre is less than its radius below the grip, so it overlaps the end
    // and hides it.
    if (id >= 20 && d.gem.a > 0) {
        s.Draw(Shape::Circle({0, -half - pr * 0.7f}, pr * 1.05f), Style::Toon(pc, kLine, 1.4f, 1));
        Gem(s, {0, -half - pr * 0.7f}, pr * 0.6f, d.gem);
    } else {
        s.Draw(Shape::Circle({0, -half - pr * 0.6f}, pr), Style::Toon(pc, kLine, 1.4f, 1));
    }
}

}  // namespace

const std::vector<SwordDesign>& SwordDesigns() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ makes this initialisation happen once even when several threads make the first
    // call together.
    static const std::vector<SwordDesign> designs = MakeDesigns();
    return designs;
}

float SwordBladeLength(int id) {
    // at() throws for an id outside the list, and a negative id becomes a huge index and is caught
    // the same way.
    const SwordDesign& d = SwordDesigns().at(size_t(id));
    // The base length grows from 2 to 3.5 units with the id, then the design's own factor applies:
    // id 0 gives 2 * 0.9 = 1.8, id 57 gives 3.5 * 1.32 = 4.62.
    return (2.0f + 1.5f * id / 57.0f) * d.lengthScale;
}

Sketch SketchSword(int id) {
    const std::vector<SwordDesign>& designs = SwordDesigns();
    assert(id >= 0 && id < int(designs.size()));
    const SwordDesign& d = designs[size_t(id)];
    float g = id / 57.0f;
    float L = SwordBladeLength(id);
    // Half width of the blade before Blade applies its per-shape factors; the guard and the aura
    // are sized from this value as well.
    float w = (0.17f + 0.07f * g) * d.widthScale;
    // The comparison includes designs set to exactly 1.2, because the table uses the same float
    // literal. Their grip is 30% longer.
    bool twoHanded = d.blade == BladeShape::Broad && d.widthScale >= 1.2f;
    float gripLen = (0.62f + 0.16f * g) * (twoHanded ? 1.3f : 1.0f);
    // The guard's middle lies 0.06 above the grip and the blade starts 0.05 above that. A Bar
    // guard, 0.08 thick either way, therefore covers both the grip's upper end and the blade's
    // base.
    float gy = gripLen * 0.5f + 0.06f;
    float y0 = gy + 0.05f;

    Sketch s;
    // The aura first, so it lies behind the sword: a soft halo around a blade-sized taper (the
    // exact outline is not needed for a glow, and a taper is far cheaper to measure).
    if (d.glow.a > 0) {
        // Radius and strength grow with the grade: the radius from 0.12 to 0.46 and the alpha from
        // half to the full value stored in the design.
        float radius = 0.12f + 0.34f * g;
        Color aura = WithAlpha(d.glow, d.glow.a * (0.5f + 0.5f * g));
        // Broad blades need the wider reach because Blade widens them by 1.3 on its own, which w
        // does not yet include; the cleaver flares out on its right side.
        float reach = d.blade == BladeShape::Broad || d.blade == BladeShape::Cleaver ? 1.4f : 1.05f;
        Shape body =
            Shape::Tapered(
                {0, y0},
                {d.blade == BladeShape::Katana || d.blade == BladeShape::Curved ? -0.1f * L : 0.0f,
                 y0 + L * 0.97f},
                w * reach, w * 0.35f)
                .Union(Shape::Box({-w * 2.5f, gy - 0.2f}, {w * 2.5f, gy + 0.2f}, 0.15f));
        s.Glow(body, aura, radius);
    }
    // The order sets the layers: the guard comes last so that it covers the places where the grip
    // and the blade meet it.
    Grip(s, d, id, gripLen);
    Blade(s, d, id, y0, L, w);
    Guard(s, d, id, gy, w);
    // Sparkles on the highest grades.
    if (id >= 38 && d.glow.a > 0) {
        // The seed depends on the id alone, so that sketching the same sword again, for its hand
        // sprite or its icon, repeats the same sparkles. Changing the order or number of the Range
        // calls below rearranges them.
        ArtRandom rng(uint64_t(id) * 7919u);
        // Two sparkles at id 38 and one more per five ids, up to five at id 57.
        int n = 2 + (id - 38) / 5;
        for (int i = 0; i < n; ++i) {
            float t = rng.Range(0.25f, 0.95f);
            float side = (i % 2 == 0) ? 1.0f : -1.0f;
            // Sides alternate, and the offset starts beyond 1.6 w, which puts the stars beside a
            // straight blade rather than on it. It is measured from x = 0, so a curved blade's
            // lean is not followed.
            Vector2 p{side * (w * 1.6f + rng.Range(0.05f, 0.3f)), y0 + L * t};
            float r = rng.Range(0.09f, 0.16f);
            // The glow goes first, around a star 0.6 times the size, so that the crisp star lies
            // over its own halo.
            s.Glow(Star4(p, r * 0.6f), WithAlpha(Lighten(d.glow, 0.4f), 0.8f), r);
            s.Draw(Star4(p, r), Style::Flat(Lighten(d.glow, 0.75f)));
        }
    }
    return s;
}

}  // namespace art
