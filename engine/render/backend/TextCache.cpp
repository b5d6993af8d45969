#include "engine/render/backend/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define ENG_TEXT_MMAP 1
#endif

namespace eng {

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

// Byte offsets where each UTF-8 code point starts, plus the end.
std::vector<size_t> CodePointStarts(std::string_view s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    // The extra end entry lets starts[i + 1] close the last character, and makes size() - 1 the
    // character count. "aé" gives 0, 1, 3.
    starts.push_back(s.size());
    return starts;
}

// Empty text and a failed measurement both give 0, which BreakLines takes as fitting.
int WidthOf(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

void TrimSpaces(std::string_view& s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
}

// Japanese line-breaking manners for a break between characters: closing marks, small kana and
// the long-vowel mark never open a line, opening brackets never close one.
constexpr std::string_view kNoLineStart[] = {
    "、", "。", "，", "．", "・", "：", "；", "？", "！", "ー", "」", "』", "）",
    "］", "｝", "〕", "〉", "》", "】", "…",  "‥",  "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
    "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ",
    "ョ", "ヮ", "ヵ", "ヶ", "!",  "?",  ",",  ".",  ")",  "%",  "％"};
constexpr std::string_view kNoLineEnd[] = {"「", "『", "（", "［", "｛",
                                           "〔", "〈", "《", "【", "("};

bool OneOf(std::string_view glyph, std::span<const std::string_view> set) {
    return std::find(set.begin(), set.end(), glyph) != set.end();
}

// A letter or digit of the Latin alphabet: a run of them (a number, a word) is not cut.
bool IsWordChar(std::string_view glyph) {
    return glyph.size() == 1 && std::isalnum(static_cast<unsigned char>(glyph[0]));
}

// A katakana letter or the long-vowel mark (not the middle dot, which parts words): a run of them
// is one word ("ジャンプ"), which a reader does not want cut either.
bool IsKatakana(std::string_view glyph) {
    if (glyph.size() != 3 || static_cast<unsigned char>(glyph[0]) != 0xE3) return false;
    const auto b1 = static_cast<unsigned char>(glyph[1]), b2 = static_cast<unsigned char>(glyph[2]);
    return (b1 == 0x82 && b2 >= 0xA1) || (b1 == 0x83 && b2 != 0xBB);  // U+30A1..U+30FF
}

std::string_view Glyph(std::string_view s, const std::vector<size_t>& starts, size_t i) {
    return s.substr(starts[i], starts[i + 1] - starts[i]);
}

// Whether code points `at` - 1 and `at` belong to one word that a break must not cut: a number
// (or a number and its counter), a Latin or a katakana word.
bool InWord(std::string_view s, const std::vector<size_t>& starts, size_t at) {
    const std::string_view a = Glyph(s, starts, at - 1), b = Glyph(s, starts, at);
    if (IsWordChar(a) && IsWordChar(b)) return true;
    if (IsKatakana(a) && IsKatakana(b)) return true;
    const auto digit = [](std::string_view g) {
        return g.size() == 1 && std::isdigit(static_cast<unsigned char>(g[0]));
    };
    // A decimal point, a thousands comma or the stroke of a count between digits is part of the
    // number ("0.1", "1,000", "0/20").
    if ((a == "." || a == "," || a == "/") && at >= 2 && digit(Glyph(s, starts, at - 2)) &&
        digit(b))
        return true;
    // A number keeps its counter or unit ("50個", "20％"): nothing parts them but a space.
    return digit(a) && b != " ";
}

// Moves a break between code points `k` - 1 and `k` back while it would cut a number (or part it
// from its counter), a Latin or katakana word (unless that fills the whole line) or break those
// manners, keeping at least one code point on the line.
size_t MindBreak(std::string_view s, const std::vector<size_t>& starts, size_t k) {
    auto glyph = [&](size_t i) { return Glyph(s, starts, i); };
    auto inWord = [&](size_t at) { return InWord(s, starts, at); };
    const size_t cut = k;
    while (k > 1 && k + 1 < starts.size() && inWord(k)) --k;
    if (k + 1 < starts.size() && inWord(k)) k = cut;  // one word longer than the line
    for (size_t tries = 0; tries < 3 && k > 1 && k + 1 < starts.size(); ++tries) {
        if (!OneOf(glyph(k), kNoLineStart) && !OneOf(glyph(k - 1), kNoLineEnd)) break;
        --k;
    }
    return k;
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.pixelSize, k.wrapWidth, k.align, k.bold, k.lineSpacing, k.outline})
        h ^= std::hash<int>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

TextCache::TextCache(TextCacheOptions options) : options_(options) {}

TextCache::~TextCache() {
    Close();
}

// ---------------------------------------------------------------------------------------------
// Open / Close

bool TextCache::Open(SDL_Renderer* renderer, const FontChoice& font) {
    Close();
    choice_ = font;
    if (!font.found()) return false;
    // SDL_ttf counts its starts: each cache takes its own, so that another cache's Close never
    // shuts the font library down under this one's fonts.
    if (TTF_Init() != 0) {
        spdlog::error("TEXT: SDL_ttf failed to start: {}", TTF_GetError());
        return false;
    }
    ttfInit_ = true;
    if (!LoadFontFile(font.path)) {
        spdlog::error("TEXT: cannot read font file {}", font.path);
        return false;
    }
    renderer_ = renderer;
    if (!Font(16)) {  // the face index or the file may be unusable
        spdlog::error("TEXT: cannot open font {} (face {}); texts will not be drawn", font.path,
                      font.index);
        Close();
        choice_ = font;
        return false;
    }
    return true;
}

// The order matters: textures go while their renderer is still there, and fonts are closed before
// the bytes they read from are released.
void TextCache::Close() {
    for (auto& [key, e] : entries_) DropEntry(e);
    entries_.clear();
    for (auto& [id, f] : fonts_) TTF_CloseFont(f.font);
    fonts_.clear();
    UnloadFontFile();
    renderer_ = nullptr;
    if (ttfInit_) {
        TTF_Quit();  // reference counted by SDL_ttf
        ttfInit_ = false;
    }
}

bool TextCache::LoadFontFile(const std::string& path) {
    UnloadFontFile();
#ifdef ENG_TEXT_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        // The upper limit keeps the size within an int, since Font casts it to one; the stream
        // path below has the same limit.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            st.st_size < (1ll << 31)) {
            // The mapping outlives the descriptor, which is closed right after.
            void* map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) {
                fontMap_ = map;
                fontBytes_ = static_cast<const unsigned char*>(map);
                fontSize_ = size_t(st.st_size);
            }
        }
        ::close(fd);
        // Still 0 when the file was not regular or could not be mapped; the stream read below then
        // gets its turn.
        if (fontSize_ > 0) return true;
    }
