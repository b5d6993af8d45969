#include "art/sound/SoundBook.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>

#include "art/FreeMemory.h"
#include "art/sound/ChipTracker.h"
#include "art/sound/MusicTracks.h"
#include "art/sound/SoundEffects.h"
#include "art/sound/Synth.h"

namespace rb {

namespace {

// Every clip is made near full scale; the scenes' volumes and bus gains set the mix, and the
// master bus's limiter catches the moments when many sounds meet.
constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.9f;

struct Recipe {
    std::function<std::vector<float>()> effect;  // an effect, made at once and held
    SongDef (*song)() = nullptr;                 // a track, made when it plays
};

const std::map<std::string, Recipe, std::less<>>& Recipes() {
    using namespace SoundNames;
    auto song = [](SongDef (*def)()) { return Recipe{.song = def}; };
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        {AttSound, {.effect = sfx::SwordHitBright}},
        {AttSound01, {.effect = sfx::SwordHitHeavy}},
        {StepSound, {.effect = sfx::Footstep}},
        {UISound, {.effect = sfx::MenuBlip}},
        {UISoundButton, {.effect = sfx::ButtonPress}},
        {CoinSound, {.effect = sfx::CoinPickup}},
        {CoinSound01, {.effect = sfx::GoldPayout}},
        {ItemEat, {.effect = sfx::ItemTaken}},
        {SuJump, {.effect = sfx::SuperJump}},
        {BgmSound01, song(music::RunDawn)},
        {BgmSound02, song(music::RunRush)},
        {BgmSound03, song(music::RunNight)},
        {BgmSoundLobby, song(music::LobbyBreeze)},
    };
    return recipes;
}

std::mutex g_mutex;
std::map<std::string, eng::AudioClipPtr, std::less<>> g_cache;

}  // namespace

eng::AudioClipPtr SoundBook::Synthesize(std::string_view name) {
    const auto& recipes = Recipes();
    auto it = recipes.find(name);
    if (it == recipes.end()) {
        spdlog::error("SOUND: no sound named '{}'", name);
        return nullptr;
    }
    const Recipe& r = it->second;
    if (!r.song) return synth::ToClip(it->first, 1, r.effect(), kEffectPeak);
    // A track is a few megabytes and a scene plays one of its tracks at a time: it is made
    // when it starts playing and let go when it stops.
    const SongDef song = r.song();
    return std::make_shared<const eng::AudioClip>(
        it->first, 2, ChipTracker::LoopFrames(song), [song, name = it->first] {
            const auto start = std::chrono::steady_clock::now();
            std::vector<int16_t> pcm = ChipTracker::RenderPcm(song, kMusicPeak);
            art::GiveBackFreeMemory();  // the float mix
            spdlog::info(
                "SOUND: made '{}' in {:.0f} ms", name,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            return pcm;
        });
}

eng::AudioClipPtr SoundBook::Get(std::string_view name) {
    // Held while the clip is made, so two requests for one new name render it once: the second
    // waits and finds it cached.
    std::lock_guard lock(g_mutex);
    auto it = g_cache.find(name);
    if (it != g_cache.end()) return it->second;
    eng::AudioClipPtr clip = Synthesize(name);
    // A null is not cached, so an unknown name is logged again on each request.
    if (clip) g_cache.emplace(std::string(name), clip);
    return clip;
}

void SoundBook::Preload() {
    for (const std::string& n : EffectNames()) Get(n);
    for (const std::string& n : MusicNames()) Get(n);  // their samples come when they play
    art::GiveBackFreeMemory();
}

void SoundBook::PreloadMeanwhile(std::function<void()> first) {
    // The tables the thread reads are made here, before the future that waits for it at exit.
    Recipes();
    MusicNames();
    EffectNames();
    static std::mutex startMutex;
    static std::future<void> preload;
    std::lock_guard lock(startMutex);
    if (preload.valid()) return;
    preload = std::async(std::launch::async, [first = std::move(first)] {
        if (first) first();
        Preload();
    });
}

const std::vector<std::string>& SoundBook::EffectNames() {
    using namespace SoundNames;
    static const std::vector<std::string> names = {AttSound,    AttSound01,    StepSound,
                                                   UISound,     UISoundButton, CoinSound,
                                                   CoinSound01, ItemEat,       SuJump};
    return names;
}

const std::vector<std::string>& SoundBook::MusicNames() {
    using namespace SoundNames;
    static const std::vector<std::string> names = {BgmSound01, BgmSound02, BgmSound03,
                                                   BgmSoundLobby};
    return names;
}

bool SoundBook::IsMusic(std::string_view name) {
    auto it = Recipes().find(name);
    return it != Recipes().end() && it->second.song;
}

}  // namespace rb
