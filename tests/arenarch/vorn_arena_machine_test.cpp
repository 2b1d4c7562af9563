// The arena's phase machine on a seeded free-for-all: a whole battle with
// presses, automatic mode, a forfeit while the reel runs, the player's faint
// from poison.
#include <algorithm>
#include <cstdio>
#include <set>

#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/vorn_arena.h"
#include "games/arenarch/vorn_sounds.h"
#include "runtime/sound_backend_fake.h"
#include "arenarch_core/vorn_battle_fixture.h"
#include "vorn_screens_fixture.h"

namespace {

// Steps the arena one frame at a time with scripted input and watches its phase, its requests and
// the shared vorn() state. A battle is set up in vorn() first, then vorn_arena_begin starts the
// machine on it, and roster entry 0 is the player. Confirm is pressed on odd frames and released
// on even ones, so each press is a new one. When a frame requests the player's fall effect, the
// tests call vorn_arena_continue_unseen in the screen's place, which carries the battle to its
// end.
void free_for_all() {
  T_VORN_STATE& s = vorn();
  s.player.generate(0, 0, VORN_GEN_RANDOM);
  std::snprintf(s.player.name, sizeof s.player.name, "Rex");
  s.player.tournament_entry = 0;
  s.block.current_match.configure(VORN_MATCH_FREE_FOR_ALL, 0, true);
  vorn_battle_setup();
}

// The voice of the last reel start still plays it (no later sound took it).
bool reel_loop_playing() {
  int channel = -1;
  // Replays the sound log in order. If the reel started on channel 3 and a later sound also took
  // channel 3, the reel has lost its voice and the channel is forgotten; a sound on channel 4
  // changes nothing.
  for (const T_SOUND_FAKE_PLAY& p : sound_fake.played) {
    if (p.slot == int32_t(VORN_SOUND_REEL)) channel = p.channel;
    else if (p.channel == channel) channel = -1;
  }
  return channel >= 0 && sound_fake.playing[channel];
}

// Frames until the battle is over; presses alternate with releases.
int run(T_VORN_ARENA& a, int limit, int* waits_for_player) {
  int frame = 0;
  for (; frame < limit; ++frame) {
    T_VORN_ARENA_INPUT in;
    in.confirm = frame % 2;
    in.confirm_held = frame % 2 == 1;
    // Kept from before the frame, because the frame itself may move the machine on.
    const int32_t phase = a.phase;
    int32_t r = vorn_arena_frame(a, in);
    // Counts frames that both began and ended in the show phase, which means the display was
    // waiting on an exchange that involves the player.
    if (waits_for_player && phase == VORN_PHASE_SHOW && a.phase == VORN_PHASE_SHOW && vorn_arena_player_involved(a))
      ++*waits_for_player;
    if (r & VORN_ARENA_REQUEST_EFFECT) {  // as the screen does after the effect
      vorn_arena_continue_unseen(a);
      // The rest of the battle has been fought by now, so the loop must end here as if the frame
      // had reported the end itself.
      r = VORN_ARENA_REQUEST_OVER;
    }
    if (r & VORN_ARENA_REQUEST_OVER) break;
  }
  // Equals limit when the battle never ended, which is why the caller checks for less than the
  // limit.
  return frame;
}

}  // namespace

TEST_F(VornScreens, ArenaMachineFightsABattleToItsEnd) {
  vorn_load_data();
  free_for_all();
  T_VORN_ARENA a;
  vorn_arena_begin(a, true);
  vorn().auto_mode = 1;
  int waits = 0;
  const int frames = run(a, 200000, &waits);
  EXPECT_LT(frames, 200000);
  EXPECT_EQ(a.phase, VORN_PHASE_OVER);
  EXPECT_TRUE(a.finished);
  const T_VORN_BATTLE& b = vorn().battle;
  for (int32_t i = 0; i < b.roster_size; ++i) {
    // Only entries that took part are given a place; the roster may hold others.
    if (b.in_battle[i]) {
      EXPECT_GE(b.roster[i].place, 1) << i;
    }
  }
  EXPECT_FALSE(reel_loop_playing());
  EXPECT_EQ(vorn().auto_mode, 1);  // automatic mode survives the battle
  EXPECT_GT(waits, 0);             // exchanges with the player waited even in automatic mode
}

TEST_F(VornScreens, ArenaMachineForfeitWhileTheReelRunsStopsItsLoop) {
  vorn_load_data();
  free_for_all();
  vorn().battle.roster[0].max_hp = 1000000;  // still standing at its first turn
  T_VORN_ARENA a;
  vorn_arena_begin(a, true);
  int frame = 0;
  for (; frame < 100000 && a.phase != VORN_PHASE_REEL; ++frame) {
    T_VORN_ARENA_INPUT in;
    in.confirm = frame % 2;
    in.confirm_held = frame % 2 == 1;
    // Any request before the reel phase would mean that the battle was over or the player had
    // fallen, so the forfeit could not be tried.
    ASSERT_EQ(vorn_arena_frame(a, in), 0) << "the battle ended before the player attacked";
  }
  ASSERT_EQ(a.phase, VORN_PHASE_REEL);
  EXPECT_TRUE(reel_loop_playing());
  vorn().battle.forfeit = 1;
  // One frame without any input must be enough to act on the forfeit. It has to silence the reel
  // loop too, as no later frame would do so.
  EXPECT_EQ(vorn_arena_frame(a, T_VORN_ARENA_INPUT{}), VORN_ARENA_REQUEST_OVER);
  EXPECT_FALSE(reel_loop_playing());
  EXPECT_TRUE(a.finished);
}

