#include "art/sound/SoundBook.h"

#include <spdlog/spdlog.h>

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
    bool music;
    std::function<std::vector<float>()> make;
};

const std::map<std::string, Recipe, std::less<>>& Recipes() {
    using namespace SoundNames;
    auto song = [](SongDef (*def)()) { return [def] { return ChipTracker::Render(def()); }; };
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        {AttSound, {false, sfx::SwordHitBright}},
        {AttSound01, {false, sfx::SwordHitHeavy}},
        {StepSound, {false, sfx::Footstep}},
        {UISound, {false, sfx::MenuBlip}},
        {UISoundButton, {false, sfx::ButtonPress}},
        {CoinSound, {false, sfx::CoinPickup}},
        {CoinSound01, {false, sfx::GoldPayout}},
        {ItemEat, {false, sfx::ItemTaken}},
        {SuJump, {false, sfx::SuperJump}},
        {BgmSound01, {true, song(music::RunDawn)}},
        {BgmSound02, {true, song(music::RunRush)}},
        {BgmSound03, {true, song(music::RunNight)}},
        {BgmSoundLobby, {true, song(music::LobbyBreeze)}},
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
    return synth::ToClip(it->first, r.music ? 2 : 1, r.make(), r.music ? kMusicPeak : kEffectPeak);
}

eng::AudioClipPtr SoundBook::Get(std::string_view name) {
    std::lock_guard lock(g_mutex);
    auto it = g_cache.find(name);
    if (it != g_cache.end()) return it->second;
    eng::AudioClipPtr clip = Synthesize(name);
    if (clip) g_cache.emplace(std::string(name), clip);
    return clip;
}

void SoundBook::Preload() {
    // The tracks take tens of milliseconds each: they are made on a second thread while this one
    // makes the effects, one track after another, so that no more than one track's float mix
    // (12 bytes a frame) is alive at a time.
    std::future<void> tracks = std::async(std::launch::async, [] {
        for (const std::string& n : MusicNames()) Get(n);
    });
    for (const std::string& n : EffectNames()) Get(n);
    tracks.get();
    art::GiveBackFreeMemory();  // the mixes' float buffers, freed on the other thread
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
        for (const std::string& n : MusicNames()) Get(n);
        for (const std::string& n : EffectNames()) Get(n);
        art::GiveBackFreeMemory();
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
    return it != Recipes().end() && it->second.music;
}

}  // namespace rb
