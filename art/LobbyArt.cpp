// Lobby pieces: the bottom menu's screen icons, option toggles and icons, language flags, the
// stage bar's nodes, the summon gauge and the roulette wheel.
#include "art/LobbyArt.h"

#include <cmath>
#include <string>

#include "art/UiKit.h"

namespace art {

using eng::Color;
using eng::Vector2;
using namespace ui;

namespace {

using eng::kPi;

// The common look of the menu icons: toon shading with the line colour switched to kInk. Callers
// pass a thinner line, usually 2, for small details so the ink does not swallow them.
Style Glyph(Color c, float line = 2.5f) {
    Style s = Style::Toon(c, line, 2.5f, 1.5f);
    s.lineColor = kInk;
    return s;
}
// Angles are in radians, counter-clockwise from the right because y points up; kPi / 2 is straight
// up. The result is an offset, so callers add their own centre.
Vector2 Polar(float r, float a) {
    return {r * std::cos(a), r * std::sin(a)};
}

// --- the bottom menu: one icon per screen, 88 px, drawn on a round button ---

Picture MenuIcon(int kind, int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    switch (kind) {
        case 0: {  // swords: two crossed blades
            for (float side : {-1.0f, 1.0f}) {
                // side -1 gives a blade at 50 degrees and side 1 one at 130, so they mirror each
                // other. d points along the blade and n across it; stepping back 0.3 from m puts
                // the grip low, and both blades pass through m, where they cross.
                float a = (90 + side * 40) * kPi / 180;
                Vector2 d{std::cos(a), std::sin(a)}, n{d.y, -d.x};
                Vector2 grip = m - d * (s * 0.3f);
                c.Draw(Shape::Tapered(grip + d * (s * 0.12f), grip + d * (s * 0.72f), s * 0.07f,
                                      s * 0.02f),
                       Glyph(Hex(0xe8eef8)));
                // The guard lies 0.12 along d, where the blade begins, and is painted after it to
                // hide the blade's blunt root.
                c.Draw(Shape::Capsule(grip + d * (s * 0.12f) + n * (s * 0.13f),
                                      grip + d * (s * 0.12f) - n * (s * 0.13f), s * 0.035f),
                       Glyph(Hex(0xf2c14e), 2));
                c.Draw(Shape::Capsule(grip + d * (s * 0.08f), grip - d * (s * 0.04f), s * 0.035f),
                       Glyph(Hex(0x8a5a3a), 2));
            }
            break;
        }
        case 1: {  // artifacts: a relic amulet
            // The box keeps only the part of the ring above its own centre, which leaves an arch
            // for the amulet to hang from.
            c.Draw(Shape::Ring(m + Vector2{0, s * 0.2f}, s * 0.14f, s * 0.04f)
                       .Intersect(Shape::Box({0, m.y + s * 0.2f}, {s, s})),
                   Glyph(Hex(0xf2c14e), 2));
            Shape gem = Shape::Polygon({m + Vector2{0, s * 0.22f}, m + Vector2{s * 0.26f, 0},
                                        m + Vector2{0, -s * 0.32f}, m + Vector2{-s * 0.26f, 0}});
            // Inflate changes the shape it is called on, so it works on a copy here; gem itself
            // must keep its size for the violet stone painted over this larger golden setting.
            c.Draw(Shape(gem).Inflate(s * 0.06f), Glyph(Hex(0xf2c14e)));
            c.Draw(gem, Glyph(Hex(0xb070f0), 2));
            c.Draw(Shape::Polygon({m + Vector2{0, s * 0.22f}, m + Vector2{-s * 0.26f, 0}, m}),
                   Style::Flat(Hex(0xe0c0ff)));
            break;
        }
        case 2: {  // quests: a scroll with a tick
            c.Draw(Box(s * 0.24f, s * 0.16f, s * 0.76f, s * 0.84f, 6), Glyph(Hex(0xfff2d0)));
            for (float y : {0.84f, 0.16f})
                c.Draw(Shape::Capsule({s * 0.2f, s * y}, {s * 0.8f, s * y}, s * 0.06f),
                       Glyph(Hex(0xd8a86a), 2));
            c.Draw(Shape::Polyline(
                       {{s * 0.36f, s * 0.5f}, {s * 0.46f, s * 0.38f}, {s * 0.66f, s * 0.64f}},
                       s * 0.05f),
                   Style::Flat(Hex(0x3aa83a)));
            break;
        }
        case 3: {  // shop: a gift box
            c.Draw(Box(s * 0.2f, s * 0.14f, s * 0.8f, s * 0.58f, 5), Glyph(Hex(0xf2555a)));
            c.Draw(Box(s * 0.16f, s * 0.52f, s * 0.84f, s * 0.68f, 5), Glyph(Hex(0xf2555a)));
            c.Draw(Box(s * 0.44f, s * 0.14f, s * 0.56f, s * 0.68f, 0), Style::Flat(Hex(0xffd23a)));
            for (float side : {-1.0f, 1.0f})
                c.Draw(Shape::Ellipse(m + Vector2{side * s * 0.13f, s * 0.27f},
                                      {s * 0.13f, s * 0.08f}),
                       Glyph(Hex(0xffd23a), 2));
            break;
        }
        case 4: {  // battle: a sword over a shield
            Shape shield = Shape::Polygon({{s * 0.2f, s * 0.8f},
                                           {s * 0.8f, s * 0.8f},
                                           {s * 0.78f, s * 0.4f},
                                           {s * 0.5f, s * 0.1f},
                                           {s * 0.22f, s * 0.4f}});
            c.Draw(Shape(shield).Inflate(2), Glyph(Hex(0x4a8ae0)));
            // A negative Inflate shrinks the copy: at 88 px the light field sits about 7 px inside
            // the shield and leaves a darker border.
            c.Draw(Shape(shield).Inflate(-s * 0.08f), Style::Flat(Hex(0x7ab0f0)));
            c.Draw(Shape::Tapered({s * 0.5f, s * 0.2f}, {s * 0.5f, s * 0.92f}, s * 0.02f, s * 0.07f)
                       .Union(Shape::Tapered({s * 0.5f, s * 0.2f}, {s * 0.5f, s * 0.05f}, s * 0.07f,
                                             s * 0.07f)),
                   Glyph(Hex(0xe8eef8), 2));
            break;
        }
        case 5: {  // roulette: a small wheel
            c.Draw(Shape::Circle(m, s * 0.36f), Glyph(Hex(0xffd23a)));
            for (int i = 0; i < 6; ++i) {
                float a0 = float(i) * kPi / 3, a1 = a0 + kPi / 3;
                // The extra point at half the angle bends the outer edge. A single 60 degree chord
                // would fall 13 % of the radius short of the circle at its middle; two chords of
                // 30 degrees fall only about 3 % short.
                Shape slice =
                    Shape::Polygon({m, m + Polar(s * 0.3f, a0), m + Polar(s * 0.3f, (a0 + a1) / 2),
                                    m + Polar(s * 0.3f, a1)});
                c.Draw(slice, Style::Flat(i % 2 ? Hex(0xf2555a) : Hex(0xfff2d0)));
            }
            c.Draw(Shape::Circle(m, s * 0.07f), Glyph(Hex(0xf2c14e), 2));
            break;
        }
        case 6: {  // sound: a speaker with waves
            c.Draw(Shape::Polygon({{s * 0.18f, s * 0.4f},
                                   {s * 0.34f, s * 0.4f},
                                   {s * 0.54f, s * 0.22f},
                                   {s * 0.54f, s * 0.78f},
                                   {s * 0.34f, s * 0.6f},
                                   {s * 0.18f, s * 0.6f}}),
                   Glyph(Hex(0xffffff)));
            // The triangle opens to the right from the rings' centre at about 45 degrees up and
            // down, so each ring is cut to an arc facing away from the speaker.
            for (float r : {0.14f, 0.26f})
                c.Draw(Shape::Ring({s * 0.56f, s * 0.5f}, s * r, s * 0.05f)
                           .Intersect(Shape::Polygon(
                               {{s * 0.56f, s * 0.5f}, {s, s * 0.05f}, {s, s * 0.95f}})),
                       Style::Flat(Hex(0xffffff)));
            break;
        }
        case 7: {  // music: a pair of notes
            for (float x : {0.32f, 0.68f})
                c.Draw(Shape::Ellipse({s * x, s * 0.26f}, {s * 0.12f, s * 0.09f}),
                       Glyph(Hex(0xffffff)));
            // The stems start at the heads' centre height and overlap their right sides (the left
            // head ends at 0.44, its stem spans 0.40 to 0.45), so no gap shows. The slanted beam
            // merges with both stems under one outline.
            c.Draw(Shape::Box({s * 0.4f, s * 0.26f}, {s * 0.45f, s * 0.8f})
                       .Union(Shape::Box({s * 0.76f, s * 0.26f}, {s * 0.81f, s * 0.8f}))
                       .Union(Shape::Polygon({{s * 0.4f, s * 0.8f},
                                              {s * 0.81f, s * 0.86f},
                                              {s * 0.81f, s * 0.74f},
                                              {s * 0.4f, s * 0.68f}})),
                   Glyph(Hex(0xffffff), 2));
            break;
        }
        // Every kind outside 0 to 7 ends here, including the 8 that LobbyPieces passes for the
        // language icon.
        default: {  // language: a globe
            c.Draw(Shape::Circle(m, s * 0.36f), Glyph(Hex(0x5cc8f0)));
            Style line = Style::Flat(Hex(0xffffff, 0.9f));
            // Subtracting the smaller ellipse leaves a thin meridian. It is merged with the rim
            // before drawing, so the translucent white is not laid twice where the two touch.
            c.Draw(Shape::Ring(m, s * 0.36f, s * 0.03f)
                       .Union(Shape::Ellipse(m, {s * 0.16f, s * 0.36f})
                                  .Subtract(Shape::Ellipse(m, {s * 0.12f, s * 0.33f}))),
                   line);
            c.Draw(
                Shape::Box(m - Vector2{s * 0.36f, s * 0.015f}, m + Vector2{s * 0.36f, s * 0.015f}),
                line);
            break;
        }
    }
    return c.Finish();
}

// --- option toggles: a pill switch, on (green, knob right) or off (grey, knob left) ---

Picture Toggle(bool on) {
    UiCanvas c(140, 72);
    Color face = on ? Hex(0x5ccf5a) : Hex(0xa4a8b4);
    c.Draw(Box(4, 6, c.w() - 4, c.h() - 6, c.h() / 2 - 6), Ui(face));
    // The knob's centre is half the height from either end: x 104 when on, 36 when off. With a
    // radius of 32 it ends at 136 or 4, flush with the pill's ends.
    float x = on ? c.w() - c.h() / 2 : c.h() / 2;
    c.Draw(Shape::Circle({x, c.h() / 2}, c.h() / 2 - 4), Ui(Hex(0xffffff)));
    return c.Finish();
}

// --- language flags, 120 x 80 with a rounded frame ---

Picture Flag(int which) {
    UiCanvas c(120, 80);
    float w = c.w(), h = c.h();
    Shape cloth = Box(4, 4, w - 4, h - 4, 8);
    c.Draw(cloth, Style::Flat(which == 0 ? Hex(0x1e3a8a) : Hex(0xffffff)));
    if (which == 0) {  // English: the crosses of the union flag
        // Each stripe is clipped to the cloth, since the capsules start at the canvas corners and
        // would otherwise paint outside the rounded flag.
        auto band = [&](Vector2 a, Vector2 b, float r, Color col) {
            c.Draw(Shape::Capsule(a, b, r).Intersect(cloth), Style::Flat(col));
        };
        band({0, 0}, {w, h}, 9, Hex(0xffffff));
        band({0, h}, {w, 0}, 9, Hex(0xffffff));
        band({0, 0}, {w, h}, 3.5f, Hex(0xd82a3a));
        band({0, h}, {w, 0}, 3.5f, Hex(0xd82a3a));
        // Painting order builds the pattern: the upright white cross covers the middle of the
        // diagonals, and the red cross on top is 6 px narrower on each side, which leaves a white
        // border.
        c.Draw(Box(0, h / 2 - 13, w, h / 2 + 13, 0)
                   .Union(Box(w / 2 - 13, 0, w / 2 + 13, h, 0))
                   .Intersect(cloth),
               Style::Flat(Hex(0xffffff)));
        c.Draw(Box(0, h / 2 - 7, w, h / 2 + 7, 0)
                   .Union(Box(w / 2 - 7, 0, w / 2 + 7, h, 0))
                   .Intersect(cloth),
               Style::Flat(Hex(0xd82a3a)));
    } else if (which == 1) {  // Korean: the red and blue circle and four trigrams
        Vector2 m{w / 2, h / 2};
        float r = h * 0.24f;
        c.Draw(Shape::Circle(m, r), Style::Flat(Hex(0x1e4aa8)));
        Shape top = Shape::Circle(m, r).Intersect(
            Shape::Polygon({m + Polar(r * 2, 0.6f), m + Polar(r * 2, 0.6f + kPi),
                            m + Polar(r * 2, 0.6f + kPi) + Polar(r * 2, 0.6f + kPi / 2),
                            m + Polar(r * 2, 0.6f) + Polar(r * 2, 0.6f + kPi / 2)}));
        Vector2 d = Polar(r / 2, 0.6f);
        // Two circles of half the radius turn the straight cut into an S: one bites into the red
        // at the lower left and shows the blue disc beneath, the other adds red at the upper
        // right.
        top.Subtract(Shape::Circle(m - d, r / 2)).Union(Shape::Circle(m + d, r / 2));
        c.Draw(top, Style::Flat(Hex(0xd82a3a)));
        for (int k = 0; k < 4; ++k) {
            // The centres start on the diagonals and shift by 0.2 radians, backwards for even k
            // and forwards for odd, which moves all four towards the horizontal. For k = 0 that is
            // 45 - 11.5 = 33.5 degrees, about 28 px right of and 18.5 px above m. The bars
            // themselves keep the unshifted diagonal directions.
            Vector2 centre =
                m + Polar(r * 1.75f, float(k) * kPi / 2 + kPi / 4 + (k % 2 ? 0.2f : -0.2f));
            Vector2 along = Polar(1, float(k) * kPi / 2 + kPi / 4 + kPi / 2);
            Vector2 across = Polar(1, float(k) * kPi / 2 + kPi / 4);
            for (int bar = -1; bar <= 1; ++bar) {
                Vector2 cc = centre + across * (float(bar) * 4.0f);
                // The sum starts at 0 for k = 0 and bar = -1, so the remainder is never negative,
                // and exactly one of three consecutive values is divisible by 3: each group gets
                // one broken bar.
                bool split = (k + bar + 1) % 3 == 0;
                if (split) {
                    c.Draw(Shape::Capsule(cc - along * 7.0f, cc - along * 2.0f, 1.4f),
                           Style::Flat(kInk));
                    c.Draw(Shape::Capsule(cc + along * 2.0f, cc + along * 7.0f, 1.4f),
                           Style::Flat(kInk));
                } else {
                    c.Draw(Shape::Capsule(cc - along * 7.0f, cc + along * 7.0f, 1.4f),
                           Style::Flat(kInk));
                }
            }
        }
    } else {  // Japanese: a red disc
        c.Draw(Shape::Circle({w / 2, h / 2}, h * 0.27f), Style::Flat(Hex(0xd82a3a)));
    }
    // Both operands are copies, because cloth is needed again as the clip of the gloss below. The
    // difference is a 2 px line just inside the flag's edge.
    c.Draw(Shape(cloth).Subtract(Shape(cloth).Inflate(-2)), Style::Flat(Hex(0x2a1d33, 0.5f)));
    c.Draw(Box(4, h * 0.62f, w - 4, h - 4, 8).Intersect(cloth), Style::Flat(Hex(0xffffff, 0.12f)));
    return c.Finish();
}

// --- the stage bar: a node per stage, the current one lit, the locked ones grey ---

Picture StageNode(int kind) {  // 0 open, 1 current, 2 locked
    UiCanvas c(120, 120);
    Vector2 m{60, 60};
    // The glow must come before the disc, which has the same radius of 44 and covers everything
    // but the halo.
    if (kind == 1) c.Glow(Shape::Circle(m, 44), Hex(0xffe27a, 0.8f), 12);
    Color face = kind == 2 ? Hex(0x7a7e8c) : kind == 1 ? Hex(0xffc83a) : Hex(0x5cb8f0);
    c.Draw(Shape::Circle(m, 44), Ui(face, 3.5f));
    c.Draw(Shape::Circle(m, 32), Style::Toon(Lighten(face, 0.25f), 0, 0, 3));
    if (kind == 2) DrawLock(c, {34, 32}, 52);
    return c.Finish();
}

Picture StagePath(int w, int h) {
    UiCanvas c(w, h);
    // At 96 px, x takes 10, 36 and 62, giving dots centred at 16, 42 and 68. The next value, 88,
    // fails the test; its dot would reach x 100 and be cut off.
    for (float x = 10; x < c.w() - 10; x += 26)
        c.Draw(Shape::Circle({x + 6, c.h() / 2}, 6), Ui(Hex(0xfff2d0), 2));
    return c.Finish();
}

// --- the roulette: a wheel of six pieces and its pointer ---

Picture Wheel(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    c.Draw(Shape::Circle(m, s * 0.48f), Ui(Hex(0xb8743a), 4));
    const Color pieces[6] = {Hex(0xf2555a), Hex(0xfff2d0), Hex(0x4aa8f0),
                             Hex(0xfff2d0), Hex(0x5ccf5a), Hex(0xfff2d0)};
    float r = s * 0.42f;
    for (int i = 0; i < 6; ++i) {
        // Slice i is centred on 90 - 60 * i degrees, so piece 0 is at the top and the others
        // follow clockwise. Subtracting kPi / 6 moves back half a slice: piece 0 runs from 60 to
        // 120 degrees.
        float a0 = kPi / 2 - float(i) * kPi / 3 - kPi / 6, a1 = a0 + kPi / 3;
        std::vector<Vector2> pts{m};
        for (int k = 0; k <= 8; ++k) pts.push_back(m + Polar(r, a0 + (a1 - a0) * float(k) / 8));
        c.Draw(Shape::Polygon(pts), Style::Toon(pieces[i], 2, 4, 0));
    }
    // The studs sit at 0.455 of the size, between the slices' edge at 0.42 and the rim's at 0.48,
    // one every 30 degrees.
    for (int i = 0; i < 12; ++i)
        c.Draw(Shape::Circle(m + Polar(s * 0.455f, float(i) * kPi / 6), s * 0.015f),
               Style::Flat(Hex(0xfff4a0)));
    c.Draw(Shape::Circle(m, s * 0.08f), Ui(Hex(0xf2c14e), 3));
    return c.Finish();
}

Picture WheelPointer(int w, int h) {
    UiCanvas c(w, h);
    Shape p = Shape::Polygon({{c.w() / 2, 6}, {c.w() - 6, c.h() * 0.62f}, {6, c.h() * 0.62f}})
                  .Union(Shape::Circle({c.w() / 2, c.h() * 0.64f}, c.w() / 2 - 6));
    c.Draw(p, Ui(Hex(0xf2555a), 3));
    c.Draw(Shape::Circle({c.w() / 2, c.h() * 0.64f}, c.w() * 0.16f), Ui(Hex(0xffd23a), 2));
    // The pivot is on the canvas's bottom edge, 6 px below the drawn tip at y 6, which leaves room
    // for the ink line.
    return c.Finish({0.5f, 0.0f});  // pivot at the tip
}

// The turning wheel is built from parts that turn about their own centres: the rim with its
// studs, one white piece per prize (tinted by the scene), the dividing lines and the hub.
Picture WheelRim(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    c.Draw(Shape::Circle(m, s * 0.48f), Ui(Hex(0xb8743a), 4));
    // The dark bed for the separate pieces: at 440 px its radius is 189.2, a little more than the
    // 187 px radius WheelPiece paints at 190 and the 186 px line. Resizing one of these parts
    // means resizing the others.
    c.Draw(Shape::Circle(m, s * 0.43f), Style::Flat(Hex(0x5a3a2a)));
    for (int i = 0; i < 12; ++i)
        c.Draw(Shape::Circle(m + Polar(s * 0.455f, float(i) * kPi / 6), s * 0.015f),
               Style::Flat(Hex(0xfff4a0)));
    return c.Finish();
}

// One sixth of the wheel, apex at the bottom centre, arc at the top, white for tinting.
Picture WheelPiece(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 apex{s / 2, 1};
    // With s = 190 the radius is 187. A 60 degree sector is exactly as wide as its radius, so it
    // spans x 1.5 to 188.5 and tops out at y 188, inside the canvas on all sides.
    float r = s - 3;
    std::vector<Vector2> pts{apex};
    for (int k = 0; k <= 12; ++k) {
        // Thirteen points run from 120 down to 60 degrees in steps of 5, so the piece is symmetric
        // about the vertical.
        float a = kPi / 2 + kPi / 6 - float(k) * kPi / 36;
        pts.push_back(apex + Polar(r, a));
    }
    c.Draw(Shape::Polygon(pts), Style::Toon(Hex(0xffffff), 0, 5, 0));
    return c.Finish();
}

Picture WheelLine(int w, int h) {
    UiCanvas c(w, h);
    c.Draw(Shape::Box({1, 0}, {c.w() - 1, c.h()}), Ui(Hex(0xf2c14e), 1.5f));
    return c.Finish();
}

Picture WheelHub(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.44f), Ui(Hex(0xf2c14e), 3));
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.18f), Style::Flat(Hex(0xfff4a0)));
    return c.Finish();
}

