// The by-hand table of the four test pilots on the first ten levels, each
// played from a new run's profile (the starting kit), with what hurt the
// pilot. Run a part of it with --gtest_also_run_disabled_tests
// --gtest_filter='Judge/*/old_A_*' (set, pilot, level, skill:
// old_C_L3_Normal); kx_pilot_table.py runs a set's cases in parallel and
// prints the table. Seed sets: Sets/ 1000-1089, Short/ 1000-1059, Fresh/
// 2000-2089, Judge/ 5000-5089, Recheck/ 7000-7089. A set reads
// kx_level_01-10 from <bin>/kx_table_pages/<set>/, compiled there by hand
// with the page compiler; a level whose page is not there is skipped, except
// that "today" then plays the built pages.
//
// How a draft of a level is judged against "old" (written before any draft
// was judged): pilots A-D, Normal and Easy, 600 s, one attempt on each of
// the Judge seeds (n = 90). A cell (level, skill, pilot) is LOWER when
// w_old - w_new > 2 sd, sd = n sqrt(2 p (1 - p) / n), p = (w_old + w_new) / 2n.
// Level 2's step for C and D, each skill, is w(L1) - w(L2) in one set; it is
// STEEPER when step_new - step_old > 2 sd, sd = sqrt(sum of w (1 - w / n))
// over the four counts. A draft is taken when its layout passes the
// dead-end measure of kx_level_sight.py (at most 35 % of the firing cells in
// dead-end branches, at least 4 outside them at every lair), no cell of its
// level is LOWER, and, for level 2, neither C's nor D's step is STEEPER.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/page_file.h"
#include "games/mazeburst/core/kx_bots.h"
#include "kx_autopilot.h"
#include "kx_delay_pilot.h"
#include "kx_pilot_fixture.h"
#include "kx_sight_pilot.h"
#include "kx_test_map.h"
#include "kx_wary_pilot.h"
#include "runtime/error.h"

namespace {

constexpr int32_t TABLE_LEVELS = 10;

std::string& table_level_folder() {
  static std::string folder;
  return folder;
}

std::string table_level_page(int32_t level) {
  char name[32];
  std::snprintf(name, sizeof name, "kx_level_%02d", level);
  return name;
}

// Level layouts from the set's folder, every other page from the built ones.
T_GLYX_TEXTGRID* table_page(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error) {
  const std::string n = name;
  bool layout = false;
  for (int32_t level = 1; level <= TABLE_LEVELS; ++level) layout = layout || n == table_level_page(level);
  const std::string path = (layout ? table_level_folder() : std::string(GLYX_BIN_DIR "/gxp")) + "/" + n + ".gxp";
  int32_t code = 0;
  T_GLYX_TEXTGRID* grid = page_read_file(path.c_str(), multi_page, &code);
  if (code != 0 || !grid) {
    delete grid;
    error_fatal(error, code);
  }
  return grid;
}

// Damage taken, by what was nearest when it landed.
enum { HURT_CYBORG_SHOT, HURT_BEAST_SHOT, HURT_TOUCH, HURT_LAIRBLAST, HURT_EXPLOSION, HURT_OTHER, HURT_KINDS };
const char* const HURT_NAMES[HURT_KINDS] = {"cyborg shots", "beast shots", "beast touches",
                                            "lairblasts",   "explosions",  "other"};

struct TABLE_LOG {
  int64_t hurt[HURT_KINDS] = {};
  int64_t lairs_down = 0, deaths = 0;
};

// What stood at the player before a tick, to name the hurt the tick did.
struct TABLE_WATCH {
  TABLE_LOG* log = nullptr;
  int32_t life = -1, lairs_alive = -1;
  int32_t blast_age = 1000;  // ticks since a lair fell
  bool area = false, dead = false;
  int32_t shot_owner = -1;  // category of the nearest shot within 2 cells
  bool touch = false;       // a beast that hurts by touch within 1 cell

