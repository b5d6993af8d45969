// Ground tiles and one-way platforms, one look per map.
#include "art/GroundArt.h"

#include <cmath>

#include "art/BackdropKit.h"
#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

// Paints seven ground looks, each as a ground tile that repeats sideways and as a one-way
// platform. GroundTile fills the earth with a gradient, scatters details in it through Earth and
// lays the surface band over them, while Platform builds an outline with a craggy underside and
// has Surface trim its band to that. Within one picture all the painters draw from a single seeded
// random stream, so adding, removing or reordering a draw changes everything painted after it.
// GroundPieces wraps the painters in functions, so a picture is painted when its function is
// called.
constexpr float kPpu = 20;
// Grass blades are the tallest decoration, with tips up to 0.45 above the line, so they fit in
// this margin.
constexpr float kOverhang = 0.6f;  // decoration above the surface line, world units

// `top` fills the surface band and `topEdge` draws the marks on it, or the bed between cobbles.
// The earth fades from `earth` at the surface to `earthDeep` at the bottom, and `speck` colours
// stones and tints bricks and cobbles.
struct GroundLook {
    Color top, topEdge, earth, earthDeep, speck;
    enum class Surface { Grass, Cobbles, Sand, Moss, Snow, Basalt, Bricks } surface;
};

// Indexed directly by map number, so a map must be 0 to 6. The array size and the loop in
// GroundPieces have to change together.
const GroundLook kLooks[7] = {
    {Hex(0x6cc64a), Hex(0x4ea43a), Hex(0x9a6a42), Hex(0x6e4630), Hex(0xb48a60),
     GroundLook::Surface::Grass},
    {Hex(0x8a7a92), Hex(0x6a5a74), Hex(0x5a3e4a), Hex(0x3a2634), Hex(0x7a5a64),
     GroundLook::Surface::Cobbles},
    {Hex(0xf2c87a), Hex(0xdcae62), Hex(0xd8a05e), Hex(0xb07844), Hex(0xe8b878),
     GroundLook::Surface::Sand},
    {Hex(0x3e8050), Hex(0x2e6440), Hex(0x3e2e32), Hex(0x261c22), Hex(0x5a4446),
     GroundLook::Surface::Moss},
    {Hex(0xf4f8ff), Hex(0xc8d8ec), Hex(0x7a8aa2), Hex(0x56647e), Hex(0x9aa8be),
     GroundLook::Surface::Snow},
    {Hex(0x4a2a3c), Hex(0x321a28), Hex(0x3a2232), Hex(0x24121e), Hex(0xff6a2a),
     GroundLook::Surface::Basalt},
    {Hex(0x7482a4), Hex(0x566284), Hex(0x4a5678), Hex(0x323c58), Hex(0x5e6a8e),
     GroundLook::Surface::Bricks},
};

