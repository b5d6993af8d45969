// The run's screen: health, quota and experience bars, the sword bar's slots, the stage banner,
// the clear and failure panels, the tutorial's balloon and finger, the red warning flash.
#include "art/HudArt.h"

#include <algorithm>
#include <cmath>

#include "art/UiKit.h"

namespace art {

using eng::Color;
using eng::Vector2;
using namespace ui;

namespace {

// --- bars: a frame with an icon well on the left; fills pivot on their left end ---

Picture HudBarFrame(int w, int h, float well, Color wellColor) {
    // The well parameter drives the layout: above 0 it is the diameter of the icon disc, and the
    // bar takes 62 % of the height and starts behind that disc; 0 gives a plain bar of 90 %. The
    // 420x64 health frame gets a bar 39.68 high starting at x 44.8.
    UiCanvas c(w, h);
    float barH = c.h() * (well > 0 ? 0.62f : 0.9f);
    float left = well > 0 ? well * 0.7f : 2;
    float by0 = (c.h() - barH) / 2, by1 = by0 + barH;
    Style st = Style::Inked(Hex(0x2a2238), kLine);
    st.lineColor = kInk;
    c.Draw(Box(left, by0, c.w() - 2, by1, barH / 2), st);
    // The channel is inset by 6 px at the ends and 5 px at the edges, and its corner radius
    // shrinks by the same 5 so the border follows the bends. In the health frame it spans x 50.8
    // to 412 and is 29.68 high, just enough for the 360x28 fill placed at x 52, so these insets
    // and the fill sizes must change together.
    c.Draw(Box(left + 6, by0 + 5, c.w() - 8, by1 - 5, barH / 2 - 5), Flat(Hex(0x161222)));
    // The disc is painted after the bar to cover its left end. The experience frame passes 0 and
    // skips this block, so its wellColor is never read.
    if (well > 0) {
        Vector2 m{well / 2 + 2, c.h() / 2};
        c.Draw(Shape::Circle(m, well / 2), Ui(wellColor, kLine));
        c.Draw(Shape::Circle(m, well / 2 - 6), Flat(Darken(wellColor, 0.35f)));
    }
    return c.Finish();
}

Picture HudBarFill(int w, int h, Color color) {
    Picture p = BarFill(w, h, color);
    p.pivot = {0, 0.5f};  // scaling x empties it towards its left end
    return p;
}

// --- the sword bar's slots ---

Picture SwordSlot(int size, bool lit) {
    UiCanvas c(size, size);
    float s = c.w();
    // The glow goes down before the face, which is 4 px larger on each side and hides its core;
    // only light spreading past the slot's edge stays visible.
    if (lit) c.Glow(Box(10, 10, s - 10, s - 10, 16), Hex(0xffe27a, 0.8f), 8);
    c.Draw(Box(6, 6, s - 6, s - 6, 16), Ui(lit ? Hex(0xf2c14e) : Hex(0x6a5a7a), 3));
    c.Draw(Box(13, 13, s - 13, s - 13, 11), Style::Flat(Hex(0x241c34, 0.85f)));
    return c.Finish();
}

// --- the stage banner: a ribbon with a star at each end ---

Picture StageBanner(int w, int h) {
    UiCanvas c(w, h);
    float midY = c.h() * 0.5f;
    // The ribbon is a fixed 68 px thick around midY, so h only adds space above and below: at 110
    // it runs from y 21 to 89, and a canvas lower than 68 would cut it.
    Shape band = Shape::Polygon({{40, midY - 34},
                                 {c.w() - 40, midY - 34},
                                 {c.w() - 10, midY},
                                 {c.w() - 40, midY + 34},
                                 {40, midY + 34},
                                 {10, midY}});
    c.Draw(band,
           Style::Toon(Paint::Linear(Hex(0x4a3a8a), Hex(0x2a2058), {0, midY + 34}, {0, midY - 34}),
                       kLine, 3, 2));
    c.Draw(Shape::Box({46, midY + 22}, {c.w() - 46, midY + 26}), Flat(Hex(0xf2c14e)));
    c.Draw(Shape::Box({46, midY - 26}, {c.w() - 46, midY - 22}), Flat(Hex(0xf2c14e)));
    for (float x : {34.0f, c.w() - 34})
        c.Draw(Shape::Star({x, midY}, 30, 13, 5).Inflate(1), Ui(Hex(0xffd23a), 2.5f));
    return c.Finish();
}

// --- the stage-clear crown: three stars that sit on the top edge of the "panel" ---

Picture ClearStars(int w, int h) {
    UiCanvas c(w, h);
    Vector2 m{c.w() / 2, c.h() * 0.5f};
    c.Draw(Shape::Ellipse(m + Vector2{0, -c.h() * 0.18f}, {c.w() * 0.44f, c.h() * 0.2f}),
           Ui(Hex(0xf2b83a), 3));
    // The middle star is drawn last, so wherever its glow or outline meets a neighbour it ends up
    // in front.
    for (int i : {-1, 1, 0}) {
        // At 420x150 the middle star has radius 66 and sits 6 px above centre; the outer two have
        // radius 48 and sit 12 px below it. The middle one tops out at 75 + 6 + 66 + 2 = 149 of
        // 150, so a larger factor would clip it.
        float r = i == 0 ? c.h() * 0.44f : c.h() * 0.32f;
        Vector2 p = m + Vector2{float(i) * c.w() * 0.3f, i == 0 ? c.h() * 0.04f : -c.h() * 0.08f};
        c.Glow(Shape::Star(p, r * 0.6f, r * 0.3f, 5), Hex(0xfff4a0, 0.7f), 10);
        // The angle is -0.12 times i, so the outer stars lean about 7 degrees in opposite
        // directions and the middle one stays upright. The highlight star repeats it to stay
        // aligned.
        c.Draw(Shape::Star(p, r, r * 0.46f, 5, float(i) * -0.12f).Inflate(2), Ui(Hex(0xffd23a), 3));
        c.Draw(Shape::Star(p + Vector2{-r * 0.06f, r * 0.08f}, r * 0.45f, r * 0.22f, 5,
                           float(i) * -0.12f),
               Flat(Hex(0xffee9a)));
    }
    return c.Finish();
}

Picture RewardFrame(int w, int h) {
    UiCanvas c(w, h);
    c.Draw(Box(4, 4, c.w() - 4, c.h() - 4, c.h() / 2 - 4), Ui(Hex(0x8a5a3a), 3));
    c.Draw(Box(12, 12, c.w() - 12, c.h() - 12, c.h() / 2 - 12), Flat(Hex(0x3a2a2e)));
    // the first-clear reward is paid in gems
    int size = int(c.h()) - 16;
    Picture gem = Gem(size);
    // Stamp takes the left and top edges, with y counted upwards. For h = 96 the 80 px gem hangs
    // from y 88 down to 8, which centres it vertically.
    c.Stamp(gem.image, 10, c.h() - 8);
    return c.Finish();
}

Picture NextButton(int w, int h, bool pressed) {
    UiCanvas c(w, h);
    Picture base = Button(w, h, Hex(0x5ccf5a), pressed, 30);
    c.Stamp(base.image, 0, c.h());
    // The arrow is painted over the stamped button, so it must follow the press by itself: its
    // centre moves down 6 px, from h / 2 + 2 to h / 2 - 4.
    float drop = pressed ? -4 : 2;
    // The arrow sits at the right end, so the caption has the rest of the button.
    float cx = c.w() - kNextArrowRight - kNextArrowWidth / 2, cy = c.h() / 2 + drop;
    // On the 340 px button cx is 282, so the arrow runs from x 250 to its tip at 314, 26 px from
    // the right edge. Inflate(2) then grows it slightly past these bounds, so a caption should end
    // a little before x 250.
    float half = kNextArrowWidth / 2;
    Shape arrow = Shape::Polygon({{cx - half, cy + 10},
                                  {cx + 2, cy + 10},
                                  {cx + 2, cy + 24},
                                  {cx + half, cy},
                                  {cx + 2, cy - 24},
                                  {cx + 2, cy - 10},
                                  {cx - half, cy - 10}})
                      .Inflate(2);
    c.Draw(arrow, Ui(Hex(0xffffff), 2.5f));
    return c.Finish();
}

// --- the failure mark: a cracked grey heart that sits on the top edge of "panel_dark" ---

Picture FailHeart(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s * 0.55f};
    // The three shapes are merged before drawing so the ink line follows only the outer contour.
    // The lobes' radius of 0.24 exceeds their 0.19 offset from the axis, so they overlap and leave
    // a notch about 0.25 above m.
    Shape heart =
        Shape::Circle(m + Vector2{-s * 0.19f, s * 0.1f}, s * 0.24f)
            .Union(Shape::Circle(m + Vector2{s * 0.19f, s * 0.1f}, s * 0.24f))
            .Union(Shape::Polygon({m + Vector2{-s * 0.42f, s * 0.02f},
                                   m + Vector2{s * 0.42f, s * 0.02f}, m + Vector2{0, -s * 0.44f}}));
    c.Draw(heart, Ui(Hex(0x9a94a8), 3));
    // The crack starts at 0.3, just above the notch between the lobes, and stops at -0.24, short
    // of the heart's point at -0.44.
    c.Draw(
        Shape::Polyline({m + Vector2{-2, s * 0.3f}, m + Vector2{s * 0.07f, s * 0.1f},
                         m + Vector2{-s * 0.05f, -s * 0.04f}, m + Vector2{s * 0.03f, -s * 0.24f}},
                        s * 0.03f),
        Flat(kInk));
    return c.Finish();
}

// --- the tutorial: a speech balloon (tail at the lower left) and a pointing finger ---

Picture HintBalloon(int w, int h) {
    UiCanvas c(w, h);
    Shape balloon =
        Box(6, 36, c.w() - 6, c.h() - 6, 34).Union(Shape::Polygon({{60, 44}, {110, 44}, {40, 4}}));
    c.Draw(balloon, Style::Toon(Hex(0xfffcf2), kLine, 3, 0));
    c.Draw(Box(24, c.h() - 30, 24 + 90, c.h() - 22, 4), Flat(Hex(0xffffff)));
    // The pivot is a fraction of the canvas while the tail is drawn at fixed pixels: 0.1 of 440 is
    // x 44, beside the tip at x 40. Another width would move one without the other.
    return c.Finish({0.1f, 0.0f});  // pivot at the tail's tip
}

Picture HintFinger(int w, int h) {
    UiCanvas c(w, h);
    Color skin = Hex(0xffe2cc);
    // a hand pointing up, fingertip at the top centre
    float cx = c.w() * 0.45f;
    Shape finger = Shape::Capsule({cx, c.h() - 14}, {cx, c.h() * 0.48f}, 11);
    Shape fist = Shape::Box({cx - 14, 10}, {cx + 34, c.h() * 0.55f}, 16);
    // Knuckles and thumb are merged into fist in place, so the results of these Union calls go
    // unused. Each knuckle steps 10 px right and 4 px down.
    for (int i = 0; i < 3; ++i)
        fist.Union(Shape::Circle({cx + 12 + 10 * float(i), c.h() * 0.52f - 4 * float(i)}, 10));
    fist.Union(Shape::Capsule({cx - 12, c.h() * 0.4f}, {cx - 22, c.h() * 0.25f}, 9));
    c.Draw(fist.Union(finger), Style::Toon(skin, 2.5f, 3, 2));
    c.Draw(Shape::Ellipse({cx, c.h() - 22}, {6, 5}), Flat(Hex(0xfff4ec)));
    c.Draw(Box(cx - 16, 4, cx + 36, 22, 6), Ui(Hex(0x4aa8f0), 2.5f));
    return c.Finish({0.45f, 1.0f});  // pivot at the fingertip
}

// --- the warning flash: red towards the edges, clear in the middle; stretched over the screen

Picture RedFlash(int w, int h) {
    UiCanvas c(w, h);
    // a soft frame: the glow of a thin border band, inside a clear centre
    Shape border = Box(0, 0, c.w(), c.h(), 0).Subtract(Box(6, 6, c.w() - 6, c.h() - 6, 20));
    // The glow's size comes from the shorter side: for 320x180 it is 180 * 0.35 = 63, less than
    // half the height, so the top and bottom edges leave the middle clear.
    c.Glow(border, Hex(0xff2a2a, 0.85f), std::min(c.w(), c.h()) * 0.35f);
    return c.Finish();
}

// --- the quota's icon: a horned monster face (the foes left before the boss) ---

Picture QuotaIcon(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s * 0.46f};
    Color skin = Hex(0x8a6ad8);
    // The horns' roots lie about 0.3 of the size from m, inside the face's 0.36 radius, so the
    // face painted next hides the joins. The tips reach 0.46 + 0.5 + 0.02 = 0.98 of the height, so
    // raising m would clip them.
    for (float side : {-1.0f, 1.0f})
        c.Draw(Shape::Tapered(m + Vector2{side * s * 0.22f, s * 0.2f},
                              m + Vector2{side * s * 0.38f, s * 0.5f}, s * 0.09f, s * 0.02f),
               Ui(Hex(0xfff2d0), 2));
    c.Draw(Shape::Circle(m, s * 0.36f), Ui(skin, 2.5f));
    for (float side : {-1.0f, 1.0f}) {
        Vector2 e = m + Vector2{side * s * 0.14f, s * 0.04f};
        c.Draw(Shape::Circle(e, s * 0.08f), Flat(Hex(0xffffff)));
        c.Draw(Shape::Circle(e + Vector2{0, -s * 0.01f}, s * 0.04f), Flat(kInk));
        // The brow's outer end is higher than its inner end (0.13 against 0.08 above the eye),
        // which gives the angry slant; side mirrors it.
        c.Draw(Shape::Tapered(e + Vector2{side * s * 0.12f, s * 0.13f},
                              e + Vector2{-side * s * 0.04f, s * 0.08f}, s * 0.03f, s * 0.02f),
               Flat(kInk));
    }
    c.Draw(Shape::Box(m + Vector2{-s * 0.14f, -s * 0.2f}, m + Vector2{s * 0.14f, -s * 0.13f}, 2),
           Flat(kInk));
    return c.Finish();
}

