// The bot's progress samples stay bounded on long runs, `--plot` draws them to a PNG a designer
// can read, and the report's stage_times and highest_sword agree with what the bot saw.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/ProgressPlot.h"
#include "bot/ProgressSamples.h"
#include "core/FileText.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

ProgressSample At(double seconds, int stage) {
    ProgressSample s;
    s.seconds = seconds;
    s.stage = stage;
    s.gold = std::pow(10.0, seconds / 1000);
    s.gems = seconds / 10;
    s.sword = static_cast<int>(seconds / 600);
    s.artifacts = static_cast<int>(seconds / 300);
    return s;
}

// Four hours sampled as the bot does it: the count stays bounded, time keeps its order, the
// first and latest samples survive every halving, and the interval widens with it.
TEST(ProgressSamples, ALongRunIsDecimatedToABoundedOrderedSet) {
    ProgressSamples p;
    int added = 0;
    for (double t = 0; t <= 4 * 3600; t += 1.0 / 60) {
        if (p.Due(t)) {
            p.Add(At(t, 1 + static_cast<int>(t / 900)));
            ++added;
        }
        if (static_cast<int>(t * 60) % (60 * 97) == 0) {
            p.Add(At(t, 1), /*timed=*/false);  // a clear or a death between the timed ones
            p.AddDeath(t);
        }
    }
    const auto& s = p.samples();
    EXPECT_GT(added, static_cast<int>(ProgressSamples::kMaxSamples));
    EXPECT_LE(s.size(), ProgressSamples::kMaxSamples);
    EXPECT_GE(s.size(), ProgressSamples::kMaxSamples / 4) << "decimation keeps a useful count";
    EXPECT_GT(p.interval(), ProgressSamples::kFirstInterval);
    EXPECT_DOUBLE_EQ(s.front().seconds, 0);
    EXPECT_GT(s.back().seconds, 4 * 3600 - 2 * p.interval());
    for (size_t i = 1; i < s.size(); ++i) EXPECT_LE(s[i - 1].seconds, s[i].seconds) << i;

    ProgressSamples deaths;
    for (int i = 0; i < 5000; ++i) deaths.AddDeath(i);
    EXPECT_LE(deaths.deaths().size(), ProgressSamples::kMaxDeaths);
    EXPECT_DOUBLE_EQ(deaths.deaths().back(), 4999) << "the latest death is kept";
}

// Counts the pixels of `surface` near the colour (r, g, b).
int CountColour(SDL_Surface* surface, int r, int g, int b) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    int n = 0;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            const uint8_t* p = row + x * 3;
            if (std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24) ++n;
        }
    }
    SDL_FreeSurface(rgb);
    return n;
}

// The plot is a PNG of the documented size with each series and the deaths drawn in their own
// colours; nothing sampled is refused with a reason rather than an empty picture.
TEST(ProgressPlot, EachSeriesAndTheDeathsAreDrawnInTheirColours) {
    ProgressSamples p;
    for (double t = 0; t <= 1800; t += 5) p.Add(At(t, 1 + static_cast<int>(t / 200)));
    for (double t : {300.0, 900.0, 1500.0}) p.AddDeath(t);
    std::string why;
    const std::optional<std::string> png = ProgressPlotPng(p, "A test run", why);
    ASSERT_TRUE(png) << why;
    SDL_Surface* image =
        IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, kPlotWidth);
    EXPECT_EQ(image->h, kPlotHeight);
    const struct {
        const char* what;
        int r, g, b;
    } colours[] = {{"stage", 31, 119, 180}, {"death", 214, 39, 40},  {"gold", 230, 160, 0},
                   {"gems", 23, 160, 190},  {"sword", 110, 70, 170}, {"artifacts", 44, 160, 44}};
    for (const auto& c : colours) EXPECT_GT(CountColour(image, c.r, c.g, c.b), 200) << c.what;
    SDL_FreeSurface(image);

    EXPECT_FALSE(ProgressPlotPng(ProgressSamples{}, "nothing", why));
    EXPECT_FALSE(why.empty());
}

int Autoplay(const fs::path& dir, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"runblade", "--headless", "--autoplay", "--seconds", "150",
                                     "--seed",   "3",          "--data-dir", dir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    const ParseResult parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_TRUE(parsed.options);
    return parsed.options ? RunApp(*parsed.options) : -1;
}

// A short headless autoplay from a fresh save writes both files; the report's stage times match
// its clears and fit in the time played; a plot aimed at the store or a folder is refused before
// the bot plays, and the store is left as it was.
TEST(AutoplayRun, APlotAndTheReportsStageTimesAreWritten) {
    const fs::path dir = fs::path(::testing::TempDir()) / "rb-bot-plot";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path plot = dir / "progress.png", report = dir / "report.json";
    ASSERT_EQ(Autoplay(dir, {"--plot", plot.string(), "--report", report.string()}), 0);

    SDL_Surface* image = IMG_Load(plot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, kPlotWidth);
    EXPECT_EQ(image->h, kPlotHeight);
    SDL_FreeSurface(image);

    const auto text = ReadFileText(report.string());
    ASSERT_TRUE(text);
    const auto doc = nlohmann::json::parse(*text);
    const auto times = doc["stage_times"].get<std::vector<double>>();
    ASSERT_GE(doc["stages_cleared"].get<int>(), 1) << "150 s of a fresh save clear a stage";
    EXPECT_EQ(static_cast<int>(times.size()), doc["stages_cleared"].get<int>());
    double sum = 0;
    for (double t : times) {
        EXPECT_GT(t, 0);
        sum += t;
    }
    EXPECT_LE(sum, doc["game_seconds"].get<double>() + 1e-6);
    EXPECT_GE(doc["highest_sword"].get<int>(), 0);
    EXPECT_LE(doc["highest_sword"].get<int>(), 57);

    const fs::path store = dir / "prefs.db";
    ASSERT_TRUE(fs::is_regular_file(store));
    const auto before = ReadFileText(store.string());
    EXPECT_EQ(Autoplay(dir, {"--plot", store.string()}), 2);
    EXPECT_EQ(Autoplay(dir, {"--plot", dir.string()}), 2);
    EXPECT_EQ(ReadFileText(store.string()), before) << "the store is untouched";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
