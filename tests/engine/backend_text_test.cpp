// Texts: the font covers Latin, Hangul and Japanese, glyphs are really drawn, strings are
// rasterised once, and lines break and align within the text's rectangle.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend_helpers.h"
#include "engine/Engine.h"
#include "engine/render/backend/FontLocator.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/backend/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace backend_test;

namespace {

// The texts here are Latin, Korean and Japanese, as an application with those languages asks.
const FontChoice& TheFont() {
    // The initialiser of this local static runs once, so the request is set on the first call
    // alone. Later calls answer whatever request is current, which is why the tests that change
    // the request put the earlier one back.
    static const bool asked = [] {
        FontLocator::SetRequest({.samples = {U'A', U'z', U'설', U'정', U'あ', U'ア', U'設', U'定'},
                                 .languages = {"ko", "ja"}});
        return true;
    }();
    (void)asked;
    return FontLocator::Shared();
}

// Lit pixels of a region of a captured picture (white text on black).
struct Mask {
    // The pixels lie row by row, w * h of them, each 1 for lit or 0 for dark.
    int w = 0, h = 0;
    std::vector<uint8_t> on;
    int count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
    // Both masks must have the same size, because the other one is read at this one's indexes. The
    // result is the number of pixels lit in one mask and dark in the other.
    int Difference(const Mask& o) const {
        int d = 0;
        for (size_t i = 0; i < on.size(); ++i) d += on[i] != o.on[i];
        return d;
    }
};

// Lit-pixel box in output pixels (y down).
struct Box {
    // The box starts inside out, so the first lit pixel replaces all four sides through min and
    // max. A right side still at -1 means that no pixel was lit.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    // Both sides are inclusive pixel positions, so their mean is the middle: 300 and 700 give 500.
    float cx() const { return (left + right) / 2.0f; }
    float cy() const { return (top + bottom) / 2.0f; }
};

// Holds an engine, its renderer and one canvas for the tests that draw. The engine must be
// declared before the renderer, because members are initialised in declaration order and the
// reference is fetched from the engine.
struct TextFixture : ::testing::Test {
    Engine engine;
    SdlRenderer& renderer = engine.Module<SdlRenderer>();
    GameObject* canvas = nullptr;

    // At 1280 x 720 one reference unit is one output pixel, which lets the tests compare
    // rectangles with pixels directly. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(renderer.OpenOffscreen({.width = 1280, .height = 720}));
        canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A text whose rectangle's lower-left corner is at reference (x, y).
    Text* AddText(Rect r, const std::string& s, float size = 64,
                  TextAnchor anchor = TextAnchor::MiddleCenter) {
        GameObject* o = CreateGameObject("text", &canvas->transform());
        o
            ->AddComponent<RectTransform>(RectTransform::Def{
                .size = {r.w, r.h}, .anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}})
            ->SetAnchoredPosition({r.x, r.y});
        // The component is returned so that a test can change its text, size, colour or alignment
        // between frames.
        Text* t =
            o->AddComponent<Text>(Text::Def{.text = s, .fontSize = size, .alignment = anchor});
        return t;
    }

    // Reference rectangle -> lit mask of the captured picture (scale 1: y flips only).
    static Mask MaskOf(const Image& img, Rect r) {
        Mask m;
        m.w = static_cast<int>(r.w);
        m.h = static_cast<int>(r.h);
        // Reference y counts up from the bottom and picture rows count down from the top. A
        // rectangle at y 300 with height 100 therefore starts at row 720 - 300 - 100 = 320.
        const int top = static_cast<int>(720 - r.y - r.h), left = static_cast<int>(r.x);
        // Text edges are smoothed, so a pixel counts as lit when its green value is above half.
        // One channel is enough for white on black.
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) m.on.push_back(img.at(left + x, top + y).g > 128 ? 1 : 0);
        return m;
    }
    // The whole picture is scanned, so the box is that of the text only while nothing else bright
    // is drawn.
    static Box BoxOf(const Image& img) {
        Box b;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.at(x, y).g > 128) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
};

}  // namespace

