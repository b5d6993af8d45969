// The art book: deterministic pixels, every (category, label) the game asks for, swords that rise
// with their grade, seamless backdrop tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/ArtBook.h"
#include "art/AtlasPacker.h"
#include "art/GirlAnimations.h"
#include "art/GirlRig.h"
#include "art_preview.h"

namespace {

using art::ArtBook;

uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t HashImage(const eng::Image& img) {
    uint64_t h = 1469598103934665603ull;
    h = Fnv(h, &img.width, sizeof img.width);
    h = Fnv(h, &img.height, sizeof img.height);
    return Fnv(h, img.pixels.data(), img.pixels.size() * sizeof(eng::Rgba8));
}

// Everything a build produced: pages, and each sprite's place, pivot and scale.
uint64_t HashBook(const ArtBook& book) {
    uint64_t h = 1469598103934665603ull;
    for (const auto& page : book.pages()) {
        uint64_t ph = HashImage(page->image);
        h = Fnv(h, &ph, sizeof ph);
    }
    for (const char* cat : {"body", "hair", "swList", "swIcon", "backdrop", "ground", "ui", "fx",
                            "costume", "monster"})
        for (const std::string& label : book.library()->Labels(cat)) {
            eng::SpritePtr s = book.library()->Get(cat, label);
            int rect[4] = {s->x, s->y, s->w, s->h};
            float f[3] = {s->pivot.x, s->pivot.y, s->pixelsPerUnit};
            h = Fnv(h, rect, sizeof rect);
            h = Fnv(h, f, sizeof f);
        }
    return h;
}

struct Coverage {
    int opaque = 0;       // alpha above 200
    int translucent = 0;  // 8 .. 200: glows and soft edges
};

Coverage CoverageOf(const eng::Image& img) {
    Coverage c;
    for (const eng::Rgba8& p : img.pixels) {
        if (p.a > 200)
            ++c.opaque;
        else if (p.a >= 8)
            ++c.translucent;
    }
    return c;
}

// Mean difference of two pixel columns (premultiplied, so transparent colours do not count).
double ColumnDifference(const eng::Image& img, int a, int b) {
    double sum = 0;
    for (int y = 0; y < img.height; ++y) {
        const eng::Rgba8 &p = img.at(a, y), &q = img.at(b, y);
        auto pm = [](const eng::Rgba8& c, int ch) {
            return ch == 3 ? c.a : (&c.r)[ch] * c.a / 255.0;
        };
        for (int ch = 0; ch < 4; ++ch) sum += std::abs(pm(p, ch) - pm(q, ch));
    }
    return sum / img.height;
}

// The seam between a tile's last and first column must be as smooth as its inside: no rougher
// than 99 of every 100 neighbouring column pairs.
void ExpectTiles(const eng::Sprite& sprite, const std::string& what) {
    eng::Image img = art_preview::SpritePixels(sprite);
    std::vector<double> inside;
    for (int x = 0; x + 1 < img.width; ++x) inside.push_back(ColumnDifference(img, x, x + 1));
    std::sort(inside.begin(), inside.end());
    double p99 = inside[inside.size() * 99 / 100];
    double seam = ColumnDifference(img, img.width - 1, 0);
    EXPECT_LE(seam, p99 + 0.5) << what << " seam " << seam << " vs " << p99;
}

}  // namespace

TEST(ArtBook, TwoBuildsGiveIdenticalPixels) {
    auto a = ArtBook::Build();
    auto b = ArtBook::Build();
    ASSERT_EQ(a->pages().size(), b->pages().size());
    EXPECT_EQ(HashBook(*a), HashBook(*b));
    EXPECT_EQ(a->library()->size(), b->library()->size());
    // The shared book is one such build too.
    EXPECT_EQ(HashBook(ArtBook::Get()), HashBook(*a));
}

