// Hand-run measures of the first five mazes with the autopilot: its wins on
// seeds 100-199, where the cyborgs walk and where they stand when they fire.
// Run with --gtest_also_run_disabled_tests --gtest_filter='*LayoutProbe*';
// each case writes <bin>/probe/<pages>_<level>_<skill>.txt, read by
// resources/tools/kx_level_sight.py --probe. The pages "gxp_old" are another
// tree's level pages compiled beside today's, "gxp_try0" to "gxp_try2" drafts
// being tried (kx_level_sight.py --old-pages, --try-pages).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_page.h"
#include "kx_autopilot.h"
#include "kx_pilot_fixture.h"
#include "kx_test_map.h"

namespace {

struct PROBE_CASE {
  const char* pages;
  int32_t level, skill;
};

// What one level's runs saw: cells the cyborgs and the player stood on, tick
// by tick, and each cyborg shot with where its cyborg and the player stood
// and whether the player was the first thing in line ahead of it. The log
// also gets each run's end (won, and the seconds played).
struct PROBE_LOG {
  std::vector<int64_t> visits = std::vector<int64_t>(KX_MAP_CELLS, 0), player = visits;
  struct FIRE {
    int32_t x, y, d, px, py, at_player;
  };
  std::vector<FIRE> fires;
  std::vector<int32_t> readiness;
};

void probe_tick(PROBE_LOG& log, T_KX_WORLD& w) {
  const std::vector<T_TBOT*>& bots = w.lists[KX_LIST_PLAYERS].bots;
  log.readiness.resize(bots.size(), 3000);
  T_KXBOT_PLAYER* p = w.player;
  if (p && !p->is_dead()) log.player[size_t(kx_test_cell(p->cell.x, p->cell.y))] += 1;
  for (size_t i = 0; i < bots.size(); ++i) {
    auto* c = static_cast<T_KXBOT_PLAYER*>(bots[i]);
    if (c == p || c->is_dead() || c->human()) continue;
    log.visits[size_t(kx_test_cell(c->cell.x, c->cell.y))] += 1;
    if (c->readiness + 1000 < log.readiness[i] && kx_is_direction(c->direction)) {
      const T_TBOT* t = w.find_target_in_line(c->cell.x, c->cell.y, c->direction, true, false, false, false, false);
      log.fires.push_back(
          {c->cell.x, c->cell.y, c->direction, p ? p->cell.x : -1, p ? p->cell.y : -1, int32_t(p && t == p)});
    }
    log.readiness[i] = c->readiness;
  }
}

class KxLayoutProbe : public KxPilotTest, public ::testing::WithParamInterface<PROBE_CASE> {
 protected:
  void SetUp() override {
    KxPilotTest::SetUp();
    kx_set_page_folder(std::string(GLYX_BIN_DIR "/") + GetParam().pages);
  }
};

TEST_P(KxLayoutProbe, DISABLED_AutopilotOnSeeds100To199) {
  const PROBE_CASE c = GetParam();
  PROBE_LOG log;
  int32_t wins = 0;
  double seconds = 0.0;
  std::vector<T_KX_PILOT_RUN> runs;
  for (int32_t seed = 100; seed < 200; ++seed) {
    T_KX_AUTOPILOT pilot;
    log.readiness.clear();
    const T_KX_PILOT_RUN r =
        kx_pilot_play(c.skill, c.level, seed, 120 * 600, [&](T_KX_WORLD& w, int64_t tick, T_KX_INPUT& in) {
          pilot(w, tick, in);
          probe_tick(log, w);
        });
    wins += r.won;
    seconds += r.seconds;
    runs.push_back(r);
  }
  const std::string skill = c.skill == KX_SKILL_EASY ? "easy" : "normal";
  std::filesystem::create_directories(GLYX_BIN_DIR "/probe");
  const std::string path =
      std::string(GLYX_BIN_DIR "/probe/") + c.pages + "_" + std::to_string(c.level) + "_" + skill + ".txt";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr) << path;
  std::fprintf(f, "wins %d 100 %.0f\n", wins, seconds);
  for (size_t k = 0; k < runs.size(); ++k)
    std::fprintf(f, "run %zu %d %.1f\n", 100 + k, int32_t(runs[k].won), runs[k].seconds);
  for (int32_t cell = 0; cell < KX_MAP_CELLS; ++cell) {
    if (log.visits[size_t(cell)])
      std::fprintf(f, "visit %d %d %lld\n", kx_test_cell_x(cell), kx_test_cell_y(cell),
                   static_cast<long long>(log.visits[size_t(cell)]));
    if (log.player[size_t(cell)])
      std::fprintf(f, "player %d %d %lld\n", kx_test_cell_x(cell), kx_test_cell_y(cell),
                   static_cast<long long>(log.player[size_t(cell)]));
  }
  for (const PROBE_LOG::FIRE& e : log.fires)
    std::fprintf(f, "fire %d %d %d %d %d %d\n", e.x, e.y, e.d, e.px, e.py, e.at_player);
  std::fclose(f);
  std::printf("%s level %d %s: %d of 100 won, %zu cyborg shots\n", c.pages, c.level, skill.c_str(), wins,
              log.fires.size());
}

std::vector<PROBE_CASE> probe_cases() {
  std::vector<PROBE_CASE> out;
  for (const char* pages : {"gxp", "gxp_old", "gxp_try0", "gxp_try1", "gxp_try2"})
    for (int32_t level = 1; level <= 5; ++level)
      for (int32_t skill : {KX_SKILL_NORMAL, KX_SKILL_EASY}) out.push_back({pages, level, skill});
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    FirstMazes, KxLayoutProbe, ::testing::ValuesIn(probe_cases()), [](const ::testing::TestParamInfo<PROBE_CASE>& i) {
      const std::string pages = i.param.pages;
      const std::string set = pages == "gxp" ? "Now" : pages == "gxp_old" ? "Old" : "Try" + pages.substr(7);
      return set + "Level" + std::to_string(i.param.level) + (i.param.skill == KX_SKILL_EASY ? "Easy" : "Normal");
    });

}  // namespace
