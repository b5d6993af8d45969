#pragma once
// Painter: draws antialiased, outlined, cel-shaded shapes into an RGBA canvas. Every procedural
// picture of the game goes through it, so all of them share one look: flat fills, a dark outline
// of the house ink, one shadow band on the lower right and one highlight band on the upper left
// (the light always comes from the upper left of the canvas, however a shape is turned).
//
// Coordinates: canvas pixels, x right, y down, (0, 0) the top-left corner of the top-left pixel.
// A similarity transform (translate, rotate, uniform scale, optionally mirrored) maps shape units
// to canvas pixels, so a picture can be described in world units with y up and drawn at any
// density. Line and band widths are in reference screen pixels (1280 x 720): the canvas density
// turns them into canvas pixels, so outlines look equally heavy on screen at every resolution.
#include <utility>
#include <vector>

#include "art/Palette.h"
#include "art/Shape.h"
#include "engine/render/Image.h"

namespace art {

/// What fills a shape: one colour, or a linear gradient between two points in shape units.
struct Paint {
    eng::Color a = eng::Color::White();
    eng::Color b = eng::Color::White();
    eng::Vector2 from, to;
    bool gradient = false;

    Paint() = default;
    Paint(eng::Color c) : a(c), b(c) {}  // NOLINT: a colour is a paint
    static Paint Linear(eng::Color a, eng::Color b, eng::Vector2 from, eng::Vector2 to);
    eng::Color At(eng::Vector2 p) const;
};

/// How a shape is filled, outlined and shaded. Widths in reference screen pixels.
struct Style {
    Paint fill;
    float line = 0;                     ///< outline width (0: none)
    eng::Color lineColor{0, 0, 0, 0};   ///< alpha 0: InkFor(fill)
    float shade = 0;                    ///< width of the shadow band (lower right)
    float light = 0;                    ///< width of the highlight band (upper left)
    eng::Color shadeColor{0, 0, 0, 0};  ///< alpha 0: ShadowFor(fill)
    eng::Color lightColor{0, 0, 0, 0};  ///< alpha 0: HighlightFor(fill)
    float opacity = 1;

    /// Flat fill, no outline.
    static Style Flat(Paint fill, float opacity = 1);
    /// Fill with the house outline.
    static Style Inked(Paint fill, float line);
    /// Fill, outline and the two cel bands.
    static Style Toon(Paint fill, float line, float shade, float light = 0);
};

/// Similarity transform: canvas = [a c; b d] * shape + t.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    eng::Vector2 Apply(eng::Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    Affine Then(const Affine& inner) const;  ///< this * inner (inner applied first)
    Affine Inverse() const;
    float scale() const;  ///< canvas pixels per shape unit
};

class Painter {
public:
    /// A transparent canvas. `density`: canvas pixels per reference screen pixel.
    Painter(int width, int height, float density = 1);
    /// Only rows `firstRow` .. `firstRow + rows - 1` of that canvas: everything is drawn in the
    /// whole canvas's coordinates, and a pixel of the band comes out as it would on the whole
    /// canvas (big pictures are painted a band at a time to keep few float pixels alive).
    Painter(int width, int height, float density, int firstRow, int rows);

    int width() const { return width_; }
    int height() const { return height_; }
    float density() const { return density_; }

    // --- transform (applies to every later shape) ---
    void Translate(float x, float y);
    void Rotate(float degrees);      ///< counter-clockwise on screen when y points up
    void Scale(float sx, float sy);  ///< |sx| must equal |sy|; a negative sy flips y up
    void ResetTransform() { transform_ = {}; }
    const Affine& transform() const { return transform_; }
    void SetTransform(const Affine& t) { transform_ = t; }
    void Push() { stack_.push_back(transform_); }
    void Pop();

    /// Tiles: a shape that crosses the left or right edge is also drawn on the other side, so
    /// the canvas repeats seamlessly left to right.
    void SetWrapX(bool wrap) { wrapX_ = wrap; }

    // --- drawing ---
    void Draw(const Shape& shape, const Style& style);
    void Fill(const Shape& shape, Paint paint, float opacity = 1) {
        Draw(shape, Style::Flat(paint, opacity));
    }
    /// A soft halo: full `color` inside the shape, fading out over `radius` shape units.
    void Glow(const Shape& shape, eng::Color color, float radius);
    /// Fills the whole canvas top to bottom: stops are (0 = top .. 1 = bottom, colour).
    void VerticalGradient(const std::vector<std::pair<float, eng::Color>>& stops);
    void Clear(eng::Color color);
    /// Composites a straight-alpha image whose top-left corner sits at shape point `at`, drawn
    /// `unitsPerPixel` shape units per image pixel (bilinear, through the current transform).
    void DrawImage(const eng::Image& image, eng::Vector2 at, float unitsPerPixel);

    // --- pixels ---
    /// Straight-alpha colour of a canvas pixel (a row of the band).
    eng::Color Get(int x, int y) const;
    /// The canvas (a band: its rows) as RGBA8; fully transparent pixels next to visible ones take
    /// their neighbours' colour, so linear filtering does not darken the edges.
    eng::Image ToImage() const;

private:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;
    };  // premultiplied
    void Blend(int x, int y, eng::Color straight, float alpha);
    template <class F>
    void ForEachPixel(const Bounds& canvasBox, F&& f);
    Bounds CanvasBounds(const Bounds& shapeBox) const;

    int width_, height_;
    int firstRow_ = 0, rows_ = 0;  // the rows kept
    float density_;
    std::vector<Px> px_;
    Affine transform_;
    std::vector<Affine> stack_;
    bool wrapX_ = false;
};

}  // namespace art