TEST(FontLocator, FindsAFontWithLatinHangulAndJapaneseGlyphs) {
    const FontChoice& f = TheFont();
    ASSERT_TRUE(f.found()) << "no font at all (install fonts-wqy-zenhei)";
    EXPECT_TRUE(f.coversAllScripts) << f.family << " lacks Hangul or Japanese glyphs";
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, f));
    // The cast prints the code point as a number, because C++20 streams do not accept a char32_t.
    for (char32_t c : FontLocator::request().samples)
        EXPECT_TRUE(cache.HasGlyph(c)) << "U+" << std::hex << uint32_t(c);
}

// The shared font answers the request of the moment: one set after an earlier answer is searched
// afresh (a test, or the application, may ask after something else found a font).
TEST(FontLocator, ARequestSetAfterTheSharedFontWasFoundIsAnsweredAfresh) {
    // A copy is kept, since the request is replaced twice below.
    const FontRequest before = FontLocator::request();
    FontLocator::SetRequest({.samples = {U'A'}});
    // The family name is copied before the next request is set, as the shared answer may change
    // with it.
    const std::string latin = FontLocator::Shared().family;
    FontLocator::SetRequest({.samples = {U'A', U'z', U'설', U'정', U'あ', U'ア', U'設', U'定'},
                             .languages = {"ko", "ja"}});
    const FontChoice wide = FontLocator::Shared();
    // The request is restored before the assertions, because a failed ASSERT leaves the test at
    // once and the later tests would then run with the wrong request.
    FontLocator::SetRequest(before);
    ASSERT_TRUE(wide.found());
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, wide));
    for (char32_t c : {U'설', U'あ', U'設'})
        EXPECT_TRUE(cache.HasGlyph(c)) << wide.family << " lacks U+" << std::hex << uint32_t(c)
                                       << " (the Latin request found " << latin << ")";
}

TEST_F(TextFixture, KoreanAndJapaneseAreDrawnAsRealGlyphsNotBoxes) {
    ASSERT_TRUE(TheFont().coversAllScripts);
    // 설, 정, 設, 定, then a character the font lacks: what a missing glyph looks like.
    std::vector<std::string> glyphs = {"설", "정", "設", "定"};
    // The renderer gets the font explicitly, so the glyph questions below concern the same font
    // that draws the texts.
    renderer.UseFont(TheFont());
    std::string missing;
    // Both probes are private-use code points, to which Unicode assigns no character, so a font is
    // likely to lack at least one. The first one lacking is used.
    for (const char* candidate : {"\xEE\x80\x80" /* U+E000 */, "\xF4\x8F\xBF\xBD" /* U+10FFFD */}) {
        char32_t cp = 0;
        const auto* u = reinterpret_cast<const unsigned char*>(candidate);
        // Decodes the three-byte and four-byte UTF-8 forms, the two that the probes use. EE 80 80
        // gives 14 << 12 = U+E000, and F4 8F BF BD gives 4 << 18 | 15 << 12 | 63 << 6 | 61 =
        // U+10FFFD.
        cp = (u[0] & 0xF0) == 0xF0
                 ? ((u[0] & 7) << 18) | ((u[1] & 63) << 12) | ((u[2] & 63) << 6) | (u[3] & 63)
                 : ((u[0] & 15) << 12) | ((u[1] & 63) << 6) | (u[2] & 63);
        if (!renderer.texts().HasGlyph(cp)) {
            missing = candidate;
            break;
        }
    }
    ASSERT_FALSE(missing.empty()) << "the font has a glyph for every probe";
    for (char32_t cp : {U'설', U'정', U'設', U'定'}) EXPECT_TRUE(renderer.texts().HasGlyph(cp));

    glyphs.push_back(missing);
    std::vector<Rect> rects;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The squares are 100 wide and 150 apart, at x 100, 250, 400, 550 and 700, so no mask
        // takes in a neighbour's area. Equal sizes also let the masks be compared pixel by pixel.
        rects.push_back({100.0f + 150.0f * static_cast<float>(i), 300, 100, 100});
        AddText(rects.back(), glyphs[i]);
    }
    // No frame was run before, so the five texts counted next come from the capture itself.
    const Image img = renderer.Capture();
    EXPECT_EQ(renderer.stats().texts, 5);
    std::vector<Mask> masks;
    for (const Rect& r : rects) masks.push_back(MaskOf(img, r));
    // The reference to the last mask is taken after the vector is filled, since a later push_back
    // could move the elements and leave it dangling.
    const Mask& box = masks.back();
    // The last entry, the missing glyph, is left out because it is what the others are compared
    // with. The inner loop stops below i, so each pair is compared once, six pairs for four
    // characters.
    for (size_t i = 0; i < glyphs.size() - 1; ++i) {
        SCOPED_TRACE(glyphs[i]);
        EXPECT_GT(masks[i].count(), 150) << "the glyph has ink";
        EXPECT_GT(masks[i].Difference(box), 150) << "it is not the missing-glyph box";
        for (size_t j = 0; j < i; ++j)
            EXPECT_GT(masks[i].Difference(masks[j]), 150) << "differs from " << glyphs[j];
    }
}

