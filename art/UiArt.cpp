// Interface pieces: panels, buttons, bars, badges, slots, the carrot gauge and icons.
#include "art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/EffectArt.h"
#include "art/Palette.h"
#include "art/UiKit.h"

namespace art {

using eng::Color;
using eng::Vector2;
using namespace ui;

using eng::kPi;

namespace ui {

// --- panels ---

Picture PaintInBands(int w, int h, const std::function<void(UiCanvas&)>& draw) {
    // Each band is painted with one row more on either side, so the colour bleed of ToImage
    // sees the same neighbours as on the whole canvas.
    constexpr int kBandRows = 64;
    // The result is a full w by h picture with a centred pivot. The bands only limit how much is
    // painted at a time, so draw runs once per band and must paint the same thing on each call,
    // without counting calls or keeping state between them.
    Picture out;
    out.image = eng::Image(w, h);
    out.pivot = {0.5f, 0.5f};
    out.pixelsPerUnit = kUiPixelsPerUnit;
    for (int top = 0; top < h; top += kBandRows) {
        const int rows = std::min(kBandRows, h - top);
        // The extra row is clamped at the canvas's top and bottom edges. With h = 97, the first
        // band (top 0, 64 rows) paints rows 0 to 64, and the second (top 64, 33 rows) paints rows
        // 63 to 96.
        const int first = std::max(0, top - 1), end = std::min(h, top + rows + 1);
        // The band is told the full canvas size as well as its own row range, so draw can lay
        // everything out from c.w() and c.h() as if it painted the whole picture.
        UiCanvas band(w, h, first, end - first);
        draw(band);
        const eng::Image part = band.painter().ToImage();
        // Skips the extra row above the band: top - first is 0 for the first band and 1 for the
        // later ones. Only the band's own rows are copied, in one run, which relies on both images
        // being w pixels wide with their rows stored one after another.
        std::copy_n(&part.at(0, top - first), size_t(w) * size_t(rows), &out.image.at(0, top));
    }
    return out;
}

// The panels are plain frames: painted once as a small nine-slice picture (corners, a one-pixel
// middle that stretches) and drawn by the UI at any size, instead of a whole picture per size.
Picture Sliced(Picture picture, int corner) {
    // One corner size serves all four sides, so the source picture has to be 2 * corner + 1 pixels
    // wide and high to leave exactly one pixel that stretches.
    picture.border = {corner, corner, corner, corner};
    return picture;
}

// Everything that bends must lie within this many pixels of the edge, or it would be stretched.
// The innermost curve in Panel starts 6 + 26 = 32 px in and has a radius of 12, so it ends at 44.
constexpr int kPanelCorner = 48;  // the frame's rounded corner, its inner line and its gold knob
// The same rule for DarkPanel: its innermost curve starts 4 + 11 = 15 px in with a radius of 14
// and ends at 29, inside the 32.
constexpr int kDarkPanelCorner = 32;

// Paints a 97 by 97 px source from back to front: wooden frame, cream sheet, inner line, knobs.
// The sheet's vertical gradient runs over those 97 px, so once the panel is stretched the colour
// changes only within the corner rows, and the middle keeps the colour of its single row.
Picture Panel() {
    const int size = 2 * kPanelCorner + 1;
    return Sliced(
        PaintInBands(
            size, size,
            [](UiCanvas& c) {
                float m = 6;
                c.Draw(Box(m, m, c.w() - m, c.h() - m, 28), Ui(Hex(0x9a623c), 3.5f));
                c.Draw(Box(m + 14, m + 14, c.w() - m - 14, c.h() - m - 14, 18),
                       Style::Toon(Paint::Linear(Hex(0xfff6de), Hex(0xf6e2b8), {0, c.h()}, {0, 0}),
                                   2.5f, 4, 0));
                Style inner = Style::Flat(Hex(0xe2c08a));
                // A line made by cutting a box 3 px smaller on each side out of a larger one. The
                // inner radius is smaller too (10 against 12), which keeps the line's width nearly
                // even round the corners.
                c.Draw(Shape::Box({m + 26, m + 26}, {c.w() - m - 26, c.h() - m - 26}, 12)
                           .Subtract(
                               Shape::Box({m + 29, m + 29}, {c.w() - m - 29, c.h() - m - 29}, 10)),
                       inner);
                // The knobs sit on the corner points of the cream sheet, 20 px in from both edges,
                // and are drawn last so that they cover its rounded corners.
                for (Vector2 k :
                     {Vector2{m + 14, m + 14}, Vector2{c.w() - m - 14, m + 14},
                      Vector2{m + 14, c.h() - m - 14}, Vector2{c.w() - m - 14, c.h() - m - 14}})
                    c.Draw(Shape::Circle(k, 9), Ui(Hex(0xf2c14e), 2.5f));
            }),
        kPanelCorner);
}

// Works like Panel with a 65 by 65 px source. The body has an alpha of 0.9, so a little of what
// lies behind the panel shows through it.
Picture DarkPanel() {
    const int size = 2 * kDarkPanelCorner + 1;
    return Sliced(
        PaintInBands(size, size,
                     [](UiCanvas& c) {
                         float m = 4;
                         Style body = Style::Inked(Hex(0x1c2646, 0.9f), 3);
                         body.lineColor = Hex(0x0e1326);
                         c.Draw(Box(m, m, c.w() - m, c.h() - m, 22), body);
                         c.Draw(Shape::Box({m + 8, m + 8}, {c.w() - m - 8, c.h() - m - 8}, 16)
                                    .Subtract(Shape::Box({m + 11, m + 11},
                                                         {c.w() - m - 11, c.h() - m - 11}, 14)),
                                Flat(Hex(0x6f8fd8), 0.8f));
                     }),
        kDarkPanelCorner);
}

// Sizes are derived from the height, so the ends keep their shape at any width. At 600 by 96, tail
// is 33.6 px: the band's top edge starts there and its bottom edge at 23.5 px, which makes it
// wider below.
Picture Banner(int w, int h) {
    UiCanvas c(w, h);
    float tail = h * 0.35f;
    // One set of points serves both ends, with side mirroring the offsets. On the left, at a
    // height of 96, the tail runs from x = 4 to about 51 and its notch reaches in to about 22.5.
    // The tails come first so that the band hides their inner ends.
    for (float side : {-1.0f, 1.0f}) {
        float x = side < 0 ? 4 : c.w() - 4;
        Shape t = Shape::Polygon({{x, h * 0.2f},
                                  {x - side * tail * 1.4f, h * 0.2f},
                                  {x - side * tail * 1.4f, h * 0.75f},
                                  {x, h * 0.75f},
                                  {x - side * tail * 0.55f, h * 0.47f}});
        c.Draw(t, Ui(Hex(0xb8343c)));
    }
    Shape band = Shape::Polygon({{tail, h * 0.12f},
                                 {c.w() - tail, h * 0.12f},
                                 {c.w() - tail * 0.7f, h * 0.9f},
                                 {tail * 0.7f, h * 0.9f}});
    c.Draw(band, Ui(Hex(0xe8464e)));
    c.Draw(Shape::Box({tail * 1.1f, h * 0.72f}, {c.w() - tail * 1.1f, h * 0.78f}),
           Flat(Hex(0xff8a8a), 0.8f));
    return c.Finish();
}

Picture ListRow(int w, int h) {
    UiCanvas c(w, h);
    c.Draw(Box(4, 6, c.w() - 4, c.h() - 4, 18), Ui(Hex(0xfdf0d2), 3));
    // The width is written as the height less 28, which makes this a square well at the row's left
    // end: 92 by 92 px in a row 120 high.
    c.Draw(Box(14, 14, 14 + (c.h() - 28), c.h() - 14, 12), Style::Inked(Hex(0xe8d2a4), 2.5f));
    return c.Finish();
}

// --- buttons ---

Picture Button(int w, int h, Color face, bool pressed, float radius) {
    UiCanvas c(w, h);
    // The strip of the darker body that shows below the face. It shrinks by 6 px when pressed, the
    // same 6 px that faceTop drops by, so the face moves down without changing height. Change the
    // two together.
    float lip = pressed ? 2 : 8;
    Color dark = Darken(face, 0.3f);
    float top = c.h() - 4, bottom = 4;
    // Drawn before the face, which covers all of it but the lip. The pressed state needs no body,
    // as its face sits almost at the bottom.
    if (!pressed) c.Draw(Box(4, bottom, c.w() - 4, top - lip, radius), Style::Inked(dark, kLine));
    // For a height of 96 the raised face spans y = 12 to 92 and the pressed one 6 to 86, both 80
    // px high.
    float faceBottom = bottom + lip, faceTop = top - (pressed ? 6 : 0);
    Color f = pressed ? Darken(face, 0.1f) : face;
    Style st = Style::Toon(Paint::Linear(Lighten(f, 0.18f), f, {0, faceTop}, {0, faceBottom}),
                           kLine, 0, 0);
    c.Draw(Box(4, faceBottom, c.w() - 4, faceTop, radius), st);
    // the shine across the upper half
    float inset = std::min(radius * 0.6f, 14.0f) + 6;
    // The inset follows the corner radius but stops growing at 14 + 6 = 20 px, so radii of 26 and
    // 50 both give 20. On a raised button 96 high the shine spans y = 54 to 85.
    c.Draw(Box(inset, (faceBottom + faceTop) * 0.5f + 2, c.w() - inset, faceTop - 7,
               std::max(2.0f, radius * 0.5f)),
           Flat(Hex(0xffffff), pressed ? 0.18f : 0.3f));
    return c.Finish();
}

// --- bars ---

Picture BarFrame(int w, int h) {
    UiCanvas c(w, h);
    Style st = Style::Inked(Hex(0x2a2238), kLine);
    st.lineColor = kInk;
    // A radius of half the height less the inset makes the ends full half circles. The channel
    // below does the same with its own inset.
    c.Draw(Box(2, 2, c.w() - 2, c.h() - 2, c.h() * 0.5f - 2), st);
    // The channel is 14 px smaller than the frame each way. In the 400 by 44 frame that leaves 386
    // by 30, the size UiPieces gives the matching fills, so a change of inset here means changing
    // those sizes too.
    c.Draw(Box(7, 7, c.w() - 7, c.h() - 7, c.h() * 0.5f - 7), Flat(Hex(0x161222)));
    return c.Finish();
}

// Has no outline and reaches the picture's edges, so the frame has to supply the border.
Picture BarFill(int w, int h, Color color) {
    UiCanvas c(w, h);
    Style st =
        Style::Flat(Paint::Linear(Lighten(color, 0.25f), Darken(color, 0.12f), {0, c.h()}, {0, 0}));
    // The radius is held to half the height for thin bars: 6 px on a fill 30 high, but 3 px on one
    // 6 high.
    c.Draw(Box(0, 0, c.w(), c.h(), std::min(6.0f, c.h() * 0.5f)), st);
    c.Draw(Box(3, c.h() * 0.58f, c.w() - 3, c.h() - 3, 3), Flat(Hex(0xffffff), 0.35f));
    return c.Finish();
}

// --- badges, lock, slots ---

Picture Badge(int size, Color color) {
    UiCanvas c(size, size);
    // The radius stops 3 px short of the edge to leave room for the outline.
    c.Draw(Shape::Circle({c.w() / 2, c.h() / 2}, c.w() / 2 - 3), Ui(color, 2.5f));
    c.Draw(Shape::Ellipse({c.w() / 2, c.h() * 0.66f}, {c.w() * 0.26f, c.h() * 0.12f}),
           Flat(Hex(0xffffff), 0.35f));
    return c.Finish();
}

Picture GradeBadge(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Shape shield = Shape::Polygon({{s * 0.1f, s * 0.88f},
                                   {s * 0.9f, s * 0.88f},
                                   {s * 0.88f, s * 0.42f},
                                   {s * 0.5f, s * 0.06f},
                                   {s * 0.12f, s * 0.42f}})
                       .Inflate(2);
    c.Draw(shield, Ui(Hex(0x3a66d8), 2.5f));
    // A 2 px gold line that follows the shield's edge 5 px inside it. Both insets start from a
    // fresh copy, so -5 and -7 are measured from the same outline and shield itself stays as it
    // was.
    c.Draw(Shape(shield).Inflate(-5).Subtract(Shape(shield).Inflate(-7)), Flat(Hex(0xf2c44e)));
    return c.Finish();
}

Picture NewBadge(int size) {
    UiCanvas c(size, size);
    Vector2 m{c.w() / 2, c.h() / 2};
    c.Draw(Shape::Star(m, c.w() * 0.47f, c.w() * 0.34f, 12), Ui(Hex(0xff5a5a), 2.5f));
    c.Draw(Shape::Star(m, c.w() * 0.2f, c.w() * 0.09f, 5), Flat(Hex(0xfff4b0)));
    return c.Finish();
}

// The lock's body alone, without the shackle. As in DrawLock, o is the lower left corner of a
// square of side s, and all measures are fractions of s.
Shape LockShape(Vector2 o, float s) {
    return Shape::Box(o + Vector2{s * 0.18f, s * 0.1f}, o + Vector2{s * 0.82f, s * 0.58f},
                      s * 0.08f);
}

// Draws into a square at o on a canvas the caller owns, so that Lock can fill a picture with it
// and Slot can lay a smaller one over its well.
void DrawLock(UiCanvas& c, Vector2 o, float s) {
    Shape shackle = Shape::Ring(o + Vector2{s * 0.5f, s * 0.6f}, s * 0.2f, s * 0.09f)
                        .Intersect(Shape::Box(o + Vector2{0, s * 0.58f}, o + Vector2{s, s}));
    // Straight legs carry the half ring down behind the body. Their x range comes from the ring:
    // 0.5 - 0.2 = 0.3, give or take half of 0.09, is 0.255 to 0.345. They overlap the ring above
    // 0.58 and the body below it, so no gap shows, and the body has to be drawn after them.
    shackle.Union(Shape::Box(o + Vector2{s * 0.255f, s * 0.5f}, o + Vector2{s * 0.345f, s * 0.62f}))
        .Union(Shape::Box(o + Vector2{s * 0.655f, s * 0.5f}, o + Vector2{s * 0.745f, s * 0.62f}));
    c.Draw(shackle, Ui(Hex(0xb8c0cc), 2.5f));
    c.Draw(LockShape(o, s), Ui(Hex(0xf2b83a), 2.5f));
    c.Draw(
        Shape::Circle(o + Vector2{s * 0.5f, s * 0.37f}, s * 0.07f)
            .Union(Shape::Box(o + Vector2{s * 0.47f, s * 0.2f}, o + Vector2{s * 0.53f, s * 0.36f})),
        Flat(Hex(0x5a3a1a)));
}

Picture Lock(int size) {
    UiCanvas c(size, size);
    DrawLock(c, {0, 0}, c.w());
    return c.Finish();
}

Picture Slot(int size, int kind) {  // 0 plain, 1 equipped, 2 locked, 3 plate
    UiCanvas c(size, size);
    float s = c.w();
    // The plate is a see-through highlight with neither frame nor well, so it returns before the
    // drawing that the other kinds share.
    if (kind == 3) {
        Style st = Style::Flat(Hex(0xfff2b0, 0.55f));
        c.Glow(Box(14, 14, s - 14, s - 14, 18), Hex(0xffe680, 0.6f), 10);
        c.Draw(Box(10, 10, s - 10, s - 10, 20), st);
        return c.Finish();
    }
    // The glow goes down before the frame, so that only the part beyond the frame's edge stays
    // visible.
    if (kind == 1) c.Glow(Box(8, 8, s - 8, s - 8, 20), Hex(0xffd84a, 0.8f), 7);
    // A kind other than 1, 2 or 3 ends up with the plain brown frame and the light well.
    Color frame = kind == 1 ? Hex(0xf2c14e) : kind == 2 ? Hex(0x5a5e6e) : Hex(0x8a6a4a);
    c.Draw(Box(6, 6, s - 6, s - 6, 20), Ui(frame, 3));
    Color well = kind == 2 ? Hex(0x3a3c48) : Hex(0xf6e6c4);
    c.Draw(Box(14, 14, s - 14, s - 14, 14), Style::Toon(well, 2, 0, 4));
    // Drawn last, on top of the well. The offset centres it across the slot: 0.28 + 0.44 / 2 =
    // 0.5. At 120 px the lock is 52.8 px wide.
    if (kind == 2) DrawLock(c, {s * 0.28f, s * 0.26f}, s * 0.44f);
    return c.Finish();
}

Picture Trash(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    // Frame and well use the insets and radii of Slot (6 and 20, then 14 and 14), so this piece
    // lines up with the other slots. Keep them in step.
    c.Draw(Box(6, 6, s - 6, s - 6, 20), Ui(Hex(0x9a4a4a), 3));
    c.Draw(Box(14, 14, s - 14, s - 14, 14), Style::Toon(Hex(0x5a2e34), 2, 0, 3));
    Shape bin = Shape::Polygon({{s * 0.32f, s * 0.68f},
                                {s * 0.68f, s * 0.68f},
                                {s * 0.64f, s * 0.24f},
                                {s * 0.36f, s * 0.24f}})
                    .Inflate(2);
    c.Draw(bin, Ui(Hex(0xc8ccd6), 2.5f));
    // Lid and handle meet at 0.76 and are joined before drawing, so one outline runs round both
    // with no line between them.
    c.Draw(Box(s * 0.26f, s * 0.7f, s * 0.74f, s * 0.76f, 3)
               .Union(Box(s * 0.44f, s * 0.76f, s * 0.56f, s * 0.8f, 2)),
           Ui(Hex(0xc8ccd6), 2.5f));
    for (float x : {0.43f, 0.5f, 0.57f})
        c.Draw(Shape::Capsule({s * x, s * 0.31f}, {s * x, s * 0.6f}, 1.6f), Flat(Hex(0x7a7e8c)));
    return c.Finish();
}

// --- the carrot-shaped jump gauge (world sprites, 40 px per unit) ---

constexpr float kGaugePpu = 40;

// Outermost at 0.35 below `top`, with a half-width of 0.42, then slightly narrower at the top edge
// itself. Inflate adds 0.04, so the half-width of 0.46 stays within the 0.5 that CarrotBar
// rasterizes on either side.
Shape CarrotBody(float top) {  // tip at the bottom (0, 0), widest at `top`
    return Shape::Polygon(
               {{0, 0}, {0.42f, top - 0.35f}, {0.4f, top}, {-0.4f, top}, {-0.42f, top - 0.35f}})
        .Inflate(0.04f);
}

// Frame and fill use the same body, the same fixed bounds and the same pivot, so the two pictures
// cover each other exactly when placed at one point. The frame is partly see-through and the fill
// is opaque.
Picture CarrotBar(bool frame) {
    Sketch s;
    const float top = 3.0f;
    Shape body = CarrotBody(top);
    if (frame) {
        Style st = Style::Inked(Hex(0x2a1d33, 0.55f), 1.8f);
        st.lineColor = kInk;
        s.Draw(body, st);
    } else {
        s.Draw(body, Style::Toon(Hex(0xff8a2a), 1.8f, 2.4f, 1.2f));
        for (int i = 0; i < 5; ++i) {
            float y = 0.45f + 0.5f * i;
            // The creases shorten towards the tip along with the body: half is about 0.05 at y =
            // 0.45 and 0.27 at y = 2.45. The factor 0.8 keeps them off the edge, and ending at 0.3
            // of half on the right sets them to the left side.
            float half = 0.42f * (y / top) * 0.8f;
            s.Draw(Shape::Capsule({-half, y}, {half * 0.3f, y + 0.06f}, 0.025f),
                   Style::Flat(Hex(0xd8641e)));
        }
    }
    // pivot at the carrot's tip: scaling y shrinks the bar towards the tip
    return s.Rasterize(kGaugePpu, {0, 0}, Bounds{-0.5f, 0, 0.5f, top});
}

Picture CarrotTop() {
    Sketch s;
    for (float a : {-0.45f, 0.0f, 0.45f}) {
        // Angles are in radians from straight up, so sine gives x and cosine gives y. The middle
        // leaf ends at (0, 1) and the outer ones at about (0.33, 0.93) and its mirror image.
        Vector2 tip{std::sin(a) * 0.75f, 0.25f + std::cos(a) * 0.75f};
        s.Draw(Shape::Tapered({0, 0.05f}, tip, 0.14f, 0.08f),
               Style::Toon(Hex(0x52c44a), 1.6f, 1.6f, 1.0f));
    }
    // Covers the lower ends of the three leaves where they meet, so it must come after them.
    s.Draw(Shape::Ellipse({0, 0.05f}, {0.22f, 0.1f}), Style::Toon(Hex(0x3e9e3a), 1.6f, 1.0f, 0));
    return s.Rasterize(kGaugePpu, {0, 0});  // pivot at the leaves' base: place it on the bar's top
}

// --- coins and gems ---

Picture Coin(int size, float squash) {
    UiCanvas c(size, size);
    Vector2 m{c.w() / 2, c.h() / 2};
    float r = c.w() / 2 - 4;
    // Squash narrows the coin in x only. The floor of 3 px keeps a coin seen edge-on visible: at
    // size 64, r is 28, so a squash of 0.1 would give 2.8 and is raised to 3.
    float rx = std::max(r * squash, 3.0f);
    c.Draw(Shape::Ellipse(m, {rx, r}), Ui(Hex(0xf2b62e), 2.5f));
    // A narrower coin is left as a plain rim, since there is hardly room for a face: at 0.35 the
    // half-width is only 9.8 px at size 64.
    if (squash > 0.35f) {
        c.Draw(Shape::Ellipse(m, {rx * 0.7f, r * 0.7f}), Style::Toon(Hex(0xffd45a), 0, 0, 2.5f));
        c.Draw(Shape::Star(m, r * 0.38f, r * 0.16f, 4), Style::Flat(Hex(0xfff2b0)));
        // Repeats the star cut to the half below the centre line, in a darker gold, which shades
        // its lower part.
        c.Draw(Shape::Star(m, r * 0.38f, r * 0.16f, 4).Intersect(Shape::Box({0, 0}, {c.w(), m.y})),
               Flat(Hex(0xe8a52a)));
        c.Draw(Shape::Ellipse(m, {rx * 0.7f, r * 0.7f})
                   .Subtract(Shape::Ellipse(m + Vector2{0, 0}, {rx * 0.64f, r * 0.64f})),
               Flat(Hex(0xd8962a)));
    }
    return c.Finish();
}

Picture Gem(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Shape gem = Shape::Polygon({{s * 0.2f, s * 0.66f},
                                {s * 0.36f, s * 0.84f},
                                {s * 0.64f, s * 0.84f},
                                {s * 0.8f, s * 0.66f},
                                {s * 0.5f, s * 0.12f}});
    c.Glow(gem, Hex(0x8af0ff, 0.35f), 4);
    c.Draw(gem, Ui(Hex(0x3ac8f0), 2.5f));
    // The facets are laid over one another and reuse the outline's corner points, so they meet at
    // the tip (0.5, 0.12) and along the line at 0.66. Move a point of the outline and the matching
    // facet points have to move too. This dark triangle must precede the lighter one, which covers
    // its middle.
    c.Draw(Shape::Polygon({{s * 0.2f, s * 0.66f}, {s * 0.8f, s * 0.66f}, {s * 0.5f, s * 0.12f}}),
           Flat(Hex(0x22a0d8)));
    c.Draw(Shape::Polygon({{s * 0.36f, s * 0.66f}, {s * 0.64f, s * 0.66f}, {s * 0.5f, s * 0.12f}}),
           Flat(Hex(0x4ad8ff)));
    // The highlight on the upper left. Its point (0.28, 0.75) is the midpoint of the outline's
    // edge from (0.2, 0.66) to (0.36, 0.84), so the facet ends flush with that edge.
    c.Draw(Shape::Polygon({{s * 0.36f, s * 0.84f},
                           {s * 0.5f, s * 0.66f},
                           {s * 0.36f, s * 0.66f},
                           {s * 0.28f, s * 0.75f}}),
           Flat(Hex(0xc8f8ff)));
    return c.Finish();
}

// --- small icons ---

Picture Heart(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    // Two circles and a triangle joined into one outline. The triangle's top corners sit where the
    // circles' outer edges are at that height: 0.35 less about 0.19 is 0.16 at y = 0.54, so the
    // sides run on without a step.
    Shape h = Shape::Circle({s * 0.35f, s * 0.6f}, s * 0.2f)
                  .Union(Shape::Circle({s * 0.65f, s * 0.6f}, s * 0.2f))
                  .Union(Shape::Polygon(
                      {{s * 0.16f, s * 0.54f}, {s * 0.84f, s * 0.54f}, {s * 0.5f, s * 0.14f}}));
    c.Draw(h, Ui(Hex(0xf2455a), 2.5f));
    c.Draw(Shape::Circle({s * 0.33f, s * 0.64f}, s * 0.07f), Flat(Hex(0xffffff), 0.7f));
    return c.Finish();
}

Picture Summon(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    // The glow is laid first and the disc covers its middle, leaving a halo round the rim.
    c.Glow(Shape::Circle(m, s * 0.3f), Hex(0xb08aff, 0.5f), s * 0.15f);
    c.Draw(Shape::Circle(m, s * 0.36f), Ui(Hex(0x7a4ae0), 2.5f));
    Shape bolt = Shape::Polygon({{s * 0.56f, s * 0.84f},
                                 {s * 0.32f, s * 0.46f},
                                 {s * 0.48f, s * 0.46f},
                                 {s * 0.42f, s * 0.16f},
                                 {s * 0.68f, s * 0.56f},
                                 {s * 0.52f, s * 0.56f}});
    c.Draw(bolt, Ui(Hex(0xfff07a), 2));
    return c.Finish();
}

Picture StarIcon(int size) {
    UiCanvas c(size, size);
    Vector2 m{c.w() / 2, c.h() * 0.48f};
    c.Draw(Shape::Star(m, c.w() * 0.44f, c.w() * 0.2f, 5).Inflate(1.5f), Ui(Hex(0xffd23a), 2.5f));
    return c.Finish();
}

Picture Arrow(int size, bool right) {
    UiCanvas c(size, size);
    // d mirrors the triangle about the middle of the picture. At size 80 the right arrow has its
    // base at x = 22.4 and its tip at 64, the left one 57.6 and 16, before Inflate adds 4.8 px all
    // round.
    float s = c.w(), d = right ? 1.0f : -1.0f;
    Shape a = Shape::Polygon({{s * 0.5f - d * s * 0.22f, s * 0.16f},
                              {s * 0.5f + d * s * 0.3f, s * 0.5f},
                              {s * 0.5f - d * s * 0.22f, s * 0.84f}})
                  .Inflate(s * 0.06f);
    c.Draw(a, Ui(Hex(0xffc83a), 3));
    return c.Finish();
}

Picture Close(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.45f), Ui(Hex(0xf2555a), 3));
    Shape x = Shape::Capsule({s * 0.33f, s * 0.33f}, {s * 0.67f, s * 0.67f}, s * 0.07f)
                  .Union(Shape::Capsule({s * 0.33f, s * 0.67f}, {s * 0.67f, s * 0.33f}, s * 0.07f));
    c.Draw(x, Style::Flat(Hex(0xffffff)));
    return c.Finish();
}

