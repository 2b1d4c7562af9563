#include <allegro5/keycodes.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/kx_play.h"
#include "kx_fixture.h"
#include "runtime/error_list.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"

namespace {

void prepare_level_one(T_KX_GAME& g, int32_t skill) { kx_prepare_first_level(g, skill, "Sapphire"); }

// Through the level intro with a key that nothing binds during play: held
// while the message types, pressed again at its prompt, then the closing
// and the flashes.
void through_intro() {
  harness_key(ALLEGRO_KEY_Q, true);
  harness_wait(300);
  harness_key(ALLEGRO_KEY_Q, false);
  harness_wait(5);
  harness_tap(ALLEGRO_KEY_Q);
  harness_wait(360);
}

void run_play() { kx_game()->play_level(); }

struct T_TOP_CASE {
  int32_t skill, revives;
  const char* right;  // ending at column 79
  unsigned colour;
};

TEST_F(KxScreens, TopLineShowsLevelAndRevives) {
  const T_TOP_CASE cases[] = {
      {KX_SKILL_NORMAL, 2, "2 Revives", 0x57ff57u},
      {KX_SKILL_NORMAL, 1, " 1 Revive", 0xffff57u},
      {KX_SKILL_HARDCORE, 0, "0 Revives", 0xff5757u},
      {KX_SKILL_EASY, 0, "Revives", 0x57ff57u},
  };
  for (const T_TOP_CASE& c : cases) {
    SCOPED_TRACE(c.right);
    grid_clear(shell().screen, 0, al_map_rgb(0, 0, 0), al_map_rgb(0, 0, 0));
    game_->profile.skill = c.skill, game_->profile.revives = c.revives, game_->profile.level = 12;
    kx_draw_top_line(shell().screen, game_->profile);
    const int n = int(std::string(c.right).size());
    EXPECT_EQ(harness_text(0, 0, 8), "Level 12");
    EXPECT_EQ(harness_fg(0, 0), 0xffff57u);
    EXPECT_EQ(harness_text(80 - n, 0, n), c.right);
    EXPECT_EQ(harness_fg(79, 0), c.colour);
    EXPECT_EQ(grid_get_char(shell().screen, 71, 0) == 236, c.skill == KX_SKILL_EASY);
  }
}

// Rows 42-49 for fixed values of the player's bot and the profile.
TEST_F(KxScreens, StatusBarDrawsGaugesMarksAndUtilities) {
  prepare_level_one(*game_, KX_SKILL_NORMAL);
  T_KX_LEVEL& lv = game_->level;
  lv.challenge_ids = {0, 1, 3};
  lv.challenge_flags.fill(0);
  lv.challenge_flags[1] = 1;
  T_KX_PROFILE& prof = game_->profile;
  prof.inversion_fields = 1, prof.anti_goop = 1, prof.radiation_deflectors = 2;
  std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page("kx_statusbar", false, KX_PAGES_STATUS_BAR));
  T_KXBOT_PLAYER p;
  p.profile = &prof;
  p.level = &lv;
  p.life = 1000, p.max_life = 1000;    // full: 35 cells
  p.armour = 5, p.armour_start = 100;  // one cell, flashing
  p.energy = 0, p.max_energy = 100, p.energy_per_shot[0] = 10;
  p.cooldown = 100, p.cooldown_counter = 100;
  std::snprintf(prof.weapon_labels[0], sizeof prof.weapon_labels[0], "%s", "Blaster");
  std::snprintf(prof.special_label, sizeof prof.special_label, "%s", "Shield");
  game_->draw_status_bar(shell().screen, page.get(), &p);