#endif
    // Read at its exact size: growing a buffer while reading would hold up to three times the file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg the file size; its -1 on failure is caught by the next test.
    const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
    if (size <= 0 || size >= (1ll << 31)) return false;
    fontCopy_.resize(size_t(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(fontCopy_.data()), size)) {
        std::vector<unsigned char>().swap(fontCopy_);
        return false;
    }
    fontBytes_ = fontCopy_.data();
    fontSize_ = fontCopy_.size();
    return true;
}

void TextCache::UnloadFontFile() {
#ifdef ENG_TEXT_MMAP
    // Needs the mapped length, so it runs before fontSize_ is reset.
    if (fontMap_) ::munmap(fontMap_, fontSize_);
#endif
    fontMap_ = nullptr;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<unsigned char>().swap(fontCopy_);
    fontBytes_ = nullptr;
    fontSize_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Fonts and layout

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
    if (fontSize_ == 0) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    outline = std::clamp(outline, 0, 64);
    // One font object per variant: changing style or outline on a font flushes its glyph cache.
    const int id = (pixelSize << 8) | (outline << 1) | (bold ? 1 : 0);
    if (auto it = fonts_.find(id); it != fonts_.end()) {
        it->second.lastUsed = ++fontUses_;
        return it->second.font;
    }
    // The least recently used goes; callers hold at most two fonts at once (a fill and its
    // outline), always the two most recent.
    if (fonts_.size() >= std::max<size_t>(2, options_.maxFonts)) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](auto& a, auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        // Pointers handed out earlier for this variant end here, so ask Font again instead of
        // storing its result across calls.
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_, static_cast<int>(fontSize_));
    // The 1 hands the RWops to SDL_ttf, which closes it with the font or when opening fails; the
    // font bytes stay with this class.
    TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, choice_.index) : nullptr;
    if (!f) {
        spdlog::error("TEXT: opening the font at {} px failed: {}", pixelSize, TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_.emplace(id, OpenFont{f, ++fontUses_});
    return f;
}

bool TextCache::HasGlyph(char32_t codePoint) {
    TTF_Font* f = Font(16);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

namespace {

// Greedy breaking of one paragraph at `width`: each line takes as much as fits, cut at its last
// space or, without one, between characters (minding the Japanese manners).
std::vector<std::string_view> GreedyLines(TTF_Font* font, std::string_view para, int width) {
    std::vector<std::string_view> lines;
    std::string_view rest = para;
    while (!rest.empty()) {
        const std::vector<size_t> starts = CodePointStarts(rest);
        const size_t n = starts.size() - 1;
        // Largest number of code points whose width fits (at least one).
        size_t lo = 1, hi = n;
        while (lo < hi) {
            size_t mid = (lo + hi + 1) / 2;
            if (WidthOf(font, std::string(rest.substr(0, starts[mid]))) <= width)
                lo = mid;
            else
                hi = mid - 1;
        }
        if (lo >= n) {
            lines.push_back(rest);
            break;
        }
        size_t cut = starts[lo];
        // Prefer the last space at or before the cut; otherwise break between characters.
        size_t space = rest.substr(0, cut + 1).find_last_of(' ');
        std::string_view line;
        if (space != std::string_view::npos && space > 0) {
            line = rest.substr(0, space);
            cut = space + 1;
        } else {
            cut = starts[MindBreak(rest, starts, lo)];
            line = rest.substr(0, cut);
        }
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.push_back(line);
        rest.remove_prefix(cut);
        TrimSpaces(rest);
    }
    return lines;
}

// The width of the widest word of a paragraph that no break may cut (spaces part words too).
int WidestWord(TTF_Font* font, std::string_view para) {
    const std::vector<size_t> starts = CodePointStarts(para);
    int widest = 0;
    size_t from = 0;
    for (size_t k = 1; k + 1 <= starts.size(); ++k) {
        const bool end = k + 1 == starts.size() || Glyph(para, starts, k) == " " ||
                         Glyph(para, starts, k - 1) == " " || !InWord(para, starts, k);
        if (!end) continue;
        if (k - from > 1)
            widest = std::max(
                widest,
                WidthOf(font, std::string(para.substr(starts[from], starts[k] - starts[from]))));
        from = k;
    }
    return widest;
}

// A last line a reader sees as left over: one or two characters, or under a quarter of the width.
bool IsFragment(TTF_Font* font, std::string_view line, int width) {
    return CodePointStarts(line).size() - 1 <= 2 || WidthOf(font, std::string(line)) * 4 < width;
}

}  // namespace

std::vector<std::string> TextCache::BreakLines(std::string_view text, int pixelSize, int wrapWidth,
                                               bool bold) {
    std::vector<std::string> lines;
    TTF_Font* font = Font(pixelSize, bold);
    size_t begin = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        std::string_view para = text.substr(
            begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);

        if (wrapWidth <= 0 || !font || WidthOf(font, std::string(para)) <= wrapWidth) {
            lines.emplace_back(para);
        } else {
            std::vector<std::string_view> best = GreedyLines(font, para, wrapWidth);
            // A lone fragment on the last line: the narrowest width that still takes no more
            // lines spreads the text evenly over them, which fills the last line up.
            if (best.size() >= 2 && IsFragment(font, best.back(), wrapWidth)) {
                // Never so narrow that a word must be cut to fit.
                int lo = std::max(wrapWidth / 2, WidestWord(font, para) - 1), hi = wrapWidth;
                while (hi - lo > 2) {
                    const int mid = (lo + hi) / 2;
                    if (GreedyLines(font, para, mid).size() <= best.size())
                        hi = mid;
                    else
                        lo = mid;
                }
                std::vector<std::string_view> even = GreedyLines(font, para, hi);
                if (even.size() == best.size()) best = std::move(even);
            }
            for (std::string_view line : best) lines.emplace_back(line);
        }
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Strings

const RasterText* TextCache::Get(std::string_view text, const TextLayout& layout) {
    if (!isOpen()) return nullptr;
    TextLayout l = layout;
    // Clamping before the look-up lets out-of-range requests share the entry of the nearest
    // allowed value.
    l.pixelSize = std::clamp(l.pixelSize, kMinPixelSize, kMaxPixelSize);
    l.wrapWidth = std::max(0, l.wrapWidth);
    l.outline = std::clamp(l.outline, 0, 64);
    // Thousandths as an integer make a key that compares exactly: 1.25 becomes 1250, and 1.2004
    // shares 1200 with 1.2.
    const int spacing = static_cast<int>(std::lround(std::max(0.0f, l.lineSpacing) * 1000));
    // The look-up key keeps its text's room from call to call: a hit allocates nothing.
    lookup_.text.assign(text);
    lookup_.pixelSize = l.pixelSize, lookup_.wrapWidth = l.wrapWidth,
    lookup_.align = static_cast<int>(l.align);
    lookup_.bold = l.bold ? 1 : 0, lookup_.lineSpacing = spacing, lookup_.outline = l.outline;
    if (auto it = entries_.find(lookup_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.raster;
    }
    // Lines break with the plain font so an outline lines up with its fill.
    TTF_Font* plain = Font(l.pixelSize, l.bold);
    // Font keeps at least two variants open, so this call cannot close the one just fetched;
    // without an outline both pointers are the same font.
    TTF_Font* font = Font(l.pixelSize, l.bold, l.outline);
    if (!plain || !font) return nullptr;

    Entry entry;
    entry.lastUsed = frame_;
    // BreakLines asks for the plain font again, which is a hit and closes nothing, so `font` stays
    // usable.
    const std::vector<std::string> lines = BreakLines(text, l.pixelSize, l.wrapWidth, l.bold);
    // Taken from the plain font so that the rows of an outline keep the spacing of its fill. A
    // font skip of 20 with spacing 1250 gives 25.
    const int lineSkip =
        static_cast<int>(std::lround(TTF_FontLineSkip(plain) * (spacing / 1000.0)));
    entry.raster.lineCount = static_cast<int>(lines.size());
    ++rasterizeCount_;
    // Null when no line produced pixels, as for empty text. The entry is stored all the same, so
    // such a string is not rasterised again on every call.
    if (SDL_Surface* surface = Rasterize(font, lines, l, lineSkip)) {
        entry.raster.width = surface->w;
        entry.raster.height = surface->h;
        entry.raster.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!entry.raster.texture) {
            spdlog::error("TEXT: uploading a string failed: {}", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.raster.texture, SDL_BLENDMODE_BLEND);
    }
    // Dropping to three quarters makes room for a batch of new strings: with a limit of 400, the
    // next 100 need no eviction. It runs before the insertion, so the new entry is not a
    // candidate.
    if (entries_.size() >= options_.maxEntries) EvictLeastRecent(options_.maxEntries * 3 / 4);
    auto [it, inserted] = entries_.emplace(lookup_, entry);
    // Points into the cache: good until the entry is evicted, aged out by EndFrame, or dropped by
    // Clear or Close.
    return &it->second.raster;
}

SDL_Surface* TextCache::Rasterize(TTF_Font* font, const std::vector<std::string>& lines,
                                  const TextLayout& layout, int lineSkip) {
    // The look-up key holds no colour, so the raster is plain white and the same entry can serve
    // differently tinted draws.
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0, lineHeight = TTF_FontHeight(font);
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
        if (!line.empty() && !s) spdlog::warn("TEXT: rasterising failed: {}", TTF_GetError());
        if (s) width = std::max(width, s->w), lineHeight = std::max(lineHeight, s->h);
        // Nulls are kept too, so that the index stays the line number and blank lines take up
        // their height.
        rendered.push_back(s);
    }
    SDL_Surface* out = nullptr;
    if (width > 0) {
        const int skip = lineSkip;
        // The last line needs its full height, not just a skip: 3 lines with skip 25 and height 22
        // give 72.
        const int height = skip * (static_cast<int>(lines.size()) - 1) + lineHeight;
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out) {
            SDL_FillRect(out, nullptr, 0);
            for (size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                SDL_Rect dst{0, skip * static_cast<int>(i), s->w, s->h};
                // For a width of 100 and a line of 40, centring starts at 30 and right alignment
                // at 60.
                if (layout.align == TextLineAlign::Center) dst.x = (width - s->w) / 2;
                if (layout.align == TextLineAlign::Right) dst.x = width - s->w;
                // Copies colour and alpha unchanged. Blending onto the transparent surface would
                // multiply the colour by alpha and darken the soft glyph edges.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, out, &dst);
            }
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    return out;
}

void TextCache::DropEntry(Entry& e) {
    if (e.raster.texture) SDL_DestroyTexture(e.raster.texture);
    e.raster.texture = nullptr;
}

void TextCache::EvictLeastRecent(size_t keep) {
    if (entries_.size() <= keep) return;
    std::vector<uint64_t> ages;
    ages.reserve(entries_.size());
    for (auto& [k, e] : entries_) ages.push_back(e.lastUsed);
    const size_t dropCount = entries_.size() - keep;
    // Finds the age of the last entry to go without a full sort. dropCount is at least 1 after the
    // early return, so the subtraction cannot wrap.
    std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(dropCount - 1),
                     ages.end());
    const uint64_t cutoff = ages[dropCount - 1];
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Ties at the cutoff all go, so fewer than `keep` may remain: ages 1, 2, 2, 5 with keep =
        // 2 give cutoff 2 and drop three. Strings used in the current frame stay, even if that
        // leaves more than `keep`.
        if (it->second.lastUsed <= cutoff && it->second.lastUsed != frame_) {
            DropEntry(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    const uint64_t keep = static_cast<uint64_t>(std::max(1, options_.keepFrames));
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Checked every 60th frame only. With keepFrames = 100, a string last used in frame 30
        // stays at frame 120 (90 unused) and goes at 180 (150).
        if (frame_ - it->second.lastUsed > keep) {
            DropEntry(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Fonts and the font file stay open, so the next Get simply rasterises again.
void TextCache::Clear() {
    for (auto& [k, e] : entries_) DropEntry(e);
    entries_.clear();
}

}  // namespace eng
