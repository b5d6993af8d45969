// The seven backdrops. Each layer is painted in "standing" world heights: the ground line of the
// run (y = 3) sits at local y = kGroundSurface - bottom of the layer.
#include "art/BackdropArt.h"

#include <cmath>

#include "art/BackdropKit.h"
#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

using eng::kPi;
constexpr float kTile = 48;  // world units per tile

// Layer frames: lower edge (world, standing), height, density, suggested bgHeight.
struct Frame {
    const char* label;
    float bottom, height, ppu, follow;
};
constexpr Frame kSky{"sky", -4, 42, 8, 1.0f};
constexpr Frame kFar{"far", -9, 27, 10, 0.9f};
constexpr Frame kNear{"near", -5, 16.5f, 16, 0.6f};
constexpr Frame kDetail{"detail", 2.2f, 3.6f, 20, 0.0f};

struct Layer {
    TileCanvas canvas;
    float ground;  // local y of the run's ground line
    ArtRandom rng;
    Layer(const Frame& f, uint64_t seed)
        : canvas(kTile, f.height, f.ppu), ground(kGroundSurface - f.bottom), rng(seed) {}
    float W() const { return kTile; }
    // Positions evenly spread over the tile with a jitter, so wrapped copies never crowd.
    std::vector<float> Spread(int n, float jitter) {
        std::vector<float> xs;
        float step = kTile / float(n);
        float offset = rng.Range(0, step);
        for (int i = 0; i < n; ++i)
            xs.push_back(offset + step * float(i) + rng.Range(-jitter, jitter) * step);
        return xs;
    }
};

// --- sun and moon: one sprite each, kept still on screen by the scene (a tiled sky would show
// them once per tile) ---

Picture Orb(bool moon, float r, Color core, Color halo, uint64_t seed) {
    Sketch s;
    ArtRandom rng(seed);
    s.Glow(Shape::Circle({0, 0}, r), WithAlpha(halo, moon ? 0.35f : 0.45f),
           r * (moon ? 2.5f : 2.2f));
    s.Draw(Shape::Circle({0, 0}, r), Style::Flat(core));
    if (moon)
        for (int i = 0; i < 4; ++i) {
            Vector2 p{rng.Range(-0.5f, 0.5f) * r, rng.Range(-0.5f, 0.5f) * r};
            s.Draw(Shape::Circle(p, r * rng.Range(0.1f, 0.2f)), Style::Flat(Darken(core, 0.08f)));
        }
    return s.Rasterize(kSky.ppu, {0, 0});
}

void Clouds(Layer& L, int n, float yMin, float yMax, float wMin, float wMax, Color fill, Color line,
            float alpha = 1) {
    for (float x : L.Spread(n, 0.3f)) {
        float y = L.rng.Range(yMin, yMax) - kSky.bottom;
        Shape c = Cloud({x, y}, L.rng.Range(wMin, wMax), L.rng);
        Style st = Style::Toon(fill, 1.0f, 2.5f, 0);
        st.lineColor = line;
        st.shadeColor = Mix(fill, line, 0.35f);
        st.opacity = alpha;
        L.canvas.Draw(c, st);
    }
}

void Stars(Layer& L, int n, float yMin, Color c) {
    for (int i = 0; i < n; ++i) {
        Vector2 p{L.rng.Range(0, L.W()), L.rng.Range(yMin - kSky.bottom, kSky.height)};
        float r = L.rng.Range(0.06f, 0.16f);
        if (i % 6 == 0) {
            L.canvas.Glow(Shape::Circle(p, r), WithAlpha(c, 0.6f), r * 3);
            L.canvas.Draw(Shape::Star(p, r * 3.2f, r * 0.6f, 4), Style::Flat(c));
        } else {
            L.canvas.Draw(Shape::Circle(p, r), Style::Flat(c, L.rng.Range(0.5f, 1.0f)));
        }
    }
}

Shape GroundRidge(Layer& L, float base, std::vector<Wave> waves, bool peaks = false,
                  int samples = 200) {
    return Ridge(L.W(), L.ground + base, waves, peaks, samples);
}

float GroundAt(Layer& L, float base, const std::vector<Wave>& waves, float x, bool peaks = false) {
    return RidgeHeight(L.W(), L.ground + base, waves, peaks, x);
}

void Flower(Layer& L, Vector2 foot, float h, Color petal) {
    L.canvas.Draw(Shape::Tapered({foot.x, foot.y - 0.1f}, {foot.x, foot.y + h}, 0.05f, 0.04f),
                  Style::Flat(Hex(0x3f8f3a)));
    Vector2 c{foot.x, foot.y + h};
    Shape petals;
    for (int i = 0; i < 5; ++i) {
        float a = kPi / 2 + i * 2 * kPi / 5;
        petals.Union(Shape::Circle(c + Vector2{std::cos(a) * 0.13f, std::sin(a) * 0.13f}, 0.1f));
    }
    L.canvas.Draw(petals, Style::Toon(petal, 1.2f, 1.4f, 0));
    L.canvas.Draw(Shape::Circle(c, 0.07f), Style::Flat(Hex(0xffd84a)));
}

// --- 0: meadow ---

Picture MeadowSky() {
    Layer L(kSky, 101);
    L.canvas.Gradient({{0, Hex(0x4aa8ea)}, {0.55f, Hex(0x9dd8fa)}, {1, Hex(0xe8f8ff)}});
    Clouds(L, 6, 16, 31, 5, 9, Hex(0xffffff), Hex(0xa9c8e4));
    return L.canvas.Finish();
}