TEST_F(TextFixture, AnUnchangedStringIsNotRasterisedAgain) {
    Text* gold = AddText({100, 100, 300, 60}, "Gold 1,234", 28);
    // The copies differ in position but not in string or size, so with the gold text there are two
    // different rasters to make.
    for (int i = 0; i < 10; ++i)
        AddText({100, 200.0f + 40 * static_cast<float>(i), 300, 40}, "설정 / 設定", 28);
    engine.Frame(1.0 / 60);
    const uint64_t first = renderer.texts().rasterizeCount();
    EXPECT_EQ(first, 2u) << "ten copies of one string share a raster";
    EXPECT_EQ(renderer.stats().texts, 11);

    // Frames without a change must leave the count where the first frame put it.
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.texts().rasterizeCount(), first);

    gold->color = {1, 0.8f, 0, 0.5f};  // colour and alpha are applied when drawing
    engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.texts().rasterizeCount(), first);

    // A new string needs a new raster, and one only: the ten other texts keep theirs.
    gold->text = "Gold 1,235";
    engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.texts().rasterizeCount(), first + 1);
    // The same string at another size counts as a different raster, so the count rises again, to
    // first + 2.
    gold->fontSize = 30;
    engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.texts().rasterizeCount(), first + 2);
    // One more unchanged frame shows that the new raster is kept too.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.texts().rasterizeCount(), first + 2);
}