Picture Pause(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.45f), Ui(Hex(0x4aa8f0), 3));
    c.Draw(Box(s * 0.34f, s * 0.3f, s * 0.45f, s * 0.7f, 3)
               .Union(Box(s * 0.55f, s * 0.3f, s * 0.66f, s * 0.7f, 3)),
           Style::Flat(Hex(0xffffff)));
    return c.Finish();
}

Picture Gear(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    Shape g = Shape::Circle(m, s * 0.3f);
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        // The position uses the angle in radians, while the box's rotation is given in degrees:
        // for i = 1 that is 0.785 and 45. The teeth are centred at 0.32, just beyond the hub's
        // radius of 0.3, so they overlap it and merge into one shape.
        g.Union(Shape::OrientedBox(m + Vector2{std::cos(a) * s * 0.32f, std::sin(a) * s * 0.32f},
                                   {s * 0.16f, s * 0.14f}, a * 180 / kPi, 2));
    }
    // The hole is cut from the shape before it is drawn, so what lies behind the gear shows
    // through it.
    g.Subtract(Shape::Circle(m, s * 0.12f));
    c.Draw(g, Ui(Hex(0xb8c0cc), 2.5f));
    return c.Finish();
}

Picture Thunder(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    c.Glow(Shape::Circle({s / 2, s / 2}, s * 0.3f), Hex(0x8ad8ff, 0.5f), s * 0.12f);
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.42f), Ui(Hex(0x2a3a7a), 3));
    Shape bolt = Shape::Polygon({{s * 0.58f, s * 0.86f},
                                 {s * 0.3f, s * 0.44f},
                                 {s * 0.48f, s * 0.44f},
                                 {s * 0.4f, s * 0.12f},
                                 {s * 0.72f, s * 0.58f},
                                 {s * 0.54f, s * 0.58f}});
    c.Draw(bolt, Ui(Hex(0xfff07a), 2.5f));
    return c.Finish();
}

