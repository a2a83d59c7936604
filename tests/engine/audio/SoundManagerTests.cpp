/*
 * Drives the sound manager inside a headless world and checks what reached its recording backend:
 * effects with their voices, loop volumes, the music's name and the resulting levels. The manager
 * is reached through a global instance tied to the running engine, so a new world comes first in
 * the fixture and gives each test default volumes. Tests act through the manager and read back
 * through heard().
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::SoundManager;

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() { engine::log::SetEcho(false); }
    ~SoundManagerTest() override { engine::log::SetEcho(true); }
    engine::HeadlessWorld world;
    // Must stay below world: members are built in declaration order, and Instance() has to be
    // asked once this test's engine exists.
    SoundManager& sounds = SoundManager::Instance();
    // Dereferences without a check, so it relies on the headless world giving the manager a
    // recording backend.
    engine::audio::RecordingAudio& heard() { return *sounds.recording(); }
};

TEST_F(SoundManagerTest, EachEngineStartsWithAFreshManager) {
    sounds.SetVolume(0.5F);
    engine::HeadlessWorld other;
    EXPECT_EQ(SoundManager::Instance().volume(), 1.0F);
}

TEST_F(SoundManagerTest, OneChannelIdKeepsOneVoice) {
    sounds.PlayCapped({"reelStop"}, "reels");
    sounds.PlayCapped({"reelStop"}, "reels");
    sounds.PlayCapped({"click"}, "UI");
    ASSERT_EQ(heard().effects().size(), 3U);
    EXPECT_EQ(heard().effects()[0].voice, heard().effects()[1].voice);
    EXPECT_NE(heard().effects()[0].voice, heard().effects()[2].voice);
}

TEST_F(SoundManagerTest, VolumesMultiplyOutAndMuteSilencesOnlyTheMusic) {
    sounds.PlayMusic({"lobby"}, 0.5F);
    sounds.SetVolume(0.5F);
    sounds.SetListenerVolume(0.5F);
    // The music's own 0.5, the global 0.5 and the listener's 0.5 give 0.125. Effects have no such
    // music factor, so they stand at 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(heard().musicVolume(), 0.125F);
    EXPECT_FLOAT_EQ(heard().effectVolume(), 0.25F);
    sounds.MuteMusic(true);
    EXPECT_EQ(heard().musicVolume(), 0.0F);
    EXPECT_FLOAT_EQ(heard().effectVolume(), 0.25F);
    // Muting brings the level to zero but keeps the track, so its name is still there.
    EXPECT_EQ(heard().music(), "lobby");
}

TEST_F(SoundManagerTest, PausedPlaysNoEffects) {
    sounds.Pause();
    sounds.PlayCapped({"win"}, "wins");
    EXPECT_TRUE(heard().effects().empty());
    EXPECT_TRUE(heard().paused());
    sounds.Resume();
    sounds.PlayCapped({"win"}, "wins");
    // One effect, not two: the request made during the pause was dropped rather than queued for
    // Resume.
    EXPECT_EQ(heard().effects().size(), 1U);
}

TEST_F(SoundManagerTest, ALoopKeepsItsOwnVolumeUnderTheGlobalOnesUntilStopped) {
    sounds.SetVolume(0.5F);
    sounds.PlayLoop({"spin"}, "SpinLoop", 0.8F);
    ASSERT_EQ(heard().effects().size(), 1U);
    EXPECT_TRUE(heard().effects()[0].loops);
    const int voice = heard().effects()[0].voice;
    // The loop's own 0.8 times the global 0.5. Setting its own volume to 0.5 below then gives
    // 0.25, which shows that the new value replaces 0.8 and does not multiply it.
    EXPECT_FLOAT_EQ(heard().loops().at(voice), 0.4F);
    sounds.SetLoopVolume("SpinLoop", 0.5F);
    EXPECT_FLOAT_EQ(heard().loops().at(voice), 0.25F);
    sounds.SetListenerVolume(0.5F);
    EXPECT_FLOAT_EQ(heard().loops().at(voice), 0.125F) << "a global change keeps the loop's own";
    EXPECT_FLOAT_EQ(heard().effectVolume(), 0.25F);
    sounds.StopLoop("SpinLoop");
    EXPECT_TRUE(heard().loops().empty());
    sounds.SetLoopVolume("SpinLoop", 1);  // nothing to set once stopped
    EXPECT_TRUE(heard().loops().empty());
}

TEST_F(SoundManagerTest, AnEffectOnALoopsIdCutsItAndPausedPlaysNoLoop) {
    sounds.PlayLoop({"spin"}, "UI", 1);
    sounds.PlayCapped({"stop"}, "UI");
    // Loops and capped effects share the channel ids, so an effect on "UI" takes the place of the
    // loop there.
    EXPECT_TRUE(heard().loops().empty());
    sounds.StopLoop("UI");  // the effect is not a loop: nothing to stop
    // The record holds the loop and the effect. It is a history of what was started, so stopping
    // or cutting a sound removes nothing from it.
    EXPECT_EQ(heard().effects().size(), 2U);
    sounds.Pause();
    sounds.PlayLoop({"spin"}, "SpinLoop", 1);
    EXPECT_TRUE(heard().loops().empty());
    EXPECT_EQ(heard().effects().size(), 2U);
}

TEST_F(SoundManagerTest, VolumesOutsideZeroToOneAreClamped) {
    sounds.SetVolume(3);
    EXPECT_EQ(sounds.volume(), 1.0F);
    sounds.SetVolume(-1);
    EXPECT_EQ(sounds.volume(), 0.0F);
    // NaN fails every ordered comparison, so a plain min/max clamp could let it through; it has to
    // end up as silence.
    sounds.SetListenerVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(sounds.listenerVolume(), 0.0F);
}

// A single dot inside a name is accepted, as in "win.big", while a leading dot, two dots in a row,
// either slash, a control character or an empty name is refused.
TEST(ClipNames, OnlyPlainNamesStayInsideTheSoundsFolder) {
    struct Case {
        const char* name;
        bool plain;
    };
    for (const Case& c :
         {Case{"bonus", true}, Case{"Reel Stop 2", true}, Case{"win.big", true}, Case{"", false},
          Case{"../secret", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{".hidden", false},
          Case{"a..b", false}, Case{"/etc/passwd", false}, Case{"x\ny", false}}) {
        EXPECT_EQ(engine::audio::IsPlainClipName(c.name), c.plain) << c.name;
    }
}

TEST_F(SoundManagerTest, AClipNameThatIsNotPlainIsRefusedWithALogLine) {
    engine::log::Capture log;
    sounds.PlayCapped({"../../etc/passwd"}, "UI");
    sounds.PlayMusic({"music/../../x"});
    EXPECT_TRUE(heard().effects().empty());
    EXPECT_TRUE(heard().music().empty());
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2U);
}

TEST_F(SoundManagerTest, TheRecordKeepsOnlyTheLatestEffects) {
    // Ten requests more than the record holds, so its size must stop at kKept.
    for (std::size_t i = 0; i < engine::audio::RecordingAudio::kKept + 10; ++i) {
        sounds.PlayCapped({"tick"}, "UI");
    }
    EXPECT_EQ(heard().effects().size(), engine::audio::RecordingAudio::kKept);
}

}  // namespace