// --- covers and celebrations ---

// Eight dots of growing size around a ring: turn it to show that something is loading.
Picture Spinner(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    // Dots go clockwise from the top, growing from 0.05 to 0.106 of the size while alpha rises
    // from 0.35 to 1. The largest dot therefore leads when the picture turns clockwise. It reaches
    // 0.36 + 0.106 = 0.466 from the centre, inside the canvas's half width.
    for (int i = 0; i < 8; ++i) {
        float a = kPi / 2 - float(i) * kPi / 4;
        float r = s * (0.05f + 0.008f * float(i));
        c.Draw(Shape::Circle(m + Polar(s * 0.36f, a), r),
               Style::Flat(Hex(0xffffff, 0.35f + 0.65f * float(i) / 7)));
    }
    return c.Finish();
}

// Rings where the finger taps (tutorial: tap to jump).
Picture TapRings(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    // Radii of 0.14, 0.26 and 0.38 pair with alphas of 0.9, 0.65 and 0.4, so the rings fade
    // outwards.
    for (int i = 0; i < 3; ++i)
        c.Draw(Shape::Ring(m, s * (0.14f + 0.12f * float(i)), s * 0.035f),
               Style::Flat(Hex(0xffffff, 0.9f - 0.25f * float(i))));
    return c.Finish();
}

