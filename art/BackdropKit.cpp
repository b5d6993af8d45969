// Backdrop pieces: tile canvas, periodic ridges and the objects that stand on them.
#include "art/BackdropKit.h"

#include <cmath>

#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

using eng::kPi;

}  // namespace

// --- TileCanvas ---

TileCanvas::TileCanvas(float width, float height, float ppu)
    : width_(width),
      height_(height),
      ppu_(ppu),
      painter_(int(std::lround(width * ppu)), int(std::lround(height * ppu)),
               ppu / kScreenPixelsPerUnit) {
    // Translate comes before Scale so that a world point lands at pixel (x * ppu, pixel height - y
    // * ppu): y = 0 is the bottom edge and y grows upwards. Swapping the two calls would scale the
    // offset as well.
    painter_.Translate(0, float(painter_.height()));
    painter_.Scale(ppu, -ppu);
}

void TileCanvas::Draw(const Shape& shape, const Style& style) {
    // Wrapping is on for this one call and off again afterwards, because DrawSpan relies on
    // finding it off.
    painter_.SetWrapX(true);
    painter_.Draw(shape, style);
    painter_.SetWrapX(false);
}

// Draws without wrapping, so the shape itself must run past both tile edges and match there, as
// the result of Ridge does.
void TileCanvas::DrawSpan(const Shape& shape, const Style& style) {
    painter_.Draw(shape, style);
}

void TileCanvas::Glow(const Shape& shape, Color color, float radius) {
    painter_.SetWrapX(true);
    painter_.Glow(shape, color, radius);
    painter_.SetWrapX(false);
}

void TileCanvas::Gradient(const std::vector<std::pair<float, Color>>& stops) {
    painter_.VerticalGradient(stops);
}

Picture TileCanvas::Finish() const {
    Picture p;
    p.image = painter_.ToImage();
    p.pivot = {0, 0};
    p.pixelsPerUnit = ppu_;
    return p;
}

// --- ridges ---

float RidgeHeight(float width, float base, const std::vector<Wave>& waves, bool peaks, float x) {
    float h = base;
    for (const Wave& w : waves) {
        // Peaks use half the angle because |sin| repeats every pi; each term then adds 0 to
        // amplitude, with sharp tops where the sine is zero. The smooth form swings amplitude both
        // above and below base. Either way cycles must be whole, or the heights at x = 0 and x =
        // width differ and the seam shows.
        if (peaks)
            h += w.amplitude * (1 - std::fabs(std::sin(kPi * w.cycles * x / width + w.phase)));
        else
            h += w.amplitude * std::sin(2 * kPi * w.cycles * x / width + w.phase);
    }
    return h;
}

Shape Ridge(float width, float base, const std::vector<Wave>& waves, bool peaks, int samples) {
    // Samples on a grid aligned with the tile, so the samples at x and x + width coincide.
    int extra = samples / 10 + 2;
    // samples must be positive, as it is the divisor here. With samples = 100, extra is 12, so 125
    // heights run from -12 to 112 steps and the outline's cut ends stay outside the tile.
    float step = width / float(samples);
    std::vector<float> h;
    for (int i = -extra; i <= samples + extra; ++i)
        h.push_back(RidgeHeight(width, base, waves, peaks, step * float(i)));
    // The start offset puts the entry at index extra exactly on x = 0.
    return Shape::Terrain(-step * float(extra), step, std::move(h), -1);
}

// --- objects ---

Shape RoundTree(Vector2 foot, float height, ArtRandom& rng) {
    // Only the canopy is built here; its core circle spans 0.32 to 0.92 of the height, so the stem
    // has to come from a separate shape such as Trunk.
    Vector2 c{foot.x, foot.y + height * 0.62f};
    float r = height * 0.3f;
    Shape canopy = Shape::Circle(c, r);
    int blobs = 4;
    for (int i = 0; i < blobs; ++i) {
        // Spreads the blobs over the upper half at about 18, 66, 114 and 162 degrees before
        // jitter. The divisor needs at least two blobs.
        float a = kPi * (0.1f + 0.8f * float(i) / float(blobs - 1)) + rng.Range(-0.15f, 0.15f);
        Vector2 p{c.x + std::cos(a) * r * 0.75f, c.y + std::sin(a) * r * 0.55f - r * 0.1f};
        canopy.SmoothUnion(Shape::Circle(p, r * rng.Range(0.55f, 0.75f)), r * 0.2f);
    }
    return canopy;
}

