// Rasterising shapes from their signed distance: coverage, outline and cel bands per pixel.
#include "art/Painter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// The light comes from the upper left of the canvas: bands are offsets along this direction.
constexpr Vector2 kLightToShadow{0.70710678f, 0.70710678f};

}  // namespace

// --- Paint and Style ---

Paint Paint::Linear(Color a, Color b, Vector2 from, Vector2 to) {
    Paint p;
    p.a = a, p.b = b, p.from = from, p.to = to, p.gradient = true;
    return p;
}

Color Paint::At(Vector2 p) const {
    if (!gradient) return a;
    Vector2 axis = to - from;
    float l2 = Dot(axis, axis);
    // Projects p on the axis and holds the end colours beyond it. From (0,0) to (10,0), the point
    // (2.5,7) gives 25 / 100 = 0.25. A zero-length axis yields colour a instead of dividing by
    // zero.
    float t = l2 > 0 ? Clamp01(Dot(p - from, axis) / l2) : 0.0f;
    return Mix(a, b, t);
}

Style Style::Flat(Paint fill, float opacity) {
    Style s;
    s.fill = fill;
    s.opacity = opacity;
    return s;
}

Style Style::Inked(Paint fill, float line) {
    Style s;
    s.fill = fill;
    s.line = line;
    return s;
}

Style Style::Toon(Paint fill, float line, float shade, float light) {
    Style s;
    s.fill = fill;
    s.line = line;
    s.shade = shade;
    s.light = light;
    return s;
}

// --- Affine ---

Affine Affine::Then(const Affine& m) const {
    // The result applies m first and this transform second, so the order of the operands matters.
    Affine r;
    r.a = a * m.a + c * m.b;
    r.b = b * m.a + d * m.b;
    r.c = a * m.c + c * m.d;
    r.d = b * m.c + d * m.d;
    r.tx = a * m.tx + c * m.ty + tx;
    r.ty = b * m.tx + d * m.ty + ty;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    assert(det != 0);
    float id = 1.0f / det;
    Affine r;
    r.a = d * id, r.b = -b * id, r.c = -c * id, r.d = a * id;
    // The inverse must undo the translation after the linear part is inverted, hence the offset is
    // passed through the new matrix and negated.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// The square root of the area factor, so a mirrored transform still gives a positive scale:
// factors -2 and 2 have determinant -4 and scale 2.
float Affine::scale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

// --- Painter ---

Painter::Painter(int width, int height, float density)
    : Painter(width, height, density, 0, height) {}

// Holds pixels only for `rows` rows from firstRow, while all coordinates stay those of the full
// canvas. The same drawing calls can therefore be repeated on separate bands.
Painter::Painter(int width, int height, float density, int firstRow, int rows)
    : width_(width),
      height_(height),
      firstRow_(firstRow),
      rows_(rows),
      density_(density),
      px_(size_t(width) * size_t(rows)) {
    assert(width > 0 && height > 0 && rows > 0 && firstRow >= 0 && firstRow + rows <= height);
}

// The new step goes on the inner side of the current transform, so it moves along the axes already
// rotated and scaled by earlier calls.
void Painter::Translate(float x, float y) {
    Affine t;
    t.tx = x, t.ty = y;
    transform_ = transform_.Then(t);
}

void Painter::Rotate(float degrees) {
    float r = degrees * eng::kPi / 180.0f;
    Affine t;
    // At 90 degrees the point (1,0) goes to (0,1), so positive angles turn x towards higher rows.
    t.a = std::cos(r), t.b = std::sin(r), t.c = -std::sin(r), t.d = std::cos(r);
    transform_ = transform_.Then(t);
}

void Painter::Scale(float sx, float sy) {
    // Both factors must have the same size, because Draw converts distances with a single scale.
    // Signs may differ, which mirrors the shape.
    assert(std::fabs(std::fabs(sx) - std::fabs(sy)) < 1e-4f * std::fabs(sx));
    Affine t;
    t.a = sx, t.d = sy;
    transform_ = transform_.Then(t);
}

void Painter::Pop() {
    // Each Pop needs a transform saved earlier; it discards every change made to the transform
    // since then.
    assert(!stack_.empty());
    transform_ = stack_.back();
    stack_.pop_back();
}

Bounds Painter::CanvasBounds(const Bounds& b) const {
    Bounds out;
    if (b.empty()) return out;
    // All four corners are needed, since under a rotation any of them can become an extreme of the
    // box.
    out.Add(transform_.Apply({b.minX, b.minY}));
    out.Add(transform_.Apply({b.maxX, b.minY}));
    out.Add(transform_.Apply({b.minX, b.maxY}));
    out.Add(transform_.Apply({b.maxX, b.maxY}));
    return out;
}

// Calls f(x, y, sample) for every pixel of the canvas box, where `sample` is the canvas point at
// which the shape is evaluated (the pixel centre, shifted by a tile width for wrapped copies).
template <class F>
void Painter::ForEachPixel(const Bounds& box, F&& f) {
    if (box.empty()) return;
    // Clips to the rows this painter holds, which is what keeps Blend inside px_. The box is
    // rounded outwards, so f must itself reject pixels it does not want.
    int y0 = std::max(firstRow_, int(std::floor(box.minY)));
    int y1 = std::min(firstRow_ + rows_ - 1, int(std::ceil(box.maxY)));
    // With width 100, a shape over x 95 to 105 is also drawn shifted by -100: pixels 0 to 5 sample
    // at x + 0.5 + 100 and show the part that left on the right.
    float shifts[3] = {0, float(width_), -float(width_)};
    int copies = wrapX_ ? 3 : 1;
    for (int c = 0; c < copies; ++c) {
        float s = shifts[c];
        int x0 = std::max(0, int(std::floor(box.minX + s)));
        int x1 = std::min(width_ - 1, int(std::ceil(box.maxX + s)));
        if (x0 > x1) continue;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) f(x, y, Vector2{x + 0.5f - s, y + 0.5f});
    }
}

