// The game's mix, heard offline: the real scenes' sound managers play the game's own clips with
// the scenes' own volumes and bus gains into the engine's mixer, rendered into a buffer and
// measured as a meter would (peak, loudness in LUFS).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerBackend.h"
#include "scenes/SceneFixture.h"
#include "sound/SoundM.h"
#include "sound/loudness_helpers.h"

namespace rb::test {
namespace {

using namespace eng;

constexpr int kRate = AudioClip::kFrequency;

class SoundMix : public SceneFixture {
protected:
    MixerBackend* device = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        auto backend = std::make_unique<MixerBackend>();
        device = backend.get();
        engine->Module<AudioSystem>().SetBackend(std::move(backend));
        WriteJson::CreatePersistent();
    }

    SoundM& Load(const char* scene, int musicOff = 0) {
        WriteJson::instance->SetBigInt(SaveKeys::BgmSoundOnOffNum, musicOff);
        WriteJson::instance->SetBigInt(SaveKeys::SoundOnOffNum, 0);
        engine->LoadSceneNow(scene);
        host->Step();
        EXPECT_NE(SoundM::instance, nullptr);
        return *SoundM::instance;
    }

    // Plays only `track` of the scene's music (the others halted), from its start.
    static void OnlyTrack(SoundM& sound, AudioSource* track) {
        for (AudioSource* s : {sound.bgmSound01.Get(), sound.bgmSound02.Get(),
                               sound.bgmSound03.Get(), sound.bgmSoundLobby.Get()})
            if (s && s != track) s->Stop();
        if (track) track->Play();
    }

