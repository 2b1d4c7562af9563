// The turn steps and the exchange: rigged two- and three-fighter fixtures.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_combat_exchange.h"
#include "vorn_battle_fixture.h"

namespace {

// A turn of actor against target, with reel entry 2 set to (power, move).
T_VORN_TURN rigged_turn(int32_t actor, int32_t target, int32_t power, int32_t move) {
  // Fills in by hand what vorn_turn_begin would set, so a test can enter at a later step. Call it
  // after vorn_test_battle, since the order is read from the current roster and the reel is part
  // of the state which that fixture resets.
  T_VORN_TURN turn;
  vorn_turn_reset(&turn);
  turn.standing = vorn_order_battle_roster(turn.order);
  turn.actor = actor;
  turn.target = target;
  turn.report.actor = actor;
  turn.report.defender = target;
  vorn().reel.power[2] = power;
  vorn().reel.move[2] = move;
  return turn;
}

// With 100 max HP the line between a knockout and a death lies at -30: -29 is still a knockout.
// The faller takes the place equal to the number standing before the fall, here 3, and the
// standing count then drops to 2.
TEST(VornExchange, OverkillKillsFromThirtyPercent) {
  struct Case {
    int32_t hp;
    int32_t state;
  } cases[] = {{0, VORN_KNOCKED_OUT}, {-29, VORN_KNOCKED_OUT}, {-30, VORN_DEAD}, {-200, VORN_DEAD}};
  for (const Case& c : cases) {
    vorn_test_battle(3, vorn_test_fighter(100));
    T_VORN_TURN turn = rigged_turn(1, 2, 50, 0);
    vorn().battle.roster[2].hp = c.hp;
    vorn_check_fall(&turn);
    EXPECT_EQ(vorn().battle.roster[2].state, c.state) << c.hp;
    EXPECT_EQ(vorn().battle.roster[2].place, 3);
    EXPECT_EQ(vorn().battle.standing, 2);
  }
}

TEST(VornExchange, UndefendableHits) {
  struct Case {
    const char* what;
    int32_t move;
    bool counter;
    int32_t defender_misses, miss_reason;
    int32_t message;
  } cases[] = {
      {"counterattack", 0, true, 0, 0, 5},          {"charge", VORN_MOVE_CHARGE, false, 0, 0, 6},
      {"recovering the weapon", 0, false, 1, 0, 2}, {"recovering from the attack", 0, false, 1, 1, 3},
      {"getting back up", 0, false, 2, 2, 4},       {"a plain hit is defended", 0, false, 0, 0, 8},
  };
  // Message 8 in the table only marks the row that may be defended; the report itself then shows 7
  // and the step asks the player for a defence. In the other rows the attack goes straight to
  // resolve. For a defender who is missing turns the message is 2 plus miss_reason, so reason 1
  // gives 3.
  for (const Case& c : cases) {
    vorn_test_battle(2, vorn_test_fighter());
    vorn().battle.roster[0].turns_to_miss = c.defender_misses;
    vorn().battle.roster[0].miss_reason = c.miss_reason;
    // Fighter 1 attacks the player with a sure hit.
    T_VORN_TURN turn = rigged_turn(1, 0, 99, c.move);
    vorn().battle.roster[1].weapon.accuracy = 10000;
    turn.counterattack = c.counter;
    const int32_t step = vorn_turn_attack(&turn);
    const bool defended = c.message == 8;
    EXPECT_EQ(turn.report.defence_message, defended ? 7 : c.message) << c.what;
    EXPECT_EQ(step, defended ? VORN_STEP_PLAYER_DEFENCE : VORN_STEP_RESOLVE) << c.what;
  }
}

// The huge HP keeps the defender standing through the hit. The gauge is set to 3 just before
// resolving, so finding it at its full length of 100 can only be the move's doing, and a full
// gauge is what makes a fighter due for a turn.
TEST(VornExchange, FocussedStrikeHandsTheDefenderTheNextTurn) {
  vorn_test_battle(2, vorn_test_fighter(100000));
  T_VORN_TURN turn = rigged_turn(0, 1, 50, VORN_MOVE_FOCUSSED);
  EXPECT_EQ(vorn_turn_attack(&turn), VORN_STEP_COMPUTER_DEFENCE);
  turn.report.defence = -1;  // taken by surprise
  vorn().battle.roster[1].gauge = 3.0f;
  vorn_turn_resolve(&turn);
  EXPECT_FLOAT_EQ(vorn().battle.roster[1].gauge, vorn().battle.roster[1].gauge_length);
  EXPECT_EQ(turn.report.damage_message, 0);
  EXPECT_GT(turn.report.damage, 0);
  // The attacker is roster entry 0, so the block's total has to match the report.
  EXPECT_EQ(vorn().block.damage_dealt, turn.report.damage);
}

TEST(VornExchange, DiamondBreaksShieldsAndDamagesBlockingWeapons) {
  int32_t broke = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    T_VORN_FIGHTER f = vorn_test_fighter();
    f.stats[VORN_STR] = 1400;
    f.shield = 6;
    f.traits[VORN_TRAIT_BLOCKING] = 2;
    vorn_test_battle(2, f);
    // Seeding comes after vorn_test_battle because the fixture resets the generators; the other
    // way round, each pass would play out the same.
    rng_seed(seed);
    vorn().battle.roster[0].weapon.material = VORN_MAT_DIAMOND;
    T_VORN_TURN turn = rigged_turn(0, 1, 50, 0);
    turn.report.defence = VORN_DEFENCE_SHIELD_BLOCK;
    // The block must fail on all 40 seeds, while the shield itself has to break on more than 30 of
    // them.
    EXPECT_FALSE(vorn_roll_defence(&turn));
    broke += turn.report.shield_broke;
    if (turn.report.shield_broke) {
      EXPECT_EQ(vorn().battle.roster[1].shield, 0);
      EXPECT_EQ(vorn().battle.roster[1].shield_broken, 1);
      EXPECT_FLOAT_EQ(vorn().battle.roster[1].gauge_length, 100.0f);
    }
  }
  EXPECT_GT(broke, 30);