void Painter::Blend(int x, int y, Color c, float alpha) {
    if (alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    // Pixels are stored with colour already multiplied by alpha, and rows count from firstRow_.
    // There is no range check here, so callers must pass clipped coordinates.
    Px& d = px_[size_t(y - firstRow_) * size_t(width_) + size_t(x)];
    float k = 1 - alpha;
    d.r = c.r * alpha + d.r * k;
    d.g = c.g * alpha + d.g * k;
    d.b = c.b * alpha + d.b * k;
    d.a = alpha + d.a * k;
}

void Painter::Draw(const Shape& shape, const Style& style) {
    if (shape.empty() || style.opacity <= 0) return;
    Affine inv = transform_.Inverse();
    float scale = transform_.scale();
    // Line and band widths scale with density but not with the transform, so enlarging a shape
    // does not thicken its outline.
    float line = style.line * density_;
    float shade = style.shade * density_;
    float light = style.light * density_;
    // Band tests move the sample along the light direction; in shape units that is a fixed delta.
    Vector2 shadeDelta{(inv.a * kLightToShadow.x + inv.c * kLightToShadow.y) * shade,
                       (inv.b * kLightToShadow.x + inv.d * kLightToShadow.y) * shade};
    // Points the opposite way to shadeDelta. Only the linear part of the inverse is used, because
    // an offset must not pick up the translation.
    Vector2 lightDelta{-(inv.a * kLightToShadow.x + inv.c * kLightToShadow.y) * light,
                       -(inv.b * kLightToShadow.x + inv.d * kLightToShadow.y) * light};
    // A band colour with zero alpha means that the band's colour is derived from the fill.
    bool autoShade = style.shadeColor.a <= 0, autoLight = style.lightColor.a <= 0;

    // The margin leaves room for the softened edge, which reaches half a pixel outside the shape.
    Bounds box = CanvasBounds(shape.bounds()).Inflated(1.5f);
    ForEachPixel(box, [&](int x, int y, Vector2 sample) {
        Vector2 q = inv.Apply(sample);
        // Distance is negative inside; multiplying by the scale turns it into canvas pixels, the
        // unit of every width below.
        float d = shape.Distance(q) * scale;
        if (d >= 0.5f) return;
        // A pixel centre exactly on the edge gets 0.5; one half a pixel inside gets full coverage.
        float coverage = Clamp01(0.5f - d);
        Color c = style.fill.At(q);
        float shadeT = 0;
        // Deeper inside than a band is wide, the shifted sample is inside too: no band there.
        if (shade > 0 && d > -(shade + 1)) {
            // The sample is moved towards the shadow side; where that takes it out of the shape,
            // the pixel lies in the shadow band. A moved sample on the edge gives 0.5, which
            // softens the band's border.
            shadeT = Clamp01(shape.Distance(q + shadeDelta) * scale + 0.5f);
            if (shadeT > 0) c = Mix(c, autoShade ? ShadowFor(c) : style.shadeColor, shadeT);
        }
        if (light > 0 && d > -(light + 1)) {
            // The highlight is weakened by the shadow already laid, so on thin parts where both
            // bands meet the shadow wins.
            float t = Clamp01(shape.Distance(q + lightDelta) * scale + 0.5f) * (1 - shadeT);
            if (t > 0) c = Mix(c, autoLight ? HighlightFor(c) : style.lightColor, t);
        }
        if (line > 0) {
            // The outline lies inside the edge. With line = 2, d = -1 gives inner 0 (pure line
            // colour), d = -2 gives 0.5 and d = -3 gives 1 (pure fill).
            float inner = Clamp01(0.5f - (d + line));
            c = Mix(style.lineColor.a > 0 ? style.lineColor : InkFor(c), c, inner);
        }
        Blend(x, y, c, coverage * c.a * style.opacity);
    });
}

// Unlike the widths in a Style, radius is in shape units and grows with the transform.
void Painter::Glow(const Shape& shape, Color color, float radius) {
    if (shape.empty() || radius <= 0) return;
    Affine inv = transform_.Inverse();
    // The radius is added before the transform, as it is in shape units; the last pixel is added
    // after it, in canvas units.
    Bounds box = CanvasBounds(shape.bounds().Inflated(radius)).Inflated(1);
    ForEachPixel(box, [&](int x, int y, Vector2 sample) {
        float d = shape.Distance(inv.Apply(sample));
        if (d >= radius) return;
        float t = d <= 0 ? 1.0f : 1.0f - d / radius;
        // The square makes the glow fade fast at first: halfway out, t is 0.5 and the strength
        // 0.25. Inside the shape it is full.
        Blend(x, y, color, color.a * t * t);
    });
}

void Painter::VerticalGradient(const std::vector<std::pair<float, Color>>& stops) {
    assert(!stops.empty());
    for (int y = firstRow_; y < firstRow_ + rows_; ++y) {
        // Measured against the full canvas height, not the band's, so neighbouring bands continue
        // the same gradient.
        float t = (y + 0.5f) / float(height_);
        Color c = stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i) {
            // Stops must be in ascending order. Between stops at 0.2 and 0.6, t = 0.3 gives u =
            // 0.25. Above the first stop u clamps to 0, below the last its colour stays, and two
            // stops at one position make a hard step.
            if (t <= stops[i].first) {
                float span = stops[i].first - stops[i - 1].first;
                float u = span > 0 ? Clamp01((t - stops[i - 1].first) / span) : 1.0f;
                c = Mix(stops[i - 1].second, stops[i].second, u);
                break;
            }
            c = stops[i].second;
        }
        for (int x = 0; x < width_; ++x) Blend(x, y, c, c.a);
    }
}