Picture MeadowFar() {
    Layer L(kFar, 102);
    std::vector<Wave> peaks = {{2, 6, 0.3f}, {3, 3.5f, 1.1f}, {5, 1.5f, 0.4f}};
    Shape mountains = GroundRidge(L, 1, peaks, true, 240);
    L.canvas.DrawSpan(mountains, FarStyle(Hex(0x8db4d6)));
    L.canvas.DrawSpan(
        Shape(mountains).Intersect(Shape::Box({-2, L.ground + 8.2f}, {L.W() + 2, 60})),
        Style::Flat(Hex(0xeef6ff)));
    Shape hills = GroundRidge(L, 0.8f, {{2, 1.3f, 0.8f}, {3, 0.8f, 2.0f}, {7, 0.3f, 0.5f}});
    L.canvas.DrawSpan(hills, FarStyle(Hex(0x93cc9c)));
    for (float x : L.Spread(9, 0.3f)) {
        float y = GroundAt(L, 0.8f, {{2, 1.3f, 0.8f}, {3, 0.8f, 2.0f}, {7, 0.3f, 0.5f}}, x);
        L.canvas.Draw(RoundTree({x, y - 0.2f}, L.rng.Range(1.4f, 2.2f), L.rng),
                      FarStyle(Hex(0x7dbd88)));
    }
    return L.canvas.Finish();
}

Picture MeadowNear() {
    Layer L(kNear, 103);
    std::vector<Wave> w = {{1, 1.1f, 0.3f}, {2, 0.7f, 1.7f}, {3, 0.35f, 0.2f}};
    Shape hills = GroundRidge(L, 1.6f, w);
    for (float x : L.Spread(6, 0.3f)) {
        float y = GroundAt(L, 1.6f, w, x);
        float h = L.rng.Range(3.2f, 4.6f);
        L.canvas.Draw(Trunk({x, y}, h * 0.55f, h * 0.16f), MidStyle(Hex(0x8a5a3c)));
        L.canvas.Draw(RoundTree({x, y}, h, L.rng), MidStyle(Hex(0x4fae4c)));
    }
    L.canvas.DrawSpan(hills, MidStyle(Hex(0x72c45e)));
    for (float x : L.Spread(10, 0.4f)) {
        float y = GroundAt(L, 1.6f, w, x);
        L.canvas.Draw(Shape::Circle({x, y + 0.1f}, L.rng.Range(0.35f, 0.6f)),
                      MidStyle(Hex(0x5cb851)));
    }
    // a little farmhouse
    float hx = L.rng.Range(8, 40), hy = GroundAt(L, 1.6f, w, hx) - 0.3f;
    L.canvas.Draw(Shape::Box({hx - 1.2f, hy}, {hx + 1.2f, hy + 1.8f}), MidStyle(Hex(0xf2e2c4)));
    L.canvas.Draw(
        Shape::Polygon({{hx - 1.55f, hy + 1.7f}, {hx + 1.55f, hy + 1.7f}, {hx, hy + 3.0f}}),
        MidStyle(Hex(0xd8503e)));
    L.canvas.Draw(Shape::Box({hx - 0.3f, hy}, {hx + 0.3f, hy + 1.0f}), Style::Flat(Hex(0x8a5a3c)));
    L.canvas.Draw(Shape::Box({hx + 0.55f, hy + 0.9f}, {hx + 0.95f, hy + 1.3f}),
                  Style::Flat(Hex(0x7ab8e0)));
    return L.canvas.Finish();
}

Picture MeadowDetail() {
    Layer L(kDetail, 104);
    for (float x : L.Spread(22, 0.4f))
        L.canvas.Draw(Tuft({x, L.ground}, L.rng.Range(0.5f, 0.9f), L.rng.Int(3, 5), L.rng),
                      NearStyle(Hex(0x5dbf4a)));
    const Color petals[] = {Hex(0xff6a7a), Hex(0xffffff), Hex(0xffd04a), Hex(0xc08aff)};
    for (float x : L.Spread(12, 0.4f))
        Flower(L, {x, L.ground}, L.rng.Range(0.4f, 0.8f), petals[L.rng.Int(0, 3)]);
    for (float x : L.Spread(4, 0.3f))
        L.canvas.Draw(Rock({x, L.ground}, L.rng.Range(0.6f, 1.0f), L.rng.Range(0.35f, 0.5f), L.rng),
                      NearStyle(Hex(0xa8a8b4)));
    return L.canvas.Finish();
}

// --- 1: the destroyed kingdom at dusk ---

Picture KingdomSky() {
    Layer L(kSky, 111);
    L.canvas.Gradient(
        {{0, Hex(0x2e2452)}, {0.45f, Hex(0x9a4a7e)}, {0.8f, Hex(0xf08a6a)}, {1, Hex(0xffc47a)}});
    for (float x : L.Spread(5, 0.3f)) {
        float y = L.rng.Range(14, 28) - kSky.bottom;
        Shape streak = Shape::Capsule({x - L.rng.Range(3, 6), y}, {x + L.rng.Range(3, 6), y + 0.2f},
                                      L.rng.Range(0.3f, 0.6f));
        Style st = Style::Flat(Hex(0xe07a9a), 0.8f);
        L.canvas.Draw(streak, st);
    }
    Stars(L, 14, 26, Hex(0xffe8f0));
    return L.canvas.Finish();
}

Picture KingdomFar() {
    Layer L(kFar, 112);
    std::vector<Wave> w = {{1, 1.5f, 0.6f}, {2, 1.0f, 2.2f}, {4, 0.4f, 0.1f}};
    Color c = Hex(0x6e3e70);
    for (float x : L.Spread(5, 0.2f)) {
        float y = GroundAt(L, 2, w, x) - 0.5f;
        Shape castle;
        int towers = L.rng.Int(2, 3);
        for (int i = 0; i < towers; ++i) {
            float tx = x + (float(i) - towers * 0.5f) * 1.6f;
            float th = L.rng.Range(3, 6.5f);
            Shape t = Tower({tx, y}, L.rng.Range(1.0f, 1.4f), th, L.rng.Chance(0.5f));
            // broken tops: bite a chunk out
            t.Subtract(Shape::Polygon(
                {{tx - 1, y + th - 0.5f}, {tx + 1.5f, y + th + 3}, {tx + 0.3f, y + th - 1.2f}}));
            castle.Union(t);
        }
        castle.Union(Shape::Box({x - towers * 0.9f, y}, {x + towers * 0.7f, y + 2.2f}));
        L.canvas.Draw(castle, FarStyle(c));
    }
    L.canvas.DrawSpan(GroundRidge(L, 2, w), FarStyle(Hex(0x5a3262)));
    return L.canvas.Finish();
}