  struct Case {
    const char* what;
    int32_t material;
    bool blocking;
    bool damaged;
  } cases[] = {{"plain weapon", 0, false, true},
               {"diamond weapon", VORN_MAT_DIAMOND, false, false},
               {"blocking-enhanced weapon", 0, true, false}};
  // The second half repeats the diamond attack against a weapon block. A plain weapon that holds
  // drops from condition 3 to 2, while a diamond or blocking-enhanced one stays at 3.
  for (const Case& c : cases) {
    int32_t held = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      T_VORN_FIGHTER f = vorn_test_fighter();
      f.stats[VORN_STR] = 1400;
      f.traits[VORN_TRAIT_BLOCKING] = 2;
      f.two_handed = 1;
      vorn_test_battle(2, f);
      rng_seed(seed);
      vorn().battle.roster[0].weapon.material = VORN_MAT_DIAMOND;
      T_VORN_WEAPON& w = vorn().battle.roster[1].weapon;
      w.material = c.material;
      // The enhancer type is set in all three rows, so this flag alone decides whether it counts.
      w.enhanced = c.blocking;
      w.enhancer = VORN_ENH_BLOCKING;
      T_VORN_TURN turn = rigged_turn(0, 1, 50, 0);
      turn.report.defence = VORN_DEFENCE_WEAPON_BLOCK;
      // Wear is checked only for blocks that held. The count after the loop makes sure there were
      // more than 10 of them, so the checks cannot pass by being skipped.
      if (!vorn_roll_defence(&turn)) continue;
      ++held;
      EXPECT_EQ(turn.report.weapon_damaged, c.damaged) << c.what;
      EXPECT_EQ(w.condition, c.damaged ? 2 : 3) << c.what;
    }
    EXPECT_GT(held, 10) << c.what;
  }
}

