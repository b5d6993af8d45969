// Atlas packing: sprites keep their pixels and pivots, never overlap, and their gutters repeat
// their borders; pictures too big for a page get a page of their own.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/AtlasPacker.h"
#include "art_preview.h"
#include "engine/backend_helpers.h"

namespace {

art::Picture Solid(int w, int h, uint8_t shade) {
    art::Picture p;
    p.image = eng::Image(w, h, {shade, uint8_t(255 - shade), 40, 255});
    p.image.at(0, 0) = {1, 2, 3, 255};  // a marked corner
    p.pivot = {0.25f, 0.75f};
    p.pixelsPerUnit = 16;
    return p;
}

bool Overlap(const eng::Sprite& a, const eng::Sprite& b, int gutter) {
    if (a.texture != b.texture) return false;
    return a.x - gutter < b.x + b.w + gutter && b.x - gutter < a.x + a.w + gutter &&
           a.y - gutter < b.y + b.h + gutter && b.y - gutter < a.y + a.h + gutter;
}

}  // namespace

TEST(AtlasPacker, SpritesKeepPixelsAndPivotsWithoutOverlap) {
    art::AtlasPacker packer({.pageSize = 128, .gutter = 2});
    std::vector<int> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(packer.Add(fmt::format("p{}", i),
                                 Solid(10 + (i * 7) % 50, 8 + (i * 13) % 40, uint8_t(i * 5))));
    packer.Pack();
    EXPECT_GE(packer.pages().size(), 2u);  // 40 pictures do not fit one 128 page
    for (size_t i = 0; i < ids.size(); ++i) {
        eng::SpritePtr s = packer.sprite(ids[i]);
        EXPECT_EQ(s->name, fmt::format("p{}", i));
        EXPECT_EQ(s->pivot, (eng::Vector2{0.25f, 0.75f}));
        EXPECT_EQ(s->pixelsPerUnit, 16);
        eng::Image px = art_preview::SpritePixels(*s);
        EXPECT_EQ(px.at(0, 0), (eng::Rgba8{1, 2, 3, 255}));
        EXPECT_EQ(px.at(px.width - 1, px.height - 1),
                  (eng::Rgba8{uint8_t(i * 5), uint8_t(255 - i * 5), 40, 255}));
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(*s, *packer.sprite(ids[j]), 1)) << i << " " << j;
    }
    EXPECT_GT(packer.fillRatio(), 0.3f);
}

// The art outlives each renderer (a test's, a window's): a page that keeps its pixels is drawn by
// one renderer after another, not only by the first that uploads it.
TEST(AtlasPacker, APageThatKeepsItsPixelsIsDrawnByOneRendererAfterAnother) {
    art::AtlasPacker packer({.pageSize = 128, .gutter = 2});
    const int id = packer.Add("solid", Solid(64, 64, 200));
    packer.Pack();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        eng::Engine engine;
        auto& renderer = engine.Module<eng::SdlRenderer>();
        ASSERT_TRUE(renderer.OpenOffscreen({.width = 1280, .height = 720}));
        backend_test::MakeCamera();
        eng::CreateGameObject("sprite")->AddComponent<eng::SpriteRenderer>(
            eng::SpriteRenderer::Def{.sprite = packer.sprite(id)});
        // 4 x 4 units about its pivot (0.25, 0.75) at the origin: its middle is at (1, -1).
        const eng::Image frame = renderer.Capture();
        EXPECT_TRUE(backend_test::Near(backend_test::At(frame, 660, 380), {200, 55, 40, 255}));
    }
}

TEST(AtlasPacker, GuttersRepeatTheBorderAndHugePicturesGetTheirOwnPage) {
    art::AtlasPacker packer({.pageSize = 128, .gutter = 2});
    int small = packer.Add("small", Solid(20, 20, 90));
    int huge = packer.Add("huge", Solid(300, 40, 10));
    packer.Pack();
    eng::SpritePtr s = packer.sprite(small);
    const eng::Image& page = s->texture->image;
    // The pixel left of and above the marked corner repeat it.
    ASSERT_GE(s->x, 2);
    ASSERT_GE(s->y, 2);
    EXPECT_EQ(page.at(s->x - 1, s->y), (eng::Rgba8{1, 2, 3, 255}));
    EXPECT_EQ(page.at(s->x - 2, s->y - 2), (eng::Rgba8{1, 2, 3, 255}));
    eng::SpritePtr h = packer.sprite(huge);
    EXPECT_NE(h->texture, s->texture);
    EXPECT_EQ(h->w, 300);
    EXPECT_GE(h->texture->image.width, 304);
}