  EXPECT_EQ(harness_fg(10, 42), 0x000057u);  // challenge 0 not met
  EXPECT_EQ(harness_fg(12, 42), 0x57ff57u);  // challenge 1 met
  EXPECT_EQ(harness_bg(12, 42), 0x00ab00u);
  EXPECT_EQ(harness_text(2, 43, 4), "Life");
  EXPECT_EQ(harness_fg(2, 43), 0xffffffu);
  EXPECT_EQ(grid_get_char(shell().screen, 44, 43), 219);
  EXPECT_EQ(harness_fg(44, 43), 0x57ff57u);
  EXPECT_EQ(harness_text(46, 43, 4), "1000");
  EXPECT_EQ(grid_get_char(shell().screen, 10, 45), 219);
  EXPECT_NE(grid_get_char(shell().screen, 11, 45), 219);
  const unsigned armour = harness_fg(10, 45);
  EXPECT_TRUE(armour == 0xffffffu || armour == 0xff5757u) << std::hex << armour;
  EXPECT_EQ(harness_text(10, 46, 7), "Blaster");
  EXPECT_EQ(harness_text(40, 46, 10), "Energy Low");
  EXPECT_EQ(harness_text(10, 47, 6), "Shield");
  EXPECT_EQ(harness_text(42, 47, 8), "(Ready!)");
  EXPECT_EQ(harness_fg(2, 48), 0x57ffffu);  // inversion field: both planes
  EXPECT_EQ(harness_bg(2, 48), 0x00ababu);
  EXPECT_EQ(harness_fg(12, 48), 0x57ffffu);  // one anti-goop: the foreground
  EXPECT_NE(harness_bg(12, 48), 0x00ababu);
  EXPECT_EQ(harness_bg(21, 48), 0x00ababu);  // two deflectors: both
  EXPECT_NE(harness_fg(32, 48), 0x57ffffu);  // no barrier passthrough

  // Cooling down, with energy for a shot.
  p.cooldown = 12000 * 5, p.cooldown_counter = 12000 * 2 + 1;
  prof.special_cooldown = 5;
  p.energy = 50;
  prof.rapidity[0] = 100;
  p.shot_damage[0] = 25;
  game_->draw_status_bar(shell().screen, page.get(), &p);
  EXPECT_EQ(harness_text(46, 47, 4), " (3)");
  EXPECT_EQ(harness_fg(48, 47), 0xab00abu);
  EXPECT_EQ(harness_text(42, 46, 3), "DPS");
  EXPECT_EQ(harness_text(47, 46, 3), "100");  // 25 a shot, four shots a second
}

// Every lair destroyed: the level ends after its two seconds, the rewards
// screen pays and reveals, and the next level follows.
TEST_F(KxScreens, WonLevelLeadsThroughTheRewardsToTheNextLevel) {
  prepare_level_one(*game_, KX_SKILL_NORMAL);
  const int32_t items_before = game_->inventory.size();
  std::string status, rewards;
  through_intro();
  harness_then([&] {
    status = harness_row(42);
    T_KX_LEVEL& lv = kx_game()->level;
    for (int32_t i = 0; i < lv.lair_count; ++i) lv.lairs[size_t(i)].life = 0;
    lv.lairs_alive = 0;
  });
  harness_wait(330);               // the end, then the dissolve
  harness_tap(ALLEGRO_KEY_ENTER);  // the rest of the reveal at 0.1 s steps
  harness_wait(120);
  harness_then([&] { rewards = harness_row(29); });
  harness_tap(ALLEGRO_KEY_SPACE);
  const T_HARNESS_RESULT r = harness_run(run_play);
  ASSERT_FALSE(r.exited);
  EXPECT_NE(status.find(" Sapphire "), std::string::npos) << status;
  EXPECT_EQ(status.find(" Sapphire "), 17u) << status;
  EXPECT_NE(rewards.find("Your Rewards:"), std::string::npos) << rewards;
  EXPECT_EQ(game_->won, 1);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);
  EXPECT_GT(game_->inventory.size(), items_before);  // the weapon reward at least
  EXPECT_EQ(kx_world(), nullptr);
  EXPECT_EQ(shell().menu_redraw_hook, nullptr);
  EXPECT_EQ(screen_mode_depth(), 0);
  EXPECT_GE(kx_sound_plays(KX_SOUND_REWARD), 1);
}

// One frame of a level's end, outside the LEVEL COMPLETE block's place
// (columns 15-64 of rows 15-27): backgrounds white, black or other.
struct T_END_FRAME {
  int white = 0, black = 0, other = 0;
  bool block = false;  // the block shows, all three planes
};