// A mithril weapon with condition left spares its owner at the cost of one step, 2 to 1, and no
// damage is credited. At condition 0 it has nothing left to give and the move finishes the
// defender. A finish credits the attacker with the whole 250 HP.
TEST(VornExchange, OneHitMovesAgainstMithril) {
  struct Case {
    int32_t move, material, condition;
    bool finished;
    int32_t state, condition_after;
  } cases[] = {
      {VORN_MOVE_DECAP, VORN_MAT_MITHRIL, 0, true, VORN_DEAD, 0},
      {VORN_MOVE_DECAP, VORN_MAT_MITHRIL, 2, false, VORN_STANDING, 1},
      {VORN_MOVE_KNOCKOUT, 0, 3, true, VORN_KNOCKED_OUT, 3},
      {VORN_MOVE_SPLATTER, 0, 3, true, VORN_SPLAT, 3},
      {VORN_MOVE_IMPALE, 0, 3, true, VORN_DEAD, 3},
  };
  for (const Case& c : cases) {
    vorn_test_battle(2, vorn_test_fighter(250));
    T_VORN_WEAPON& w = vorn().battle.roster[1].weapon;
    w.material = c.material;
    w.condition = c.condition;
    w.type = 0;
    T_VORN_TURN turn = rigged_turn(0, 1, 50, c.move);
    // vorn_turn_attack is skipped, so the hit it would have recorded is entered by hand in both
    // the turn and its report.
    turn.attack_hit = turn.report.hit = 1;
    turn.report.move = c.move;
    vorn_turn_resolve(&turn);
    const T_VORN_FIGHTER& d = vorn().battle.roster[1];
    const T_VORN_FIGHTER& a = vorn().battle.roster[0];
    EXPECT_EQ(d.state, c.state) << c.move;
    EXPECT_EQ(w.condition, c.condition_after) << c.move;
    EXPECT_EQ(turn.report.damage_message, c.finished ? 10 : 11) << c.move;
    EXPECT_EQ(a.one_hit_finishes, c.finished ? 1 : 0);
    EXPECT_EQ(a.damage_dealt, c.finished ? 250 : 0);
    // A finish adds to one of the two counters, kills or knockouts, depending on the state the
    // move leaves, so the sum is 1 in either case.
    EXPECT_EQ(vorn().block.kills + vorn().block.knockouts_dealt, c.finished ? 1 : 0);
    // Impale costs the attacker the next turn as well, whereas the other finishing moves here do
    // not.
    EXPECT_EQ(a.turns_to_miss, c.move == VORN_MOVE_IMPALE ? 1 : 0);
  }
}