Picture KingdomNear() {
    Layer L(kNear, 113);
    std::vector<Wave> w = {{1, 0.6f, 0.2f}, {3, 0.3f, 1.0f}};
    Color wall = Hex(0x5a3a52);
    for (float x : L.Spread(3, 0.25f)) {
        float y = GroundAt(L, 1.2f, w, x) - 0.3f;
        float width = L.rng.Range(7, 10), h = L.rng.Range(4, 6);
        std::vector<Vector2> top;
        top.push_back({x - width * 0.5f, y});
        int n = 9;
        for (int i = 0; i <= n; ++i) {
            float u = float(i) / float(n);
            float jag = (i % 2 == 0) ? L.rng.Range(0.0f, 1.2f) : L.rng.Range(1.0f, 2.4f);
            top.push_back(
                {x - width * 0.5f + width * u, y + h - jag * (0.4f + std::fabs(u - 0.4f))});
        }
        top.push_back({x + width * 0.5f, y});
        Shape ruin = Shape::Polygon(top);
        // an arch through it
        ruin.Subtract(Shape::Box({x - 1.0f, y - 1}, {x + 1.0f, y + 1.8f})
                          .Union(Shape::Circle({x, y + 1.8f}, 1.0f)));
        L.canvas.Draw(ruin, MidStyle(wall));
        for (int i = 0; i < 4; ++i) {
            float bx = x - width * 0.4f + L.rng.Range(0, width * 0.8f),
                  by = y + L.rng.Range(0.6f, h * 0.6f);
            L.canvas.Draw(Shape::Box({bx, by}, {bx + 0.9f, by + 0.45f}),
                          Style::Flat(Darken(wall, 0.18f)));
        }
        // a torn banner
        float px = x + width * 0.35f;
        L.canvas.Draw(Shape::Box({px - 0.08f, y}, {px + 0.08f, y + h + 1.5f}),
                      MidStyle(Hex(0x3a2a34)));
        L.canvas.Draw(Shape::Polygon({{px + 0.08f, y + h + 1.4f},
                                      {px + 1.4f, y + h + 1.2f},
                                      {px + 1.0f, y + h + 0.6f},
                                      {px + 1.3f, y + h},
                                      {px + 0.08f, y + h + 0.2f}}),
                      MidStyle(Hex(0xc0383a)));
    }
    for (float x : L.Spread(3, 0.3f)) {
        float y = GroundAt(L, 1.2f, w, x);
        L.canvas.Draw(DeadTree({x, y}, L.rng.Range(3, 4.5f), L.rng), MidStyle(Hex(0x3e2a3a)));
    }
    L.canvas.DrawSpan(GroundRidge(L, 1.2f, w), MidStyle(Hex(0x4a3048)));
    return L.canvas.Finish();
}

Picture KingdomDetail() {
    Layer L(kDetail, 114);
    for (float x : L.Spread(10, 0.4f))
        L.canvas.Draw(Rock({x, L.ground}, L.rng.Range(0.5f, 1.1f), L.rng.Range(0.3f, 0.6f), L.rng),
                      NearStyle(Hex(0x8a7a86)));
    for (float x : L.Spread(3, 0.3f)) {
        // a fallen column drum
        float y = L.ground;
        L.canvas.Draw(Shape::Box({x - 0.7f, y - 0.2f}, {x + 0.7f, y + 0.9f}, 0.1f),
                      NearStyle(Hex(0xbcaab4)));
        for (float fx : {-0.35f, 0.0f, 0.35f})
            L.canvas.Draw(Shape::Box({x + fx - 0.04f, y}, {x + fx + 0.04f, y + 0.8f}),
                          Style::Flat(Hex(0x9a8896)));
    }
    for (float x : L.Spread(6, 0.4f))
        L.canvas.Draw(Tuft({x, L.ground}, L.rng.Range(0.4f, 0.7f), 3, L.rng),
                      NearStyle(Hex(0x7a6a4a)));
    for (float x : L.Spread(5, 0.4f)) {
        Vector2 p{x, L.ground + L.rng.Range(0.8f, 2.8f)};
        L.canvas.Glow(Shape::Circle(p, 0.06f), Hex(0xffa040, 0.9f), 0.25f);
    }
    return L.canvas.Finish();
}

// --- 2: the abandoned ruins in the desert ---

Picture DesertSky() {
    Layer L(kSky, 121);
    L.canvas.Gradient(
        {{0, Hex(0x3aa6e2)}, {0.5f, Hex(0x9ad8f0)}, {0.85f, Hex(0xf6efc8)}, {1, Hex(0xffe8b0)}});
    Clouds(L, 3, 20, 30, 6, 10, Hex(0xfffaf0), Hex(0xc8d8e0), 0.85f);
    return L.canvas.Finish();
}

Picture DesertFar() {
    Layer L(kFar, 122);
    std::vector<Wave> dunes = {{2, 1.2f, 0.4f}, {3, 0.8f, 1.4f}, {5, 0.3f, 0.1f}};
    for (float x : L.Spread(3, 0.2f)) {
        float y = GroundAt(L, 1.5f, dunes, x) - 0.6f;
        float s = L.rng.Range(5, 8);
        Shape pyramid = Shape::Polygon({{x - s, y}, {x + s, y}, {x + 0.2f, y + s * 0.9f}});
        L.canvas.Draw(pyramid, FarStyle(Hex(0xe8c07a)));
        L.canvas.Draw(Shape(pyramid).Intersect(Shape::Polygon(
                          {{x + 0.2f, y + s}, {x + s + 1, y - 1}, {x + 0.2f, y - 1}})),
                      Style::Flat(Hex(0xd0a462)));
    }
    L.canvas.DrawSpan(GroundRidge(L, 1.5f, dunes), FarStyle(Hex(0xf2cf8e)));
    return L.canvas.Finish();
}