Picture Magnet(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    // Keeps the lower half of the ring, so the magnet opens upwards. The arms added next match the
    // ring's width: 0.26 give or take 0.08 from the centre puts the left one at 0.16 to 0.32.
    Shape u = Shape::Ring({s / 2, s * 0.5f}, s * 0.26f, s * 0.16f)
                  .Intersect(Shape::Box({0, 0}, {s, s * 0.5f}));
    u.Union(Box(s * 0.16f, s * 0.5f, s * 0.32f, s * 0.82f, 2))
        .Union(Box(s * 0.68f, s * 0.5f, s * 0.84f, s * 0.82f, 2));
    c.Draw(u, Ui(Hex(0xe8464e), 2.5f));
    // The light pole tips repeat the arms' x range and top edge and are painted over the red, so a
    // change to the arms must be made here as well.
    c.Draw(Box(s * 0.16f, s * 0.68f, s * 0.32f, s * 0.82f, 2)
               .Union(Box(s * 0.68f, s * 0.68f, s * 0.84f, s * 0.82f, 2)),
           Ui(Hex(0xe0e4ee), 2.5f));
    return c.Finish();
}

Picture Check(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.45f), Ui(Hex(0x5ccf5a), 3));
    c.Draw(Shape::Polyline({{s * 0.3f, s * 0.5f}, {s * 0.45f, s * 0.35f}, {s * 0.72f, s * 0.66f}},
                           s * 0.07f),
           Style::Flat(Hex(0xffffff)));
    return c.Finish();
}

}  // namespace ui

