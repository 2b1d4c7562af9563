// Opponents: champions, named fighters with their word modifiers, and
// numbered fighters with a specialty.
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {

// Builds an opponent for a level from 0 to 5. generate either copies a champion from the table or
// rolls stats, a weapon and a shield, and gives the fighter a name made of two words or a
// specialty with a number. For named fighters, the words' modifiers then change the finished roll
// through apply_modifier. Maximum HP and the two-handed flag come last, because the modifiers can
// change what they are computed from.
const T_VORN_WEAPON_TYPE& type_of(const T_VORN_WEAPON& w) { return VORN_WEAPON_TYPES[w.type]; }

// The top rarity weighs 4 instead of 3 in the weapon score, which keeps such parts out of low
// levels.
int32_t rarity_score(int32_t rarity) { return rarity == 3 ? 4 : rarity; }

void enhance_permanently(T_VORN_WEAPON& w, int32_t type) {
  w.enhancer = type;
  w.enhanced = 1;
  w.permanent = 1;
  w.recompute_stats();
}

void make_champion(T_VORN_FIGHTER& f, int32_t level) {
  const T_VORN_CHAMPION& c = VORN_CHAMPIONS[level];
  std::memcpy(f.stats, c.stats, sizeof f.stats);
  std::memcpy(f.traits, c.traits, sizeof f.traits);
  f.base_hp = c.base_hp;
  std::snprintf(f.name, sizeof f.name, "%s", c.name);
  f.weapon.condition = c.condition;
  f.weapon.material = c.material;
  f.weapon.type = c.type;
  f.weapon.grip = rng_range(0, VORN_GRIP_COUNT - 1);
  f.weapon.blue_star = 0;
  // Also recomputes the weapon's stats, so condition, material, type and grip have to be set
  // before it.
  enhance_permanently(f.weapon, c.enhancer);
  f.shield = c.shield;
  f.fg = colour_from_rgb_bytes(c.fg[0], c.fg[1], c.fg[2]);
  f.bg = colour_from_rgb_bytes(c.bg[0], c.bg[1], c.bg[2]);
  f.popularity = 12;
}

// A weapon whose score lies within level - 1 .. level + 1.
void roll_weapon(T_VORN_WEAPON& w, int32_t level) {
  const int32_t d = level + 1;
  for (;;) {
    w = T_VORN_WEAPON{};
    w.material = rng_range(0, VORN_MATERIAL_COUNT - 1);
    w.type = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
    w.condition = rng_range(1, 5);
    int32_t score = rarity_score(VORN_MATERIALS[w.material].rarity) + rarity_score(type_of(w).rarity);
    if (w.condition <= 2) score -= 1;
    if (w.condition >= 4) score += 1;
    w.grip = rng_range(0, VORN_GRIP_COUNT - 1);
    w.recompute_stats();
    // The chance of an enhancement is (level + 1) squared out of 40: 1 in 40 at level 0, 36 in 40
    // at level 5.
    if (rng_range(1, 40) <= d * d) {
      enhance_permanently(w, rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1));
      score += 1;
    }
    if (score >= level - 1 && score <= level + 1) return;
  }
}

// Draws weapon types until accept(type) holds, then recomputes.
template <typename F>
void redraw_type(T_VORN_WEAPON& w, F accept) {
  int32_t t;
  do t = rng_range(0, VORN_WEAPON_TYPE_COUNT - 1);
  while (!accept(VORN_WEAPON_TYPES[t]));
  w.type = t;
  w.recompute_stats();
}

// Returns a reference, so the caller's scaling writes straight into the fighter.
int32_t& stat_for_code(T_VORN_FIGHTER& f, int32_t code) {
  switch (code) {
    case 1: return f.base_hp;
    case 3: return f.stats[VORN_AGI];
    case 4: return f.stats[VORN_CON];
    case 5: return f.stats[VORN_END];
    case 6: return f.stats[VORN_LUCK];
    default: return f.stats[VORN_STR];  // 2 and 20
  }
}