// The band on top of the surface: grass, sand, snow... `body` is the shape it sits on.
// `clip` (optional) trims the band to a piece's own outline (platform ends).
void Surface(TileCanvas& c, const GroundLook& g, float left, float right, float y, ArtRandom& rng,
             const Shape* clip) {
    float w = right - left;
    // Only the band passes through here; blades, stones, cracks and joints are drawn straight to
    // the canvas, unclipped. Intersect changes the shape it is called on, hence the copies of both
    // the band and the clip.
    auto draw = [&](const Shape& s, const Style& st) {
        if (clip)
            c.DrawSpan(Shape(s).Intersect(Shape(*clip).Inflate(0.02f)), st);
        else
            c.DrawSpan(s, st);
    };
    switch (g.surface) {
        case GroundLook::Surface::Grass:
        case GroundLook::Surface::Moss: {
            // The box runs one unit past both sides, which puts its end edges outside a ground
            // tile. On a platform the clip cuts them off.
            std::vector<Shape> pieces = {Shape::Box({left - 1, y - 0.55f}, {right + 1, y})};
            // A width of 10 gives 15 scallops. Positions -1 to 16 then wrap to radii 14, 0 ... 14,
            // 0, 1, so the circles on and just beyond the two edges match. The band must be wide
            // enough for n to be at least 1, since n is a divisor below.
            int n = int(w * 1.5f);
            std::vector<float> radii;
            for (int i = 0; i < n; ++i) radii.push_back(rng.Range(0.14f, 0.24f));
            for (int i = -1; i <= n + 1; ++i) {  // the same scallop at both ends: the tile repeats
                float x = left + w * float(i) / float(n);
                pieces.push_back(Shape::Circle({x, y - 0.55f}, radii[size_t((i + n) % n)]));
            }
            Shape band = Shape::UnionAll(std::move(pieces));
            draw(band, Style::Toon(g.top, 1.6f, 2.0f, 0.9f));
            // Blades start 0.15 below the line and share the band's colour, so their roots merge
            // into it.
            for (int i = 0; i < int(w * 1.2f); ++i) {
                float x = left + rng.Range(0, w);
                Shape blade = Shape::Tapered(
                    {x, y - 0.15f}, {x + rng.Range(-0.12f, 0.12f), y + rng.Range(0.2f, 0.45f)},
                    0.08f, 0.015f);
                c.Draw(blade, Style::Flat(g.top));
            }
            for (int i = 0; i < int(w * 0.8f); ++i) {
                float x = left + rng.Range(0, w);
                c.Draw(Shape::Capsule({x, y - 0.25f}, {x + 0.2f, y - 0.3f}, 0.035f),
                       Style::Flat(g.topEdge));
            }
            break;
        }
        case GroundLook::Surface::Sand: {
            draw(Shape::Box({left - 1, y - 0.45f}, {right + 1, y}),
                 Style::Toon(g.top, 1.6f, 1.6f, 0.9f));
            for (int i = 0; i < int(w * 0.7f); ++i) {
                float x = left + rng.Range(0, w);
                c.Draw(
                    Shape::Capsule({x, y - 0.22f}, {x + rng.Range(0.4f, 0.8f), y - 0.22f}, 0.03f),
                    Style::Flat(g.topEdge));
            }
            break;
        }
        case GroundLook::Surface::Snow: {
            std::vector<Shape> pieces = {Shape::Box({left - 1, y - 0.5f}, {right + 1, y})};
            int n = int(w * 1.2f);
            std::vector<float> radii, icicles;
            // Radius and icicle are stored per slot so that the wrapped copies at the edges agree
            // on both. An icicle value of 0 means none; otherwise it is the tip's depth below the
            // surface, so with the band ending at 0.5 the visible part hangs about 0.4 to 0.8.
            for (int i = 0; i < n; ++i) {
                radii.push_back(rng.Range(0.12f, 0.26f));
                icicles.push_back(rng.Chance(0.35f) ? rng.Range(0.9f, 1.3f) : 0.0f);
            }
            for (int i = -1; i <= n + 1; ++i) {
                size_t k = size_t((i + n) % n);
                float x = left + w * float(i) / float(n);
                pieces.push_back(Shape::Circle({x, y - 0.5f}, radii[k]));
                if (icicles[k] > 0)
                    pieces.push_back(Shape::Tapered({x + 0.2f, y - 0.5f},
                                                    {x + 0.22f, y - icicles[k]}, 0.1f, 0.02f));
            }
            Shape snow = Shape::UnionAll(std::move(pieces));
            draw(snow, Style::Toon(g.top, 1.6f, 1.8f, 0));
            break;
        }
        case GroundLook::Surface::Cobbles: {
            draw(Shape::Box({left - 1, y - 0.6f}, {right + 1, y}), Style::Flat(g.topEdge));
            // Rounding down keeps the spacing at 0.7 or more, so stones 0.6 wide never touch: a
            // width of 10 gives 14 stones about 0.71 apart. The half-step offset leaves half a gap
            // at either end, which makes a full gap where two tiles meet.
            int stones = int(w / 0.7f);
            for (int i = 0; i < stones; ++i) {
                float x = left + (float(i) + 0.5f) * w / float(stones);
                Shape stone = Shape::Box({x - 0.3f, y - 0.55f}, {x + 0.3f, y - 0.02f}, 0.16f);
                c.Draw(stone,
                       Style::Toon(Mix(g.top, g.speck, rng.Range(0, 0.4f)), 1.4f, 1.4f, 0.9f));
            }
            break;
        }
        case GroundLook::Surface::Basalt: {
            draw(Shape::Box({left - 1, y - 0.5f}, {right + 1, y}),
                 Style::Toon(g.top, 1.6f, 1.6f, 0.9f));
            for (int i = 0; i < int(w * 0.5f); ++i) {
                float x = left + rng.Range(0, w);
                std::vector<Vector2> path = {{x, y - 0.05f}};
                // Every point draws its own step, so the third lies 0.54 to 0.96 below the start.
                // A crack can therefore run out of the 0.5 deep band into the earth.
                for (int k = 1; k <= 3; ++k)
                    path.push_back(
                        {x + rng.Range(-0.25f, 0.25f), y - 0.05f - k * rng.Range(0.18f, 0.32f)});
                Shape crack = Shape::Polyline(path, 0.045f);
                c.Glow(crack, Hex(0xff5a2a, 0.7f), 0.25f);
                c.Draw(crack, Style::Flat(Hex(0xffb050)));
            }
            break;
        }
        case GroundLook::Surface::Bricks: {
            draw(Shape::Box({left - 1, y - 0.5f}, {right + 1, y}),
                 Style::Toon(g.top, 1.6f, 1.4f, 0.9f));
            // A width of 10 gives five slabs with joints every 2 units, including one centred on
            // each edge, so neighbouring tiles share a joint. Below a width of 2 there are no
            // slabs, and the divisor of 1 leaves a single joint at the left.
            int slabs = int(w / 2);
            for (int i = 0; i <= slabs; ++i) {
                float x = left + i * w / float(std::max(slabs, 1));
                c.Draw(Shape::Box({x - 0.03f, y - 0.5f}, {x + 0.03f, y}), Style::Flat(g.topEdge));
            }
            break;
        }
    }
}

