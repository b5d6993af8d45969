// AudioSystem: what the mixer back-end is told, the fall-back when no device opens, and clips.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "audio_helpers.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"

namespace {

using audio_test::RecordingBackend;
using audio_test::Tone;
using eng::AudioSource;
using eng::AudioSystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Drives audio sources through an engine whose back-end writes down its calls, then compares that
// log with the calls expected. Volume and mute are plain fields on the source, so a change to a
// running play reaches the back-end when a frame is stepped. The tests without the recorder start
// an engine on a driver that does not exist, use the SDL back-end directly, and read a saved clip
// back byte by byte.
constexpr double kFrame = 1.0 / 60;

class AudioSystemWithRecorder : public ::testing::Test {
protected:
    // Silence is requested before the engine is built, so no real device is opened for it. The
    // recorder is then handed over to the audio system, and only a plain pointer to it is kept.
    void SetUp() override {
        wasSilent_ = AudioSystem::silentRequested();
        AudioSystem::UseSilent(true);
        engine_ = std::make_unique<eng::Engine>();
        auto rec = std::make_unique<RecordingBackend>();
        rec_ = rec.get();
        engine_->Module<AudioSystem>().SetBackend(std::move(rec));
        obj_ = eng::CreateGameObject("speaker");
        src_ = obj_->AddComponent<AudioSource>();
        src_->clip = Tone(0.5, 1, "hit");
    }
    // The engine goes first, while silence is still requested; the recorder, object and source
    // pointers must not be used after it.
    void TearDown() override {
        engine_.reset();
        AudioSystem::UseSilent(wasSilent_);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Frame(kFrame);
    }