// --- the thunder button's cooldown cover, the item timers, the pause screen's glyphs ---

Picture ThunderCover(int size) {
    UiCanvas c(size, size);
    float s = c.w();
    c.Draw(Shape::Circle({s / 2, s / 2}, s * 0.42f + 1.5f), Flat(Hex(0x10101c, 0.62f)));
    return c.Finish();
}

Picture ItemTimer(int size, bool star) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    Color ring = star ? Hex(0xffc83a) : Hex(0xe8464e);
    c.Glow(Shape::Circle(m, s * 0.36f), WithAlpha(Lighten(ring, 0.4f), 0.5f), 6);
    // The dark disc painted next covers all but the outer 0.08 of the size, leaving a coloured
    // ring 6.4 px wide at 80 px.
    c.Draw(Shape::Circle(m, s * 0.44f), Ui(ring, 3));
    c.Draw(Shape::Circle(m, s * 0.36f), Flat(Hex(0x241c34)));
    Picture icon = star ? StarIcon(int(s * 0.62f)) : Magnet(int(s * 0.62f));
    // The offset uses the icon's real width because int() cuts 80 * 0.62 = 49.6 to 49. A 49 px
    // icon gets o = 15.5, and s - o is its top edge.
    float o = (s - float(icon.image.width)) / 2;
    c.Stamp(icon.image, o, s - o);
    return c.Finish();
}

