// Contact sheets of the whole art book for looking at, written when ART_PREVIEW_DIR is set.
#include "art_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/ArtifactArt.h"
#include "art/CostumeLook.h"
#include "art/EffectArt.h"
#include "art/GirlAnimations.h"
#include "art/GirlCompositor.h"
#include "art/LobbyArt.h"
#include "art/MonsterArt.h"
#include "art/Painter.h"
#include "art/PowerArt.h"

namespace {

using art_preview::ContactSheet;
using art_preview::SavePng;
using art_preview::SpritePixels;

// Copies the sprite's pixels out of its page together with its pivot and scale, so the picture
// stands alone and can go to the girl compositor. The pointer is used unchecked, so the label
// looked up must exist.
art::Picture PictureOf(const eng::SpritePtr& s) {
    art::Picture p;
    p.image = SpritePixels(*s);
    p.pivot = s->pivot;
    p.pixelsPerUnit = s->pixelsPerUnit;
    return p;
}

// Draws a sprite with its pivot at a world point, under a world-to-canvas transform.
void DrawSprite(art::Painter& p, const art::Affine& base, const eng::Sprite& s, eng::Vector2 at) {
    eng::Image img = SpritePixels(s);
    // Size in world units: a 64 pixel picture at 16 pixels per unit is 4 units wide.
    float w = s.w / s.pixelsPerUnit, h = s.h / s.pixelsPerUnit;
    // Replaces whatever transform the last sprite left behind; without it each sprite would be
    // placed relative to the one before.
    p.SetTransform(base);
    // Moves to the picture's top-left corner. The pivot is a fraction counted from the
    // bottom-left, so the top lies (1 - pivot.y) of the height above the point: a 4 x 4 unit
    // sprite with pivot (0.25, 0.75) at (0, 0) has its corner at (-1, 1).
    p.Translate(at.x - s.pivot.x * w, at.y + (1 - s.pivot.y) * h);
    // The base transform points y up, while image rows run down; the second flip keeps the picture
    // upright.
    p.Scale(1 / s.pixelsPerUnit, -1 / s.pixelsPerUnit);
    p.DrawImage(img, {0, 0}, 1);
}

// A fight on one map: monsters tinted for the map, a boss at three times, items, coins, effects.
eng::Image Fight(const art::ArtBook& book, int map) {
    // The view is 64 x 36 units, so at 14 pixels per unit the canvas is 896 x 504. RunScreen
    // relies on this scale: change it there as well.
    const float ppu = 14, x0 = 20, x1 = 84, y0 = -3, y1 = 33;
    art::Painter p(int((x1 - x0) * ppu), int((y1 - y0) * ppu), ppu / 20);
    // Maps the world to the canvas with y turned over: (20, 33) lands on pixel (0, 0) and (84, -3)
    // on (896, 504).
    p.Translate(-x0 * ppu, y1 * ppu);
    p.Scale(ppu, -ppu);
    art::Affine base = p.transform();
    const art::BackdropArt& b = book.backdrops()[size_t(map)];
    // Walked from the last layer to the first, because later drawing covers earlier: the front of
    // the list ends up nearest. Two copies side by side carry each layer on past one backdrop
    // width.
    for (auto it = b.layers.rbegin(); it != b.layers.rend(); ++it)
        for (int k = 0; k < 2; ++k)
            DrawSprite(p, base, *it->sprite, {b.bgWidth * float(k), it->bottom});
    std::string m = std::to_string(map);
    // Starts 4 units left of the view, so that tiles reach in from beyond its edge. The step is
    // the tile width, which must be above zero for the loop to end.
    for (float x = 16; x < x1; x += book.groundTileWidth())
        DrawSprite(p, base, *book.library()->Get("ground", m), {x, 3});
    DrawSprite(p, base, *book.library()->Get("costume", "plain"), {28, 3});
    const auto& lib = *book.library();
    eng::Color tint = art::kMonsterTints[map % 7];
    // Does what DrawSprite does, but can also enlarge and tint, and leaves out a label the library
    // does not have instead of failing.
    auto put = [&](const std::string& cat, const std::string& label, eng::Vector2 at,
                   float scale = 1, bool tinted = false) {
        eng::SpritePtr s = lib.Get(cat, label);
        if (!s) return;
        // The scale is changed on a copy, since the library's sprite is shared. Fewer pixels per
        // unit make a larger picture: 48 at scale 3 becomes 16, three times as many units across.
        eng::Sprite copy = *s;
        copy.pixelsPerUnit /= scale;
        eng::Image img = SpritePixels(copy);
        // Multiplies the colours of the copied pixels and leaves alpha alone, so the outline stays
        // the same. A channel of 200 under a tint of 0.5 becomes 100.
        if (tinted)
            for (eng::Rgba8& px : img.pixels) {
                px.r = uint8_t(px.r * tint.r);
                px.g = uint8_t(px.g * tint.g);
                px.b = uint8_t(px.b * tint.b);
            }
        float w = copy.w / copy.pixelsPerUnit, h = copy.h / copy.pixelsPerUnit;
        p.SetTransform(base);
        p.Translate(at.x - copy.pivot.x * w, at.y + (1 - copy.pivot.y) * h);
        p.Scale(1 / copy.pixelsPerUnit, -1 / copy.pixelsPerUnit);
        p.DrawImage(img, {0, 0}, 1);
    };
    // The remainder keeps the index below the role's count; MonsterOfRole returns null from the
    // count upwards, and the results are dereferenced below.
    int fly = map % art::MonsterRoleCount(art::MonsterRole::Flying);
    int walk = map % art::MonsterRoleCount(art::MonsterRole::Walking);
    const art::MonsterKind& f = *art::MonsterOfRole(art::MonsterRole::Flying, fly);
    const art::MonsterKind& w = *art::MonsterOfRole(art::MonsterRole::Walking, walk);
    put("monster", art::MonsterFrameLabel(f, 0), {40, 16}, 1, true);
    put("monster", art::MonsterFrameLabel(f, 1), {46, 13}, 1, true);
    put("monster", art::MonsterHitLabel(f), {52, 18}, 1, true);
    // The ground line is at y = 3, and half the body height lifts the monster onto it. The boss is
    // drawn at scale 3, so it needs 1.5 heights: a body 2 units high is placed at y = 4, its boss
    // at y = 6.
    put("monster", art::MonsterFrameLabel(w, 0), {40, 3 + w.height / 2}, 1, true);
    put("monster", art::MonsterFrameLabel(w, 2), {46, 3 + w.height / 2}, 1, true);
    put("monster", art::MonsterFrameLabel(w, 1), {72, 3 + w.height * 1.5f}, 3, true);
    int i = 0;
    for (const art::MonsterKind& k : art::kMonsterKinds)
        if (k.role != art::MonsterRole::Flying && k.role != art::MonsterRole::Walking) {
            // Eleven to a row in two rows, with odd ones a unit lower so that neighbours stand
            // apart: number 0 is at (30, 28), number 12 at (34.5, 23.8). After 22 pictures the
            // places repeat.
            put("monster", art::MonsterFrameLabel(k, 0),
                {30 + 4.5f * float(i % 11), 28 - 4.2f * float(i / 11 % 2) - float(i % 2)});
            ++i;
        }
    for (int c = 0; c < 8; ++c) put("fx", "coin_" + std::to_string(c), {34 + 1.5f * c, 8});
    for (int c = 0; c < 8; ++c) put("fx", "treasureCoin_" + std::to_string(c), {34 + 1.6f * c, 10});
    put("fx", "jumpPad_0", {56, 3});
    put("fx", "explosion_2", {62, 8});
    put("fx", "slashHit_1", {50, 6}, 3);
    put("fx", "starHit_1", {54, 9}, 3);
    put("fx", "itemFlash_1", {36, 21}, 5);
    put("fx", "lightning_0", {80, 2}, 7);
    put("fx", "warning", {82, 16});
    put("fx", "starAura_1", {28, 3});
    put("fx", "playerDeath_3", {66, 3});
    return p.ToImage();
}

// The run's screen over a fight: bars, sword bar, banner, thunder, pause, items; then the level-up
// choice and the clear panel as overlays.
eng::Image RunScreen(const art::ArtBook& book, eng::Image under, int overlay) {
    const float ppu = 14.0f / 20;  // the fight is drawn at 14 px per unit: 0.7 px per reference px
    art::Painter p(under.width, under.height, ppu);
    // Drawn before any transform is set, so the fight is copied pixel for pixel onto a canvas of
    // its own size.
    p.DrawImage(under, {0, 0}, 1);
    const auto& lib = *book.library();
    // Places a picture by its pivot in reference pixels, ignoring its pixelsPerUnit: one picture
    // pixel is one reference pixel. sx stretches the width only, and unknown labels are skipped.
    auto put = [&](const std::string& label, float x, float y, float sx = 1, float alpha = 1) {
        eng::SpritePtr s = lib.Get("ui", label);
        if (!s) return;
        eng::Image img = SpritePixels(*s);
        if (alpha < 1)
            for (eng::Rgba8& px : img.pixels) px.a = uint8_t(px.a * alpha);
        p.ResetTransform();
        // The offset to the left edge includes sx, so the pivot stays put while the width changes.
        // Canvas y runs down here, so the top edge is found by subtracting and no flip is needed.
        p.Translate(x * ppu - s->pivot.x * img.width * ppu * sx,
                    y * ppu - (1 - s->pivot.y) * img.height * ppu);
        p.Scale(ppu * sx, ppu);
        p.DrawImage(img, {0, 0}, 1);
    };
    // positions in reference pixels from the top-left corner
    put("hud_hp_frame", 230, 50);
    // The bar fills have their pivot at the left end, so sx = 0.7 shows a bar 70% full that still
    // begins at x = 81.
    put("hud_hp_fill", 81, 50, 0.7f);
    put("hud_heart", 52, 50);
    put("hud_quota_frame", 230, 112);
    put("hud_quota_fill", 78, 112, 0.4f);
    put("hud_quota_icon", 48, 112);
    put("hud_exp_frame", 640, 700);
    put("hud_exp_fill", 252, 700, 0.55f);
    for (int i = 0; i < 6; ++i)
        put(i == 5 ? "hud_sword_slot_lit" : "hud_sword_slot", 420 + 92 * i, 50);
    put("hud_stage_banner", 640, 170);
    put("pause", 1220, 56);
    put("thunder", 1190, 610);
    put("thunder_cover", 1190, 610);
    put("hud_magnet", 1110, 56);
    put("hud_star", 1020, 56);
    put("hint_balloon", 760, 420);
    put("hint_finger", 700, 470);
    // 1 is the level-up choice and 2 the clear panel; any other value leaves the bare run screen.
    if (overlay == 1) {
        // Goes over the fight and the bars but under the panel and cards, which are drawn after it
        // and keep their own colours.
        put("screen_flash_red", 640, 360, 4, 0.8f);
        put("panel_dark", 640, 380);
        put("banner", 640, 120);
        // Cards at x = 340, 640 and 940, the middle one pressed, with the icons power_0, power_3
        // and power_6.
        for (int i = 0; i < 3; ++i) {
            put(i == 1 ? "levelup_card_pressed" : "levelup_card", 340 + 300 * i, 390);
            put("power_" + std::to_string(i * 3), 340 + 300 * i, 300);
        }
        put("power_popup", 640, 620);
        put("power_7", 640 - 196, 620);
    } else if (overlay == 2) {
        put("panel", 640, 390);
        put("clear_stars", 640, 130);
        put("clear_reward_frame", 640, 400);
        put("clear_next_button", 640, 560);
        put("fail_heart", 1100, 560);
        put("icon_home", 200, 560);
    }
    return p.ToImage();
}

// A run scene of one map: 1.5 backdrop tiles (the seam at x = 48), ground, a platform, the girl.
eng::Image Scene(const art::ArtBook& book, int map) {
    // The same 64 x 36 unit view as in Fight, at 12 pixels per unit: 768 x 432.
    const float ppu = 12, x0 = 20, x1 = 84, y0 = -3, y1 = 33;
    art::Painter p(int((x1 - x0) * ppu), int((y1 - y0) * ppu), ppu / 20);
    p.Translate(-x0 * ppu, y1 * ppu);
    p.Scale(ppu, -ppu);
    art::Affine base = p.transform();
    const art::BackdropArt& b = book.backdrops()[size_t(map)];
    for (auto it = b.layers.rbegin(); it != b.layers.rend(); ++it) {
        for (int k = 0; k < 2; ++k)
            DrawSprite(p, base, *it->sprite, {b.bgWidth * float(k), it->bottom});
        // The orb is painted straight after the sky, so that all nearer layers can cover it. Its
        // place is a fraction of the view: (0.5, 0.5) would be world point (52, 15).
        if (it->label == "sky")
            DrawSprite(p, base, *b.orb,
                       {x0 + b.orbViewport.x * (x1 - x0), y0 + b.orbViewport.y * (y1 - y0)});
    }
    std::string m = std::to_string(map);
    for (float x = 16; x < x1; x += book.groundTileWidth())
        DrawSprite(p, base, *book.library()->Get("ground", m), {x, 3});
    DrawSprite(p, base, *book.library()->Get("ground", m + "_platform"), {60, 12});
    DrawSprite(p, base, *book.library()->Get("costume", "plain"), {40, 3});
    DrawSprite(p, base, *book.library()->Get("fx", "shadow"), {40.2f, 3.05f});
    return p.ToImage();
}

}  // namespace

