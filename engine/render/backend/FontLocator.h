#pragma once
// FontLocator: picks the font texts are drawn with, through fontconfig. The application says what
// its texts need (FontRequest: sample characters, languages, an environment variable that names a
// font file); the first choice is a scalable font with every sample character. When none has them
// all, any font is taken and the log says so; with no font at all texts are skipped.
#include <string>
#include <vector>

namespace eng {

struct FontChoice {
    std::string path;               ///< font file; empty when no font was found
    int index = 0;                  ///< face index within a collection (.ttc)
    std::string family;             ///< for the log
    bool coversAllScripts = false;  ///< every sample character of the request is present
    bool found() const { return !path.empty(); }
};

/// What the application's texts need from a font.
struct FontRequest {
    std::vector<char32_t> samples{U'A', U'z'};  ///< characters the font must have
    std::vector<std::string> languages;         ///< fontconfig language tags to prefer ("ko", "ja")
    std::string overrideVariable;  ///< environment variable naming a font file ("" none)
    std::string hint;              ///< said in the log when no font has every sample
    bool operator==(const FontRequest&) const = default;
};

class FontLocator {
public:
    /// Sets what texts need; call before the first Shared() (the application does, at start).
    static void SetRequest(FontRequest request);
    static const FontRequest& request();

    /// The best font on this machine for the request; the override variable, when set to a font
    /// file, wins. Logs one line saying what was chosen, or why nothing was.
    static FontChoice Find();
    /// Find() once per request (fontconfig's scan is slow and its answer does not change); a
    /// request set since the last answer is searched afresh. Main thread only.
    static const FontChoice& Shared();
    /// Starts Shared()'s search on another thread (a window opening meanwhile), so that the
    /// first text drawn need not wait for fontconfig's scan. Main thread only.
    static void SearchAhead();
    /// Waits for a search started ahead and keeps its answer (before the window goes, so that no
    /// search outlives it into the process's exit).
    static void FinishSearchAhead();
};

}  // namespace eng