namespace {

// A run that draws nothing keeps the layout (page sizes, sprite rectangles) without any pixels,
// and the same pictures land in the same places as when pixels are kept.
TEST(AtlasPacker, WithoutPagePixelsTheLayoutIsTheSameAndNoPixelsAreKept) {
    auto pack = [](bool keep) {
        art::AtlasPacker::KeepPagePixels(keep);
        art::AtlasPacker packer(art::AtlasPacker::Def{.pageSize = 128});
        for (int i = 0; i < 40; ++i)
            packer.Add(fmt::format("p{}", i), Solid(10 + (i * 7) % 50, 8 + (i * 13) % 40, 9));
        packer.Pack();
        art::AtlasPacker::KeepPagePixels(true);
        return packer;
    };
    const art::AtlasPacker kept = pack(true);
    const art::AtlasPacker bare = pack(false);
    ASSERT_EQ(kept.pages().size(), bare.pages().size());
    for (size_t p = 0; p < bare.pages().size(); ++p) {
        EXPECT_EQ(bare.pages()[p]->image.width, kept.pages()[p]->image.width);
        EXPECT_EQ(bare.pages()[p]->image.height, kept.pages()[p]->image.height);
        EXPECT_TRUE(bare.pages()[p]->image.pixels.empty());
        EXPECT_FALSE(kept.pages()[p]->image.pixels.empty());
    }
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(bare.sprite(i)->x, kept.sprite(i)->x);
        EXPECT_EQ(bare.sprite(i)->y, kept.sprite(i)->y);
        EXPECT_EQ(bare.sprite(i)->w, kept.sprite(i)->w);
        EXPECT_EQ(bare.sprite(i)->h, kept.sprite(i)->h);
    }
    EXPECT_NEAR(bare.fillRatio(), kept.fillRatio(), 1e-6);
}

}  // namespace

// Pictures of one group share pages and never a page with another group; a big picture gets a
// page of its own; packed pages make the same pixels as kept ones.
TEST(AtlasPacker, GroupsKeepToTheirOwnPagesAndPackedPagesMatchKeptOnes) {
    auto pack = [](art::PagePixels mode) {
        art::AtlasPacker::SetPagePixels(mode);
        art::AtlasPacker packer(art::AtlasPacker::Def{.pageSize = 256, .ownPagePixels = 100 * 100});
        for (int i = 0; i < 30; ++i)
            packer.Add(fmt::format("p{}", i), Solid(10 + (i * 7) % 40, 8 + (i * 13) % 30, 9),
                       i % 3 == 0 ? "a" : "b");
        packer.Add("big", Solid(120, 100, 50), "a");
        packer.Pack();
        art::AtlasPacker::SetPagePixels(art::PagePixels::Full);
        return packer;
    };
    const art::AtlasPacker kept = pack(art::PagePixels::Full);
    const art::AtlasPacker packed = pack(art::PagePixels::Packed);
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < i; ++j) {
            if ((i % 3 == 0) != (j % 3 == 0)) {
                EXPECT_NE(kept.sprite(i)->texture, kept.sprite(j)->texture) << i << " " << j;
            }
        }
    for (int i = 0; i < 30; ++i) EXPECT_NE(kept.sprite(30)->texture, kept.sprite(i)->texture);
    EXPECT_EQ(kept.sprite(30)->texture->image.width, 124) << "cut to the picture and its gutter";
    ASSERT_EQ(kept.pages().size(), packed.pages().size());
    for (size_t p = 0; p < kept.pages().size(); ++p) {
        const eng::Texture& page = *packed.pages()[p];
        EXPECT_TRUE(page.image.pixels.empty());
        const eng::Image whole = art::AtlasPacker::ReadPage(page);
        EXPECT_TRUE(whole.pixels == kept.pages()[p]->image.pixels);
        // A GPU upload asks for bands of rows: they match the whole page.
        const int w = page.image.width, h = page.image.height;
        std::vector<uint32_t> band(size_t(w) * 7);
        for (int y = 0; y < h; y += 7) {
            const int rows = std::min(7, h - y);
            page.source->FillArgb(y, rows, band.data(), w * 4);
            for (int r = 0; r < rows; ++r)
                for (int x = 0; x < w; ++x) {
                    const eng::Rgba8 c = whole.at(x, y + r);
                    ASSERT_EQ(band[size_t(r) * size_t(w) + size_t(x)],
                              uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b)
                        << "page " << p << " at " << x << ", " << y + r;
                }
        }
        // A bake asks for a part of a row: it matches the whole row there, across pictures,
        // gutters and the empty page between them.
        std::vector<uint32_t> row(static_cast<size_t>(w)), span(static_cast<size_t>(w));
        for (int y = 0; y < h; y += 3) {
            page.source->FillArgb(y, 1, row.data(), w * 4);
            for (auto [x, n] : {std::pair{0, w}, {0, 1}, {w - 1, 1}, {5, 37}, {w / 2 - 9, 23}}) {
                std::fill(span.begin(), span.end(), 0xdeadbeef);
                page.source->FillArgbSpan(y, x, n, span.data());
                ASSERT_TRUE(std::equal(span.begin(), span.begin() + n, row.begin() + x))
                    << "page " << p << " row " << y << " from " << x << ", " << n << " pixels";
                if (n < w) {
                    EXPECT_EQ(span[size_t(n)], 0xdeadbeefu) << "nothing past the span";
                }
            }
        }
    }
}
