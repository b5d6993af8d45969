// Replaying recorded shapes into a canvas sized from their bounds.
#include "art/Sketch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/Palette.h"

namespace art {

// An empty shape is dropped before anything is recorded, so it affects neither the bounds nor
// empty(). The line width is tracked apart from the bounds because it is in screen pixels while
// they are in world units.
void Sketch::Draw(const Shape& shape, const Style& style) {
    if (shape.empty()) return;
    Step s;
    s.shape = shape;
    s.style = style;
    bounds_.Add(shape.bounds());
    maxLine_ = std::max(maxLine_, style.line);
    steps_.push_back(std::move(s));
}

void Sketch::Glow(const Shape& shape, eng::Color color, float radius) {
    if (shape.empty()) return;
    Step s;
    s.shape = shape;
    s.glow = color;
    s.glowRadius = radius;
    // The bounds grow by the glow radius, or the halo would be cut off at the canvas edge.
    bounds_.Add(shape.bounds().Inflated(radius));
    steps_.push_back(std::move(s));
}

void Sketch::Custom(const Bounds& extent, std::function<void(Painter&)> paint) {
    Step s;
    s.custom = std::move(paint);
    bounds_.Add(extent);
    steps_.push_back(std::move(s));
}

void Sketch::Replay(Painter& painter) const {
    // Steps run in recorded order, so later ones paint over earlier ones. A positive glowRadius is
    // what marks a Glow step, since Draw leaves it at 0.
    for (const Step& s : steps_) {
        if (s.custom)
            s.custom(painter);
        else if (s.glowRadius > 0)
            painter.Glow(s.shape, s.glow, s.glowRadius);
        else
            painter.Draw(s.shape, s.style);
    }
}

Picture Sketch::Rasterize(float ppu, eng::Vector2 pivot, const Bounds& extra, float line) const {
    Bounds b = bounds_;
    b.Add(extra);
    float density = ppu / kScreenPixelsPerUnit;
    // Outlines reach past the bounds, so the widest one is converted to canvas pixels and two
    // spare pixels are added: a 1.6 line at density 2 gives ceil(3.2) + 2 = 6 pixels per side.
    int margin = int(std::ceil(std::max(maxLine_, line) * density)) + 2;
    int w = std::max(1, int(std::ceil(b.width() * ppu)) + 2 * margin);
    int h = std::max(1, int(std::ceil(b.height() * ppu)) + 2 * margin);
    Painter painter(w, h, density);
    float left = b.minX * ppu - margin;  // canvas x 0 in world pixels
    float top = b.maxY * ppu + margin;   // canvas y 0 in world pixels (y up)
    painter.Translate(-left, top);
    // The negative y scale flips world up to canvas down. With minX -1, ppu 40 and margin 6, left
    // is -46 and x = -1 lands on canvas x 6.
    painter.Scale(ppu, -ppu);
    Replay(painter);
    Picture pic;
    pic.image = painter.ToImage();
    pic.pixelsPerUnit = ppu;
    float bottom = top - float(h);
    pic.pivot = {(pivot.x * ppu - left) / float(w), (pivot.y * ppu - bottom) / float(h)};
    return pic;
}

Picture Sketch::RasterizeFitted(int size, float degrees, float ppu, float fitSpan) const {
    // Bounds of the turned sketch, from the corners of its box.
    float r = degrees * eng::kPi / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    Bounds turned;
    for (eng::Vector2 p : {eng::Vector2{bounds_.minX, bounds_.minY},
                           {bounds_.maxX, bounds_.minY},
                           {bounds_.minX, bounds_.maxY},
                           {bounds_.maxX, bounds_.maxY}})
        turned.Add(eng::Vector2{p.x * cs - p.y * sn, p.x * sn + p.y * cs});
    // The turned corners enclose the turned sketch, though not always tightly.
    float span = std::max(turned.width(), turned.height());
    if (fitSpan > 0)
        span = std::max(span, fitSpan * 0.7071f);  // turned 45 degrees: ~0.71 of the length
    // The factor 0.86 leaves 7% of the square free on either side for outlines, and the 1e-3 floor
    // prevents a division by zero.
    float fitScale = (size * 0.86f) / std::max(span, 1e-3f);  // canvas px per world unit
    float density = fitScale / kScreenPixelsPerUnit;
    Painter painter(size, size, density);
    eng::Vector2 mid{(turned.minX + turned.maxX) * 0.5f, (turned.minY + turned.maxY) * 0.5f};
    painter.Translate(size * 0.5f, size * 0.5f);
    painter.Scale(fitScale, -fitScale);
    painter.Translate(-mid.x, -mid.y);
    // Transforms reach a point in reverse order of the calls: the sketch is turned first, then
    // centred by mid, which was measured on the turned box.
    painter.Rotate(degrees);
    Replay(painter);
    Picture pic;
    pic.image = painter.ToImage();
    // The drawing used fitScale; ppu only tells the sprite how large to appear.
    pic.pixelsPerUnit = ppu;
    pic.pivot = {0.5f, 0.5f};
    return pic;
}

}  // namespace art

namespace art {

Picture TurnPicture(const Picture& src, int size, float degrees, float span, float ppu) {
    // Source extent in its own units, and the turned extent of that rectangle.
    float w = src.image.width / src.pixelsPerUnit, h = src.image.height / src.pixelsPerUnit;
    float r = degrees * eng::kPi / 180.0f;
    // Absolute values make the extent formula hold for any angle: 1 x 3 units at 45 degrees spans
    // (1 + 3) * 0.7071 = 2.83.
    float cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    float turned = std::max(w * cs + h * sn, w * sn + h * cs);
    float fit = std::max(turned, span * 0.7071f);
    float scale = size * 0.9f / fit;  // canvas px per source unit
    Painter painter(size, size, scale / kScreenPixelsPerUnit);
    painter.Translate(size * 0.5f, size * 0.5f);
    painter.Scale(scale, scale);
    painter.Rotate(-degrees);  // canvas y points down: turn the other way to turn on screen
    painter.Translate(-w * 0.5f, -h * 0.5f);
    painter.DrawImage(src.image, {0, 0}, 1 / src.pixelsPerUnit);
    Picture pic;
    pic.image = painter.ToImage();
    pic.pixelsPerUnit = ppu;
    pic.pivot = {0.5f, 0.5f};
    return pic;
}

}  // namespace art