Picture DesertNear() {
    Layer L(kNear, 123);
    std::vector<Wave> w = {{1, 0.8f, 0.9f}, {2, 0.5f, 0.3f}, {4, 0.2f, 1.2f}};
    Color stone = Hex(0xdcae6e);
    for (float x : L.Spread(4, 0.25f)) {
        float y = GroundAt(L, 1.3f, w, x) - 0.4f;
        int cols = L.rng.Int(1, 3);
        for (int i = 0; i < cols; ++i) {
            float cx = x + i * 1.8f;
            float h = L.rng.Range(2.5f, 5.5f);
            Shape col =
                Shape::Box({cx - 0.45f, y}, {cx + 0.45f, y + h})
                    .Union(Shape::Box({cx - 0.7f, y + h}, {cx + 0.7f, y + h + 0.45f}, 0.05f));
            if (L.rng.Chance(0.5f))
                col.Subtract(Shape::Polygon(
                    {{cx - 1, y + h - 0.6f}, {cx + 1, y + h + 1.2f}, {cx + 1, y + h - 1.4f}}));
            L.canvas.Draw(col, MidStyle(stone));
            for (float fx : {-0.2f, 0.15f})
                L.canvas.Draw(
                    Shape::Box({cx + fx - 0.04f, y + 0.2f}, {cx + fx + 0.04f, y + h - 0.2f}),
                    Style::Flat(Darken(stone, 0.15f)));
        }
    }
    for (float x : L.Spread(3, 0.3f)) {
        float y = GroundAt(L, 1.3f, w, x);
        float h = L.rng.Range(3.5f, 5);
        L.canvas.Draw(Shape::Tapered({x, y - 0.3f}, {x + h * 0.15f, y + h}, 0.22f, 0.14f),
                      MidStyle(Hex(0x9a6a3e)));
        L.canvas.Draw(Palm({x, y}, h, L.rng), MidStyle(Hex(0x5aa84a)));
    }
    L.canvas.DrawSpan(GroundRidge(L, 1.3f, w), MidStyle(Hex(0xeab870)));
    return L.canvas.Finish();
}

Picture DesertDetail() {
    Layer L(kDetail, 124);
    for (float x : L.Spread(4, 0.3f)) {
        float h = L.rng.Range(1.2f, 2.2f);
        Shape cactus = Shape::Capsule({x, L.ground - 0.2f}, {x, L.ground + h}, 0.22f)
                           .Union(Shape::Capsule({x, L.ground + h * 0.45f},
                                                 {x + 0.5f, L.ground + h * 0.45f}, 0.13f))
                           .Union(Shape::Capsule({x + 0.5f, L.ground + h * 0.45f},
                                                 {x + 0.5f, L.ground + h * 0.8f}, 0.13f));
        L.canvas.Draw(cactus, NearStyle(Hex(0x5aae5a)));
    }
    for (float x : L.Spread(8, 0.4f))
        L.canvas.Draw(Rock({x, L.ground}, L.rng.Range(0.5f, 1.0f), L.rng.Range(0.3f, 0.55f), L.rng),
                      NearStyle(Hex(0xc89a62)));
    for (float x : L.Spread(3, 0.4f)) {
        Shape pot =
            Shape::Ellipse({x, L.ground + 0.45f}, {0.38f, 0.45f})
                .Union(Shape::Box({x - 0.18f, L.ground + 0.8f}, {x + 0.18f, L.ground + 1.05f}));
        L.canvas.Draw(pot, NearStyle(Hex(0xc8643e)));
        L.canvas.Draw(Shape::Box({x - 0.38f, L.ground + 0.4f}, {x + 0.38f, L.ground + 0.5f}),
                      Style::Flat(Hex(0xf0d080)));
    }
    return L.canvas.Finish();
}

// --- 3: the forest of despair ---

Picture ForestSky() {
    Layer L(kSky, 131);
    L.canvas.Gradient({{0, Hex(0x14212e)}, {0.55f, Hex(0x264a4e)}, {1, Hex(0x5e8e80)}});
    for (int i = 0; i < 4; ++i) {
        float y = L.rng.Range(6, 18) - kSky.bottom;
        L.canvas.Draw(
            Shape::Capsule({L.rng.Range(0, 48), y}, {L.rng.Range(0, 48) + 20, y + 0.4f}, 1.2f),
            Style::Flat(Hex(0x8ab8a4), 0.18f));
    }
    Stars(L, 12, 22, Hex(0xd8ffe8));
    return L.canvas.Finish();
}

Picture ForestFar() {
    Layer L(kFar, 132);
    std::vector<Wave> w = {{1, 1.2f, 0.3f}, {3, 0.6f, 1.1f}};
    for (int row = 0; row < 2; ++row) {
        Color c = row == 0 ? Hex(0x3c6e68) : Hex(0x2c524e);
        float base = row == 0 ? 3.2f : 1.4f;
        for (float x : L.Spread(row == 0 ? 16 : 12, 0.35f)) {
            float y = GroundAt(L, base, w, x) - 0.5f;
            float h = L.rng.Range(3.5f, 6.5f);
            L.canvas.Draw(Pine({x, y}, h, h * 0.45f), FarStyle(c));
        }
        L.canvas.DrawSpan(GroundRidge(L, base, w), FarStyle(c));
    }
    return L.canvas.Finish();
}

Picture ForestNear() {
    Layer L(kNear, 133);
    std::vector<Wave> w = {{1, 0.7f, 2.1f}, {2, 0.5f, 0.5f}, {5, 0.2f, 1.0f}};
    for (float x : L.Spread(5, 0.25f)) {
        float y = GroundAt(L, 1.2f, w, x);
        float h = L.rng.Range(6, 8.5f);
        Shape trunk =
            Shape::Tapered({x, y - 0.3f}, {x + L.rng.Range(-0.6f, 0.6f), y + h}, 0.55f, 0.25f);
        for (int i = 0; i < 3; ++i) {
            float by = y + h * (0.45f + 0.16f * i);
            float side = i % 2 == 0 ? 1.0f : -1.0f;
            trunk.Union(Shape::Tapered(
                {x, by}, {x + side * L.rng.Range(1.4f, 2.4f), by + L.rng.Range(0.5f, 1.5f)}, 0.22f,
                0.06f));
        }
        L.canvas.Draw(trunk, MidStyle(Hex(0x3a2e3a)));
        Shape canopy;
        for (int i = 0; i < 5; ++i)
            canopy.SmoothUnion(
                Shape::Circle({x + L.rng.Range(-2.2f, 2.2f), y + h + L.rng.Range(-0.8f, 1.2f)},
                              L.rng.Range(1.1f, 1.8f)),
                0.4f);
        L.canvas.Draw(canopy, MidStyle(Hex(0x28463e)));
        for (int i = 0; i < 3; ++i) {
            float vx = x + L.rng.Range(-1.8f, 1.8f);
            float top = y + h - 0.3f;
            L.canvas.Draw(
                Shape::Tapered({vx, top}, {vx + 0.1f, top - L.rng.Range(1.5f, 3.5f)}, 0.07f, 0.03f),
                Style::Flat(Hex(0x3a6a4a)));
        }
    }
    L.canvas.DrawSpan(GroundRidge(L, 1.2f, w), MidStyle(Hex(0x24403a)));
    return L.canvas.Finish();
}

