// The arena screen on the harness: a battle without the player is fought
// unseen, a battle with the player runs to the results on key presses, the
// weapon glance and the defence window.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "shell/ui_wait.h"
#include "vorn_screens_fixture.h"

namespace {

void free_for_all() {
  T_VORN_STATE& s = vorn();
  s.player.generate(0, 0, VORN_GEN_RANDOM);
  std::snprintf(s.player.name, sizeof s.player.name, "Rex");
  s.block.current_match.configure(VORN_MATCH_FREE_FOR_ALL, 0, true);
  vorn_battle_setup();
}

}  // namespace

TEST_F(VornScreens, ArenaWithoutThePlayerDrawsNothingAndPlacesEveryone) {
  vorn_load_data();
  free_for_all();
  vorn().battle.in_battle[0] = 0;
  const int frames = harness_frames();
  harness_run(vorn_arena_screen);
  EXPECT_EQ(harness_frames(), frames);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  const T_VORN_BATTLE& b = vorn().battle;
  for (int32_t i = 1; i < b.roster_size; ++i) {
    if (b.in_battle[i]) {
      EXPECT_GE(b.roster[i].place, 1) << i;
    }
  }
}

TEST_F(VornScreens, ArenaRunsABattleOnEnterToTheResults) {
  vorn_load_data();
  free_for_all();
  bool arena_drawn = false;
  harness_wait(2);
  harness_then([&] { arena_drawn = harness_text(70, 35, 8) == " [AUTO] "; });
  for (int n = 0; n < 4000; ++n) vorn_tap(ALLEGRO_KEY_ENTER);
  const T_HARNESS_RESULT r = harness_run(vorn_arena_screen);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(harness_messages().empty());
  EXPECT_TRUE(arena_drawn);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  const T_VORN_BATTLE& b = vorn().battle;
  for (int32_t i = 0; i < b.roster_size; ++i) {
    if (b.in_battle[i]) {
      EXPECT_GE(b.roster[i].place, 1) << i;
    }
  }
}

TEST_F(VornScreens, WeaponGlanceShowsWhileHeldInThePlayersChoices) {
  vorn_load_data();
  free_for_all();
  int glances = 0, frames_seen = 0;
  harness_wait(2);
  harness_key(ALLEGRO_KEY_TAB, true);
  for (int n = 0; n < 600; ++n) {
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_then([&] {
      ++frames_seen;
      glances += harness_text(20, 11, 10) == " Opponent ";
    });
  }
  harness_key(ALLEGRO_KEY_TAB, false);
  for (int n = 0; n < 4000; ++n) vorn_tap(ALLEGRO_KEY_ENTER);
  harness_run(vorn_arena_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  EXPECT_GT(glances, 0) << frames_seen << " frames looked at";
}

TEST_F(VornScreens, DefenceWindowListsOnlyTheOfferedDefencesOnTheirRows) {
  std::unique_ptr<T_GLYX_TEXTGRID> windows{ui_load_page("vorn_miscwindows", false, 19, 11100)};
  ASSERT_TRUE(windows);
  struct Case {
    const char* name;
    int32_t shield, condition;
    bool rows[6];
  } cases[] = {
      {"no shield, a broken weapon", 0, 0, {false, false, true, true, true, true}},
      {"a shield, a sound weapon", 1, 3, {true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T_VORN_FIGHTER player;
    player.shield = c.shield;
    player.weapon.condition = c.condition;
    grid_clear(shell().screen, ' ', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));
    vorn_draw_defence_window(shell().screen, windows.get(), player, 2);
    for (int32_t d = 0; d < 6; ++d) {
      const int y = 17 + d;
      const std::string name = VORN_DEFENCES[d].name;
      if (!c.rows[d]) {
        EXPECT_EQ(harness_text(13, y, 24).find_first_not_of(' '), std::string::npos) << harness_row(y);
        continue;
      }
      EXPECT_EQ(harness_text(14, y, 1), std::to_string(d + 1));
      EXPECT_EQ(harness_fg(14, y), 0x57FF57u);
      EXPECT_EQ(harness_text(16, y, int(name.size())), name);
      EXPECT_EQ(harness_text(31, y, 1), "(");
      EXPECT_EQ(harness_fg(31, y), 0xFFFF57u);
      EXPECT_EQ(harness_bg(13, y) == 0xAB0000u && harness_bg(36, y) == 0xAB0000u, d == 2) << d;
    }
    EXPECT_NE(harness_bg(37, 19), 0xAB0000u);
    const std::string help = VORN_DEFENCES[2].help;
    EXPECT_EQ(harness_text(13, 26, 4), help.substr(0, 4));
  }
}