TEST(TextCache, DropsStringsThatAreNoLongerDrawn) {
    Engine engine;
    auto& renderer = engine.Module<SdlRenderer>();
    ASSERT_TRUE(renderer.OpenOffscreen());
    renderer.UseFont(TheFont());
    TextCache& cache = renderer.texts();
    // EndFrame is not called in this loop, so all fifty strings must still be held when the size
    // is checked.
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(cache.Get("score " + std::to_string(i), {.pixelSize = 20}), nullptr);
    EXPECT_EQ(cache.size(), 50u);
    // The kept string is asked for before each EndFrame and the fifty scores never are. After 400
    // frames the scores must be gone and the one in use must remain.
    for (int frame = 0; frame < 400; ++frame) {
        cache.Get("kept", {.pixelSize = 20});
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
}

// Two caches share the font library: the first closed leaves the second's fonts working.
TEST(TextCache, ACacheClosedFirstLeavesAnotherWorking) {
    TextCache first, second;
    ASSERT_TRUE(first.Open(nullptr, TheFont()));
    ASSERT_TRUE(second.Open(nullptr, TheFont()));
    first.Close();
    // SDL_ttf counts its initialisations, so a nonzero answer means that closing the first cache
    // did not shut the library down for the second.
    EXPECT_NE(TTF_WasInit(), 0);
    // The text has no spaces, so its lines joined with nothing between them must give it back
    // exactly.
    const std::string text = "剣を召喚してください。剣をもう一度召喚してください。";
    const auto lines = second.BreakLines(text, 28, 200);
    EXPECT_GE(lines.size(), 2u) << "the font still measures";
    std::string joined;
    for (const std::string& line : lines) joined += line;
    EXPECT_EQ(joined, text);
    second.Close();
}

TEST(TextCache, BreaksLinesAtNewlinesSpacesAndBetweenCjkCharacters) {
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, TheFont()));
    // Measures with the cache's own font at size 28, the size passed to BreakLines, so widths and
    // wrap limits are in the same pixels.
    auto widthOf = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(cache.Font(28), s.c_str(), &w, &h);
        return w;
    };
    // With a wrap width of 0 the newline still breaks the text.
    EXPECT_EQ(cache.BreakLines("A\nB", 28, 0), (std::vector<std::string>{"A", "B"}));
    // Two newlines in a row keep an empty line between them.
    EXPECT_EQ(cache.BreakLines("A\n\nB", 28, 500), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(cache.BreakLines("short", 28, 500), (std::vector<std::string>{"short"}));

    struct Case {
        const char* what;
        std::string text;
        int wrap;
        const char* joiner;  // what the breaks removed
    };
    // A break at a space removes that space, so the joiner puts it back. The Japanese text and the
    // long word are cut between characters, where nothing is removed.
    const Case cases[] = {
        {"English at spaces",
         "If you can't defeat a normal monster at once, you will receive some damage.", 260, " "},
        {"Korean at spaces",
         "폭탄형 몬스터는 피하는 것을 추천합니다. 한 번에 처치하지 못하면 피해를 받습니다.", 240,
         " "},
        {"Japanese between characters", "爆弾型のモンスターは避けることをおすすめします。", 200,
         ""},
        {"one long word", "Supercalifragilisticexpialidocious", 120, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = cache.BreakLines(c.text, 28, c.wrap);
        EXPECT_GE(lines.size(), 2u);
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(widthOf(lines[i]), c.wrap) << lines[i];
            EXPECT_FALSE(lines[i].empty());
            // The joiner goes before every line but the first, so the comparison below finds any
            // character lost, doubled or moved.
            joined += (i ? c.joiner : "") + lines[i];
        }
        EXPECT_EQ(joined, c.text);
    }
}

TEST(TextCache, ALastLineIsNotALoneFragmentWhenTheLinesCanComeOutEven) {
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, TheFont()));
    auto widthOf = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(cache.Font(28), s.c_str(), &w, &h);
        return w;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string greedyFirst;  // what a plain greedy cut puts on the first line
        const char* joiner;
    };
    const Case cases[] = {
        {"Japanese, two characters left", "ここをタッチしてください。", "ここをタッチしてくださ",
         ""},
        {"English, one word left", "Reward of 50 gems when you reach 4 grade",
         "Reward of 50 gems when you reach 4", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One pixel more than the greedy first line, so a greedy cut would fill it exactly and
        // leave "い。" or "grade" alone on the second line.
        const int wrap = widthOf(c.greedyFirst) + 1;
        const auto lines = cache.BreakLines(c.text, 28, wrap);
        ASSERT_EQ(lines.size(), 2u) << "no more lines than the greedy cut";
        EXPECT_NE(lines[0], c.greedyFirst);
        // The last line must be wider than a third of the first. With a first line of 300 pixels
        // it needs more than 100.
        EXPECT_GT(widthOf(lines[1]) * 3, widthOf(lines[0])) << lines[1];
        EXPECT_LE(widthOf(lines[0]), wrap);
        EXPECT_EQ(lines[0] + c.joiner + lines[1], c.text);
    }
    // A last line that is no fragment keeps the greedy cut.
    const std::string even = "Touch the merged sword to see it up close.";
    // Here the greedy cut leaves "to see it up close.", about as long as the first line, so there
    // is nothing to even out.
    const auto kept = cache.BreakLines(even, 28, widthOf("Touch the merged sword") + 1);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], "Touch the merged sword");
}

