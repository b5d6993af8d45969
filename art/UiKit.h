#pragma once
// UiKit: the canvas and the painters that interface pictures share (UiArt, HudArt, LobbyArt), so
// every panel, button and bar of the game has one frame, one outline and one shine.
#include <functional>

#include "art/Palette.h"
#include "art/Sketch.h"

namespace art::ui {

inline constexpr float kUiPixelsPerUnit = 20;  ///< reference screen pixels per world unit
inline constexpr float kLine = 3.0f;           ///< interface outlines are a little heavier

/// A canvas in reference pixels, y up, (0, 0) the lower-left corner.
class UiCanvas {
public:
    UiCanvas(int w, int h) : UiCanvas(w, h, 0, h) {}
    /// Only the canvas rows `firstRow` .. `firstRow + rows - 1`, counted from the top (Painter).
    UiCanvas(int w, int h, int firstRow, int rows)
        : w_(float(w)), h_(float(h)), painter_(w, h, 1, firstRow, rows) {
        painter_.Translate(0, float(h));
        painter_.Scale(1, -1);
    }
    float w() const { return w_; }
    float h() const { return h_; }
    void Draw(const Shape& s, const Style& st) { painter_.Draw(s, st); }
    void Glow(const Shape& s, eng::Color c, float r) { painter_.Glow(s, c, r); }
    Painter& painter() { return painter_; }
    /// Composites a picture upright with its top-left corner at (x, top), canvas units, y up.
    void Stamp(const eng::Image& image, float x, float top) {
        painter_.Push();
        painter_.ResetTransform();
        painter_.DrawImage(image, {x, h_ - top}, 1);
        painter_.Pop();
    }
    Picture Finish(eng::Vector2 pivot = {0.5f, 0.5f}) const {
        Picture p;
        p.image = painter_.ToImage();
        p.pivot = pivot;
        p.pixelsPerUnit = kUiPixelsPerUnit;
        return p;
    }

private:
    float w_, h_;
    Painter painter_;
};

/// The picture that `draw` paints on a w x h canvas, painted a band of rows at a time: the same
/// pixels as one whole canvas, with a few hundred kilobytes of float pixels alive instead of
/// 16 bytes a pixel of the whole (the big panels).
Picture PaintInBands(int w, int h, const std::function<void(UiCanvas&)>& draw);

// --- styles ---
inline Style Ui(eng::Color c, float line = kLine) {
    return Style::Toon(c, line, 3.0f, 2.0f);
}
inline Style Flat(eng::Color c, float opacity = 1) {
    return Style::Flat(c, opacity);
}
inline Shape Box(float x0, float y0, float x1, float y1, float r) {
    return Shape::Box({x0, y0}, {x1, y1}, r);
}

// --- shared pictures (UiArt.cpp), sizes in reference pixels ---
Picture Panel();               ///< parchment with a wooden frame, nine-sliced
Picture DarkPanel();           ///< translucent navy, for overlays, nine-sliced
Picture Banner(int w, int h);  ///< red title ribbon
Picture Button(int w, int h, eng::Color face, bool pressed, float radius);
Picture BarFrame(int w, int h);
Picture BarFill(int w, int h, eng::Color color);
Picture Badge(int size, eng::Color color);
void DrawLock(UiCanvas& c, eng::Vector2 origin, float size);
Picture Heart(int size);
Picture Gem(int size);
Picture StarIcon(int size);
Picture Magnet(int size);
Picture Pause(int size);
Picture Thunder(int size);

}  // namespace art::ui
