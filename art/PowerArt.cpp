// The eight in-run power icons and the level-up choice: cards, the item's pop-up. The icons are
// white and pale grey with the house outline, so the power group's colour tints them.
#include "art/PowerArt.h"

#include <cmath>
#include <string>

#include "art/UiKit.h"

namespace art {

using eng::Color;
using eng::Vector2;
using namespace ui;

namespace {

using eng::kPi;
constexpr Color kWhite = Hex(0xffffff);
constexpr Color kPale = Hex(0xd8dce6);
constexpr Color kMid = Hex(0xa8aebe);

Style Icon(Color c, float line = 2.5f) {
    Style s = Style::Toon(c, line, 3.0f, 0);
    s.lineColor = kInk;
    return s;
}

// A sword on a canvas of size s: grip at `grip`, pointing along `deg` (0 = up), `len` long.
void DrawSword(UiCanvas& c, Vector2 grip, float deg, float len) {
    float a = (90 + deg) * kPi / 180;
    Vector2 d{std::cos(a), std::sin(a)}, n{d.y, -d.x};
    c.Draw(Shape::Tapered(grip + d * (len * 0.2f), grip + d * len, len * 0.13f, len * 0.03f),
           Icon(kWhite));
    c.Draw(Shape::Capsule(grip + d * (len * 0.44f), grip + d * (len * 0.9f), len * 0.025f),
           Style::Flat(kPale));
    c.Draw(Shape::Capsule(grip + d * (len * 0.2f) + n * (len * 0.24f),
                          grip + d * (len * 0.2f) - n * (len * 0.24f), len * 0.065f),
           Icon(kPale, 2));
    c.Draw(Shape::Capsule(grip + d * (len * 0.14f), grip - d * (len * 0.06f), len * 0.06f),
           Icon(kMid, 2));
    c.Draw(Shape::Circle(grip - d * (len * 0.1f), len * 0.075f), Icon(kPale, 2));
}

Shape UpArrow(Vector2 at, float s) {
    return Shape::Polygon({at + Vector2{0, s * 0.5f}, at + Vector2{s * 0.42f, s * 0.05f},
                           at + Vector2{s * 0.16f, s * 0.05f}, at + Vector2{s * 0.16f, -s * 0.5f},
                           at + Vector2{-s * 0.16f, -s * 0.5f}, at + Vector2{-s * 0.16f, s * 0.05f},
                           at + Vector2{-s * 0.42f, s * 0.05f}});
}

Shape HeartShape(Vector2 m, float s) {
    return Shape::Circle(m + Vector2{-s * 0.2f, s * 0.1f}, s * 0.24f)
        .Union(Shape::Circle(m + Vector2{s * 0.2f, s * 0.1f}, s * 0.24f))
        .Union(Shape::Polygon({m + Vector2{-s * 0.43f, s * 0.02f},
                               m + Vector2{s * 0.43f, s * 0.02f}, m + Vector2{0, -s * 0.45f}}));
}

// A round well behind every icon: one frame for the whole set.
void Well(UiCanvas& c) {
    float s = c.w();
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.46f), Icon(Hex(0x8a90a4), 3));
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.4f), Style::Flat(Hex(0x3a3e52)));
}

