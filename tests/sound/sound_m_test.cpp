// SoundM in the real scenes: the music each scene starts, both settings and their marks, the
// effects and the hit-sound restart rule, heard through a back-end that records what it is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio_helpers.h"
#include "engine/platform/PlayerPrefs.h"
#include "scenes/SceneFixture.h"
#include "sound/SoundM.h"

namespace rb::test {
namespace {

using namespace eng;

class SoundMTest : public SceneFixture {
protected:
    audio_test::RecordingBackend* device = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        auto backend = std::make_unique<audio_test::RecordingBackend>();
        device = backend.get();
        engine->Module<AudioSystem>().SetBackend(std::move(backend));
        WriteJson::CreatePersistent();
    }

    // Loads a scene with the given settings saved (1 = off) and runs its first frame.
    SoundM& Load(const char* scene, int musicOff, int effectsOff) {
        WriteJson::instance->SetBigInt(SaveKeys::BgmSoundOnOffNum, musicOff);
        WriteJson::instance->SetBigInt(SaveKeys::SoundOnOffNum, effectsOff);
        engine->LoadSceneNow(scene);
        host->Step();
        EXPECT_NE(SoundM::instance, nullptr);
        return *SoundM::instance;
    }

    // How often the device was told to start `clip` since the last Clear.
    int Starts(const std::string& clip) const {
        return static_cast<int>(
            std::count_if(device->log.begin(), device->log.end(), [&](const std::string& l) {
                return l.rfind("start ", 0) == 0 && l.find(" " + clip + " ") != std::string::npos;
            }));
    }
    int MusicStarts() const {
        return Starts("bgmSound01") + Starts("bgmSound02") + Starts("bgmSound03") +
               Starts("bgmSoundLobby");
    }
    static bool Muted(const Ref<AudioSource>& s) { return s.Get() && s->mute; }
};

TEST_F(SoundMTest, EachSceneStartsItsOwnMusic) {
    SoundM& lobby = Load("Lobby", 0, 0);
    EXPECT_EQ(lobby.PlayingMusic(), lobby.bgmSoundLobby.Get());
    EXPECT_EQ(MusicStarts(), 1);

    device->log.clear();
    SoundM& run = Load("Game", 0, 0);
    AudioSource* track = run.PlayingMusic();
    ASSERT_NE(track, nullptr);
    EXPECT_NE(track, run.bgmSoundLobby.Get());
    EXPECT_EQ(Starts("bgmSoundLobby"), 0);
    EXPECT_EQ(MusicStarts(), 1);
    EXPECT_FALSE(track->mute);
}

TEST_F(SoundMTest, MusicOffAtStartPlaysNoTrackUntilSwitchedOn) {
    SoundM& sound = Load("Game", 1, 0);
    EXPECT_EQ(MusicStarts(), 0);
    EXPECT_TRUE(Muted(sound.bgmSound01) && Muted(sound.bgmSound02) && Muted(sound.bgmSound03));

    sound.BGMMute();
    EXPECT_EQ(sound.bgmSoundOnOffNum, 0);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::BgmSoundOnOffNum), "0");
    EXPECT_EQ(MusicStarts(), 1);
    EXPECT_EQ(Starts("bgmSoundLobby"), 0);
    ASSERT_NE(sound.PlayingMusic(), nullptr);
    EXPECT_FALSE(sound.PlayingMusic()->mute);
    EXPECT_EQ(Starts("uISound"), 1);  // the button's own sound

    // Off again: the track runs on, silently, and the setting is saved for the next scene.
    AudioSource* track = sound.PlayingMusic();
    sound.BGMMute();
    EXPECT_TRUE(track->isPlaying());
    EXPECT_TRUE(track->mute);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::BgmSoundOnOffNum), "1");
}