TEST(VornExchange, DamageMessagePrecedenceAndStatuses) {
  struct Case {
    const char* what;
    int32_t enhancer;  // -1 none
    int32_t material;
    int32_t defender_hp;
    int32_t message;
  } cases[] = {
      {"burned", VORN_ENH_FIRE, 0, 100000, 4},
      {"poisoned", VORN_ENH_POISON, 0, 100000, 3},
      {"blinded", VORN_ENH_BLINDNESS, 0, 100000, 6},
      {"slowed", -1, VORN_MAT_CHRONOMITE, 100000, 5},
      {"misses a turn", VORN_ENH_WIND, 0, 100000, 7},
      {"a fall beats a status", VORN_ENH_FIRE, 0, 1, 1},
      {"frozen", VORN_ENH_ICE, 0, 300, 8},
  };
  for (const Case& c : cases) {
    // Search a seed where the effect fires.
    bool seen = false;
    // The effects depend on chance, so a row passes as soon as one of up to 200 seeds shows its
    // message. The limit on statuses is still checked on each seed tried.
    for (uint32_t seed = 1; seed <= 200 && !seen; ++seed) {
      // Max HP is kept at 1000 or more even for the row that starts at 1 HP. Death then begins at
      // -300, which leaves room for the fall in that row to be a knockout.
      T_VORN_FIGHTER f = vorn_test_fighter(std::max(c.defender_hp, 1000));
      f.stats[VORN_CON] = 1;
      vorn_test_battle(2, f);
      vorn().battle.roster[1].hp = c.defender_hp;
      rng_seed(seed);
      T_VORN_FIGHTER& a = vorn().battle.roster[0];
      a.traits[VORN_TRAIT_TECHNICIAN] = 2;
      a.weapon.material = c.material;
      a.weapon.enhanced = c.enhancer >= 0;
      a.weapon.enhancer = c.enhancer;
      T_VORN_TURN turn = rigged_turn(0, 1, 50, 0);
      turn.attack_hit = turn.report.hit = 1;
      turn.attack_damage = 100;
      vorn_turn_resolve(&turn);
      if (turn.report.damage_message == c.message) seen = true;
      // A status never comes with a second one.
      EXPECT_LE(turn.report.status_set, 1);
    }
    EXPECT_TRUE(seen) << c.what;
  }
}

// A fumble skips the defence and leaves the defender's 300 HP alone. Broken lowers the attacker's
// weapon from 3 to 2 unless Infinity spares it, and Slip costs one turn with reason 2, the one
// reported as getting back up.
TEST(VornExchange, Fumbles) {
  struct Case {
    int32_t move;
    bool infinity;
    int32_t condition, turns_to_miss, miss_reason;
    bool spared;
  } cases[] = {{VORN_MOVE_OOPS, false, 3, 0, 0, false},
               {VORN_MOVE_BROKEN, false, 2, 0, 0, false},
               {VORN_MOVE_BROKEN, true, 3, 0, 0, true},
               {VORN_MOVE_SLIP, false, 3, 1, 2, false}};
  for (const Case& c : cases) {
    vorn_test_battle(2, vorn_test_fighter());
    T_VORN_FIGHTER& a = vorn().battle.roster[0];
    a.weapon.type = 0;
    a.weapon.enhanced = c.infinity;
    // Set in each row; the enhanced flag above is what switches it on.
    a.weapon.enhancer = VORN_ENH_INFINITY;
    T_VORN_TURN turn = rigged_turn(0, 1, 50, c.move);
    ASSERT_EQ(vorn_turn_attack(&turn), VORN_STEP_RESOLVE);
    EXPECT_EQ(turn.report.fumble, c.move);
    EXPECT_EQ(turn.report.defence_message, 1);
    vorn_turn_resolve(&turn);
    EXPECT_EQ(a.weapon.condition, c.condition) << c.move;
    EXPECT_EQ(a.turns_to_miss, c.turns_to_miss) << c.move;
    EXPECT_EQ(a.miss_reason, c.miss_reason) << c.move;
    EXPECT_EQ(turn.report.infinity_spared, c.spared) << c.move;
    EXPECT_EQ(turn.report.damage_message, -1);
    EXPECT_EQ(vorn().battle.roster[1].hp, 300);
  }
}