Picture PowerIcon(int power, int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    Well(c);
    switch (power) {
        case 0: {  // longer-lasting flying swords: a sword and a clock
            DrawSword(c, m + Vector2{-s * 0.16f, -s * 0.2f}, -35, s * 0.6f);
            Vector2 k = m + Vector2{s * 0.16f, -s * 0.14f};
            c.Draw(Shape::Circle(k, s * 0.17f), Icon(kWhite));
            c.Draw(Shape::Capsule(k, k + Vector2{0, s * 0.11f}, s * 0.02f)
                       .Union(Shape::Capsule(k, k + Vector2{s * 0.08f, 0}, s * 0.02f)),
                   Style::Flat(kInk));
            break;
        }
        case 1: {  // five more flying swords: a fan of three and a plus
            for (int i = -1; i <= 1; ++i)
                DrawSword(c, m + Vector2{float(i) * s * 0.05f, -s * 0.26f}, float(i) * 30.0f,
                          s * 0.56f);
            Vector2 p = m + Vector2{s * 0.22f, -s * 0.2f};
            c.Draw(
                Shape::Box(p - Vector2{s * 0.12f, s * 0.04f}, p + Vector2{s * 0.12f, s * 0.04f}, 3)
                    .Union(Shape::Box(p - Vector2{s * 0.04f, s * 0.12f},
                                      p + Vector2{s * 0.04f, s * 0.12f}, 3)),
                Icon(kWhite));
            break;
        }
        case 2: {  // stronger flying swords: a sword with a burst at its tip
            c.Draw(Shape::Star(m + Vector2{s * 0.13f, s * 0.13f}, s * 0.2f, s * 0.09f, 8),
                   Icon(kPale, 2));
            DrawSword(c, m + Vector2{-s * 0.2f, -s * 0.2f}, -45, s * 0.62f);
            c.Draw(UpArrow(m + Vector2{s * 0.2f, -s * 0.16f}, s * 0.26f), Icon(kWhite, 2));
            break;
        }
        case 3: {  // stronger hand sword: a broad blade held upright
            DrawSword(c, m + Vector2{-s * 0.05f, -s * 0.3f}, 0, s * 0.66f);
            c.Draw(UpArrow(m + Vector2{s * 0.22f, -s * 0.12f}, s * 0.26f), Icon(kWhite, 2));
            break;
        }
        case 4: {  // more health: a heart and an up arrow
            c.Draw(HeartShape(m + Vector2{-s * 0.04f, s * 0.02f}, s * 0.56f), Icon(kWhite));
            c.Draw(UpArrow(m + Vector2{s * 0.22f, -s * 0.16f}, s * 0.28f), Icon(kPale, 2));
            break;
        }
        case 5: {  // more experience: a star over an open book
            Shape book =
                Shape::Polygon({m + Vector2{-s * 0.3f, -s * 0.08f}, m + Vector2{0, -s * 0.16f},
                                m + Vector2{s * 0.3f, -s * 0.08f}, m + Vector2{s * 0.3f, -s * 0.3f},
                                m + Vector2{0, -s * 0.36f}, m + Vector2{-s * 0.3f, -s * 0.3f}});
            c.Draw(book, Icon(kPale));
            c.Draw(Shape::Capsule(m + Vector2{0, -s * 0.16f}, m + Vector2{0, -s * 0.34f}, 1.5f),
                   Style::Flat(kInk));
            c.Draw(Shape::Star(m + Vector2{0, s * 0.12f}, s * 0.24f, s * 0.11f, 5).Inflate(1),
                   Icon(kWhite));
            break;
        }
        case 6: {  // more gold: a stack of coins and a coin on top
            for (int i = 0; i < 3; ++i) {
                Vector2 p = m + Vector2{-s * 0.06f, -s * 0.26f + s * 0.09f * float(i)};
                c.Draw(Shape::Ellipse(p, {s * 0.22f, s * 0.07f}), Icon(i % 2 ? kPale : kWhite, 2));
            }
            Vector2 top = m + Vector2{s * 0.1f, s * 0.14f};
            c.Draw(Shape::Circle(top, s * 0.17f), Icon(kWhite));
            c.Draw(Shape::Star(top, s * 0.09f, s * 0.035f, 4), Style::Flat(kMid));
            break;
        }
        default: {  // health restored at once: a heart with a cross and sparkles
            c.Draw(HeartShape(m, s * 0.6f), Icon(kWhite));
            c.Draw(Shape::Box(m + Vector2{-s * 0.12f, -s * 0.03f},
                              m + Vector2{s * 0.12f, s * 0.05f}, 2)
                       .Union(Shape::Box(m + Vector2{-s * 0.04f, -s * 0.11f},
                                         m + Vector2{s * 0.04f, s * 0.13f}, 2)),
                   Style::Flat(kMid));
            for (Vector2 t : {Vector2{s * 0.28f, s * 0.26f}, Vector2{-s * 0.3f, -s * 0.2f}})
                c.Draw(Shape::Star(m + t, s * 0.07f, s * 0.02f, 4), Style::Flat(kWhite));
            break;
        }
    }
    return c.Finish();
}

// --- the level-up choice: a card per power (icon well on top, text below) ---

Picture LevelUpCard(int w, int h, bool pressed) {
    UiCanvas c(w, h);
    float drop = pressed ? 4 : 0;
    if (!pressed) c.Draw(Box(6, 4, c.w() - 6, c.h() - 10, 24), Style::Inked(Hex(0x6a4a2a), kLine));
    c.Draw(
        Box(6, 10 - drop, c.w() - 6, c.h() - 4 - drop, 24),
        Style::Toon(Paint::Linear(Hex(0xfff8e4), Hex(0xf2dcae), {0, c.h()}, {0, 0}), kLine, 4, 2));
    c.Draw(Box(18, 22 - drop, c.w() - 18, c.h() * 0.42f - drop, 14), Style::Flat(Hex(0xe8cf9c)));
    Vector2 m{c.w() / 2, c.h() * 0.7f - drop};
    c.Glow(Shape::Circle(m, c.w() * 0.26f), Hex(0xfff0a0, 0.6f), 12);
    c.Draw(Shape::Circle(m, c.w() * 0.3f), Ui(Hex(0xf2c14e), 3));
    if (pressed) c.Draw(Box(6, 6, c.w() - 6, c.h() - 8, 24), Style::Flat(Hex(0x000000, 0.12f)));
    return c.Finish();
}

// --- the power item's pop-up: an icon well on the left, its text to the right ---

Picture PowerPopup(int w, int h) {
    UiCanvas c(w, h);
    Style body = Style::Inked(Hex(0x1c2646, 0.88f), 3);
    body.lineColor = Hex(0x0e1326);
    c.Draw(Box(4, 4, c.w() - 4, c.h() - 4, c.h() / 2 - 4), body);
    c.Draw(Shape::Circle({c.h() / 2, c.h() / 2}, c.h() / 2 - 10), Ui(Hex(0xf2c14e), 3));
    return c.Finish();
}

}  // namespace

std::vector<ArtPiece> PowerPieces() {
    std::vector<ArtPiece> v;
    for (int i = 0; i < kPowerCount; ++i)
        v.push_back({"power_" + std::to_string(i), [i] { return PowerIcon(i, 112); }});
    v.push_back({"levelup_card", [] { return LevelUpCard(280, 380, false); }});
    v.push_back({"levelup_card_pressed", [] { return LevelUpCard(280, 380, true); }});
    v.push_back({"power_popup", [] { return PowerPopup(520, 128); }});
    return v;
}

}  // namespace art