// Gives each piece a name and a function that paints it, so building the list paints nothing and a
// picture costs time only when its function is called. The small panels share their painter with
// the large ones, because a nine-slice picture fits any size.
std::vector<ArtPiece> UiPieces() {
    std::vector<ArtPiece> v = {
        {"panel", [] { return Panel(); }},
        {"panel_small", [] { return Panel(); }},
        {"panel_dark", [] { return DarkPanel(); }},
        {"panel_dark_small", [] { return DarkPanel(); }},
        {"banner", [] { return Banner(600, 96); }},
        {"list_row", [] { return ListRow(760, 120); }},
        {"bar_frame", [] { return BarFrame(400, 44); }},
        {"bar_fill_red", [] { return BarFill(386, 30, Hex(0xf2455a)); }},
        {"bar_fill_blue", [] { return BarFill(386, 30, Hex(0x3a9af0)); }},
        {"bar_fill_green", [] { return BarFill(386, 30, Hex(0x5ccf5a)); }},
        {"bar_fill_yellow", [] { return BarFill(386, 30, Hex(0xffc83a)); }},
        {"hp_frame", [] { return BarFrame(80, 16); }},
        {"hp_blue", [] { return BarFill(70, 6, Hex(0x3a9af0)); }},
        {"hp_red", [] { return BarFill(70, 6, Hex(0xf2455a)); }},
        {"badge", [] { return Badge(48, Hex(0xf2455a)); }},
        {"badge_blue", [] { return Badge(48, Hex(0x3a8ae8)); }},
        {"badge_grade", [] { return GradeBadge(56); }},
        {"badge_new", [] { return NewBadge(56); }},
        {"lock", [] { return Lock(64); }},
        {"slot", [] { return Slot(120, 0); }},
        {"slot_equipped", [] { return Slot(120, 1); }},
        {"slot_locked", [] { return Slot(120, 2); }},
        {"slot_plate", [] { return Slot(120, 3); }},
        {"slot_trash", [] { return Trash(120); }},
        {"carrot_bar", [] { return CarrotBar(false); }},
        {"carrot_frame", [] { return CarrotBar(true); }},
        {"carrot_top", CarrotTop},
        {"coin", [] { return Coin(64, 1); }},
        {"gem", [] { return Gem(64); }},
        {"heart", [] { return Heart(64); }},
        {"summon", [] { return Summon(64); }},
        {"star", [] { return StarIcon(64); }},
        {"arrow_left", [] { return Arrow(80, false); }},
        {"arrow_right", [] { return Arrow(80, true); }},
        {"close", [] { return Close(72); }},
        {"pause", [] { return Pause(88); }},
        {"gear", [] { return Gear(72); }},
        {"thunder", [] { return Thunder(120); }},
        {"magnet", [] { return Magnet(64); }},
        {"check", [] { return Check(64); }},
    };
    struct Colour {
        const char* name;
        uint32_t hex;
    };
    // Each colour yields four pieces: a wide and a round button, both raised and pressed.
    for (Colour c :
         {Colour{"green", 0x5ccf5a}, Colour{"blue", 0x4aa8f0}, Colour{"orange", 0xffa63a},
          Colour{"red", 0xf2555a}, Colour{"grey", 0xa4a8b4}, Colour{"purple", 0xa070f0}}) {
        // The lambdas below capture face by value, as they are called after this iteration's
        // variables are gone. A capture by reference would dangle.
        Color face = Hex(c.hex);
        // A std::string is needed because "button_" + c.name would add two pointers, which does
        // not compile.
        std::string n = c.name;
        v.push_back({"button_" + n, [face] { return Button(280, 96, face, false, 26); }});
        v.push_back(
            {"button_" + n + "_pressed", [face] { return Button(280, 96, face, true, 26); }});
        v.push_back({"button_round_" + n, [face] { return Button(112, 112, face, false, 50); }});
        v.push_back({"button_round_" + n + "_pressed",
                     [face] { return Button(112, 112, face, true, 50); }});
    }
    // world coins: half a turn in six frames ("coin_0" faces the camera), drawn like the run's
    // coin strip so that both kinds of coin on the stage match
    for (int i = 0; i < 6; ++i)
        v.push_back(
            {"coin_" + std::to_string(i), [i] { return SpinningCoinPicture(i, 6, false); }});
    return v;
}

}  // namespace art