// The gauge effect is the price of choosing the defence and applies whether or not it holds: from
// 50, Stand Fast fills it to 100, Dodge takes it to 40 and Roll empties it.
TEST(VornExchange, DefencesHoldOrFailWithTheirGaugeEffects) {
  struct Case {
    int32_t defence;
    float gauge_after;  // from 50 of a length of 100
  } cases[] = {{VORN_DEFENCE_STAND_FAST, 100.0f}, {VORN_DEFENCE_DODGE, 40.0f}, {VORN_DEFENCE_ROLL, 0.0f}};
  for (const Case& c : cases) {
    int32_t held = 0, failed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      vorn_test_battle(2, vorn_test_fighter(100000));
      rng_seed(seed);
      vorn().battle.roster[1].gauge = 50.0f;
      T_VORN_TURN turn = rigged_turn(0, 1, 50, 0);
      turn.attack_hit = turn.report.hit = 1;
      turn.attack_damage = 100;
      turn.report.defence = c.defence;
      vorn_turn_resolve(&turn);
      EXPECT_FLOAT_EQ(vorn().battle.roster[1].gauge, c.gauge_after) << c.defence;
      if (turn.report.defence_held) {
        ++held;
        EXPECT_EQ(turn.report.damage_message, -1);
        EXPECT_EQ(vorn().battle.roster[1].hp, 100000);
      } else {
        ++failed;
        EXPECT_EQ(turn.report.damage_message, 0);
        EXPECT_LT(vorn().battle.roster[1].hp, 100000);
      }
    }
    // Both outcomes must turn up within the 60 seeds, otherwise one branch above would have gone
    // unchecked.
    EXPECT_GT(held, 0) << c.defence;
    EXPECT_GT(failed, 0) << c.defence;
  }
  // A held Parry hands the defender a counterattack on the attacker.
  bool parried = false;
  for (uint32_t seed = 1; seed <= 200 && !parried; ++seed) {
    vorn_test_battle(3, vorn_test_fighter());
    rng_seed(seed);
    // Fighter 2 attacks fighter 1, which leaves the player out of it, so the counterattack belongs
    // to the computer and no player step comes up.
    T_VORN_TURN turn = rigged_turn(2, 1, 50, 0);
    turn.attack_hit = turn.report.hit = 1;
    turn.report.defence = VORN_DEFENCE_PARRY;
    vorn_turn_resolve(&turn);
    if (!turn.report.defence_held) continue;
    parried = true;
    EXPECT_EQ(turn.counter_target, 2);
    EXPECT_EQ(turn.counter_actor, 1);
    vorn_turn_end(&turn);
    vorn().battle.roster[0].gauge = 0.0f;
    // The same turn object is passed on without a reset, because it carries the counterattack from
    // one turn to the next. Message 7 marks a computer's counterattack; the player's is 6.
    EXPECT_EQ(vorn_turn_begin(&turn), VORN_STEP_ATTACK);
    EXPECT_EQ(turn.actor, 1);
    EXPECT_EQ(turn.target, 2);
    EXPECT_EQ(turn.report.attack_message, 7);
  }
  EXPECT_TRUE(parried);
}

// vorn_turn_end still reports the queued poison, but vorn_turn_apply_events does nothing once the
// battle is decided. Otherwise the actor would drop from 100 to 95.
TEST(VornTurn, NoEventsOnceTheExchangeEndedTheBattle) {
  vorn_test_battle(2, vorn_test_fighter(100));
  T_VORN_FIGHTER& actor = vorn().battle.roster[0];
  actor.poison = 5;
  vorn().battle.roster[1].hp = 0;
  vorn().battle.roster[1].state = VORN_DEAD;
  // The state was changed directly, without vorn_check_fall, so the standing count has to be
  // lowered by hand to match left_to_end.
  vorn().battle.standing = 1;
  T_VORN_TURN turn = rigged_turn(0, 1, 50, 0);
  EXPECT_TRUE(vorn_turn_end(&turn));
  vorn_turn_apply_events(&turn);
  EXPECT_EQ(turn.report.eot_count, 0);
  EXPECT_EQ(actor.hp, 100);
}

// Both gauges need 60 more to reach 100, so HP breaks the tie. Each fighter is at full health,
// which shows that 150 beats 100 as a figure and not as a share of max HP. The waiting time also
// fills the loser's gauge.
TEST(VornTurn, EqualRemainingTimeGoesToTheHealthier) {
  vorn_test_battle(2, vorn_test_fighter(100));
  vorn().battle.roster[1].hp = 150;
  vorn().battle.roster[1].max_hp = 150;
  for (int32_t i = 0; i < 2; ++i) vorn().battle.roster[i].gauge = 40.0f;
  T_VORN_TURN turn;
  vorn_turn_reset(&turn);
  EXPECT_EQ(vorn_turn_begin(&turn), VORN_STEP_ATTACK);
  EXPECT_EQ(turn.actor, 1);
  EXPECT_EQ(turn.target, 0);
  EXPECT_FLOAT_EQ(vorn().battle.roster[0].gauge, 100.0f);
  EXPECT_FLOAT_EQ(vorn().battle.elapsed, 60.0f);
}