T_END_FRAME end_frame_now() {
  T_END_FRAME f;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 80; ++x) {
      if (x >= 15 && x < 65 && y >= 15 && y < 28) continue;
      const unsigned bg = harness_bg(x, y);
      (bg == 0xffffffu ? f.white : bg == 0u ? f.black : f.other) += 1;
    }
  const T_GLYX_TEXTGRID* big = kx_game()->pages[KX_PAGE_BIGMESSAGES];
  f.block = true;
  for (int y = 0; y < 13 && f.block; ++y)
    for (int x = 0; x < 50 && f.block; ++x) {
      const T_GLYX_TEXTGRID* s = shell().screen;
      f.block = grid_get_char(s, 15 + x, 15 + y) == grid_get_char(big, x, 12 + y) &&
                harness_fg(15 + x, 15 + y) == harness_rgb(grid_get_fg(big, x, 12 + y)) &&
                harness_bg(15 + x, 15 + y) == harness_rgb(grid_get_bg(big, x, 12 + y));
    }
  return f;
}

// Level 20's hive falls: 3 s of play, the white flash, the LEVEL COMPLETE
// block on it for the last 2 s; then the rewards' dissolve turns the white
// black, cell by cell within 1.25 s, the block shown all along and no cell
// turning back to white.
TEST_F(KxScreens, SuperLairWinFlashesWhiteThenDissolvesToBlack) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
  kx_route_map_create();
  game_->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  game_->profile.level = 19, game_->profile.cycle_pos = 18;
  game_->prepare_level();
  game_->save_slot = 0;
  ASSERT_EQ(game_->profile.level, 20);
  ASSERT_TRUE(game_->level.lairs[0].super_lair);
  through_intro();
  harness_then([] {
    T_KX_LEVEL& lv = kx_game()->level;
    for (int32_t i = 0; i < lv.lair_count; ++i) lv.lairs[size_t(i)].life = 0;
    lv.lairs_alive = 0;
  });
  std::vector<T_END_FRAME> frames;
  for (int i = 0; i < 720; ++i) {
    harness_then([&] { frames.push_back(end_frame_now()); });
    harness_wait(1);
  }
  harness_tap(ALLEGRO_KEY_ENTER);  // the rest of the reveal at 0.1 s steps
  harness_wait(120);
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_play).exited);
  ASSERT_EQ(frames.size(), 720u);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_WIN);

  const int all = 80 * 50 - 50 * 13;
  auto run_while = [&](size_t& i, auto holds) {
    const size_t from = i;
    while (i < frames.size() && holds(frames[i])) ++i;
    return int(i - from);
  };
  size_t i = 0;
  const int play = run_while(i, [&](const T_END_FRAME& f) { return f.white < all; });
  const int flash = run_while(i, [&](const T_END_FRAME& f) { return f.white == all && !f.block; });
  const int flash_block = run_while(i, [&](const T_END_FRAME& f) { return f.white == all && f.block; });
  EXPECT_NEAR(play, 180, 3);  // 60 frames a second
  EXPECT_NEAR(flash, 180, 3);
  EXPECT_NEAR(flash_block, 120, 3);
  // The dissolve: white only goes, black only comes, the block stays.
  const size_t dissolve = i;
  int last_white = all;
  const int fading = run_while(i, [&](const T_END_FRAME& f) {
    const bool ok = f.block && f.other == 0 && f.white <= last_white && f.white > 0;
    last_white = f.white;
    return ok;
  });
  EXPECT_NEAR(fading, 71, 2);  // the 4000-step walk at 28 cells a tick, 2 ticks a frame
  ASSERT_LT(i, frames.size());
  EXPECT_EQ(frames[i].white, 0);
  for (size_t k = dissolve; k < dissolve + 175 && k < frames.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "dissolve frame " << k - dissolve);
    EXPECT_TRUE(frames[k].block);
    EXPECT_EQ(frames[k].other, 0);
    if (k >= i) {
      EXPECT_EQ(frames[k].white, 0);
    }
  }
}

struct T_SURRENDER_CASE {
  int32_t revives;
  int32_t sub_state, revives_after;
  uint8_t game_over;
};

