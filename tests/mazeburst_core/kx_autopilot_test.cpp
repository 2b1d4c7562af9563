// The autopilot that plays as the first level's message teaches: the first
// level is won by it on Normal, and (by hand) the table of the first five
// levels on Easy and Normal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "games/mazeburst/core/kx_route.h"
#include "kx_autopilot.h"
#include "kx_fixture.h"

namespace {

class KxAutopilot : public KxTest {
 protected:
  void SetUp() override {
    KxTest::SetUp();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
    kx_route_map_create();
  }
  void TearDown() override {
    kx_route_release();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
  struct ROW {
    int32_t wins = 0, runs = 0;
    double median = 0.0;
  };
  static ROW play(int32_t skill, int32_t level, int32_t seeds) {
    ROW row;
    std::vector<double> times;
    for (int32_t s = 0; s < seeds; ++s) {
      const T_KX_PILOT_RUN r = kx_autopilot_play(skill, level, s, 120 * 600);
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

// The table of the first five levels: run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*Table*.
TEST_F(KxAutopilot, DISABLED_Table) {
  std::printf("level  Easy wins  median s   Normal wins  median s\n");
  for (int32_t level = 1; level <= 5; ++level) {
    const ROW e = play(KX_SKILL_EASY, level, 30), n = play(KX_SKILL_NORMAL, level, 30);
    std::printf("%5d  %6d/%-2d  %8.1f   %8d/%-2d  %8.1f\n", level, e.wins, e.runs, e.median, n.wins, n.runs, n.median);
    std::fflush(stdout);
  }
}

}  // namespace