TEST(VornTurn, PlayerCounterattackSkipsTheTargetChoice) {
  vorn_test_battle(3, vorn_test_fighter());
  vorn().battle.roster[0].gauge = 100.0f;
  T_VORN_TURN turn;
  vorn_turn_reset(&turn);
  // A pending counterattack names both its target and its actor. vorn_turn_begin uses it up,
  // setting counter_target back to -1, so the second call below falls through to the normal target
  // choice.
  turn.counter_target = 2;
  turn.counter_actor = 0;
  EXPECT_EQ(vorn_turn_begin(&turn), VORN_STEP_PLAYER_REEL);
  EXPECT_EQ(turn.report.attack_message, 6);
  EXPECT_EQ(turn.target, 2);
  EXPECT_EQ(turn.counter_target, -1);
  // Without one the player chooses, seeded with the first other fighter.
  vorn().battle.roster[0].gauge = 100.0f;
  vorn().battle.roster[0].target = -1;
  EXPECT_EQ(vorn_turn_begin(&turn), VORN_STEP_PLAYER_TARGET);
  EXPECT_EQ(turn.report.attack_message, 3);
  EXPECT_EQ(turn.target, 1);
  // The attack message moves on with the player's steps: 3 while choosing, 4 with the reel
  // running, 5 once it is stopped.
  EXPECT_EQ(vorn_turn_set_target(&turn, 2), VORN_STEP_PLAYER_REEL);
  EXPECT_EQ(turn.target, 2);
  EXPECT_EQ(turn.report.attack_message, 4);
  EXPECT_EQ(vorn_turn_stop_reel(&turn), VORN_STEP_ATTACK);
  EXPECT_EQ(turn.report.attack_message, 5);
}

// A lost turn goes straight to the end step, with one missed turn paid off, 2 to 1. It still
// counts as a turn and empties the gauge.
TEST(VornTurn, LostTurnReportsItsReasonAndTurnsTheDefender) {
  vorn_test_battle(2, vorn_test_fighter());
  T_VORN_FIGHTER& actor = vorn().battle.roster[1];
  actor.gauge = 100.0f;
  actor.turns_to_miss = 2;
  actor.miss_reason = 1;
  T_VORN_TURN turn;
  vorn_turn_reset(&turn);
  EXPECT_EQ(vorn_turn_begin(&turn), VORN_STEP_END);
  EXPECT_EQ(turn.report.lost_turn, 1);
  EXPECT_EQ(turn.report.attack_message, 1);
  EXPECT_EQ(turn.report.move, vorn().reel.move[2]);
  EXPECT_EQ(actor.turns_to_miss, 1);
  // Cleared first, so that the 1 found afterwards must have been set by vorn_turn_end.
  vorn().battle.roster[0].target = -1;
  vorn_turn_end(&turn);
  EXPECT_EQ(vorn().battle.roster[0].target, 1);
  EXPECT_EQ(actor.turns, 1);
  EXPECT_FLOAT_EQ(actor.gauge, 0.0f);
}