TEST(ArtBook, EveryGirlPartHasThePlainLookAndTenCostumesOnOneCanvas) {
    const ArtBook& book = ArtBook::Get();
    for (const char* part : art::kGirlParts) {
        eng::SpritePtr plain = book.library()->Get(part, part);
        ASSERT_TRUE(plain) << part;
        std::set<uint64_t> looks{HashImage(art_preview::SpritePixels(*plain))};
        for (int k = 0; k < 10; ++k) {
            std::string label = std::string(part) + "_" + std::to_string(k);
            eng::SpritePtr s = book.library()->Get(part, label);
            ASSERT_TRUE(s) << label;
            // Swapping a look must not move the part: same canvas, same pivot.
            EXPECT_EQ(s->w, plain->w) << label;
            EXPECT_EQ(s->h, plain->h) << label;
            EXPECT_EQ(s->pivot, plain->pivot) << label;
            EXPECT_EQ(s->pixelsPerUnit, plain->pixelsPerUnit) << label;
            looks.insert(HashImage(art_preview::SpritePixels(*s)));
        }
        EXPECT_GE(looks.size(), 4u) << part << " looks nearly the same in every costume";
        EXPECT_EQ(book.girlRig().Find(part)->pivot, plain->pivot) << part;
    }
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(book.library()->Get("costume", std::to_string(k)));
    EXPECT_FALSE(book.library()->Get("body", "body_10"));
}

TEST(ArtBook, FiftyEightSwordsUprightAndAsIconsAllDifferent) {
    const ArtBook& book = ArtBook::Get();
    ASSERT_EQ(book.swordCount(), 58);
    std::set<uint64_t> hand, icons;
    for (int grade = 1; grade <= 58; ++grade) {
        eng::SpritePtr s = book.library()->Get("swList", std::to_string(grade));
        eng::SpritePtr i = book.library()->Get("swIcon", std::to_string(grade));
        ASSERT_TRUE(s && i) << grade;
        EXPECT_EQ(s, book.SwordSprite(grade - 1));
        EXPECT_EQ(i, book.SwordIcon(grade - 1));
        EXPECT_EQ(i->w, i->h) << "icons are square";
        hand.insert(HashImage(art_preview::SpritePixels(*s)));
        icons.insert(HashImage(art_preview::SpritePixels(*i)));
    }
    EXPECT_EQ(hand.size(), 58u);
    EXPECT_EQ(icons.size(), 58u);
    EXPECT_FALSE(book.library()->Get("swList", "0"));
    EXPECT_FALSE(book.library()->Get("swList", "59"));
}

TEST(ArtBook, SwordsGrowLongerAndGlowWithTheirGrade) {
    const ArtBook& book = ArtBook::Get();
    auto average = [&](int first, int last) {
        double height = 0, opaque = 0, glow = 0;
        for (int id = first; id <= last; ++id) {
            eng::SpritePtr s = book.SwordSprite(id);
            Coverage c = CoverageOf(art_preview::SpritePixels(*s));
            height += s->worldSize().y, opaque += c.opaque, glow += c.translucent;
        }
        int n = last - first + 1;
        return std::array<double, 3>{height / n, opaque / n, glow / n};
    };
    auto low = average(0, 9), high = average(48, 57);
    EXPECT_GT(high[0], low[0] * 1.4) << "late swords are longer";
    EXPECT_GT(high[1], low[1] * 1.8) << "and bigger";
    EXPECT_GT(high[2], low[2] * 3) << "and glow";
    // The pivot is the grip: in the lower part of every sword.
    for (int id = 0; id < 58; ++id) EXPECT_LT(book.SwordSprite(id)->pivot.y, 0.35f) << id;
}

TEST(ArtBook, BackdropsHaveSevenThemesOfFourSeamlessLayers) {
    const ArtBook& book = ArtBook::Get();
    ASSERT_EQ(book.backdrops().size(), 7u);
    std::set<std::string> names;
    for (const art::BackdropArt& b : book.backdrops()) {
        names.insert(b.name);
        ASSERT_EQ(b.layers.size(), 4u) << b.name;
        EXPECT_EQ(b.layers.front().label, "detail");
        EXPECT_EQ(b.layers.back().label, "sky");
        EXPECT_TRUE(b.orb);
        for (const art::BackdropLayerArt& layer : b.layers) {
            ASSERT_TRUE(layer.sprite) << b.name << " " << layer.label;
            EXPECT_NEAR(layer.sprite->worldSize().x, b.bgWidth, 1e-3f) << "one tile wide";
            EXPECT_EQ(layer.sprite->pivot, (eng::Vector2{0, 0}));
            ExpectTiles(*layer.sprite, b.name + " " + layer.label);
        }
        // The sky is opaque everywhere: nothing shows through behind it.
        Coverage sky = CoverageOf(art_preview::SpritePixels(*b.layers.back().sprite));
        EXPECT_EQ(sky.opaque, b.layers.back().sprite->w * b.layers.back().sprite->h) << b.name;
    }
    EXPECT_EQ(names.size(), 7u);
}

