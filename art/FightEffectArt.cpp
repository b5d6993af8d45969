// The run's animated effects: coins, the jump pad, hit sparks, the explosion, the item flash,
// the lightning and the boss's death, each a strip of frames (kEffectStrips).
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "art/EffectArt.h"
#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

using eng::kPi;

// A toon fill with the ink outline colour; `line` sets the outline's weight, and small details
// pass a lower value than the default.
Style Inked(Color c, float line = 1.6f) {
    Style s = Style::Toon(c, line, 2.0f, 0.8f);
    s.lineColor = kInk;
    return s;
}
Style Flat(Color c, float opacity = 1) {
    return Style::Flat(c, opacity);
}
// Point at distance r and angle a in radians, counter-clockwise from +x. A negative r gives the
// opposite point, which SlashHit uses to run a streak through the centre.
Vector2 Polar(float r, float a) {
    return {r * std::cos(a), r * std::sin(a)};
}

// --- coins: a turn in `frames` pictures; t = 0 faces the camera ---

Picture SpinningCoin(int frame, int frames, bool treasure) {
    Sketch s;
    // `frames` must not be 0. The frame after the last would be a = pi, where the width is the
    // same as at 0, so the loop closes: with 8 frames the steps are 22.5 degrees and frame 4 is
    // edge-on.
    float a = float(frame) / float(frames) * kPi;  // half a turn repeats the look
    float squash = std::cos(a), w = std::fabs(squash);
    float r = treasure ? 0.62f : 0.52f;
    Color rim = treasure ? Hex(0xffb82e) : Hex(0xf2b62e), face = Lighten(rim, 0.3f);
    // Keeps a sliver of 14 percent of the radius when the coin is edge-on, where r * w would be
    // practically zero and the coin would vanish.
    float rx = std::max(r * w, r * 0.14f);
    // the coin's edge shows as a thickness beside the face while it turns
    float edge = r * 0.18f * std::sin(a);
    s.Draw(Shape::Ellipse({edge, 0}, {rx, r}), Inked(Darken(rim, 0.25f)));
    s.Draw(Shape::Ellipse({0, 0}, {rx, r}), Inked(rim));
    // No room for details on a nearly edge-on coin. With 8 frames only frame 4 skips them; frames
    // 3 and 5 have w = 0.38.
    if (w > 0.3f) {
        s.Draw(Shape::Ellipse({0, 0}, {rx * 0.74f, r * 0.74f}), Style::Toon(face, 0, 0, 1.4f));
        if (treasure) {
            // The gem's horizontal corners are scaled by w so that it turns with the coin; the
            // lighter polygon below is its upper right facet.
            Shape gem = Shape::Polygon(
                {{0, r * 0.42f}, {r * 0.34f * w, 0}, {0, -r * 0.42f}, {-r * 0.34f * w, 0}});
            s.Draw(gem, Inked(Hex(0xf2405a), 1.1f));
            s.Draw(Shape::Polygon({{0, r * 0.42f}, {r * 0.34f * w, 0}, {0, 0}}),
                   Flat(Hex(0xff9aaa)));
        } else {
            // The star is not narrowed by w, so the ellipse trims it to the face instead. This
            // begins to matter below w = 0.6, as in frames 3 and 5 of 8.
            s.Draw(Shape::Star({0, 0}, r * 0.42f, r * 0.17f, 4)
                       .Intersect(Shape::Ellipse({0, 0}, {rx * 0.7f, r})),
                   Flat(Hex(0xfff4c0)));
        }
        s.Draw(Shape::Ellipse({-rx * 0.45f, r * 0.45f}, {rx * 0.16f, r * 0.12f}),
               Flat(Hex(0xffffff), 0.8f));
    }
    // The glint appears once per half turn, when the coin faces the camera.
    if (treasure && frame == 0) {
        s.Glow(Shape::Star({r * 0.7f, r * 0.7f}, 0.08f, 0.03f, 4), Hex(0xffffff, 0.8f), 0.1f);
        s.Draw(Shape::Star({r * 0.7f, r * 0.7f}, 0.22f, 0.05f, 4), Flat(Hex(0xffffff)));
    }
    // every frame on one canvas so the spin does not wobble
    Bounds frameBox{-r - 0.3f, -r - 0.05f, r + 0.3f, r + 0.3f};
    return s.Rasterize(48, {0, 0}, frameBox, 1.6f);
}

