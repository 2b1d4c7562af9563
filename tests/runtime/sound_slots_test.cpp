// Slot and voice bookkeeping, checked on the recording device.
#include <gtest/gtest.h>

#include "runtime/sound_backend_fake.h"
#include "runtime/sound_slots.h"
#include "sound_fixture.h"

namespace {

// A device fault, the frequency asked for and the code it must give.
struct T_FAILURE {
  const char* name;
  // Sets the fault on the global fake, so it has to run after sound_fake_install(), which starts
  // each case on a fresh device.
  void (*arrange)();
  int frequency;
  int code;
};

// Runs the slots on a fake device that counts its live objects and records each play, so a test
// can see which voice plays what. The tests share start(), which loads slots 3 and 4 and sets the
// volume to one half.
class SoundSlots : public ::testing::Test {
 protected:
  T_SOUND_WAV_DIR wavs;
  std::string a, b;

  void SetUp() override {
    sound_fake_install();
    a = wavs.wav("a");
    b = wavs.wav("b");
  }
  void TearDown() override { sound_fake_remove(); }

  void start(bool single = false) {
    // The fake accepts rates up to max_hz, so 96000 lets every choice through.
    sound_fake.max_hz = 96000;
    ASSERT_EQ(sound_init(68, 0, single, 0.5f), 0);
    ASSERT_EQ(sound_load(3, a.c_str()), 0);
    ASSERT_EQ(sound_load(4, b.c_str()), 0);
  }
  // Each voice that is playing adds 1, so the sum is the number of voices sounding now.
  static int busy() {
    int n = 0;
    for (bool p : sound_fake.playing) n += p;
    return n;
  }
  // Holds after a failed start as well as after a shutdown: whatever was built before the failing
  // step has to be taken down again.
  static void expect_nothing_live() {
    EXPECT_FALSE(sound_ready());
    EXPECT_EQ(sound_fake.voices, 0);
    EXPECT_EQ(sound_fake.mixers, 0);
    EXPECT_EQ(sound_fake.channels, 0);
    EXPECT_EQ(sound_fake.samples, 0);
    EXPECT_EQ(busy(), 0);
  }
};

TEST_F(SoundSlots, InitFailuresLeaveAudioOffAndNothingBehind) {
  // The codes follow the order in which the output is built, from 1 for the install to 5 for the
  // attach. A failing voice n gives 1000 + n, so at 1031 the voices 0 to 30 already exist and must
  // be released.
  const T_FAILURE cases[] = {
      {"install", [] { sound_fake.fail_install = true; }, 0, 1},
      {"codecs", [] { sound_fake.fail_codecs = true; }, 0, 2},
      {"no rate allowed", [] {}, 22050, 3},
      {"device refuses all", [] { sound_fake.max_hz = 32000; }, 0, 3},
      {"mixer", [] { sound_fake.fail_mixer = true; }, 0, 4},
      {"attach", [] { sound_fake.fail_attach = true; }, 0, 5},
      {"voice 0", [] { sound_fake.fail_channel = 0; }, 0, 1000},
      {"voice 31", [] { sound_fake.fail_channel = 31; }, 0, 1031},
  };
  for (const T_FAILURE& c : cases) {
    SCOPED_TRACE(c.name);
    sound_fake_install();
    c.arrange();
    EXPECT_EQ(sound_init(68, c.frequency, false, 1.0f), c.code);
    expect_nothing_live();
    EXPECT_FALSE(sound_fake.installed);
    // Silent from here on.
    EXPECT_EQ(sound_load(3, a.c_str()), 1);
    sound_play(3, 1, 0, 1, false);
    sound_block_for(1.0);
    sound_update();
    EXPECT_TRUE(sound_fake.played.empty());
    // Changing the rate does not start audio that is off; it answers 1 and the frequency stays 0.
    EXPECT_EQ(sound_set_frequency(44100), 1);
    EXPECT_EQ(sound_frequency(), 0);
  }
}

TEST_F(SoundSlots, OutputRateIsFirstAllowedAndAccepted) {
  struct Case {
    // The configured rate is a ceiling, and 0 means none. The choices are tried from 96000 down
    // through 48000 to 44100: a ceiling of 50000 skips the first and gives 48000, and a ceiling of
    // 96000 on a device that stops at 48000 gives 48000 too.
    int configured, device_max, expected;
  } cases[] = {
      {0, 96000, 96000},     {0, 48000, 48000},     {0, 44100, 44100},     {48000, 96000, 48000},
      {50000, 96000, 48000}, {44100, 96000, 44100}, {96000, 48000, 48000}, {100000, 96000, 96000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.configured << " on " << c.device_max);
    sound_fake_install();
    sound_fake.max_hz = c.device_max;
    ASSERT_EQ(sound_init(68, c.configured, false, 1.0f), 0);
    EXPECT_EQ(sound_frequency(), c.expected);
    // Where a higher rate was refused first, the attempt must not leave a second output behind.
    EXPECT_EQ(sound_fake.voices, 1);
  }
}

TEST_F(SoundSlots, LoadChecksInOrderAndKeepsTheOldSample) {
  EXPECT_EQ(sound_load(0, a.c_str()), 1);  // not ready
  start();
  EXPECT_EQ(sound_load(-1, a.c_str()), 2);
  EXPECT_EQ(sound_load(68, a.c_str()), 2);
  // Slot 3 is already filled by start(). The refusal keeps that sample, which the recorded path at
  // the end confirms.
  EXPECT_EQ(sound_load(3, b.c_str()), 3);
  EXPECT_EQ(sound_load(5, (wavs.dir / "missing.wav").c_str()), 4);
  EXPECT_EQ(sound_load(6, nullptr), 4);
  // 67 is the last of the 68 slots.
  EXPECT_EQ(sound_load(67, a.c_str()), 0);

  sound_play(3, 1, 0, 1, false);
  sound_play(5, 1, 0, 1, false);  // left empty by the failed load
  ASSERT_EQ(sound_fake.played.size(), 1u);
  EXPECT_EQ(sound_fake.played[0].path, a);
}

TEST_F(SoundSlots, PlayPassesScaledGainPanSpeedLoop) {
  start();
  sound_play(3, 0.5f, -0.25f, 2.0f, true);
  // The volume is multiplied into the gain when a sound starts: the play above gets 0.5 x 0.5 =
  // 0.25, the next one 0.75 x 1 = 0.75.
  sound_set_volume(1.0f);
  sound_play(4, 0.75f, 3.0f, 0.5f, false);  // pan beyond the right edge
  ASSERT_EQ(sound_fake.played.size(), 2u);
  const T_SOUND_FAKE_PLAY& p = sound_fake.played[0];
  EXPECT_EQ(p.slot, 3);
  EXPECT_FLOAT_EQ(p.gain, 0.25f);
  EXPECT_FLOAT_EQ(p.pan, -0.25f);
  EXPECT_FLOAT_EQ(p.speed, 2.0f);
  EXPECT_TRUE(p.loop);
  const T_SOUND_FAKE_PLAY& q = sound_fake.played[1];
  EXPECT_FLOAT_EQ(q.gain, 0.75f);
  // A pan of 3 is cut to the edge at 1.
  EXPECT_FLOAT_EQ(q.pan, 1.0f);
  EXPECT_FALSE(q.loop);
}

TEST_F(SoundSlots, MultiChannelRestartsASlotAndMixesOthers) {
  start();
  sound_play(3, 1, 0, 1, false);
  sound_play(3, 1, 0, 1, false);
  EXPECT_EQ(busy(), 1);  // restarted, not doubled
  // Both plays reached the device, so the second took the place of the first and was not dropped.
  EXPECT_EQ(sound_fake.played.size(), 2u);
  sound_play(4, 1, 0, 1, false);
  EXPECT_EQ(busy(), 2);

  sound_stop(3);
  EXPECT_EQ(busy(), 1);
  // The last recorded play is slot 4's, so stopping slot 3 ended the right voice.
  EXPECT_TRUE(sound_fake.playing[sound_fake.played.back().channel]);
  sound_stop_all();
  EXPECT_EQ(busy(), 0);
}

TEST_F(SoundSlots, SingleChannelCutsEverythingElse) {
  start(true);
  EXPECT_TRUE(sound_single_channel());
  sound_play(3, 1, 0, 1, true);
  sound_play(4, 1, 0, 1, true);
  EXPECT_EQ(busy(), 1);
  EXPECT_TRUE(sound_fake.playing[sound_fake.played.back().channel]);

  sound_single_channel_off();
  EXPECT_FALSE(sound_single_channel());
  sound_play(3, 1, 0, 1, true);
  // Slot 4 is still looping, and with the mode off slot 3 joins it.
  EXPECT_EQ(busy(), 2);
  sound_single_channel_on();
  // In single-channel mode the new play cuts slot 4 and slot 3's own loop, which leaves one voice.
  sound_play(3, 1, 0, 1, false);
  EXPECT_EQ(busy(), 1);
}

TEST_F(SoundSlots, AllVoicesBusyRefusesUntilOneFinishes) {
  start();
  // A slot played again reuses its voice, so filling every voice takes as many slots as there are
  // voices.
  for (int s = 10; s < 10 + SOUND_VOICES; s++) ASSERT_EQ(sound_load(s, a.c_str()), 0);
  for (int s = 10; s < 10 + SOUND_VOICES; s++) sound_play(s, 1, 0, 1, true);
  EXPECT_EQ(busy(), SOUND_VOICES);
  sound_play(4, 1, 0, 1, false);
  // The play is dropped: no running sound is cut for it and nothing reaches the device.
  EXPECT_EQ(sound_fake.played.size(), static_cast<size_t>(SOUND_VOICES));

  // This ends the sound on the device only; the slots learn of it in the next sound_update(), so
  // voice 5 cannot be used again before that.
  sound_fake_finish(5);
  sound_update();  // frees the finished voice
  sound_play(4, 1, 0, 1, false);
  ASSERT_EQ(sound_fake.played.size(), static_cast<size_t>(SOUND_VOICES) + 1);
  EXPECT_EQ(sound_fake.played.back().channel, 5);
  EXPECT_EQ(sound_fake.played.back().slot, 4);
}

TEST_F(SoundSlots, BlockRefusesNewSoundsForItsFrames) {
  start();
  // 0.125 and 0.375 are exact in binary, so three frames bring the timer to exactly zero.
  sound_fake.frame_seconds = 0.125;
  sound_block_for(0.375);
  // The two plays come with 0.375 s and 0.25 s left, so both are refused.
  for (int frame = 0; frame < 2; frame++) {
    sound_play(3, 1, 0, 1, false);
    sound_update();
  }
  EXPECT_TRUE(sound_fake.played.empty());
  sound_update();  // third frame runs the timer out
  sound_play(3, 1, 0, 1, false);
  EXPECT_EQ(sound_fake.played.size(), 1u);

  // Zero, negative and NaN times set no block, so all three plays go through and bring the count
  // from 1 to 4.
  for (double bad : {0.0, -1.0, std::nan("")}) {
    sound_block_for(bad);
    sound_play(4, 1, 0, 1, false);
  }
  EXPECT_EQ(sound_fake.played.size(), 4u);
}

TEST_F(SoundSlots, SlotNumbersOutsideTheTableAreIgnored) {
  sound_fake.max_hz = 96000;
  // Nine slots make 0 to 8 valid. 9 is just past the end, and 67 would be valid only in the larger
  // table of the other tests.
  ASSERT_EQ(sound_init(9, 0, false, 1.0f), 0);
  ASSERT_EQ(sound_load(8, a.c_str()), 0);
  for (int slot : {-1, 9, 67, 1 << 30}) {
    sound_play(slot, 1, 0, 1, false);
    sound_stop(slot);
  }
  EXPECT_TRUE(sound_fake.played.empty());
  // Slot 8 is loaded and in range, so the zero speed alone is what stops this play.
  sound_play(8, 1, 0, 0.0f, false);  // no speed, no sound
  EXPECT_TRUE(sound_fake.played.empty());
}

TEST_F(SoundSlots, SetFrequencyRebuildsOutputAndVoicesPlayAgain) {
  start();
  sound_play(3, 1, 0, 1, true);
  ASSERT_EQ(sound_set_frequency(44100), 0);
  EXPECT_EQ(sound_frequency(), 44100);
  // The rebuild ends the looping sound and does not resume it, but the sample stays loaded, so
  // slot 3 plays again without a new load.
  EXPECT_EQ(busy(), 0);
  // One voice and one mixer: the old output is gone, not kept beside the new one.
  EXPECT_EQ(sound_fake.voices, 1);
  EXPECT_EQ(sound_fake.mixers, 1);
  sound_play(3, 1, 0, 1, true);
  EXPECT_EQ(busy(), 1);
  ASSERT_EQ(sound_set_frequency(0), 0);
  EXPECT_EQ(sound_frequency(), 96000);
}

TEST_F(SoundSlots, FailedSetFrequencyLeavesAudioOffNotHalfBuilt) {
  // The numbers differ from those of sound_init(): here 1 means audio is off, so a missing rate
  // gives 2, the mixer 3 and the attach 4.
  const T_FAILURE cases[] = {
      {"no rate allowed", [] {}, 22050, 2},
      {"device refuses", [] { sound_fake.max_hz = 0; }, 0, 2},
      {"mixer", [] { sound_fake.fail_mixer = true; }, 0, 3},
      {"attach", [] { sound_fake.fail_attach = true; }, 0, 4},
  };
  for (const T_FAILURE& c : cases) {
    SCOPED_TRACE(c.name);
    sound_fake_install();
    start();
    sound_play(3, 1, 0, 1, true);
    // The fault is set after start(), because the first output has to succeed before changing it
    // can fail.
    c.arrange();
    EXPECT_EQ(sound_set_frequency(c.frequency), c.code);
    expect_nothing_live();
    size_t plays = sound_fake.played.size();
    sound_play(3, 1, 0, 1, false);
    sound_update();
    EXPECT_EQ(sound_fake.played.size(), plays);
    // Even a rate that is normally fine is refused now; only a shutdown and a new init bring the
    // sound back.
    EXPECT_EQ(sound_set_frequency(44100), 1);

    // Shutdown then start again works from this state.
    sound_shutdown();
    EXPECT_FALSE(sound_fake.installed);
    // Clears whatever fault the case set, which would otherwise make the next start fail as well.
    sound_fake = T_SOUND_FAKE{};
    start();
  }
}

TEST_F(SoundSlots, UnloadShutdownAndReinit) {
  start();
  sound_play(3, 1, 0, 1, true);
  EXPECT_EQ(sound_init(68, 0, false, 1.0f), 0);  // already ready: kept as is
  // Slot 3 is still taken, so the second init did not empty the table.
  EXPECT_EQ(sound_load(3, a.c_str()), 3);

  sound_unload_all();
  EXPECT_EQ(busy(), 0);
  EXPECT_EQ(sound_fake.samples, 0);
  // Audio stays ready after an unload, and the freed slot accepts a different file.
  EXPECT_EQ(sound_load(3, b.c_str()), 0);

  sound_shutdown();
  expect_nothing_live();
  EXPECT_FALSE(sound_fake.installed);
  sound_shutdown();  // twice is harmless
  sound_fake = T_SOUND_FAKE{};
  start();
  EXPECT_TRUE(sound_ready());
  // The channel mode comes from the init call, which start() makes with single set to false.
  EXPECT_FALSE(sound_single_channel());
}

}  // namespace