TEST(ArtBook, GroundTilesRepeatAndPlatformsStandAlone) {
    const ArtBook& book = ArtBook::Get();
    for (int map = 0; map < 7; ++map) {
        eng::SpritePtr tile = book.library()->Get("ground", std::to_string(map));
        eng::SpritePtr platform = book.library()->Get("ground", std::to_string(map) + "_platform");
        ASSERT_TRUE(tile && platform) << map;
        EXPECT_NEAR(tile->worldSize().x, book.groundTileWidth(), 1e-3f);
        ExpectTiles(*tile, "ground " + std::to_string(map));
        // The surface line sits at the pivot: opaque just below it, at the tile's left edge too.
        eng::Image img = art_preview::SpritePixels(*tile);
        int surfaceRow = img.height - 1 - int(tile->pivot.y * img.height);
        EXPECT_GT(img.at(0, surfaceRow + 3).a, 200) << map;
        EXPECT_GT(img.at(img.width / 2, surfaceRow + 3).a, 200) << map;
        // A platform's ends are rounded off: its corners are empty.
        eng::Image p = art_preview::SpritePixels(*platform);
        EXPECT_EQ(p.at(0, 0).a, 0) << map;
        EXPECT_EQ(p.at(p.width - 1, p.height - 1).a, 0) << map;
    }
}

TEST(ArtBook, InterfacePiecesAndEffectsExist) {
    const ArtBook& book = ArtBook::Get();
    for (const char* label : {"panel",
                              "panel_small",
                              "panel_dark",
                              "banner",
                              "list_row",
                              "button_green",
                              "button_green_pressed",
                              "button_grey",
                              "button_round_blue_pressed",
                              "bar_frame",
                              "bar_fill_red",
                              "hp_frame",
                              "hp_blue",
                              "hp_red",
                              "badge",
                              "badge_grade",
                              "lock",
                              "slot",
                              "slot_equipped",
                              "slot_locked",
                              "slot_plate",
                              "slot_trash",
                              "carrot_bar",
                              "carrot_frame",
                              "carrot_top",
                              "coin",
                              "gem",
                              "coin_0",
                              "coin_5",
                              "thunder"})
        EXPECT_TRUE(book.library()->Get("ui", label)) << label;
    for (const char* label :
         {"slash", "shadow", "swordGlow", "swordAura1", "swordAura4", "blur", "shield", "warning"})
        EXPECT_TRUE(book.library()->Get("fx", label)) << label;
    // A pressed button differs from the normal one; the bar fills fit inside the frame.
    EXPECT_NE(
        HashImage(art_preview::SpritePixels(*book.library()->Get("ui", "button_red"))),
        HashImage(art_preview::SpritePixels(*book.library()->Get("ui", "button_red_pressed"))));
    EXPECT_LT(book.library()->Get("ui", "bar_fill_red")->w,
              book.library()->Get("ui", "bar_frame")->w);
    // The carrot bar empties towards its tip: its pivot is at its bottom (within the margin).
    EXPECT_LT(book.library()->Get("ui", "carrot_bar")->pivot.y, 0.1f);
    EXPECT_EQ(book.Sprite("ui", "no such piece"), nullptr);
}