    std::unique_ptr<eng::Engine> engine_;
    RecordingBackend* rec_ = nullptr;
    eng::GameObject* obj_ = nullptr;
    AudioSource* src_ = nullptr;
    bool wasSilent_ = false;
};

TEST_F(AudioSystemWithRecorder, MuteSilencesARunningPlayWithoutStoppingIt) {
    src_->volume = 0.5f;
    src_->loop = true;
    src_->Play();
    src_->mute = true;
    Run(1);
    EXPECT_TRUE(src_->isPlaying());
    src_->mute = false;
    src_->volume = 2.0f;  // beyond full: full
    Run(1);
    // The exact list also proves that muting caused no halt and unmuting no second start. Each
    // frame with a changed volume or mute adds one gain line.
    EXPECT_THAT(rec_->log,
                ElementsAre("start 0 hit loop=1 gain=0.50", "gain 0 0.00", "gain 0 1.00"));
}

TEST_F(AudioSystemWithRecorder, AMutedSourceStartsSilentAndKeepsItsVoice) {
    src_->mute = true;
    src_->Play();
    // 40 frames are about 0.67 s, longer than the clip's 0.5 s.
    Run(40);  // past the end: the play is over, no halt needed
    src_->Play();
    EXPECT_THAT(rec_->log,
                ElementsAre("start 0 hit loop=0 gain=0.00", "start 0 hit loop=0 gain=0.00"));
}

TEST_F(AudioSystemWithRecorder, StopAndDestroyHaltTheVoiceAndDestroyGivesItBack) {
    src_->Play();
    src_->Stop();
    EXPECT_THAT(rec_->log, Contains("halt 0"));
    src_->Play();
    // Cleared so that the exact list below holds only what the destruction caused.
    rec_->log.clear();
    eng::Destroy(obj_);
    Run(1);
    EXPECT_THAT(rec_->log, ElementsAre("halt 0", "release 0"));
    EXPECT_EQ(engine_->Module<AudioSystem>().sourceCount(), 0u);
}

TEST_F(AudioSystemWithRecorder, OneShotsPlayOverTheSourceAndEndWithStop) {
    src_->volume = 0.5f;
    src_->Play();
    src_->PlayOneShot(Tone(1.0, 1, "coin"), 0.5f);
    src_->PlayOneShot(Tone(0.05, 1, "tick"));
    // The source's volume times the one-shot's own: 0.5 * 0.5 = 0.25. The recorder numbers
    // one-shots from 100, so the coin is 100 and the tick 101.
    EXPECT_THAT(rec_->log, Contains("oneshot 100 coin gain=0.25"));
    Run(12);  // 0.2 s: the tick is over, the coin and the source play on
    src_->mute = true;
    Run(1);
    EXPECT_THAT(rec_->log, Contains("gain 100 0.00"));
    // A finished one-shot must get no more calls, because a real back-end may have given its voice
    // to another sound by then.
    EXPECT_THAT(rec_->log, Not(Contains("gain 101 0.00")));
    rec_->log.clear();
    src_->Stop();
    EXPECT_THAT(rec_->log, ElementsAre("halt 0", "halt 100"));
}

TEST_F(AudioSystemWithRecorder, AOneShotDoesNotCountAsPlaying) {
    src_->PlayOneShot(src_->clip);
    EXPECT_FALSE(src_->isPlaying());
}

// The device cannot open: one warning line, then everything behaves as on the silent back-end.
TEST(AudioSystemFallback, ASoundDeviceThatDoesNotOpenFallsBackToSilent) {
    // SDL reads the driver name when its audio starts, so the setting below would have no effect
    // on audio that is already open.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio is already open in this process";
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const bool wasSilent = AudioSystem::silentRequested();
    AudioSystem::UseSilent(false);

    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    auto logger = spdlog::default_logger();
    logger->sinks().push_back(sink);
    {
        // The engine lives in its own scope, so it is gone before the sink is taken off and the
        // settings are restored.
        eng::Engine engine;
        auto* src = eng::CreateGameObject("speaker")->AddComponent<AudioSource>();
        src->clip = Tone(0.1);
        src->Play();
        EXPECT_STREQ(engine.Module<AudioSystem>().backendName(), "silent");
        EXPECT_TRUE(src->isPlaying());
        // Seven frames are about 0.117 s, just past the 0.1 s clip: a play must end on time even
        // without a device.
        for (int i = 0; i < 7; ++i) engine.Frame(kFrame);
        EXPECT_FALSE(src->isPlaying());
    }
    logger->sinks().pop_back();
    AudioSystem::UseSilent(wasSilent);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    int warnings = 0;
    for (const std::string& line : sink->last_formatted())
        if (line.find("AUDIO:") != std::string::npos &&
            line.find("without sound") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST(SdlMixerBackend, MixesEveryVoiceInTheEnginesMixerThroughTheDevice) {
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto backend = eng::SdlMixerBackend::Open();
    if (!backend) GTEST_SKIP() << "no SDL audio driver at all";
    auto mono = Tone(1.0, 1);
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(backend->AcquireVoice());
    std::sort(voices.begin(), voices.end());
    EXPECT_EQ(std::adjacent_find(voices.begin(), voices.end()), voices.end()) << "no voice twice";
    backend->Start(voices[0], mono, false, 1.0f, eng::AudioBus::Effects);
    backend->Start(voices[1], mono, true, 0.5f, eng::AudioBus::Music);
    EXPECT_EQ(backend->mixer().sounding(), 2u);

    // One-shots share a pool of sixteen: the seventeenth takes the oldest one's place.
    std::vector<int> shots;
    for (int i = 0; i < 17; ++i)
        shots.push_back(backend->StartOneShot(mono, 1.0f, eng::AudioBus::Effects));
    for (int v : shots) EXPECT_EQ(std::count(voices.begin(), voices.end(), v), 0);
    // Compared before the sort below, which loses the order in which the voices were handed out.
    EXPECT_EQ(shots[16], shots[0]);
    std::sort(shots.begin(), shots.begin() + 16);
    EXPECT_EQ(std::adjacent_find(shots.begin(), shots.begin() + 16), shots.begin() + 16);

    // A released voice is handed out again; its old play only fades.
    backend->ReleaseVoice(voices[1]);
    EXPECT_EQ(backend->AcquireVoice(), voices[1]);
    backend->HaltAll();
    backend->ReleaseUnusedClips();
}

TEST(AudioClip, KnowsItsLengthAndSavesAs16BitPcmWav) {
    auto clip = Tone(0.25, 2, "stereo");
    EXPECT_EQ(clip->frames(), 11025u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);

    const std::string path = ::testing::TempDir() + "audio_clip_test.wav";
    ASSERT_TRUE(clip->SaveWav(path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 44-byte header, then 11025 frames of two channels with two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 11025u * 4u);
    // Builds a little-endian number from its highest byte down; the cast to unsigned keeps bytes
    // above 127 from spreading their sign.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    auto s16 = [&](size_t at) {
        return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                                    (static_cast<uint8_t>(bytes[at + 1]) << 8));
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    // The channel count has only 16 bits, so the mask drops the two bytes of the next field.
    EXPECT_EQ(u32(22) & 0xFFFF, 2u);  // channels
    EXPECT_EQ(u32(24), 44100u);       // sample rate
    EXPECT_EQ(u32(28), 44100u * 4u);  // bytes per second
    EXPECT_EQ(u32(40), 11025u * 4u);  // data bytes
    // Samples are interleaved, so index 7 is the right channel of frame 3, stored at byte 58.
    EXPECT_EQ(s16(44 + 2 * 7), (*clip->samples())[7]);
    std::remove(path.c_str());
}

}  // namespace
