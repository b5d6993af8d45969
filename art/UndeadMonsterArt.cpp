// The tomb's and the desert ruins' monsters: a flying skull and a shambling mummy, in pale bone
// and linen that the map's tint colours.
#include <algorithm>
#include <string_view>
#include <utility>

#include "art/MonsterKit.h"

namespace art::monster {

namespace {

using eng::Color;
using eng::Vector2;

// A skull with a crown of ghostly fire, its jaw chattering.
void Skull(const Pose& p, Sketch& s) {
    // Every part below is placed from c, so this one offset moves the whole skull together.
    float bob = 0.1f * p.Wave(0.25f);
    // A hit holds the jaw wide open; otherwise it chatters between 0 and 0.16 while Wave stays
    // within -1 to 1.
    float jaw = p.hit ? 0.25f : 0.08f + 0.08f * p.Wave();
    Vector2 c{0, 0.1f + bob};
    Color bone = Hex(0xf2ecdc);
    // flames trailing back (right) over the crown
    for (int i = 0; i < 3; ++i) {
        float k = float(i);
        // The roots step down the back of the skull: (0.2, 0.45), (0.45, 0.3), (0.7, 0.15) from c.
        // Flames are drawn before the head, which then covers their roots.
        Vector2 root = c + Vector2{0.2f + 0.25f * k, 0.45f - 0.15f * k};
        Vector2 tip = root + Vector2{0.55f + 0.1f * p.Wave(0.3f * k), 0.45f - 0.1f * k};
        Shape flame = Shape::Tapered(root, tip, 0.28f - 0.04f * k, 0.03f);
        s.Glow(flame, Hex(0xc8f0ff, 0.5f), 0.2f);
        s.Draw(flame, Part(Hex(0xe0f4ff)));
    }
    Shape head =
        Shape::Circle(c + Vector2{0, 0.1f}, 0.72f)
            .SmoothUnion(Shape::Box(c + Vector2{-0.5f, -0.55f}, c + Vector2{0.35f, -0.1f}, 0.15f),
                         0.2f);
    s.Draw(head, Body(bone));
    // The top edge stays behind the upper jaw's lower edge at -0.55 until jaw passes 0.17.
    // Chattering reaches -0.54 and stays joined; a hit reaches -0.63 and opens a gap of 0.08.
    Shape mandible =
        Shape::Box(c + Vector2{-0.45f, -0.6f - jaw}, c + Vector2{0.25f, -0.38f - jaw}, 0.1f);
    s.Draw(mandible, Body(Darken(bone, 0.06f)));
    for (int i = 0; i < 4; ++i) {
        // Teeth are 0.11 wide with gaps of 0.06. The upper row stays with the head; the lower row
        // subtracts jaw to ride on the mandible.
        float x = -0.36f + 0.17f * float(i);
        s.Draw(Shape::Box(c + Vector2{x, -0.5f}, c + Vector2{x + 0.11f, -0.36f}, 0.03f),
               Ink(Hex(0xffffff), 0.8f));
        s.Draw(Shape::Box(c + Vector2{x, -0.5f - jaw}, c + Vector2{x + 0.11f, -0.42f - jaw}, 0.03f),
               Ink(Hex(0xffffff), 0.8f));
    }
    for (Vector2 e : {c + Vector2{-0.34f, 0.08f}, c + Vector2{0.12f, 0.1f}}) {
        s.Draw(Shape::Ellipse(e, {0.18f, 0.2f}), Flat(Hex(0x3a2a48)));
        if (p.hit)
            Eye(s, e, 0.16f, p, Hex(0xffffff));
        else {
            s.Glow(Shape::Circle(e, 0.05f), Hex(0xaef0ff, 0.9f), 0.1f);
            s.Draw(Shape::Circle(e + Vector2{-0.03f, 0}, 0.06f), Flat(Hex(0xe8fcff)));
        }
    }
    s.Draw(Shape::Polygon({c + Vector2{-0.16f, -0.12f}, c + Vector2{-0.06f, -0.3f},
                           c + Vector2{-0.26f, -0.3f}}),
           Flat(Hex(0x3a2a48)));
    s.Draw(
        Shape::Polyline(
            {c + Vector2{0.3f, 0.62f}, c + Vector2{0.38f, 0.4f}, c + Vector2{0.3f, 0.3f}}, 0.03f),
        Flat(Darken(bone, 0.4f)));
}

// A mummy shuffling forward, arms out, one eye showing between the wraps.
void Mummy(const Pose& p, Sketch& s) {
    const float floor = -1.45f;
    // A hit freezes the walk, with both feet on the floor under the hips.
    float step = p.hit ? 0 : p.Wave();
    float bob = p.hit ? 0 : 0.05f * std::fabs(step);
    Color linen = Hex(0xece2cc), shade = Hex(0xc8bca4);
    for (int near = 0; near < 2; ++near) {
        // The legs swing in opposite phase. At k = 1 the foot is 0.25 ahead of the hip and lifted
        // by 0.12; at k = -1 it trails by 0.25, and the max keeps it from sinking through the
        // floor.
        float k = near ? step : -step;
        Vector2 hip{-0.05f + 0.25f * float(near), -0.55f + bob};
        Vector2 foot{hip.x - 0.25f * k, floor + 0.14f + std::max(0.0f, 0.12f * k)};
        s.Draw(Shape::Tapered(hip, foot, 0.2f, 0.15f), Part(near ? linen : shade));
    }
    // the far arm, then the body, then the near arm reaching for the girl
    float reach = p.hit ? 0.3f : 0.06f * p.Wave(0.25f);
    // reach is added here but subtracted for the near arm, so the hands move against each other.
    // On a hit they spring apart, to heights 0.85 and 0.12.
    s.Draw(Shape::Tapered({0.1f, 0.45f + bob}, {-0.85f, 0.55f + bob + reach}, 0.16f, 0.13f),
           Part(shade));
    Shape body = Shape::Box({-0.5f, -0.75f + bob}, {0.5f, 0.65f + bob}, 0.35f);
    s.Draw(body, Body(linen));
    for (int i = 0; i < 5; ++i) {  // the wraps
        float y = -0.6f + 0.28f * float(i) + bob;
        // Odd wraps rise to the right and even ones fall. Clipping to a slightly shrunken body
        // keeps their ends off its edge.
        s.Draw(Shape::Capsule({-0.48f, y}, {0.48f, y + 0.1f * (i % 2 ? 1.0f : -1.0f)}, 0.025f)
                   .Intersect(Shape(body).Inflate(-0.01f)),
               Flat(Darken(linen, 0.22f)));
    }
    Vector2 h{-0.08f, 1.0f + bob};
    Shape head = Shape::Circle(h, 0.52f);
    s.Draw(head, Body(linen));
    for (int i = 0; i < 3; ++i) {
        float y = h.y - 0.3f + 0.28f * float(i);
        s.Draw(Shape::Capsule({h.x - 0.5f, y + 0.06f}, {h.x + 0.5f, y - 0.06f}, 0.025f)
                   .Intersect(head),
               Flat(Darken(linen, 0.22f)));
    }
    // Drawn after the head wraps because the dark gap has to cover most of the middle one.
    s.Draw(Shape::Box(h + Vector2{-0.5f, -0.06f}, h + Vector2{0.2f, 0.14f}, 0.05f).Intersect(head),
           Flat(Hex(0x3a2a48)));
    if (p.hit)
        Eye(s, h + Vector2{-0.22f, 0.04f}, 0.12f, p, Hex(0xffffff));
    else {
        s.Glow(Shape::Circle(h + Vector2{-0.22f, 0.04f}, 0.04f), Hex(0xfff27a, 0.9f), 0.1f);
        s.Draw(Shape::Circle(h + Vector2{-0.22f, 0.04f}, 0.06f), Flat(Hex(0xfff8c0)));
    }
    s.Draw(Shape::Tapered({0.05f, 0.35f + bob}, {-0.95f, 0.42f + bob - reach}, 0.16f, 0.13f),
           Part(linen));
    s.Draw(Shape::Tapered({-0.6f, 0.3f + bob}, {-1.0f, 0.05f + bob - reach}, 0.04f, 0.01f),
           Flat(Darken(linen, 0.1f)));
}

}  // namespace

// Finds the painter by exact name. An unknown name leaves the sketch untouched and returns false.
bool SketchUndead(std::string_view name, const Pose& pose, Sketch& s) {
    using Fn = void (*)(const Pose&, Sketch&);
    static constexpr std::pair<std::string_view, Fn> kPainters[] = {{"skull", Skull},
                                                                    {"mummy", Mummy}};
    for (const auto& [n, fn] : kPainters)
        if (n == name) {
            fn(pose, s);
            return true;
        }
    return false;
}

}  // namespace art::monster