TEST(ArtPreview, WritesContactSheetsWhenAsked) {
    std::string dir = art_preview::PreviewDir();
    // Skipping leaves the test here, before the art book is asked for, so an ordinary run pays for
    // no sheets and writes nothing.
    if (dir.empty()) GTEST_SKIP() << "set ART_PREVIEW_DIR to write the sheets";
    const art::ArtBook& book = art::ArtBook::Get();
    const auto& lib = *book.library();

    // Costume pictures and the sword list.
    std::vector<eng::Image> costumes;
    costumes.push_back(SpritePixels(*lib.Get("costume", "plain")));
    for (int k = 0; k < 10; ++k)
        costumes.push_back(SpritePixels(*lib.Get("costume", std::to_string(k))));
    EXPECT_TRUE(SavePng(ContactSheet(costumes, 6, 330), dir + "/costumes.png"));
    // The same eleven pictures again, larger, in groups of 4, 4 and 3. The min stops the last
    // group at the end of the list, and first / 4 numbers the files 0 to 2.
    for (size_t first = 0; first < costumes.size(); first += 4) {
        std::vector<eng::Image> four(costumes.begin() + long(first),
                                     costumes.begin() + long(std::min(first + 4, costumes.size())));
        EXPECT_TRUE(SavePng(ContactSheet(four, 4, 380),
                            dir + "/costumes_" + std::to_string(first / 4) + ".png"));
    }

    std::vector<eng::Image> swords, icons;
    for (int id = 0; id < book.swordCount(); ++id) {
        swords.push_back(SpritePixels(*book.SwordSprite(id)));
        icons.push_back(SpritePixels(*book.SwordIcon(id)));
    }
    EXPECT_TRUE(SavePng(ContactSheet(swords, 20, 100), dir + "/swords.png"));
    EXPECT_TRUE(SavePng(ContactSheet(icons, 10, 132), dir + "/sword_icons.png"));

    // Animation strips of the plain girl with a sword.
    std::map<std::string, art::Picture> pics;
    // Each girl part is its own category, with a single label of the same name.
    for (const char* part : art::kGirlParts) pics[part] = PictureOf(lib.Get(part, part));
    pics["sword"] = PictureOf(book.SwordSprite(21));
    pics["slash"] = PictureOf(lib.Get("fx", "slash"));
    std::map<std::string, const art::Picture*> ptrs;
    // The compositor takes pointers to the pictures held in pics, so pics must be complete and
    // outlive ptrs. The binding has to be a reference, or the addresses would be those of loop
    // copies.
    for (auto& [k, v] : pics) ptrs[k] = &v;
    for (const auto& clip : book.clips()) {
        std::vector<eng::Image> frames;
        for (int i = 0; i < 8; ++i) {
            art::GirlComposeDef def;
            def.clip = clip.get();
            // Eighths of the clip from 0 to 7/8. The end itself is left out, as in a loop it would
            // show the first pose again.
            def.time = clip->length * float(i) / 8.0f;
            // One fixed frame for all times and clips, so that movement can be compared from cell
            // to cell.
            def.frame = {-3.5f, -0.5f, 5.5f, 7.5f};
            frames.push_back(art::ComposeGirl(book.girlRig(), ptrs, def).image);
        }
        EXPECT_TRUE(SavePng(ContactSheet(frames, 8, 300), dir + "/anim_" + clip->name + ".png"));
    }

    // Interface, effects, ground pieces, monsters.
    for (const char* cat : {"ui", "fx", "ground", "monster"}) {
        std::vector<eng::Image> pieces;
        for (const std::string& label : lib.Labels(cat))
            pieces.push_back(SpritePixels(*lib.Get(cat, label)));
        EXPECT_TRUE(SavePng(ContactSheet(pieces, 8, 200), dir + "/" + cat + ".png"));
    }

    // The seven maps as run scenes.
    for (size_t m = 0; m < book.backdrops().size(); ++m)
        EXPECT_TRUE(SavePng(Scene(book, int(m)), dir + "/scene_" + std::to_string(m) + ".png"));

    for (int m : {0, 3, 5})
        EXPECT_TRUE(SavePng(Fight(book, m), dir + "/fight_" + std::to_string(m) + ".png"));
    // The lobby's and the powers' pieces on their own sheets.
    for (auto [name, pieces] :
         {std::pair{"lobby", art::LobbyPieces()}, std::pair{"powers", art::PowerPieces()},
          std::pair{"artifacts", art::ArtifactPieces()}}) {
        // Whichever list a piece comes from, its sprite is filed under "ui".
        std::vector<eng::Image> sheet;
        for (const art::ArtPiece& piece : pieces)
            sheet.push_back(SpritePixels(*lib.Get("ui", piece.label)));
        EXPECT_TRUE(SavePng(ContactSheet(sheet, 6, 200), dir + "/" + name + ".png"));
    }
    // The number picks both the map and the overlay: map 0 bare, map 1 with the level-up choice,
    // map 2 with the clear panel.
    for (int o = 0; o < 3; ++o)
        EXPECT_TRUE(SavePng(RunScreen(book, Fight(book, o), o),
                            dir + "/run_screen_" + std::to_string(o) + ".png"));

    // Animation strips of every monster kind and every effect: frames side by side.
    std::vector<eng::Image> strips;
    for (const art::MonsterKind& k : art::kMonsterKinds) {
        // Each kind takes five cells, four for movement and one for the hit, so a row of ten holds
        // two kinds. Empty images fill the gaps: with 2 frames, cells three and four are blank and
        // the hit is still fifth. Frames past the fourth are not shown.
        for (int f = 0; f < 4; ++f)
            strips.push_back(f < k.frames
                                 ? SpritePixels(*lib.Get("monster", art::MonsterFrameLabel(k, f)))
                                 : eng::Image{});
        strips.push_back(SpritePixels(*lib.Get("monster", art::MonsterHitLabel(k))));
    }
    EXPECT_TRUE(SavePng(ContactSheet(strips, 10, 180), dir + "/monster_frames.png"));
    std::vector<eng::Image> fx;
    // Eight cells per strip match the eight columns, giving each effect its own row; shorter
    // strips are padded with empty images and longer ones are cut at eight.
    for (const art::FrameStrip& st : art::kEffectStrips)
        for (int i = 0; i < 8; ++i)
            fx.push_back(i < st.frames ? SpritePixels(*lib.Get("fx", art::EffectFrameLabel(st, i)))
                                       : eng::Image{});
    EXPECT_TRUE(SavePng(ContactSheet(fx, 8, 160), dir + "/fx_frames.png"));

    // Every page as it is.
    for (size_t i = 0; i < book.pages().size(); ++i)
        EXPECT_TRUE(SavePng(book.pages()[i]->image, dir + "/page_" + std::to_string(i) + ".png"));
}