Picture ForestDetail() {
    Layer L(kDetail, 134);
    for (float x : L.Spread(12, 0.4f))
        L.canvas.Draw(Tuft({x, L.ground}, L.rng.Range(0.6f, 1.1f), L.rng.Int(4, 6), L.rng),
                      NearStyle(Hex(0x2f6a4a)));
    const Color caps[] = {Hex(0x5ae8ff), Hex(0xc07aff)};
    for (float x : L.Spread(6, 0.4f)) {
        Color c = caps[L.rng.Int(0, 1)];
        float h = L.rng.Range(0.5f, 0.9f);
        L.canvas.Draw(Shape::Tapered({x, L.ground - 0.1f}, {x, L.ground + h}, 0.1f, 0.08f),
                      NearStyle(Hex(0xe8e0d0)));
        Shape cap =
            Shape::Ellipse({x, L.ground + h}, {0.38f, 0.26f})
                .Intersect(Shape::Box({x - 1, L.ground + h - 0.05f}, {x + 1, L.ground + h + 1}));
        L.canvas.Glow(cap, WithAlpha(c, 0.5f), 0.35f);
        L.canvas.Draw(cap, NearStyle(c));
        L.canvas.Draw(Shape::Circle({x - 0.12f, L.ground + h + 0.12f}, 0.05f),
                      Style::Flat(Hex(0xffffff), 0.9f));
    }
    for (float x : L.Spread(4, 0.3f))
        L.canvas.Draw(
            Shape::Tapered({x - 0.8f, L.ground - 0.1f}, {x + 0.6f, L.ground + 0.25f}, 0.12f, 0.05f),
            NearStyle(Hex(0x4a3a3a)));
    return L.canvas.Finish();
}

// --- 4: the tomb of giants in the snow ---

Picture SnowSky() {
    Layer L(kSky, 141);
    L.canvas.Gradient({{0, Hex(0x7e9cc4)}, {0.6f, Hex(0xc4d6ea)}, {1, Hex(0xf0f6fc)}});
    Clouds(L, 4, 22, 32, 7, 11, Hex(0xf4f8ff), Hex(0xa8b8d0), 0.9f);
    for (int i = 0; i < 60; ++i) {
        Vector2 p{L.rng.Range(0, 48), L.rng.Range(0, kSky.height)};
        L.canvas.Draw(Shape::Circle(p, L.rng.Range(0.06f, 0.14f)),
                      Style::Flat(Hex(0xffffff), 0.85f));
    }
    return L.canvas.Finish();
}

Picture SnowFar() {
    Layer L(kFar, 142);
    std::vector<Wave> peaks = {{2, 5.5f, 1.3f}, {3, 3.0f, 0.2f}, {7, 1.0f, 0.9f}};
    Shape m = GroundRidge(L, 1.5f, peaks, true, 240);
    L.canvas.DrawSpan(m, FarStyle(Hex(0x9cb0cc)));
    L.canvas.DrawSpan(Shape(m).Intersect(Shape::Box({-2, L.ground + 6.0f}, {L.W() + 2, 60})),
                      Style::Flat(Hex(0xf4f8ff)));
    L.canvas.DrawSpan(GroundRidge(L, 1.0f, {{2, 0.8f, 0.2f}, {5, 0.3f, 1.3f}}),
                      FarStyle(Hex(0xdce6f2)));
    return L.canvas.Finish();
}

Picture SnowNear() {
    Layer L(kNear, 143);
    std::vector<Wave> w = {{1, 0.6f, 0.5f}, {2, 0.5f, 2.0f}, {4, 0.2f, 0.3f}};
    Color bone = Hex(0xe2dac6);
    // a giant's ribcage
    float rx = L.rng.Range(10, 20), ry = GroundAt(L, 1.0f, w, rx) - 0.5f;
    for (int i = 0; i < 5; ++i) {
        float x = rx + i * 1.5f;
        float r = 3.6f - std::fabs(i - 2.0f) * 0.5f;
        Shape rib = Shape::Ring({x + r * 0.2f, ry}, r, 0.42f)
                        .Intersect(Shape::Box({x - 10, ry}, {x + 0.4f, ry + 10}));
        L.canvas.Draw(rib, MidStyle(bone));
    }
    L.canvas.Draw(Shape::Capsule({rx - 0.5f, ry + 3.4f}, {rx + 7, ry + 3.0f}, 0.35f),
                  MidStyle(bone));
    // a giant's sword stuck in the ground
    float sx = rx + 18;
    float sy = GroundAt(L, 1.0f, w, sx) - 0.4f;
    L.canvas.Draw(Shape::Polygon(
                      {{sx - 0.6f, sy}, {sx + 0.6f, sy}, {sx + 0.5f, sy + 6}, {sx - 0.5f, sy + 6}}),
                  MidStyle(Hex(0x8a96aa)));
    L.canvas.Draw(Shape::Box({sx - 1.8f, sy + 6}, {sx + 1.8f, sy + 6.5f}, 0.1f),
                  MidStyle(Hex(0x6a6470)));
    L.canvas.Draw(Shape::Box({sx - 0.25f, sy + 6.5f}, {sx + 0.25f, sy + 8}, 0.1f),
                  MidStyle(Hex(0x5a4a40)));
    for (float x : L.Spread(7, 0.3f)) {
        float y = GroundAt(L, 1.0f, w, x);
        if (std::fabs(x - rx - 3) < 5 || std::fabs(x - sx) < 2.5f) continue;
        if (L.rng.Chance(0.5f)) {
            float h = L.rng.Range(3, 5);
            Shape pine = Pine({x, y}, h, h * 0.5f);
            L.canvas.Draw(pine, MidStyle(Hex(0x4e6e80)));
            L.canvas.Draw(
                Shape(pine).Intersect(Shape::Box({x - 3, y + h * 0.62f}, {x + 3, y + h * 2})),
                Style::Flat(Hex(0xf4f8ff)));
        } else {
            Shape stone = Shape::Box({x - 0.55f, y - 0.3f}, {x + 0.55f, y + 1.6f}, 0.5f);
            L.canvas.Draw(stone, MidStyle(Hex(0x8a96aa)));
            L.canvas.Draw(Shape::Box({x - 0.06f, y + 0.5f}, {x + 0.06f, y + 1.3f})
                              .Union(Shape::Box({x - 0.3f, y + 1.0f}, {x + 0.3f, y + 1.1f})),
                          Style::Flat(Hex(0x6a7488)));
        }
    }
    L.canvas.DrawSpan(GroundRidge(L, 1.0f, w), MidStyle(Hex(0xe8f0f8)));
    return L.canvas.Finish();
}

