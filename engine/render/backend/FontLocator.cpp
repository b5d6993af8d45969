/*
 * Chooses a font file through fontconfig for the current request and remembers the answer. Find
 * does the work: the override variable first, then Search. Shared caches its result together with
 * the request it answers, and SearchAhead runs the same Find on another thread. That thread reads
 * the shared request, so a pending search is collected before the request is replaced.
 */
#include "engine/render/backend/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <future>

namespace eng {

namespace {

FontRequest& Request() {
    static FontRequest request;
    return request;
}

// The answer to the request it was found for, and a search started ahead.
struct SharedChoice {
    bool made = false;
    FontRequest answered;
    FontChoice choice;
    std::future<FontChoice> ahead;
    // Copied when the search starts, so its answer is filed under the right request.
    FontRequest aheadFor;
};

// A search started ahead becomes the answer to its request.
void TakeAhead(SharedChoice& cached) {
    // get() waits for the search and leaves the future invalid, so a second call returns here.
    if (!cached.ahead.valid()) return;
    cached.choice = cached.ahead.get();
    cached.answered = cached.aheadFor;
    cached.made = true;
}

SharedChoice& Cached() {
    static SharedChoice cached;
    return cached;
}

bool HasAll(FcCharSet* chars) {
    if (!chars) return false;
    for (char32_t c : Request().samples)
        if (!FcCharSetHasChar(chars, static_cast<FcChar32>(c))) return false;
    return true;
}

// Copies the text, because fontconfig's pointer dies with the pattern; a missing property gives an
// empty string.
std::string StringOf(FcPattern* font, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

FontChoice ChoiceOf(FcPattern* font, bool coversAll) {
    FontChoice choice;
    choice.path = StringOf(font, FC_FILE);
    int index = 0;
    // A font without an index property keeps face 0.
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) choice.index = index;
    choice.family = StringOf(font, FC_FAMILY);
    choice.coversAllScripts = coversAll;
    return choice;
}

bool IsScalable(FcPattern* font) {
    FcBool scalable = FcFalse;
    return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

// A sans-serif font for the requested languages with the sample characters, in fontconfig's order
// of preference; then the first font at all.
FontChoice Search() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FontChoice best, any, anyAtAll;

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcLangSet* langs = FcLangSetCreate();
    for (const std::string& lang : Request().languages)
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
    if (!Request().languages.empty()) FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcCharSet* wanted = FcCharSetCreate();
    for (char32_t c : Request().samples) FcCharSetAddChar(wanted, static_cast<FcChar32>(c));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // FcFontSort expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, so fonts that add no new characters stay in the list.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    if (sorted) {
        for (int i = 0; i < sorted->nfont; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcCharSet* chars = nullptr;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &chars);
            const bool scalable = IsScalable(font);
            // The fallbacks keep the first hit of each kind. If the list runs bitmap font,
            // scalable font lacking a sample, scalable font with all samples, they become
            // anyAtAll, any and best in turn, and the loop stops at the third.
            if (!anyAtAll.found()) anyAtAll = ChoiceOf(font, false);
            if (!any.found() && scalable) any = ChoiceOf(font, false);
            if (scalable && HasAll(chars)) {
                best = ChoiceOf(font, true);
                break;
            }
        }
        // The choices hold their own strings, so the set can go before they are returned.
        FcFontSetDestroy(sorted);
    }
    FcCharSetDestroy(wanted);
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    // The configuration was loaded for this search alone and is released with it.
    FcConfigDestroy(config);
    if (best.found()) return best;
    return any.found() ? any : anyAtAll;
}

}  // namespace

void FontLocator::SetRequest(FontRequest request) {
    TakeAhead(Cached());  // the search reads the request it was started for
    Request() = std::move(request);
}

const FontRequest& FontLocator::request() {
    return Request();
}

void FontLocator::SearchAhead() {
    SharedChoice& cached = Cached();
    // Does nothing while a search is pending or when the cached answer already fits. A pending
    // search always matches the current request, since SetRequest collects it before changing
    // anything.
    if (cached.ahead.valid() || (cached.made && cached.answered == Request())) return;
    cached.aheadFor = Request();
    // The async policy forces a real thread; a deferred task would run only inside get() and save
    // no time.
    cached.ahead = std::async(std::launch::async, &FontLocator::Find);
}

void FontLocator::FinishSearchAhead() {
    TakeAhead(Cached());
}

const FontChoice& FontLocator::Shared() {
    SharedChoice& cached = Cached();
    TakeAhead(cached);
    // Searches on the calling thread when nothing was started ahead or the request has changed.
    // The returned reference points into the cache, so a later search changes what it shows.
    if (!cached.made || cached.answered != Request()) {
        cached.choice = Find();
        cached.answered = Request();
        cached.made = true;
    }
    return cached.choice;
}

FontChoice FontLocator::Find() {
    const std::string& variable = Request().overrideVariable;
    // An empty variable name, an unset variable and an empty value all lead to the system search.
    if (const char* forced = variable.empty() ? nullptr : std::getenv(variable.c_str());
        forced && *forced) {
        std::error_code ec;
        // The error_code overload reports a bad path as false instead of throwing, so the search
        // below still runs.
        if (std::filesystem::is_regular_file(forced, ec)) {
            spdlog::info("TEXT: font from {}: {}", variable, forced);
            // The named file is taken without looking at its characters, and its path doubles as
            // the family name.
            return FontChoice{
                .path = forced, .index = 0, .family = forced, .coversAllScripts = true};
        }
        spdlog::warn("TEXT: {} '{}' is not a file; searching the system fonts", variable, forced);
    }
    FontChoice choice = Search();
    if (!choice.found())
        spdlog::warn("TEXT: no font found through fontconfig; texts will not be drawn");
    else if (!choice.coversAllScripts)
        spdlog::warn(
            "TEXT: no font with every character the texts need{}; using '{}' ({}), some texts may "
            "show "
            "boxes",
            Request().hint.empty() ? "" : " (" + Request().hint + ")", choice.family, choice.path);
    else
        spdlog::info("TEXT: font '{}' ({}, face {})", choice.family, choice.path, choice.index);
    return choice;
}

}  // namespace eng
