// The twenty artifact pictures. Each is one object with a strong silhouette and a colour of its
// own, so that two neighbours in the grid never read alike: warm for the sword artifacts (0-3),
// steel and violet for the flying swords' (4-8), gold for the fortune set (9-12), and the
// brighter keepsakes of summoning, health and items after them.
#include "art/ArtifactArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/UiKit.h"

namespace art {

using eng::Color;
using eng::Vector2;
using namespace ui;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A point given in fractions of the picture from its centre (x right, y up).
struct Frame {
    float s;
    Vector2 operator()(float x, float y) const { return {s / 2 + x * s, s / 2 + y * s}; }
    float operator[](float f) const { return f * s; }
};

Style Body(Color c, float line = 2.5f) {
    return Style::Toon(c, line, 3.0f, 2.0f);
}

Shape Flame(const Frame& f, float x, float y, float w, float h) {
    return Shape::Circle(f(x, y), f[w])
        .SmoothUnion(Shape::Polygon({f(x - w * 0.95f, y + h * 0.05f), f(x + w * 0.2f, y + h),
                                     f(x + w * 0.95f, y + h * 0.05f)}),
                     f[w * 0.5f]);
}

Shape Blade(const Frame& f, Vector2 from, Vector2 to, float width) {
    return Shape::Tapered(f(from.x, from.y), f(to.x, to.y), f[width], f[width * 0.2f]);
}

Shape Heart(const Frame& f, float x, float y, float r) {
    return Shape::Circle(f(x - r * 0.42f, y + r * 0.18f), f[r * 0.5f])
        .Union(Shape::Circle(f(x + r * 0.42f, y + r * 0.18f), f[r * 0.5f]))
        .Union(Shape::Polygon(
            {f(x - r * 0.9f, y + r * 0.05f), f(x + r * 0.9f, y + r * 0.05f), f(x, y - r * 0.9f)}));
}

void Sparkle(UiCanvas& c, const Frame& f, float x, float y, float r, Color col) {
    c.Draw(Shape::Star(f(x, y), f[r], f[r * 0.3f], 4), Style::Flat(col));
}

void Paint(UiCanvas& c, int n) {
    const Frame f{c.w()};
    switch (n) {
        case 0: {  // Flame of Extinction: a tall red-orange flame with a yellow heart
            c.Glow(Flame(f, 0, -0.12f, 0.26f, 0.52f), Hex(0xff7a2a, 0.55f), 8);
            c.Draw(Flame(f, 0, -0.12f, 0.27f, 0.52f), Body(Hex(0xe8401c)));
            c.Draw(Flame(f, 0.02f, -0.18f, 0.17f, 0.34f), Style::Flat(Hex(0xff9a2a)));
            c.Draw(Flame(f, 0.03f, -0.22f, 0.09f, 0.18f), Style::Flat(Hex(0xffe27a)));
            break;
        }
        case 1: {  // Blades of Darkness: two dark blades crossed, violet edges
            for (float side : {-1.0f, 1.0f}) {
                c.Draw(Blade(f, {side * -0.28f, -0.3f}, {side * 0.3f, 0.36f}, 0.075f),
                       Body(Hex(0x3a2e5c)));
                c.Draw(Shape::Capsule(f(side * -0.34f, -0.22f), f(side * -0.2f, -0.36f), f[0.04f]),
                       Body(Hex(0x8a5cd6), 2));
            }
            c.Draw(Shape::Circle(f(0, 0.02f), f[0.06f]), Body(Hex(0xb48cff), 2));
            break;
        }
        case 2: {  // Embers of Hell: a heap of glowing coals with sparks above
            c.Glow(Shape::Ellipse(f(0, -0.2f), {f[0.34f], f[0.14f]}), Hex(0xff4a1a, 0.6f), 10);
            const Vector2 coals[] = {{-0.2f, -0.24f},
                                     {0.02f, -0.26f},
                                     {0.22f, -0.22f},
                                     {-0.09f, -0.1f},
                                     {0.12f, -0.09f}};
            for (Vector2 p : coals)
                c.Draw(Shape::Circle(f(p.x, p.y), f[0.12f]), Body(Hex(0x8a1e10)));
            for (Vector2 p : coals)
                c.Draw(Shape::Circle(f(p.x + 0.02f, p.y + 0.02f), f[0.05f]),
                       Style::Flat(Hex(0xff8a2a)));
            for (Vector2 p : {Vector2{-0.14f, 0.16f}, Vector2{0.1f, 0.28f}, Vector2{0.24f, 0.1f}})
                c.Draw(Shape::Circle(f(p.x, p.y), f[0.035f]), Body(Hex(0xffc04a), 1.5f));
            break;
        }
        case 3: {  // Gloves of Agility: a green glove with a wing at the cuff
            Shape palm = Shape::Box(f(-0.18f, -0.2f), f(0.16f, 0.1f), f[0.1f]);
            for (int i = 0; i < 4; ++i) {
                const float x = -0.14f + 0.095f * float(i);
                palm.Union(Shape::Capsule(f(x, 0.05f), f(x, 0.3f - 0.03f * std::abs(i - 1.5f)),
                                          f[0.045f]));
            }
            palm.Union(Shape::Capsule(f(-0.17f, -0.05f), f(-0.32f, 0.1f), f[0.05f]));
            c.Draw(Shape::Polygon({f(0.12f, -0.28f), f(0.4f, -0.16f), f(0.34f, -0.3f),
                                   f(0.42f, -0.38f), f(0.14f, -0.38f)}),
                   Body(Hex(0xf4f4ea), 2));
            c.Draw(palm, Body(Hex(0x3fae5a)));
            c.Draw(Shape::Box(f(-0.2f, -0.38f), f(0.18f, -0.22f), f[0.04f]), Body(Hex(0x2a7a3e)));
            break;
        }
        case 4: {  // Blacksmith's Hammer: a heavy steel head on a wooden handle, tilted
            c.Draw(Shape::Capsule(f(-0.26f, -0.36f), f(0.12f, 0.14f), f[0.055f]),
                   Body(Hex(0x9a6438)));
            c.Draw(Shape::OrientedBox(f(0.1f, 0.14f), {f[0.56f], f[0.26f]}, -37, f[0.04f]),
                   Body(Hex(0x8e9ab0)));
            c.Draw(Shape::OrientedBox(f(0.12f, 0.17f), {f[0.5f], f[0.06f]}, -37),
                   Style::Flat(Hex(0xc8d2e2)));
            break;
        }
        case 5: {  // Thorns of Steel: a ring of steel spikes round a dark core
            c.Draw(Shape::Star(f(0, 0), f[0.44f], f[0.2f], 8), Body(Hex(0xaab4c8)));
            c.Draw(Shape::Star(f(0, 0), f[0.3f], f[0.16f], 8, kPi / 8), Body(Hex(0x6a7488), 2));
            c.Draw(Shape::Circle(f(0, 0), f[0.12f]), Body(Hex(0x2e3446), 2));
            break;
        }
        case 6: {  // Dice of Death: a white die with a red pip and a skull's eyes
            c.Draw(Shape::OrientedBox(f(0, 0), {f[0.62f], f[0.62f]}, 12, f[0.1f]),
                   Body(Hex(0xf2ede0)));
            const Vector2 pips[] = {
                {-0.16f, 0.14f}, {0.14f, 0.18f}, {0.18f, -0.14f}, {-0.14f, -0.18f}};
            for (Vector2 p : pips) c.Draw(Shape::Circle(f(p.x, p.y), f[0.055f]), Flat(kInk));
            c.Draw(Shape::Circle(f(0.01f, 0.0f), f[0.075f]), Body(Hex(0xd82a2a), 2));
            break;
        }
        case 7: {  // Hourglass of Regeneration: wooden frame, blue sand
            c.Draw(Shape::Polygon({f(-0.24f, 0.32f), f(0.24f, 0.32f), f(0.04f, 0.02f),
                                   f(0.24f, -0.32f), f(-0.24f, -0.32f), f(-0.04f, 0.02f)}),
                   Body(Hex(0xdff4ff), 2));
            c.Draw(Shape::Polygon({f(-0.16f, -0.28f), f(0.16f, -0.28f), f(0, -0.06f)}),
                   Style::Flat(Hex(0x3aa0e8)));
            c.Draw(Shape::Polygon({f(-0.1f, 0.2f), f(0.1f, 0.2f), f(0, 0.06f)}),
                   Style::Flat(Hex(0x3aa0e8)));
            for (float y : {0.36f, -0.36f})
                c.Draw(Shape::Box(f(-0.32f, y - 0.05f), f(0.32f, y + 0.05f), f[0.03f]),
                       Body(Hex(0x8a5a30)));
            break;
        }
        case 8: {  // Blacksmith's Anvil: a dark iron anvil on its block
            Shape anvil = Shape::Polygon({f(-0.42f, 0.16f), f(0.3f, 0.16f), f(0.34f, 0.04f),
                                          f(0.14f, -0.02f), f(0.1f, -0.14f), f(-0.14f, -0.14f),
                                          f(-0.18f, -0.02f), f(-0.3f, 0.04f)});
            c.Draw(Shape::Box(f(-0.22f, -0.38f), f(0.22f, -0.12f), f[0.03f]), Body(Hex(0x7a5030)));
            c.Draw(anvil, Body(Hex(0x4c5266)));
            c.Draw(Shape::Box(f(-0.36f, 0.12f), f(0.28f, 0.16f)), Style::Flat(Hex(0x8a92a8)));
            Sparkle(c, f, 0.3f, 0.32f, 0.1f, Hex(0xffd24a));
            break;
        }
        case 9: {  // Earring of Fortune: a gold hoop with a large green drop
            c.Draw(Shape::Ring(f(0, 0.26f), f[0.16f], f[0.06f]), Body(Hex(0xf2c14e), 2));
            c.Draw(Shape::Capsule(f(0.0f, 0.1f), f(0.0f, -0.06f), f[0.04f]),
                   Body(Hex(0xf2c14e), 2));
            c.Draw(
                Shape::Circle(f(0, -0.2f), f[0.2f])
                    .SmoothUnion(Shape::Polygon({f(-0.13f, -0.1f), f(0.13f, -0.1f), f(0, 0.06f)}),
                                 f[0.04f]),
                Body(Hex(0x2ec27a)));
            Sparkle(c, f, -0.07f, -0.15f, 0.07f, Hex(0xeafff0));
            break;
        }
        case 10: {  // Key of Fortune: a gold key, ring bow and two teeth
            c.Draw(Shape::Ring(f(-0.2f, 0.18f), f[0.14f], f[0.08f]), Body(Hex(0xe8b43a)));
            c.Draw(Shape::Capsule(f(-0.1f, 0.08f), f(0.3f, -0.32f), f[0.05f]), Body(Hex(0xe8b43a)));
            c.Draw(Shape::OrientedBox(f(0.2f, -0.3f), {f[0.16f], f[0.07f]}, -45),
                   Body(Hex(0xe8b43a), 2));
            c.Draw(Shape::OrientedBox(f(0.1f, -0.2f), {f[0.12f], f[0.07f]}, -45),
                   Body(Hex(0xe8b43a), 2));
            break;
        }
        case 11: {  // Coin of Fortune: a big gold coin with a clover
            c.Draw(Shape::Circle(f(0, 0), f[0.38f]), Body(Hex(0xf2c14e)));
            c.Draw(Shape::Ring(f(0, 0), f[0.3f], f[0.03f]), Style::Flat(Hex(0xc8922a)));
            for (int i = 0; i < 4; ++i) {
                const float a = kPi / 4 + float(i) * kPi / 2;
                c.Draw(Shape::Circle(f(0.1f * std::cos(a), 0.1f * std::sin(a)), f[0.085f]),
                       Body(Hex(0x3fae5a), 1.5f));
            }
            break;
        }
        case 12: {  // Ring of Merchant: a gold band with a red gem
            c.Draw(Shape::Ring(f(0, -0.08f), f[0.26f], f[0.09f]), Body(Hex(0xf2c14e)));
            c.Draw(Shape::Polygon({f(-0.14f, 0.18f), f(0.14f, 0.18f), f(0.2f, 0.28f), f(0, 0.42f),
                                   f(-0.2f, 0.28f)}),
                   Body(Hex(0xe0344a)));
            Sparkle(c, f, -0.04f, 0.3f, 0.05f, Hex(0xffe8ee));
            break;
        }
        case 13: {  // Energy Orb: a glowing cyan sphere with a lightning mark
            c.Glow(Shape::Circle(f(0, 0), f[0.32f]), Hex(0x4ae8ff, 0.6f), 10);
            c.Draw(Shape::Circle(f(0, 0), f[0.34f]), Body(Hex(0x2ab4e0)));
            c.Draw(Shape::Polygon({f(0.04f, 0.24f), f(-0.12f, -0.02f), f(0.0f, -0.02f),
                                   f(-0.06f, -0.24f), f(0.12f, 0.04f), f(0.0f, 0.04f)}),
                   Style::Flat(Hex(0xf4fdff)));
            c.Draw(Shape::Circle(f(-0.14f, 0.14f), f[0.06f]), Style::Flat(Hex(0xffffff, 0.7f)));
            break;
        }
        case 14: {  // Fruit of the Soul: a violet-blue fruit with a pale flame of a leaf
            c.Draw(Shape::Circle(f(-0.1f, -0.08f), f[0.24f])
                       .SmoothUnion(Shape::Circle(f(0.12f, -0.08f), f[0.24f]), f[0.08f]),
                   Body(Hex(0x5a6ae8)));
            c.Draw(Shape::Capsule(f(0, 0.12f), f(0.02f, 0.28f), f[0.03f]), Body(Hex(0x7a5030), 2));
            c.Draw(Flame(f, 0.16f, 0.22f, 0.07f, 0.16f), Body(Hex(0xb4f0ff), 2));
            c.Draw(Shape::Circle(f(-0.16f, 0.0f), f[0.06f]), Style::Flat(Hex(0xc8d0ff)));
            break;
        }
        case 15: {  // Fruit of Life: a red heart-shaped fruit with a green leaf
            c.Draw(Heart(f, 0, -0.06f, 0.38f), Body(Hex(0xe0344a)));
            c.Draw(Shape::Capsule(f(0, 0.12f), f(0.02f, 0.3f), f[0.03f]), Body(Hex(0x7a5030), 2));
            c.Draw(Shape::Ellipse(f(0.14f, 0.28f), {f[0.12f], f[0.06f]}), Body(Hex(0x3fae5a), 2));
            c.Draw(Shape::Circle(f(-0.16f, 0.0f), f[0.05f]), Style::Flat(Hex(0xffb0b8)));
            break;
        }
        case 16: {  // Feather of Angels: a white feather with a gold quill
            // The vane tapers to a point at the top; a notch on the left.
            Shape vane =
                Shape::Ellipse(f(0.02f, -0.02f), {f[0.2f], f[0.3f]})
                    .SmoothUnion(Shape::Polygon({f(-0.16f, 0.1f), f(0.18f, 0.1f), f(0.04f, 0.42f)}),
                                 f[0.06f])
                    .Subtract(Shape::Circle(f(-0.24f, 0.02f), f[0.07f]));
            c.Draw(vane, Body(Hex(0xfafaff)));
            c.Draw(Shape::Capsule(f(0.02f, 0.38f), f(0.0f, -0.42f), f[0.02f]),
                   Body(Hex(0xe8b43a), 1.5f));
            for (float y : {0.18f, 0.02f, -0.14f})
                c.Draw(Shape::Capsule(f(0.02f, y), f(0.14f, y + 0.1f), f[0.01f]),
                       Style::Flat(Hex(0xb4bcd8)));
            break;
        }
        case 17: {  // Guardian Spirit's Blessing: a little green ghost with a halo
            Shape ghost =
                Shape::Circle(f(0, 0.06f), f[0.24f])
                    .Union(Shape::Polygon({f(-0.24f, 0.06f), f(0.24f, 0.06f), f(0.24f, -0.3f),
                                           f(0.12f, -0.22f), f(0, -0.32f), f(-0.12f, -0.22f),
                                           f(-0.24f, -0.3f)}));
            c.Glow(ghost, Hex(0x9affc8, 0.5f), 8);
            c.Draw(ghost, Body(Hex(0xc8ffe0)));
            for (float x : {-0.09f, 0.09f})
                c.Draw(Shape::Ellipse(f(x, 0.06f), {f[0.04f], f[0.06f]}), Flat(kInk));
            c.Draw(Shape::Ring(f(0, 0.4f), f[0.11f], f[0.035f]), Body(Hex(0xffe27a), 1.5f));
            break;
        }
        case 18: {  // Necklace of Prophecy: a chain of beads with a purple eye pendant
            for (int i = 0; i <= 8; ++i) {
                const float a = kPi * (1.05f + 0.9f * float(i) / 8);
                c.Draw(Shape::Circle(f(0.34f * std::cos(a), 0.3f + 0.4f * std::sin(a)), f[0.04f]),
                       Body(Hex(0xf2c14e), 1.5f));
            }
            c.Draw(Shape::Ellipse(f(0, -0.22f), {f[0.2f], f[0.13f]}), Body(Hex(0x8a4ad6)));
            c.Draw(Shape::Circle(f(0, -0.22f), f[0.07f]), Body(Hex(0xf4ecff), 1.5f));
            c.Draw(Shape::Circle(f(0, -0.22f), f[0.03f]), Flat(kInk));
            break;
        }
        default: {  // Card of Stars: a navy card with a gold star
            c.Draw(Shape::OrientedBox(f(0, 0), {f[0.5f], f[0.74f]}, -8, f[0.06f]),
                   Body(Hex(0x27306e)));
            c.Draw(Shape::OrientedBox(f(0, 0), {f[0.4f], f[0.64f]}, -8, f[0.04f])
                       .Subtract(Shape::OrientedBox(f(0, 0), {f[0.34f], f[0.58f]}, -8, f[0.03f])),
                   Style::Flat(Hex(0xe8b43a)));
            c.Draw(Shape::Star(f(0, 0), f[0.17f], f[0.075f], 5), Body(Hex(0xffd84a), 2));
            Sparkle(c, f, 0.1f, 0.22f, 0.05f, Hex(0xffffff));
            Sparkle(c, f, -0.1f, -0.22f, 0.05f, Hex(0xffffff));
            break;
        }
    }
}

Picture ArtifactPicture(int n, int size) {
    UiCanvas c(size, size);
    Paint(c, n);
    return c.Finish();
}

}  // namespace

std::vector<ArtPiece> ArtifactPieces() {
    std::vector<ArtPiece> v;
    for (int i = 0; i < kArtifactPictureCount; ++i)
        v.push_back({"artifact_" + std::to_string(i),
                     [i] { return ArtifactPicture(i, kArtifactPictureSize); }});
    return v;
}

}  // namespace art
