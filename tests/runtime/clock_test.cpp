// The logic clock on a fake time source, and the timer period of each sync mode.
#include <gtest/gtest.h>

#include <vector>

#include "platform/plat_timer.h"
#include "runtime/tick.h"

namespace {

double g_now = 0.0;
double fake_now() { return g_now; }

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 100.0;
    tick_set_time_source(fake_now);
    tick_set_rate(TICK_RATE);
  }
  void TearDown() override { tick_set_time_source(nullptr); }
  // Advances the fake clock and runs one frame's update.
  int32_t frame(double seconds) {
    g_now += seconds;
    tick_update();
    return tick_due();
  }
};

TEST_F(ClockTest, AccumulatorEqualToOnePeriodWaitsForTheNextFrame) {
  // Binary fractions keep the sums exact: the accumulator lands on whole periods.
  tick_set_rate(64);
  EXPECT_EQ(frame(1.0 / 64), 0);  // exactly one period
  EXPECT_EQ(frame(1.0 / 64), 1);  // two periods' worth, the second waits
  EXPECT_EQ(frame(1.0 / 32), 2);
  EXPECT_EQ(frame(1.0 / 128), 1);  // 1.5 periods, half a period left
  EXPECT_EQ(frame(1.0 / 128), 0);  // exactly one period again
}

TEST_F(ClockTest, SixtyHertzFramesAt120TicksAverageTwoTicks) {
  int32_t total = 0;
  std::vector<int32_t> per_frame;
  for (int i = 0; i < 60; i++) {
    per_frame.push_back(frame(1.0 / 60));
    total += per_frame.back();
  }
  EXPECT_EQ(per_frame[0], 1);
  // One second of frames gives 119 or 120 ticks (the boundary may wait), no drift beyond it.
  EXPECT_GE(total, 119);
  EXPECT_LE(total, 120);
  for (int32_t n : per_frame) EXPECT_LE(n, 3);
}

TEST_F(ClockTest, DeltaAndRunningClockFollowRealTime) {
  frame(0.25);
  frame(0.5);
  EXPECT_DOUBLE_EQ(tick_frame_delta(), 0.5);
  EXPECT_DOUBLE_EQ(tick_clock(), 0.75);
  tick_set_clock(10.0);
  frame(0.125);
  EXPECT_DOUBLE_EQ(tick_clock(), 10.125);
  tick_reset_clock();
  EXPECT_DOUBLE_EQ(tick_clock(), 0.0);
  EXPECT_EQ(tick_due(), 15);  // clock changes leave the tick count alone
}

TEST_F(ClockTest, ResetForgetsTheTimeBeforeIt) {
  frame(0.1);
  g_now += 5.0;  // a long stall, e.g. loading
  tick_reset();
  EXPECT_EQ(tick_due(), 0);
  EXPECT_DOUBLE_EQ(tick_clock(), 0.0);
  EXPECT_EQ(frame(1.0 / 64), 1);  // only the frame after the reset counts
}

TEST_F(ClockTest, RateZeroChangesNothing) {
  tick_set_rate(64);
  EXPECT_EQ(frame(0.5), 31);
  tick_set_rate(0);
  tick_set_rate(-5);
  EXPECT_DOUBLE_EQ(tick_clock(), 0.5);  // no reset either
  EXPECT_EQ(frame(0.25), 16);           // still 64 per second, remainder kept
}

TEST_F(ClockTest, NewRateResetsAndChangesThePeriod) {
  frame(0.3);
  tick_set_rate(10);
  EXPECT_DOUBLE_EQ(tick_clock(), 0.0);
  EXPECT_EQ(frame(0.35), 3);
}

// A timer device with a chosen minimum that records every call.
struct FakeTimer {
  uint32_t min_ms = 1;
  bool caps_fail = false, begin_fail = false;
  std::vector<uint32_t> begun, ended, slept;
};
FakeTimer g_fake;

const T_PLAT_TIMER g_fake_table = {
    [](uint32_t* ms) {
      if (g_fake.caps_fail) return -1;
      *ms = g_fake.min_ms;
      return 0;
    },
    [](uint32_t ms) {
      g_fake.begun.push_back(ms);
      return g_fake.begin_fail ? -1 : 0;
    },
    [](uint32_t ms) {
      g_fake.ended.push_back(ms);
      return 0;
    },
    [](uint32_t ms) { g_fake.slept.push_back(ms); },
};

class TimerPeriodTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fake = FakeTimer{};
    plat_timer_set(&g_fake_table);
  }
  void TearDown() override {
    tick_end_timer_period();
    plat_timer_set(nullptr);
  }
};

TEST_F(TimerPeriodTest, EachSyncModeWantsItsPeriodRaisedToTheDeviceMinimum) {
  struct Case {
    int32_t syncmode;
    uint32_t min_ms, expected;
  } cases[] = {
      {SYNC_IDLE, 1, 5},       {SYNC_LOW_POWER, 1, 25}, {SYNC_IDLE, 10, 10}, {SYNC_LOW_POWER, 30, 30},
      {SYNC_FULL_SPEED, 1, 0}, {SYNC_VERTICAL, 1, 0},   {7, 1, 0},
  };
  for (const Case& c : cases) {
    g_fake = FakeTimer{};
    g_fake.min_ms = c.min_ms;
    tick_update_timer_period(c.syncmode);
    EXPECT_EQ(tick_timer_period(), c.expected) << "sync " << c.syncmode << " min " << c.min_ms;
    if (c.expected) EXPECT_EQ(g_fake.begun, std::vector<uint32_t>{c.expected});
    else EXPECT_TRUE(g_fake.begun.empty());
    tick_end_timer_period();
  }
}

TEST_F(TimerPeriodTest, ChangingModeEndsThePeriodInForceFirst) {
  tick_update_timer_period(SYNC_IDLE);
  tick_update_timer_period(SYNC_LOW_POWER);
  tick_update_timer_period(SYNC_VERTICAL);
  EXPECT_EQ(g_fake.begun, (std::vector<uint32_t>{5, 25}));
  EXPECT_EQ(g_fake.ended, (std::vector<uint32_t>{5, 25}));
  EXPECT_EQ(tick_timer_period(), 0u);
  tick_end_timer_period();  // nothing in force: nothing ended
  EXPECT_EQ(g_fake.ended.size(), 2u);
}

TEST_F(TimerPeriodTest, FailuresLeaveNoPeriodRemembered) {
  g_fake.caps_fail = true;
  tick_update_timer_period(SYNC_IDLE);
  EXPECT_TRUE(g_fake.begun.empty());
  g_fake.caps_fail = false;
  g_fake.begin_fail = true;
  tick_update_timer_period(SYNC_IDLE);
  EXPECT_EQ(tick_timer_period(), 0u);
  tick_end_timer_period();
  EXPECT_TRUE(g_fake.ended.empty());  // a refused period is never ended
}

TEST(ClockSleep, SyncModeSleeps) {
  EXPECT_EQ(tick_sync_sleep_ms(SYNC_FULL_SPEED), 0u);
  EXPECT_EQ(tick_sync_sleep_ms(SYNC_IDLE), 5u);
  EXPECT_EQ(tick_sync_sleep_ms(SYNC_VERTICAL), 0u);
  EXPECT_EQ(tick_sync_sleep_ms(SYNC_LOW_POWER), 25u);
}

TEST(ClockPlatform, RealBackendReportsOneMsAndPairsBeginWithEnd) {
  const T_PLAT_TIMER* t = plat_timer_real();
  uint32_t min_ms = 0;
  ASSERT_EQ(t->min_period(&min_ms), 0);
  EXPECT_EQ(min_ms, 1u);
  int before = plat_timer_real_periods_in_force();
  EXPECT_EQ(t->begin_period(5), 0);
  EXPECT_EQ(t->begin_period(25), 0);
  EXPECT_EQ(plat_timer_real_periods_in_force(), before + 2);
  EXPECT_EQ(t->end_period(10), -1);  // never begun
  EXPECT_EQ(t->end_period(5), 0);
  EXPECT_EQ(t->end_period(5), -1);  // already ended
  EXPECT_EQ(t->end_period(25), 0);
  EXPECT_EQ(plat_timer_real_periods_in_force(), before);
  EXPECT_EQ(t->begin_period(0), -1);
  t->sleep(0);  // only yields
  t->sleep(1);
}

}  // namespace