TEST_F(VornScreens, APlayerFaintingFromPoisonIsCountedOnceAndPlacedFourth) {
  vorn_test_battle(4, vorn_test_fighter(100000));
  // Set before vorn_arena_begin, and the later check expects the player's HP to have started from
  // this 300.
  vorn().battle.roster[0].max_hp = 300;
  T_VORN_ARENA a;
  vorn_arena_begin(a, true);
  T_VORN_BATTLE& b = vorn().battle;
  T_VORN_FIGHTER& player = b.roster[0];
  player.gauge = player.gauge_length;  // the first to act
  player.poison = 400;                 // more than its HP: it faints at its own turn's end
  player.weapon.wear_rate = 10000;     // an undefended hit of its own wears the weapon
  // Condition and damage counter are read before the first frame, so that the checks can compare
  // differences.
  const int32_t condition = player.weapon.condition;
  const int64_t taken = vorn().block.damage_taken;

  int32_t request = 0;
  for (int frame = 0; frame < 1000 && !(request & VORN_ARENA_REQUEST_EFFECT); ++frame) {
    T_VORN_ARENA_INPUT in;
    in.confirm = frame % 2;
    in.confirm_held = frame % 2 == 1;
    request = vorn_arena_frame(a, in);
  }
  ASSERT_TRUE(request & VORN_ARENA_REQUEST_EFFECT);
  EXPECT_EQ(a.phase, VORN_PHASE_END_OF_TURN);
  // Whether the player's own hit landed is left open, so the report tells if the weapon wore; the
  // expected loss is one point or none.
  const bool worn = (a.turn.report.events & VORN_EVENT_WEAR) != 0;
  // Run twice, as the effect falls due and again after the battle. Poison, damage, place or wear
  // applied a second time by the continuation would show up as a changed number.
  const auto check_player = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(player.state, VORN_KNOCKED_OUT);
    EXPECT_EQ(player.place, 4);
    // HP is not held at zero: 400 poison against 300 HP leaves -100, and the full 400 counts as
    // damage taken.
    EXPECT_EQ(player.hp, 300 - 400);
    EXPECT_EQ(vorn().block.damage_taken - taken, 400);
    EXPECT_EQ(player.weapon.condition, condition - (worn ? 1 : 0));
  };
  check_player("as the effect is due");
  // Four fought, so the first to fall takes place 4 and leaves three standing.
  EXPECT_EQ(b.standing, 3);

  vorn_arena_continue_unseen(a);
  EXPECT_EQ(a.phase, VORN_PHASE_OVER);
  EXPECT_TRUE(a.finished);
  check_player("after the battle");
  std::vector<int32_t> places;
  for (int32_t i = 0; i < 4; ++i) places.push_back(b.roster[i].place);
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(b.standing, 1);
}

TEST_F(VornScreens, AutomaticModeKeyActsOnlyWhereThePlayerChoosesOrWatches) {
  vorn_load_data();
  free_for_all();
  T_VORN_BATTLE& b = vorn().battle;
  b.roster[0].max_hp = 1000000;  // standing to the end
  T_VORN_ARENA a;
  vorn_arena_begin(a, true);
  for (int32_t i = 0; i < b.roster_size; ++i) b.roster[i].poison = 1;  // end-of-turn events every turn
  // Phases in which the key changed automatic mode, and phases in which it did not. One phase can
  // land in both sets.
  std::set<int32_t> toggled, kept;
  for (int frame = 0; frame < 200000; ++frame) {
    T_VORN_ARENA_INPUT in;
    in.confirm = frame % 2;
    in.confirm_held = frame % 2 == 1;
    // Pressed on every frame, so each phase the battle passes through gets its chance to react.
    in.auto_pressed = true;
    const int32_t phase = a.phase;
    const uint8_t before = vorn().auto_mode;
    const int32_t r = vorn_arena_frame(a, in);
    (vorn().auto_mode != before ? toggled : kept).insert(phase);
    if (r & VORN_ARENA_REQUEST_EFFECT) vorn_arena_continue_unseen(a);
    if (r != 0) break;
  }
  ASSERT_EQ(a.phase, VORN_PHASE_OVER);
  EXPECT_EQ(toggled, (std::set<int32_t>{VORN_PHASE_TARGET, VORN_PHASE_REEL, VORN_PHASE_DEFENCE, VORN_PHASE_SHOW,
                                        VORN_PHASE_END_OF_TURN}));
  // The comparison above already shows that these phases ignore the key. Finding them in kept
  // proves that they were reached at all.
  for (int32_t phase : {VORN_PHASE_CHOOSE, VORN_PHASE_COMPUTER_ATTACK, VORN_PHASE_COMPUTER_DEFENCE, VORN_PHASE_RESOLVE})
    EXPECT_TRUE(kept.count(phase)) << "phase " << phase << " never seen";
}
