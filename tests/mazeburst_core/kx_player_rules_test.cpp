// The player bot's numbers: damage it takes from shots, the costs set up
// from its profile, and no hits on the human while time stands still.
#include <gtest/gtest.h>

#include <climits>

#include "kx_world_fixture.h"

namespace {

// Rows start from a plain hit of 100 and change a factor or two. The base is damage x 100 /
// divisor: divisor 400 gives 25, and divisor 0 counts as 1 and gives 10000. Factors stack: a
// cyborg's rocket on the human is halved twice, to 25, while on another cyborg just the rocket's
// half applies, 50.
TEST(HumanRules, ShotDamageModifiers) {
  struct Case {
    const char* name;
    bool human;
    // Armour is a percentage off: 40 leaves 60, a variant 10 shot meets half of it and leaves 80,
    // and armour 400 still lets 12 through.
    int32_t armour, active;
    int32_t kind, owner, variant, damage, divisor;
    int32_t want;
  } cases[] = {
      {"plain", true, 0, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 100, 100},
      {"armour", true, 40, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 100, 60},
      {"armour floor", true, 400, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 100, 12},
      {"piercing halves the armour", true, 40, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 10, 100, 100, 80},
      {"divisor", true, 0, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 400, 25},
      {"a beast's shot on a cyborg", false, 0, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 100, 10},
      {"the human's shot on a cyborg", false, 0, -1, KX_SHOT_BLASTER, KX_CAT_HUMAN, 0, 100, 100, 100},
      {"hypershield", true, 0, 1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 100, 0},
      {"rocket", true, 0, -1, KX_SHOT_ROCKET, KX_CAT_BEAST, 0, 100, 100, 50},
      {"missile", true, 0, -1, KX_SHOT_MISSILE, KX_CAT_BEAST, 0, 100, 100, 50},
      {"a cyborg's shot on the human", true, 0, -1, KX_SHOT_BLASTER, KX_CAT_CYBORG, 0, 100, 100, 50},
      {"a cyborg's rocket on the human", true, 0, -1, KX_SHOT_ROCKET, KX_CAT_CYBORG, 0, 100, 100, 25},
      {"a cyborg's rocket on a cyborg", false, 0, -1, KX_SHOT_ROCKET, KX_CAT_CYBORG, 0, 100, 100, 50},
      {"no divisor", true, 0, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, 100, 0, 10000},
      {"a product past 2^31 clamps", true, 0, -1, KX_SHOT_BLASTER, KX_CAT_BEAST, 0, INT32_MAX, 1, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T_KXBOT_PLAYER victim;
    // The victim is a bare bot without a world. Its category sits in user_a, and a shot's kind in
    // user_b, so both must be set before the damage is asked for.
    victim.user_a = c.human ? KX_CAT_HUMAN : KX_CAT_CYBORG;
    victim.armour = c.armour, victim.active = c.active;
    T_KXBOT_SHOT s;
    s.user_a = KX_CAT_SHOT, s.user_b = c.kind;
    s.owner_category = c.owner, s.variant = c.variant, s.damage = c.damage, s.divisor = c.divisor;
    EXPECT_EQ(kx_player_shot_damage(victim, s), c.want);
  }
}

TEST(HumanRules, CostsFromTheProfile) {
  T_KX_ITEM gun, spare, special;
  gun.set(KX_CLASS_WEAPON, 3, 0, 0);
  spare.set(KX_CLASS_WEAPON, 5, 0, 0);
  special.set(KX_CLASS_SPECIAL, 4, 0, 0);
  struct Case {
    const char* name;
    T_KX_ITEM *slot0, *slot1, *spec;
    // Damage is power x damage / 100, here 50 x 200 / 100 = 100. Energy per second is 10000 /
    // (weapon_eff + eff), so 30 + 20 gives 200. A shot costs that x 25 / rapidity, 200 x 25 / 100
    // = 50. A zero divisor counts as 1. The cooldown is scaled by 12000.
    int32_t power, damage, weapon_eff, eff, rapidity, cooldown;
    int32_t want_slot, want_damage, want_eps, want_per_shot;
    int64_t want_cooldown;
  } cases[] = {
      {"plain", &gun, nullptr, &special, 50, 200, 30, 20, 100, 5, 0, 100, 200, 50, 60000},
      {"no efficiency counts as 1", &gun, nullptr, &special, 50, 200, 0, 0, 100, 1, 0, 100, 10000, 2500, 12000},
      {"no rapidity counts as 1", &gun, nullptr, &special, 50, 200, 100, 0, 0, 1, 0, 100, 100, 2500, 12000},
      {"only slot 1 armed", nullptr, &spare, nullptr, 50, 200, 30, 20, 100, 5, 1, 100, 200, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    T_KX_PROFILE prof;
    T_KX_LEVEL lv;
    // Weapon 5 is the spare's kind and not the gun's, so KX_CH_EQUIP is expected in the row that
    // carries the spare.
    lv.energy_target = 777, lv.weapon_target = 5;
    prof.weapons[0] = c.slot0, prof.weapons[1] = c.slot1, prof.special = c.spec;
    prof.power = c.power, prof.efficiency = c.eff, prof.special_cooldown = c.cooldown;
    prof.special_effectiveness = 120;
    // Both slots get the same numbers, so the expected costs hold whichever slot the bot picks.
    for (int32_t s = 0; s < 2; ++s) {
      prof.damage[s] = c.damage, prof.weapon_efficiency[s] = c.weapon_eff, prof.rapidity[s] = c.rapidity;
    }
    prof.life = 300, prof.armour = 20;
    T_KXBOT_PLAYER bot;
    bot.init_from_profile(&prof, &lv, KX_CAT_HUMAN);
    EXPECT_EQ(bot.slot, c.want_slot);
    EXPECT_EQ(bot.shot_damage[c.want_slot], c.want_damage);
    EXPECT_EQ(bot.energy_per_second[c.want_slot], c.want_eps);
    EXPECT_EQ(bot.energy_per_shot[c.want_slot], c.want_per_shot);
    EXPECT_EQ(bot.no_special, c.spec ? 0 : 1);
    if (c.spec) {
      EXPECT_EQ(bot.cooldown, c.want_cooldown);
      EXPECT_EQ(bot.effectiveness, 120);
    }
    EXPECT_EQ(bot.life, 300);
    EXPECT_EQ(bot.max_energy, 777);
    EXPECT_EQ(lv.challenge_flags[KX_CH_EQUIP], c.slot1 ? 1 : 0) << "the target weapon is equipped";
  }
  // A profile with no weapon and no special must still initialise, with both absence flags set.
  T_KX_PROFILE bare;
  T_KX_LEVEL lv;
  T_KXBOT_PLAYER bot;
  bot.init_from_profile(&bare, &lv, KX_CAT_HUMAN);
  EXPECT_EQ(bot.no_weapon, 1);
  EXPECT_EQ(bot.no_special, 1);
}

// Energy has no ceiling: Megashot's product on a long level stays in range.
TEST(HumanRules, MegashotDamageClampsOnHugeEnergy) {
  T_KX_ITEM gun;
  gun.set(KX_CLASS_WEAPON, 0, 0, 0);
  T_KX_PROFILE prof;
  prof.weapons[0] = &gun;
  prof.power = INT32_MAX, prof.damage[0] = 1000;
  T_KX_LEVEL lv;
  T_KXBOT_PLAYER bot;
  bot.init_from_profile(&prof, &lv, KX_CAT_HUMAN);
  bot.energy = INT32_MAX;
  bot.active = 5, bot.effectiveness = 1000;
  // shot_damage is a stored number: writing energy or active changes nothing until this call works
  // it out again.
  bot.update_weapon_damage();
  EXPECT_EQ(bot.shot_damage[0], INT32_MAX);
  // With no power the damage comes from energy alone: 1000 / 10 = 100, and 1000 percent of that is
  // 1000.
  bot.active = -1, bot.energy = 1000, prof.power = 0;
  bot.update_weapon_damage();
  EXPECT_EQ(bot.shot_damage[0], 1000);  // energy / 10 x damage percent
}

class HumanInTimeStop : public KxWorldFixture {};

TEST_F(HumanInTimeStop, TakesNoHitsWhileCyborgsDo) {
  build(KX_CORRIDOR);
  T_KXBOT_PLAYER* c = cyborg(0, 10, 1, 3);
  game->level.time_stop = 50;
  T_KXBOT_SHOT* s = kx_make_shot(w, KX_SHOT_BLASTER, 0, KX_CAT_BEAST, 5, 1, 3, 5000, 100, KX_MASK_BEAST, KX_BITS_BEAST);
  const int32_t life = p->life, cyborg_life = c->life;
  // The same shot serves all three hits, so time_stop is what separates the human's first hit from
  // the last.
  p->collide(s);
  c->collide(s);
  EXPECT_EQ(p->life, life);
  // A hit during the time stop must not count against the no-damage challenge either; the flag
  // drops with the first hit that hurts.
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_DAMAGE], 1);
  EXPECT_LT(c->life, cyborg_life);
  game->level.time_stop = 0;
  p->collide(s);
  EXPECT_LT(p->life, life);
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_DAMAGE], 0);
}