TEST(ArtBook, PagesAreFewAndSpritesStayInsideThem) {
    const ArtBook& book = ArtBook::Get();
    // texture memory: at most four and three quarter full pages (pages are cut to their content;
    // pictures drawn together share pages, which costs a little area, and a scene uploads only
    // the pages it draws)
    double texels = 0;
    for (const auto& page : book.pages()) {
        EXPECT_LE(page->image.width, 2048);
        EXPECT_LE(page->image.height, 2048);
        texels += double(page->image.width) * page->image.height;
    }
    EXPECT_LE(texels, 4.75 * 2048 * 2048);
    for (const char* cat : {"swList", "swIcon", "backdrop", "ground", "ui", "fx", "costume", "body",
                            "hair", "monster"})
        for (const std::string& label : book.library()->Labels(cat)) {
            eng::SpritePtr s = book.library()->Get(cat, label);
            ASSERT_TRUE(s->texture);
            EXPECT_GE(s->x, 0);
            EXPECT_GE(s->y, 0);
            EXPECT_LE(s->x + s->w, s->texture->image.width) << cat << "/" << label;
            EXPECT_LE(s->y + s->h, s->texture->image.height) << cat << "/" << label;
        }
}

// A drawing run keeps its pages packed and makes their pixels at upload: they come out exactly
// as the pages of a build that keeps them.
TEST(ArtBook, PackedPagesMakeTheSamePixelsAsKeptOnes) {
    art::AtlasPacker::SetPagePixels(art::PagePixels::Packed);
    auto packed = ArtBook::Build();
    art::AtlasPacker::SetPagePixels(art::PagePixels::Full);
    const ArtBook& full = ArtBook::Get();
    ASSERT_EQ(packed->pages().size(), full.pages().size());
    for (size_t p = 0; p < full.pages().size(); ++p) {
        const eng::Texture& page = *packed->pages()[p];
        EXPECT_TRUE(page.image.pixels.empty()) << page.name;
        ASSERT_TRUE(page.source) << page.name;
        EXPECT_EQ(HashImage(art::AtlasPacker::ReadPage(page)), HashImage(full.pages()[p]->image))
            << page.name;
    }
}

// A run that draws nothing builds the book without page pixels: every sprite keeps its place,
// size and pivot, and no picture's pixels outlive the build (pages hold none either).
TEST(ArtBook, WithoutPagePixelsTheLayoutIsTheSameAndNoPixelsAreHeld) {
    art::AtlasPacker::KeepPagePixels(false);
    auto bare = ArtBook::Build();
    art::AtlasPacker::KeepPagePixels(true);
    const ArtBook& full = ArtBook::Get();
    ASSERT_EQ(bare->pages().size(), full.pages().size());
    size_t heldPixels = 0;
    for (size_t p = 0; p < bare->pages().size(); ++p) {
        heldPixels += bare->pages()[p]->image.pixels.size();
        EXPECT_EQ(bare->pages()[p]->image.width, full.pages()[p]->image.width);
        EXPECT_EQ(bare->pages()[p]->image.height, full.pages()[p]->image.height);
    }
    EXPECT_EQ(heldPixels, 0u);
    for (const char* cat : {"body", "hair", "swList", "swIcon", "backdrop", "ui", "costume"}) {
        const auto labels = full.library()->Labels(cat);
        ASSERT_FALSE(labels.empty()) << cat;
        for (const std::string& label : labels) {
            eng::SpritePtr a = bare->library()->Get(cat, label),
                           b = full.library()->Get(cat, label);
            ASSERT_TRUE(a && b) << cat << "/" << label;
            EXPECT_EQ(std::tie(a->x, a->y, a->w, a->h), std::tie(b->x, b->y, b->w, b->h))
                << cat << "/" << label;
            EXPECT_EQ(a->pivot, b->pivot) << cat << "/" << label;
        }
    }
    // The girl's joints come from the parts' pivots, with or without pixels.
    for (const char* part : art::kGirlParts)
        EXPECT_EQ(bare->girlRig().Find(part)->pivot, full.girlRig().Find(part)->pivot) << part;
}

namespace {

// The pixels of one sprite, cut from its page.
uint64_t HashSprite(const eng::Sprite& s) {
    const eng::Image page = art::AtlasPacker::ReadPage(*s.texture);
    uint64_t h = 1469598103934665603ull;
    for (int y = s.y; y < s.y + s.h; ++y)
        h = Fnv(h, &page.at(s.x, y), size_t(s.w) * sizeof(eng::Rgba8));
    float f[3] = {s.pivot.x, s.pivot.y, s.pixelsPerUnit};
    return Fnv(h, f, sizeof f);
}

}  // namespace

