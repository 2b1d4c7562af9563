// A cyborg's loadout: drawn by level with its type's preferences.
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_generate.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_profile.h"
#include "runtime/rng.h"

namespace {

struct T_PREFERENCE {
  int32_t maker;
  int32_t weapons[2];
  int32_t specials[2];
  int32_t upgrade;
};

// Indexed by cyborg type. Type 0 favours maker 0, weapon kinds 0 and 6, special kinds 3 and 11 and
// upgrade kind 6.
constexpr T_PREFERENCE PREFERENCES[KX_CYBORG_TYPES] = {
    {0, {0, 6}, {3, 11}, 6}, {2, {2, 5}, {7, 9}, 4},  {1, {0, 4}, {2, 5}, 4},
    {3, {1, 7}, {4, 3}, 0},  {8, {1, 3}, {11, 8}, 0}, {6, {6, 8}, {5, 1}, 1},
    {5, {1, 5}, {1, 2}, 3},  {6, {7, 4}, {4, 7}, 3},  {9, {2, 9}, {11, 9}, 2},
};

// A p percent test: one draw, passed when at most p.
bool passes(int32_t p) { return rng_range(1, 100) <= p; }

bool one_of(int32_t v, const int32_t (&pair)[2]) { return v == pair[0] || v == pair[1]; }

}  // namespace

// Sets base values from the level, then equips gear, weapons, special and upgrades in that order,
// and scales for skill last. Gear goes first because its model decides the number of weapon
// mounts. An unknown type is treated as type 0.
void T_KX_PROFILE::build_cyborg_loadout(int32_t type, int32_t cyborg_level) {
  if (type < 0 || type >= KX_CYBORG_TYPES) type = 0;
  const T_PREFERENCE& pref = PREFERENCES[type];
  // Level 1 starts with 0 life and level 10 with 45. The energy rate divides in whole numbers, so
  // levels 1 to 4 add nothing and level 10 adds 2.
  bonus_life = life = cyborg_level * 5 - 5;
  bonus_power = power = cyborg_level;
  bonus_energy_rate = energy_rate = cyborg_level / 5;
  armour = weight = upgrade_slots = 0;
  burn_resist = flux_resist = break_resist = slow_resist = 0;
  anti_goop = radiation_deflectors = corruption_resists = bio_scanners = inversion_fields = barrier_passthroughs = 0;
  efficiency = 0;
  speed = 100;
  cyborg_type = type;
  owns_items = 1;
  const bool rare = cyborg_level >= 21;

  // Candidates are drawn into records on the stack; only the accepted one
  // is allocated.
  T_KX_ITEM gear_item;
  for (;;) {
    gear_item = kx_generate_gear(cyborg_level, rare);
    // Gear of another maker is kept on a 20 percent roll, else redrawn. The roll is made only on a
    // mismatch, so swapping the two conditions would change the sequence of random draws.
    if (gear_item.maker != pref.maker && !passes(20)) continue;
    break;
  }
  equip(new T_KX_ITEM(gear_item), 0);

  const int32_t mounts = KX_GEAR_MODEL_TABLE[gear_item.kind].second_mount ? 2 : 1;
  for (int32_t slot = 0; slot < mounts; ++slot) {
    T_KX_ITEM w;
    for (;;) {
      w = kx_generate_weapon(cyborg_level, false);
      // The two tests are independent: a weapon of neither the favoured maker nor a favoured kind
      // stays in about 20 of 100 cases (0.45 x 0.45).
      if (w.maker != pref.maker && !passes(45)) continue;
      if (!one_of(w.kind, pref.weapons) && !passes(45)) continue;
      break;
    }
    equip(new T_KX_ITEM(w), slot);
  }

  T_KX_ITEM s;
  for (;;) {
    s = kx_generate_special(cyborg_level, rare);
    if (s.maker != pref.maker && !passes(20)) continue;
    if (!one_of(s.kind, pref.specials) && !passes(45)) continue;
    // These four kinds are redrawn whatever the preference rolls said.
    if (s.kind == KX_SPECIAL_CHRONOSPHERE || s.kind == KX_SPECIAL_LAIR_ELIMINATOR || s.kind == KX_SPECIAL_DEATHMINE ||
        s.kind == KX_SPECIAL_VENGEANCE)
      continue;
    break;
  }
  equip(new T_KX_ITEM(s), 0);

  // upgrade_slots was zeroed above and is read again only after the gear is equipped;
  // KX_UPGRADE_SLOTS caps it.
  for (int32_t slot = 0; slot < upgrade_slots && slot < KX_UPGRADE_SLOTS; ++slot) {
    T_KX_ITEM u;
    for (;;) {
      u = kx_generate_valued_upgrade(cyborg_level);
      if (u.kind != pref.upgrade && !passes(20)) continue;
      if (u.kind == KX_UPGRADE_BIO_SCANNER) continue;
      break;
    }
    equip(new T_KX_ITEM(u), slot);
  }

  const T_KX_GAME* game = kx_game();
  // Without a current game the skill counts as normal, which leaves life and speed unscaled.
  int32_t run_skill = game ? game->profile.skill : KX_SKILL_NORMAL;
  if (run_skill == KX_SKILL_EASY) {
    // Multiplies before dividing, since 5 / 10 alone would be 0. A life of 45 becomes 22 here and
    // 67 on Hardcore; a speed of 100 becomes 75 or 125.
    life = life * 5 / 10;
    speed = speed * 3 / 4;
  } else if (run_skill == KX_SKILL_HARDCORE) {
    life = life * 15 / 10;
    speed = speed * 5 / 4;
  }
}