void apply_modifier(T_VORN_FIGHTER& f, int32_t code, int32_t v) {
  T_VORN_WEAPON& w = f.weapon;
  const T_VORN_WEAPON_TYPE old = type_of(w);
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 20: {
      int32_t& s = stat_for_code(f, code);
      // v is a percentage: 120 with v = 150 becomes 180. The product is taken in 64 bits so that
      // it can't overflow.
      s = int32_t(int64_t(s) * v / 100);
      break;
    }
    case 7:
      if (old.two_handed)
        redraw_type(w, [&](const T_VORN_WEAPON_TYPE& t) {
          // The new one-handed type keeps the weapon class, except that class 3 may turn into any
          // class.
          return !t.two_handed && (t.weapon_class == old.weapon_class || old.weapon_class == 3);
        });
      break;
    case 8:
      if (!old.two_handed)
        redraw_type(w, [&](const T_VORN_WEAPON_TYPE& t) { return t.two_handed && t.weapon_class == old.weapon_class; });
      break;
    case 9:
      if (old.weapon_class != v)
        redraw_type(w, [&](const T_VORN_WEAPON_TYPE& t) { return t.weapon_class == v && t.rarity <= old.rarity; });
      // The skill is raised even when the weapon already had this class and was not redrawn.
      f.traits[VORN_TRAIT_BLADES + v] = 2;
      break;
    case 10:
      w.material = v;
      w.recompute_stats();
      break;
    case 11:
      w.type = v;
      w.recompute_stats();
      f.traits[VORN_TRAIT_BLADES + type_of(w).weapon_class] = 2;
      break;
    case 12:
    case 13:
    case 14: {
      auto value = [code](const T_VORN_WEAPON_TYPE& t) {
        return code == 12 ? t.damage : code == 13 ? t.speed : t.accuracy;
      };
      // v is a minimum, so a weapon that already reaches it keeps its type. Rarity 3 is only drawn
      // if the old type had it too.
      if (value(old) < v)
        redraw_type(w,
                    [&](const T_VORN_WEAPON_TYPE& t) { return value(t) >= v && (t.rarity != 3 || old.rarity == 3); });
      break;
    }
    case 15:
      w.condition = v;
      w.recompute_stats();
      break;
    case 16:
      if (old.rarity < v) redraw_type(w, [&](const T_VORN_WEAPON_TYPE& t) { return t.rarity == v; });
      break;
    case 17: enhance_permanently(w, v < 0 ? rng_range(0, VORN_ENHANCER_TYPE_COUNT - 1) : v); break;
    case 18: f.traits[v] = -2; break;
    case 19: f.traits[v] = 2; break;
    case 21: f.shield = v; break;
    case 22: f.popularity += v; break;
    default: break;
  }
}

// Codes that change the weapon type share one applied flag.
int32_t flag_of(int32_t code) {
  switch (code) {
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 16: return 7;
    default: return code;
  }
}

// Applies the first word's modifiers, then the second's, each working on what the earlier ones
// left. Once a flag is set, a later modifier with the same flag is skipped half the time: after a
// code 9, a code 16 has an even chance, as both use flag 7. Codes 2 and 20 have separate flags, so
// both can scale STR.
void apply_words(T_VORN_FIGHTER& f, const T_VORN_NAME_WORD& first, const T_VORN_NAME_WORD& second) {
  bool applied[VORN_MODIFIER_CODE_MAX + 1] = {};
  for (const T_VORN_NAME_WORD* word : {&first, &second})
    for (const T_VORN_MODIFIER& m : word->modifiers) {
      if (m.code <= 0 || m.code > VORN_MODIFIER_CODE_MAX) continue;
      const int32_t flag = flag_of(m.code);
      if (applied[flag] && rng_range(0, 1) != 0) continue;
      apply_modifier(f, m.code, m.value);
      applied[flag] = true;
    }
}

}  // namespace

// Counter 3 on day 10 gives (1047 + 60) % 1000 = 107. As 349 shares no factor with 1000, a
// thousand counters in a row on one day give a thousand different numbers.
int32_t vorn_fighter_number(int32_t counter, int32_t day) {
  return int32_t(((uint32_t(counter) % 1000u) * 349u + (uint32_t(day) % 1000u) * 6u) % 1000u);
}