// --- the jump pad: rest and sprung; pivot on its base's middle ---

Picture JumpPad(int frame) {
    Sketch s;
    // Frame 1 raises the pad by 0.45 while the base stays put; the springs, the pad and its arrows
    // must all use the same lift.
    float lift = frame == 1 ? 0.45f : 0;
    s.Draw(Shape::Box({-1.9f, 0}, {1.9f, 0.35f}, 0.12f), Inked(Hex(0x5a6078)));
    for (float x : {-1.1f, 1.1f}) {
        float top = 0.95f + lift;
        std::vector<Vector2> zig;
        // Five points zigzag from the base's top at 0.35 to the pad's underside at 0.95 + lift.
        // The vertical step is 0.15 at rest and about 0.26 when sprung, so the coils visibly
        // stretch.
        for (int i = 0; i <= 4; ++i)
            zig.push_back({x + (i % 2 ? 0.28f : -0.28f), 0.35f + (top - 0.35f) * float(i) / 4});
        s.Draw(Shape::Polyline(zig, 0.08f), Inked(Hex(0xd8dce8), 1.2f));
    }
    // Drawn after the springs, so it covers their upper ends. Sprung, its top is at 1.75, which is
    // why the canvas reaches 1.9 in both frames.
    Shape pad = Shape::Box({-2.0f, 0.95f + lift}, {2.0f, 1.3f + lift}, 0.16f);
    s.Draw(pad, Inked(Hex(0x5ccf5a)));
    for (int i = 0; i < 3; ++i) {
        float x = -0.8f + 0.8f * float(i);
        s.Draw(Shape::Polygon(
                   {{x, 1.25f + lift}, {x + 0.25f, 1.05f + lift}, {x - 0.25f, 1.05f + lift}}),
               Flat(Hex(0xfff4a0)));
    }
    return s.Rasterize(40, {0, 0}, Bounds{-2.1f, 0, 2.1f, 1.9f}, 1.6f);
}

// --- hit sparks (shown 2 to 4 times larger) ---

Picture SlashHit(int frame) {
    Sketch s;
    // Runs 0.25, 0.5, 0.75, 1: adding 1 gives the first frame a visible size. The 4 is this
    // strip's frame count in kEffectStrips, so change both together.
    float t = (float(frame) + 1) / 4;
    // The streaks get longer and thinner, from 0.65 by 0.175 in the first frame to 1.1 by 0.04 in
    // the last.
    float len = 0.5f + 0.6f * t, wide = 0.18f * (1 - t) + 0.04f;
    float alpha = frame == 3 ? 0.6f : 1;
    for (float a : {0.6f, 2.3f}) {
        Shape streak = Shape::Tapered(Polar(-len, a), Polar(len, a), 0.02f, wide);
        s.Glow(streak, Hex(0xa8e8ff, 0.6f * alpha), 0.12f);
        s.Draw(streak, Flat(Hex(0xffffff), alpha));
    }
    for (int i = 0; i < 5; ++i) {
        float a = float(i) * 1.3f + 0.4f;
        Vector2 p = Polar(0.35f + 0.55f * t, a);
        // Droplets fly outwards while they shrink; 1.2 - t rather than 1 - t leaves them a small
        // size in the last frame.
        s.Draw(Shape::Circle(p, 0.07f * (1.2f - t)), Flat(Hex(0xfff4b0), alpha));
    }
    return s.Rasterize(56, {0, 0}, Bounds{-1.3f, -1.3f, 1.3f, 1.3f});
}

