// The sound slots on the real audio add-on (a null ALSA device when headless).
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include "runtime/sound_slots.h"
#include "sound_fixture.h"

namespace {

class SoundAllegro : public ::testing::Test {
 protected:
  T_SOUND_WAV_DIR wavs;

  static void SetUpTestSuite() { ASSERT_TRUE(al_init()); }
  // A null backend selects the built-in one, so a fake set by another test cannot stay in use.
  void SetUp() override { sound_set_backend(nullptr); }
  void TearDown() override { sound_shutdown(); }

  // A frequency of 0 sets no upper limit on the output rate.
  void start(int frequency = 0, bool single = false) {
    ASSERT_EQ(sound_init(68, frequency, single, 0.8f), 0);
    ASSERT_TRUE(sound_ready());
  }
};

TEST_F(SoundAllegro, StartsOnTheFirstRateTheDeviceTakes) {
  start();
  int hz = sound_frequency();
  // Which of the three it is depends on the machine, so each is accepted.
  EXPECT_TRUE(hz == 96000 || hz == 48000 || hz == 44100) << hz;
  sound_shutdown();
  // 44100 as the limit rules out the two higher rates and leaves one choice.
  start(44100);
  EXPECT_EQ(sound_frequency(), 44100);
}

TEST_F(SoundAllegro, RateBelowEveryChoiceLeavesAudioOff) {
  EXPECT_EQ(sound_init(68, 22050, false, 1.0f), 3);
  EXPECT_FALSE(sound_ready());
  // With audio off a load reports 1, and the play and update after it must simply do nothing.
  EXPECT_EQ(sound_load(0, wavs.wav("a").c_str()), 1);
  sound_play(0, 1, 0, 1, false);
  sound_update();
  start();  // and it can still start afterwards
}

TEST_F(SoundAllegro, LoadsWavAndRejectsOthers) {
  start();
  EXPECT_EQ(sound_load(0, wavs.wav("a").c_str()), 0);
  EXPECT_EQ(sound_load(16, wavs.wav("mono48k", 4800, 48000).c_str()), 0);
  EXPECT_EQ(sound_load(1, wavs.file("junk.wav", "RIFF\x04\0\0\0WAVE").c_str()), 4);
  EXPECT_EQ(sound_load(2, (wavs.dir / "missing.wav").c_str()), 4);
  EXPECT_EQ(sound_load(0, wavs.wav("b").c_str()), 3);
  // Valid slots are 0 to 67, so 68 is the first one outside.
  EXPECT_EQ(sound_load(68, wavs.wav("c").c_str()), 2);
}

TEST_F(SoundAllegro, PlaysEveryWayAndSurvivesFrequencyChanges) {
  start();
  ASSERT_EQ(sound_load(0, wavs.wav("a").c_str()), 0);
  ASSERT_EQ(sound_load(1, wavs.wav("b").c_str()), 0);
  // A real device cannot report what was heard, so these calls only have to get through, here with
  // the pan at both edges and speeds from 0.5 to 16.
  sound_play(0, 0.5f, -1.0f, 16.0f, false);
  sound_play(1, 1.0f, 1.0f, 0.5f, true);
  sound_play(1, 0.9f, 0.0f, 1.0f, true);  // restart
  sound_single_channel_on();
  sound_play(0, 1.0f, 0.0f, 1.0f, false);
  sound_single_channel_off();
  sound_block_for(0.3);
  sound_play(1, 1, 0, 1, false);
  sound_update();
  sound_stop(0);

  ASSERT_EQ(sound_set_frequency(44100), 0);
  EXPECT_EQ(sound_frequency(), 44100);
  sound_play(1, 1, 0, 1, true);  // voices attach to the new mixer
  sound_update();
  sound_stop_all();

  // A rate that cannot be met leaves audio off instead of going back to the old output.
  EXPECT_EQ(sound_set_frequency(22050), 2);
  EXPECT_FALSE(sound_ready());
  sound_play(1, 1, 0, 1, true);
  sound_shutdown();

  start();  // re-init after shutdown, codecs included
  EXPECT_EQ(sound_load(0, wavs.wav("a").c_str()), 0);
  sound_play(0, 1, 0, 1, false);
  // Unloading empties the slots, so slot 0 takes a sample again where it would otherwise answer 3.
  sound_unload_all();
  EXPECT_EQ(sound_load(0, wavs.wav("a").c_str()), 0);
}

}  // namespace
