// The ordinary monsters: flyers and walkers in light, tintable tones, and the table
// that turns every kind's frames into art pieces sharing one canvas.
#include "art/MonsterArt.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "art/MonsterKit.h"

namespace art {

namespace monster {

using eng::Color;
using eng::Vector2;

namespace {

// --- flyers ---

void Bat(const Pose& p, Sketch& s) {
    // Body, face and feet are placed relative to c, so the bob carries the whole bat. In the hit
    // pose the wings are held at a fixed 0.9 instead of following the wave.
    float bob = 0.1f * p.Wave(0.25f);
    float flap = p.hit ? 0.9f : p.Wave();
    Vector2 c{0, bob};
    Color fur = Hex(0xd8d0e2), wing = Hex(0xb4a8c6);
    // Wings are drawn first, so that the body covers their roots. side mirrors the same wing to
    // the left and the right.
    for (float side : {-1.0f, 1.0f})
        s.Draw(BatWing(c + Vector2{side * 0.45f, 0.1f}, 1.25f, side, flap), Body(wing));
    Shape ears = Shape::Polygon({c + Vector2{-0.6f, 0.35f}, c + Vector2{-0.55f, 1.0f},
                                 c + Vector2{-0.2f, 0.55f}})
                     .Union(Shape::Polygon({c + Vector2{0.15f, 0.55f}, c + Vector2{0.5f, 1.0f},
                                            c + Vector2{0.55f, 0.35f}}));
    s.Draw(Shape::Circle(c, 0.68f).SmoothUnion(ears, 0.12f), Body(fur));
    s.Draw(Shape::Polygon(
               {c + Vector2{-0.5f, 0.55f}, c + Vector2{-0.5f, 0.85f}, c + Vector2{-0.32f, 0.58f}}),
           Flat(Hex(0xf0b8c8)));
    s.Draw(Shape::Ellipse(c + Vector2{0.05f, -0.25f}, {0.42f, 0.3f}), Flat(Lighten(fur, 0.45f)));
    // The bat faces left: the face is shifted that way and the eye on the far side is a little
    // smaller. The brows repeat the centre and radius of their eyes, so move each pair together.
    Eye(s, c + Vector2{-0.32f, 0.12f}, 0.19f, p);
    Eye(s, c + Vector2{0.08f, 0.14f}, 0.17f, p);
    if (!p.hit) {
        Brow(s, c + Vector2{-0.32f, 0.12f}, 0.19f, true);
        Brow(s, c + Vector2{0.08f, 0.14f}, 0.17f, false);
    }
    Mouth(s, c + Vector2{-0.18f, -0.2f}, 0.42f, p);
    for (float x : {-0.2f, 0.2f})
        s.Draw(Shape::Capsule(c + Vector2{x, -0.62f}, c + Vector2{x, -0.82f}, 0.07f), Part(wing));
}

void Ghost(const Pose& p, Sketch& s) {
    float bob = 0.12f * p.Wave();
    Vector2 c{0, 0.3f + bob};
    Color sheet = Hex(0xf2f2f8);
    float sway = 0.25f * p.Wave(0.25f);
    Shape body = Shape::Circle(c, 0.9f);
    // The tail's end is given in absolute height, not from c: the tip stays at -1.25 while the
    // head bobs, and the body stretches and shortens between them. The sideways sway moves just
    // the tip.
    body.SmoothUnion(Shape::Tapered(c + Vector2{0.1f, -0.3f}, {0.75f + sway, -1.25f}, 0.78f, 0.12f),
                     0.4f);
    body.SmoothUnion(Shape::Tapered(c + Vector2{-0.5f, -0.4f}, {-1.05f, -0.25f + bob}, 0.18f, 0.1f),
                     0.15f);
    s.Glow(body, Hex(0xe8f0ff, 0.35f), 0.25f);
    s.Draw(body, Body(sheet));
    // The shade is clipped to a circle of 0.82 inside the head's 0.9, which keeps it clear of the
    // outline.
    s.Draw(Shape::Circle(c + Vector2{0.3f, -0.35f}, 0.45f).Intersect(Shape::Circle(c, 0.82f)),
           Flat(ShadowFor(sheet), 0.6f));
    Vector2 e1 = c + Vector2{-0.42f, 0.12f}, e2 = c + Vector2{0.05f, 0.12f};
    // A calm ghost has its own plain oval eyes; the shared Eye is used for the hit pose alone, so
    // that it flinches like the other monsters.
    if (p.hit) {
        Eye(s, e1, 0.2f, p);
        Eye(s, e2, 0.2f, p);
    } else {
        for (Vector2 e : {e1, e2}) {
            s.Draw(Shape::Ellipse(e, {0.14f, 0.22f}), Flat(kInk));
            s.Draw(Shape::Circle(e + Vector2{-0.04f, 0.08f}, 0.05f), Flat(Hex(0xffffff)));
        }
    }
    s.Draw(Shape::Ellipse(c + Vector2{-0.2f, -0.32f}, {0.14f, p.hit ? 0.2f : 0.12f}),
           Ink(Hex(0x5a1e34)));
    s.Draw(Shape::Ellipse(c + Vector2{-0.62f, -0.12f}, {0.12f, 0.07f}), Flat(Hex(0xf4a0b8), 0.7f));
}

void Bee(const Pose& p, Sketch& s) {
    float bob = 0.08f * p.Wave(0.5f);
    Vector2 c{0.15f, -0.1f + bob};
    Color fuzz = Hex(0xf4ecd0), stripe = Hex(0x5a5068);
    // wings behind: two translucent ovals buzzing
    float beat = p.hit ? 0.2f : 0.35f * p.Wave();
    // The two wings differ in dx, which also sets their tilt: with beat at 0 they stand at -20 and
    // -6. The hit pose freezes beat at 0.2, giving -14 and 0.
    for (float dx : {0.0f, 0.35f}) {
        Style w = Style::Inked(Hex(0xeaf6ff, 0.7f), kFine);
        w.lineColor = Hex(0x7a8aa8);
        s.Draw(Shape::OrientedBox(c + Vector2{dx, 0.85f + beat * 0.3f}, {0.5f, 1.05f},
                                  -20 + dx * 40 + beat * 30, 0.25f),
               w);
    }
    Shape body = Shape::Ellipse(c, {0.95f, 0.68f});
    // The sting comes before the body, whose ellipse covers the triangle's base at x = 0.8 and
    // leaves the point showing.
    s.Draw(Shape::Polygon(
               {c + Vector2{0.8f, 0.12f}, c + Vector2{1.3f, -0.1f}, c + Vector2{0.8f, -0.28f}}),
           Part(stripe));
    s.Draw(body, Body(fuzz));
    for (float x : {0.05f, 0.55f})
        s.Draw(Shape::Box(c + Vector2{x - 0.13f, -1}, c + Vector2{x + 0.13f, 1})
                   .Intersect(Shape(body).Inflate(-0.02f)),
               Flat(stripe));
    Vector2 h = c + Vector2{-0.85f, 0.2f};
    // The antennae start inside the head's circle, about 0.45 from its centre against a radius of
    // 0.52, so drawing the head afterwards hides their lower ends. The -0.1 tilts both tips
    // forward, to the left.
    for (float a : {-0.2f, 0.2f})
        s.Draw(Shape::Polyline({h + Vector2{a, 0.4f}, h + Vector2{a * 1.6f - 0.1f, 0.85f}}, 0.04f)
                   .Union(Shape::Circle(h + Vector2{a * 1.6f - 0.1f, 0.85f}, 0.09f)),
               Part(stripe));
    s.Draw(Shape::Circle(h, 0.52f), Body(fuzz));
    Eye(s, h + Vector2{-0.2f, 0.08f}, 0.17f, p);
    Eye(s, h + Vector2{0.15f, 0.1f}, 0.15f, p);
    if (!p.hit) Brow(s, h + Vector2{-0.2f, 0.08f}, 0.17f, true);
    Mouth(s, h + Vector2{-0.1f, -0.23f}, 0.3f, p);
    for (float x : {-0.2f, 0.25f})
        s.Draw(Shape::Capsule(c + Vector2{x, -0.6f}, c + Vector2{x - 0.1f, -0.85f}, 0.06f),
               Part(stripe));
}

void Jelly(const Pose& p, Sketch& s) {
    // One value drives the whole pulse: when it is positive the bell rises, widens and flattens,
    // and when negative the reverse. The hit pose holds it at -0.5, a narrow, tall bell.
    float pulse = p.hit ? -0.5f : p.Wave();
    Vector2 c{0, 0.45f + 0.1f * pulse};
    Color bell = Hex(0xe6eaf8);
    // tentacles first, swaying behind the bell
    for (int i = 0; i < 4; ++i) {
        float x = -0.6f + 0.4f * float(i);
        std::vector<Vector2> pts;
        // Five points go down in steps of 0.42. The 0.15 k lets the strand trail to the right, and
        // the phase shift of 0.2 per point and 0.3 per strand sends a ripple down it with
        // neighbours out of step. Phase counts whole loops, so 0 and 1 give the same shape.
        for (int k = 0; k <= 4; ++k) {
            float y = c.y - 0.35f - 0.42f * float(k);
            pts.push_back(
                {x + 0.15f * float(k) +
                     0.14f * std::sin((p.phase + 0.2f * float(k) + 0.3f * float(i)) * 2 * kPi),
                 y});
        }
        // one tapering strand: segments meet at equal widths, so a plain union has no seams
        std::vector<Shape> segments;
        // Width falls by 0.026 per point, from 0.15 to 0.046 at the last. Each segment must end
        // with the width at which the next begins, which is why k + 1 appears in the second width.
        for (size_t k = 0; k + 1 < pts.size(); ++k)
            segments.push_back(Shape::Tapered(pts[k], pts[k + 1], 0.15f - 0.026f * float(k),
                                              0.15f - 0.026f * float(k + 1)));
        Shape strand = Shape::UnionAll(std::move(segments));
        s.Draw(strand, Part(Darken(bell, 0.12f)));
    }
    float sx = 1.0f + 0.08f * pulse, sy = 1.0f - 0.1f * pulse;
    // The box cuts the ellipse flat at 0.3 below the centre, and the five circles then form a
    // scalloped hem along that cut. Their x positions are scaled by sx so that the hem widens with
    // the bell.
    Shape dome = Shape::Ellipse(c, {1.05f * sx, 0.85f * sy})
                     .Intersect(Shape::Box(c + Vector2{-2, -0.3f}, c + Vector2{2, 2}));
    for (int i = 0; i < 5; ++i)
        dome.Union(Shape::Circle(c + Vector2{(-0.84f + 0.42f * float(i)) * sx, -0.3f}, 0.22f));
    s.Glow(dome, Hex(0xd8e8ff, 0.35f), 0.3f);
    s.Draw(dome, Body(bell));
    s.Draw(Shape::Ellipse(c + Vector2{-0.35f, 0.45f * sy}, {0.3f, 0.14f}),
           Flat(Hex(0xffffff), 0.8f));
    Eye(s, c + Vector2{-0.4f, 0.05f}, 0.18f, p);
    Eye(s, c + Vector2{0.05f, 0.05f}, 0.18f, p);
    Mouth(s, c + Vector2{-0.18f, -0.22f}, 0.3f, p);
}

void Wisp(const Pose& p, Sketch& s) {
    // The wisp has no bob: c is fixed and just the tips of the two tongues move. They use flick
    // with opposite signs in x, so the tongues part and close instead of leaning together.
    float flick = p.Wave();
    Vector2 c{-0.15f, -0.2f};
    Color flame = Hex(0xfaf2e0);
    Shape body = Shape::Circle(c, 0.72f);
    body.SmoothUnion(Shape::Tapered(c + Vector2{0.2f, 0.2f},
                                    {0.95f + 0.12f * flick, 0.95f - 0.1f * flick}, 0.55f, 0.05f),
                     0.3f);
    body.SmoothUnion(
        Shape::Tapered(c + Vector2{0.0f, 0.4f}, {0.2f - 0.1f * flick, 1.05f}, 0.32f, 0.04f), 0.2f);
    s.Glow(body, Hex(0xfff0c8, 0.55f), 0.45f);
    s.Draw(body, Body(flame));
    s.Draw(Shape::Circle(c + Vector2{0.05f, -0.12f}, 0.42f), Flat(Hex(0xffffff), 0.75f));
    Eye(s, c + Vector2{-0.32f, 0.05f}, 0.16f, p);
    Eye(s, c + Vector2{0.05f, 0.05f}, 0.16f, p);
    if (!p.hit) {
        Brow(s, c + Vector2{-0.32f, 0.05f}, 0.16f, true);
        Brow(s, c + Vector2{0.05f, 0.05f}, 0.16f, false);
    }
    Mouth(s, c + Vector2{-0.14f, -0.3f}, 0.3f, p);
    for (int i = 0; i < 3; ++i) {
        float t = p.phase + 0.33f * float(i);
        // Dropping the whole part keeps t from 0 up to 1, so each spark starts again as it ends.
        // At phase 0.5 the three have t = 0.5, 0.83 and 0.16. As t grows a spark rises to the
        // right, shrinks from 0.11 to 0.02 and fades.
        t -= std::floor(t);
        s.Draw(Shape::Circle({0.6f + 0.4f * t, -0.5f + 1.2f * t}, 0.09f * (1 - t) + 0.02f),
               Flat(Hex(0xfff6d8), 1 - t * 0.6f));
    }
}

// --- walkers (feet on y = -height / 2) ---

void Slime(const Pose& p, Sketch& s) {
    float squash = p.hit ? 0.8f : p.Wave();
    // Width and height change in opposite directions, so the slime seems to keep its volume. The
    // hit pose, with squash 0.8, is 1.08 wide and 0.904 high.
    float sx = 1 + 0.1f * squash, sy = 1 - 0.12f * squash;
    const float floor = -1.05f;
    Color goo = Hex(0xe2ecdc);
    // The centre is set from the scaled half height, so the bottom of the ellipse stays on the
    // floor at any squash. A fixed centre would make the slime sink and float.
    Vector2 c{0, floor + 0.95f * sy};
    Shape blob =
        Shape::Ellipse(c, {1.2f * sx, 0.95f * sy})
            .SmoothUnion(Shape::Box({-1.35f * sx, floor}, {1.35f * sx, floor + 0.35f}, 0.17f),
                         0.3f);
    blob.SmoothUnion(Shape::Circle(c + Vector2{0.15f, 0.85f * sy}, 0.22f), 0.3f);
    s.Draw(blob, Body(goo));
    s.Draw(Shape::Ellipse(c + Vector2{-0.55f * sx, 0.45f * sy}, {0.22f, 0.13f}),
           Flat(Hex(0xffffff), 0.85f));
    s.Draw(Shape::Circle(c + Vector2{-0.25f * sx, 0.62f * sy}, 0.07f), Flat(Hex(0xffffff), 0.85f));
    // The face is drawn at fixed sizes and just its positions follow sx and sy, so the eyes stay
    // round while the body deforms.
    Eye(s, c + Vector2{-0.5f * sx, 0.05f}, 0.2f, p);
    Eye(s, c + Vector2{0.0f, 0.08f}, 0.2f, p);
    Mouth(s, c + Vector2{-0.3f * sx, -0.3f * sy}, 0.45f, p);
}

void Mushroom(const Pose& p, Sketch& s) {
    const float floor = -1.4f;
    float step = p.hit ? 0 : p.Wave();
    // fabs makes the body rise with either foot, twice in one walking cycle. On a hit the legs
    // stand still and the body drops by 0.1.
    float bob = p.hit ? -0.1f : 0.06f * std::fabs(step);
    Color cap = Hex(0xf0dcd8), stem = Hex(0xf6f0e2);
    // The feet get opposite steps and no bob: they stay at floor level while the body moves above
    // them. They are drawn before the stem, which covers their tops.
    s.Draw(Foot({-0.35f, floor + 0.15f}, 0.55f, 0.2f * step), Part(Darken(stem, 0.2f)));
    s.Draw(Foot({0.35f, floor + 0.15f}, 0.55f, -0.2f * step), Part(Darken(stem, 0.2f)));
    s.Draw(Shape::Box({-0.55f, floor + 0.2f + bob}, {0.55f, 0.45f + bob}, 0.35f), Body(stem));
    Vector2 cc{0.05f, 0.55f + bob};
    // The cap is the upper part of an ellipse, cut 0.25 below its centre, with a flat ellipse
    // blended on as a rounded brim. It comes after the stem and hides the stem's top edge.
    Shape top = Shape::Ellipse(cc, {1.2f, 0.85f})
                    .Intersect(Shape::Box(cc + Vector2{-2, -0.25f}, cc + Vector2{2, 2}));
    top.SmoothUnion(Shape::Ellipse(cc + Vector2{0, -0.2f}, {1.2f, 0.18f}), 0.1f);
    s.Draw(top, Body(cap));
    for (Vector2 d :
         {Vector2{-0.55f, 0.3f}, Vector2{0.1f, 0.6f}, Vector2{0.65f, 0.2f}, Vector2{-0.1f, 0.05f}})
        s.Draw(Shape::Ellipse(cc + d, {0.18f, 0.13f}), Flat(Hex(0xffffff), 0.9f));
    Vector2 f{-0.1f, -0.15f + bob};
    Eye(s, f + Vector2{-0.25f, 0.12f}, 0.15f, p);
    Eye(s, f + Vector2{0.15f, 0.12f}, 0.15f, p);
    Mouth(s, f + Vector2{-0.08f, -0.2f}, 0.3f, p);
    float swing = 0.25f * step;
    s.Draw(Shape::Tapered({-0.5f, -0.25f + bob}, {-0.85f, -0.6f + swing + bob}, 0.1f, 0.13f),
           Part(stem));
}

void Boar(const Pose& p, Sketch& s) {
    const float floor = -1.15f;
    float step = p.hit ? 0 : p.Wave();
    float bob = p.hit ? 0.05f : 0.05f * std::fabs(p.Wave(0.25f));
    Color hide = Hex(0xdcd0c2), dark = Hex(0xa89888);
    // legs: far pair darker, near pair in front
    for (int near = 0; near < 2; ++near) {
        Color leg = near ? hide : Darken(hide, 0.18f);
        float k = near ? step : -step;
        for (float x : {-0.55f, 0.85f}) {
            // Front and hind legs of a side swing in opposite directions, and the far side is the
            // reverse of the near one, so diagonal pairs move together as in a trot. Hooves take
            // sw but not bob, which keeps them on the floor.
            float sw = (x < 0 ? k : -k) * 0.25f;
            s.Draw(Shape::Tapered({x, -0.3f + bob}, {x + sw, floor + 0.12f}, 0.2f, 0.15f),
                   Part(leg));
            s.Draw(Shape::Box({x + sw - 0.16f, floor}, {x + sw + 0.16f, floor + 0.16f}, 0.05f),
                   Part(Hex(0x5a4a48)));
        }
    }
    Vector2 c{0.25f, 0.0f + bob};
    Shape body = Shape::Ellipse(c, {1.2f, 0.75f});
    // Five bristles stand along the back, each 0.06 lower than the one before: from 1.0 at the
    // shoulders to 0.76 at the rump. Being joined to the body, they share its outline.
    for (int i = 0; i < 5; ++i)
        body.Union(Shape::Polygon({c + Vector2{-0.7f + 0.32f * float(i), 0.55f},
                                   c + Vector2{-0.55f + 0.32f * float(i), 1.0f - 0.06f * float(i)},
                                   c + Vector2{-0.4f + 0.32f * float(i), 0.55f}}));
    s.Draw(Shape::Polyline({c + Vector2{1.15f, 0.15f}, c + Vector2{1.4f, 0.3f + 0.1f * step},
                            c + Vector2{1.35f, 0.45f}},
                           0.05f),
           Part(dark));
    s.Draw(body, Body(hide));
    Vector2 h{-0.95f, 0.1f + bob};
    // The ear goes before the head, whose circle covers its base. The order below matters as well:
    // snout, nostrils and tusk lie on top of the head.
    s.Draw(Shape::Polygon(
               {h + Vector2{0.05f, 0.35f}, h + Vector2{0.3f, 0.85f}, h + Vector2{0.45f, 0.3f}}),
           Part(dark));
    s.Draw(Shape::Circle(h, 0.55f).SmoothUnion(
               Shape::Ellipse(h + Vector2{-0.5f, -0.15f}, {0.3f, 0.26f}), 0.15f),
           Body(hide));
    s.Draw(Shape::Ellipse(h + Vector2{-0.68f, -0.15f}, {0.17f, 0.2f}), Part(Hex(0xf0b0b8)));
    for (float y : {-0.08f, -0.22f})
        s.Draw(Shape::Circle(h + Vector2{-0.7f, y}, 0.04f), Flat(kInk));
    s.Draw(Shape::Tapered(h + Vector2{-0.35f, -0.35f}, h + Vector2{-0.6f, 0.05f}, 0.08f, 0.02f),
           Ink(Hex(0xfffbee)));
    Eye(s, h + Vector2{-0.12f, 0.18f}, 0.15f, p);
    if (!p.hit) Brow(s, h + Vector2{-0.12f, 0.18f}, 0.15f, true);
}

void Golem(const Pose& p, Sketch& s) {
    const float floor = -1.55f;
    float step = p.hit ? 0 : p.Wave();
    float bob = p.hit ? -0.08f : 0.06f * std::fabs(step);
    Color rock = Hex(0xd2cec6), moss = Hex(0xc0d0b0);
    // max allows a foot to lift but not to go below the floor, so a positive step raises the left
    // foot and a negative one the right. The box's top edge stays put, and the torso's lower edge
    // still overlaps it by 0.04 at a bob of 0.06.
    s.Draw(Shape::Box({-0.75f, floor + std::max(0.0f, 0.2f * step)}, {-0.2f, floor + 0.55f}, 0.15f),
           Body(Darken(rock, 0.15f)));
    s.Draw(Shape::Box({0.25f, floor + std::max(0.0f, -0.2f * step)}, {0.8f, floor + 0.55f}, 0.15f),
           Body(Darken(rock, 0.15f)));
    // the far arm behind, the near one in front
    s.Draw(Shape::Circle({0.95f, -0.1f + bob + 0.15f * step}, 0.42f), Body(Darken(rock, 0.15f)));
    Shape torso = Shape::Box({-0.95f, floor + 0.45f + bob}, {0.95f, 0.9f + bob}, 0.45f);
    s.Draw(torso, Body(rock));
    s.Draw(Shape::Ellipse({0.2f, 0.85f + bob}, {0.6f, 0.16f}), Flat(moss));
    s.Draw(
        Shape::Polyline({{0.35f, -0.1f + bob}, {0.55f, -0.4f + bob}, {0.45f, -0.7f + bob}}, 0.04f),
        Flat(Darken(rock, 0.4f)));
    Vector2 h{-0.2f, 1.05f + bob};
    s.Draw(Shape::Box(h + Vector2{-0.55f, -0.35f}, h + Vector2{0.5f, 0.45f}, 0.25f), Body(rock));
    for (Vector2 e : {h + Vector2{-0.28f, 0.05f}, h + Vector2{0.12f, 0.05f}}) {
        if (p.hit) {
            Eye(s, e, 0.14f, p);
        } else {
            s.Glow(Shape::Circle(e, 0.08f), Hex(0xfff0a0, 0.8f), 0.12f);
            s.Draw(Shape::Ellipse(e, {0.1f, 0.08f}), Flat(Hex(0xfff8d0)));
        }
    }
    s.Draw(Shape::Box(h + Vector2{-0.35f, -0.22f}, h + Vector2{0.15f, -0.14f}, 0.04f), Flat(kInk));
    // The near arm is drawn last, over torso and head, and swings against the far arm because its
    // step has the opposite sign.
    s.Draw(Shape::Circle({-1.05f, -0.05f + bob - 0.15f * step}, 0.45f), Body(rock));
}

void Goblin(const Pose& p, Sketch& s) {
    const float floor = -1.45f;
    float step = p.hit ? 0 : p.Wave();
    float bob = p.hit ? 0 : 0.05f * std::fabs(step);
    Color skin = Hex(0xdcdcc4), cloth = Hex(0xbaa88e), wood = Hex(0x9a7a5a);
    for (int near = 0; near < 2; ++near) {
        float k = near ? step : -step;
        Vector2 hip{0.05f + 0.1f * float(near), -0.55f + bob};
        // A positive k puts the foot forward, to the left, and lifts it; a negative one slides it
        // back along the floor, since max cuts the lift at 0. The legs have opposite k, so one is
        // always the standing leg during a step.
        Vector2 foot{hip.x - 0.3f * k, floor + 0.12f + std::max(0.0f, 0.15f * k)};
        s.Draw(Shape::Tapered(hip, foot, 0.14f, 0.11f), Part(near ? skin : Darken(skin, 0.15f)));
        s.Draw(Shape::Ellipse(foot + Vector2{-0.1f, -0.03f}, {0.24f, 0.12f}), Part(Hex(0x6a5448)));
    }
    Vector2 hand{0.55f, 0.05f + bob};
    float lift = p.hit ? 0.6f : 0.15f * p.Wave(0.25f);
    // a knobbly club over the shoulder, raised high on a hit
    Vector2 top = hand + Vector2{0.35f - lift * 0.4f, 1.05f + lift};
    Shape club =
        Shape::Tapered(hand, top, 0.09f, 0.24f).SmoothUnion(Shape::Circle(top, 0.25f), 0.1f);
    s.Draw(club, Part(wood));
    s.Draw(Shape::Circle(top + Vector2{-0.08f, 0.05f}, 0.05f), Flat(Darken(wood, 0.35f)));
    s.Draw(Shape::Box({-0.45f, -0.7f + bob}, {0.5f, 0.25f + bob}, 0.3f), Body(cloth));
    s.Draw(Shape::Box({-0.5f, -0.45f + bob}, {0.55f, -0.32f + bob}, 0.05f),
           Flat(Darken(cloth, 0.35f)));
    // The hand is drawn after the club and the tunic, so that it closes over the handle.
    s.Draw(Shape::Circle(hand, 0.13f), Part(skin));
    Vector2 h{-0.15f, 0.72f + bob};
    Shape head = Shape::Circle(h, 0.62f);
    // The ear is joined with a plain union to keep its corners sharp, while the nose is blended in
    // smoothly.
    head.Union(Shape::Polygon(
        {h + Vector2{0.35f, 0.2f}, h + Vector2{1.05f, 0.55f}, h + Vector2{0.45f, -0.15f}}));
    head.SmoothUnion(Shape::Ellipse(h + Vector2{-0.55f, -0.12f}, {0.2f, 0.14f}), 0.1f);
    s.Draw(head, Body(skin));
    Eye(s, h + Vector2{-0.3f, 0.1f}, 0.16f, p);
    Eye(s, h + Vector2{0.06f, 0.12f}, 0.14f, p);
    if (!p.hit) Brow(s, h + Vector2{-0.3f, 0.1f}, 0.16f, true);
    Mouth(s, h + Vector2{-0.2f, -0.28f}, 0.34f, p);
}

}  // namespace

bool SketchOrdinary(std::string_view name, const Pose& pose, Sketch& s) {
    using Fn = void (*)(const Pose&, Sketch&);
    static constexpr std::pair<std::string_view, Fn> kPainters[] = {
        {"bat", Bat},     {"ghost", Ghost},   {"bee", Bee},           {"jelly", Jelly},
        {"wisp", Wisp},   {"slime", Slime},   {"mushroom", Mushroom}, {"boar", Boar},
        {"golem", Golem}, {"goblin", Goblin},
    };
    // The name must match an entry exactly. When none does, the sketch is left untouched and false
    // is returned, which lets SketchOf try the next set of painters.
    for (const auto& [n, fn] : kPainters)
        if (n == name) {
            fn(pose, s);
            return true;
        }
    return false;
}

}  // namespace monster

// --- the table ---

namespace {

// The painters draw in their own units; a monster stands this many times larger in the world.
constexpr float kDrawScale = 1.35f;
constexpr float kRasterDensity = 56;  // texture pixels per painter unit
// The sketch is rasterized at 56 pixels per painter unit but shown at 56 / 1.35, about 41.5, per
// world unit. Something 2 units wide in a painter is thus 112 pixels and 2.7 world units wide.
constexpr float kMonsterPixelsPerUnit = kRasterDensity / kDrawScale;

Picture Finish(Picture p) {
    // Every picture made here passes through this, or it would be shown at a different scale from
    // the rest.
    p.pixelsPerUnit = kMonsterPixelsPerUnit;
    return p;
}

// The flinch flashes: the fills pulled towards white, the dark outline and eyes kept, so the
// figure lights up and still reads (the map's tint still colours it).
Picture Flash(Picture p) {
    for (eng::Rgba8& px : p.image.pixels) {
        // A rough brightness with weights of 3, 6 and 1 tenths. A pixel of the bee's stripe
        // colour, (90, 80, 104), gives 85, below the limit of 90, and keeps its colour.
        int luma = (px.r * 3 + px.g * 6 + px.b) / 10;
        if (luma < 90) continue;
        // Each channel moves two fifths of its way to 255: 100 becomes 162 and 200 becomes 222.
        // The result cannot pass 255, so the cast back to a byte loses nothing. Alpha is not
        // changed, so the silhouette stays the same.
        px.r = uint8_t(px.r + (255 - px.r) * 2 / 5);
        px.g = uint8_t(px.g + (255 - px.g) * 2 / 5);
        px.b = uint8_t(px.b + (255 - px.b) * 2 / 5);
    }
    return p;
}

Sketch SketchOf(const MonsterKind& kind, const monster::Pose& pose) {
    Sketch s;
    // The painters are tried in turn and && stops at the first that returns true. If none knows
    // the name, the error is logged and an empty sketch returned, so the kind still gets all its
    // labels, but with nothing drawn.
    if (!monster::SketchOrdinary(kind.name, pose, s) &&
        !monster::SketchUndead(kind.name, pose, s) && !monster::SketchSpecial(kind.name, pose, s))
        spdlog::error("ART: no painter for monster {}", kind.name);
    return s;
}

}  // namespace

// Frames count from 0, as in "bat_0", and the flinch is "bat_hit". Code that looks pieces up
// should build its labels with these two functions, as MonsterPieces does.
std::string MonsterFrameLabel(const MonsterKind& kind, int frame) {
    return std::string(kind.name) + "_" + std::to_string(frame);
}
std::string MonsterHitLabel(const MonsterKind& kind) {
    return std::string(kind.name) + "_hit";
}

std::vector<ArtPiece> MonsterPieces() {
    std::vector<ArtPiece> pieces;
    // Two passes are needed for each kind: all poses are sketched first, because the common canvas
    // is known only when the last one has been measured. The sketches sit behind a shared pointer,
    // so they live as long as any piece of the kind does.
    for (const MonsterKind& kind : kMonsterKinds) {
        // every picture of a kind on one canvas: frames can be swapped without a jump
        auto sketches = std::make_shared<std::vector<Sketch>>();
        for (int f = 0; f < kind.frames; ++f)
            // a quarter frame in, so that a wave over the loop differs on every frame
            sketches->push_back(SketchOf(kind, {(float(f) + 0.25f) / float(kind.frames), false}));
        // The hit pose must be added last: the loop below recognises it by its position at the
        // end.
        sketches->push_back(SketchOf(kind, {0, true}));
        Bounds frame;
        float line = 0;
        // The kind's size is in world units, so dividing by kDrawScale brings it to painter units
        // and by 2 to half extents: a width of 2.7 gives 1.0. This box is the least the canvas
        // covers, and poses that reach beyond it enlarge it.
        float hw = kind.width / kDrawScale / 2, hh = kind.height / kDrawScale / 2;
        frame.Add(Bounds{-hw, -hh, hw, hh});
        for (const Sketch& s : *sketches) {
            frame.Add(s.bounds());
            // The thickest outline of all the poses is handed to every Rasterize call, so that no
            // picture is laid out by its own line width.
            line = std::max(line, s.maxLine());
        }
        for (size_t i = 0; i < sketches->size(); ++i) {
            std::string label =
                i + 1 == sketches->size() ? MonsterHitLabel(kind) : MonsterFrameLabel(kind, int(i));
            bool hit = i + 1 == sketches->size();
            // Rasterizing waits until the piece's function is called. Everything it needs is
            // captured by value, since frame, line and i end with this loop; the shared pointer is
            // copied, not the sketches. The flash is applied to the finished pixels of the hit
            // picture alone.
            pieces.push_back({label, [sketches, i, frame, line, hit] {
                                  Picture p = Finish((*sketches)[i].Rasterize(kRasterDensity,
                                                                              {0, 0}, frame, line));
                                  return hit ? Flash(std::move(p)) : p;
                              }});
        }
    }
    pieces.push_back({"bonus_pop", [] {
                          Sketch s;
                          monster::BonusPop(s);
                          // This piece has a single picture, so it needs no common frame. It still
                          // uses the monsters' density and Finish, which keeps it at their scale.
                          return Finish(s.Rasterize(kRasterDensity, {0, 0}));
                      }});
    return pieces;
}

}  // namespace art