Picture SnowDetail() {
    Layer L(kDetail, 144);
    for (float x : L.Spread(7, 0.4f))
        L.canvas.Draw(
            Shape::Ellipse({x, L.ground}, {L.rng.Range(0.6f, 1.2f), L.rng.Range(0.3f, 0.5f)}),
            NearStyle(Hex(0xf4f8ff)));
    for (float x : L.Spread(4, 0.4f)) {
        Shape cross =
            Shape::Box({x - 0.08f, L.ground - 0.2f}, {x + 0.08f, L.ground + 1.3f})
                .Union(Shape::Box({x - 0.42f, L.ground + 0.85f}, {x + 0.42f, L.ground + 1.0f}));
        L.canvas.Draw(cross, NearStyle(Hex(0x7a6a5a)));
    }
    for (float x : L.Spread(4, 0.4f)) {
        float a = L.rng.Range(-0.4f, 0.4f);
        Vector2 c{x, L.ground + 0.15f};
        Vector2 d{std::cos(a) * 0.45f, std::sin(a) * 0.45f};
        Shape bone = Shape::Capsule(c - d, c + d, 0.07f)
                         .Union(Shape::Circle(c - d, 0.12f))
                         .Union(Shape::Circle(c + d, 0.12f));
        L.canvas.Draw(bone, NearStyle(Hex(0xe8e0cc)));
    }
    for (float x : L.Spread(3, 0.4f)) {
        Shape ice = Shape::Polygon({{x - 0.25f, L.ground - 0.1f},
                                    {x + 0.25f, L.ground - 0.1f},
                                    {x + 0.05f, L.ground + 1.0f}})
                        .Union(Shape::Polygon({{x + 0.1f, L.ground - 0.1f},
                                               {x + 0.5f, L.ground - 0.1f},
                                               {x + 0.5f, L.ground + 0.6f}}));
        L.canvas.Draw(ice, Style::Toon(Hex(0xa8e0ff), 1.4f, 1.6f, 1.2f));
    }
    return L.canvas.Finish();
}

// --- 5: the night of the abyss ---

Picture AbyssSky() {
    Layer L(kSky, 151);
    L.canvas.Gradient({{0, Hex(0x12081c)}, {0.55f, Hex(0x3a1232)}, {1, Hex(0x8a2430)}});
    Stars(L, 40, 10, Hex(0xffd8e0));
    return L.canvas.Finish();
}

Picture AbyssFar() {
    Layer L(kFar, 152);
    std::vector<Wave> w = {{1, 1.0f, 0.4f}, {3, 0.5f, 1.2f}};
    Color rock = Hex(0x3e1e30);
    for (float x : L.Spread(3, 0.2f)) {
        float y = GroundAt(L, 2, w, x) - 0.5f;
        float h = L.rng.Range(7, 11), s = L.rng.Range(6, 9);
        Shape cone = Shape::Polygon({{x - s, y}, {x + s, y}, {x + 1.0f, y + h}, {x - 1.0f, y + h}});
        L.canvas.Glow(Shape::Box({x - 1.1f, y + h - 0.2f}, {x + 1.1f, y + h + 0.3f}),
                      Hex(0xff5a2a, 0.7f), 2.5f);
        L.canvas.Draw(cone, FarStyle(rock));
        for (int i = 0; i < 3; ++i) {
            float lx = x + L.rng.Range(-0.6f, 0.6f);
            std::vector<Vector2> lava = {{lx, y + h},
                                         {lx + L.rng.Range(-0.8f, 0.8f), y + h * 0.6f},
                                         {lx + L.rng.Range(-1.6f, 1.6f), y + h * 0.25f}};
            L.canvas.Draw(Shape::Polyline(lava, 0.16f), Style::Flat(Hex(0xff7a30), 0.9f));
        }
    }
    L.canvas.DrawSpan(GroundRidge(L, 2, w), FarStyle(Hex(0x2e1626)));
    return L.canvas.Finish();
}

Picture AbyssNear() {
    Layer L(kNear, 153);
    std::vector<Wave> w = {{1, 0.5f, 1.0f}, {3, 0.4f, 0.2f}, {6, 0.2f, 0.5f}};
    Color rock = Hex(0x2e1a28);
    for (float x : L.Spread(7, 0.3f)) {
        float y = GroundAt(L, 1.0f, w, x) - 0.3f;
        float h = L.rng.Range(2.5f, 6.5f), s = L.rng.Range(0.9f, 1.6f);
        Shape spire = Shape::Polygon({{x - s, y},
                                      {x + s, y},
                                      {x + s * 0.25f, y + h * 0.7f},
                                      {x + L.rng.Range(-0.3f, 0.3f), y + h},
                                      {x - s * 0.35f, y + h * 0.55f}});
        L.canvas.Draw(spire, MidStyle(rock));
        std::vector<Vector2> crack = {
            {x, y + 0.2f}, {x + 0.3f, y + h * 0.3f}, {x - 0.1f, y + h * 0.55f}};
        Shape c = Shape::Polyline(crack, 0.07f);
        L.canvas.Glow(c, Hex(0xff5a2a, 0.8f), 0.35f);
        L.canvas.Draw(c, Style::Flat(Hex(0xffb050)));
    }
    L.canvas.DrawSpan(GroundRidge(L, 1.0f, w), MidStyle(Hex(0x24141f)));
    return L.canvas.Finish();
}

