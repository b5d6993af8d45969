/*
 * Turns a run's samples into PNG bytes in two stages: PLplot draws into an RGB buffer in memory,
 * then SDL_image encodes that buffer into a string. ProgressPlotPng extracts one vector of values
 * per curve and passes them to DrawPanel, which scales them and draws the axes, curves and legend
 * on the shared stream. Colour, character size, viewport and label function are state of that
 * stream, so what one step changes the next one sees. The buffer is read only after the stream's
 * scope has closed.
 */
#include "app/ProgressPlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <plplot/plstream.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace rb {
namespace {

// Colour map 0 entries the panels use.
enum Colour : PLINT {
    kWhite = 0,
    kBlack = 1,
    kGrid = 2,
    kStage = 3,
    kDeath = 4,
    kGold = 5,
    kGems = 6,
    kSword = 7,
    kArtifact = 8,
    // Sizes both the colour map and the RGB table, so a new colour goes before it and gets its row
    // at the same position.
    kColourCount = 9,
};

// Runs before the stream's init. Entry 0 is PLplot's background colour, which makes the page
// white.
void SetColours(plstream& pls) {
    pls.scmap0n(kColourCount);
    const std::array<std::array<PLINT, 3>, kColourCount> rgb = {{
        {255, 255, 255},
        {30, 30, 30},
        {215, 215, 215},
        {31, 119, 180},
        {214, 39, 40},
        {230, 160, 0},
        {23, 160, 190},
        {110, 70, 170},
        {44, 160, 44},
    }};
    for (PLINT i = 0; i < kColourCount; ++i) pls.scol0(i, rgb[i][0], rgb[i][1], rgb[i][2]);
}

// One curve, with a value in `y` for each entry of the shared time vector. DrawPanel overwrites
// `y` with logarithms on a log panel, so a series cannot be drawn twice that way.
struct Series {
    const char* name;
    Colour colour;
    std::vector<PLFLT> y;
};

// A legend entry drawn as a symbol rather than a line (the deaths' cross).
struct Mark {
    // Owned text, because the label is formatted at run time; the legend gets a pointer into it,
    // so the Mark must outlive the DrawPanel call.
    std::string name;
    Colour colour;
};

constexpr PLFLT kLineWidth = 2.0;
constexpr PLFLT kTextScale = 0.72;
// Shared by the plotted deaths and their legend entry, so the two match.
constexpr const char* kCross = "×";

// The stage axis reads as the game shows stages: map-stage ("1-10", "2-1").
void StageLabel(PLINT axis, PLFLT value, char* label, PLINT length, void*) {
    // Ten stages make a map: stage 10 gives 9 / 10 + 1 = 1 and 9 % 10 + 1 = 10, so "1-10", while
    // stage 11 gives "2-1".
    const long v = std::lround(value);
    // Ticks that are no real stage, such as 0 at the foot of the axis or a fraction, get an empty
    // label.
    if (axis != PL_Y_AXIS || v < 1 || std::abs(value - static_cast<PLFLT>(v)) > 1e-6) {
        std::snprintf(label, static_cast<size_t>(length), "%s", "");
        return;
    }
    std::snprintf(label, static_cast<size_t>(length), "%ld-%ld", (v - 1) / 10 + 1,
                  (v - 1) % 10 + 1);
}

// One panel: axes with a light grid, its series as lines, its legend outside on the right.
// `log` plots log10 of the values and labels the axis in powers of ten.
void DrawPanel(plstream& pls, PLFLT top, PLFLT bottom, PLFLT xMax, const std::vector<PLFLT>& x,
               std::vector<Series>& series, const char* yLabel, bool log, bool xLabels,
               const std::function<void()>& extra = {}, const Mark* mark = nullptr,
               bool stageAxis = false) {
    const PLFLT yMin = 0;
    // Starting at 1 keeps the window's height above zero when all values are 0.
    PLFLT yMax = 1;
    for (Series& s : series)
        for (PLFLT& v : s.y) {
            // Values below 1 are raised to 1 first, so an empty purse lies at 0 on the axis
            // instead of at minus infinity. 1000 becomes 3.
            if (log) v = std::log10(std::max<PLFLT>(v, 1));
            yMax = std::max(yMax, v);
        }
    // Leaves headroom above the curve. A log peak of exactly 3 gives ceil(3.01) = 4, a highest
    // stage of 12 gives 13, and a plain peak of 50 gives 56.
    yMax = log ? std::ceil(yMax + 0.01) : stageAxis ? yMax + 1 : yMax * 1.1 + 1;
    // The right edge at 0.76 leaves the rest of the page's width to the legend.
    pls.vpor(0.08, 0.76, bottom, top);
    pls.wind(0, xMax, yMin, yMax);
    pls.col0(kGrid);
    pls.width(0.5);
    // The grid goes first so that the axes and curves lie over it. A log panel gets one line per
    // power of ten.
    pls.box("g", 0, 0, "g", log ? 1 : 0, 0);
    pls.col0(kBlack);
    pls.width(1);
    // Stages tick at every stage on a short run, every fifth or tenth on a long one.
    const PLFLT yTick = log ? 1 : stageAxis ? (yMax <= 12 ? 1 : yMax <= 30 ? 5 : 10) : 0;
    if (stageAxis) pls.slabelfunc(StageLabel, nullptr);
    // "n" writes the numbers, so the time axis is labelled only where xLabels is set. On the y
    // axis "l" means logarithmic, "v" upright labels and "o" labels from the function set above.
    pls.box(xLabels ? "bcnst" : "bcst", 0, 0,
            log         ? "bcnstlv"
            : stageAxis ? "bcnstvo"
                        : "bcnstv",
            yTick, stageAxis ? static_cast<PLINT>(yTick) : 0);  // a minor tick per stage
    // The label function belongs to the stream, so it is removed before other panels are drawn.
    if (stageAxis) pls.slabelfunc(nullptr, nullptr);
    pls.mtex("l", 4.2, 0.5, 0.5, yLabel);
    // Runs with this panel's window in place, so it can draw in data coordinates. The curves come
    // later and lie over what it draws; width and colour are set again below, but the character
    // size is not.
    if (extra) extra();

    std::vector<PLINT> opts, colours, styles, symbolColours, symbolNumbers;
    std::vector<PLFLT> widths, symbolScales;
    std::vector<const char*> names, symbols;
    // PLplot takes the legend as parallel arrays. Each call adds one element to every one of them,
    // which keeps their lengths equal even where an entry does not use a value.
    auto entry = [&](PLINT opt, Colour colour, const char* name, const char* symbol) {
        opts.push_back(opt);
        colours.push_back(colour);
        styles.push_back(1);
        widths.push_back(kLineWidth);
        names.push_back(name);
        symbolColours.push_back(colour);
        symbolNumbers.push_back(1);
        symbolScales.push_back(1);
        symbols.push_back(symbol);
    };
    pls.width(kLineWidth);
    for (const Series& s : series) {
        pls.col0(s.colour);
        pls.line(static_cast<PLINT>(x.size()), x.data(), s.y.data());
        entry(PL_LEGEND_LINE, s.colour, s.name, "");
    }
    if (mark) entry(PL_LEGEND_SYMBOL, mark->colour, mark->name.c_str(), kCross);
    pls.width(1);
    pls.col0(kBlack);
    PLFLT w = 0, h = 0;
    // The four null arrays describe box entries, which this legend has none of. The sizes returned
    // in `w` and `h` are not used.
    pls.legend(&w, &h, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
               PL_POSITION_RIGHT | PL_POSITION_OUTSIDE, 0.015, 0, 0.04, kWhite, kBlack, 1, 0, 0,
               static_cast<PLINT>(names.size()), opts.data(), 1.0, 0.62, 2.0, 0, colours.data(),
               names.data(), nullptr, nullptr, nullptr, nullptr, colours.data(), styles.data(),
               widths.data(), symbolColours.data(), symbolScales.data(), symbolNumbers.data(),
               symbols.data());
}

// An SDL stream that appends what is written to a string.
std::unique_ptr<SDL_RWops, void (*)(SDL_RWops*)> StringWriter(std::string& out) {
    // The stream keeps a bare pointer to `out`, so the string must outlive it. The deleter frees
    // just the SDL structure, which is enough because closing has nothing to release.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return {nullptr, SDL_FreeRW};
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Writing is append-only: a seek moves nothing and reports the current length, which also
    // answers a request for the position.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        // SDL counts objects here, not bytes; a number below `n` would mean a failed write.
        return n;
    };
    rw->close = [](SDL_RWops*) { return 0; };
    return {rw, SDL_FreeRW};
}

}  // namespace