// Start-up paints the title card's art first and the rest on other threads: the title's part has
// what the card shows and nothing else, and the whole comes out as one build's, sprite by sprite
// (the title's pictures only sit on pages of their own).
TEST(ArtBook, TheTitlesArtComesFirstAndTheRestMakesTheSameBookAsOneBuild) {
    const ArtBook& whole = ArtBook::Get();
    auto book = ArtBook::BuildTitle();
    const std::vector<std::string> cats = {"body",   "hair", "swList", "swIcon",  "backdrop",
                                           "ground", "ui",   "fx",     "costume", "monster"};
    for (const std::string& cat : cats)
        for (const std::string& label : whole.library()->Labels(cat))
            EXPECT_EQ(book->library()->Get(cat, label) != nullptr, ArtBook::ForTitle(cat, label))
                << cat << "/" << label;
    for (const char* label : {"0_sky", "0_far", "0_near", "0_detail", "0_orb"})
        EXPECT_TRUE(ArtBook::ForTitle("backdrop", label)) << label;
    EXPECT_TRUE(ArtBook::ForTitle("ground", "0"));
    EXPECT_TRUE(ArtBook::ForTitle("body", "body"));
    EXPECT_FALSE(ArtBook::ForTitle("body", "body_3"));
    ASSERT_EQ(book->backdrops().size(), 1u);  // the first map's, laid out
    const art::BackdropArt* first = &book->backdrops()[0];
    EXPECT_NE(book->Clip(art::kIdleState), nullptr);  // the girl of the title card moves

    book->StartRest();
    book->FinishRest();
    EXPECT_EQ(&book->backdrops()[0], first) << "a scene's pointer into the backdrops moved";
    ASSERT_EQ(book->backdrops().size(), whole.backdrops().size());
    EXPECT_EQ(book->library()->size(), whole.library()->size());
    for (const std::string& cat : cats)
        for (const std::string& label : whole.library()->Labels(cat)) {
            eng::SpritePtr mine = book->library()->Get(cat, label);
            ASSERT_NE(mine, nullptr) << cat << "/" << label;
            EXPECT_EQ(HashSprite(*mine), HashSprite(*whole.library()->Get(cat, label)))
                << cat << "/" << label;
        }
    EXPECT_EQ(book->frameClips().size(), whole.frameClips().size());
    EXPECT_EQ(book->clips().size(), whole.clips().size());
}

TEST(ArtBook, PanelsAreNineSlicedFramesWhoseEdgesStretchWithoutASeam) {
    const ArtBook& book = ArtBook::Get();
    for (const char* label : {"panel", "panel_small", "panel_dark", "panel_dark_small"}) {
        SCOPED_TRACE(label);
        const eng::SpritePtr s = book.Sprite("ui", label);
        ASSERT_TRUE(s);
        const eng::SliceBorder& b = s->border;
        ASSERT_TRUE(b.any());
        ASSERT_LT(b.left + b.right, s->w) << "a middle is left to stretch";
        ASSERT_LT(b.top + b.bottom, s->h);
        const eng::Image img = art_preview::SpritePixels(*s);
        // The stretched middle column and row repeat what lies just inside the corners, so the
        // corners' rounding lies wholly within them and the drawn frame has no step at any size.
        auto near = [](eng::Rgba8 p, eng::Rgba8 q) {
            return std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 &&
                   std::abs(p.b - q.b) <= 2 && std::abs(p.a - q.a) <= 2;
        };
        for (int y = 0; y < img.height; ++y) {
            EXPECT_TRUE(near(img.at(b.left - 1, y), img.at(b.left, y))) << "row " << y;
            EXPECT_TRUE(near(img.at(img.width - b.right, y), img.at(b.left, y))) << "row " << y;
        }
        for (int x = 0; x < img.width; ++x) {
            EXPECT_TRUE(near(img.at(x, b.top - 1), img.at(x, b.top))) << "column " << x;
            EXPECT_TRUE(near(img.at(x, img.height - b.bottom), img.at(x, b.top))) << "column " << x;
        }
        // A frame: opaque at its middle, clear at its outer corner.
        EXPECT_GT(img.at(b.left, b.top).a, 200);
        EXPECT_EQ(img.at(0, 0).a, 0);
    }
}
