// A day of fighting from the game menu: the combat board, the opening, the
// arena, the bracket between groups, the results and back to the menu on
// the next day with the career saved.
#include <cstdio>

#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_fighter.h"
#include "vorn_screens_fixture.h"

namespace {

struct T_FLOW {
  int brackets_shown = 0, brackets_unseen = 0, player_groups_hidden = 0;
  int arenas = 0, results = 0;
};

// The sub-states from the game menu until it comes back.
void run_fight_day(T_FLOW& flow) {
  T_VORN_STATE& s = vorn();
  s.sub_state = VORN_SUB_GAME_MENU;
  vorn_game_menu_screen();
  for (int guard = 0; guard < 400 && s.sub_state != VORN_SUB_GAME_MENU; ++guard) {
    switch (s.sub_state) {
      case VORN_SUB_COMBAT_BOARD: vorn_combat_board_screen(); break;
      case VORN_SUB_BEGIN_COMBAT: vorn_begin_combat_screen(); break;
      case VORN_SUB_ARENA:
        ++flow.arenas;
        vorn_arena_screen();
        break;
      case VORN_SUB_RESULTS:
        ++flow.results;
        vorn_standings_screen();
        break;
      case VORN_SUB_BRACKET: {
        const int before = harness_frames();
        vorn_bracket_screen();
        const bool shown = harness_frames() > before;
        (shown ? flow.brackets_shown : flow.brackets_unseen) += 1;
        if (!shown && s.battle.kind == VORN_MATCH_BRACKET && s.battle.in_battle[0]) ++flow.player_groups_hidden;
        break;
      }
      default: return;
    }
  }
}

}  // namespace

TEST_F(VornScreens, AFightFromTheMenuEndsTheDayWithTheCareerSaved) {
  vorn_load_data();
  struct Case {
    const char* name;
    int32_t kind;
  } cases[] = {
      {"free-for-all", VORN_MATCH_FREE_FOR_ALL},
      {"berserker", VORN_MATCH_BERSERKER},
      {"bracket", VORN_MATCH_BRACKET},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vorn_reset_state();
    T_VORN_STATE& s = vorn();
    s.player.generate(0, 0, VORN_GEN_RANDOM);
    std::snprintf(s.player.name, sizeof s.player.name, "Rex");
    vorn_new_career();
    T_VORN_WEAPON dagger;
    dagger.condition = 3;  // an Iron Dagger in plain condition
    dagger.recompute_stats();
    s.holdings.weapons.push_back(dagger);
    s.player.weapon_index = 0;
    s.player.refresh_equipped_weapon();
    // Hard to fell, so that the bracket goes on to the player's later groups.
    s.player.max_hp = s.player.hp = 1000000;
    s.block.offers[0].configure(c.kind, 0, true);
    const int32_t rounds = s.block.offers[0].rounds;
    s.save_number = 5;
    for (int n = 0; n < 6000; ++n) vorn_tap(ALLEGRO_KEY_ENTER);
    static T_FLOW flow;
    flow = T_FLOW{};
    const T_HARNESS_RESULT r = harness_run([] { run_fight_day(flow); });
    EXPECT_FALSE(r.exited);
    EXPECT_TRUE(harness_messages().empty());
    EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
    EXPECT_EQ(s.block.day, 2);
    EXPECT_TRUE(vorn_save_exists(5));
    EXPECT_EQ(s.block.wins + s.block.losses, 1);
    EXPECT_EQ(flow.results, flow.arenas);
    EXPECT_EQ(flow.player_groups_hidden, 0);
    if (c.kind == VORN_MATCH_BERSERKER) {
      EXPECT_EQ(flow.arenas, rounds);
      EXPECT_EQ(flow.brackets_shown, 0);
    }
    if (c.kind == VORN_MATCH_BRACKET) {
      EXPECT_GE(flow.brackets_shown, 2);
      EXPECT_GT(flow.brackets_unseen, 0);
      EXPECT_EQ(flow.arenas, flow.brackets_shown + flow.brackets_unseen);
    }
  }
}