Shape Trunk(Vector2 foot, float height, float width) {
    // Starts 0.2 below the foot so that no gap opens where the ground dips slightly.
    return Shape::Tapered({foot.x, foot.y - 0.2f}, {foot.x, foot.y + height}, width * 0.5f,
                          width * 0.3f);
}

Shape Pine(Vector2 foot, float height, float width) {
    Shape tree;
    for (int i = 0; i < 3; ++i) {
        // The tiers start at 0.18, 0.42 and 0.66 of the height and end at 0.60, 0.81 and 1.02, so
        // each overlaps the one below and the tip ends slightly above height.
        float y0 = foot.y + height * (0.18f + 0.24f * i);
        float w = width * (1.0f - 0.24f * i) * 0.5f;
        float top = y0 + height * (0.42f - 0.03f * i);
        tree.Union(Shape::Polygon({{foot.x - w, y0}, {foot.x + w, y0}, {foot.x, top}})
                       .Inflate(width * 0.03f));
    }
    // The stem reaches 0.25 of the height, past the lowest tier's base at 0.18, which keeps the
    // two joined.
    tree.Union(Shape::Box({foot.x - width * 0.07f, foot.y - 0.2f},
                          {foot.x + width * 0.07f, foot.y + height * 0.25f}));
    return tree;
}

Shape DeadTree(Vector2 foot, float height, ArtRandom& rng) {
    float w = height * 0.06f;
    Shape t = Shape::Tapered({foot.x, foot.y - 0.2f},
                             {foot.x + rng.Range(-0.2f, 0.2f), foot.y + height}, w, w * 0.25f);
    for (int i = 0; i < 4; ++i) {
        // Branches leave at 0.40, 0.54, 0.68 and 0.82 of the height, alternating right and left.
        // With its twig the top one can reach about 1.17 times height.
        float y = foot.y + height * (0.4f + 0.14f * i);
        float side = i % 2 == 0 ? 1.0f : -1.0f;
        Vector2 a{foot.x, y};
        Vector2 b{foot.x + side * height * rng.Range(0.22f, 0.35f),
                  y + height * rng.Range(0.12f, 0.25f)};
        t.Union(Shape::Tapered(a, b, w * 0.55f, w * 0.15f));
        // The twig starts with the width the branch ends on, so the joint has no step.
        t.Union(Shape::Tapered(b, b + Vector2{side * height * 0.08f, height * 0.1f}, w * 0.15f,
                               w * 0.05f));
    }
    return t;
}

Shape Palm(Vector2 foot, float height, ArtRandom& rng) {
    // Only the leaves are returned, so a stem drawn separately must end at this shifted point to
    // meet them.
    Vector2 top{foot.x + height * 0.15f, foot.y + height};
    Shape leaves;
    for (int i = 0; i < 6; ++i) {
        float a = kPi * (0.05f + 0.9f * float(i) / 5.0f) + rng.Range(-0.1f, 0.1f);
        float len = height * rng.Range(0.38f, 0.5f);
        Vector2 mid =
            top + Vector2{std::cos(a) * len * 0.55f, std::sin(a) * len * 0.35f + len * 0.1f};
        // Each leaf rises to mid and then droops: the 0.3 drop outweighs the largest 0.25 lift, so
        // the tip is always below the crown point.
        Vector2 tip = top + Vector2{std::cos(a) * len, std::sin(a) * len * 0.25f - len * 0.3f};
        leaves.Union(Shape::Tapered(top, mid, height * 0.05f, height * 0.06f));
        leaves.Union(Shape::Tapered(mid, tip, height * 0.06f, height * 0.01f));
    }
    return leaves;
}

Shape Cloud(Vector2 c, float width, ArtRandom& rng) {
    float r = width * 0.22f;
    Shape cloud = Shape::Ellipse(c, {width * 0.5f, r * 0.8f});
    int puffs = 4;
    for (int i = 0; i < puffs; ++i) {
        float x = c.x - width * 0.32f + width * 0.64f * float(i) / float(puffs - 1);
        // The two middle puffs are larger, which gives the cloud a domed outline.
        float pr = r * (i == 1 || i == 2 ? rng.Range(1.0f, 1.35f) : rng.Range(0.7f, 0.9f));
        cloud.SmoothUnion(Shape::Circle({x, c.y + pr * 0.45f}, pr), r * 0.3f);
    }
    // Cuts everything below 0.55 r under the centre to give a flat base; the box's other sides lie
    // beyond the puffs and trim nothing.
    return cloud.Intersect(Shape::Box({c.x - width, c.y - r * 0.55f}, {c.x + width, c.y + width}));
}