TEST_F(SoundMTest, WithEffectsOffNothingButTheMusicSounds) {
    SoundM& sound = Load("Lobby", 0, 1);
    EXPECT_TRUE(sound.soundMute);
    device->log.clear();
    sound.UISound();
    sound.UISoundButton();
    sound.AttSound();
    sound.AttSound01();
    sound.ItemEat();
    sound.SuJump();
    sound.CoinSound();
    sound.CoinSound01();
    sound.StepSound();
    sound.BGMMute();  // the music changes without the button sound
    EXPECT_EQ(device->log.size(),
              std::count_if(device->log.begin(), device->log.end(),
                            [](const std::string& l) { return l.rfind("start ", 0) != 0; }));
    EXPECT_EQ(sound.bgmSoundOnOffNum, 1);

    sound.SoundMute();  // effects back on: saved, and the button sound confirms it
    EXPECT_FALSE(sound.soundMute);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::SoundOnOffNum), "0");
    EXPECT_EQ(Starts("uISound"), 1);
    sound.SoundMute();
    EXPECT_TRUE(sound.soundMute);
    EXPECT_EQ(Starts("uISound"), 1);
}

// The lobby asks for its first menu sound while it starts, before the sound manager's own start:
// with effects off it stays silent all the same.
TEST_F(SoundMTest, TheLobbysStartPlaysAnEffectOnlyWhileEffectsAreOn) {
    Load("Lobby", 0, 0);
    EXPECT_GE(Starts("uISound"), 1) << "the start's menu sound, with effects on";

    device->log.clear();
    Load("Lobby", 0, 1);
    host->RunSeconds(0.5);
    const int effects = static_cast<int>(
        std::count_if(device->log.begin(), device->log.end(), [](const std::string& l) {
            return l.rfind("start ", 0) == 0 && l.find(" music") == std::string::npos;
        }));
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(Starts("bgmSoundLobby"), 1) << "the music plays on";
}

TEST_F(SoundMTest, TheOffMarksFollowTheSettings) {
    SoundM& sound = Load("Lobby", 1, 1);
    GameObject* musicMark = CreateGameObject("bgmSoundOff");
    GameObject* effectsMark = CreateGameObject("soundOff");
    sound.bgmSoundOff = musicMark->ref();
    sound.soundOff = effectsMark->ref();
    sound.BGMMute();
    sound.SoundMute();
    EXPECT_FALSE(musicMark->activeSelf());
    EXPECT_FALSE(effectsMark->activeSelf());
    sound.BGMMute();
    sound.SoundMute();
    EXPECT_TRUE(musicMark->activeSelf());
    EXPECT_TRUE(effectsMark->activeSelf());
}

TEST_F(SoundMTest, RapidHitsRestartAHitSoundOnceUntilItEnds) {
    SoundM& sound = Load("Game", 0, 0);
    device->log.clear();
    for (int hit = 0; hit < 5; ++hit) {
        sound.AttSound();
        host->Step();
    }
    EXPECT_EQ(Starts("attSound"), 2) << "the first hit and one restart";
    EXPECT_TRUE(sound.attSoundCount);

    // The other hit sound keeps its own flag.
    sound.AttSound01();
    sound.AttSound01();
    sound.AttSound01();
    EXPECT_EQ(Starts("attSound01"), 2);

    // Once it has played to its end, the next hit starts it afresh and clears the flag.
    ASSERT_TRUE(host->RunUntil([&] { return !sound.attSound->isPlaying(); }, 5));
    sound.AttSound();
    EXPECT_EQ(Starts("attSound"), 3);
    EXPECT_FALSE(sound.attSoundCount);
}

TEST_F(SoundMTest, TheRunningGirlsFootstepsPlayTheStepSound) {
    Load("Game", 0, 0);
    device->log.clear();
    host->RunSeconds(1.0);  // two strides of running
    EXPECT_GE(Starts("stepSound"), 3);
    EXPECT_LE(Starts("stepSound"), 5);
}

}  // namespace
}  // namespace rb::test