// Soft golden rays behind a new sword or a reward; turn it slowly.
Picture Rays(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * kPi / 6;
        Shape ray =
            Shape::Polygon({m, m + Polar(s * 0.5f, a - 0.12f), m + Polar(s * 0.5f, a + 0.12f)});
        // Even halfway between its corners the triangle reaches 0.5 * cos(0.12) = 0.496 of the
        // size, beyond the 0.49 circle, so the clip rounds the whole outer end.
        c.Draw(ray.Intersect(Shape::Circle(m, s * 0.49f)), Style::Flat(Hex(0xfff0a0, 0.35f)));
    }
    c.Glow(Shape::Circle(m, s * 0.12f), Hex(0xfff8d0, 0.8f), s * 0.2f);
    return c.Finish();
}

}  // namespace

std::vector<ArtPiece> LobbyPieces() {
    std::vector<ArtPiece> v;
    const char* menu[] = {"icon_swords", "icon_artifact", "icon_quest",
                          "icon_shop",   "icon_battle",   "icon_roulette",
                          "icon_sound",  "icon_music",    "icon_language"};
    // The position in menu is the kind MenuIcon switches on, so reordering the names or the cases
    // alone would put labels on the wrong icons, and the bound 9 must match the array. i is
    // captured by value because the function may run after the loop has ended.
    for (int i = 0; i < 9; ++i) v.push_back({menu[i], [i] { return MenuIcon(i, 88); }});
    v.push_back({"toggle_on", [] { return Toggle(true); }});
    v.push_back({"toggle_off", [] { return Toggle(false); }});
    v.push_back({"flag_en", [] { return Flag(0); }});
    v.push_back({"flag_ko", [] { return Flag(1); }});
    v.push_back({"flag_ja", [] { return Flag(2); }});
    v.push_back({"stage_node", [] { return StageNode(0); }});
    v.push_back({"stage_node_current", [] { return StageNode(1); }});
    v.push_back({"stage_node_locked", [] { return StageNode(2); }});
    v.push_back({"stage_path", [] { return StagePath(96, 24); }});
    v.push_back({"summon_frame", [] { return BarFrame(360, 40); }});
    // The pivot moves to the left end so that scaling x empties the gauge leftwards. The 346x26
    // fill leaves 7 px free on every side of the 360x40 frame when centred in it.
    v.push_back({"summon_fill", [] {
                     Picture p = BarFill(346, 26, Hex(0xa070f0));
                     p.pivot = {0, 0.5f};
                     return p;
                 }});
    v.push_back({"roulette_wheel", [] { return Wheel(400); }});
    v.push_back({"roulette_pointer", [] { return WheelPointer(64, 96); }});
    v.push_back({"roulette_rim", [] { return WheelRim(440); }});
    v.push_back({"roulette_piece", [] { return WheelPiece(190); }});
    v.push_back({"roulette_line", [] { return WheelLine(10, 186); }});
    v.push_back({"roulette_hub", [] { return WheelHub(80); }});
    v.push_back({"loading_spinner", [] { return Spinner(96); }});
    v.push_back({"hint_tap", [] { return TapRings(120); }});
    v.push_back({"rays", [] { return Rays(320); }});
    return v;
}

}  // namespace art
