/*
 * Draws random items by rejection: a generator picks table indices at random, tests them against
 * its rules and draws again until a pick passes. For gear, weapons and specials the lower rating
 * bound sinks as tries go by, so the search widens downwards while the upper bound stays put.
 * generate_random chooses the generator by class and overwrites the whole record. Rejected picks
 * use up random numbers too, so changing the number or order of draws changes what later draws on
 * the stream give.
 */
#include "games/mazeburst/core/kx_item_generate.h"

#include <algorithm>

#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "runtime/rng.h"

namespace {

T_KX_ITEM made(int32_t cls, int32_t kind, int32_t maker, int32_t variant) {
  T_KX_ITEM item;
  item.set(cls, kind, maker, variant);
  return item;
}

int32_t valued_upgrade_value(int32_t kind, int32_t level) {
  switch (kind) {
    case KX_UPGRADE_SPEED:
    // Level 10 gives 10 / 4 + 1 = 3; the cap of 10 is reached at level 36.
    case KX_UPGRADE_EFFICIENCY: return std::min(level / 4 + 1, 10);
    case KX_UPGRADE_POWER: return std::min(level / 2 + 1, 25);
    case KX_UPGRADE_ARMOUR: return std::min(level / 2 + 1, 20);
    // The cap applies before the multiplication, so values are multiples of 5: level 10 gives 4 *
    // 5 = 20, and level 57 reaches 100.
    case KX_UPGRADE_LIFE: return std::min(level / 3 + 1, 20) * 5;
    case KX_UPGRADE_ENERGY_RATE: return std::min(level / 12 + 1, 3);
    case KX_UPGRADE_BURN_RESIST:
    case KX_UPGRADE_FLUX_RESIST:
    case KX_UPGRADE_BREAK_RESIST:
    case KX_UPGRADE_SLOW_RESIST: return std::min(level / 3 + 1, 10) * 5;
    default: return 0;
  }
}

}  // namespace

// Indexes the tables unchecked, so all three arguments must be valid rows.
int32_t kx_weapon_rating(int32_t kind, int32_t maker, int32_t variant) {
  return KX_WEAPON_TABLE[kind].rating + KX_MAKER_TABLE[maker].rating + KX_VARIANT_TABLE[variant].rating;
}

int32_t kx_special_rating(int32_t kind, int32_t maker) {
  return KX_MAKER_TABLE[maker].rating + KX_SPECIAL_TABLE[kind].rating;
}

T_KX_ITEM kx_generate_gear(int32_t level, bool allow_rare) {
  level = std::max(level, 1);
  for (int32_t tries = 1;; ++tries) {
    int32_t model = rng_range(0, KX_GEAR_MODELS - 1);
    const T_KX_GEAR_MODEL& g = KX_GEAR_MODEL_TABLE[model];
    // Gear ratings turn into levels in tens above 240: a rating of 300 is place 6.
    int32_t place = (g.rating - 240) / 10;
    // The window starts as level - 2 to level, and its floor drops by one every 10 tries: at level
    // 20, try 30 accepts places 15 to 20.
    if (place < level - tries / 10 - 2 || place > level) continue;
    if (g.special_model && !allow_rare) continue;
    return made(KX_CLASS_GEAR, model, g.maker, 0);
  }
}

T_KX_ITEM kx_generate_weapon(int32_t level, bool allow_maker9) {
  level = std::max(level, 1);
  for (int32_t tries = 1;; ++tries) {
    int32_t kind = rng_range(0, KX_WEAPON_KINDS - 1);
    int32_t maker = rng_range(0, KX_MAKERS - 1);
    int32_t v = rng_range(0, 4);
    // Only a v of 0, one of five values, leads to a second draw for a variant; otherwise the
    // weapon is plain.
    int32_t variant = v == 0 ? rng_range(1, KX_VARIANTS - 1) : 0;
    int32_t rating = kx_weapon_rating(kind, maker, variant);
    if (rating < level - tries / 20 - 2 || rating > level) continue;
    if (maker == KX_MAKER_HYPERARMOUR && !allow_maker9) continue;
    return made(KX_CLASS_WEAPON, kind, maker, variant);
  }
}

T_KX_ITEM kx_generate_special(int32_t level, bool allow_rare) {
  level = std::max(level, 1);
  for (int32_t tries = 1;; ++tries) {
    int32_t kind = rng_range(0, KX_SPECIAL_KINDS - 1);
    int32_t maker = rng_range(0, KX_MAKERS - 1);
    int32_t rating = kx_special_rating(kind, maker);
    if (rating < level - tries / 20 - 2 || rating > level) continue;
    if (!allow_rare && (kind == KX_SPECIAL_VENGEANCE || maker == KX_MAKER_HYPERARMOUR)) continue;
    return made(KX_CLASS_SPECIAL, kind, maker, 0);
  }
}

T_KX_ITEM kx_generate_valued_upgrade(int32_t level) {
  level = std::max(level, 1);
  for (;;) {
    int32_t kind = rng_range(0, KX_UPGRADE_BIO_SCANNER);
    int32_t weight = KX_UPGRADE_TABLE[kind].weight;
    int32_t w = rng_range(1, weight);
    // Weight 4 keeps the kind when w is 1, one value in four. The second test rejects weight 0
    // whatever w is, and a rejection draws the kind anew.
    if (w > 1 || weight == 0) continue;
    return made(KX_CLASS_UPGRADE, kind, 0, valued_upgrade_value(kind, level));
  }
}

T_KX_ITEM kx_generate_plain_upgrade(int32_t skill) {
  int32_t kind = rng_range(KX_UPGRADE_PERMANENT_LIFE, KX_UPGRADE_REVIVE);
  // Drawing again, instead of substituting a fixed kind, favours none of the others.
  while (kind == KX_UPGRADE_REVIVE && skill != KX_SKILL_NORMAL)
    kind = rng_range(KX_UPGRADE_PERMANENT_LIFE, KX_UPGRADE_REVIVE);
  return made(KX_CLASS_PLAIN, kind, 0, 0);
}

void T_KX_ITEM::generate_random(int32_t cls, int32_t level, bool allow_rare) {
  switch (cls) {
    case KX_CLASS_GEAR: *this = kx_generate_gear(level, allow_rare); break;
    case KX_CLASS_WEAPON: *this = kx_generate_weapon(level, allow_rare); break;
    case KX_CLASS_SPECIAL: *this = kx_generate_special(level, allow_rare); break;
    case KX_CLASS_UPGRADE: *this = kx_generate_valued_upgrade(level); break;
    case KX_CLASS_PLAIN: {
      const T_KX_GAME* game = kx_game();
      *this = kx_generate_plain_upgrade(game ? game->profile.skill : KX_SKILL_EASY);
      break;
    }
    default: set(cls, 0, 0, 0); break;
  }
}

T_KX_ITEM kx_draw_reward_special(int32_t budget) {
  budget = std::max(budget, 1);
  for (int32_t tries = 1;; ++tries) {
    int32_t kind = rng_range(0, KX_SPECIAL_KINDS - 1);
    int32_t maker = rng_range(0, KX_MAKERS - 1);
    int32_t rating = kx_special_rating(kind, maker);
    // The same rule as kx_generate_special without rare items: at budget 30 the floor is 28 at
    // first and 26 from try 40.
    if (kind == KX_SPECIAL_VENGEANCE || maker == KX_MAKER_HYPERARMOUR || rating > budget) continue;
    if (rating >= budget - tries / 20 - 2) return made(KX_CLASS_SPECIAL, kind, maker, 0);
  }
}
