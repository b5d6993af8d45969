// The girl's parts: one function per part, each switching on the look's styles.
#include "art/GirlPainter.h"

#include <cmath>
#include <vector>

#include "art/GirlRig.h"
#include "art/Palette.h"

namespace art {

namespace {

using eng::Color;
using eng::Vector2;

constexpr float kLine = 1.6f;   // outline, reference screen px
constexpr float kShade = 2.2f;  // shadow band
constexpr float kLight = 0.9f;  // highlight band
constexpr float kFine = 1.0f;   // outline of small details
using eng::kPi;

const Color kWhite = Hex(0xffffff);
const Color kBlush = Hex(0xff8a9a, 0.45f);

// The style of the large pieces. ToonFine below has a thinner outline and narrower bands, so that
// shading does not swallow small details.
Style Toon(Color c) {
    return Style::Toon(c, kLine, kShade, kLight);
}
Style ToonFine(Color c) {
    return Style::Toon(c, kFine, 1.2f, 0.6f);
}
Style Flat(Color c, float opacity = 1) {
    return Style::Flat(c, opacity);
}
// The fill runs from a lighter tone at the top point to a darker one at the bottom point, both in
// the same model coordinates as the shape. The outline is taken from the plain colour, so all
// pieces of one metal share it whatever their gradient.
Style Metal(Color c, Vector2 top, Vector2 bottom) {
    Style s = Style::Toon(Paint::Linear(Lighten(c, 0.3f), Darken(c, 0.12f), top, bottom), kLine,
                          kShade, kLight + 0.4f);
    s.lineColor = InkFor(c);
    return s;
}

/// An ellipse as a polygon, so that it can be turned.
Shape TurnedEllipse(Vector2 c, Vector2 r, float degrees, int n = 32) {
    // Positive degrees turn counter-clockwise, so the top leans towards negative x. With radii
    // 0.22 and 0.82 and a turn of 12, the top point lands about 0.17 to the left of the centre and
    // 0.80 above it.
    float t = degrees * kPi / 180.0f, cs = std::cos(t), sn = std::sin(t);
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * float(i) / float(n);
        float x = std::cos(a) * r.x, y = std::sin(a) * r.y;
        pts.push_back({c.x + x * cs - y * sn, c.y + x * sn + y * cs});
    }
    return Shape::Polygon(std::move(pts));
}

/// A strand of several tapered segments through the points, radius easing from r0 to r1
/// (`ease` above 1 keeps it thick for longer).
Shape Strand(const std::vector<Vector2>& pts, float r0, float r1, float ease = 1) {
    // Each segment ends with the radius the next one starts with, so the joints show no step. With
    // fewer than two points the loop does not run and the shape stays empty.
    Shape s;
    auto radius = [&](size_t i) {
        // For five points from 0.36 to 0.05 the middle radius is about 0.205 with an ease of 1,
        // but about 0.26 with 1.6.
        float t = std::pow(float(i) / float(pts.size() - 1), ease);
        return r0 + (r1 - r0) * t;
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        s.Union(Shape::Tapered(pts[i], pts[i + 1], radius(i), radius(i + 1)));
    return s;
}

/// A bow of two lobes and a knot, centred on c, `size` across.
void Bow(Sketch& s, Vector2 c, float size, Color color, bool tails) {
    // All measures scale with half the width. The tails are painted first, so that the lobes and
    // the knot cover their upper ends.
    float h = size * 0.5f;
    if (tails) {
        s.Draw(Shape::Tapered(c, c + Vector2{-h * 0.5f, -h * 1.3f}, h * 0.22f, h * 0.12f),
               ToonFine(color));
        s.Draw(Shape::Tapered(c, c + Vector2{h * 0.45f, -h * 1.2f}, h * 0.22f, h * 0.12f),
               ToonFine(color));
    }
    // Both lobes are joined into one shape before drawing, so they get a common outline; the knot
    // then covers the point where they meet.
    Shape lobes =
        Shape::Polygon({c, c + Vector2{-h, h * 0.62f}, c + Vector2{-h * 0.92f, -h * 0.6f}})
            .Inflate(h * 0.12f)
            .Union(Shape::Polygon({c, c + Vector2{h, h * 0.6f}, c + Vector2{h * 0.9f, -h * 0.62f}})
                       .Inflate(h * 0.12f));
    s.Draw(lobes, ToonFine(color));
    s.Draw(Shape::Circle(c, h * 0.3f), ToonFine(Lighten(color, 0.1f)));
}

// Makes the palette for the limbs and the ear on the side away from the viewer: each listed colour
// is darkened and pulled slightly towards violet. A colour field missing from this list would look
// the same on both sides.
CostumeLook FarSide(const CostumeLook& look) {
    CostumeLook f = look;
    for (Color* c : {&f.skin, &f.hair, &f.main, &f.trim, &f.accent, &f.legwear, &f.shoes,
                     &f.earInner, &f.glove, &f.earColor, &f.eyes}) {
        // The alpha must survive the mixing, because EarColour and HandColour read an alpha of
        // zero as a colour that was not given.
        float keep = c->a;
        *c = Mix(Darken(*c, 0.16f), Hex(0x6a5a8a), 0.06f);
        c->a = keep;
    }
    return f;
}

// A look without an ear colour of its own has ears in the colour of its hair; in the same way
// HandColour falls back to bare skin when there are no gloves.
Color EarColour(const CostumeLook& l) {
    return l.earColor.a > 0 ? l.earColor : l.hair;
}
Color HandColour(const CostumeLook& l) {
    return l.glove.a > 0 ? l.glove : l.skin;
}
// A look has no separate metal colour. The legwear colour serves for breastplate, helmet, plate
// sleeves and greaves alike, so changing it recolours the whole suit.
Color Metal(const CostumeLook& l) {
    return l.legwear;
}

// --- body ---

void Neck(Sketch& s, const CostumeLook& l) {
    const GirlJoints& j = Joints();
    // Reaches from 0.2 below the neck joint to 0.3 above it. SketchBody paints it first, so the
    // garments cover its lower end.
    s.Draw(Shape::Capsule(j.neck + Vector2{-0.02f, -0.2f}, j.neck + Vector2{0.02f, 0.3f}, 0.15f),
           Toon(l.skin));
}

void Tail(Sketch& s, const CostumeLook& l) {
    Shape tail =
        Strand({{-0.3f, 2.0f}, {-0.8f, 1.72f}, {-1.18f, 1.86f}, {-1.34f, 2.26f}}, 0.07f, 0.045f);
    s.Draw(tail, Toon(l.main));
    // The diamond starts just below the strand's last point and is painted over it, hiding the
    // blunt end.
    Shape tip = Shape::Polygon({{-1.36f, 2.2f}, {-1.58f, 2.5f}, {-1.36f, 2.74f}, {-1.14f, 2.46f}})
                    .Inflate(0.02f);
    s.Draw(tip, Toon(l.trim));
}

void Collar(Sketch& s, const CostumeLook& l) {
    Shape collar = Shape::Polygon({{-0.36f, 3.0f},
                                   {0.46f, 3.0f},
                                   {0.44f, 2.74f},
                                   {0.2f, 2.84f},
                                   {-0.1f, 2.7f},
                                   {-0.36f, 2.8f}})
                       .Inflate(0.03f);
    s.Draw(collar, ToonFine(l.trim));
}

void DressBody(Sketch& s, const CostumeLook& l) {
    // frill peeking under the hem
    Shape frill = Shape::Box({-0.84f, 1.28f}, {0.9f, 1.5f}, 0.05f);
    // The circles stand 0.19 apart with a radius of 0.11, so neighbours overlap and the scalloped
    // edge has no gaps.
    for (int i = 0; i < 10; ++i) frill.Union(Shape::Circle({-0.8f + i * 0.19f, 1.28f}, 0.11f));
    s.Draw(frill, ToonFine(l.trim));
    Shape skirt = Shape::Polygon({{-0.4f, 2.24f}, {0.5f, 2.24f}, {0.9f, 1.38f}, {-0.84f, 1.38f}})
                      .Inflate(0.05f);
    s.Draw(skirt, Toon(l.main));
    // The cut is made on a copy, so the skirt keeps its full outline. Taking the band from the
    // skirt's own shape makes its slanted ends follow the skirt's sides.
    Shape hem = Shape(skirt).Intersect(Shape::Box({-2, 1.2f}, {2, 1.47f}));
    s.Draw(hem, Flat(l.trim));
    for (float x : {-0.42f, -0.05f, 0.32f, 0.66f}) {
        // The folds fan out from the waist: the one ending at x = 0.66 starts at about 0.41, the
        // one ending at -0.42 at about -0.18.
        float top = x * 0.55f + 0.05f;
        s.Draw(Shape::Capsule({top, 2.12f}, {x, 1.52f}, 0.018f), Flat(ShadowFor(l.main)));
    }
    Shape bodice = Shape::Box({-0.4f, 2.12f}, {0.48f, 3.0f}, 0.22f);
    s.Draw(bodice, Toon(l.main));
    // The waistband covers the join where the bodice, painted over the skirt, ends at 2.12.
    s.Draw(Shape::Box({-0.42f, 2.12f}, {0.5f, 2.26f}, 0.05f), ToonFine(l.trim));
    Collar(s, l);
    for (float y : {2.58f, 2.4f}) s.Draw(Shape::Circle({0.34f, y}, 0.04f), ToonFine(l.trim));
    Bow(s, {0.3f, 2.8f}, 0.36f, l.accent, true);
}

void LeatherBody(Sketch& s, const CostumeLook& l) {
    Color dark = Darken(l.main, 0.18f);
    Shape shorts = Shape::Polygon({{-0.42f, 2.22f}, {0.5f, 2.22f}, {0.64f, 1.55f}, {-0.56f, 1.55f}})
                       .Inflate(0.04f);
    s.Draw(shorts, Toon(dark));
    s.Draw(Shape::Capsule({0.04f, 2.0f}, {0.06f, 1.58f}, 0.016f), Flat(ShadowFor(dark)));
    // The shirt is painted as a whole torso in the trim colour; the two vest panels that follow
    // leave a strip of it showing.
    s.Draw(Shape::Box({-0.4f, 2.12f}, {0.48f, 2.98f}, 0.2f), Toon(l.trim));
    // open vest
    s.Draw(Shape::Polygon({{-0.42f, 2.98f}, {0.14f, 2.98f}, {0.22f, 2.12f}, {-0.43f, 2.12f}})
               .Inflate(0.03f),
           Toon(l.main));
    s.Draw(Shape::Polygon({{0.36f, 2.92f}, {0.5f, 2.86f}, {0.52f, 2.14f}, {0.32f, 2.14f}})
               .Inflate(0.03f),
           Toon(l.main));
    // The laces slant across the open strip between the panels, so they have to follow both of
    // them.
    for (float y : {2.8f, 2.6f, 2.4f})
        s.Draw(Shape::Capsule({0.2f, y}, {0.33f, y - 0.08f}, 0.018f), Flat(l.accent));
    // stitches
    for (float y = 2.9f; y > 2.2f; y -= 0.12f)
        s.Draw(Shape::Capsule({-0.3f, y}, {-0.3f, y - 0.05f}, 0.012f), Flat(Lighten(l.main, 0.3f)));
    // belt, buckle, pouch
    s.Draw(Shape::Box({-0.46f, 2.08f}, {0.54f, 2.26f}, 0.04f), ToonFine(Darken(l.main, 0.45f)));
    s.Draw(Shape::Box({0.24f, 2.06f}, {0.44f, 2.28f}, 0.04f), ToonFine(l.accent));
    // The pouch top at 2.1 overlaps the belt's lower edge at 2.08, so it appears to hang from it.
    // The flap on top is 0.02 wider on either side.
    s.Draw(Shape::Box({-0.42f, 1.76f}, {-0.1f, 2.1f}, 0.06f), Toon(l.main));
    s.Draw(Shape::Box({-0.44f, 1.94f}, {-0.08f, 2.1f}, 0.05f), ToonFine(dark));
    // shirt collar
    s.Draw(Shape::Polygon({{0.02f, 3.0f}, {0.36f, 3.0f}, {0.3f, 2.8f}}).Inflate(0.02f),
           ToonFine(l.trim));
}

void RobeBody(Sketch& s, const CostumeLook& l) {
    Shape robe = Shape::Polygon({{-0.44f, 3.0f},
                                 {0.5f, 3.0f},
                                 {0.6f, 2.2f},
                                 {0.98f, 0.84f},
                                 {-0.92f, 0.84f},
                                 {-0.56f, 2.2f}})
                     .Inflate(0.04f);
    s.Draw(robe, Toon(l.main));
    // The hem band is whatever lies below 1.02 on a copy of the robe, so it follows the flare
    // without coordinates of its own.
    s.Draw(Shape(robe).Intersect(Shape::Box({-2, 0.7f}, {2, 1.02f})), Flat(l.trim));
    // The strip is drawn longer than the robe at both ends, from 3.1 to 0.7, and the intersection
    // trims it exactly to the robe's edges.
    s.Draw(Shape(robe).Intersect(
               Shape::Polygon({{0.3f, 3.1f}, {0.44f, 3.1f}, {0.76f, 0.7f}, {0.56f, 0.7f}})),
           Flat(l.trim));
    // The folds spread downwards: the first starts at x = -0.35 and ends at -0.8.
    for (float x : {-0.5f, -0.12f, 0.2f})
        s.Draw(Shape::Capsule({x * 0.7f, 2.05f}, {x * 1.5f - 0.05f, 1.05f}, 0.02f),
               Flat(ShadowFor(l.main)));
    // sash with a hanging end
    s.Draw(Shape::Tapered({-0.3f, 2.16f}, {-0.52f, 1.45f}, 0.1f, 0.07f), ToonFine(l.accent));
    // Painted after the hanging end, so that the waist part covers where that end begins.
    s.Draw(Shape::Box({-0.54f, 2.08f}, {0.62f, 2.3f}, 0.06f), ToonFine(l.accent));
    // high collar
    s.Draw(Shape::Polygon(
               {{-0.34f, 3.08f}, {0.4f, 3.08f}, {0.44f, 2.82f}, {0.05f, 2.74f}, {-0.34f, 2.86f}})
               .Inflate(0.03f),
           ToonFine(l.trim));
    // Glowing robes get four runes and a round gem. The runes span 0.86 to 1.0 and so fit inside
    // the hem band, which ends at 1.02; changing the band's height means moving them too.
    if (l.glow) {
        for (float x : {-0.62f, -0.2f, 0.22f, 0.64f}) {
            Shape rune =
                Shape::Polygon({{x, 1.0f}, {x + 0.08f, 0.93f}, {x, 0.86f}, {x - 0.08f, 0.93f}});
            // The glow is painted before the shape it belongs to, so the light lies around the
            // rune and does not wash over it.
            s.Glow(rune, WithAlpha(l.accent, 0.7f), 0.12f);
            s.Draw(rune, Flat(Lighten(l.accent, 0.5f)));
        }
        Shape gem = Shape::Circle({0.4f, 2.19f}, 0.08f);
        s.Glow(gem, WithAlpha(l.accent, 0.8f), 0.16f);
        s.Draw(gem, ToonFine(l.accent));
    } else {
        // Without glow a plain diamond clasp sits at the same spot on the sash as the gem would.
        s.Draw(Shape::Polygon({{0.4f, 2.36f}, {0.5f, 2.19f}, {0.4f, 2.02f}, {0.3f, 2.19f}}),
               ToonFine(l.accent));
    }
}

void ArmourBody(Sketch& s, const CostumeLook& l) {
    Color metal = Metal(l);
    Shape skirt = Shape::Polygon({{-0.45f, 2.22f}, {0.52f, 2.22f}, {0.76f, 1.34f}, {-0.72f, 1.34f}})
                      .Inflate(0.03f);
    s.Draw(skirt, Toon(l.main));
    // tassets, back to front
    struct Plate {
        float x0, x1, bottom;
    };
    // The plates overlap by 0.08 and 0.1, and each is painted over the one before, so the plate on
    // the side she faces ends up on top.
    for (Plate p :
         {Plate{-0.52f, -0.1f, 1.62f}, Plate{-0.18f, 0.26f, 1.56f}, Plate{0.16f, 0.6f, 1.6f}}) {
        // The lower edge comes to a shallow point. For the first plate the bottom corners are at x
        // = -0.56 and -0.04 with y = 1.66, and the point is at -0.28 with y = 1.62.
        Shape plate = Shape::Polygon({{p.x0, 2.2f},
                                      {p.x1, 2.2f},
                                      {p.x1 + 0.06f, p.bottom + 0.04f},
                                      {(p.x0 + p.x1) * 0.5f + 0.03f, p.bottom},
                                      {p.x0 - 0.04f, p.bottom + 0.04f}})
                          .Inflate(0.03f);
        s.Draw(plate, Metal(metal, {0, 2.2f}, {0, p.bottom}));
        s.Draw(Shape(plate).Intersect(Shape::Box({-2, 0}, {2, p.bottom + 0.1f})), Flat(l.trim));
    }
    // Fur selects between two suits: with it there is no tabard and a fur collar lies over the
    // chest; without it the tabard and a plain neck guard are painted.
    if (!l.fur) {
        // tabard with an emblem
        Shape tabard =
            Shape::Polygon(
                {{0.08f, 2.5f}, {0.52f, 2.5f}, {0.52f, 1.46f}, {0.3f, 1.34f}, {0.08f, 1.46f}})
                .Inflate(0.02f);
        s.Draw(tabard, Toon(l.main));
        // Subtracting a copy shrunk by 0.05 leaves only a rim of that width, which becomes the
        // border.
        s.Draw(Shape(tabard).Subtract(Shape(tabard).Inflate(-0.05f)), Flat(l.trim));
        s.Draw(Shape::Box({0.27f, 1.62f}, {0.33f, 2.0f})
                   .Union(Shape::Box({0.18f, 1.84f}, {0.42f, 1.9f})),
               Flat(l.trim));
    }
    // Painted after the tabard, whose top reaches up to 2.5. Breastplate and belt hide that part,
    // so the cloth seems to come out from under the belt.
    Shape chest = Shape::Box({-0.42f, 2.12f}, {0.5f, 3.0f}, 0.24f);
    s.Draw(chest, Metal(metal, {-0.2f, 3.0f}, {0.3f, 2.1f}));
    s.Draw(Shape::Capsule({0.3f, 2.9f}, {0.3f, 2.25f}, 0.025f), Flat(Lighten(metal, 0.45f)));
    s.Draw(Shape::Box({-0.46f, 2.06f}, {0.54f, 2.24f}, 0.04f), ToonFine(Darken(l.main, 0.5f)));
    s.Draw(Shape::Box({0.22f, 2.05f}, {0.42f, 2.25f}, 0.04f), ToonFine(l.trim));
    if (l.fur) {
        Shape fur;
        for (int i = 0; i < 7; ++i) {
            // The seven tufts sit on a flat arc from 18 to 162 degrees, 24 degrees apart; the
            // smooth union melts them into one collar.
            float a = kPi * (0.1f + 0.8f * float(i) / 6.0f);
            fur.SmoothUnion(
                Shape::Circle({0.05f + std::cos(a) * 0.42f, 2.86f + std::sin(a) * 0.1f}, 0.16f),
                0.08f);
        }
        s.Draw(fur, Toon(l.trim));
        Shape gem = Shape::Circle({0.34f, 2.5f}, 0.08f);
        s.Draw(gem, ToonFine(l.accent));
    } else {
        s.Draw(Shape::Polygon({{-0.36f, 3.04f}, {0.42f, 3.04f}, {0.38f, 2.86f}, {-0.34f, 2.86f}})
                   .Inflate(0.03f),
               ToonFine(l.trim));
        s.Draw(Shape::Circle({0.3f, 2.62f}, 0.07f), ToonFine(l.accent));
    }
}

void GownBody(Sketch& s, const CostumeLook& l) {
    Shape frill = Shape::Box({-1.06f, 0.78f}, {1.1f, 1.0f}, 0.05f);
    for (int i = 0; i < 12; ++i) frill.Union(Shape::Circle({-1.0f + i * 0.19f, 0.78f}, 0.11f));
    s.Draw(frill, ToonFine(l.trim));
    Shape skirt = Shape::Polygon({{-0.38f, 2.22f},
                                  {0.48f, 2.22f},
                                  {0.82f, 1.62f},
                                  {1.06f, 0.86f},
                                  {-1.02f, 0.86f},
                                  {-0.74f, 1.62f}})
                      .Inflate(0.05f);
    s.Draw(skirt, Toon(l.main));
    Color over = Lighten(l.main, 0.22f);
    Shape overskirt = Shape::Polygon({{-0.4f, 2.22f}, {0.5f, 2.22f}, {0.8f, 1.5f}, {-0.76f, 1.5f}});
    // Scallops 0.23 apart with a radius of 0.13 just overlap, which keeps the edge closed from one
    // side to the other.
    for (int i = 0; i < 7; ++i) overskirt.Union(Shape::Circle({-0.66f + i * 0.23f, 1.5f}, 0.13f));
    s.Draw(overskirt, Toon(over));
    // The shrunken copy leaves a thin rim all round, and the box keeps only the part below 1.58,
    // so the trim follows the scallops but not the waist.
    s.Draw(Shape(overskirt)
               .Subtract(Shape(overskirt).Inflate(-0.045f))
               .Intersect(Shape::Box({-2, 0}, {2, 1.58f})),
           Flat(l.trim));
    // These folds start at 1.3, just under the lowest point of the overskirt's scallops at 1.37,
    // and so mark only the lower skirt.
    for (float x : {-0.72f, -0.3f, 0.14f, 0.58f})
        s.Draw(Shape::Capsule({x * 0.45f + 0.05f, 1.3f}, {x * 1.3f, 0.95f}, 0.02f),
               Flat(ShadowFor(l.main)));
    // The gown paints its tail itself, over the skirts and under the bodice. SketchBody therefore
    // leaves it out for this style; otherwise it would appear twice.
    if (l.tail) Tail(s, l);
    s.Draw(Shape::Box({-0.38f, 2.12f}, {0.46f, 2.98f}, 0.2f), Toon(l.main));
    for (float y : {2.74f, 2.56f, 2.38f})
        s.Draw(Shape::Capsule({0.22f, y + 0.06f}, {0.38f, y - 0.06f}, 0.018f)
                   .Union(Shape::Capsule({0.22f, y - 0.06f}, {0.38f, y + 0.06f}, 0.018f)),
               Flat(l.accent));
    s.Draw(Shape::Box({-0.4f, 2.1f}, {0.48f, 2.24f}, 0.05f), ToonFine(l.accent));
    Shape collar = Shape::Ellipse({0.05f, 2.98f}, {0.46f, 0.12f});
    s.Draw(collar, ToonFine(l.trim));
    s.Draw(Shape::Circle({0.3f, 2.9f}, 0.07f), ToonFine(l.accent));
    Bow(s, {-0.5f, 2.18f}, 0.42f, l.accent, true);
}

Sketch SketchBody(const CostumeLook& l) {
    Sketch s;
    Neck(s, l);
    // For the other styles the tail comes before the garment, which then covers its root.
    if (l.tail && l.body != BodyStyle::Gown) Tail(s, l);
    // Each garment is painted over the neck. A body style without a case here would show nothing
    // but the neck and, if set, the tail.
    switch (l.body) {
        case BodyStyle::Dress:
            DressBody(s, l);
            break;
        case BodyStyle::Leather:
            LeatherBody(s, l);
            break;
        case BodyStyle::Robe:
            RobeBody(s, l);
            break;
        case BodyStyle::Armour:
            ArmourBody(s, l);
            break;
        case BodyStyle::Gown:
            GownBody(s, l);
            break;
    }
    return s;
}

// --- head and face ---

void Eye(Sketch& s, Vector2 c, float rx, float ry, Color iris, bool outerLeft) {
    // The iris runs from dark under the lid to light at the bottom. All offsets below scale with
    // rx and ry, so the narrower far eye keeps the same layout.
    Style st = Style::Inked(Paint::Linear(Darken(iris, 0.6f), Lighten(iris, 0.3f),
                                          c + Vector2{0, ry}, c + Vector2{0, -ry}),
                            kFine);
    st.lineColor = kInk;
    s.Draw(Shape::Ellipse(c, {rx, ry}), st);
    s.Draw(Shape::Ellipse(c + Vector2{0, 0.03f}, {rx * 0.48f, ry * 0.52f}),
           Flat(Darken(iris, 0.78f)));
    // A large highlight up on the left and a small, slightly transparent one down on the right.
    // Both must follow the pupil, which would cover them.
    s.Draw(Shape::Circle(c + Vector2{-rx * 0.3f, ry * 0.36f}, rx * 0.36f), Flat(kWhite));
    s.Draw(Shape::Circle(c + Vector2{rx * 0.34f, -ry * 0.46f}, rx * 0.17f), Flat(kWhite, 0.85f));
    // upper lid: a crescent over the top, with a flick at the outer corner
    Shape lid = Shape::Ellipse(c + Vector2{0, 0.01f}, {rx * 1.2f, ry * 1.12f})
                    .Subtract(Shape::Ellipse(c + Vector2{0, -0.05f}, {rx * 1.08f, ry * 1.02f}))
                    .Intersect(Shape::Box(c + Vector2{-1, ry * 0.15f}, c + Vector2{1, 1}));
    // The flick points away from the nose. For the near eye at x = 0.3 with rx 0.19 it runs from
    // 0.11 to about 0.005.
    float dir = outerLeft ? -1.0f : 1.0f;
    lid.Union(Shape::Tapered(c + Vector2{dir * rx * 1.0f, ry * 0.55f},
                             c + Vector2{dir * rx * 1.55f, ry * 0.8f}, 0.035f, 0.01f));
    s.Draw(lid, Flat(kInk));
}

Sketch SketchHead(const CostumeLook& l) {
    const GirlJoints& j = Joints();
    Sketch s;
    // A second, flatter ellipse low on the side she faces is blended in over 0.35, which gives the
    // round head a cheek and chin.
    Shape head =
        Shape::Ellipse(j.headCentre, j.headRadii)
            .SmoothUnion(Shape::Ellipse(j.headCentre + Vector2{0.36f, -0.7f}, {0.54f, 0.36f}),
                         0.35f);
    Style skin = Style::Toon(l.skin, kLine, 2.6f, 0);
    s.Draw(head, skin);
    // The head is turned towards positive x: the near eye is wider (0.19) than the far one (0.13),
    // and the blush marks differ in width the same way.
    Eye(s, {0.3f, 3.96f}, 0.19f, 0.29f, l.eyes, true);
    Eye(s, {0.94f, 3.97f}, 0.13f, 0.27f, l.eyes, false);
    s.Draw(Shape::Ellipse({0.26f, 3.6f}, {0.17f, 0.075f}), Flat(kBlush));
    s.Draw(Shape::Ellipse({0.99f, 3.62f}, {0.1f, 0.06f}), Flat(kBlush));
    // The box cuts the ellipse off at 3.48, just above its centre at 3.47, which leaves an open
    // smile with a flat upper edge. The tongue is then placed near the bottom of it.
    Shape mouth =
        Shape::Ellipse({0.74f, 3.47f}, {0.11f, 0.085f}).Intersect(Shape::Box({0, 2}, {2, 3.48f}));
    Style m = Style::Inked(Hex(0x8c2f3f), kFine);
    m.lineColor = kInk;
    s.Draw(mouth, m);
    s.Draw(Shape::Ellipse({0.76f, 3.41f}, {0.06f, 0.03f}), Flat(Hex(0xf28a96)));
    return s;
}

// --- hair and headwear ---

Shape BangsFaceRegion(HairStyle style) {
    // Returns the area to be kept free of hair, not the hair itself. The low points of its zigzag
    // edge become the tips of the fringe and the high ones the gaps between locks; here those
    // differ by up to about 0.54.
    if (style == HairStyle::Wild)
        return Shape::Polygon({{1.8f, 4.36f},
                               {1.26f, 4.2f},
                               {1.12f, 4.66f},
                               {0.86f, 4.18f},
                               {0.66f, 4.7f},
                               {0.42f, 4.16f},
                               {0.18f, 4.6f},
                               {0.0f, 4.1f},
                               {-0.14f, 4.3f},
                               {-0.22f, 3.55f},
                               {-0.1f, 2.7f},
                               {1.8f, 2.7f}});
    // The calmer fringe of the other styles, with a shallower zigzag. HairCap and Helmet both
    // subtract this region, so a change shows with and without a helmet.
    return Shape::Polygon({{1.8f, 4.42f},
                           {1.24f, 4.28f},
                           {1.08f, 4.6f},
                           {0.86f, 4.27f},
                           {0.62f, 4.62f},
                           {0.4f, 4.25f},
                           {0.18f, 4.56f},
                           {0.0f, 4.18f},
                           {-0.12f, 4.32f},
                           {-0.2f, 3.6f},
                           {-0.08f, 2.7f},
                           {1.8f, 2.7f}});
}

void HairCap(Sketch& s, const CostumeLook& l) {
    const GirlJoints& j = Joints();
    Shape cap =
        Shape::Ellipse(j.headCentre + Vector2{-0.04f, 0.08f}, j.headRadii + Vector2{0.14f, 0.16f});
    if (l.hairStyle == HairStyle::Wild) {
        // Four spikes from the crown to the back of the head. Each tip is turned 0.12 radians,
        // about 7 degrees, further than its base, so the spikes sweep backwards.
        for (float a : {100.0f, 125.0f, 150.0f, 175.0f}) {
            float r = a * kPi / 180;
            Vector2 base = j.headCentre + Vector2{std::cos(r) * 1.0f, std::sin(r) * 0.95f};
            Vector2 tip =
                j.headCentre + Vector2{std::cos(r + 0.12f) * 1.62f, std::sin(r + 0.12f) * 1.5f};
            cap.SmoothUnion(Shape::Tapered(base, tip, 0.3f, 0.02f), 0.08f);
        }
    }
    // The face is cut from a copy, because the uncut cap is needed again below to clip the shine
    // ring.
    Shape hair = Shape(cap).Subtract(BangsFaceRegion(l.hairStyle));
    // The lock beside the face hangs to 3.05 for the bob and long hair, and ends at 3.3 for the
    // other styles.
    float lock = l.hairStyle == HairStyle::Bob || l.hairStyle == HairStyle::Long ? 3.05f : 3.3f;
    hair.SmoothUnion(Shape::Tapered({-0.06f, 4.25f}, {0.04f, lock}, 0.17f, 0.04f), 0.1f);
    s.Draw(hair, Style::Toon(l.hair, kLine, 2.6f, 0));
    // the shine ring and a few strand lines
    Shape ring = Shape::Ring(j.headCentre + Vector2{-0.08f, 0.02f}, 0.9f, 0.1f)
                     .Intersect(Shape::Box({-2, j.headCentre.y + 0.5f}, {0.9f, 7}))
                     .Intersect(cap);
    s.Draw(ring, Flat(Lighten(l.hair, 0.45f), 0.9f));
    s.Draw(Shape::Tapered({0.3f, 5.05f}, {0.52f, 4.55f}, 0.022f, 0.01f), Flat(ShadowFor(l.hair)));
    s.Draw(Shape::Tapered({-0.25f, 5.0f}, {-0.05f, 4.45f}, 0.022f, 0.01f), Flat(ShadowFor(l.hair)));
}

void Helmet(Sketch& s, const CostumeLook& l) {
    const GirlJoints& j = Joints();
    Color metal = Metal(l);
    // One opening serves three pieces: the bangs are kept inside it, the dome has it cut out and
    // the rim is derived from it. Moving it moves all of them together.
    Shape window = Shape::Box({0.06f, 2.6f}, {1.9f, 4.5f}, 0.3f);
    // bangs peeking out under the visor rim
    Shape bangs =
        Shape::Ellipse(j.headCentre + Vector2{0.1f, 0.1f}, j.headRadii + Vector2{0.1f, 0.12f})
            .Intersect(window)
            .Subtract(BangsFaceRegion(l.hairStyle));
    s.Draw(bangs, Style::Toon(l.hair, kLine, 2, 0));
    Shape dome =
        Shape::Ellipse(j.headCentre + Vector2{-0.03f, 0.08f}, j.headRadii + Vector2{0.18f, 0.2f})
            .Subtract(window);
    s.Draw(dome, Metal(metal, {-0.3f, 5.4f}, {0, 3.0f}));
    // The dome has no metal inside the opening, so intersecting it with the opening grown by 0.1
    // leaves just a band of that width around the face.
    s.Draw(Shape(dome).Intersect(Shape(window).Inflate(0.1f)), Flat(l.trim));
    // crest and plume
    s.Draw(Strand({{-1.0f, 4.7f}, {-0.6f, 5.22f}, {0.1f, 5.42f}, {0.62f, 5.2f}}, 0.08f, 0.06f),
           ToonFine(l.trim));
    Shape plume;
    // Seven blended circles shrink from 0.3 to 0.14 while moving back from x = -0.2 to -1.7. The
    // sine lifts the plume to about 6.0 a little past its middle and lets it droop to about 5.73
    // at the end.
    for (int i = 0; i < 7; ++i) {
        float t = float(i) / 6.0f;
        Vector2 c{-0.2f - 1.5f * t, 5.45f + 0.55f * std::sin(t * 2.6f)};
        plume.SmoothUnion(Shape::Circle(c, 0.3f - 0.16f * t), 0.12f);
    }
    s.Draw(plume, Toon(l.main));
    s.Draw(Strand({{-0.35f, 5.55f}, {-0.9f, 5.9f}, {-1.45f, 5.72f}}, 0.03f, 0.015f),
           Flat(Lighten(l.main, 0.35f)));
    for (float y : {3.6f, 3.9f, 4.2f})
        s.Draw(Shape::Capsule({-0.9f, y}, {-0.55f, y + 0.05f}, 0.025f), Flat(Darken(metal, 0.3f)));
}

void WitchHat(Sketch& s, const CostumeLook& l) {
    // The brim goes down first, so that the cone stands on it.
    Shape brim = Shape::Ellipse({0.1f, 5.02f}, {1.78f, 0.3f});
    s.Draw(brim, Toon(l.main));
    Shape cone = Shape::Polygon({{-0.82f, 5.08f},
                                 {0.86f, 5.08f},
                                 {0.42f, 6.0f},
                                 {0.02f, 6.62f},
                                 {-0.72f, 7.02f},
                                 {-0.44f, 6.5f},
                                 {-0.46f, 6.0f}})
                     .Inflate(0.03f);
    s.Draw(cone, Toon(l.main));
    // The band is the lowest part of the cone, 5.08 to 5.36, cut from a copy so it follows the
    // slanted sides. The buckle stands out 0.02 above and below it.
    s.Draw(Shape(cone).Intersect(Shape::Box({-2, 5.08f}, {2, 5.36f})), Flat(l.trim));
    s.Draw(Shape::Box({0.18f, 5.06f}, {0.42f, 5.38f}, 0.04f), ToonFine(l.accent));
    s.Draw(Shape::Box({0.25f, 5.13f}, {0.35f, 5.31f}, 0.01f), Flat(Darken(l.main, 0.2f)));
    // a small star charm at the bent tip
    std::vector<Vector2> star;
    // Ten corners 36 degrees apart alternate between radius 0.16 and 0.07, starting straight up,
    // which gives five points.
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + i * kPi / 5;
        float r = i % 2 == 0 ? 0.16f : 0.07f;
        star.push_back({-0.78f + std::cos(a) * r, 6.82f + std::sin(a) * r});
    }
    s.Draw(Shape::Polygon(star), ToonFine(l.accent));
}

void Headwear(Sketch& s, const CostumeLook& l) {
    switch (l.headwear) {
        case Headwear::None:
        case Headwear::Helmet:
            // SketchHair has already painted the helmet in place of the hair cap, so nothing is
            // added for it here.
            break;
        case Headwear::Ribbon:
            Bow(s, {-0.72f, 5.02f}, 0.62f, l.accent, false);
            break;
        case Headwear::Halo: {
            // The hole is centred 0.01 higher than the ring, so the front edge is 0.11 thick and
            // the back edge 0.09, which suggests a ring seen at a slant.
            Shape halo = Shape::Ellipse({0.0f, 5.62f}, {0.74f, 0.2f})
                             .Subtract(Shape::Ellipse({0.0f, 5.63f}, {0.56f, 0.1f}));
            s.Glow(halo, Hex(0xfff1a8, 0.7f), 0.22f);
            s.Draw(halo, ToonFine(l.trim));
            break;
        }
        case Headwear::Clover: {
            Vector2 c{-0.42f, 5.02f};
            Shape leaf;
            // The leaves sit on the diagonals, 0.12 from the centre. Neighbours are about 0.17
            // apart with a radius of 0.11, so they overlap and are outlined as one clover.
            for (int i = 0; i < 4; ++i) {
                float a = kPi / 4 + i * kPi / 2;
                leaf.Union(
                    Shape::Circle(c + Vector2{std::cos(a) * 0.12f, std::sin(a) * 0.12f}, 0.11f));
            }
            s.Draw(Shape::Tapered(c, c + Vector2{0.1f, -0.3f}, 0.03f, 0.02f),
                   ToonFine(Darken(l.main, 0.2f)));
            s.Draw(leaf, ToonFine(Lighten(l.main, 0.1f)));
            s.Draw(Shape::Circle(c, 0.05f), Flat(l.accent));
            break;
        }
        case Headwear::Goggles: {
            // The strap comes first, so that the frames of the lenses cover it.
            s.Draw(Strand({{0.4f, 4.98f}, {-0.4f, 5.05f}, {-1.2f, 4.55f}}, 0.07f, 0.06f),
                   ToonFine(Darken(l.main, 0.4f)));
            for (Vector2 c : {Vector2{0.5f, 5.0f}, Vector2{0.92f, 4.88f}}) {
                s.Draw(Shape::Circle(c, 0.2f), ToonFine(l.accent));
                s.Draw(Shape::Circle(c, 0.13f), Style::Toon(Hex(0x7fd8f2), kFine, 1.2f, 1.0f));
            }
            break;
        }
        case Headwear::WitchHat:
            WitchHat(s, l);
            break;
        case Headwear::Circlet: {
            s.Draw(Strand({{-0.3f, 4.98f}, {0.5f, 4.78f}, {1.2f, 4.5f}}, 0.05f, 0.04f),
                   ToonFine(l.trim));
            // The gem is centred on the band, which passes x = 1.02 at a height of about 4.57;
            // moving the band means moving the gem too.
            Shape gem =
                Shape::Polygon({{1.02f, 4.74f}, {1.12f, 4.58f}, {1.02f, 4.42f}, {0.92f, 4.58f}});
            s.Glow(gem, WithAlpha(l.accent, 0.8f), 0.16f);
            s.Draw(gem, ToonFine(l.accent));
            break;
        }
        case Headwear::Crown: {
            Shape crown = Shape::Polygon({{-0.42f, 5.08f},
                                          {0.38f, 5.1f},
                                          {0.44f, 5.56f},
                                          {0.22f, 5.34f},
                                          {0.0f, 5.66f},
                                          {-0.22f, 5.36f},
                                          {-0.46f, 5.54f}})
                              .Inflate(0.025f);
            s.Draw(crown, Style::Toon(l.accent, kFine, 1.4f, 1.0f));
            s.Draw(Shape::Circle({-0.02f, 5.22f}, 0.06f), Flat(l.main));
            // Each bead sits 0.04 above one of the crown's three points and has to be moved along
            // with it.
            for (Vector2 c : {Vector2{0.44f, 5.6f}, Vector2{0.0f, 5.7f}, Vector2{-0.46f, 5.58f}})
                s.Draw(Shape::Circle(c, 0.045f), Flat(l.trim));
            break;
        }
        case Headwear::Tiara: {
            Shape t = Shape::Polygon({{-0.5f, 5.06f},
                                      {0.5f, 5.08f},
                                      {0.46f, 5.34f},
                                      {0.3f, 5.22f},
                                      {0.18f, 5.52f},
                                      {0.02f, 5.26f},
                                      {-0.14f, 5.5f},
                                      {-0.26f, 5.22f},
                                      {-0.44f, 5.36f}})
                          .Inflate(0.02f);
            // The metal has a fixed dark colour that does not depend on the look; only the gem
            // takes the trim colour.
            s.Draw(t, Style::Toon(Hex(0x3a3044), kFine, 1.2f, 1.0f));
            Shape gem = Shape::Circle({0.02f, 5.17f}, 0.07f);
            s.Glow(gem, WithAlpha(l.trim, 0.6f), 0.12f);
            s.Draw(gem, ToonFine(l.trim));
            break;
        }
    }
}

Sketch SketchHair(const CostumeLook& l) {
    Sketch s;
    // The helmet brings its own bangs, so it replaces the hair cap instead of being painted over
    // it. Other headwear is added last and lies on top of the hair.
    if (l.headwear == Headwear::Helmet)
        Helmet(s, l);
    else
        HairCap(s, l);
    Headwear(s, l);
    return s;
}

Sketch SketchBackHair(const CostumeLook& l) {
    const GirlJoints& j = Joints();
    Sketch s;
    Style st = Style::Toon(l.hair, kLine, 2.6f, 0);
    // The mass behind the skull, a little larger than the head. All the styles below build on it,
    // so changing its size affects each of them.
    Shape back =
        Shape::Ellipse(j.headCentre + Vector2{-0.12f, 0.04f}, j.headRadii + Vector2{0.1f, 0.12f});
    switch (l.hairStyle) {
        case HairStyle::Ponytail: {
            Vector2 tie{-1.02f, 4.72f};
            Shape tail =
                Strand({tie, {-1.7f, 4.58f}, {-2.08f, 3.98f}, {-2.02f, 3.22f}, {-1.7f, 2.78f}},
                       0.36f, 0.05f, 1.6f);
            // A second, shorter strand is blended in to give the tail body. The tie is painted
            // last, over the root of the tail.
            tail.SmoothUnion(
                Strand({{-1.45f, 4.5f}, {-1.78f, 3.8f}, {-1.6f, 3.1f}}, 0.24f, 0.03f, 1.4f), 0.15f);
            s.Draw(Shape(back).SmoothUnion(tail, 0.2f), st);
            s.Draw(Strand({{-1.5f, 4.36f}, {-1.8f, 3.7f}, {-1.72f, 3.15f}}, 0.028f, 0.01f),
                   Flat(ShadowFor(l.hair)));
            s.Draw(Shape::Circle(tie, 0.15f), ToonFine(l.accent));
            break;
        }
        case HairStyle::Long: {
            // A broad mass down to about 2.2 with three tapering strands that reach slightly
            // lower. The blends merge them with the skull, so there is a single outline around all
            // of the hair.
            Shape mass = Shape::Polygon(
                {{-1.28f, 4.5f}, {-0.2f, 4.2f}, {0.05f, 3.3f}, {-0.1f, 2.3f}, {-1.55f, 2.2f}});
            Shape tips = Strand({{-1.3f, 3.0f}, {-1.62f, 2.0f}}, 0.22f, 0.02f)
                             .Union(Strand({{-0.85f, 3.0f}, {-1.05f, 1.95f}}, 0.24f, 0.02f))
                             .Union(Strand({{-0.35f, 3.0f}, {-0.45f, 2.05f}}, 0.22f, 0.02f));
            s.Draw(Shape(back).SmoothUnion(mass, 0.3f).SmoothUnion(tips, 0.2f), st);
            for (float x : {-1.2f, -0.7f})
                s.Draw(Shape::Tapered({x + 0.1f, 3.9f}, {x - 0.1f, 2.5f}, 0.025f, 0.01f),
                       Flat(ShadowFor(l.hair)));
            break;
        }
        case HairStyle::Twintail: {
            // The length moves only the two lowest points of the tail; the curve near the tie
            // stays the same. From a tie at (-0.5, 5.0) a length of 1.7 ends at (-0.9, 3.3).
            auto tail = [&](Vector2 tie, float len, Color c) {
                Shape t = Strand({tie, tie + Vector2{-0.55f, -0.15f}, tie + Vector2{-0.88f, -0.8f},
                                  tie + Vector2{-0.74f, -len * 0.78f}, tie + Vector2{-0.4f, -len}},
                                 0.34f, 0.05f, 1.5f);
                s.Draw(t, Style::Toon(c, kLine, 2.4f, 0));
                s.Draw(Shape::Circle(tie, 0.14f), ToonFine(l.accent));
            };
            // The order gives the depth: the far tail, darkened, then the mass behind the head,
            // then the near tail on top.
            tail({-0.5f, 5.0f}, 1.7f, Darken(l.hair, 0.12f));
            s.Draw(back, st);
            tail({-1.05f, 4.62f}, 1.9f, l.hair);
            break;
        }
        case HairStyle::Bob: {
            Shape bob = Shape::Ellipse(j.headCentre + Vector2{-0.2f, -0.12f},
                                       j.headRadii + Vector2{0.14f, 0.06f})
                            .SmoothUnion(Shape::Box({-1.38f, 3.22f}, {0.0f, 4.1f}, 0.3f), 0.2f);
            s.Draw(Shape(back).SmoothUnion(bob, 0.2f), st);
            s.Draw(Shape::Tapered({-1.0f, 4.2f}, {-1.1f, 3.45f}, 0.025f, 0.01f),
                   Flat(ShadowFor(l.hair)));
            break;
        }
        case HairStyle::Wild: {
            Shape wild = back;
            // The spikes run from the upper back of the head round to below it. Their tips lean
            // 0.15 radians further than their bases, the same sweep direction as the spikes of the
            // hair cap.
            for (float a : {150.0f, 175.0f, 200.0f, 225.0f, 250.0f}) {
                float r = a * kPi / 180;
                Vector2 base = j.headCentre + Vector2{std::cos(r) * 0.7f, std::sin(r) * 0.7f};
                Vector2 tip =
                    j.headCentre + Vector2{std::cos(r + 0.15f) * 1.75f, std::sin(r + 0.15f) * 1.6f};
                wild.SmoothUnion(Shape::Tapered(base, tip, 0.34f, 0.03f), 0.1f);
            }
            s.Draw(wild, st);
            break;
        }
    }
    return s;
}

// --- ears ---

Sketch SketchEar(const CostumeLook& l, bool nearSide) {
    // Each ear is built around its joint. The far ear receives the darkened look from
    // SketchGirlParts; here it differs only in position and slant.
    const GirlJoints& j = Joints();
    Vector2 b = nearSide ? j.earR : j.earL;
    // Shifts the tip of the far cat ear a further 0.08 back, so that the pair is not an exact
    // copy.
    float lean = nearSide ? 0.0f : -0.08f;
    Color c = EarColour(l);
    Sketch s;
    switch (l.ears) {
        case EarStyle::Cat: {
            Shape ear = Shape::Polygon({b + Vector2{-0.3f, -0.08f}, b + Vector2{0.3f, -0.08f},
                                        b + Vector2{-0.04f + lean, 0.6f}})
                            .Inflate(0.06f);
            s.Draw(ear, Toon(c));
            Shape inner = Shape::Polygon({b + Vector2{-0.15f, 0.02f}, b + Vector2{0.14f, 0.02f},
                                          b + Vector2{-0.04f + lean, 0.42f}})
                              .Inflate(0.03f);
            // An outline width of 0 lets the inner ear sit in the fur without a line around it.
            s.Draw(inner, Style::Toon(l.earInner, 0, 1.2f, 0));
            break;
        }
        case EarStyle::Rabbit: {
            float turn = nearSide ? 12.0f : 24.0f;
            // Centre and turn belong together: with these values the lower end of either ellipse
            // lands almost exactly on the joint. Changing the turn alone would pull the ear off
            // its root.
            Vector2 c0 = b + Vector2{nearSide ? -0.16f : -0.3f, 0.74f};
            s.Draw(TurnedEllipse(c0, {0.22f, 0.82f}, turn), Toon(c));
            s.Draw(TurnedEllipse(c0 + Vector2{0.02f, 0.04f}, {0.1f, 0.6f}, turn),
                   Style::Toon(l.earInner, 0, 1.2f, 0));
            break;
        }
        case EarStyle::Elf: {
            Vector2 o{-0.1f, -1.0f};  // beside the head, well below the joint
            Shape ear =
                Shape::Polygon({b + o + Vector2{0.22f, 0.16f}, b + o + Vector2{0.16f, -0.22f},
                                b + o + Vector2{-0.62f, 0.42f}})
                    .Inflate(0.05f);
            // Elf ears use the skin colour, so a look's ear colour has no effect on them.
            s.Draw(ear, Toon(l.skin));
            s.Draw(Shape::Tapered(b + o + Vector2{0.12f, 0.0f}, b + o + Vector2{-0.42f, 0.3f},
                                  0.04f, 0.01f),
                   Flat(ShadowFor(l.skin)));
            break;
        }
        case EarStyle::Horn: {
            // Moves every point but the root, so the far horn bends further back while staying
            // attached at its joint.
            Vector2 d{nearSide ? 0.0f : -0.06f, 0};
            Shape horn = Strand({b + Vector2{0, -0.14f}, b + Vector2{0.02f, 0.22f} + d,
                                 b + Vector2{-0.12f, 0.52f} + d, b + Vector2{-0.38f, 0.7f} + d,
                                 b + Vector2{-0.64f, 0.68f} + d},
                                0.24f, 0.03f, 1.8f);
            s.Draw(horn, Style::Toon(c, kLine, 2.2f, 1.2f));
            // The two ridges climb along the horn's curve: k = 0.15 gives a point 0.125 behind and
            // 0.355 above the joint, k = 0.35 one 0.225 behind and 0.495 above.
            for (float k : {0.15f, 0.35f}) {
                Vector2 p = b + Vector2{-0.05f - k * 0.5f, 0.25f + k * 0.7f} + d;
                s.Draw(Shape::Capsule(p + Vector2{-0.1f, -0.06f}, p + Vector2{0.1f, 0.06f}, 0.018f),
                       Flat(ShadowFor(c)));
            }
            break;
        }
        case EarStyle::MetalWing: {
            // Three feathers fan out from one root, each tip 0.26 lower and 0.08 further back than
            // the last. The disc painted afterwards covers the shared root.
            for (int i = 0; i < 3; ++i) {
                Vector2 tip = b + Vector2{-0.5f - 0.08f * i, 0.62f - 0.26f * i};
                s.Draw(Shape::Tapered(b + Vector2{0, -0.05f}, tip, 0.12f, 0.03f),
                       Metal(c, b + Vector2{0, 0.6f}, b));
            }
            s.Draw(Shape::Circle(b, 0.12f), ToonFine(l.trim));
            break;
        }
        case EarStyle::Crystal: {
            // The gem's lowest point is 0.16 above the joint, so it floats over the head with
            // nothing holding it.
            Vector2 k = b + Vector2{nearSide ? -0.08f : -0.2f, 0.46f};
            Shape gem = Shape::Polygon({k + Vector2{0, 0.36f}, k + Vector2{0.16f, 0},
                                        k + Vector2{0, -0.3f}, k + Vector2{-0.16f, 0}});
            s.Glow(gem, WithAlpha(c, 0.6f), 0.2f);
            s.Draw(gem, Style::Toon(c, kFine, 1.4f, 1.2f));
            s.Draw(Shape::Polygon(
                       {k + Vector2{0, 0.3f}, k + Vector2{0.06f, 0}, k + Vector2{0, -0.2f}}),
                   Flat(Lighten(c, 0.6f), 0.8f));
            break;
        }
    }
    return s;
}

// --- arms ---

Sketch SketchUpperArm(const CostumeLook& l, Vector2 sh, Vector2 el) {
    Sketch s;
    switch (l.sleeves) {
        case SleeveStyle::Puff: {
            // The arm runs 0.03 past the elbow and SketchForearm starts 0.04 above it. This
            // overlap, which the other sleeves have too, covers the joint between the two parts.
            s.Draw(Shape::Tapered(sh, el + Vector2{0, -0.03f}, 0.15f, 0.135f), Toon(l.skin));
            Shape puff = Shape::Ellipse(sh + Vector2{0.02f, -0.1f}, {0.29f, 0.25f});
            // On a dress or gown the puff belongs to the garment and takes its main colour; with
            // other bodies it takes the trim colour, as the shirt under the leather vest does.
            s.Draw(puff,
                   Toon(l.body == BodyStyle::Dress || l.body == BodyStyle::Gown ? l.main : l.trim));
            s.Draw(Shape(puff).Intersect(Shape::Box({-5, -5}, {5, sh.y - 0.27f})), Flat(l.trim));
            break;
        }
        case SleeveStyle::Long:
        case SleeveStyle::Bell:
            // Long and bell sleeves are the same down to the elbow; they differ only in
            // SketchForearm.
            s.Draw(Shape::Tapered(sh + Vector2{0, 0.04f}, el + Vector2{0, -0.03f}, 0.19f, 0.155f),
                   Toon(l.main));
            break;
        case SleeveStyle::Plate: {
            s.Draw(Shape::Tapered(sh, el + Vector2{0, -0.03f}, 0.17f, 0.15f),
                   Toon(Darken(l.main, 0.15f)));
            Color metal = Metal(l);
            // The shoulder plate is cut off flat 0.24 below the joint. The smaller plate that
            // follows is centred on that height and painted over it, which hides the cut.
            Shape pauldron = Shape::Ellipse(sh + Vector2{0.0f, -0.02f}, {0.35f, 0.3f})
                                 .Intersect(Shape::Box({-5, sh.y - 0.24f}, {5, 5}));
            s.Draw(pauldron, Metal(metal, sh + Vector2{0, 0.3f}, sh + Vector2{0, -0.25f}));
            Shape lame = Shape::Ellipse(sh + Vector2{0.0f, -0.24f}, {0.3f, 0.16f})
                             .Intersect(Shape::Box({-5, sh.y - 0.4f}, {5, 5}));
            s.Draw(lame, Metal(metal, sh, sh + Vector2{0, -0.4f}));
            s.Draw(Shape::Circle(sh + Vector2{0.12f, 0.1f}, 0.04f), Flat(l.trim));
            break;
        }
    }
    return s;
}

Sketch SketchForearm(const CostumeLook& l, Vector2 el, Vector2 hand, bool nearSide) {
    Sketch s;
    // The wrist lies 24 percent of the way from the hand back to the elbow. The cuffs below are
    // placed from it, so they follow when the joints move.
    Vector2 wrist = hand + (el - hand) * 0.24f;
    // Puff sleeves leave the forearm bare, plate sleeves turn it to metal, and the others carry
    // the main colour down to the wrist.
    Color arm = l.sleeves == SleeveStyle::Puff ? l.skin : l.main;
    if (l.sleeves == SleeveStyle::Plate) arm = Metal(l);
    Style armStyle = l.sleeves == SleeveStyle::Plate ? Metal(arm, el, wrist) : Toon(arm);
    s.Draw(Shape::Tapered(el + Vector2{0, 0.04f}, wrist, 0.15f, 0.125f), armStyle);
    // hand: a fist
    Color hc = HandColour(l);
    s.Draw(Shape::Circle(hand, 0.17f), Toon(hc));
    // The finger lines are left out on the far hand.
    if (nearSide)
        for (float dy : {0.05f, -0.05f})
            s.Draw(Shape::Capsule(hand + Vector2{0.02f, dy}, hand + Vector2{0.12f, dy}, 0.012f),
                   Flat(ShadowFor(hc)));
    // The cuffs come after the arm and the fist, so that they lie over both.
    switch (l.sleeves) {
        case SleeveStyle::Puff:
            break;
        case SleeveStyle::Long:
            s.Draw(
                Shape::Box(wrist + Vector2{-0.155f, -0.03f}, wrist + Vector2{0.155f, 0.11f}, 0.05f),
                ToonFine(l.trim));
            break;
        case SleeveStyle::Bell: {
            // The bell doubles in width, from 0.3 at its top to 0.6 just below the wrist. Its trim
            // is the bottom of a copy, so it follows the flare.
            Shape bell =
                Shape::Polygon({wrist + Vector2{-0.15f, 0.3f}, wrist + Vector2{0.15f, 0.3f},
                                wrist + Vector2{0.3f, -0.04f}, wrist + Vector2{-0.3f, -0.04f}})
                    .Inflate(0.03f);
            s.Draw(bell, Toon(l.main));
            s.Draw(Shape(bell).Intersect(Shape::Box({-5, -5}, {5, wrist.y + 0.04f})), Flat(l.trim));
            break;
        }
        case SleeveStyle::Plate:
            s.Draw(
                Shape::Box(wrist + Vector2{-0.16f, -0.02f}, wrist + Vector2{0.16f, 0.08f}, 0.03f),
                Flat(l.trim));
            break;
    }
    return s;
}

// --- legs ---

Sketch SketchThigh(const CostumeLook& l, Vector2 hip, Vector2 knee) {
    Sketch s;
    Color c = l.skin;
    // Stockings and boots colour the whole thigh. Socks leave it bare, and the greaves below
    // ignore this colour.
    if (l.legs == LegStyle::Stockings || l.legs == LegStyle::Boots) c = l.legwear;
    Shape thigh = Shape::Tapered(hip + Vector2{0, 0.08f}, knee, 0.25f, 0.2f);
    if (l.legs == LegStyle::Greaves) {
        // Cloth first, then the thigh plate, then the knee piece, which covers the lower end of
        // the plate.
        s.Draw(thigh, Toon(Darken(l.main, 0.2f)));
        Shape cuisse =
            Shape::Tapered(hip + Vector2{0.02f, -0.15f}, knee + Vector2{0, 0.1f}, 0.24f, 0.19f);
        s.Draw(cuisse, Metal(Metal(l), hip, knee));
        s.Draw(Shape::Ellipse(knee, {0.21f, 0.17f}),
               Metal(Metal(l), knee + Vector2{0, 0.2f}, knee));
        s.Draw(Shape::Circle(knee + Vector2{0.08f, 0.02f}, 0.04f), Flat(l.trim));
    } else {
        s.Draw(thigh, Toon(c));
    }
    return s;
}

Sketch SketchShin(const CostumeLook& l, Vector2 knee, Vector2 ankle) {
    Sketch s;
    // Starts 0.05 above the knee so that it overlaps the thigh, where the two parts meet.
    Shape shin = Shape::Tapered(knee + Vector2{0, 0.05f}, ankle, 0.2f, 0.145f);
    // The foot takes only its x from the ankle; its height is fixed to the ground at y = 0. The
    // toe is the blended ellipse on the side she faces.
    Shape foot = Shape::Box({ankle.x - 0.21f, 0.0f}, {ankle.x + 0.26f, 0.34f}, 0.15f)
                     .SmoothUnion(Shape::Ellipse({ankle.x + 0.28f, 0.15f}, {0.19f, 0.15f}), 0.1f);
    Shape sole = Shape(foot).Intersect(Shape::Box({-5, -1}, {5, 0.07f}));
    switch (l.legs) {
        case LegStyle::Socks: {
            s.Draw(shin, Toon(l.skin));
            // The sock is the shin cut off 0.2 below the knee, so it follows the leg's taper; the
            // darker band marks its top 0.1.
            Shape sock = Shape(shin).Intersect(Shape::Box({-5, -1}, {5, knee.y - 0.2f}));
            s.Draw(sock, Toon(l.legwear));
            s.Draw(Shape(shin).Intersect(Shape::Box({-5, knee.y - 0.3f}, {5, knee.y - 0.2f})),
                   Flat(ShadowFor(l.legwear)));
            s.Draw(foot, Toon(l.shoes));
            s.Draw(Shape::Capsule({ankle.x - 0.08f, 0.3f}, {ankle.x + 0.16f, 0.27f}, 0.035f),
                   Flat(Darken(l.shoes, 0.3f)));
            break;
        }
        case LegStyle::Stockings:
            s.Draw(shin, Toon(l.legwear));
            s.Draw(foot, Toon(l.shoes));
            s.Draw(Shape::Circle({ankle.x + 0.08f, 0.26f}, 0.05f), Flat(l.accent));
            break;
        case LegStyle::Boots: {
            s.Draw(shin, Toon(l.legwear));
            // Shaft and foot are united, so one outline runs from the top of the boot to the toe.
            // The cuff painted next covers the straight cut 0.12 below the knee.
            Shape boot =
                Shape(shin).Intersect(Shape::Box({-5, -1}, {5, knee.y - 0.12f})).Union(foot);
            s.Draw(boot, Toon(l.shoes));
            s.Draw(Shape::Box({knee.x - 0.22f, knee.y - 0.26f}, {knee.x + 0.22f, knee.y - 0.1f},
                              0.05f),
                   ToonFine(Lighten(l.shoes, 0.2f)));
            s.Draw(Shape::Capsule({ankle.x - 0.12f, 0.42f}, {ankle.x + 0.12f, 0.42f}, 0.03f),
                   Flat(Lighten(l.shoes, 0.35f)));
            break;
        }
        case LegStyle::Greaves: {
            // Uses the legwear colour directly, the same one Metal returns for the rest of the
            // armour.
            s.Draw(shin, Metal(l.legwear, knee, ankle));
            s.Draw(
                Shape::Capsule(knee + Vector2{0.1f, -0.15f}, ankle + Vector2{0.08f, 0.15f}, 0.025f),
                Flat(Lighten(l.legwear, 0.45f)));
            s.Draw(foot, Metal(l.shoes, {0, 0.34f}, {0, 0}));
            s.Draw(Shape::Capsule({ankle.x + 0.05f, 0.3f}, {ankle.x + 0.2f, 0.08f}, 0.02f),
                   Flat(Darken(l.shoes, 0.3f)));
            break;
        }
    }
    // The sole is the lowest 0.07 of the foot and comes last, since the footwear painted before it
    // would cover it.
    s.Draw(sole, Flat(Darken(l.shoes, 0.5f)));
    return s;
}

}  // namespace