Picture AbyssDetail() {
    Layer L(kDetail, 154);
    for (float x : L.Spread(5, 0.4f)) {
        Shape crystal = Shape::Polygon({{x - 0.22f, L.ground - 0.1f},
                                        {x + 0.22f, L.ground - 0.1f},
                                        {x + 0.1f, L.ground + 1.1f}})
                            .Union(Shape::Polygon({{x, L.ground - 0.1f},
                                                   {x + 0.5f, L.ground - 0.1f},
                                                   {x + 0.55f, L.ground + 0.7f}}));
        L.canvas.Glow(crystal, Hex(0xc04aff, 0.5f), 0.3f);
        L.canvas.Draw(crystal, Style::Toon(Hex(0xb05af0), 1.4f, 1.6f, 1.2f));
    }
    for (float x : L.Spread(6, 0.4f)) {
        Shape flame = Shape::Tapered({x, L.ground}, {x + 0.1f, L.ground + L.rng.Range(0.6f, 1.0f)},
                                     0.22f, 0.02f);
        L.canvas.Glow(flame, Hex(0xff6a2a, 0.6f), 0.3f);
        L.canvas.Draw(flame, Style::Flat(Hex(0xffb040)));
        L.canvas.Draw(Shape(flame).Inflate(-0.08f), Style::Flat(Hex(0xfff0a0)));
    }
    for (float x : L.Spread(8, 0.4f))
        L.canvas.Draw(Rock({x, L.ground}, L.rng.Range(0.5f, 1.0f), L.rng.Range(0.3f, 0.5f), L.rng),
                      NearStyle(Hex(0x4a2a3a)));
    for (float x : L.Spread(6, 0.4f))
        L.canvas.Glow(Shape::Circle({x, L.ground + L.rng.Range(1.0f, 3.0f)}, 0.05f),
                      Hex(0xff8a3a, 0.9f), 0.2f);
    return L.canvas.Finish();
}

// --- 6: the forgotten castle under the moon ---

Picture CastleSky() {
    Layer L(kSky, 161);
    L.canvas.Gradient({{0, Hex(0x0c1634)}, {0.6f, Hex(0x20366a)}, {1, Hex(0x4a5e92)}});
    Stars(L, 45, 12, Hex(0xf0f4ff));
    Clouds(L, 4, 18, 30, 8, 12, Hex(0x3a4c80), Hex(0x24305a), 0.9f);
    return L.canvas.Finish();
}

Picture CastleFar() {
    Layer L(kFar, 162);
    std::vector<Wave> w = {{1, 2.2f, 0.7f}, {2, 1.0f, 2.0f}, {5, 0.3f, 0.4f}};
    Color wall = Hex(0x3c5088);
    float cx = L.rng.Range(14, 34);
    float cy = GroundAt(L, 2.5f, w, cx) - 0.5f;
    Shape castle = Shape::Box({cx - 5, cy}, {cx + 5, cy + 4});
    const float towerX[] = {-5, -2.2f, 1.2f, 5};
    const float towerH[] = {6.5f, 9.5f, 7.5f, 6};
    for (int i = 0; i < 4; ++i) castle.Union(Tower({cx + towerX[i], cy}, 1.6f, towerH[i], true));
    L.canvas.Draw(castle, FarStyle(wall));
    for (int i = 0; i < 9; ++i) {
        float wx = cx + L.rng.Range(-5.2f, 5.2f), wy = cy + L.rng.Range(1, 7);
        if (std::fabs(wx - cx) > 4.2f && wy > cy + 5.5f) continue;
        Shape win = Shape::Box({wx - 0.14f, wy}, {wx + 0.14f, wy + 0.45f}, 0.12f);
        L.canvas.Glow(win, Hex(0xffd870, 0.6f), 0.3f);
        L.canvas.Draw(win, Style::Flat(Hex(0xffe08a)));
    }
    L.canvas.DrawSpan(GroundRidge(L, 2.5f, w), FarStyle(Hex(0x2e4270)));
    return L.canvas.Finish();
}

Picture CastleNear() {
    Layer L(kNear, 163);
    std::vector<Wave> w = {{1, 0.3f, 0.2f}, {4, 0.15f, 1.0f}};
    Color stone = Hex(0x3e4a6e);
    // a crenellated wall along the whole tile with arches
    float top = L.ground + 4.2f;
    // The wall is built from pieces (piers between the arches, an arched panel over each opening)
    // rather than one big shape with holes: small pieces keep the distance tests local.
    const int arches = 4;
    const float span = L.W() / arches, half = 1.3f;
    std::vector<Shape> pieces;
    for (int i = 0; i < arches; ++i) {
        float ax = span * (float(i) + 0.5f);
        pieces.push_back(Shape::Box({ax + half, L.ground - 1},
                                    {ax + span - half, top}));  // pier up to the next arch
        Shape panel = Shape::Box({ax - half - 0.01f, L.ground + 1.0f}, {ax + half + 0.01f, top});
        pieces.push_back(
            panel.Subtract(Shape::Box({ax - half, L.ground - 2}, {ax + half, L.ground + 2.0f})
                               .Union(Shape::Circle({ax, L.ground + 2.0f}, half))));
    }
    pieces.push_back(
        Shape::Box({-1, L.ground - 1}, {span * 0.5f - half, top}));  // the first pier, up to x = 0
    int merlons = 24;  // whole merlons per tile, so the battlement repeats with it
    for (int i = -1; i <= merlons; ++i) {
        float x0 = L.W() * float(i) / float(merlons);
        pieces.push_back(
            Shape::Box({x0, top - 0.1f}, {x0 + L.W() / float(merlons) * 0.5f, top + 0.7f}));
    }
    Shape wall = Shape::UnionAll(std::move(pieces));
    L.canvas.DrawSpan(wall, MidStyle(stone));
    for (int i = 0; i < 40; ++i) {
        float bx = L.rng.Range(0, L.W()), by = L.rng.Range(L.ground, top - 0.5f);
        L.canvas.Draw(Shape::Box({bx, by}, {bx + 0.9f, by + 0.4f}),
                      Style::Flat(Darken(stone, 0.15f), 0.8f));
    }
    for (float x : L.Spread(6, 0.3f)) {
        std::vector<Vector2> ivy = {{x, top + 0.3f},
                                    {x + 0.3f, top - 1.2f},
                                    {x - 0.2f, top - 2.4f},
                                    {x + 0.1f, top - L.rng.Range(3, 4)}};
        L.canvas.Draw(Shape::Polyline(ivy, 0.1f), Style::Flat(Hex(0x3a6a5a)));
        for (size_t i = 1; i < ivy.size(); ++i)
            L.canvas.Draw(Shape::Circle(ivy[i] + Vector2{0.18f, 0}, 0.2f),
                          Style::Toon(Hex(0x4a8a6a), 1.0f, 1.2f, 0));
    }
    for (float x : L.Spread(3, 0.3f)) {
        float h = L.rng.Range(5, 7);
        L.canvas.Draw(Trunk({x, L.ground}, h * 0.6f, 0.6f), MidStyle(Hex(0x24283a)));
        L.canvas.Draw(RoundTree({x, L.ground}, h, L.rng), MidStyle(Hex(0x1e2c44)));
    }
    L.canvas.DrawSpan(GroundRidge(L, 0.4f, w), MidStyle(Hex(0x1e2a44)));
    return L.canvas.Finish();
}