// White glyphs for round buttons: resume, home, retry.
Picture Glyph(int size, int kind) {
    UiCanvas c(size, size);
    float s = c.w();
    Vector2 m{s / 2, s / 2};
    Style st = Style::Inked(Hex(0xffffff), 2.5f);
    st.lineColor = kInk;
    if (kind == 0) {
        c.Draw(Shape::Polygon({m + Vector2{-s * 0.2f, s * 0.3f}, m + Vector2{s * 0.3f, 0},
                               m + Vector2{-s * 0.2f, -s * 0.3f}})
                   .Inflate(s * 0.04f),
               st);
    } else if (kind == 1) {
        Shape house =
            Shape::Polygon({m + Vector2{0, s * 0.36f}, m + Vector2{s * 0.36f, s * 0.04f},
                            m + Vector2{-s * 0.36f, s * 0.04f}})
                .Inflate(s * 0.02f)
                .Union(Box(m.x - s * 0.24f, m.y - s * 0.32f, m.x + s * 0.24f, m.y + s * 0.06f, 3));
        // The door's cut starts at -0.33, just below the wall's bottom at -0.32, so no sliver of
        // wall remains under it. It must follow the Union, or the wall would fill it again.
        house.Subtract(Box(m.x - s * 0.07f, m.y - s * 0.33f, m.x + s * 0.07f, m.y - s * 0.1f, 2));
        c.Draw(house, st);
    } else {
        // Any kind other than 0 or 1 lands here. The wedge cut from the ring spans about 11 to 45
        // degrees, and the arrowhead points up into that gap, so the arrow turns
        // counter-clockwise.
        Shape arc = Shape::Ring(m, s * 0.26f, s * 0.1f)
                        .Subtract(Shape::Polygon({m, m + Vector2{s, s * 0.2f}, m + Vector2{s, s}}));
        Vector2 tip = m + Vector2{s * 0.26f, s * 0.09f};
        arc.Union(Shape::Polygon({tip + Vector2{-s * 0.15f, 0}, tip + Vector2{s * 0.15f, 0},
                                  tip + Vector2{0, s * 0.18f}}));
        c.Draw(arc, st);
    }
    return c.Finish();
}

}  // namespace