Picture StarHit(int frame) {
    Sketch s;
    float t = (float(frame) + 1) / 4;
    float r = 0.45f + 0.55f * t;
    // The star shows in the first three frames, growing and turning; the last frame leaves only
    // the ring, so the spark thins out before it ends.
    if (frame < 3) {
        Shape burst = Shape::Star({0, 0}, r, r * 0.38f, 6, float(frame) * 0.3f);
        s.Glow(burst, Hex(0xffe27a, 0.6f), 0.2f);
        s.Draw(burst, Inked(Hex(0xfff2b0), 1.4f));
        s.Draw(Shape::Star({0, 0}, r * 0.55f, r * 0.22f, 6, float(frame) * 0.3f),
               Flat(Hex(0xffffff)));
    }
    // The ring follows just outside the star's points, growing thinner and fading from 0.875 to
    // 0.5 opacity.
    s.Draw(Shape::Ring({0, 0}, r * 1.05f, 0.09f * (1.2f - t)), Flat(Hex(0xffe890), 1 - 0.5f * t));
    return s.Rasterize(56, {0, 0}, Bounds{-1.2f, -1.2f, 1.2f, 1.2f});
}

// --- the explosion: flash, fireball, smoke ---

Picture Explosion(int frame) {
    Sketch s;
    // Runs from 0 to 1 over the strip's seven frames. The stages are tied to frame numbers: 0 is
    // the flash, 1 to 3 the fireball, 4 to 6 the smoke.
    float t = float(frame) / 6;
    if (frame == 0) {
        s.Glow(Shape::Circle({0, 0}, 0.8f), Hex(0xffffff, 0.9f), 1.0f);
        s.Draw(Shape::Star({0, 0}, 1.8f, 0.5f, 8), Flat(Hex(0xfff8d0)));
    } else if (frame <= 3) {
        // The fireball's radius is 1.7, 2.2 and 2.7 in its three frames.
        float r = 1.2f + 0.5f * float(frame);
        // smooth joins make one fireball whose inner bands follow the whole outline
        Shape ball;
        for (int i = 0; i < 7; ++i) {
            // Seven puffs of three sizes sit around the centre. Adding the frame number to the
            // angle turns the whole arrangement by one radian per frame, so the outline boils
            // instead of merely growing.
            Shape puff = Shape::Circle(Polar(r * 0.55f, float(i) * 0.9f + float(frame)),
                                       r * (0.5f + 0.07f * float(i % 3)));
            // The first puff starts the shape; the others are blended into it.
            if (ball.empty())
                ball = puff;
            else
                ball.SmoothUnion(puff, 0.3f);
        }
        s.Glow(ball, Hex(0xff8a2a, 0.5f), 0.6f);
        s.Draw(ball, Inked(Hex(0xff6a2a), 2.0f));
        // Each band is an inset copy of the ball. Inflating a copy leaves the ball itself
        // unchanged, so both insets are measured from the full outline.
        s.Draw(Shape(ball).Inflate(-r * 0.22f), Flat(Hex(0xffb040)));
        s.Draw(Shape(ball).Inflate(-r * 0.5f), Flat(Hex(0xfff0a0)));
    } else {
        float r = 2.2f + 0.4f * float(frame - 3);
        // Opacity falls from about 0.77 in frame 4 to 0.3 in frame 6.
        float a = 1.0f - (t - 0.5f) * 1.4f;
        for (int i = 0; i < 6; ++i) {
            // The puffs spread with r and rise 0.3 per frame. The canvas is therefore taller above
            // the pivot (4.2) than below it (3.6): in frame 6 the highest puff can reach about
            // 3.8.
            Vector2 c =
                Polar(r * 0.6f, float(i) * 1.05f + 0.4f) + Vector2{0, 0.3f * float(frame - 3)};
            float pr = r * (0.36f - 0.05f * float(frame - 4));
            Style smoke = Style::Toon(Hex(0x7a6a78), 1.4f, 2.2f, 1.0f);
            smoke.opacity = a;
            s.Draw(Shape::Circle(c, pr), smoke);
        }
        for (int i = 0; i < 6; ++i)
            s.Draw(Shape::Circle(Polar(r * 1.1f, float(i) * 1.05f), 0.12f), Flat(Hex(0xffb040), a));
    }
    return s.Rasterize(28, {0, 0}, Bounds{-3.6f, -3.6f, 3.6f, 4.2f}, 2.0f);
}

// --- the item flash (shown 5 times larger) ---

