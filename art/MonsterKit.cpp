// Shared monster pieces: eyes, brows, mouths, wings, feet, sparkles.
#include "art/MonsterKit.h"

#include <algorithm>

namespace art::monster {

using eng::Color;
using eng::Vector2;

void Eye(Sketch& s, Vector2 c, float r, const Pose& pose, Color iris) {
    if (pose.hit) {
        // squeezed shut: a ">" of two strokes
        s.Draw(Shape::Polyline({c + Vector2{-r * 0.7f, r * 0.55f}, c + Vector2{r * 0.55f, 0},
                                c + Vector2{-r * 0.7f, -r * 0.55f}},
                               r * 0.16f),
               Flat(kInk));
        // The squeezed eye replaces the open one, so `iris` has no effect on a hit.
        return;
    }
    s.Draw(Shape::Ellipse(c, {r * 0.85f, r}), Ink(Hex(0xffffff)));
    Vector2 pupil = c + Vector2{-r * 0.3f, -r * 0.1f};
    s.Draw(Shape::Ellipse(pupil, {r * 0.45f, r * 0.58f}), Flat(iris));
    s.Draw(Shape::Circle(pupil + Vector2{-r * 0.14f, r * 0.24f}, r * 0.17f), Flat(Hex(0xffffff)));
}

void Brow(Sketch& s, Vector2 c, float r, bool left) {
    // Mirrors the brow in x: the high outer end goes to -x for the left brow and to +x for the
    // right, so both inner ends dip to the middle.
    float d = left ? 1.0f : -1.0f;
    s.Draw(Shape::Tapered(c + Vector2{-d * r * 0.9f, r * 1.35f},
                          c + Vector2{d * r * 0.7f, r * 0.95f}, r * 0.2f, r * 0.12f),
           Flat(kInk));
}

void Mouth(Sketch& s, Vector2 c, float w, const Pose& pose) {
    if (pose.hit) {
        s.Draw(Shape::Ellipse(c + Vector2{0, -w * 0.1f}, {w * 0.32f, w * 0.38f}),
               Ink(Hex(0x6a2238)));
        return;
    }
    // The box ends at c.y and keeps only the lower half of the ellipse, giving a flat top lip at
    // `c`.
    Shape smile = Shape::Ellipse(c, {w * 0.5f, w * 0.36f})
                      .Intersect(Shape::Box(c + Vector2{-w, -w}, c + Vector2{w, 0}));
    s.Draw(smile, Ink(Hex(0x5a1e34)));
    // The fang hangs from just under the lip. Its tip reaches 0.24 w down, where the smile is
    // about 0.34 w deep, so it stays inside the mouth.
    s.Draw(Shape::Polygon({c + Vector2{-w * 0.28f, -0.01f}, c + Vector2{-w * 0.08f, -0.01f},
                           c + Vector2{-w * 0.18f, -w * 0.24f}}),
           Flat(Hex(0xffffff)));
}

Shape BatWing(Vector2 root, float span, float side, float flap) {
    float a = flap * 0.7f;  // radians the arm swings
    // With span 1 and side 1, flap 1 puts the tip near (0.76, 0.79) from the root and flap -1 near
    // (0.76, -0.49). `side` mirrors x only.
    Vector2 tip = root + Vector2{side * span * std::cos(a), span * std::sin(a) + span * 0.15f};
    Vector2 elbow = root + (tip - root) * 0.5f + Vector2{0, span * 0.22f};
    Vector2 down{0, -span * 0.55f};
    // the membrane hangs between three finger tips, scalloped between them
    Vector2 f1 = root + (tip - root) * 0.35f + down * 0.9f;
    Vector2 f2 = root + (tip - root) * 0.72f + down * 0.8f;
    // The outline runs out along the arm to the tip, then back along the lower edge. Keep the
    // points in this order or the polygon crosses itself.
    Shape wing = Shape::Polygon({root + Vector2{0, span * 0.12f}, elbow, tip, f2,
                                 root + (tip - root) * 0.55f + down * 0.45f, f1,
                                 root + Vector2{0, -span * 0.18f}});
    wing.Subtract(Shape::Circle(root + (tip - root) * 0.53f + down * 0.95f, span * 0.2f));
    wing.Subtract(Shape::Circle(root + (tip - root) * 0.18f + down * 1.0f, span * 0.18f));
    return wing;
}

void FeatherWing(Sketch& s, Vector2 root, float span, float side, float flap) {
    float a = 0.35f + flap * 0.45f;
    Vector2 dir{side * std::cos(a), std::sin(a)};
    Shape wing;
    for (int i = 0; i < 3; ++i) {
        float len = span * (1.0f - 0.2f * float(i));
        // Each feather points lower than the one before; Unit keeps its reach at exactly `len`
        // despite the changed direction.
        Vector2 d = Unit(Vector2{dir.x, dir.y - 0.35f * float(i)});
        Shape f = Shape::Tapered(root + Vector2{0, -0.08f * float(i)}, root + d * len, span * 0.2f,
                                 span * 0.1f);
        if (wing.empty())
            wing = f;
        else
            wing.SmoothUnion(f, span * 0.08f);
    }
    // Drawn once after merging, so the outline goes round the whole wing and not round each
    // feather.
    s.Draw(wing, Part(Hex(0xfafcff)));
}

Shape Foot(Vector2 c, float w, float lift) {
    // A negative lift counts as 0, so a stride wave can be passed in directly and the foot never
    // sinks below `c`.
    Vector2 p = c + Vector2{0, std::max(0.0f, lift)};
    return Shape::Ellipse(p, {w * 0.55f, w * 0.3f});
}

void Twinkle(Sketch& s, Vector2 c, float r, Color color) {
    // The glow goes down first so that the sharp star lies on top of it.
    s.Glow(Shape::Star(c, r * 0.45f, r * 0.18f, 4), WithAlpha(color, 0.7f), r * 0.5f);
    s.Draw(Shape::Star(c, r, r * 0.22f, 4), Flat(Lighten(color, 0.6f)));
}

}  // namespace art::monster