// With left_to_end at 0, one fighter standing does not meet the end condition. vorn_turn_begin
// must notice that no opponent is left before it draws a random number, or picking a target could
// go on for ever.
TEST(VornTurn, NoTargetIsChosenAmongFewerThanTwo) {
  // Bad figures: nothing ends the battle by its count.
  vorn_test_battle(2, vorn_test_fighter(), 0);
  vorn().battle.roster[1].hp = 0;
  vorn().battle.roster[1].state = VORN_KNOCKED_OUT;
  vorn().battle.standing = 1;
  T_VORN_TURN turn;
  vorn_turn_reset(&turn);
  const uint32_t before = rng_get_counter();
  EXPECT_EQ(vorn_turn_begin(&turn), VORN_STEP_OVER);
  EXPECT_EQ(rng_get_counter(), before);
  vorn_battle_run_headless(nullptr);  // returns
  // The lone survivor is still given first place despite the bad figures.
  EXPECT_EQ(vorn().battle.roster[0].place, 1);
}

TEST(VornTurn, StealthPassesOverTheHidden) {
  int32_t hits[3] = {};
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    vorn_test_battle(3, vorn_test_fighter());
    rng_seed(seed);
    vorn().battle.roster[0].traits[VORN_TRAIT_STEALTH] = 2;
    vorn().battle.roster[2].traits[VORN_TRAIT_STEALTH] = -2;
    // A full gauge makes fighter 1 the actor, leaving 0 and 2 as the possible targets.
    vorn().battle.roster[1].gauge = 100.0f;
    T_VORN_TURN turn;
    vorn_turn_reset(&turn);
    vorn_turn_begin(&turn);
    ASSERT_EQ(turn.actor, 1);
    ++hits[turn.target];
  }
  EXPECT_EQ(hits[1], 0);
  // Stealth -2 is always accepted, +2 half the time.
  const double ratio = static_cast<double>(hits[2]) / hits[0];
  EXPECT_GT(ratio, 1.7);
  EXPECT_LT(ratio, 2.3);
}

// Each counter stands at 1, so the burn, blindness and slowness all run out this turn and report
// their ending. The last burn turn still hurts, which gives 100 - 4 - 7 = 89 HP.
TEST(VornTurn, EndOfTurnEventsInOrderAndAFaintStopsThem) {
  vorn_test_battle(3, vorn_test_fighter(100));
  T_VORN_FIGHTER& actor = vorn().battle.roster[0];
  actor.weapon.condition = 3;
  actor.poison = 4;
  actor.burn_turns = 1;
  actor.burn_damage = 7;
  actor.blind = 1;
  actor.slowed = 1;
  T_VORN_TURN turn = rigged_turn(0, 1, 50, 0);
  turn.wear_queued = 1;
  ASSERT_TRUE(vorn_turn_end(&turn));
  EXPECT_EQ(turn.report.events,
            VORN_EVENT_WEAR | VORN_EVENT_POISON | VORN_EVENT_BURN | VORN_EVENT_SIGHT | VORN_EVENT_SPEED);
  vorn_turn_apply_events(&turn);
  const int32_t codes[] = {VORN_EOT_WEAR, VORN_EOT_POISON, VORN_EOT_FIRE_OUT, VORN_EOT_SIGHT, VORN_EOT_SPEED};
  ASSERT_EQ(turn.report.eot_count, 5);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(turn.report.eot_codes[i], codes[i]) << i;
  EXPECT_EQ(actor.hp, 100 - 4 - 7);
  EXPECT_EQ(actor.weapon.condition, 2);
  EXPECT_EQ(vorn().block.damage_taken, 11);

  // A poison faint cancels the burn and the rest.
  actor.hp = 3;
  actor.burn_turns = 3;
  actor.blind = 1;
  T_VORN_TURN again = rigged_turn(0, 1, 50, 0);
  vorn_turn_end(&again);
  vorn_turn_apply_events(&again);
  ASSERT_EQ(again.report.eot_count, 1);
  EXPECT_EQ(again.report.eot_codes[0], VORN_EOT_POISON_FAINT);
  EXPECT_EQ(actor.state, VORN_KNOCKED_OUT);
  EXPECT_EQ(actor.place, 3);
  EXPECT_EQ(actor.hp, -1);
}

}  // namespace