std::vector<ArtPiece> HudPieces() {
    // Each entry pairs a label with a function that paints it, so building the list runs no
    // painting code. Fill sizes belong to their frames: the 364 px quota fill at x 46 ends at 410,
    // inside a channel ending at 412.
    return {
        {"hud_hp_frame", [] { return HudBarFrame(420, 64, 64, Hex(0xf2455a)); }},
        {"hud_hp_fill", [] { return HudBarFill(360, 28, Hex(0xf2455a)); }},
        {"hud_hp_fill_blue", [] { return HudBarFill(360, 28, Hex(0x3a9af0)); }},
        {"hud_heart", [] { return Heart(56); }},
        {"hud_quota_frame", [] { return HudBarFrame(420, 56, 56, Hex(0x8a6ad8)); }},
        {"hud_quota_fill", [] { return HudBarFill(364, 22, Hex(0xffa63a)); }},
        {"hud_quota_icon", [] { return QuotaIcon(48); }},
        {"hud_exp_frame", [] { return HudBarFrame(800, 30, 0, Hex(0)); }},
        {"hud_exp_fill", [] { return HudBarFill(776, 14, Hex(0x5cc8f0)); }},
        {"hud_sword_slot", [] { return SwordSlot(88, false); }},
        {"hud_sword_slot_lit", [] { return SwordSlot(88, true); }},
        {"hud_stage_banner", [] { return StageBanner(640, 110); }},
        {"clear_stars", [] { return ClearStars(420, 150); }},
        {"clear_reward_frame", [] { return RewardFrame(420, 96); }},
        {"clear_next_button", [] { return NextButton(kNextButtonWidth, 104, false); }},
        {"clear_next_button_pressed", [] { return NextButton(kNextButtonWidth, 104, true); }},
        {"fail_heart", [] { return FailHeart(140); }},
        {"hint_balloon", [] { return HintBalloon(440, 180); }},
        {"hint_finger", [] { return HintFinger(96, 128); }},
        {"screen_flash_red", [] { return RedFlash(320, 180); }},
        {"thunder_cover", [] { return ThunderCover(120); }},
        {"hud_magnet", [] { return ItemTimer(80, false); }},
        {"hud_star", [] { return ItemTimer(80, true); }},
        {"icon_play", [] { return Glyph(72, 0); }},
        {"icon_home", [] { return Glyph(72, 1); }},
        {"icon_retry", [] { return Glyph(72, 2); }},
    };
}

}  // namespace art
