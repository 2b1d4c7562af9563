// The arena screen on the harness: a battle without the player is fought
// unseen, a battle with the player runs to the results on key presses, the
// weapon glance, the defence window, the reel's stop and the player's fall.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "games/arenarch/vorn_page_errors.h"
#include "shell/screen.h"
#include "shell/ui_wait.h"
#include "vorn_screens_fixture.h"

namespace {

// Plays scripted keys against the whole arena screen and looks at both the picture and the shared
// vorn() state. Keys, waits and harness_then callbacks are queued first; harness_run then plays
// them while the screen runs, so results are checked only after it returns. A finished battle
// leaves VORN_SUB_RESULTS as the sub-state. The tests change the player's fighter, roster entry 0,
// between the battle's setup and the run to steer how the battle goes.
void rex_free_for_all() {
  T_VORN_STATE& s = vorn();
  s.player.generate(0, 0, VORN_GEN_RANDOM);
  std::snprintf(s.player.name, sizeof s.player.name, "Rex");
  s.block.current_match.configure(VORN_MATCH_FREE_FOR_ALL, 0, true);
  vorn_battle_setup();
}

}  // namespace

TEST_F(VornScreens, ArenaWithoutThePlayerDrawsNothingAndPlacesEveryone) {
  vorn_load_data();
  rex_free_for_all();
  // Taken out after the setup, so the others remain as they were and only the player is missing.
  vorn().battle.in_battle[0] = 0;
  const int frames = harness_frames();
  harness_run(vorn_arena_screen);
  // An unchanged frame count shows that the whole battle was fought without drawing a single
  // frame.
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
  rex_free_for_all();
  bool arena_drawn = false;
  harness_wait(2);
  harness_then([&] { arena_drawn = harness_text(70, 35, 8) == " [AUTO] "; });
  // A generous supply of presses rather than an exact count, since the length of a battle varies.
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
  rex_free_for_all();
  int glances = 0, frames_seen = 0;
  harness_wait(2);
  // Tab stays down through all 600 taps, so the glance appears whenever the player has a choice to
  // make. When that happens depends on the battle, so the test asks only for at least one
  // sighting.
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
  std::unique_ptr<T_GLYX_TEXTGRID> windows{ui_load_page("vorn_miscwindows", false, VORN_PAGES_ARENA_WINDOWS)};
  ASSERT_TRUE(windows);
  struct Case {
    const char* name;
    int32_t shield, condition;
    // Which defences are offered, by index: 0 needs a shield and 1 needs a weapon whose condition
    // is not 0. The other four are there in both cases.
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
    // Both cases draw on the same screen, and rows left from the first would otherwise look like
    // offered defences in the second.
    grid_clear(shell().screen, ' ', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));
    vorn_draw_defence_window(shell().screen, windows.get(), player, 2);
    for (int32_t d = 0; d < 6; ++d) {
      // A defence keeps its row and its number even when others are missing. Without the first
      // two, the list still starts with "3" in row 19.
      const int y = 17 + d;
      const std::string name = VORN_DEFENCES[d].name;
      if (!c.rows[d]) {
        // The row must be blank over the window's inner width, columns 13 to 36.
        EXPECT_EQ(harness_text(13, y, 24).find_first_not_of(' '), std::string::npos) << harness_row(y);
        continue;
      }
      EXPECT_EQ(harness_text(14, y, 1), std::to_string(d + 1));
      EXPECT_EQ(harness_fg(14, y), 0x57FF57u);
      EXPECT_EQ(harness_text(16, y, int(name.size())), name);
      EXPECT_EQ(harness_text(31, y, 1), "(");
      EXPECT_EQ(harness_fg(31, y), 0xFFFF57u);
      // The highlight spans columns 13 to 36 of the chosen defence's row and no other row; index 2
      // was passed as the choice.
      EXPECT_EQ(harness_bg(13, y) == 0xAB0000u && harness_bg(36, y) == 0xAB0000u, d == 2) << d;
    }
    EXPECT_NE(harness_bg(37, 19), 0xAB0000u);
    const std::string help = VORN_DEFENCES[2].help;
    EXPECT_EQ(harness_text(13, 26, 4), help.substr(0, 4));
  }
}

namespace {

class VornArenaAtFrameRate : public VornScreens, public ::testing::WithParamInterface<int> {
 protected:
  T_HARNESS_OPTIONS harness_options() const override {
    T_HARNESS_OPTIONS o;
    // The parameter is in frames per second: 5 gives steps of 0.2 seconds, in which the reel
    // travels much further than at 60.
    o.frame_seconds = 1.0f / float(GetParam());
    return o;
  }
};

// The target window's highlighted row, drawn in phases 2 and 3 only.
bool target_highlighted() {
  // Stops short of row 44, where the message lines begin.
  for (int y = 2; y < 2 + VORN_ROSTER_MAX && y < 44; ++y)
    if (harness_bg(51, y) == 0xAB0000u) return true;
  return false;
}

// Phase 3 on screen (not the effect of the player's fall): a target
// chosen, the reel running.
bool reel_running() {
  // The highlighted target alone is not enough, because it also shows while the player is still
  // choosing. The prompt in row 44 tells the two apart, and the screen mode rules out the effect.
  return screen_top_mode() == SCREEN_SYSTEM_MENU && target_highlighted() &&
         harness_row(44).find("select someone") == std::string::npos;
}

// Phases 4 to 7: the stopped reel, its taken entry 2 under the marker.
bool reel_stopped() { return !target_highlighted() && harness_text(34, 48, 1) == "["; }

std::string reel_text(int32_t entry) {
  const T_VORN_REEL& reel = vorn().reel;
  char text[24];
  // Has to match the drawn entry character for character: two digits of power in brackets, then at
  // most nine characters of the move's name.
  std::snprintf(text, sizeof text, "[%02d]%.9s", reel.power[entry],
                VORN_MOVES[std::clamp(reel.move[entry], 0, VORN_MOVE_COUNT - 1)].name);
  return text;
}

}  // namespace