TEST(TextCache, ANumberInJapaneseTextIsNeverCutNorPartedFromItsCounter) {
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, TheFont()));
    const std::string text =
        "ランク4を達成すると50個の宝石がもらえます。ゴールド12345を獲得、レベルごとに0.1秒減少、"
        "モンスターを倒す29/300";
    // Looking at single bytes is enough: the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above and cannot pass for a digit.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Small steps move the cut through the text, so it falls in and around each number at some
    // width.
    for (int wrap = 120; wrap <= 460; wrap += 2) {
        const auto lines = cache.BreakLines(text, 28, wrap);
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_FALSE(lines[i].empty()) << "wrap " << wrap;
            // Every number here has its counter or particle after it, which stays with it.
            if (i + 1 < lines.size()) {
                // A line ending in a digit has either cut a number or parted it from its counter,
                // as "50" / "個" would. "0." and "29/" end in a mark, so those cuts need their own
                // checks. The last line is exempt because the text itself ends in 300.
                EXPECT_FALSE(digit(lines[i].back()) || lines[i].ends_with("0.") ||
                             lines[i].ends_with("29/"))
                    << "wrap " << wrap << ": \"" << lines[i] << "\" / \"" << lines[i + 1] << "\"";
            }
            joined += lines[i];
        }
        EXPECT_EQ(joined, text) << "wrap " << wrap;
    }
}

// "画面をタッチしてジャ" / "ンプしてください。" read as two halves of a word: a katakana word
// stays on one line wherever the width falls, as long as the line can hold it, also when a short
// last line ("0/20") has the lines evened out.
TEST(TextCache, AKatakanaWordInJapaneseTextIsNeverCutAcrossLines) {
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, TheFont()));
    const std::string texts[] = {
        "画面をタッチしてジャンプしてください。フライングソードを5つ追加します",
        "マグネットアイテムを入手する 0/20",
    };
    const std::string words[] = {"タッチ", "ジャンプ", "フライングソード", "マグネットアイテム"};
    // The widest word gives the narrowest wrap tried, so each word fits on a line of its own at
    // every width.
    int widest = 0, w = 0, h = 0;
    for (const std::string& word : words)
        if (TTF_SizeUTF8(cache.Font(28), word.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ASSERT_GT(widest, 0);
    for (const std::string& text : texts)
        for (int wrap = widest; wrap <= 520; wrap += 2) {
            const auto lines = cache.BreakLines(text, 28, wrap);
            // Nothing is lost but the spaces where lines break.
            const auto unspaced = [](std::string t) {
                std::erase(t, ' ');
                return t;
            };
            std::string joined;
            for (const std::string& line : lines) joined += line;
            ASSERT_EQ(unspaced(joined), unspaced(text)) << "wrap " << wrap;
            for (size_t i = 0; i + 1 < lines.size(); ++i)
                for (const std::string& word : words)
                    for (size_t cut = 3; cut < word.size(); cut += 3) {
                        const std::string head = word.substr(0, cut), tail = word.substr(cut);
                        EXPECT_FALSE(lines[i].ends_with(head) && lines[i + 1].starts_with(tail))
                            << "wrap " << wrap << ": \"" << lines[i] << "\" / \"" << lines[i + 1]
                            << "\"";
                    }
        }
}

TEST_F(TextFixture, JapaneseLinesNeverOpenWithAClosingMarkNorCloseWithAnOpeningOne) {
    TextCache cache;
    ASSERT_TRUE(cache.Open(nullptr, TheFont()));
    const std::string noStart[] = {"。", "、", "ー", "っ", "ょ", "」", "）", "！"};
    const std::string noEnd[] = {"「", "（"};
    const std::string texts[] = {
        "爆弾型のモンスターは避けることをおすすめします。一度で倒せないとダメージを受けます。",
        "「伝説の剣」を手に入れよう！ショップでゴールドを使って、剣（武器）を買えます。",
        "ちょっと待って、ジャンプしてコインを集めよう。",
    };
    // Every wrap width of a line of six characters or more, so that the greedy cut lands before
    // each mark at least once.
    for (const std::string& text : texts)
        for (int wrap = 170; wrap <= 440; wrap += 3) {
            const auto lines = cache.BreakLines(text, 28, wrap);
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string& line = lines[i];
                SCOPED_TRACE(testing::Message() << "wrap " << wrap << ", line " << line);
                ASSERT_FALSE(line.empty());
                // Searching backwards from position 0 can match only at the start, so this asks
                // whether the line begins with the mark.
                const auto opensWith = [&](const std::string& m) { return line.rfind(m, 0) == 0; };
                const auto closesWith = [&](const std::string& m) {
                    // The length is checked first, because the unsigned subtraction would wrap
                    // round for a line shorter than the mark.
                    return line.size() >= m.size() &&
                           line.compare(line.size() - m.size(), m.size(), m) == 0;
                };
                for (const std::string& mark : noStart) {
                    // The first line is exempt, as its opening character is given by the text and
                    // not by a break.
                    EXPECT_FALSE(i > 0 && opensWith(mark));
                }
                for (const std::string& mark : noEnd) {
                    // The last line is exempt for the same reason: the text decides how it ends.
                    EXPECT_FALSE(i + 1 < lines.size() && closesWith(mark));
                }
                joined += line;
            }
            EXPECT_EQ(joined, text) << "wrap " << wrap;
        }
}