std::optional<std::string> ProgressPlotPng(const ProgressSamples& progress,
                                           const std::string& title, std::string& why) {
    const std::vector<ProgressSample>& samples = progress.samples();
    // Also guards the back() calls below, which need at least one sample.
    if (samples.empty()) {
        why = "no progress was sampled";
        return std::nullopt;
    }
    // Minutes read better than seconds past a few minutes of play.
    const bool minutes = samples.back().seconds > 180;
    // Applied to samples and deaths alike, so both share one axis. A run ending at 180 seconds
    // stays in seconds; one ending at 240 is drawn as 4 minutes.
    const PLFLT scale = minutes ? 1.0 / 60 : 1.0;
    std::vector<PLFLT> x;
    for (const ProgressSample& s : samples) x.push_back(s.seconds * scale);
    // A short run still gets a 10-second axis, and a lone sample at 0 does not collapse the range
    // to nothing.
    const PLFLT xMax = std::max<PLFLT>(x.back(), minutes ? 1 : 10);
    auto column = [&](auto field) {
        std::vector<PLFLT> y;
        for (const ProgressSample& s : samples) y.push_back(field(s));
        return y;
    };

    // Three bytes per pixel without row padding, the layout that both smem and the SDL surface
    // below are given.
    std::vector<unsigned char> pixels(static_cast<size_t>(kPlotWidth) * kPlotHeight * 3, 255);
    {
        plstream pls;
        // Device and buffer have to be chosen before init, which opens the device.
        pls.sdev("memcairo");
        pls.smem(kPlotWidth, kPlotHeight, pixels.data());
        SetColours(pls);
        pls.init();
        pls.adv(0);
        pls.schr(0, kTextScale);

        std::vector<Series> stage = {
            {"Furthest stage", kStage, column([](const ProgressSample& s) { return s.stage; })}};
        const std::vector<PLFLT> stageY = stage[0].y;
        const std::vector<double>& deaths = progress.deaths();
        const Mark death{fmt::format("Death ({})", deaths.size()), kDeath};
        DrawPanel(
            pls, 0.93, 0.68, xMax, x, stage, "furthest stage", false, false,
            [&] {
                // A death is a red cross on the stage line at its moment.
                std::vector<PLFLT> dx, dy;
                for (double d : deaths) {
                    // Finds the first sample later than the death; the one before it holds the
                    // stage at that moment. With samples at 0, 10 and 20, a death at 12 takes
                    // index 1, as does one at exactly 10. A death before the first sample uses
                    // index 0.
                    auto it = std::upper_bound(
                        samples.begin(), samples.end(), d,
                        [](double t, const ProgressSample& s) { return t < s.seconds; });
                    const size_t i = it == samples.begin() ? 0 : (it - samples.begin()) - 1;
                    dx.push_back(d * scale);
                    dy.push_back(stageY[i]);
                }
                pls.col0(kDeath);
                // Smaller crosses where many crowd the line (a long run).
                pls.schr(0, kTextScale * (deaths.size() <= 40 ? 1.6 : 1.0));
                if (!dx.empty())
                    pls.string(static_cast<PLINT>(dx.size()), dx.data(), dy.data(), kCross);
                // Restores the size for this panel's legend and for the panels that follow.
                pls.schr(0, kTextScale);
            },
            &death, /*stageAxis=*/true);

        std::vector<Series> money = {
            {"Gold", kGold, column([](const ProgressSample& s) { return s.gold; })},
            {"Gems", kGems, column([](const ProgressSample& s) { return s.gems; })}};
        DrawPanel(pls, 0.62, 0.37, xMax, x, money, "held (log scale)", true, false);

        std::vector<Series> strength = {
            {"Highest sword grade", kSword,
             column([](const ProgressSample& s) { return s.sword; })},
            {"Artifact levels (sum)", kArtifact,
             column([](const ProgressSample& s) { return s.artifacts; })}};
        DrawPanel(pls, 0.31, 0.08, xMax, x, strength, "grade / levels", false, true);
        // The viewport is still that of the lowest panel, so the caption lands under it.
        pls.mtex("b", 2.8, 0.5, 0.5, minutes ? "game time (minutes)" : "game time (seconds)");

        // A viewport spanning all the panels, so the title is centred above the whole stack.
        pls.vpor(0.08, 0.76, 0.08, 0.93);
        pls.col0(kBlack);
        pls.schr(0, kTextScale * 1.2);
        pls.mtex("t", 1.2, 0.5, 0.5, title.c_str());
    }  // the stream's end copies the drawing into `pixels`

    // The surface borrows `pixels` rather than copying them, so the vector has to live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), kPlotWidth, kPlotHeight, 24, kPlotWidth * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        why = SDL_GetError();
        return std::nullopt;
    }
    std::string png;
    auto writer = StringWriter(png);
    // The 0 leaves the stream open, since `writer` frees it. A failed allocation skips the
    // encoding and is reported like a failed save.
    const bool ok = writer && IMG_SavePNG_RW(surface, writer.get(), 0) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        why = std::string("the PNG could not be packed: ") + SDL_GetError();
        return std::nullopt;
    }
    return png;
}

}  // namespace rb