// A quit request during play asks to surrender; Yes costs a revive, or
// without one it is game over.
TEST_F(KxScreens, SurrenderCostsARevive) {
  const T_SURRENDER_CASE cases[] = {{2, KX_SUBSTATE_PREP, 1, 0}, {0, KX_SUBSTATE_TITLE, 0, 1}};
  for (const T_SURRENDER_CASE& c : cases) {
    SCOPED_TRACE(c.revives);
    prepare_level_one(*game_, KX_SKILL_NORMAL);
    game_->profile.revives = c.revives;
    const int32_t level = game_->profile.level;
    const std::string reward = game_->level.rewards[0].name;
    const auto challenges = game_->level.challenge_ids;
    std::string question;
    through_intro();
    harness_then([] { shell().quit_request = 1; });
    harness_wait(3);
    harness_then([&] { question = harness_row(22); });
    harness_tap(ALLEGRO_KEY_LEFT);
    harness_tap(ALLEGRO_KEY_ENTER);
    if (c.revives == 0) {
      harness_wait(400);  // the wipe and the message
      harness_tap(ALLEGRO_KEY_RIGHT);
      harness_tap(ALLEGRO_KEY_ENTER);  // Quit to Title
    }
    const T_HARNESS_RESULT r = harness_run(run_play);
    ASSERT_FALSE(r.exited);
    EXPECT_NE(question.find(c.revives ? "You will lose a life!" : "Game Over!"), std::string::npos) << question;
    EXPECT_EQ(game_->died, 1);
    EXPECT_EQ(game_->sub_state, c.sub_state);
    EXPECT_EQ(game_->profile.revives, c.revives_after);
    EXPECT_EQ(game_->profile.game_over, c.game_over);
    EXPECT_EQ(game_->profile.level, level);
    EXPECT_EQ(game_->level.rewards[0].name, reward);  // the level as it was
    EXPECT_EQ(game_->level.challenge_ids, challenges);
    EXPECT_EQ(button_top_layer(), -1);
  }
}

// The system menu during play shows the challenges over its page; once it
// closes the hook is gone with the level.
TEST_F(KxScreens, ChallengePanelShowsUnderTheSystemMenuOnly) {
  prepare_level_one(*game_, KX_SKILL_NORMAL);
  char first[64];
  kx_challenge_text(game_->level, 0, first, sizeof first);
  std::string in_menu, after_menu;
  through_intro();
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(3);
  harness_then([&] { in_menu = harness_row(39); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(3);
  harness_then([&] {
    after_menu = harness_row(39);
    T_KX_LEVEL& lv = kx_game()->level;
    for (int32_t i = 0; i < lv.lair_count; ++i) lv.lairs[size_t(i)].life = 0;
    lv.lairs_alive = 0;
  });
  harness_wait(330);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(120);
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_play).exited);
  EXPECT_NE(in_menu.find(first), std::string::npos) << in_menu;
  EXPECT_EQ(after_menu.find(first), std::string::npos) << after_menu;
  EXPECT_EQ(shell().menu_redraw_hook, nullptr);
}

// A route table that never comes is fatal error 32 after ten seconds, and
// the exit that follows returns.
TEST_F(KxScreens, RouteTableThatNeverComesIsFatal32) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  kx_route_set_runner(T_KX_ROUTE_RUNNER::never);
  kx_route_map_create();
  game_->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  game_->prepare_level();
  system_set_exit_hook(kx_exit_cleanup);
  // The wait draws nothing, so no presented frame moves the fake clock:
  // time moves on every reading instead.
  static int g_readings = 0;
  g_readings = 0;
  tick_set_time_source([] { return 0.05 * ++g_readings; });
  const T_HARNESS_RESULT r = harness_run(run_play);
  EXPECT_TRUE(r.exited);
  ASSERT_FALSE(harness_messages().empty());
  EXPECT_EQ(harness_messages().back().number, ERROR_KX_ROUTES);
  EXPECT_EQ(harness_messages().back().detail, kx_route_junctions());
  EXPECT_GE(g_readings, 200);  // ten seconds of 0.05 s steps
  EXPECT_EQ(kx_world(), nullptr);
  EXPECT_EQ(game_->pages[KX_PAGE_POPUPS], nullptr);  // the exit hook ran and returned
}

}  // namespace