TEST_F(TextFixture, TextsAlignInTheirRectangle) {
    struct Case {
        TextAnchor anchor;
        float fx, fy;  // 0 left/top, 0.5 centre, 1 right/bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},          {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerLeft, 0, 1},
        {TextAnchor::LowerRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
    };
    const Rect r{200, 200, 600, 300};  // output: x 200..800, y 220..520
    Text* t = AddText(r, "HEH", 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        t->alignment = c.anchor;
        const Box b = BoxOf(renderer.Capture());
        ASSERT_FALSE(b.empty());
        const float w = static_cast<float>(b.right - b.left),
                    h = static_cast<float>(b.bottom - b.top);
        // The space left over is shared out by the fraction. A text 100 wide leaves 500, so it
        // should start at 200 for left, 450 for centre and 700 for right.
        const float wantX = 200 + (600 - w) * c.fx, wantY = 220 + (300 - h) * c.fy;
        // Glyphs sit inside their line box (side bearings, ascent and descent): a few pixels slack.
        EXPECT_NEAR(b.left, wantX, 8);
        EXPECT_NEAR(b.top, wantY, 16);
    }
    // Lines of a block align among themselves too: a short line under a long one, centred.
    t->alignment = TextAnchor::UpperCenter;
    t->text = "HHHHHHHH\nH";
    const Image img = renderer.Capture();
    Box second;
    // The rectangle begins at row 220, so starting 80 rows lower passes over the first line of 48
    // pixel text. Any row of an H shows its full width, so part of the second line is enough to
    // measure it.
    for (int y = 300; y < 520; ++y)
        for (int x = 200; x < 800; ++x)
            if (img.at(x, y).g > 128)
                second.left = std::min(second.left, x), second.right = std::max(second.right, x);
    ASSERT_FALSE(second.empty());
    // The middle of the rectangle is 200 + 600 / 2 = 500. The width limit after it makes sure that
    // a single H was measured and not the long line.
    EXPECT_NEAR(second.cx(), 500, 6);
    EXPECT_LT(second.right - second.left, 60);
}

TEST_F(TextFixture, WrappedTextStaysWithinTheRectangleWidth) {
    AddText({300, 100, 300, 500},
            "If you can't defeat a normal monster at once, you will receive some damage.", 32,
            TextAnchor::UpperLeft);
    const Box b = BoxOf(renderer.Capture());
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.left, 300);
    // The rectangle spans x 300 to 300 + 300 = 600.
    EXPECT_LE(b.right, 600);
    // The ink must be taller than 96 pixels, three times the font size, which a single line cannot
    // reach.
    EXPECT_GT(b.bottom - b.top, 3 * 32) << "several lines";
}