void Painter::Clear(Color c) {
    // Multiplied by alpha to match the stored form. This replaces what was there, whereas a
    // transparent colour passed to Blend would leave it.
    Px p{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    std::fill(px_.begin(), px_.end(), p);
}

void Painter::DrawImage(const eng::Image& image, Vector2 at, float unitsPerPixel) {
    if (image.empty()) return;
    Bounds local{at.x, at.y, at.x + image.width * unitsPerPixel,
                 at.y + image.height * unitsPerPixel};
    Affine inv = transform_.Inverse();
    // Image pixels per canvas pixel: above about 1.3 the image is shrunk, so take 2 x 2 samples.
    float footprint = 1.0f / (transform_.scale() * unitsPerPixel);
    // At scale 1 with unitsPerPixel 0.5 the footprint is 2, so four samples are averaged.
    int taps = footprint > 1.3f ? 2 : 1;
    auto fetch = [&](int ix, int iy) -> Px {  // clamped to the edge, like the atlas gutters
        ix = std::clamp(ix, 0, image.width - 1);
        iy = std::clamp(iy, 0, image.height - 1);
        const eng::Rgba8& s = image.at(ix, iy);
        // Colour is multiplied by alpha before mixing, so hidden colours of transparent pixels do
        // not tint the edges.
        float a = s.a / 255.0f;
        return {s.r / 255.0f * a, s.g / 255.0f * a, s.b / 255.0f * a, a};
    };
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    auto bilinear = [&](float u, float v) -> Px {
        // Floor rather than a plain cast, which would round towards zero: u = -0.3 must give iu =
        // -1 and fu = 0.7.
        int iu = int(std::floor(u)), iv = int(std::floor(v));
        float fu = u - iu, fv = v - iv;
        Px p00 = fetch(iu, iv), p10 = fetch(iu + 1, iv), p01 = fetch(iu, iv + 1),
           p11 = fetch(iu + 1, iv + 1);
        return {lerp(lerp(p00.r, p10.r, fu), lerp(p01.r, p11.r, fu), fv),
                lerp(lerp(p00.g, p10.g, fu), lerp(p01.g, p11.g, fu), fv),
                lerp(lerp(p00.b, p10.b, fu), lerp(p01.b, p11.b, fu), fv),
                lerp(lerp(p00.a, p10.a, fu), lerp(p01.a, p11.a, fu), fv)};
    };
    ForEachPixel(CanvasBounds(local).Inflated(1), [&](int x, int y, Vector2 sample) {
        // A canvas pixel belongs to the image when its centre lies inside the image's rectangle,
        // so pictures laid edge to edge cover every pixel exactly once.
        Vector2 q = inv.Apply(sample);
        float cu = (q.x - at.x) / unitsPerPixel, cv = (q.y - at.y) / unitsPerPixel;
        // Left and top edges are included, right and bottom are not, so a centre on a shared edge
        // goes to one picture only.
        if (cu < 0 || cv < 0 || cu >= image.width || cv >= image.height) return;
        Px s;
        for (int ty = 0; ty < taps; ++ty)
            for (int tx = 0; tx < taps; ++tx) {
                // The four samples sit a quarter pixel either side of the centre in x and y.
                Vector2 sub =
                    taps == 1 ? sample : sample + Vector2{(tx - 0.5f) * 0.5f, (ty - 0.5f) * 0.5f};
                Vector2 qs = inv.Apply(sub);
                // Image pixel centres lie at half coordinates, so 0.5 is taken off to make whole
                // numbers fall on them.
                Px p = bilinear((qs.x - at.x) / unitsPerPixel - 0.5f,
                                (qs.y - at.y) / unitsPerPixel - 0.5f);
                s.r += p.r, s.g += p.g, s.b += p.b, s.a += p.a;
            }
        float n = float(taps * taps);
        s.r /= n, s.g /= n, s.b /= n, s.a /= n;
        if (s.a <= 0) return;
        // Divides the alpha back out because Blend multiplies by it again.
        Blend(x, y, Color{s.r / s.a, s.g / s.a, s.b / s.a, 1}, s.a);
    });
}

// y is a row of the full canvas and must lie in this band; x is not checked. The stored colour is
// divided by alpha on the way out.
Color Painter::Get(int x, int y) const {
    assert(y >= firstRow_ && y < firstRow_ + rows_);
    const Px& p = px_[size_t(y - firstRow_) * size_t(width_) + size_t(x)];
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

eng::Image Painter::ToImage() const {
    // Only the band's rows are returned: image row 0 is canvas row firstRow_.
    eng::Image img(width_, rows_);
    auto to8 = [](float v) { return uint8_t(Clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px_.size(); ++i) {
        const Px& p = px_[i];
        if (p.a <= 0) continue;
        float inv = 1.0f / p.a;
        // Very faint pixels can round to alpha 0 here, and the bleed below then treats them as
        // transparent.
        img.pixels[i] = {to8(p.r * inv), to8(p.g * inv), to8(p.b * inv), to8(p.a)};
    }
    // Colour bleed into the transparent rim so that filtering blends towards the edge colour.
    // In place: only colours of transparent pixels change, and only visible ones are read.
    // Most transparent pixels lie far from any visible one: a dilated mask of the visible pixels
    // (cheap byte passes) picks the few that have a visible neighbour.
    const int w = width_, h = rows_;
    eng::Rgba8* px = img.pixels.data();
    std::vector<uint8_t> across(size_t(w) * size_t(h));  // a visible pixel in the row, x-1..x+1
    for (int y = 0; y < h; ++y) {
        const eng::Rgba8* row = px + size_t(y) * size_t(w);
        uint8_t* out = across.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            // OR-ing the alphas gives a non-zero byte exactly when at least one of the three is
            // visible.
            uint8_t v = row[x].a;
            if (x > 0) v |= row[x - 1].a;
            if (x + 1 < w) v |= row[x + 1].a;
            out[x] = v;
        }
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* mid = across.data() + size_t(y) * size_t(w);
        // On the first and last rows the missing neighbour is replaced by the row itself, which
        // adds nothing to the mask.
        const uint8_t* up = y > 0 ? mid - w : mid;
        const uint8_t* down = y + 1 < h ? mid + w : mid;
        int y0 = std::max(0, y - 1), y1 = std::min(h - 1, y + 1);
        for (int x = 0; x < w; ++x) {
            // Passing this test and the next means that one of the eight neighbours is visible, so
            // n is at least 1 at the division below.
            if ((up[x] | mid[x] | down[x]) == 0) continue;
            eng::Rgba8& d = px[size_t(y) * size_t(w) + size_t(x)];
            if (d.a != 0) continue;
            int x0 = std::max(0, x - 1), x1 = std::min(w - 1, x + 1);
            int r = 0, g = 0, b = 0, n = 0;
            for (int ny = y0; ny <= y1; ++ny) {
                const eng::Rgba8* row = px + size_t(ny) * size_t(w);
                for (int nx = x0; nx <= x1; ++nx) {
                    const eng::Rgba8& s = row[nx];
                    if (s.a == 0) continue;
                    r += s.r, g += s.g, b += s.b, ++n;
                }
            }
            // Alpha must stay 0: it keeps the pixel invisible and stops later pixels from
            // averaging this borrowed colour.
            d = {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 0};
        }
    }
    return img;
}

}  // namespace art