class HumanInGoop : public KxWorldFixture {};

// Cells walked in three seconds along the corridor, on goop, by the number of
// Anti-Goop upgrades: half the pace with none, 8 in 10 with one, full with two.
TEST_F(HumanInGoop, AntiGoopGivesBackThePace) {
  const auto walked = [this](bool goop, int32_t anti_goop) {
    // Rebuilding puts the player back at the start and clears the goop of the walk before. The
    // upgrade count is set after it, on the new player's profile.
    build(KX_CORRIDOR);
    if (goop)
      for (int32_t x = 1; x <= 20; ++x) game->level.cell(x, 1).flags |= KX_CELL_GOOP;
    p->profile->anti_goop = anti_goop;
    T_KX_INPUT in;
    in.right = 1;
    const int32_t from = p->cell.x;
    // 360 ticks are three seconds at 120 ticks a second.
    tick(360, in);
    return p->cell.x - from;
  };
  const int32_t dry = walked(false, 0);
  // The dry walk must be long enough to tell the paces apart within the tolerance of 1: for 10
  // cells they are 4 to 6, 7 to 9 and 10.
  ASSERT_GE(dry, 10);
  EXPECT_NEAR(walked(true, 0), dry / 2, 1);
  EXPECT_NEAR(walked(true, 1), dry * 8 / 10, 1);
  EXPECT_EQ(walked(true, 2), dry);
}

}  // namespace
