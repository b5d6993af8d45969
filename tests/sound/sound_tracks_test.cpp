// Music in memory: a scene lists several tracks and plays one; only the playing track's samples
// exist, made on a worker thread as the sound device's mixer does it, and let go when it stops.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "art/sound/SoundBook.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerBackend.h"
#include "scenes/SceneFixture.h"
#include "sound/SoundM.h"

namespace rb::test {
namespace {

using namespace eng;

// The mixer as the sound device runs it: clips made on demand are made off the game's thread.
class DeviceMixer : public MixerBackend {
public:
    DeviceMixer() : MixerBackend(Mixer::Def{.waitForClips = false}) {}
};

double Rms(const std::vector<int16_t>& pcm) {
    double sq = 0;
    for (int16_t v : pcm) sq += double(v) * v;
    return pcm.empty() ? 0 : std::sqrt(sq / double(pcm.size()));
}

// Renders device buffers until `done` holds or ten seconds of wall time pass (a worker makes the
// track meanwhile); the rendered buffers are returned.
template <typename Done>
std::vector<int16_t> RenderUntil(Mixer& mixer, Done done) {
    std::vector<int16_t> out, buffer(2 * 1024);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
        mixer.Render(buffer.data(), 1024);
        out.insert(out.end(), buffer.begin(), buffer.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return out;
}

class SoundTracks : public SceneFixture {
protected:
    DeviceMixer* device = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        auto backend = std::make_unique<DeviceMixer>();
        device = backend.get();
        engine->Module<AudioSystem>().SetBackend(std::move(backend));
        WriteJson::CreatePersistent();
        WriteJson::instance->SetBigInt(SaveKeys::BgmSoundOnOffNum, 0);
        WriteJson::instance->SetBigInt(SaveKeys::SoundOnOffNum, 0);
    }

    // The clips of every track that have samples in memory now.
    static int ResidentTracks() {
        int n = 0;
        for (const auto& name : SoundBook::MusicNames()) n += SoundBook::Get(name)->resident();
        return n;
    }
};

TEST_F(SoundTracks, OnlyThePlayingTrackIsHeldAndTheLastSceneTrackGoesWhenItEnds) {
    engine->LoadSceneNow("Lobby");
    host->Step();
    const AudioClip& lobby = *SoundM::instance->bgmSoundLobby->clip;
    const std::vector<int16_t> heard = RenderUntil(
        device->mixer(), [&] { return lobby.resident() && device->mixer().sounding() > 0; });
    const std::vector<int16_t> more = RenderUntil(device->mixer(), [&, n = 0]() mutable {
        return ++n > 20;  // about half a second of the track
    });
    EXPECT_TRUE(lobby.resident());
    EXPECT_EQ(ResidentTracks(), 1);
    EXPECT_GT(Rms(more), 300) << "the lobby's music is heard once made";

    LoadGame();
    host->Step();
    AudioSource* track = SoundM::instance->PlayingMusic();
    ASSERT_NE(track, nullptr);
    RenderUntil(device->mixer(), [&] { return track->clip->resident(); });
    RenderUntil(device->mixer(), [&, n = 0]() mutable { return ++n > 30; });  // the fade-out
    device->ReleaseUnusedClips();
    EXPECT_TRUE(track->clip->resident());
    EXPECT_FALSE(lobby.resident()) << "the lobby's track went with its play";
    EXPECT_EQ(ResidentTracks(), 1) << "the run's other two tracks were never made";
}

TEST(SoundTrackClips, APlayEndedOrHaltedBeforeItsClipIsMadeLeavesNothingBehind) {
    struct Case {
        const char* what;
        AudioClip::Maker make;
        bool halt;
    };
    const std::vector<Case> cases = {
        {"halted while made", [] { return AudioClip::Samples(2 * 4410, 1000); }, true},
        {"a making that gives nothing", [] { return AudioClip::Samples{}; }, false},
        {"a making that throws",
         []() -> AudioClip::Samples { throw std::runtime_error("no memory"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = std::make_shared<const AudioClip>("track", 2, 4410, c.make);
        Mixer mixer(Mixer::Def{.waitForClips = false});
        mixer.Start(0, clip, /*loop=*/true, 1, AudioBus::Music);
        if (c.halt) mixer.Halt(0);
        RenderUntil(mixer, [&] { return mixer.sounding() == 0; });
        EXPECT_EQ(mixer.sounding(), 0u) << "the play ends instead of waiting or looping forever";
        mixer.Collect();
        EXPECT_FALSE(clip->resident() && c.halt) << "its samples go with the play";
    }
}

// A process that ends while a track is made (a test, a quit at a scene change) must not leave the
// making running into the exit, where what it uses is already gone: the mixer waits for it.
TEST(SoundTrackClips, AMixerGoesOnlyAfterTheMakingsItStartedAreOver) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto clip = std::make_shared<const AudioClip>("track", 2, 4410, [finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        finished->store(true);
        return AudioClip::Samples(2 * 4410, 1000);
    });
    {
        Mixer mixer(Mixer::Def{.waitForClips = false});
        mixer.Start(0, clip, /*loop=*/true, 1, AudioBus::Music);
        mixer.Halt(0);
    }
    EXPECT_TRUE(finished->load());
}

}  // namespace
}  // namespace rb::test