// The result has the order of kGirlParts, so an index means the same part in both. Every part is
// placed with the same Joints() positions, which is why the pieces fit together at rest.
std::array<Sketch, 14> SketchGirlParts(const CostumeLook& look) {
    const GirlJoints& j = Joints();
    // Only the left limbs and the left ear get this palette; head, hair and body are painted in
    // the look's own colours.
    CostumeLook far = FarSide(look);
    std::array<Sketch, 14> out;
    for (size_t i = 0; i < kGirlParts.size(); ++i) {
        std::string part = kGirlParts[i];
        // The names must match kGirlParts exactly: one without a branch here leaves its sketch
        // empty.
        if (part == "Arm2_R")
            out[i] = SketchForearm(look, j.elbowR, j.handR, true);
        else if (part == "Arm1_R")
            out[i] = SketchUpperArm(look, j.shoulderR, j.elbowR);
        else if (part == "Arm2_L")
            out[i] = SketchForearm(far, j.elbowL, j.handL, false);
        else if (part == "Arm1_L")
            out[i] = SketchUpperArm(far, j.shoulderL, j.elbowL);
        else if (part == "head2")
            out[i] = SketchBackHair(look);
        else if (part == "ear_R")
            out[i] = SketchEar(look, true);
        else if (part == "ear_L")
            out[i] = SketchEar(far, false);
        else if (part == "head1")
            out[i] = SketchHead(look);
        else if (part == "body")
            out[i] = SketchBody(look);
        else if (part == "leg2_R")
            out[i] = SketchShin(look, j.kneeR, j.ankleR);
        else if (part == "leg1_R")
            out[i] = SketchThigh(look, j.hipR, j.kneeR);
        else if (part == "leg2_L")
            out[i] = SketchShin(far, j.kneeL, j.ankleL);
        else if (part == "leg1_L")
            out[i] = SketchThigh(far, j.hipL, j.kneeL);
        else if (part == "hair")
            out[i] = SketchHair(look);
    }
    return out;
}

}  // namespace art
