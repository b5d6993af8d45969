// The item monsters (each shows what killing it gives), the two bombs and the spike. They keep
// their own colours on every map.
#include <algorithm>
#include <string_view>
#include <utility>

#include "art/MonsterKit.h"

namespace art::monster {

namespace {

using eng::Color;
using eng::Vector2;

// One gold for the chest's fittings, the coins and the sword's guard and pommel, so a change here
// recolours them together.
constexpr Color kGold = Hex(0xf6c23a);

// Two small wings and a soft glow: what every item monster shares.
void Wings(Sketch& s, Vector2 c, float halfWidth, const Pose& p) {
    // One flap value drives both wings, and the -1 and 1 mirror them. Painters call this before
    // drawing the body so that it hides the roots: the chest passes 0.75 against its own half
    // width of 0.8.
    float flap = p.Wave();
    FeatherWing(s, c + Vector2{-halfWidth, 0.1f}, 0.85f, -1, flap);
    FeatherWing(s, c + Vector2{halfWidth, 0.1f}, 0.85f, 1, flap);
}

void GoldBox(const Pose& p, Sketch& s) {
    Vector2 c{0, -0.1f + 0.08f * p.Wave(0.25f)};
    Wings(s, c + Vector2{0, 0.1f}, 0.75f, p);
    Color wood = Hex(0xb8743a);
    s.Glow(Shape::Box(c + Vector2{-0.7f, 0.25f}, c + Vector2{0.7f, 0.5f}), Hex(0xfff0a0, 0.7f),
           0.35f);
    s.Draw(Shape::Box(c + Vector2{-0.8f, -0.65f}, c + Vector2{0.8f, 0.25f}, 0.1f), Body(wood));
    Shape lid = Shape::Ellipse(c + Vector2{0, 0.25f}, {0.8f, 0.5f})
                    .Intersect(Shape::Box(c + Vector2{-1, 0.25f}, c + Vector2{1, 1}));
    s.Draw(lid, Body(Lighten(wood, 0.1f)));
    // The straps are drawn too tall, up to 0.7, and clipped to box plus lid so their tops follow
    // the curve: the lid is about 0.68 high at a strap's inner edge (x 0.4) and 0.58 at its outer
    // edge (x 0.6).
    for (float x : {-0.5f, 0.5f})
        s.Draw(Shape::Box(c + Vector2{x - 0.1f, -0.65f}, c + Vector2{x + 0.1f, 0.7f})
                   .Intersect(Shape::Box(c + Vector2{-0.8f, -0.65f}, c + Vector2{0.8f, 0.25f}, 0.1f)
                                  .Union(lid)),
               Flat(kGold));
    s.Draw(Shape::Box(c + Vector2{-0.82f, 0.17f}, c + Vector2{0.82f, 0.3f}), Part(kGold));
    s.Draw(Shape::Box(c + Vector2{-0.16f, -0.15f}, c + Vector2{0.16f, 0.25f}, 0.05f), Part(kGold));
    s.Draw(Shape::Circle(c + Vector2{0, 0.05f}, 0.05f), Flat(kInk));
    for (float x : {-0.35f, 0.05f, 0.4f})
        s.Draw(Shape::Circle(c + Vector2{x, 0.42f + 0.05f * x}, 0.16f), Ink(kGold));
    Twinkle(s, c + Vector2{0.35f + 0.1f * p.Wave(), 0.85f}, 0.22f);
}

void Potion(const Pose& p, Sketch& s) {
    Vector2 c{0, -0.25f + 0.08f * p.Wave(0.25f)};
    Wings(s, c + Vector2{0, 0.2f}, 0.6f, p);
    Shape flask = Shape::Circle(c, 0.72f).SmoothUnion(
        Shape::Box(c + Vector2{-0.22f, 0.4f}, c + Vector2{0.22f, 1.05f}, 0.06f), 0.1f);
    Style glass = Style::Inked(Hex(0xeef8ff, 0.9f), kLine);
    glass.lineColor = kInk;
    s.Draw(flask, glass);
    // The liquid keeps 0.1 inside the glass and is cut off flat at a height that follows the wave,
    // so its level moves while the flask holds its shape.
    Shape liquid = Shape::Circle(c, 0.62f).Intersect(
        Shape::Box(c + Vector2{-1, -1}, c + Vector2{1, 0.15f + 0.05f * p.Wave()}));
    s.Draw(liquid, Style::Toon(Hex(0xf2405a), 0, 2.0f, 0));
    Vector2 h = c + Vector2{0, -0.15f};
    // A heart made of two circles and a triangle. Its top is at 0.05, below the liquid's middle
    // level of 0.15, so it appears to float inside.
    s.Draw(Shape::Circle(h + Vector2{-0.13f, 0.05f}, 0.15f)
               .Union(Shape::Circle(h + Vector2{0.13f, 0.05f}, 0.15f))
               .Union(Shape::Polygon(
                   {h + Vector2{-0.27f, 0}, h + Vector2{0.27f, 0}, h + Vector2{0, -0.3f}})),
           Flat(Hex(0xffe0e6)));
    s.Draw(Shape::Ellipse(c + Vector2{-0.35f, 0.3f}, {0.1f, 0.18f}), Flat(Hex(0xffffff), 0.85f));
    s.Draw(Shape::Box(c + Vector2{-0.27f, 1.0f}, c + Vector2{0.27f, 1.25f}, 0.07f),
           Part(Hex(0xb8864a)));
}

void Thunder(const Pose& p, Sketch& s) {
    Vector2 c{0, 0.15f + 0.06f * p.Wave(0.25f)};
    Color cloud = Hex(0x5a6488);
    bool flash = p.phase >= 0.5f;
    Shape bolt = Shape::Polygon({c + Vector2{0.05f, -0.2f}, c + Vector2{-0.4f, -0.85f},
                                 c + Vector2{-0.05f, -0.8f}, c + Vector2{-0.25f, -1.3f},
                                 c + Vector2{0.4f, -0.55f}, c + Vector2{0.05f, -0.6f},
                                 c + Vector2{0.3f, -0.2f}});
    // The bolt is painted before the cloud, whose lower edge at -0.45 then hides the bolt's flat
    // top at -0.2.
    s.Glow(bolt, Hex(0xfff27a, flash ? 0.9f : 0.5f), flash ? 0.45f : 0.25f);
    s.Draw(bolt, Body(Hex(0xffe84a)));
    Shape puff =
        Shape::UnionAll({Shape::Circle(c + Vector2{-0.75f, -0.05f}, 0.45f),
                         Shape::Circle(c + Vector2{-0.2f, 0.3f}, 0.6f),
                         Shape::Circle(c + Vector2{0.5f, 0.2f}, 0.5f),
                         Shape::Circle(c + Vector2{0.95f, -0.1f}, 0.38f),
                         Shape::Box(c + Vector2{-1.05f, -0.45f}, c + Vector2{1.25f, 0.0f}, 0.3f)});
    s.Draw(puff, Body(cloud));
    s.Draw(Shape::Circle(c + Vector2{-0.35f, 0.45f}, 0.25f), Flat(Lighten(cloud, 0.3f), 0.8f));
    Eye(s, c + Vector2{-0.45f, -0.05f}, 0.15f, p, Hex(0x2a2a48));
    Eye(s, c + Vector2{-0.05f, -0.05f}, 0.15f, p, Hex(0x2a2a48));
    if (!p.hit) {
        Brow(s, c + Vector2{-0.45f, -0.05f}, 0.15f, true);
        Brow(s, c + Vector2{-0.05f, -0.05f}, 0.15f, false);
    }
    if (flash) Twinkle(s, c + Vector2{0.85f, 0.6f}, 0.2f, Hex(0xfff27a));
}

void Bonus(const Pose& p, Sketch& s) {
    // a spring that launches her: coils, a pad on top, an up arrow, coins around
    float squash = p.hit ? -0.3f : 0.12f * p.Wave();
    Vector2 c{0, -0.2f};
    Wings(s, c + Vector2{0, -0.45f}, 0.55f, p);
    s.Draw(Shape::Box(c + Vector2{-0.65f, -1.2f}, c + Vector2{0.65f, -0.95f}, 0.08f),
           Body(Hex(0x4a8ae0)));
    // What stands above the base is placed from top, so one value squeezes spring, pad, arrow and
    // coins together: 0.25 in the middle of the wave, -0.05 when hit.
    float top = 0.25f + squash;
    for (int i = 0; i < 4; ++i) {
        // Coils are spread evenly between the base at -0.95 and the pad. With top at 0.25 the span
        // is 1.2, giving -0.8, -0.5, -0.2 and 0.1; when hit it is 0.9 and they close up to 0.225
        // apart.
        float y = -0.95f + (top + 0.95f) * (float(i) + 0.5f) / 4;
        // The hole is shifted up by 0.03, so the ring is 0.09 thick in front and 0.03 at the back,
        // as if seen from above.
        s.Draw(Shape::Ellipse(c + Vector2{0, y}, {0.5f, 0.12f})
                   .Subtract(Shape::Ellipse(c + Vector2{0, y + 0.03f}, {0.38f, 0.06f})),
               Part(Hex(0xdde2ee)));
    }
    s.Draw(Shape::Box(c + Vector2{-0.75f, top}, c + Vector2{0.75f, top + 0.28f}, 0.12f),
           Body(Hex(0xf2455a)));
    Shape arrow = Shape::Polygon({c + Vector2{0, top + 1.3f}, c + Vector2{0.45f, top + 0.8f},
                                  c + Vector2{0.17f, top + 0.8f}, c + Vector2{0.17f, top + 0.4f},
                                  c + Vector2{-0.17f, top + 0.4f}, c + Vector2{-0.17f, top + 0.8f},
                                  c + Vector2{-0.45f, top + 0.8f}});
    s.Glow(arrow, Hex(0xb8ffb0, 0.6f), 0.2f);
    s.Draw(arrow, Body(Hex(0x6ade5a)));
    for (float side : {-1.0f, 1.0f}) {
        // side also multiplies the wave, so one coin rises while the other sinks.
        Vector2 coin = c + Vector2{side * 0.85f, top + 0.75f + 0.1f * side * p.Wave()};
        s.Draw(Shape::Circle(coin, 0.2f), Ink(kGold));
        s.Draw(Shape::Circle(coin, 0.1f), Flat(Lighten(kGold, 0.5f)));
    }
}

void Magnet(const Pose& p, Sketch& s) {
    Vector2 c{0, 0.05f + 0.08f * p.Wave(0.25f)};
    Wings(s, c + Vector2{0, 0.2f}, 0.7f, p);
    // The lower half of a ring makes the bend. Its band runs from 0.32 to 0.68, the same x range
    // as the legs, and the legs start 0.01 below the cut so that no seam shows.
    Shape u = Shape::Ring(c + Vector2{0, -0.05f}, 0.5f, 0.36f)
                  .Intersect(Shape::Box(c + Vector2{-1, -1}, c + Vector2{1, -0.05f}));
    u.Union(Shape::Box(c + Vector2{-0.68f, -0.06f}, c + Vector2{-0.32f, 0.7f}, 0.04f))
        .Union(Shape::Box(c + Vector2{0.32f, -0.06f}, c + Vector2{0.68f, 0.7f}, 0.04f));
    s.Draw(u, Body(Hex(0xe8464e)));
    s.Draw(Shape::Box(c + Vector2{-0.68f, 0.4f}, c + Vector2{-0.32f, 0.72f}, 0.04f)
               .Union(Shape::Box(c + Vector2{0.32f, 0.4f}, c + Vector2{0.68f, 0.72f}, 0.04f)),
           Body(Hex(0xe4e8f0)));
    // the pull: arcs above the poles
    float t = p.phase;
    for (int i = 0; i < 2; ++i) {
        // As phase goes from 0 to 1 the first arc grows from 0.35 to 0.6, exactly where the second
        // one starts, and the second goes on to 0.85. Opacity falls in step, from 1 to 0.6 to 0.2,
        // so repeating the cycle reads as waves moving outwards.
        float r = 0.35f + 0.25f * (float(i) + t);
        s.Draw(Shape::Ring(c + Vector2{0, 0.75f}, r, 0.06f)
                   .Intersect(Shape::Box(c + Vector2{-0.3f, 0.95f}, c + Vector2{0.3f, 2})),
               Flat(Hex(0xfff27a), 1 - 0.4f * (float(i) + t)));
    }
}

void StarItem(const Pose& p, Sketch& s) {
    // The star and its inner highlight share this turn; the face keeps fixed offsets from c, so it
    // stays level while the star rocks.
    float turn = p.hit ? 0 : 0.08f * p.Wave();
    Vector2 c{0, -0.05f};
    Shape star = Shape::Star(c, 1.15f, 0.55f, 5, turn).Inflate(0.08f);
    s.Glow(star, Hex(0xfff4a0, 0.7f), 0.35f);
    s.Draw(star, Body(Hex(0xffd23a)));
    s.Draw(Shape::Star(c + Vector2{-0.05f, 0.05f}, 0.6f, 0.3f, 5, turn), Flat(Hex(0xffe888)));
    Eye(s, c + Vector2{-0.25f, 0.05f}, 0.13f, p);
    Eye(s, c + Vector2{0.1f, 0.05f}, 0.13f, p);
    s.Draw(Shape::Ellipse(c + Vector2{-0.08f, -0.2f}, {0.15f, 0.1f})
               .Intersect(Shape::Box(c + Vector2{-1, -1}, c + Vector2{1, -0.2f})),
           Flat(kInk));
    for (float x : {-0.45f, 0.32f})
        s.Draw(Shape::Ellipse(c + Vector2{x, -0.12f}, {0.1f, 0.06f}), Flat(Hex(0xff9a6a), 0.8f));
    Twinkle(s, c + Vector2{p.phase < 0.5f ? 0.95f : -0.95f, 0.9f}, 0.22f);
}

void SwordItem(const Pose& p, Sketch& s) {
    Vector2 c{0, 0.08f * p.Wave(0.25f)};
    Wings(s, c, 0.85f, p);
    Shape bubble = Shape::Circle(c, 0.95f);
    s.Draw(bubble, Style::Flat(Hex(0x9adcff, 0.35f)));
    s.Draw(Shape::Ring(c, 0.92f, 0.08f), Flat(Hex(0xd8f4ff)));
    // a sword at 45 degrees, tip up-left
    Vector2 d = Unit({-1, 1}), n{d.y, -d.x};
    // d runs along the sword and n across it, both of length 1, so the parts below are placed by
    // distance from grip. The blade ends 1.5 along d; with grip at -0.62 that puts its tip 0.88
    // from the centre, within the bubble's 0.95.
    Vector2 grip = c + d * -0.62f;
    Shape blade = Shape::Tapered(grip + d * 0.22f, grip + d * 1.5f, 0.2f, 0.04f);
    s.Glow(blade, Hex(0xffffff, 0.5f), 0.12f);
    s.Draw(blade, Body(Hex(0xeef4ff)));
    s.Draw(Shape::Capsule(grip + d * 0.45f, grip + d * 1.25f, 0.035f), Flat(Hex(0xb8c8e8)));
    s.Draw(Shape::Capsule(grip + d * 0.22f + n * 0.4f, grip + d * 0.22f - n * 0.4f, 0.1f),
           Part(kGold));
    s.Draw(Shape::Capsule(grip + d * 0.15f, grip - d * 0.25f, 0.09f), Part(Hex(0x7a4ae0)));
    s.Draw(Shape::Circle(grip - d * 0.32f, 0.12f), Part(kGold));
    s.Draw(Shape::Ellipse(c + Vector2{-0.45f, 0.5f}, {0.18f, 0.1f}), Flat(Hex(0xffffff), 0.8f));
    // a plus: one more sword
    s.Draw(Shape::Box(c + Vector2{0.5f, -0.95f}, c + Vector2{0.64f, -0.55f}, 0.03f)
               .Union(Shape::Box(c + Vector2{0.37f, -0.82f}, c + Vector2{0.77f, -0.68f}, 0.03f)),
           Ink(Hex(0x6ade5a), 1.2f));
}

void PowerItem(const Pose& p, Sketch& s) {
    Vector2 c{0, 0.06f * p.Wave(0.25f)};
    Wings(s, c, 0.7f, p);
    Shape orb = Shape::Circle(c, 0.78f);
    s.Glow(orb, Hex(0xd0a0ff, 0.6f), 0.35f);
    s.Draw(orb, Style::Toon(Paint::Linear(Hex(0xc89aff), Hex(0x6a3ad0), c + Vector2{0, 0.8f},
                                          c + Vector2{0, -0.8f}),
                            kLine, kShade, kLight));
    Shape up =
        Shape::Polygon({c + Vector2{0, 0.55f}, c + Vector2{0.4f, 0.1f}, c + Vector2{0.15f, 0.1f},
                        c + Vector2{0.15f, -0.45f}, c + Vector2{-0.15f, -0.45f},
                        c + Vector2{-0.15f, 0.1f}, c + Vector2{-0.4f, 0.1f}});
    s.Draw(up, Ink(Hex(0xfff4a0)));
    s.Draw(Shape::Ellipse(c + Vector2{-0.35f, 0.42f}, {0.16f, 0.09f}), Flat(Hex(0xffffff), 0.8f));
    for (int i = 0; i < 3; ++i) {
        // Three sparks a third of a turn apart go once round as phase goes from 0 to 1. At phase
        // 0.5 the first is at 180 degrees, x -1.05 and y 0.1 from c. They are drawn after the orb,
        // so they pass in front of it all the way.
        float a = (p.phase + float(i) / 3) * 2 * kPi;
        Twinkle(s, c + Vector2{std::cos(a) * 1.05f, std::sin(a) * 0.5f + 0.1f},
                0.14f + 0.04f * float(i), Hex(0xf0d8ff));
    }
}

// --- bombs and the spike ---

void BombBody(Sketch& s, Vector2 c, float r, const Pose& p) {
    // Both bombs draw their wings or legs before calling this, so the ball covers the roots. r
    // sizes the ball and its highlight and places the neck, while the skull and fuse keep fixed
    // sizes.
    Color iron = Hex(0x3c4058);
    s.Draw(Shape::Box(c + Vector2{-0.2f, r - 0.1f}, c + Vector2{0.2f, r + 0.2f}, 0.05f),
           Part(Hex(0x6a7090)));
    Vector2 fuse0 = c + Vector2{0, r + 0.2f};
    Vector2 fuse1 = fuse0 + Vector2{0.3f, 0.35f};
    s.Draw(Shape::Polyline({fuse0, fuse0 + Vector2{0.05f, 0.2f}, fuse1}, 0.05f),
           Flat(Hex(0xb89870)));
    float spark = p.phase < 0.5f ? 1.0f : 0.75f;
    s.Glow(Shape::Circle(fuse1, 0.1f), Hex(0xffc040, 0.9f), 0.3f * spark);
    s.Draw(Shape::Star(fuse1, 0.28f * spark, 0.1f, 6, p.phase * kPi), Flat(Hex(0xfff4a0)));
    s.Draw(Shape::Circle(c, r), Body(iron));
    s.Draw(Shape::Ellipse(c + Vector2{-r * 0.4f, r * 0.45f}, {r * 0.22f, r * 0.13f}),
           Flat(Hex(0xffffff), 0.55f));
    // a skull mark: it hurts
    Vector2 k = c + Vector2{-0.1f, -0.05f};
    s.Draw(Shape::Circle(k + Vector2{0, 0.08f}, 0.28f)
               .Union(Shape::Box(k + Vector2{-0.15f, -0.3f}, k + Vector2{0.15f, -0.05f}, 0.05f)),
           Flat(Hex(0xe8e4f0)));
    if (p.hit) {
        Eye(s, k + Vector2{-0.11f, 0.08f}, 0.08f, p);
        Eye(s, k + Vector2{0.11f, 0.08f}, 0.08f, p);
    } else {
        // Sockets in the ball's own colour look like holes through the skull; when hit, eyes that
        // follow the pose take their place.
        for (float x : {-0.11f, 0.11f})
            s.Draw(Shape::Circle(k + Vector2{x, 0.08f}, 0.08f), Flat(iron));
    }
}

void FlyingBomb(const Pose& p, Sketch& s) {
    Vector2 c{0, -0.2f + 0.06f * p.Wave(0.25f)};
    // A hit holds the wings at 0.9 instead of following the wave.
    float flap = p.hit ? 0.9f : p.Wave();
    for (float side : {-1.0f, 1.0f})
        s.Draw(BatWing(c + Vector2{side * 0.55f, 0.1f}, 0.95f, side, flap), Body(Hex(0x6a5a80)));
    BombBody(s, c, 0.72f, p);
}

void WalkingBomb(const Pose& p, Sketch& s) {
    const float floor = -1.15f;
    float step = p.hit ? 0 : p.Wave();
    // The absolute value lifts the body once per step, so twice in each full wave.
    Vector2 c{0, -0.2f + 0.05f * std::fabs(step)};
    for (int i = 0; i < 2; ++i) {
        float k = i ? step : -step;
        Vector2 hip = c + Vector2{-0.2f + 0.4f * float(i), -0.5f};
        // The legs get opposite k. A foot with positive k swings left and lifts, the other slides
        // along the floor: with step 1 the second foot is at y -0.91 and the first at -1.03. The
        // fixed 0.12 is the shoe's half height, so its sole rests on floor.
        Vector2 foot{hip.x - 0.2f * k, floor + 0.12f + std::max(0.0f, 0.12f * k)};
        s.Draw(Shape::Capsule(hip, foot, 0.07f), Flat(Hex(0x2a2a3a)));
        s.Draw(Shape::Ellipse(foot + Vector2{-0.08f, 0}, {0.22f, 0.12f}), Part(Hex(0xe8464e)));
    }
    BombBody(s, c, 0.72f, p);
}

void SpikeBall(const Pose& p, Sketch& s) {
    // frame 0 curled in flight; frame 1 (landed) with its spikes out
    bool open = p.phase >= 0.5f && !p.hit;
    // A hit keeps the spikes short even in the landed frame.
    float outer = open ? 0.7f : 0.5f;
    Shape spikes = Shape::Star({0, 0}, outer, 0.32f, 8, 0.2f);
    s.Draw(spikes, Body(Hex(0xb8bcc8)));
    // The core's radius of 0.34 is larger than the star's inner 0.32, so it covers the valleys and
    // leaves separate spikes.
    s.Draw(Shape::Circle({0, 0}, 0.34f), Body(Hex(0x6a6e84)));
    s.Draw(Shape::Circle({-0.1f, 0.1f}, 0.08f), Flat(Hex(0xffffff), 0.6f));
    // At 0.55 the ring clears the curled spikes, which end at 0.5.
    if (p.hit) s.Draw(Shape::Ring({0, 0}, 0.55f, 0.06f), Flat(Hex(0xffffff), 0.8f));
}

}  // namespace

bool SketchSpecial(std::string_view name, const Pose& pose, Sketch& s) {
    using Fn = void (*)(const Pose&, Sketch&);
    // Names must match exactly, case included. A new special needs a painter with this signature
    // and a row here.
    static constexpr std::pair<std::string_view, Fn> kPainters[] = {
        {"goldBox", GoldBox},      {"potion", Potion},   {"thunder", Thunder},
        {"bonus", Bonus},          {"magnet", Magnet},   {"star", StarItem},
        {"sword", SwordItem},      {"power", PowerItem}, {"bombFly", FlyingBomb},
        {"bombWalk", WalkingBomb}, {"spike", SpikeBall},
    };
    for (const auto& [n, fn] : kPainters)
        if (n == name) {
            fn(pose, s);
            return true;
        }
    // For an unknown name nothing has been drawn on s, and the caller learns it from the false.
    return false;
}

// A single picture that takes no pose and is not in the table above. Its six twinkles, 60 degrees
// apart, stand at 1.5, just outside the burst's 1.4.
void BonusPop(Sketch& s) {
    Shape burst = Shape::Star({0, 0}, 1.4f, 0.7f, 10, 0.15f);
    s.Glow(burst, Hex(0xb8ffb0, 0.6f), 0.4f);
    s.Draw(burst, Style::Toon(Hex(0xfff4a0), kLine, 0, kLight));
    s.Draw(Shape::Star({0, 0}, 0.8f, 0.4f, 10), Flat(Hex(0xffffff)));
    for (int i = 0; i < 6; ++i) {
        float a = float(i) * kPi / 3 + 0.3f;
        Twinkle(s, {std::cos(a) * 1.5f, std::sin(a) * 1.5f}, 0.22f);
    }
}

}  // namespace art::monster