    // Renders `seconds` of the mix as 16-bit samples, as the device takes them, calling `at`
    // with the time every `every` seconds (the moments something is triggered).
    std::vector<float> Render(double seconds, double every = 0,
                              const std::function<void(double)>& at = {}) {
        const size_t frames = static_cast<size_t>(seconds * kRate);
        const size_t chunk = every > 0 ? static_cast<size_t>(every * kRate) : 1024;
        std::vector<int16_t> pcm(2 * frames);
        for (size_t f = 0; f < frames; f += chunk) {
            if (at) at(static_cast<double>(f) / kRate);
            engine->Module<AudioSystem>().OnFrameEnd();  // gains reach the mixer
            device->mixer().Render(pcm.data() + 2 * f, std::min(chunk, frames - f));
        }
        std::vector<float> out(pcm.size());
        for (size_t i = 0; i < pcm.size(); ++i) out[i] = pcm[i] / 32767.0f;
        return out;
    }
};

// A level-up: the item's sound, the choice's menu sound and its button sound start in one
// buffer. Here that happens every 0.4 s over the whole of each run track, with every other effect
// of the run starting at the same moment, on top of the music's loudest bars, and once more
// without the music.
TEST_F(SoundMix, TheWorstMomentsOfARunStayAtOrUnderMinusOneDbfs) {
    SoundM& run = Load("Game");
    auto everything = [&](double) {
        run.ItemEat();
        run.UISound();
        run.UISoundButton();
        for (const Ref<AudioSource>* e : {&run.attSound, &run.attSound01, &run.coinSound,
                                          &run.coinSound01, &run.suJump, &run.stepSound})
            (*e)->Play();
    };
    const double ceiling = std::pow(10.0, -1.0 / 20);
    for (AudioSource* track : {run.bgmSound01.Get(), run.bgmSound02.Get(), run.bgmSound03.Get(),
                               static_cast<AudioSource*>(nullptr)}) {
        SCOPED_TRACE(track ? track->clip->name() : "music off");
        OnlyTrack(run, track);
        const double seconds = track ? track->clip->length() : 2.0;
        const std::vector<float> mix = Render(seconds, 0.4, everything);
        const double peak = loudness::Peak(mix);
        EXPECT_LE(peak, ceiling) << loudness::Db(peak) << " dBFS";
        EXPECT_GE(loudness::Db(peak), -3.0) << "held at the ceiling, not turned down as a whole";
        EXPECT_EQ(loudness::FullScaleBursts(mix), 0);
    }
}

// What a player hears for a while: the lobby's music alone, and a run's music under a fight
// (a hit every 0.4 s, a footstep every 0.25 s, a coin every 1.2 s, an item every 4 s).
TEST_F(SoundMix, BothScenesSoundAboutEquallyLoudWithTheMusicHeardUnderTheFight) {
    SoundM& lobby = Load("Lobby");
    OnlyTrack(lobby, lobby.bgmSoundLobby.Get());
    const double lobbyLufs = loudness::IntegratedLufs(Render(lobby.bgmSoundLobby->clip->length()));
    EXPECT_NEAR(lobbyLufs, -16.0, 1.0);

    SoundM& run = Load("Game");
    int tick = 0;
    auto fight = [&](double) {
        const int t = tick++;  // 0.05 s apart
        if (t % 8 == 0) (t % 16 ? run.attSound01 : run.attSound)->Play();
        if (t % 5 == 0) run.stepSound->Play();
        if (t % 24 == 3) run.coinSound->Play();
        if (t % 80 == 30) run.itemEat->Play();
    };
    for (AudioSource* track : {run.bgmSound01.Get(), run.bgmSound02.Get(), run.bgmSound03.Get()}) {
        SCOPED_TRACE(track->clip->name());
        const double seconds = track->clip->length();
        OnlyTrack(run, track);
        const double music = loudness::IntegratedLufs(Render(seconds));
        OnlyTrack(run, track);
        tick = 0;
        const double whole = loudness::IntegratedLufs(Render(seconds, 0.05, fight));
        OnlyTrack(run, nullptr);
        Render(1);
        tick = 0;
        const double effects = loudness::IntegratedLufs(Render(seconds, 0.05, fight));
        EXPECT_NEAR(whole, lobbyLufs, 1.5) << "as loud as the lobby";
        EXPECT_LE(effects - music, 3.0) << "the music is not buried";
        EXPECT_GE(effects - music, -3.0) << "the fight is heard over the music";
    }
}

// The level of the mix in 10 ms windows, as a share of `reference`.
std::vector<double> Envelope(const std::vector<float>& mix, double reference) {
    const size_t window = 2 * kRate / 100;
    std::vector<double> out;
    for (size_t at = 0; at + window <= mix.size(); at += window) {
        double sq = 0;
        for (size_t i = at; i < at + window; ++i) sq += static_cast<double>(mix[i]) * mix[i];
        out.push_back(std::sqrt(sq / window) / reference);
    }
    return out;
}
double Rms(const std::vector<float>& mix) {
    double sq = 0;
    for (float v : mix) sq += static_cast<double>(v) * v;
    return std::sqrt(sq / mix.size());
}

// The music switch and a scene change fade the music out and the next one in, instead of a step
// to silence and a step back.
TEST_F(SoundMix, TheMusicSwitchAndSceneChangesFadeInsteadOfCutting) {
    SoundM& lobby = Load("Lobby");
    Render(1.0);
    const double level = Rms(Render(2.0));
    ASSERT_GT(level, 0.02);

    lobby.SoundMute();  // effects off, so that only the music is heard
    Render(0.2);
    lobby.BGMMute();  // music off
    std::vector<double> off = Envelope(Render(0.6), level);
    EXPECT_GT(off[1], 0.4) << "still sounding 20 ms after the switch";
    EXPECT_LT(off[1 + 20], off[1]) << "falling";
    EXPECT_LT(off.back(), 0.001) << "silent after the fade";

    lobby.BGMMute();  // music on: the track starts over, rising from silence
    std::vector<double> on = Envelope(Render(0.6), level);
    EXPECT_LT(on[1], 0.2);
    EXPECT_GT(on[40], 0.4);

    // To the run: the lobby's music fades under the run's first track as it fades in.
    Render(1.0);
    engine->LoadSceneNow("Game");
    host->Step();
    EXPECT_EQ(device->mixer().sounding(), 2u) << "the lobby's track fading, the run's rising";
    std::vector<double> change = Envelope(Render(0.6), level);
    for (size_t w = 0; w < 30; ++w) EXPECT_GT(change[w], 0.2) << "no gap at " << w * 10 << " ms";
    EXPECT_EQ(device->mixer().sounding(), 1u);
}

}  // namespace
}  // namespace rb::test
