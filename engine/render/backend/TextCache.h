#pragma once
// TextCache: strings rasterised with SDL_ttf into textures, kept while they are in use. A string
// is drawn white and coloured at draw time (texture colour and alpha modulation), so the cache key
// is the text and its layout (pixel size, wrap width, line alignment, boldness, line spacing,
// outline); an unchanged
// string costs no new rasterising from frame to frame. Entries not used for `keepFrames` frames
// are dropped (counters and timers make new strings all the time).
//
// Layout: '\n' starts a new line; a line wider than the wrap width breaks at the last space that
// fits, or between any two characters when there is none (scripts written without spaces; a
// number or a Latin word among them stays whole unless it fills a line by itself). When
// that leaves a lone fragment on the last line (one or two characters, or under a quarter of the
// width), the paragraph is broken again at the narrowest width that takes no more lines, so its
// lines come out even. Each line is aligned left, centred or right within the block; the caller
// places the block in its rectangle.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class TextLineAlign : uint8_t { Left, Center, Right };

/// A rasterised string: a white texture with alpha, `width` x `height` pixels.
struct RasterText {
    SDL_Texture* texture = nullptr;  ///< null for a string with nothing to draw
    int width = 0, height = 0;
    int lineCount = 0;
};

/// How a string is laid out and rasterised (all in output pixels).
struct TextLayout {
    int pixelSize = 28;  ///< font size (em height)
    int wrapWidth = 0;   ///< longest line; 0 breaks only at '\n'
    TextLineAlign align = TextLineAlign::Left;
    bool bold = false;
    float lineSpacing = 1;  ///< multiple of the font's line advance
    int outline = 0;        ///< > 0: rasterise the glyphs' outline of this width instead; the
                            ///< result is 2 x outline larger and sits outline pixels up-left
};

struct TextCacheOptions {
    int keepFrames = 300;      ///< frames an unused entry survives
    size_t maxEntries = 1500;  ///< beyond this the least recently used entries go at once
    /// Font objects open at once (one per size, boldness and outline; each holds its own copy of
    /// the face's tables, over half a megabyte for a CJK font): the least recently used closes.
    size_t maxFonts = 8;
};

class TextCache {
public:
    explicit TextCache(TextCacheOptions options = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // --- setup ---
    /// Loads the font file into memory for `renderer`. False (logged) when the font cannot be
    /// opened; texts are then skipped. A null renderer gives fonts and layout without textures.
    bool Open(SDL_Renderer* renderer, const FontChoice& font);
    /// Frees every texture and font (before the renderer goes away).
    void Close();
    bool isOpen() const { return renderer_ != nullptr && fontSize_ > 0; }
    const FontChoice& font() const { return choice_; }

    // --- strings ---
    /// The string rasterised with `layout`. Null when no font is open or rasterising failed.
    /// The pointer is valid until the next EndFrame or Close.
    const RasterText* Get(std::string_view text, const TextLayout& layout);
    /// Ends a frame: ages entries and drops those unused for `keepFrames` frames.
    void EndFrame();
    /// Drops every string (kept fonts stay open).
    void Clear();

    // --- fonts and layout (also for tests) ---
    /// The font opened at `pixelSize` (1..512), or null without a font.
    TTF_Font* Font(int pixelSize, bool bold = false, int outline = 0);
    /// True when the font has its own glyph for `codePoint` (not the missing-glyph box).
    bool HasGlyph(char32_t codePoint);
    /// The lines `text` is laid out in at that size and wrap width.
    std::vector<std::string> BreakLines(std::string_view text, int pixelSize, int wrapWidth,
                                        bool bold = false);

    // --- statistics ---
    uint64_t rasterizeCount() const { return rasterizeCount_; }  ///< strings rasterised so far
    size_t size() const { return entries_.size(); }              ///< strings held now

private:
    struct Key {
        std::string text;
        int pixelSize, wrapWidth, align, bold, lineSpacing, outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        RasterText raster;
        uint64_t lastUsed = 0;
    };

    SDL_Surface* Rasterize(TTF_Font* font, const std::vector<std::string>& lines,
                           const TextLayout& layout, int lineSkip);
    void DropEntry(Entry& e);
    bool LoadFontFile(const std::string& path);
    void UnloadFontFile();
    void EvictLeastRecent(size_t keep);

    TextCacheOptions options_;
    SDL_Renderer* renderer_ = nullptr;
    FontChoice choice_;
    // The font file, mapped read-only (only the pages of glyphs in use become resident; a CJK
    // font is tens of megabytes), or read into fontCopy_ where mapping is not possible.
    const unsigned char* fontBytes_ = nullptr;
    size_t fontSize_ = 0;
    void* fontMap_ = nullptr;
    std::vector<unsigned char> fontCopy_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;  // fontUses_ at the last request
    };
    std::unordered_map<int, OpenFont> fonts_;  // by size, boldness and outline
    uint64_t fontUses_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Key lookup_{};  // reused for every look-up, so a hit allocates nothing
    uint64_t frame_ = 0;
    uint64_t rasterizeCount_ = 0;
    bool ttfInit_ = false;
};

}  // namespace eng