Picture ItemFlash(int frame) {
    Sketch s;
    // Runs from 0.2 to 1 over the five frames, while the opacity below goes from 0.85 down to
    // 0.25.
    float t = (float(frame) + 1) / 5;
    float a = 1.0f - 0.75f * t;
    if (frame < 2)
        s.Glow(Shape::Circle({0, 0}, 0.3f * (1 - t) + 0.05f), Hex(0xffffff, 0.9f), 0.35f);
    s.Draw(Shape::Ring({0, 0}, 0.25f + 0.7f * t, 0.12f * (1.1f - t)), Flat(Hex(0xfff4b0), a));
    for (int i = 0; i < 6; ++i) {
        // Six sparkles 60 degrees apart travel from 0.45 to 1.05 units, staying a little ahead of
        // the ring, whose radius goes from 0.39 to 0.95.
        Vector2 p = Polar(0.3f + 0.75f * t, float(i) * kPi / 3 + 0.5f);
        s.Draw(Shape::Star(p, 0.16f * (1.2f - t), 0.05f, 4), Flat(Hex(0xffffff), a));
    }
    return s.Rasterize(64, {0, 0}, Bounds{-1.2f, -1.2f, 1.2f, 1.2f});
}

// --- the lightning: a bolt from the sky down to its pivot (shown 6 to 8 times larger) ---

Picture Lightning(int frame) {
    Sketch s;
    // The seed comes from the frame number alone, so each frame has its own bolt and is painted
    // the same on every run. The multiplication wraps as unsigned arithmetic, which is intended
    // here.
    uint32_t seed = uint32_t(frame) * 2654435761u + 12345u;
    // Returns a number from -0.5 up to, but not including, 0.5, made from the upper 24 bits, which
    // a float holds exactly. It advances the captured seed, so adding or reordering calls changes
    // the bolt's shape.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) - 0.5f;
    };
    std::vector<Vector2> bolt;
    const int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        float y = 3.4f * float(steps - i) / float(steps);
        // Both ends stay at x = 0, so the bolt lands exactly on the pivot; the points between
        // swing up to 0.4 to either side.
        float x = i == 0 || i == steps ? 0 : next() * 0.8f;
        bolt.push_back({x, y});
    }
    Shape main = Shape::Polyline(bolt, 0.07f);
    // The side branch leaves the main bolt at its fourth point, at y = 3.4 * 6 / 9, about 2.27,
    // and comes down 1.1 units to the right without touching the ground.
    std::vector<Vector2> branch{bolt[3], bolt[3] + Vector2{0.5f + next() * 0.2f, -0.5f},
                                bolt[3] + Vector2{0.7f, -1.1f}};
    main.Union(Shape::Polyline(branch, 0.04f));
    // Odd frames glow more weakly, so the looped bolt flickers.
    s.Glow(main, Hex(0x8ad8ff, frame % 2 ? 0.6f : 0.85f), 0.28f);
    // A slightly wider pale copy goes under the white core and shows as its rim.
    s.Draw(Shape(main).Inflate(0.03f), Flat(Hex(0xd8f4ff)));
    s.Draw(main, Flat(Hex(0xffffff)));
    s.Glow(Shape::Ellipse({0, 0.05f}, {0.35f, 0.1f}), Hex(0xffffff, 0.8f), 0.25f);
    return s.Rasterize(40, {0, 0}, Bounds{-0.8f, -0.2f, 1.0f, 3.6f});
}

// --- the boss's death: rays, a ring and sparkles, growing and fading ---