  void operator()(T_KX_WORLD& w) {
    T_KXBOT_PLAYER* p = w.player;
    if (!p) return;
    const bool gone = p->life <= 0;
    blast_age = lairs_alive >= 0 && w.level->lairs_alive < lairs_alive ? 0 : blast_age + 1;
    if (life >= 0 && p->life < life) {
      const int64_t d = life - std::max(p->life, 0);
      int32_t k = HURT_OTHER;
      if (blast_age <= 4) k = HURT_LAIRBLAST;
      else if (area) k = HURT_EXPLOSION;
      else if (shot_owner == KX_CAT_CYBORG) k = HURT_CYBORG_SHOT;
      else if (shot_owner == KX_CAT_BEAST) k = HURT_BEAST_SHOT;
      else if (touch) k = HURT_TOUCH;
      log->hurt[k] += d;
    }
    if (gone && !dead) log->deaths += 1;
    dead = gone;
    life = p->life, lairs_alive = w.level->lairs_alive;
    area = touch = false;
    shot_owner = -1;
    int32_t near = 1000;
    auto dist = [&](const T_TBOT* b) {
      const int32_t dx = std::abs(b->cell.x - p->cell.x), dy = std::abs(b->cell.y - p->cell.y);
      return std::max(std::min(dx, KX_MAP_W - dx), std::min(dy, KX_MAP_H - dy));
    };
    for (T_TBOT* b : w.lists[KX_LIST_SHOTS].bots) {
      if (b->is_dead() || kx_category(b) != KX_CAT_SHOT) continue;
      auto* s = static_cast<T_KXBOT_SHOT*>(b);
      if (s->kind() == KX_SHOT_AREA && s->owner_category != KX_CAT_HUMAN) area = true;
      const int32_t n = dist(b);
      if (s->owner_category != KX_CAT_HUMAN && n <= 2 && n < near) near = n, shot_owner = s->owner_category;
    }
    for (T_TBOT* b : w.lists[KX_LIST_BEASTS].bots) {
      if (b->is_dead() || kx_category(b) != KX_CAT_BEAST) continue;
      auto* beast = static_cast<T_KXBOT_BEAST*>(b);
      if (!beast->dying && beast->weapon < 0 && beast->weapon != KX_BEAST_WEAPON_NONE &&
          beast->kind() != KX_BEAST_BOMBER && dist(b) <= 1)
        touch = true;
    }
  }
};

struct TABLE_CASE {
  const char* set;
  char pilot;
  int32_t level, skill;
  int32_t first_seed, seeds;
};

class KxPilotTable : public KxPilotTest, public ::testing::WithParamInterface<TABLE_CASE> {};

TEST_P(KxPilotTable, DISABLED_Row) {
  const TABLE_CASE& c = GetParam();
  const std::string set = c.set;
  table_level_folder() = GLYX_BIN_DIR "/kx_table_pages/" + set;
  std::FILE* f = std::fopen((table_level_folder() + "/" + table_level_page(c.level) + ".gxp").c_str(), "rb");
  if (f) std::fclose(f);
  if (!f && set != "today") GTEST_SKIP() << "no " << table_level_page(c.level) << " in " << table_level_folder();
  if (f) kx_set_page_loader(table_page);
  TABLE_LOG log;
  std::string wins;
  std::vector<double> times;
  for (int32_t s = c.first_seed; s < c.first_seed + c.seeds; ++s) {
    TABLE_WATCH watch{&log};
    T_KX_POLICY pilot;
    if (c.pilot == 'A') pilot = T_KX_AUTOPILOT{};
    if (c.pilot == 'B') pilot = T_KX_SIGHT_PILOT{};
    if (c.pilot == 'C') pilot = T_KX_DELAY_PILOT{};
    if (c.pilot == 'D') pilot = T_KX_WARY_PILOT{s};
    int32_t standing = 0, lairs = 0;
    bool fresh = false;
    const T_KX_PILOT_RUN r =
        kx_pilot_play(c.skill, c.level, s, 120 * 600, [&](T_KX_WORLD& w, int64_t tick, T_KX_INPUT& in) {
          // The level's own layout and theme, with a new run's kit.
          const T_KX_PROFILE& p = w.game->profile;
          if (tick == 0)
            fresh = p.level == c.level && p.layout[p.cycle_pos] == c.level && p.theme[p.cycle_pos] == c.level &&
                    w.game->inventory.items.size() == 2;
          watch(w);
          standing = w.level->lairs_alive, lairs = w.level->lair_count;
          pilot(w, tick, in);
        });
    ASSERT_TRUE(fresh) << "seed " << s << " did not play level " << c.level << " from a new run's profile";
    if (r.won) times.push_back(r.seconds);
    log.lairs_down += r.won ? lairs : lairs - standing;
    wins += r.won ? '1' : '0';
  }
  std::sort(times.begin(), times.end());
  std::printf("ROW %s %c L%d %s wins %zu/%d median %.1f deaths %lld lairs/run %.2f", set.c_str(), c.pilot, c.level,
              c.skill == KX_SKILL_EASY ? "Easy" : "Normal", times.size(), c.seeds,
              times.empty() ? 0.0 : times[times.size() / 2], (long long)log.deaths, double(log.lairs_down) / c.seeds);
  for (int32_t k = 0; k < HURT_KINDS; ++k) std::printf(" | %s %lld", HURT_NAMES[k], (long long)log.hurt[k]);
  std::printf(" | seeds %s\n", wins.c_str());
  std::fflush(stdout);
}

std::vector<TABLE_CASE> table_cases(int32_t first_seed, int32_t seeds) {
  std::vector<TABLE_CASE> out;
  for (const char* set : {"old", "today", "new", "main", "cand1", "cand2", "cand3"})
    for (char pilot : {'A', 'B', 'C', 'D'})
      for (int32_t level = 1; level <= TABLE_LEVELS; ++level)
        for (int32_t skill : {KX_SKILL_NORMAL, KX_SKILL_EASY})
          out.push_back({set, pilot, level, skill, first_seed, seeds});
  return out;
}

std::string table_case_name(const ::testing::TestParamInfo<TABLE_CASE>& i) {
  return std::string(i.param.set) + "_" + i.param.pilot + "_L" + std::to_string(i.param.level) +
         (i.param.skill == KX_SKILL_EASY ? "_Easy" : "_Normal");
}

// Seeds 1000-1089; the short table, when time is short, 1000-1059; seeds
// 2000-2089, 5000-5089 and 7000-7089, to judge drafts on seeds no draft was
// chosen with.
INSTANTIATE_TEST_SUITE_P(Sets, KxPilotTable, ::testing::ValuesIn(table_cases(1000, 90)), table_case_name);
INSTANTIATE_TEST_SUITE_P(Short, KxPilotTable, ::testing::ValuesIn(table_cases(1000, 60)), table_case_name);
INSTANTIATE_TEST_SUITE_P(Fresh, KxPilotTable, ::testing::ValuesIn(table_cases(2000, 90)), table_case_name);
INSTANTIATE_TEST_SUITE_P(Judge, KxPilotTable, ::testing::ValuesIn(table_cases(5000, 90)), table_case_name);
INSTANTIATE_TEST_SUITE_P(Recheck, KxPilotTable, ::testing::ValuesIn(table_cases(7000, 90)), table_case_name);

}  // namespace
