// The painting toolkit: coverage and outlines, cel bands, transforms, wrapping tiles, sketches.
#include "art/Painter.h"

#include <gtest/gtest.h>

#include "art/BackdropKit.h"
#include "art/Shape.h"
#include "art/Sketch.h"
#include "art/UiKit.h"

using art::Painter;
using art::Shape;
using art::Style;
using eng::Color;
using eng::Vector2;

namespace {

// Full alpha lets the tests read a pixel's alpha directly as coverage.
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};

}  // namespace

TEST(Shape, DistancesAreNegativeInsideAndMatchTheEdge) {
    struct Case {
        const char* name;
        Shape shape;
        Vector2 inside, onEdge, outside;
    };
    // The points are picked to tell shapes apart. The tapered one ends in radius 0.25 at y = 4, so
    // its tip is at 4.25, and {0.9, 3.5} would be inside if the radius stayed 1. The ring of
    // radius 3 and width 1 spans 2.5 to 3.5, so its own centre counts as outside.
    const Case cases[] = {
        {"circle", Shape::Circle({0, 0}, 2), {0.5f, 0}, {2, 0}, {3, 0}},
        {"ellipse", Shape::Ellipse({0, 0}, {3, 1}), {2, 0}, {3, 0}, {0, 1.5f}},
        {"box", Shape::Box({-1, -1}, {1, 2}), {0, 1.5f}, {1, 0}, {1.5f, 0}},
        {"tapered", Shape::Tapered({0, 0}, {0, 4}, 1, 0.25f), {0, 3.8f}, {0, 4.25f}, {0.9f, 3.5f}},
        {"polygon", Shape::Polygon({{0, 0}, {4, 0}, {0, 4}}), {1, 1}, {2, 0}, {3, 3}},
        {"ring", Shape::Ring({0, 0}, 3, 1), {3, 0}, {3.5f, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_LT(c.shape.Distance(c.inside), 0) << c.name;
        EXPECT_NEAR(c.shape.Distance(c.onEdge), 0, 1e-3f) << c.name;
        EXPECT_GT(c.shape.Distance(c.outside), 0) << c.name;
    }
}

TEST(Shape, CombinationsFollowSetRules) {
    Shape a = Shape::Circle({0, 0}, 2);
    Shape hole = Shape::Circle({0, 0}, 1);
    // Subtracting from a copy leaves the full disc in a untouched. The result is solid between
    // radius 1 and 2, which is why 1.5 is inside and the centre is not.
    Shape ring = Shape(a).Subtract(hole);
    EXPECT_GT(ring.Distance({0, 0}), 0);
    EXPECT_LT(ring.Distance({1.5f, 0}), 0);

    Shape both = Shape::Circle({-3, 0}, 1).Union(Shape::Circle({3, 0}, 1));
    EXPECT_LT(both.Distance({-3, 0}), 0);
    EXPECT_LT(both.Distance({3, 0}), 0);
    EXPECT_GT(both.Distance({0, 0}), 0);
    // The bounds must cover both circles: -3 - 1 = -4 on the left and 3 + 1 = 4 on the right.
    EXPECT_FLOAT_EQ(both.bounds().minX, -4);
    EXPECT_FLOAT_EQ(both.bounds().maxX, 4);

    // A smooth union fills the gap between close circles that a plain union leaves open.
    Shape plain = Shape::Circle({-1.1f, 0}, 1).Union(Shape::Circle({1.1f, 0}, 1));
    // The circles end at -0.1 and 0.1, so the origin is 0.1 outside each. The blend of 0.6 is wide
    // enough to pull that distance below zero.
    Shape smooth = Shape::Circle({-1.1f, 0}, 1).SmoothUnion(Shape::Circle({1.1f, 0}, 1), 0.6f);
    EXPECT_GT(plain.Distance({0, 0}), 0);
    EXPECT_LT(smooth.Distance({0, 0}), 0);
}

TEST(Painter, OutlinedShapeHasFillInsideInkAtTheRimAndSoftEdges) {
    Painter p(40, 40, 1);
    p.Draw(Shape::Circle({20, 20}, 15), Style::Inked(kRed, 3));
    Color centre = p.Get(20, 20);
    EXPECT_NEAR(centre.r, kRed.r, 1e-4f);
    EXPECT_NEAR(centre.a, 1, 1e-4f);
    Color rim = p.Get(20, 6);  // 1.5 px inside the edge: outline
    EXPECT_LT(rim.r, 0.4f);
    EXPECT_NEAR(rim.a, 1, 1e-3f);
    EXPECT_EQ(p.Get(1, 1).a, 0);
    // The edge pixel at 45 degrees is partly covered.
    bool partial = false;
    // The walk goes down the diagonal from the centre. The edge is crossed near k = 10, since 15 /
    // 1.414 is about 10.6.
    for (int k = 0; k < 20; ++k) {
        float a = p.Get(20 + k, 20 + k).a;
        if (a > 0.05f && a < 0.95f) partial = true;
    }
    EXPECT_TRUE(partial);
}

TEST(Painter, ShadowBandSitsOnTheLowerRightWhateverTheTransform) {
    // A shadow that turned with the shape would sit on the upper left at 180 degrees. The circle
    // is centred on the origin of the turn, so it covers the same pixels each time and only the
    // shading could move.
    for (float turn : {0.0f, 90.0f, 180.0f}) {
        Painter p(60, 60, 1);
        p.Translate(30, 30);
        p.Rotate(turn);
        p.Draw(Shape::Circle({0, 0}, 20), Style::Toon(kRed, 0, 6));
        // Both sample points lie about 17 px from the centre, inside the radius of 20 and close
        // enough to the rim to meet the band. Pixel rows count downwards, so adding 12 to y goes
        // lower.
        Color upperLeft = p.Get(30 - 12, 30 - 12);
        Color lowerRight = p.Get(30 + 12, 30 + 12);
        EXPECT_NEAR(upperLeft.r, kRed.r, 1e-3f) << turn;
        EXPECT_LT(lowerRight.r, kRed.r - 0.1f) << turn;
    }
}

TEST(Painter, WrappedShapesContinueOnTheOtherSide) {
    Painter wrapped(50, 20, 1), plain(50, 20, 1);
    wrapped.SetWrapX(true);
    // The circle reaches x = 54 on a canvas 50 wide. With wrapping the last 4 columns land at 0 to
    // 3, so column 2 is filled; without it they are cut off.
    for (Painter* p : {&wrapped, &plain}) p->Fill(Shape::Circle({48, 10}, 6), kRed);
    EXPECT_GT(wrapped.Get(2, 10).a, 0.9f);
    EXPECT_EQ(plain.Get(2, 10).a, 0);
    EXPECT_GT(wrapped.Get(47, 10).a, 0.9f);
}

TEST(Painter, MirroredTransformDrawsWorldUnitsWithYUp) {
    Painter p(100, 100, 1);
    p.Translate(0, 100);
    // The order matters: with the translation first, a point (x, y) lands at pixel (10x, 100 -
    // 10y), so the box covers columns 10 to 20 and rows 80 to 90.
    p.Scale(10, -10);  // 10 px per unit, y up from the bottom edge
    p.Fill(Shape::Box({1, 1}, {2, 2}), kRed);
    EXPECT_GT(p.Get(15, 85).a, 0.99f);  // unit box (1..2, 1..2) is near the bottom left
    // This is where the box would land if y were not flipped.
    EXPECT_EQ(p.Get(15, 15).a, 0);
}

TEST(Painter, TransparentRimTakesTheColourOfItsNeighbours) {
    Painter p(20, 20, 1);
    p.Fill(Shape::Box({5, 5}, {15, 15}), kRed);
    eng::Image img = p.ToImage();
    EXPECT_EQ(img.at(4, 10).a, 0);
    // Column 4 is just outside the box: fully transparent, yet carrying its red. Filtered drawing
    // blends neighbouring texels, and a black one here would give the shape a dark fringe.
    EXPECT_GT(img.at(4, 10).r, 200);
    // The colour spreads only near the shape; a corner 5 px away stays black.
    EXPECT_EQ(img.at(0, 0).r, 0);
}

TEST(Sketch, RasterizedPivotPointsAtTheGivenWorldPoint) {
    art::Sketch s;
    s.Draw(Shape::Box({0, 0}, {2, 4}), Style::Flat(kRed));
    art::Picture pic = s.Rasterize(20, {1, 0});
    // 2 x 4 units at 20 px per unit plus the margin.
    EXPECT_GE(pic.image.width, 40);
    EXPECT_GE(pic.image.height, 80);
    int px = int(pic.pivot.x * pic.image.width);
    // The pivot is a fraction measured from the bottom, while image rows count from the top, so y
    // has to be turned over.
    int py = pic.image.height - 1 - int(pic.pivot.y * pic.image.height);
    // World x = 1 is the middle of a box from 0 to 2, so the pivot is at half the width if the
    // margins on both sides are equal.
    EXPECT_NEAR(pic.pivot.x, 0.5f, 1e-3f);
    EXPECT_GT(pic.image.at(px, py - 1).a, 200);  // just above the pivot: the box's bottom
    EXPECT_EQ(pic.image.at(px, py + 2).a, 0);    // below it: empty margin
}

TEST(BackdropKit, RidgesRepeatEveryTileWidth) {
    const float w = 48;
    const std::vector<art::Wave> waves = {{1, 1.5f, 0.3f}, {3, 0.7f, 2.0f}, {7, 0.2f, 1.1f}};
    for (bool peaks : {false, true}) {
        art::Shape ridge = art::Ridge(w, 10, waves, peaks, 160);
        // The samples stay near the left edge because the shape is compared one tile further on,
        // just past the right edge: 3.9 becomes 51.9.
        for (float x : {0.0f, 0.7f, 2.3f, 3.9f}) {
            EXPECT_NEAR(art::RidgeHeight(w, 10, waves, peaks, x),
                        art::RidgeHeight(w, 10, waves, peaks, x + w), 1e-3f);
            // The shape itself, where it reaches past the right edge, matches the left edge.
            for (float y : {8.0f, 10.0f, 12.0f})
                EXPECT_NEAR(ridge.Distance({x, y}), ridge.Distance({x + w, y}), 1e-3f)
                    << x << " " << y;
        }
    }
}

TEST(BackdropKit, ObjectsOnATileWrapAroundItsEdges) {
    art::TileCanvas c(16, 4, 20);  // 320 x 80 pixels
    // The circle spans 15.4 to 16.4 units on a tile 16 wide, so 0.4 units, or 8 px, must reappear
    // at the left. Column 2 is within that strip and column 317 is in the part that stayed.
    c.Draw(Shape::Circle({15.9f, 2}, 0.5f), Style::Inked(kRed, 1.5f));
    art::Picture p = c.Finish();
    EXPECT_GT(p.image.at(2, 40).a, 200);  // the part past the right edge shows on the left
    EXPECT_GT(p.image.at(317, 40).a, 200);
    EXPECT_EQ(p.image.at(160, 40).a, 0);
    EXPECT_EQ(p.pivot, (Vector2{0, 0}));
    EXPECT_EQ(p.pixelsPerUnit, 20);
}

TEST(Painter, APictureMadeBandByBandHasThePixelsOfOneWholeCanvas) {
    // Shapes and a gradient across the band edges (every 64 rows), a shape whose rim ends on a
    // band edge (the colour bleed reads the neighbouring band), a glow, and a last partial band;
    // transparent pixels between them.
    auto draw = [](art::ui::UiCanvas& c) {
        // Ends exactly on the first band edge: row 64 is transparent and bleeds from row 63.
        c.Draw(art::ui::Box(6, c.h() - 64, c.w() - 6, c.h() - 6, 28),
               Style::Toon(art::Paint::Linear(kRed, Color{1, 1, 0.8f, 1}, {0, c.h()}, {0, 0}), 3, 4,
                           2));
        c.Draw(Shape::Circle({60, c.h() - 128}, 30).Subtract(Shape::Circle({60, c.h() - 128}, 12)),
               Style::Inked(Color{0.1f, 0.8f, 0.3f, 1}, 2));
        c.Glow(Shape::Circle({150, 70}, 12), Color{1, 1, 1, 0.7f}, 20);
    };
    for (const int h : {1, 64, 65, 200}) {
        art::ui::UiCanvas whole(230, h);
        draw(whole);
        const eng::Image expected = whole.Finish().image;
        const art::Picture banded = art::ui::PaintInBands(230, h, draw);
        ASSERT_EQ(banded.image.width, 230) << h;
        ASSERT_EQ(banded.image.height, h) << h;
        size_t differing = 0;
        for (size_t i = 0; i < expected.pixels.size(); ++i) {
            const eng::Rgba8 &a = expected.pixels[i], &b = banded.image.pixels[i];
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        }
        EXPECT_EQ(differing, 0u) << "height " << h;
        EXPECT_EQ(banded.pixelsPerUnit, art::ui::kUiPixelsPerUnit);
    }
}

TEST(Painter, ABandKeepsOnlyItsRowsAndDrawsInTheWholeCanvasCoordinates) {
    Painter band(20, 100, 1, 40, 10);
    band.Draw(Shape::Box({0, 0}, {20, 45}), Style::Flat(kRed));
    EXPECT_FLOAT_EQ(band.Get(10, 44).a, 1);  // inside the box, in the band
    EXPECT_FLOAT_EQ(band.Get(10, 45).a, 0);  // below it
    const eng::Image image = band.ToImage();
    EXPECT_EQ(image.height, 10);
    EXPECT_EQ(image.at(10, 4).a, 255);
    EXPECT_EQ(image.at(10, 5).a, 0);

    Painter sky(4, 100, 1, 90, 10);  // a whole-canvas gradient, from the band's place in it
    sky.VerticalGradient({{0, Color{0, 0, 0, 1}}, {1, Color{1, 1, 1, 1}}});
    EXPECT_NEAR(sky.Get(0, 95).r, 0.955f, 1e-3f);
}