// Speckles, stones, strata and roots in the earth.
void Earth(TileCanvas& c, const GroundLook& g, float left, float right, float top, float bottom,
           ArtRandom& rng) {
    float w = right - left, h = top - bottom;
    if (g.surface == GroundLook::Surface::Bricks) {
        const int perRow = 9;  // whole bricks per tile, so the rows repeat with the tile
        float len = w / perRow;
        // Rows begin 0.5 below the top, right under the slab band, and repeat every 0.8 with a gap
        // of 0.1 between bricks. Odd rows shift by half a brick, so their ninth brick ends half a
        // brick past the right edge.
        for (int row = 0; row < int(h / 0.8f); ++row) {
            float y = top - 0.5f - row * 0.8f;
            float shift = (row % 2) * len * 0.5f;
            for (int k = 0; k < perRow; ++k) {
                float x = left + shift + len * float(k);
                c.Draw(Shape::Box({x + 0.05f, y - 0.75f}, {x + len - 0.05f, y - 0.05f}, 0.08f),
                       Style::Toon(Mix(g.earth, g.speck, rng.Range(0, 0.5f)), 1.2f, 1.4f, 0));
            }
        }
        return;
    }
    // Three wavy strata lie about 1.6, 3.5 and 5.4 below the surface. Sampling starts two steps
    // before the left edge and ends two after the right, which keeps the ends of the strips out of
    // the tile.
    if (g.surface == GroundLook::Surface::Sand) {
        for (int i = 0; i < 3; ++i) {
            float y = top - 1.6f - i * 1.9f;
            std::vector<Wave> wv = {{2, 0.2f, float(i)}, {3, 0.1f, 0.5f * i}};
            std::vector<float> hs;
            int n = 64;
            for (int k = -2; k <= n + 2; ++k)
                hs.push_back(y + RidgeHeight(w, 0, wv, false, w * float(k) / float(n)));
            c.DrawSpan(Shape::Terrain(left - 2 * w / n, w / n, hs, y - 0.35f),
                       Style::Flat(g.earthDeep, 0.55f));
        }
    }
    // Speck count follows the area, while the larger stones below follow the width alone. Speck
    // centres stay at least 1 unit under the surface and stone centres 1.4, clear of the grass
    // scallops, which reach down 0.79. The stone range needs a depth of at least 1.9.
    int specks = int(w * h * 0.35f);
    for (int i = 0; i < specks; ++i) {
        Vector2 p{left + rng.Range(0, w), bottom + rng.Range(0.3f, h - 1.0f)};
        float r = rng.Range(0.08f, 0.22f);
        if (g.surface == GroundLook::Surface::Basalt) {
            if (rng.Chance(0.25f))
                c.Glow(Shape::Circle(p, r * 0.5f), Hex(0xff6a2a, 0.6f), r * 1.5f);
            c.Draw(Shape::Circle(p, r), Style::Flat(Mix(g.earth, g.earthDeep, 0.5f)));
        } else {
            c.Draw(Shape::Ellipse(p, {r * 1.4f, r}),
                   Style::Flat(rng.Chance(0.5f) ? g.speck : g.earthDeep, 0.9f));
        }
    }
    int stones = int(w * 0.25f);
    for (int i = 0; i < stones; ++i) {
        Vector2 p{left + rng.Range(0, w), bottom + rng.Range(0.5f, h - 1.4f)};
        c.Draw(Shape::Ellipse(p, {rng.Range(0.3f, 0.5f), rng.Range(0.2f, 0.3f)}),
               Style::Toon(g.speck, 1.2f, 1.4f, 0.8f));
    }
    // Roots start 0.5 below the surface, inside the 0.55 deep moss band that is painted later and
    // covers their upper ends.
    if (g.surface == GroundLook::Surface::Moss)
        for (int i = 0; i < int(w * 0.3f); ++i) {
            float x = left + rng.Range(0, w);
            std::vector<Vector2> root = {{x, top - 0.5f},
                                         {x + rng.Range(-0.4f, 0.4f), top - 1.2f},
                                         {x + rng.Range(-0.6f, 0.6f), top - 2.0f}};
            c.Draw(Shape::Polyline(root, 0.06f), Style::Flat(Hex(0x5a4436)));
        }
}

