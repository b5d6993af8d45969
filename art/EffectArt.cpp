// Effects: glows, trails, bubbles and signs.
#include "art/EffectArt.h"

#include <cmath>

#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

// Pixels per unit for the single pictures, so the 3.2-unit sword trail is 128 pixels long. The
// painters below end with Rasterize(kPpu, {0, 0}), so the point drawn at (0, 0) becomes the
// sprite's pivot: moving a drawing off the origin also moves where it appears in the game.
constexpr float kPpu = 40;
using eng::kPi;

Picture Slash() {
    Sketch s;
    // A crescent in front of her, thickest straight ahead, thinning to both ends.
    const float r = 3.8f;
    // A wedge from the centre that keeps the arc from about -45 to +53 degrees. Its far side lies
    // at x = 4.56 or more, beyond the radius of 3.8, so it trims only the ends of the crescent and
    // never its outer curve.
    Shape front = Shape::Polygon({{0, 0}, {r * 1.2f, r * 1.6f}, {r * 1.3f, -r * 1.3f}});
    // The cut-out circle is smaller and shifted back, which gives the uneven thickness: straight
    // ahead the outer edge is at 3.8 and the inner at -0.7 + 3.6 = 2.9, so 0.9 remains, against
    // about 0.6 at the upper end.
    Shape crescent =
        Shape::Circle({0, 0}, r).Subtract(Shape::Circle({-0.7f, 0.1f}, r - 0.2f)).Intersect(front);
    s.Glow(crescent, Hex(0x9fe8ff, 0.5f), 0.35f);
    Style st =
        Style::Flat(Paint::Linear(Hex(0xffffff), Hex(0x8fd8ff, 0.75f), {r, 0}, {r * 0.3f, r}));
    s.Draw(crescent, st);
    // A second, thinner crescent gives a solid white cutting edge: 3.8 - (-0.28 + 3.7) = 0.38
    // units straight ahead. It shares the outer circle and the wedge, so both crescents line up.
    s.Draw(Shape::Circle({0, 0}, r)
               .Subtract(Shape::Circle({-0.28f, 0.04f}, r - 0.1f))
               .Intersect(front),
           Style::Flat(Hex(0xffffff)));
    return s.Rasterize(kPpu, {0, 0});
}

Picture Shadow() {
    Sketch s;
    Bounds b{-1.2f, -0.32f, 1.2f, 0.32f};
    // The drawing is a callback, so its extent is passed in by hand as b; adjust the box together
    // with the ellipse.
    s.Custom(b, [](Painter& p) {
        p.Glow(Shape::Ellipse({0, 0}, {0.75f, 0.12f}), Hex(0x1a1024, 0.4f), 0.35f);
    });
    return s.Rasterize(kPpu, {0, 0});
}

// A glow the length of the longest sword, pointing up from the grip at (0, 0).
Picture SwordGlow(int level) {
    // Level 0 is the plain white glow and 1 to 4 the auras. The layers add up: level 2 gains a
    // bright core, 3 the sparkles and 4 the flames.
    Sketch s;
    Shape blade = Shape::Tapered({0, 0.3f}, {0, 4.6f}, 0.32f, 0.12f);
    // Must return before the tint lookup, which uses level - 1 and has entries for levels 1 to 4
    // only.
    if (level == 0) {
        s.Glow(blade, Hex(0xffffff, 0.85f), 0.55f);
        return s.Rasterize(kPpu, {0, 0});
    }
    const Color tint[4] = {Hex(0xfff6b0), Hex(0xffd860), Hex(0xffa040), Hex(0xff6a3a)};
    Color c = tint[level - 1];
    // Strength and reach grow together: alpha 0.45 and radius 0.45 at level 1, alpha 0.75 and
    // radius 0.9 at level 4.
    s.Glow(blade, WithAlpha(c, 0.35f + 0.1f * level), 0.3f + 0.15f * level);
    if (level >= 2) s.Glow(Shape(blade).Inflate(-0.1f), WithAlpha(Lighten(c, 0.5f), 0.6f), 0.2f);
    if (level >= 3)
        for (int i = 0; i < 5; ++i) {
            // Sparkles alternate right and left, 0.55 to 0.75 units from the blade's axis, and
            // climb from y = 1 to y = 4.
            Vector2 p{(i % 2 == 0 ? 1.0f : -1.0f) * (0.55f + 0.1f * (i % 3)), 1.0f + 0.75f * i};
            s.Glow(Shape::Star(p, 0.12f, 0.05f, 4), WithAlpha(c, 0.8f), 0.12f);
            s.Draw(Shape::Star(p, 0.22f, 0.06f, 4), Style::Flat(Lighten(c, 0.7f)));
        }
    if (level >= 4)
        for (int i = 0; i < 6; ++i) {
            float y = 0.6f + 0.7f * i;
            float side = i % 2 == 0 ? 1.0f : -1.0f;
            // Each flame leans outwards and up from the blade's side; the last starts at y = 4.1
            // and ends at 4.65, level with the blade's tip.
            Shape lick = Shape::Tapered({side * 0.3f, y}, {side * 0.75f, y + 0.55f}, 0.16f, 0.02f);
            s.Glow(lick, WithAlpha(Hex(0xff4a2a), 0.6f), 0.15f);
            s.Draw(lick, Style::Flat(Hex(0xffc060), 0.85f));
        }
    return s.Rasterize(kPpu, {0, 0});
}