TEST_P(VornArenaAtFrameRate, TheReelStopsOnTheEntryUnderTheMarkerAndStaysDrawn) {
  vorn_load_data();
  rex_free_for_all();
  T_VORN_FIGHTER& player = vorn().battle.roster[0];
  player.traits[VORN_TRAIT_INTUITION] = -2;  // no assist: the stop takes what is under the marker
  player.max_hp = 1000000;
  struct T_STOP {
    std::string under_marker, attacked;
    bool reel_shown = false;
  };
  // Static because the callbacks capture nothing. It therefore outlives one frame rate's run and
  // has to be cleared before the next.
  static std::vector<T_STOP> stops;
  stops.clear();
  // Carries the finding from just before the press to the callback one frame later, so only
  // presses that met a running reel are checked.
  static bool pending;
  harness_wait(2);
  for (int n = 0; n < 1500; ++n) {
    harness_then([] {
      // The picture the player sees as the key goes down.
      pending = reel_running() && vorn().reel.offset != -32;
      if (!pending) return;
      // The marker is one entry wide, so the entry covering more of it counts. Down to offset -32
      // that is entry 2, and beyond it entry 3: at -40 entry 2 starts in column 24 and entry 3 in
      // column 40. Exactly -32 is a tie and is left out.
      stops.push_back({reel_text(vorn().reel.offset > -32 ? 2 : 3), "", false});
    });
    harness_key(ALLEGRO_KEY_ENTER, true);
    harness_wait(1);
    harness_then([] {
      // The frame of the press: the attack taken sits in entry 2, on screen.
      if (!pending) return;
      stops.back().reel_shown = reel_stopped();
      // Read from the screen, not from the reel's data, so the picture itself must show the attack
      // that was taken.
      stops.back().attacked = harness_text(34, 48, int(stops.back().under_marker.size()));
    });
    harness_key(ALLEGRO_KEY_ENTER, false);
    // Pauses of 1 to 5 frames make the presses meet the reel at different positions.
    harness_wait(1 + n % 5);
  }
  harness_run(vorn_arena_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  // Without enough stops the comparisons below would pass with nothing checked.
  ASSERT_GE(stops.size(), 5u);
  for (size_t i = 0; i < stops.size(); ++i) {
    EXPECT_TRUE(stops[i].reel_shown) << "stop " << i;
    EXPECT_EQ(stops[i].attacked, stops[i].under_marker) << "stop " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, VornArenaAtFrameRate, ::testing::Values(60, 5));

TEST_F(VornScreens, ThePlayersFallShowsTheEffectBeforeTheRestIsFought) {
  vorn_load_data();
  rex_free_for_all();
  vorn().battle.roster[0].max_hp = 1;  // the first hit that lands fells the player
  // Static so that the callback can reach them without captures.
  static int effect_frames, standing_at_effect;
  effect_frames = 0;
  standing_at_effect = -1;
  harness_wait(2);
  for (int n = 0; n < 4000; ++n) {
    vorn_tap(ALLEGRO_KEY_ENTER);
    harness_then([] {
      // The effect runs in the quiet screen mode, which tells its frames from those of the battle.
      if (screen_top_mode() != SCREEN_QUIET) return;
      // Only the first effect frame records the number standing, before anything later can change
      // it.
      if (effect_frames++ == 0) standing_at_effect = vorn().battle.standing;
    });
  }
  harness_run(vorn_arena_screen);
  EXPECT_EQ(vorn().sub_state, VORN_SUB_RESULTS);
  const T_VORN_BATTLE& b = vorn().battle;
  const int32_t place = b.roster[0].place;
  // From place 3 on at least two others are still standing. With a lower place there would be
  // nothing left to fight after the effect.
  ASSERT_GE(place, 3) << "the player's fall must leave a battle to fight";
  EXPECT_GT(effect_frames, 0);
  // While the effect played nobody else had fallen since the player.
  EXPECT_EQ(standing_at_effect, place - 1);
  std::vector<int32_t> places;
  for (int32_t i = 0; i < b.roster_size; ++i)
    if (b.in_battle[i]) places.push_back(b.roster[i].place);
  std::sort(places.begin(), places.end());
  // Sorted places must read 1, 2, 3 and so on, which rules out both gaps and a place given twice.
  for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], int32_t(i) + 1);
}
