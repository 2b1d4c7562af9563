// Whole battles without a screen: properties over many seeds and shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_battle_fixture.h"

namespace {

// A shape without the player still needs roster entry 0, which then sits out, so its roster is one
// longer than fighters. Fallen fighters are expected to fill the places from left_to_end + 1 to
// fighters: 3 and 4 for the bracket group.
struct Shape {
  const char* what;
  int32_t fighters;  // in battle
  int32_t left_to_end;
  bool player;  // roster entry 0 in battle
};
const Shape SHAPES[] = {
    {"free-for-all of 12", 12, 1, true},          {"battle royale of 32", 32, 1, true},   {"one-on-one", 2, 1, true},
    {"bracket group of 4, 2 go on", 4, 2, false}, {"berserker round of 10", 10, 1, true},
};

// A varied roster: stats, traits, weapons, shields and enhancers by entry.
void build_battle(const Shape& shape, uint32_t seed) {
  vorn_test_battle(shape.fighters + (shape.player ? 0 : 1), vorn_test_fighter(150), shape.left_to_end);
  T_VORN_BATTLE& b = vorn().battle;
  // The seed has to go in after vorn_test_battle, which calls rng_reset_all. The same shape and
  // seed then build the same roster again.
  rng_seed_on(RNG_STREAM_DEFAULT, seed * 7919u);
  for (int32_t i = 0; i < b.roster_size; ++i) {
    T_VORN_FIGHTER& f = b.roster[i];
    for (int32_t& s : f.stats) s = rng_range(100, 700);
    for (int32_t& t : f.traits) t = rng_range(-2, 2);
    f.max_hp = rng_range(80, 400);
    f.shield = rng_range(0, 6);
    f.popularity = rng_range(0, 20);
    f.weapon.type = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
    f.weapon.material = rng_range(0, VORN_MATERIAL_COUNT - 1);
    f.weapon.condition = rng_range(0, 5);
    f.weapon.enhanced = static_cast<uint8_t>(rng_range(0, 1));
    f.weapon.enhancer = rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1);
    // Has to follow the draws above: the fixture's flat ratings of 100 belong to no particular
    // type, material or condition.
    f.weapon.recompute_stats();
    f.two_handed = VORN_WEAPON_TYPES[f.weapon.type].two_handed;
  }
  // The fixture put the whole roster in battle, so entry 0 is taken out and both counts drop with
  // it, from 5 to 4 for the bracket group.
  if (!shape.player) {
    b.in_battle[0] = 0;
    b.standing = b.in_battle_count = shape.fighters;
  }
  vorn_place_audience(300);
}

// Places come out in roster order with the absent skipped, so two runs can be compared fighter by
// fighter.
std::vector<int32_t> places() {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < 64; ++i)
    if (vorn().battle.in_battle[i] != 0) out.push_back(vorn().battle.roster[i].place);
  return out;
}

