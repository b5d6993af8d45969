// Contact sheets of the whole art book for looking at, written when ART_PREVIEW_DIR is set.
#include "art_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/CostumeLook.h"
#include "art/GirlAnimations.h"
#include "art/GirlCompositor.h"
#include "art/Painter.h"

namespace {

using art_preview::ContactSheet;
using art_preview::SavePng;
using art_preview::SpritePixels;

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
    float w = s.w / s.pixelsPerUnit, h = s.h / s.pixelsPerUnit;
    p.SetTransform(base);
    p.Translate(at.x - s.pivot.x * w, at.y + (1 - s.pivot.y) * h);
    p.Scale(1 / s.pixelsPerUnit, -1 / s.pixelsPerUnit);
    p.DrawImage(img, {0, 0}, 1);
}

// A run scene of one map: 1.5 backdrop tiles (the seam at x = 48), ground, a platform, the girl.
eng::Image Scene(const art::ArtBook& book, int map) {
    const float ppu = 12, x0 = 20, x1 = 84, y0 = -3, y1 = 33;
    art::Painter p(int((x1 - x0) * ppu), int((y1 - y0) * ppu), ppu / 20);
    p.Translate(-x0 * ppu, y1 * ppu);
    p.Scale(ppu, -ppu);
    art::Affine base = p.transform();
    const art::BackdropArt& b = book.backdrops()[size_t(map)];
    for (auto it = b.layers.rbegin(); it != b.layers.rend(); ++it) {
        for (int k = 0; k < 2; ++k)
            DrawSprite(p, base, *it->sprite, {b.bgWidth * float(k), it->bottom});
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
    if (dir.empty()) GTEST_SKIP() << "set ART_PREVIEW_DIR to write the sheets";
    const art::ArtBook& book = art::ArtBook::Get();
    const auto& lib = *book.library();

    // Costume pictures and the sword list.
    std::vector<eng::Image> costumes;
    costumes.push_back(SpritePixels(*lib.Get("costume", "plain")));
    for (int k = 0; k < 10; ++k)
        costumes.push_back(SpritePixels(*lib.Get("costume", std::to_string(k))));
    EXPECT_TRUE(SavePng(ContactSheet(costumes, 6, 330), dir + "/costumes.png"));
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
    for (const char* part : art::kGirlParts) pics[part] = PictureOf(lib.Get(part, part));
    pics["sword"] = PictureOf(book.SwordSprite(21));
    pics["slash"] = PictureOf(lib.Get("fx", "slash"));
    std::map<std::string, const art::Picture*> ptrs;
    for (auto& [k, v] : pics) ptrs[k] = &v;
    for (const auto& clip : book.clips()) {
        std::vector<eng::Image> frames;
        for (int i = 0; i < 8; ++i) {
            art::GirlComposeDef def;
            def.clip = clip.get();
            def.time = clip->length * float(i) / 8.0f;
            def.frame = {-3.5f, -0.5f, 5.5f, 7.5f};
            frames.push_back(art::ComposeGirl(book.girlRig(), ptrs, def).image);
        }
        EXPECT_TRUE(SavePng(ContactSheet(frames, 8, 300), dir + "/anim_" + clip->name + ".png"));
    }

    // Interface, effects, ground pieces.
    for (const char* cat : {"ui", "fx", "ground"}) {
        std::vector<eng::Image> pieces;
        for (const std::string& label : lib.Labels(cat))
            pieces.push_back(SpritePixels(*lib.Get(cat, label)));
        EXPECT_TRUE(SavePng(ContactSheet(pieces, 8, 200), dir + "/" + cat + ".png"));
    }

    // The seven maps as run scenes.
    for (size_t m = 0; m < book.backdrops().size(); ++m)
        EXPECT_TRUE(SavePng(Scene(book, int(m)), dir + "/scene_" + std::to_string(m) + ".png"));

    // Every page as it is.
    for (size_t i = 0; i < book.pages().size(); ++i)
        EXPECT_TRUE(SavePng(book.pages()[i]->image, dir + "/page_" + std::to_string(i) + ".png"));
}
