// One sound and the rumble per exchange, by the report and the player's role.
#include <gtest/gtest.h>

#include "games/arenarch/vorn_arena_feedback.h"

namespace {

// Builds exchange reports by hand and checks which sound slot and which rumbles
// vorn_exchange_feedback picks for them. A neutral report comes first, with the player on exactly
// one side, and each case then sets only the fields of its own outcome. The same outcome can give
// different rumbles by role, so the role is part of the case. A last report with the player on
// neither side must give no sound.
T_VORN_EXCHANGE_REPORT report(bool player_defends) {
  T_VORN_EXCHANGE_REPORT r{};
  // These fields start at -1 because 0 is a real value for some of them: damage_message 0 is a
  // plain hit and defence 0 is the shield block. Zeroing alone would make the neutral report claim
  // both.
  r.fumble = -1;
  r.defence = -1;
  r.damage_message = -1;
  r.defence_message = -1;
  r.one_hit_move = -1;
  r.player_defender = player_defends;
  r.player_actor = !player_defends;
  return r;
}

}  // namespace

TEST(VornArenaFeedback, SoundAndRumbleByOutcomeAndRole) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*set)(T_VORN_EXCHANGE_REPORT&);
    // The role matters most with fumble 20: the sound is 38 either way, but the rumble comes twice
    // for the attacking player and not at all for the defending one.
    bool player_defends;
    // flags0 belongs to the first rumble only, and the 0 in rows without a rumble is never
    // compared.
    int32_t slot, rumbles, flags0;
  } cases[] = {
      {"miss", [](T_VORN_EXCHANGE_REPORT&) {}, true, 25, 0, 0},
      {"lost turn", [](T_VORN_EXCHANGE_REPORT& r) { r.lost_turn = 1; }, false, 25, 0, 0},
      {"broken, attacking", [](T_VORN_EXCHANGE_REPORT& r) { r.fumble = 20; }, false, 38, 2, 1},
      {"broken, defending", [](T_VORN_EXCHANGE_REPORT& r) { r.fumble = 20; }, true, 38, 0, 0},
      {"slip, attacking", [](T_VORN_EXCHANGE_REPORT& r) { r.fumble = 21; }, false, 28, 1, 1},
      {"damage class 1",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 0;
         // With damage_message 0 the move's class picks the sound: class 1 gives 22, class 0 gives
         // 23 and class 2 gives 24.
         r.move_class = 1;
       },
       true, 22, 1, 3},
      {"damage class 0 attacking", [](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 0; }, false, 23, 0, 0},
      {"damage class 2",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 0;
         r.move_class = 2;
       },
       true, 24, 1, 1},
      {"knocked out", [](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 1; }, true, 29, 1, 3},
      {"dies", [](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 2; }, true, 30, 1, 3},
      {"poisoned", [](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 3; }, true, 35, 1, 2},
      {"ice",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 8;
         // Message 8 leaves the choice to enhancer_out. Ice has its own sound 34, while death
         // shares 30 with "dies" and slumber shares 29 with "knocked out".
         r.enhancer_out = VORN_OUT_ICE;
       },
       true, 34, 1, 3},
      {"death",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 8;
         r.enhancer_out = VORN_OUT_DEATH;
       },
       true, 30, 1, 3},
      {"slumber",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 8;
         r.enhancer_out = VORN_OUT_SLUMBER;
       },
       true, 29, 1, 3},
      {"white", [](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 9; }, true, 32, 1, 3},
      {"knockout move",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 10;
         // Message 10 is split by one_hit_move: 15 gives sound 29, 16 gives 30, 17 gives 31 and 18
         // gives 33.
         r.one_hit_move = 15;
       },
       true, 29, 1, 3},
      {"decap",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 10;
         r.one_hit_move = 16;
       },
       true, 30, 1, 3},
      {"splatter",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 10;
         r.one_hit_move = 17;
       },
       true, 31, 1, 3},
      {"impale",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 10;
         r.one_hit_move = 18;
       },
       true, 33, 1, 3},
      {"mithril", [](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 11; }, true, 38, 2, 1},
      {"shield block, attacking",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_held = 1;
         // Once defence_held is set, the defence index picks the sound; the rows from here on run
         // through 0 to 5.
         r.defence = 0;
       },
       false, 26, 1, 1},
      {"weapon block damaged",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_held = 1;
         r.defence = 1;
         // Damage to the weapon outranks the block's own sound: slot 38 with two rumbles, as for a
         // broken or a Mithril weapon.
         r.weapon_damaged = 1;
       },
       true, 38, 2, 1},
      {"stand fast",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_held = 1;
         r.defence = 2;
       },
       true, 25, 0, 0},
      {"parry",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_held = 1;
         r.defence = 3;
       },
       true, 27, 1, 3},
      {"dodge, attacking",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_held = 1;
         // A held dodge sounds like a plain miss, slot 25 without a rumble, and so does standing
         // fast.
         r.defence = 4;
       },
       false, 25, 0, 0},
      {"roll",
       [](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_held = 1;
         r.defence = 5;
       },
       true, 28, 1, 1},
  };
  for (const Case& c : cases) {
    T_VORN_EXCHANGE_REPORT r = report(c.player_defends);
    c.set(r);
    const T_VORN_FEEDBACK f = vorn_exchange_feedback(r);
    // An absent slot becomes -1, which no row expects, so a missing sound fails the comparison
    // instead of being dereferenced.
    EXPECT_EQ(f.slot ? int32_t(*f.slot) : -1, c.slot) << c.name;
    EXPECT_EQ(f.rumbles, c.rumbles) << c.name;
    if (c.rumbles > 0) {
      EXPECT_EQ(f.rumble[0].flags, c.flags0) << c.name;
    }
  }
  T_VORN_EXCHANGE_REPORT away = report(true);
  // report(true) has already cleared player_actor, so now neither role is the player's. Damage
  // message 1 gives sound 29 when the player defends, so the silence comes from the roles alone.
  away.player_defender = 0;
  away.damage_message = 1;
  EXPECT_FALSE(vorn_exchange_feedback(away).slot);
}