Picture BossDeath(int frame) {
    Sketch s;
    float t = (float(frame) + 1) / 6;
    // Full opacity for the first four frames, then about 0.53 and 0.2. The 0.6 lies below frame
    // 4's t of 0.83, so the fade starts with a clear drop.
    float a = frame < 4 ? 1.0f : 1.0f - (t - 0.6f) * 2;
    // Grows from 2 to 4.5 units. The rays, ring and sparkles are sized from r and stay inside the
    // canvas of 5 units each way.
    float r = 1.5f + 3.0f * t;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays 30 degrees apart, every second one shorter, turning slightly with each
        // frame. They start at 0.2 r, which leaves the middle to the glow.
        float ang = float(i) * kPi / 6 + 0.12f * float(frame);
        float len = r * (i % 2 ? 0.8f : 1.0f);
        Shape ray =
            Shape::Tapered(Polar(r * 0.2f, ang), Polar(len, ang), 0.22f * (1.1f - t), 0.02f);
        s.Draw(ray, Flat(Hex(0xfff4b0), a * 0.85f));
    }
    s.Glow(Shape::Circle({0, 0}, r * 0.3f * (1 - t) + 0.2f), Hex(0xffffff, a), r * 0.4f);
    s.Draw(Shape::Ring({0, 0}, r * 0.85f, 0.2f * (1.1f - t)), Flat(Hex(0xffd860), a));
    for (int i = 0; i < 8; ++i) {
        Vector2 p = Polar(r * (0.5f + 0.08f * float(i % 3)), float(i) * 0.8f + 0.3f);
        s.Draw(Shape::Star(p, 0.35f * (1.2f - t), 0.1f, 4), Flat(Hex(0xffffff), a));
    }
    return s.Rasterize(20, {0, 0}, Bounds{-5, -5, 5, 5});
}

// --- the girl's fall: a puff of smoke, dizzy stars and a little soul rising; pivot at her feet

Picture PlayerDeath(int frame) {
    Sketch s;
    // Runs from 0 to 1 over the eight frames. The drawing is centred on c, 2.6 units above the
    // pivot at her feet.
    float t = float(frame) / 7;
    Vector2 c{0, 2.6f};
    // The fade begins at frame 5: about 0.75, then 0.43 and 0.12. It is applied separately to each
    // style and to the glow's alpha, so a new element has to include it as well.
    float fade = frame < 5 ? 1.0f : 1.0f - (t - 0.6f) * 2.2f;
    for (int i = 0; i < 7; ++i) {
        // The ring of smoke widens from 1 to 2.4 units and drifts upwards while its puffs shrink
        // from 0.9 to 0.55.
        Vector2 p =
            c + Polar(1.0f + 1.4f * t, float(i) * 0.9f + 0.3f) + Vector2{0, -0.6f + 0.8f * t};
        Style smoke = Style::Toon(Hex(0xe8e2ee), 1.4f, 2.2f, 1.0f);
        smoke.opacity = fade * 0.9f;
        s.Draw(Shape::Circle(p, 0.9f - 0.35f * t), smoke);
    }
    if (frame >= 2) {  // the soul floats up and away
        // The soul sways sideways as it climbs from about y = 3.7 in frame 2 to 5.6 in frame 7,
        // which is why the canvas is 7 units high.
        Vector2 g = c + Vector2{0.2f * std::sin(t * 9), 0.4f + 2.6f * t};
        // A round head blended smoothly into a tail that tapers to the lower right.
        Shape soul = Shape::Circle(g, 0.42f).SmoothUnion(
            Shape::Tapered(g + Vector2{0, -0.1f}, g + Vector2{0.35f, -0.95f}, 0.36f, 0.05f), 0.2f);
        s.Glow(soul, Hex(0xd8f0ff, 0.6f * fade), 0.3f);
        Style st = Inked(Hex(0xf6faff), 1.4f);
        st.opacity = fade;
        s.Draw(soul, st);
    }
    for (int i = 0; i < 3; ++i) {  // dizzy stars circling
        // The stars are 2.1 radians apart, about a third of a circle, and make nearly one full
        // turn over the strip. The flattened ellipse makes the orbit look tilted towards the
        // viewer.
        float a = float(i) * 2.1f + t * 6;
        Vector2 p = c + Vector2{std::cos(a) * 1.3f, 1.2f + std::sin(a) * 0.35f};
        Style st = Inked(Hex(0xffd23a), 1.2f);
        st.opacity = fade;
        s.Draw(Shape::Star(p, 0.32f, 0.14f, 5), st);
    }
    return s.Rasterize(24, {0, 0}, Bounds{-3.2f, 0, 3.2f, 7.0f}, 1.6f);
}

// --- the star's invincibility: sparkles circling her and a golden shimmer; pivot at her feet