Shape Rock(Vector2 foot, float width, float height, ArtRandom& rng) {
    std::vector<Vector2> pts;
    int n = 9;
    for (int i = 0; i <= n; ++i) {
        float a = kPi * float(i) / float(n);
        // One factor scales both coordinates, so a point moves in or out along its own ray and the
        // outline stays in angular order.
        float k = rng.Range(0.82f, 1.05f);
        pts.push_back({foot.x + std::cos(a) * width * 0.5f * k, foot.y + std::sin(a) * height * k});
    }
    pts.push_back({foot.x - width * 0.5f, foot.y - 0.3f});
    pts.push_back({foot.x + width * 0.5f, foot.y - 0.3f});
    // The arc fills pts[0] to pts[n] from right to left, followed by the left base corner at n + 1
    // and the right one at n + 2. Starting from the right corner and ending on the left walks the
    // outline once without crossing itself.
    std::vector<Vector2> ordered = {pts[n + 2]};
    for (int i = 0; i <= n; ++i) ordered.push_back(pts[size_t(i)]);
    ordered.push_back(pts[n + 1]);
    return Shape::Polygon(std::move(ordered)).Inflate(width * 0.03f);
}

Shape Tuft(Vector2 foot, float height, int blades, ArtRandom& rng) {
    Shape t;
    for (int i = 0; i < blades; ++i) {
        // Centres the fan on the foot: five blades lean from -0.7 to 0.7 before jitter, and a
        // single blade gets only the jitter.
        float lean = (float(i) - (blades - 1) * 0.5f) * 0.35f + rng.Range(-0.1f, 0.1f);
        Vector2 tip{foot.x + lean * height * 0.6f, foot.y + height * rng.Range(0.7f, 1.0f)};
        t.Union(Shape::Tapered({foot.x + lean * height * 0.15f, foot.y - 0.1f}, tip, height * 0.12f,
                               height * 0.02f));
    }
    return t;
}

Shape Tower(Vector2 foot, float width, float height, bool pointed) {
    // Half the width, not the height.
    float h = width * 0.5f;
    Shape t = Shape::Box({foot.x - h, foot.y - 0.3f}, {foot.x + h, foot.y + height});
    if (pointed) {
        // The roof overhangs the walls by a quarter of h per side and rises 1.3 widths above
        // height, so height measures the walls alone.
        t.Union(Shape::Polygon({{foot.x - h * 1.25f, foot.y + height},
                                {foot.x + h * 1.25f, foot.y + height},
                                {foot.x, foot.y + height + width * 1.3f}}));
    } else {
        t.Union(Shape::Box({foot.x - h * 1.15f, foot.y + height - width * 0.15f},
                           {foot.x + h * 1.15f, foot.y + height}));
        int merlons = 3;
        for (int i = 0; i < merlons; ++i) {
            // Centres each merlon in a third of the lip, at about -0.77 h, 0 and 0.77 h. Their
            // half width is 0.26 h, which leaves gaps between them and keeps the outer ones within
            // the lip.
            float x = foot.x - h * 1.15f + (h * 2.3f) * (float(i) + 0.5f) / float(merlons);
            t.Union(Shape::Box({x - width * 0.13f, foot.y + height},
                               {x + width * 0.13f, foot.y + height + width * 0.25f}));
        }
    }
    return t;
}

// --- styles ---

Style FarStyle(Color fill) {
    Style s = Style::Inked(fill, 1.0f);
    // The outline is mixed from the fill alone, without kInk, so it stays close to the
    // silhouette's own colour.
    s.lineColor = Mix(fill, Darken(fill, 0.5f), 0.6f);
    return s;
}

Style MidStyle(Color fill) {
    Style s = Style::Toon(fill, 1.3f, 2.0f, 0.0f);
    // Blends some kInk into a darkened fill, a step between FarStyle's tinted line and NearStyle,
    // which keeps the line colour that Toon sets.
    s.lineColor = Mix(Darken(fill, 0.55f), kInk, 0.3f);
    return s;
}

Style NearStyle(Color fill) {
    return Style::Toon(fill, 1.6f, 2.2f, 0.8f);
}

}  // namespace art