// Drives the turn steps by hand instead of through vorn_battle_run_headless, so the player's
// losses can be added up independently and compared with the block's own total at the end.
TEST(VornBattleHeadless, EveryShapeEndsWithSoundPlaces) {
  for (const Shape& shape : SHAPES) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      build_battle(shape, seed);
      const int32_t stream = rng_stream();
      T_VORN_TURN turn;
      vorn_turn_reset(&turn);
      vorn_battle_start();
      int64_t taken = 0, turns = 0;
      for (;; ++turns) {
        // Turns a battle that would not end into a failure instead of a hang.
        ASSERT_LT(turns, 200000) << shape.what;
        int32_t step = vorn_turn_begin(&turn);
        if (step == VORN_STEP_OVER) break;
        const T_VORN_BATTLE& b = vorn().battle;
        ASSERT_TRUE(vorn_standing(b.roster[turn.actor])) << shape.what;
        ASSERT_TRUE(vorn_standing(b.roster[turn.target])) << shape.what;
        ASSERT_NE(turn.actor, turn.target);
        // Read before any step runs, because a one-hit move wipes out the HP that the tally below
        // needs.
        const int32_t hp_before = b.roster[turn.target].hp;
        // Each call returns the next step to take. The player's target choice just confirms the
        // one vorn_turn_begin proposed.
        while (step != VORN_STEP_END) {
          switch (step) {
            case VORN_STEP_PLAYER_TARGET: step = vorn_turn_set_target(&turn, turn.target); break;
            case VORN_STEP_PLAYER_REEL: step = vorn_turn_stop_reel(&turn); break;
            case VORN_STEP_ATTACK: step = vorn_turn_attack(&turn); break;
            case VORN_STEP_COMPUTER_DEFENCE: step = vorn_turn_computer_defence(&turn); break;
            case VORN_STEP_PLAYER_DEFENCE: step = vorn_turn_player_defence(&turn, VORN_DEFENCE_ROLL); break;
            default: step = vorn_turn_resolve(&turn); break;
          }
        }
        // What the player loses: the damage, or what a one-hit move finished.
        if (turn.target == 0) {
          taken += turn.report.damage;
          if (turn.report.one_hit_move >= 0 && turn.report.mithril_spared == 0) taken += hp_before;
        }
        const bool events = vorn_turn_end(&turn);
        // Checked between the end of the turn and its events, so a battle decided by the exchange
        // applies no poison or burn afterwards.
        if (vorn_battle_over()) break;
        if (events) vorn_turn_apply_events(&turn);
        // End-of-turn losses fall on the actor, so they count towards the player's total only on
        // the player's own turns.
        if (turn.actor == 0)
          for (int32_t i = 0; i < turn.report.eot_count; ++i) taken += turn.report.eot_hp[i];
      }
      vorn_battle_finish();

      const T_VORN_BATTLE& b = vorn().battle;
      std::vector<int32_t> fallen;
      int32_t survivors = 0;
      for (int32_t i = 0; i < 64; ++i) {
        if (b.in_battle[i] == 0) continue;
        const T_VORN_FIGHTER& f = b.roster[i];
        EXPECT_EQ(f.state != VORN_STANDING, f.hp < 1) << shape.what << " seed " << seed;
        if (f.state == VORN_STANDING) {
          ++survivors;
          EXPECT_EQ(f.place, 1);
        } else {
          fallen.push_back(f.place);
        }
      }
      EXPECT_EQ(survivors, shape.left_to_end) << shape.what << " seed " << seed;
      std::sort(fallen.begin(), fallen.end());
      // Once sorted, the places must run on without gaps or ties: 2 to 12 for the free-for-all.
      for (size_t i = 0; i < fallen.size(); ++i)
        EXPECT_EQ(fallen[i], shape.left_to_end + 1 + static_cast<int32_t>(i)) << shape.what;
      EXPECT_EQ(rng_stream(), stream);
      // The block's totals follow roster entry 0 alone, so they must stay at zero when that entry
      // sits out.
      if (shape.player) {
        EXPECT_EQ(vorn().block.damage_dealt, b.roster[0].damage_dealt) << shape.what;
        EXPECT_EQ(vorn().block.damage_taken, taken) << shape.what << " seed " << seed;
      } else {
        EXPECT_EQ(vorn().block.damage_dealt, 0);
        EXPECT_EQ(vorn().block.damage_taken, 0);
      }
    }
  }
}

TEST(VornBattleHeadless, SameSeedSamePlacesWithOrWithoutAPolicy) {
  for (const Shape& shape : SHAPES) {
    build_battle(shape, 3);
    vorn_battle_run_headless(nullptr);
    const std::vector<int32_t> without = places();
    // The first run used up both the roster and the random numbers, so the battle is built afresh
    // before the second.
    build_battle(shape, 3);
    vorn_battle_run_headless(vorn_automatic_policy());
    EXPECT_EQ(places(), without) << shape.what;
  }
}

// A player who lets the reel run and always rolls away.
int32_t g_calls[3];
// The comma counts the call, then returns the choice. Slots 0, 1 and 2 of g_calls belong to
// target, reel and defence.
int32_t roll_away(const T_VORN_TURN*) { return ++g_calls[2], VORN_DEFENCE_ROLL; }
int32_t wait_a_bit(const T_VORN_TURN*) { return ++g_calls[1], 40; }
int32_t last_standing(const T_VORN_TURN* turn) { return ++g_calls[0], turn->order[turn->standing - 1]; }

TEST(VornBattleHeadless, PolicyChoicesAreTaken) {
  const T_VORN_PLAYER_POLICY policy = {last_standing, wait_a_bit, roll_away};
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    build_battle(SHAPES[2], seed);
    vorn_battle_run_headless(&policy);
    for (int32_t p : places()) EXPECT_GE(p, 1);
  }
  // The counters are not cleared between seeds, so these are totals over the five battles.
  EXPECT_GT(g_calls[0], 0);
  EXPECT_GE(g_calls[1], g_calls[0]);  // counterattacks skip the target
  EXPECT_GT(g_calls[2], 0);
  // A defence that is not offered becomes Dodge.
  vorn_test_battle(2, vorn_test_fighter());
  // The fixture's fighter carries no shield, so the shield block requested below is not on offer.
  T_VORN_TURN turn;
  vorn_turn_reset(&turn);
  turn.actor = 1;
  turn.target = 0;
  vorn_turn_player_defence(&turn, VORN_DEFENCE_SHIELD_BLOCK);
  EXPECT_EQ(turn.report.defence, VORN_DEFENCE_DODGE);
}

}  // namespace