TEST_F(TextFixture, TextsScaleWithTheLetterbox) {
    AddText({0, 0, 1280, 720}, "HHHH", 40);
    const Box small = BoxOf(renderer.Capture());
    // The scene stays as it is and only the output grows, by 1080 / 720 = 1.5 in both directions.
    // The text must grow by the same factor and stay in the middle, at 960, 540.
    ASSERT_TRUE(renderer.OpenOffscreen({.width = 1920, .height = 1080}));
    const Box big = BoxOf(renderer.Capture());
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(big.empty());
    EXPECT_NEAR(
        static_cast<float>(big.bottom - big.top) / static_cast<float>(small.bottom - small.top),
        1.5f, 0.1f);
    EXPECT_NEAR(big.cx(), 960, 4);
    EXPECT_NEAR(big.cy(), 540, 4);
}

TEST_F(TextFixture, WithoutAFontTextsAreSkippedAndTheFrameStillDraws) {
    MakeCamera();
    CreateGameObject("s")->AddComponent<SpriteRenderer>(
        SpriteRenderer::Def{.sprite = WholeSprite(SolidTexture(4, 4, kRed), 4)});
    AddText({0, 0, 1280, 720}, "설정");
    // A default FontChoice stands for finding no font, and it replaces whatever font the renderer
    // had.
    renderer.UseFont(FontChoice{});
    engine.Frame(1.0 / 60);
    const Image img = renderer.Capture();
    EXPECT_EQ(renderer.stats().texts, 0);
    EXPECT_EQ(renderer.stats().sprites, 1);
    // The text's rectangle covers the whole screen, so a red centre shows that the skipped text
    // left the sprite beneath it untouched.
    EXPECT_EQ(At(img, 640, 360), kRed);
}

// The window starts the search ahead while the display opens: the answer is the one Shared would
// have found, and a request set while it runs is answered for itself, not with the stale search.
TEST(FontLocator, ASearchStartedAheadAnswersItsOwnRequestOnly) {
    const FontRequest before = FontLocator::request();
    const FontRequest wide{.samples = {U'A', U'z', U'설', U'정', U'あ', U'ア', U'設', U'定'},
                           .languages = {"ko", "ja"}};
    const FontRequest latin{.samples = {U'A'}, .languages = {"en"}};
    FontLocator::SetRequest(latin);
    // Find answers the request set just before it. Its two results are what the shared font is
    // compared with below, so the test does not depend on which fonts are installed.
    const FontChoice latinFont = FontLocator::Find();
    FontLocator::SetRequest(wide);
    const FontChoice wideFont = FontLocator::Find();

    struct Case {
        const char* what;
        // The request in force when the search starts, and the one in force when the answer is
        // fetched.
        FontRequest searched, asked;
        FontChoice expected;
    };
    const std::vector<Case> cases = {
        {"the same request", wide, wide, wideFont},
        {"a request set meanwhile", latin, wide, wideFont},
        {"the other way round", wide, latin, latinFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontLocator::SetRequest(c.searched);
        // The order matters: the search starts under the first request, then the second is set
        // without waiting for it, and only then is the answer taken.
        FontLocator::SearchAhead();
        FontLocator::SetRequest(c.asked);
        const FontChoice got = FontLocator::Shared();
        EXPECT_EQ(got.path, c.expected.path);
        EXPECT_EQ(got.index, c.expected.index);
        EXPECT_EQ(got.coversAllScripts, c.expected.coversAllScripts);
    }
    // The request is shared by all tests in the process, so the earlier one is put back for those
    // that follow.
    FontLocator::SetRequest(before);
}