Picture StarAura(int frame) {
    Sketch s;
    // Runs 0, 0.25, 0.5, 0.75 and leaves out 1, since the strip loops and the next picture is
    // frame 0 again.
    float t = float(frame) / 4;
    Vector2 c{0, 3.0f};
    s.Glow(Shape::Ring(c, 2.0f, 0.1f).Intersect(Shape::Box({-3, 0}, {3, 6})), Hex(0xfff4c0, 0.35f),
           0.6f);
    const Color hues[5] = {Hex(0xff8a8a), Hex(0xffd23a), Hex(0x8aff9a), Hex(0x8ad8ff),
                           Hex(0xd0a0ff)};
    for (int i = 0; i < 10; ++i) {
        // Over one whole loop a sparkle moves a tenth of a turn, exactly to its neighbour's angle,
        // so the set of angles at the end matches the start.
        float a = (float(i) / 10 + t / 10) * 2 * kPi;
        // Steps of 0.37, wrapped at 1, scatter the heights instead of forming a spiral. They range
        // from 0.4 to 5.6, and a sparkle that passes the top comes back in at the bottom.
        float y = c.y - 2.6f + 5.2f * std::fmod(float(i) * 0.37f + t * 0.25f, 1.0f);
        Vector2 p{std::cos(a) * 2.0f, y};
        // Each sparkle cycles through the sizes 0.34, 0.5 and 0.66 from frame to frame, which
        // makes it twinkle. The canvas leaves room for the largest at the outermost positions.
        float r = 0.34f + 0.16f * float((i + frame) % 3);
        s.Glow(Shape::Star(p, r * 0.45f, r * 0.18f, 4), WithAlpha(hues[i % 5], 0.7f), r * 0.5f);
        s.Draw(Shape::Star(p, r, r * 0.22f, 4), Flat(Lighten(hues[i % 5], 0.55f)));
    }
    return s.Rasterize(20, {0, 0}, Bounds{-2.8f, -0.3f, 2.8f, 6.6f});
}

}  // namespace

// Opens the file's own coin painter to other code, with a frame count that need not match the
// strips; it must not be 0.
Picture SpinningCoinPicture(int frame, int frames, bool treasure) {
    return SpinningCoin(frame, frames, treasure);
}

// Turns kEffectStrips into one labelled piece per frame. The strip table decides the order and the
// number of frames, the painter table which function draws them. Apart from the coins, the
// painters ignore the frame count and have their timing built in, so changing a strip's length
// also means changing its painter.
std::vector<ArtPiece> FightEffectPieces() {
    using PaintFrame = Picture (*)(int frame, int frames);
    // Lambdas without captures convert to plain function pointers, which gives painters with
    // different parameters one common type. A new strip needs an entry here under exactly the same
    // name.
    static const std::pair<std::string_view, PaintFrame> kPainters[] = {
        {"coin", [](int i, int n) { return SpinningCoin(i, n, false); }},
        {"treasureCoin", [](int i, int n) { return SpinningCoin(i, n, true); }},
        {"jumpPad", [](int i, int) { return JumpPad(i); }},
        {"slashHit", [](int i, int) { return SlashHit(i); }},
        {"starHit", [](int i, int) { return StarHit(i); }},
        {"explosion", [](int i, int) { return Explosion(i); }},
        {"itemFlash", [](int i, int) { return ItemFlash(i); }},
        {"lightning", [](int i, int) { return Lightning(i); }},
        {"bossDeath", [](int i, int) { return BossDeath(i); }},
        {"playerDeath", [](int i, int) { return PlayerDeath(i); }},
        {"starAura", [](int i, int) { return StarAura(i); }},
    };
    std::vector<ArtPiece> v;
    for (const FrameStrip& strip : kEffectStrips) {
        PaintFrame paint = nullptr;
        // Comparing through string_view matches the text of the names, not the addresses of the
        // literals.
        for (const auto& [name, fn] : kPainters)
            if (name == strip.name) paint = fn;
        // A strip without a painter is logged and left out; the others are still built.
        if (!paint) {
            spdlog::error("ART: no painter for effect {}", strip.name);
            continue;
        }
        // Pictures are painted when the stored lambda is called, not here. It copies the function
        // pointer, the index and the count, so it does not depend on the loop variables.
        for (int i = 0; i < strip.frames; ++i)
            v.push_back(
                {EffectFrameLabel(strip, i), [paint, i, n = strip.frames] { return paint(i, n); }});
    }
    return v;
}

}  // namespace art