Picture CastleDetail() {
    Layer L(kDetail, 164);
    for (float x : L.Spread(3, 0.3f)) {
        L.canvas.Draw(Shape::Box({x - 0.07f, L.ground - 0.2f}, {x + 0.07f, L.ground + 2.3f}),
                      NearStyle(Hex(0x2a2a38)));
        Shape lamp = Shape::Box({x - 0.25f, L.ground + 2.3f}, {x + 0.25f, L.ground + 2.9f}, 0.08f);
        L.canvas.Glow(lamp, Hex(0xffd060, 0.7f), 0.7f);
        L.canvas.Draw(lamp, NearStyle(Hex(0xffe08a)));
        L.canvas.Draw(
            Shape::Polygon(
                {{x - 0.35f, L.ground + 2.9f}, {x + 0.35f, L.ground + 2.9f}, {x, L.ground + 3.3f}}),
            NearStyle(Hex(0x2a2a38)));
    }
    for (float x : L.Spread(6, 0.4f))
        L.canvas.Draw(Shape::Circle({x, L.ground + 0.1f}, L.rng.Range(0.4f, 0.65f)),
                      NearStyle(Hex(0x2e4a4a)));
    for (float x : L.Spread(3, 0.4f)) {
        Shape grave = Shape::Box({x - 0.4f, L.ground - 0.2f}, {x + 0.4f, L.ground + 1.1f}, 0.38f);
        L.canvas.Draw(grave, NearStyle(Hex(0x6a7490)));
    }
    return L.canvas.Finish();
}

using Painting = Picture (*)();

}  // namespace

std::vector<BackdropPlan> PlanBackdrops() {
    struct OrbLook {
        bool moon;
        float radius;
        uint32_t core, halo;
        Vector2 viewport;
    };
    struct Theme {
        const char* name;
        Color sky;
        Painting sky_, far_, near_, detail_;
        OrbLook orb;
    };
    const Theme themes[] = {
        {"meadow",
         Hex(0x9dd8fa),
         MeadowSky,
         MeadowFar,
         MeadowNear,
         MeadowDetail,
         {false, 2.2f, 0xfff4b0, 0xfff0a0, {0.78f, 0.82f}}},
        {"ruined kingdom",
         Hex(0xf08a6a),
         KingdomSky,
         KingdomFar,
         KingdomNear,
         KingdomDetail,
         {false, 3.4f, 0xffe6a0, 0xff9a5a, {0.3f, 0.36f}}},
        {"desert ruins",
         Hex(0xf6efc8),
         DesertSky,
         DesertFar,
         DesertNear,
         DesertDetail,
         {false, 2.6f, 0xffffff, 0xfff2b0, {0.62f, 0.84f}}},
        {"dark forest",
         Hex(0x264a4e),
         ForestSky,
         ForestFar,
         ForestNear,
         ForestDetail,
         {true, 2.0f, 0xe8f4e0, 0xb0f0d0, {0.24f, 0.8f}}},
        {"tomb of giants",
         Hex(0xc4d6ea),
         SnowSky,
         SnowFar,
         SnowNear,
         SnowDetail,
         {false, 1.8f, 0xfffcf0, 0xffffff, {0.82f, 0.74f}}},
        {"volcanic abyss",
         Hex(0x3a1232),
         AbyssSky,
         AbyssFar,
         AbyssNear,
         AbyssDetail,
         {true, 2.4f, 0xff6a5a, 0xff3a3a, {0.7f, 0.78f}}},
        {"forgotten castle",
         Hex(0x20366a),
         CastleSky,
         CastleFar,
         CastleNear,
         CastleDetail,
         {true, 3.2f, 0xfdf6dc, 0xe8f0ff, {0.3f, 0.78f}}},
    };
    std::vector<BackdropPlan> plans;
    int index = 0;
    for (const Theme& t : themes) {
        BackdropPlan p;
        p.index = index++;
        p.name = t.name;
        p.bgWidth = kTile;
        p.sky = t.sky;
        OrbLook o = t.orb;
        uint64_t seed = uint64_t(170 + p.index);
        p.orb = [o, seed] { return Orb(o.moon, o.radius, Hex(o.core), Hex(o.halo), seed); };
        p.orbViewport = o.viewport;
        // Nearest first: the controller's layer i drifts 0.05 units per step more than layer i - 1.
        p.layers.push_back({kDetail.label, kDetail.bottom, kDetail.follow, t.detail_});
        p.layers.push_back({kNear.label, kNear.bottom, kNear.follow, t.near_});
        p.layers.push_back({kFar.label, kFar.bottom, kFar.follow, t.far_});
        p.layers.push_back({kSky.label, kSky.bottom, kSky.follow, t.sky_});
        plans.push_back(std::move(p));
    }
    return plans;
}

}  // namespace art
