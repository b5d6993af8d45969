#pragma once
// FontLocator: picks the font the game's texts are drawn with, through fontconfig. The game shows
// English, Korean and Japanese, so the first choice is a scalable font that has Latin letters,
// Hangul syllables, kana and kanji (on Debian: WenQuanYi Zen Hei). When none has them all, any
// font is taken and the log says which scripts may show as boxes; with no font at all texts are
// skipped.
#include <string>

namespace eng {

struct FontChoice {
    std::string path;          ///< font file; empty when no font was found
    int index = 0;             ///< face index within a collection (.ttc)
    std::string family;        ///< for the log
    bool coversAllScripts = false;  ///< Latin, Hangul and Japanese glyphs are all present
    bool found() const { return !path.empty(); }
};

class FontLocator {
public:
    /// The best font on this machine. The environment variable RUNBLADE_FONT (a font file path)
    /// overrides the search. Logs one line saying what was chosen, or why nothing was.
    static FontChoice Find();
    /// Find() once per process (fontconfig's scan is slow and its answer does not change).
    static const FontChoice& Shared();

    /// The sample characters a font must have: 'A', Hangul "설정", kana "あア", kanji "設定".
    static const char32_t* RequiredCodePoints(int* count);
};

}  // namespace eng
