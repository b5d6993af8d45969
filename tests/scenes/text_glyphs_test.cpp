// Every Korean and Japanese text of the game drawn with the game's font: each character has a
// real glyph (not the font's missing-glyph box), and every text leaves its mark when the lobby
// draws it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "lobby/UIManager.h"
#include "scenes/SceneParts.h"
#include "scenes/ui/Widgets.h"
#include "tests/scenes/DrawnFixture.h"
#include "tests/scenes/SceneFixture.h"
#include "text/TextCatalogue.h"

namespace rb::test {
namespace {

using eng::Image;

// The code points of a UTF-8 text (the tables are well-formed UTF-8).
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// A glyph's ink, as alpha values of its rasterised form.
std::vector<uint8_t> Ink(TTF_Font* font, char32_t cp) {
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    std::vector<uint8_t> alpha;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            alpha.push_back(static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]);
    SDL_FreeSurface(s);
    return alpha;
}

class TextGlyphs : public Drawn<SceneFixture> {
protected:
    void SetUp() override {
        Drawn::SetUp();
        WriteJson::CreatePersistent();
        engine->LoadSceneNow("Lobby");
        host->Step();
        // A first launch shows the opening story over the lobby; the samples go over the lobby.
        if (UIManager::instance) UIManager::instance->OpeningScreenOff();
        host->Step();
        renderer->Capture();  // opens the font
    }

    static std::set<char32_t> CharactersOf(int language) {
        std::set<char32_t> all;
        for (const texts::KeyedText& t : texts::AllTexts())
            for (char32_t cp : CodePoints(t.text[language]))
                if (cp > U' ') all.insert(cp);
        return all;
    }
};

TEST_F(TextGlyphs, EveryCharacterOfTheKoreanAndJapaneseTextsHasARealGlyph) {
    TTF_Font* font = renderer->texts().Font(40);
    ASSERT_NE(font, nullptr) << "no font for the game's texts";
    const std::vector<uint8_t> box =
        Ink(font, 0xE000);  // private use: drawn as the missing-glyph box
    for (int language : {texts::kKorean, texts::kJapanese, texts::kEnglish}) {
        const std::set<char32_t> chars = CharactersOf(language);
        EXPECT_GT(chars.size(), language == texts::kEnglish ? 40u : 100u);
        for (char32_t cp : chars) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(cp));
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "not in the font";
            const std::vector<uint8_t> ink = Ink(font, cp);
            EXPECT_TRUE(std::any_of(ink.begin(), ink.end(), [](uint8_t a) { return a > 128; }))
                << "drawn blank";
            EXPECT_TRUE(ink != box) << "drawn as the missing-glyph box";
        }
    }
}

TEST_F(TextGlyphs, EveryKoreanAndJapaneseTextLeavesItsMarkInTheLobby) {
    // Twelve labels at a time on a canvas over the lobby; each must change its own rectangle.
    constexpr int kColumns = 3, kRows = 4;
    constexpr eng::Vector2 kCell{400, 160};
    const Image bare = renderer->Capture();
    std::vector<const texts::KeyedText*> all;
    for (const texts::KeyedText& t : texts::AllTexts()) all.push_back(&t);
    for (int language : {texts::kKorean, texts::kJapanese}) {
        for (size_t first = 0; first < all.size(); first += kColumns * kRows) {
            eng::GameObject* canvas = SceneParts::MakeScreenCanvas("GlyphSample", 100);
            std::vector<eng::Rect> cells;
            for (size_t i = first; i < std::min(all.size(), first + kColumns * kRows); ++i) {
                const int k = static_cast<int>(i - first);
                const eng::Vector2 at{(k % kColumns - 1) * kCell.x,
                                      (1.5f - k / kColumns) * kCell.y};
                eng::Text* label =
                    ui::MakeLabel(canvas, {.name = "sample",
                                           .rect = {.size = {kCell.x - 10, kCell.y - 10}},
                                           .position = at,
                                           .text = all[i]->text[language],
                                           .fontSize = 22,
                                           .color = eng::Color::Black(),
                                           .outline = false});
                cells.push_back(
                    label->gameObject().GetComponent<eng::RectTransform>()->CanvasRect());
            }
            host->Step();
            const Image drawn = renderer->Capture();
            for (size_t c = 0; c < cells.size(); ++c) {
                const int changed =
                    ChangedPixels(bare, drawn, {cells[c].x, cells[c].y},
                                  {cells[c].x + cells[c].w, cells[c].y + cells[c].h}, 60);
                EXPECT_GT(changed, 20)
                    << all[first + c]->key << " in language " << language << " left no mark";
            }
            canvas->SetActive(false);
            eng::Destroy(canvas);
            host->Step();
        }
    }
}

}  // namespace
}  // namespace rb::test