void T_VORN_FIGHTER::generate(int32_t /*kind*/, int32_t level, int32_t mode) {
  level = level < 0 ? 0 : level > 5 ? 5 : level;
  *this = T_VORN_FIGHTER{};
  weapon_index = -1;
  popularity = vorn().player.popularity + rng_range(-3, 3);
  if (popularity < 0) popularity = 0;
  if (mode == VORN_GEN_CHAMPION) {
    // Level 0 has no champion here; the fighter keeps its default values and only the closing
    // lines apply.
    if (level > 0) make_champion(*this, level);
  } else {
    // In random mode the chance of a named fighter is 1 in VORN_NAMED_ODDS[level]; a numbered
    // request never gets one.
    const bool named = mode == VORN_GEN_NAMED || (mode == VORN_GEN_RANDOM && rng_range(1, VORN_NAMED_ODDS[level]) <= 1);
    const int32_t t0 = VORN_LEVEL_STAT_PCT[level];
    int32_t tiers[VORN_STAT_COUNT];  // drawn STR, CON, AGI, END, LUCK
    for (int32_t& tier : tiers) tier = rng_range(0, 2);
    roll_stats(tiers[VORN_STR], tiers[VORN_CON], tiers[VORN_AGI], tiers[VORN_END], tiers[VORN_LUCK]);
    int32_t t = t0;
    int32_t specialty = 0;
    if (named) t = t0 + 20;
    else specialty = rng_range(0, 5);
    for (int32_t& s : stats) s = t * s / 100;
    // The same index picks the word in the fighter's name, so this order and that of
    // VORN_SPECIALTY_WORDS belong together. Index 0 is no specialty and is never looked up.
    static const int32_t specialty_stat[6] = {-1, VORN_STR, VORN_AGI, VORN_CON, VORN_END, VORN_LUCK};
    if (specialty > 0) stats[specialty_stat[specialty]] = stats[specialty_stat[specialty]] * 125 / 100;
    // Stays a multiple of 5. With t = 80 the base is 60 and the spread 5 * 8 = 40 either way,
    // giving 20 to 100.
    base_hp = t * t / 100 / 5 * 5 + 5 * rng_range(-(t / 10), t / 10);

    int32_t a, b;
    int32_t first = 0, second = 0;
    if (named) {
      popularity += rng_range(1, 3);
      do {
        first = rng_range(0, VORN_FIRST_WORD_COUNT - 1);
        second = rng_range(0, VORN_SECOND_WORD_COUNT - 1);
      } while (std::strcmp(VORN_FIRST_WORDS[first].text, VORN_SECOND_WORDS[second].text) == 0);
      const T_VORN_NAME_WORD& w1 = VORN_FIRST_WORDS[first];
      const T_VORN_NAME_WORD& w2 = VORN_SECOND_WORDS[second];
      std::snprintf(name, sizeof name, "%s%s%s", w1.text, w1.joins && w2.joins ? "" : " ", w2.text);
      a = w1.colour;
      b = w2.colour;
      if (rng_range(0, 1) != 0) std::swap(a, b);
    } else {
      T_VORN_STATE& s = vorn();
      // Counts in unsigned arithmetic so that the largest value wraps instead of overflowing.
      s.numbered_counter = int32_t(uint32_t(s.numbered_counter) + 1u);
      std::snprintf(name, sizeof name, "%s %d", VORN_SPECIALTY_WORDS[specialty],
                    vorn_fighter_number(s.numbered_counter, s.block.day));
      a = rng_range(0, 7);
      b = rng_range(0, 7);
    }
    // Exactly one of the two colours is moved up by 8, so indices from 0 to 7 can't give text and
    // background the same palette entry.
    if (rng_range(0, 1) == 0) {
      fg = grid_palette_colour(a + 8);
      bg = grid_palette_colour(b);
    } else {
      fg = grid_palette_colour(a);
      bg = grid_palette_colour(b + 8);
    }
    roll_weapon(weapon, level);
    shield = rng_range(0, VORN_SHIELD_COUNT - 1);
    if (named) apply_words(*this, VORN_FIRST_WORDS[first], VORN_SECOND_WORDS[second]);
    // Comes after the words, which may have changed the weapon class or set this trait to -2: a
    // fighter is never left with a penalty for the weapon it carries.
    int32_t& skill = traits[VORN_TRAIT_BLADES + weapon.weapon_class];
    if (skill < 0) skill = 0;
  }
  max_hp = hp = base_hp + stats[VORN_CON];
  rank = level;
  reserved[0] = reserved[1] = 0;
  two_handed = VORN_WEAPON_TYPES[weapon.type].two_handed;
}
