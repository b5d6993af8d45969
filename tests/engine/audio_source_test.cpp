// AudioSource: playing state follows the clip's length in real time, the same on the silent
// back-end and on SDL2_mixer (SDL's dummy device here).
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_helpers.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

using audio_test::Tone;
using eng::AudioSource;
using eng::AudioSystem;

// Every simulated frame advances the engine by this fixed step, so n frames are n / 60 seconds and
// the play lengths below do not depend on the machine's speed.
constexpr double kFrame = 1.0 / 60;

// The parameter is true for the silent back-end and false for the mixer; every test runs once with
// each and must see the same playing state.
class AudioSourceOnEachBackend : public ::testing::TestWithParam<bool> {
protected:
    // The back-end must be chosen before the engine is built. The earlier choice is remembered
    // because the flag is static and outlives this test.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real speaker in tests
        wasSilent_ = AudioSystem::silentRequested();
        AudioSystem::UseSilent(GetParam());
        engine_ = std::make_unique<eng::Engine>();
        obj_ = eng::CreateGameObject("speaker");
        src_ = obj_->AddComponent<AudioSource>();
    }
    // The engine and its audio module go before the process-wide choice is put back.
    void TearDown() override {
        engine_.reset();
        AudioSystem::UseSilent(wasSilent_);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Frame(kFrame);
    }
    const char* BackendName() { return engine_->Module<AudioSystem>().backendName(); }

    std::unique_ptr<eng::Engine> engine_;
    // The object and source belong to the engine; these pointers are not usable after it is reset.
    eng::GameObject* obj_ = nullptr;
    AudioSource* src_ = nullptr;
    bool wasSilent_ = false;
};

TEST_P(AudioSourceOnEachBackend, UsesTheBackendThatWasChosen) {
    EXPECT_STREQ(BackendName(), GetParam() ? "silent" : "sdl_mixer");
}

TEST_P(AudioSourceOnEachBackend, IsPlayingLastsAsLongAsTheClipInRealTime) {
    src_->clip = Tone(0.5);
    src_->Play();
    EXPECT_TRUE(src_->isPlaying());
    eng::Time::SetTimeScale(0);  // a paused game does not hold the sound back
    Run(29);                     // 0.483 s
    EXPECT_TRUE(src_->isPlaying());
    // Position follows elapsed time even at time scale 0: 29 / 60 is about 0.483 s. Once the 0.5 s
    // clip has ended, the position reads 0 again instead of staying at the end.
    EXPECT_NEAR(src_->time(), 29 * kFrame, 1e-6);
    Run(2);  // 0.517 s
    EXPECT_FALSE(src_->isPlaying());
    EXPECT_EQ(src_->time(), 0);
}

TEST_P(AudioSourceOnEachBackend, ALoopingSourcePlaysUntilStopped) {
    src_->clip = Tone(0.2, 2);
    src_->loop = true;
    src_->Play();
    Run(63);  // 1.05 s: five passes and a quarter
    EXPECT_TRUE(src_->isPlaying());
    // The position wraps at the clip length: 1.05 s minus five passes of 0.2 s leaves 0.05 s.
    EXPECT_NEAR(src_->time(), 0.05, 1e-6);
    src_->Stop();
    EXPECT_FALSE(src_->isPlaying());
    Run(1);
    EXPECT_FALSE(src_->isPlaying());
}

TEST_P(AudioSourceOnEachBackend, PlayRestartsFromTheBeginning) {
    src_->clip = Tone(0.5);
    src_->Play();
    Run(24);  // 0.4 s
    // The second call moves the start point, so the earlier 0.4 s no longer count. After 18 frames
    // the position is 0.3 s; 13 more make 31 frames, about 0.517 s, past the end of the clip.
    src_->Play();
    Run(18);  // 0.3 s after the restart, 0.7 s after the first start
    EXPECT_TRUE(src_->isPlaying());
    EXPECT_NEAR(src_->time(), 0.3, 1e-6);
    Run(13);
    EXPECT_FALSE(src_->isPlaying());
}

TEST_P(AudioSourceOnEachBackend, AClipChangedDuringAPlayDoesNotCutIt) {
    src_->clip = Tone(0.5);
    src_->Play();
    // A play keeps the length of the clip it began with. Were the new 0.1 s clip consulted, the
    // source would have ended by 0.2 s.
    src_->clip = Tone(0.1);
    Run(12);  // 0.2 s: past the new clip's length, within the playing one
    EXPECT_TRUE(src_->isPlaying());
}

TEST_P(AudioSourceOnEachBackend, StopsWhenTheObjectOrTheComponentIsSwitchedOff) {
    struct Case {
        const char* what;
        void (*off)(eng::GameObject& obj, AudioSource& src);
        void (*on)(eng::GameObject& obj, AudioSource& src);
    };
    // Each case pairs a way to switch the source off with its reverse. The parent case leaves the
    // object's own flag alone, so it proves that an inactive ancestor is enough to stop the sound.
    const Case cases[] = {
        {"object", [](eng::GameObject& o, AudioSource&) { o.SetActive(false); },
         [](eng::GameObject& o, AudioSource&) { o.SetActive(true); }},
        {"parent",
         [](eng::GameObject& o, AudioSource&) {
             o.transform().parent()->gameObject().SetActive(false);
         },
         [](eng::GameObject& o, AudioSource&) {
             o.transform().parent()->gameObject().SetActive(true);
         }},
        {"component", [](eng::GameObject&, AudioSource& s) { s.SetEnabled(false); },
         [](eng::GameObject&, AudioSource& s) { s.SetEnabled(true); }},
    };
    eng::GameObject* parent = eng::CreateGameObject("parent");
    obj_->transform().SetParent(&parent->transform(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        src_->clip = Tone(1.0);
        // Looping rules out the clip's natural end as the reason why the source stops.
        src_->loop = true;
        src_->Play();
        Run(1);
        // No frame runs between the switch and the check, so the stop has to happen at once.
        c.off(*obj_, *src_);
        EXPECT_FALSE(src_->isPlaying());
        src_->Play();  // an inactive source does not start
        EXPECT_FALSE(src_->isPlaying());
        c.on(*obj_, *src_);
        EXPECT_FALSE(src_->isPlaying()) << "switching back on does not resume";
    }
}

TEST_P(AudioSourceOnEachBackend, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    eng::GameObject* later = eng::CreateGameObject("later");
    // Switched off before the source is added, so that clip and playOnAwake are set before the
    // first activation, the moment that reads them.
    later->SetActive(false);
    auto* src = later->AddComponent<AudioSource>();
    src->clip = Tone(0.3);
    src->playOnAwake = true;
    Run(1);
    EXPECT_FALSE(src->isPlaying());
    // The play begins inside this call, without waiting for a frame.
    later->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
}

TEST_P(AudioSourceOnEachBackend, WithoutAClipNothingPlays) {
    src_->Play();
    EXPECT_FALSE(src_->isPlaying());
    // A null clip is accepted and ignored, just as Play is on a source that has none.
    src_->PlayOneShot(nullptr);
    Run(1);
    EXPECT_FALSE(src_->isPlaying());
}

// The generator turns the parameter into a readable suffix, so a failure names its back-end
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceOnEachBackend, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Silent" : "SdlMixer"; });

}  // namespace
