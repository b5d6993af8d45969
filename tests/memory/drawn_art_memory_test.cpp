// What a drawing run holds of its art: pages packed, and only those of the scene on screen
// uploaded. A binary of its own, because the art book is built once per process and this one
// must be built as the window builds it.
#include <gtest/gtest.h>

#include "art/ArtBook.h"
#include "art/AtlasPacker.h"
#include "engine/render/backend/SdlRenderer.h"
#include "tests/scenes/SceneFixture.h"

namespace rb::test {
namespace {

class DrawnArtMemory : public SceneFixture {};

struct PageBytes {
    size_t pixels = 0;  // the pages' pixels, 4 bytes each, as if held whole
    size_t packed = 0;  // what their sources hold
    size_t held = 0;    // CPU pixels the pages still hold
};

PageBytes Pages(const art::ArtBook& book) {
    PageBytes b;
    for (const auto& page : book.pages()) {
        b.pixels += size_t(page->image.width) * size_t(page->image.height) * 4;
        b.packed += page->source ? page->source->bytes() : 0;
        b.held += page->image.pixels.size() * 4;
    }
    return b;
}

// The lobby and then a run drawn each frame, as in the window: no page keeps its pixels on the
// CPU, the packed pictures are a small part of the pages, each scene uploads a small part of
// them, and the lobby's pages go when the run starts.
TEST_F(DrawnArtMemory, ADrawingRunHoldsPagesPackedAndUploadsOnlyWhatItsSceneDraws) {
    art::AtlasPacker::SetPagePixels(art::PagePixels::Packed);  // before the book is first built
    auto& renderer = engine->Module<eng::SdlRenderer>();
    ASSERT_TRUE(renderer.OpenOffscreen({.width = 1280, .height = 720}));

    engine->LoadSceneNow("Start");
    engine->LoadSceneNow("Lobby");
    host->RunSeconds(2);
    const PageBytes pages = Pages(art::ArtBook::Get());
    ASSERT_GT(pages.pixels, size_t(60) << 20) << "the whole art, had it been held whole";
    EXPECT_EQ(pages.held, 0u);
    EXPECT_LT(pages.packed, pages.pixels / 5);
    const size_t lobby = renderer.textureBytes();
    EXPECT_GT(lobby, 0u);
    EXPECT_LT(lobby, pages.pixels / 4) << lobby;

    LoadGame();
    host->RunSeconds(8);
    const size_t run = renderer.textureBytes();
    EXPECT_GT(run, 0u);
    EXPECT_LT(run, pages.pixels / 4) << run;
    EXPECT_EQ(Pages(art::ArtBook::Get()).held, 0u);
    art::AtlasPacker::SetPagePixels(art::PagePixels::Full);
}

}  // namespace
}  // namespace rb::test