// The seed depends only on the map, so repainting a tile gives the same random layout. Earth must
// come before Surface, because the band has to cover the upper ends of what lies in the earth.
Picture GroundTile(int map) {
    const GroundLook& g = kLooks[map];
    ArtRandom rng(uint64_t(500 + map));
    float height = kGroundTileDepth + kOverhang;
    TileCanvas c(kGroundTileWidth, height, kPpu);
    float surface = kGroundTileDepth;
    c.DrawSpan(Shape::Box({-1, -1}, {kGroundTileWidth + 1, surface}),
               Style::Flat(Paint::Linear(g.earth, g.earthDeep, {0, surface}, {0, 0})));
    Earth(c, g, 0, kGroundTileWidth, surface, 0, rng);
    Surface(c, g, 0, kGroundTileWidth, surface, rng, nullptr);
    Picture p = c.Finish();
    // Puts the pivot on the surface line at the tile's left edge, so the overhang rises above the
    // object's position and the earth falls below it.
    p.pivot = {0, surface / height};
    return p;
}

Picture Platform(int map) {
    const GroundLook& g = kLooks[map];
    ArtRandom rng(uint64_t(600 + map));
    float margin = 0.3f;
    float height = kPlatformHeight + kOverhang + 0.8f;  // room for things hanging below
    TileCanvas c(kPlatformWidth + 2 * margin, height, kPpu);
    // The body's underside sits 0.8 above the canvas bottom, leaving space for the crags.
    float top = kPlatformHeight + 0.8f;
    float l = margin, r = margin + kPlatformWidth;
    Shape body = Shape::Box({l, top - kPlatformHeight}, {r, top}, 0.35f);
    // a craggy underside
    std::vector<Vector2> under = {{l + 0.3f, top - kPlatformHeight + 0.2f}};
    int n = 8;
    for (int i = 0; i <= n; ++i) {
        float x = l + 0.6f + (kPlatformWidth - 1.2f) * float(i) / float(n);
        // Odd points dip deeper than even ones, and the last factor shrinks the dips towards the
        // ends. Point 0 gives 0.25 * 0.4 = 0.1, point 4 gives 0.25, and the deepest, points 3 and
        // 5, give 0.65 * 0.85 = 0.55, within the 0.8 of free canvas.
        float dip = (i % 2 == 0 ? 0.25f : 0.65f) * (1 - std::fabs(float(i) / n - 0.5f) * 1.2f);
        under.push_back({x, top - kPlatformHeight - dip});
    }
    under.push_back({r - 0.3f, top - kPlatformHeight + 0.2f});
    // The crags start and end 0.2 inside the body, so the two shapes overlap and are drawn as one
    // outline without a seam.
    body.Union(Shape::Polygon(under));
    c.DrawSpan(
        body, Style::Toon(Paint::Linear(g.earth, g.earthDeep, {0, top}, {0, 0}), 1.6f, 2.2f, 0.8f));
    for (int i = 0; i < 5; ++i) {
        Vector2 p{l + rng.Range(0.6f, kPlatformWidth - 0.6f),
                  top - rng.Range(0.7f, kPlatformHeight)};
        c.DrawSpan(Shape::Ellipse(p, {rng.Range(0.18f, 0.3f), rng.Range(0.1f, 0.18f)}),
                   Style::Flat(g.speck, 0.9f));
    }
    // Surface widens its band by a unit on both sides, far beyond this 0.15 inset, so the body has
    // to be passed as the clip to keep the band within the rounded ends.
    Surface(c, g, l + 0.15f, r - 0.15f, top, rng, &body);
    Picture p = c.Finish();
    // The horizontal pivot skips the margin and lands on the body's left end, so tiles and
    // platforms are both placed by the left end of their surface line.
    p.pivot = {margin / (kPlatformWidth + 2 * margin), top / height};
    return p;
}

}  // namespace

// Pieces are named "0", "0_platform" and so on up to "6_platform". The lambdas capture map by
// value because they can run after the loop variable is gone.
std::vector<ArtPiece> GroundPieces() {
    std::vector<ArtPiece> v;
    for (int map = 0; map < 7; ++map) {
        v.push_back({std::to_string(map), [map] { return GroundTile(map); }});
        v.push_back({std::to_string(map) + "_platform", [map] { return Platform(map); }});
    }
    return v;
}

}  // namespace art
