// The autopilot that plays as the first level's message teaches: the first
// level is won by it on Normal and by the sight, delay and wary pilots on
// Easy, and (by hand) the table of the first five levels on Easy and Normal,
// beside the simpler sight pilot's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kx_autopilot.h"
#include "kx_delay_pilot.h"
#include "kx_pilot_fixture.h"
#include "kx_sight_pilot.h"
#include "kx_wary_pilot.h"

namespace {

class KxAutopilot : public KxPilotTest {
 protected:
  struct ROW {
    int32_t wins = 0, runs = 0;
    double median = 0.0;
  };
  using PLAY = T_KX_PILOT_RUN (*)(int32_t skill, int32_t level, int32_t seed, int64_t tick_limit);
  static ROW play(int32_t skill, int32_t level, int32_t seeds, PLAY pilot = kx_autopilot_play) {
    ROW row;
    std::vector<double> times;
    for (int32_t s = 0; s < seeds; ++s) {
      const T_KX_PILOT_RUN r = pilot(skill, level, s, 120 * 600);
      row.runs += 1;
      if (r.won) row.wins += 1, times.push_back(r.seconds);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) row.median = times[times.size() / 2];
    return row;
  }
};

// A new player who gathers before firing wins the first maze.
TEST_F(KxAutopilot, WinsTheFirstLevelOnNormal) {
  const ROW row = play(KX_SKILL_NORMAL, 1, 30);
  EXPECT_GE(row.wins, 27) << "median " << row.median << " s";
}

// The sight pilot fires from a lane and finishes the first maze: of four runs
// on Easy, one from each start, it wins at least two.
TEST_F(KxAutopilot, SightPilotWinsTheFirstLevelOnEasy) {
  const ROW row = play(KX_SKILL_EASY, 1, 4, kx_sight_pilot_play);
  EXPECT_GE(row.wins, 2) << "median " << row.median << " s";
}

// The delay pilot, which acts on the picture of 0.3 s before, finishes the
// first maze on Easy: of four runs, one from each start, it wins at least
// two.
TEST_F(KxAutopilot, DelayPilotWinsTheFirstLevelOnEasy) {
  const ROW row = play(KX_SKILL_EASY, 1, 4, kx_delay_pilot_play);
  EXPECT_GE(row.wins, 2) << "median " << row.median << " s";
}

// The wary pilot, a newcomer's hands on a stale picture, finishes the first
// maze on Easy: of four runs, one from each start, it wins at least three.
TEST_F(KxAutopilot, WaryPilotWinsTheFirstLevelOnEasy) {
  const ROW row = play(KX_SKILL_EASY, 1, 4, kx_wary_pilot_play);
  EXPECT_GE(row.wins, 3) << "median " << row.median << " s";
}

// The table of the first five levels for both pilots: run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*Table*.
TEST_F(KxAutopilot, DISABLED_Table) {
  std::printf("level  skill   autopilot  median s   sight pilot  median s\n");
  for (int32_t level = 1; level <= 5; ++level)
    for (int32_t skill : {KX_SKILL_EASY, KX_SKILL_NORMAL}) {
      const ROW a = play(skill, level, 30), b = play(skill, level, 30, kx_sight_pilot_play);
      std::printf("%5d  %-6s  %6d/%-2d  %8.1f   %8d/%-2d  %8.1f\n", level, skill == KX_SKILL_EASY ? "Easy" : "Normal",
                  a.wins, a.runs, a.median, b.wins, b.runs, b.median);
      std::fflush(stdout);
    }
}

}  // namespace