Picture Blur() {
    Sketch s;
    s.Glow(Shape::Circle({0, 0}, 0.4f), Hex(0xffffff, 0.8f), 1.1f);
    return s.Rasterize(kPpu, {0, 0});
}

Picture Shield() {
    Sketch s;
    Shape bubble = Shape::Circle({0, 0}, 1.6f);
    s.Draw(bubble, Style::Flat(Hex(0x8fd8ff, 0.18f)));
    s.Draw(Shape::Ring({0, 0}, 1.55f, 0.12f), Style::Flat(Hex(0xbfeeff, 0.85f)));
    // The box keeps only the upper left piece of the inner ring, as a highlight on the bubble.
    Shape arc = Shape::Ring({0, 0}, 1.25f, 0.14f).Intersect(Shape::Box({-2, 0.5f}, {-0.2f, 2}));
    s.Draw(arc, Style::Flat(Hex(0xffffff, 0.8f)));
    return s.Rasterize(kPpu, {0, 0});
}

// A streak behind a flying sword: full at its head (the pivot, on the right), fading to the left.
Picture SwordTrail() {
    Sketch s;
    const float len = 3.2f;
    Bounds b{-len - 0.3f, -0.45f, 0.3f, 0.45f};
    s.Custom(b, [len](Painter& p) {
        // Twelve overlapping glows shrink and fade along the streak: alpha runs from 0.22 at the
        // head to about 0.02, radius from 0.29 to about 0.05.
        for (int i = 0; i < 12; ++i) {
            float t = float(i) / 12;
            float x = -len * t;
            float r = 0.26f * (1 - t) + 0.03f;
            p.Glow(Shape::Circle({x, 0}, r * 0.6f), Hex(0xffffff, 0.22f * (1 - t)), r);
        }
        // The gradient reaches alpha 0 exactly where the tapered core ends, so no hard tip shows.
        p.Draw(Shape::Tapered({-0.1f, 0}, {-len * 0.85f, 0}, 0.13f, 0.01f),
               Style::Flat(Paint::Linear(Hex(0xffffff, 0.95f), Hex(0xffffff, 0.0f), {0, 0},
                                         {-len * 0.85f, 0})));
    });
    return s.Rasterize(kPpu, {0, 0});
}

Picture Spark() {
    Sketch s;
    s.Glow(Shape::Star({0, 0}, 0.2f, 0.08f, 4), Hex(0xfff6c0, 0.8f), 0.25f);
    s.Draw(Shape::Star({0, 0}, 0.45f, 0.1f, 4), Style::Flat(Hex(0xffffff)));
    return s.Rasterize(kPpu, {0, 0});
}

Picture Hit() {
    Sketch s;
    Shape burst = Shape::Star({0, 0}, 1.2f, 0.5f, 8, 0.2f);
    s.Glow(burst, Hex(0xffe27a, 0.6f), 0.3f);
    s.Draw(burst, Style::Inked(Hex(0xfff2b0), 1.4f));
    s.Draw(Shape::Star({0, 0}, 0.7f, 0.3f, 8, 0.6f), Style::Flat(Hex(0xffffff)));
    return s.Rasterize(kPpu, {0, 0});
}

Picture Warning() {
    Sketch s;
    // The sign is built from the back forwards: the red triangle, a smaller yellow one that leaves
    // a red border, then the dark stroke and dot of the exclamation mark.
    Shape sign = Shape::Polygon({{0, 1.15f}, {1.2f, -0.9f}, {-1.2f, -0.9f}}).Inflate(0.18f);
    s.Draw(sign, Style::Toon(Hex(0xf23c3c), 2.2f, 2.5f, 1.2f));
    s.Draw(Shape::Polygon({{0, 0.75f}, {0.82f, -0.62f}, {-0.82f, -0.62f}}).Inflate(0.08f),
           Style::Flat(Hex(0xffe04a)));
    s.Draw(Shape::Tapered({0, 0.5f}, {0, -0.1f}, 0.14f, 0.09f), Style::Flat(Hex(0x2a1d33)));
    s.Draw(Shape::Circle({0, -0.38f}, 0.11f), Style::Flat(Hex(0x2a1d33)));
    return s.Rasterize(kPpu, {0, 0});
}

}  // namespace

std::vector<ArtPiece> EffectPieces() {
    std::vector<ArtPiece> v = {
        {"slash", Slash}, {"shadow", Shadow},   {"swordGlow", [] { return SwordGlow(0); }},
        {"blur", Blur},   {"shield", Shield},   {"spark", Spark},
        {"hit", Hit},     {"warning", Warning}, {"swordTrail", SwordTrail},
    };
    // The labels must stay "swordAura1" to "swordAura4". The lambda copies level because the
    // painter is called later, when the loop variable is gone.
    for (int level = 1; level <= 4; ++level)
        v.push_back({"swordAura" + std::to_string(level), [level] { return SwordGlow(level); }});
    // Adds the frames of the animated strips, so a caller needs only this one list. The temporary
    // list is not used again, so its entries can be moved.
    for (ArtPiece& p : FightEffectPieces()) v.push_back(std::move(p));
    return v;
}

}  // namespace art
