// The recycling rule: four items into one, on random stream 2 seeded from
// the profile. Every repeat loop gives up after LOOP_CAP draws and falls
// back to a fixed choice, so the call always ends.
#include <algorithm>

#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_generate.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "runtime/rng.h"

namespace {

constexpr int32_t LOOP_CAP = 10000;

// Indexed by the current model, giving the model that four of it turn into. An entry equal to its
// own index ends a chain, as 3 and 7 do. Chains need not rise steadily: 14 leads to 16, then 15,
// then 17.
constexpr int32_t NEXT_MODEL[KX_GEAR_MODELS] = {1,  2,  3,  3,  5,  6,  7,  7,  9,  10, 10, 12, 13, 13, 16,
                                                17, 15, 17, 19, 20, 21, 21, 23, 24, 25, 26, 26, 27, 28, 29};

// Holds the recycler's random stream for the lifetime of the object. The destructor restores the
// previous stream on every way out, so recycling does not disturb other draws.
struct T_STREAM_GUARD {
  T_STREAM_GUARD(int32_t seed) {
    rng_select(RNG_STREAM_MAZE);
    rng_seed(static_cast<uint32_t>(seed));
  }
  ~T_STREAM_GUARD() { rng_restore(); }
};

// Rounds a non-negative value up to a multiple of five: 11 gives 15, while 10 stays 10.
int32_t up_to_five(int32_t v) { return (v + 4) / 5 * 5; }

// The range test on kind also protects the KX_UPGRADE_TABLE lookups that callers make with it.
bool valued(const T_KX_ITEM& c) { return c.item_class == KX_CLASS_UPGRADE && c.kind >= 0 && c.kind < KX_VALUED_KINDS; }

bool is_rarity(const T_KX_ITEM& c) { return c.item_class == KX_CLASS_UPGRADE && c.kind == KX_UPGRADE_RARITY; }

// Working state of one recycling. The items are copies that the mixed rule may replace. Entry i of
// each candidate array belongs to c[i], and rare is only ever raised, never cleared.
struct T_WORK {
  T_KX_ITEM c[4];
  int32_t level = 0;
  int32_t budget = 0;
  int32_t variant_chance = 0;
  bool rare = false;
  bool best_gear = false;
  int32_t worth = 0;
  int32_t maker[4] = {}, weapon[4] = {}, variant[4] = {}, special[4] = {}, upgrade[4] = {};
};

// A draw of lo..hi that keeps(v) accepts, or 0 when none is within the cap.
template <typename F>
int32_t draw_until(int32_t lo, int32_t hi, F keeps) {
  for (int32_t i = 0; i < LOOP_CAP; ++i) {
    const int32_t v = rng_range(lo, hi);
    if (keeps(v)) return v;
  }
  return 0;
}

int32_t random_variant(const T_WORK& w) {
  // The fallback 0 lies outside the drawn range and means the plain variant, so a low level that
  // admits no variant still gets a usable value.
  return draw_until(1, KX_VARIANTS - 1, [&](int32_t v) { return KX_VARIANT_TABLE[v].rating <= w.level; });
}

int32_t random_special(const T_WORK& w) {
  return draw_until(0, KX_SPECIAL_KINDS - 1, [&](int32_t s) { return s != KX_SPECIAL_VENGEANCE || w.rare; });
}

int32_t random_upgrade(const T_WORK& w) {
  return draw_until(0, KX_UPGRADE_BIO_SCANNER,
                    [&](int32_t k) { return k != KX_UPGRADE_RARITY && (k != KX_UPGRADE_MULTI_RESIST || w.rare); });
}

int32_t random_maker(const T_WORK& w) {
  return draw_until(0, KX_MAKERS - 1, [&](int32_t m) { return m != KX_MAKER_HYPERARMOUR || w.rare; });
}

// Step 3: four of one class that match. False when they do not.
bool four_of_a_class(T_WORK& w, T_KX_ITEM& out) {
  // Every false return comes before out is written, so the next rule can start from an untouched
  // item.
  const T_KX_ITEM* c = w.c;
  for (int i = 1; i < 4; ++i)
    if (c[i].item_class != c[0].item_class) return false;
  auto all = [&](auto same) {
    for (int i = 1; i < 4; ++i)
      if (!same(c[i])) return false;
    return true;
  };
  switch (c[0].item_class) {
    case KX_CLASS_GEAR:
      if (!all([&](const T_KX_ITEM& x) { return x.kind == c[0].kind; })) return false;
      if (c[0].kind < 0 || c[0].kind >= KX_GEAR_MODELS) return false;
      {
        int32_t next = NEXT_MODEL[c[0].kind];
        out.set(KX_CLASS_GEAR, next, KX_GEAR_MODEL_TABLE[next].maker, 0);
      }
      return true;
    case KX_CLASS_WEAPON:
      if (!all([&](const T_KX_ITEM& x) {
            return x.kind == c[0].kind && x.maker == c[0].maker && x.variant == c[0].variant;
          }))
        return false;
      out.set(KX_CLASS_WEAPON, c[0].kind, c[0].maker, std::min<int32_t>(c[0].variant + 1, KX_VARIANTS - 1));
      return true;
    case KX_CLASS_SPECIAL:
      if (!all([&](const T_KX_ITEM& x) { return x.kind == c[0].kind && x.maker == c[0].maker; })) return false;
      out.set(KX_CLASS_SPECIAL, KX_SPECIAL_VENGEANCE, c[0].maker, 0);
      return true;
    case KX_CLASS_UPGRADE: {
      const int32_t k = c[0].kind;
      if (!all([&](const T_KX_ITEM& x) { return x.kind == k; }) || k < 0 || k > KX_UPGRADE_BIO_SCANNER) return false;
      // These kinds are settled before the variants are compared or the value table is read; four
      // of any one of them give a rarity upgrade.
      if (k >= KX_UPGRADE_RARITY) {
        out.set(KX_CLASS_UPGRADE, KX_UPGRADE_RARITY, 0, 0);
        return true;
      }
      const int32_t v = c[0].variant;
      if (!all([&](const T_KX_ITEM& x) { return x.variant == v; })) return false;
      const T_KX_UPGRADE_KIND& u = KX_UPGRADE_TABLE[k];
      // The value decides the outcome in three bands: at top_cap the four turn into a rarity
      // upgrade, from cap up they jump to top_cap, and below cap the value grows but stops at cap.
      if (v >= u.top_cap) {
        out.set(KX_CLASS_UPGRADE, KX_UPGRADE_RARITY, 0, 0);
      } else if (v >= u.cap) {
        out.set(KX_CLASS_UPGRADE, k, 0, u.top_cap);
      } else {
        int32_t o = w.worth / u.worth;
        // Guarantees a gain even when the shared worth is low. With steps of five, v = 10 and o =
        // 13 give max(13, 15) = 15, while o = 17 rounds up to 20; the cap is applied afterwards.
        o = kx_upgrade_steps_of_five(k) ? up_to_five(std::max(o, v + 5)) : std::max(o, v + 1);
        out.set(KX_CLASS_UPGRADE, k, 0, std::min(o, u.cap));
      }
      return true;
    }
    default: return false;
  }
}

// Step 4: four resists, no single resist twice: a Multi-Resist.
bool multi_resist(const T_WORK& w, T_KX_ITEM& out) {
  int32_t seen[4] = {};
  int32_t sum = 0;
  for (const T_KX_ITEM& x : w.c) {
    if (x.item_class != KX_CLASS_UPGRADE || x.kind < KX_UPGRADE_BURN_RESIST || x.kind > KX_UPGRADE_MULTI_RESIST)
      return false;
    if (x.kind == KX_UPGRADE_MULTI_RESIST) {
      // A Multi-Resist counts double and may appear more than once, unlike the single resists.
      sum += 2 * x.variant;
      continue;
    }
    // Subtracting 6 maps the four single resists to 0-3, so this depends on their numbering. The
    // post-increment lets the first of a kind pass and rejects the second.
    if (seen[x.kind - 6]++) return false;
    sum += x.variant;
  }
  int32_t t = up_to_five(sum / 8);
  // Results from 25 up snap down to 25 or 50. Four resists of 25 give 100 / 8 = 12, rounded up to
  // 15 and kept; four of 60 give 30, which becomes 25.
  out.set(KX_CLASS_UPGRADE, KX_UPGRADE_MULTI_RESIST, 0, t < 25 ? t : t < 50 ? 25 : 50);
  return true;
}

// Each rarity upgrade is spent on better odds and 10 to 50 more gear budget, then its place is
// filled with a copy of another item. A place already filled can serve as the source for a later
// one. Four rarity upgrades never get here, as four_of_a_class takes them.
void replace_rarity_maximizers(T_WORK& w) {
  for (int i = 0; i < 4; ++i) {
    if (!is_rarity(w.c[i])) continue;
    w.variant_chance += 25;
    w.rare = true;
    w.best_gear = true;
    w.budget += rng_range(1, 5) * 10;
    int32_t from = -1;
    for (int32_t n = 0; n < LOOP_CAP && from < 0; ++n) {
      int32_t j = rng_range(0, 3);
      if (!is_rarity(w.c[j])) from = j;
    }
    for (int32_t j = 0; j < 4 && from < 0; ++j)
      if (!is_rarity(w.c[j])) from = j;
    if (from >= 0) w.c[i] = w.c[from];
  }
}

// One condition is enough: a special gear model, a Vengeance, an upgrade at its top cap, a
// Hyperarmour item, or one item from each of the four classes.
void judge_rare(T_WORK& w) {
  bool has[4] = {};
  for (const T_KX_ITEM& x : w.c) {
    if (x.item_class >= 0 && x.item_class < 4) has[x.item_class] = true;
    if (x.item_class == KX_CLASS_GEAR && x.kind >= 0 && x.kind < KX_GEAR_MODELS &&
        KX_GEAR_MODEL_TABLE[x.kind].special_model)
      w.rare = true;
    if (x.item_class == KX_CLASS_SPECIAL && x.kind == KX_SPECIAL_VENGEANCE) w.rare = true;
    if (valued(x) && x.variant >= KX_UPGRADE_TABLE[x.kind].top_cap) w.rare = true;
    if (x.item_class >= KX_CLASS_GEAR && x.item_class <= KX_CLASS_SPECIAL && x.maker == KX_MAKER_HYPERARMOUR)
      w.rare = true;
  }
  if (has[0] && has[1] && has[2] && has[3]) w.rare = true;
}

// An index out of range becomes 0, not the nearest end: 9 with n = 4 gives 0.
int32_t clamp_index(int32_t v, int32_t n) { return v >= 0 && v < n ? v : 0; }

// Each candidate takes from its item what the item has and draws the rest,
// in this order: maker, weapon, variant, special, upgrade (an upgrade's own
// kind comes first; other classes never reach the recycler).
void candidates(T_WORK& w) {
  // The order and number of draws determine what a given seed produces, so moving a line here
  // changes results even where the logic looks the same.
  for (int i = 0; i < 4; ++i) {
    const T_KX_ITEM& x = w.c[i];
    const int32_t cls = x.item_class;
    const bool upgrade = cls != KX_CLASS_GEAR && cls != KX_CLASS_WEAPON && cls != KX_CLASS_SPECIAL;
    if (upgrade)
      w.upgrade[i] = cls == KX_CLASS_UPGRADE ? clamp_index(x.kind, KX_UPGRADE_BIO_SCANNER + 1) : random_upgrade(w);
    w.maker[i] = upgrade ? random_maker(w) : clamp_index(x.maker, KX_MAKERS);
    w.weapon[i] = cls == KX_CLASS_WEAPON ? clamp_index(x.kind, KX_WEAPON_KINDS) : rng_range(0, KX_WEAPON_KINDS - 1);
    // A weapon's own variant is kept and raises the chance of using one by 25 points. A plain
    // weapon gets a drawn variant without that bonus.
    if (cls == KX_CLASS_WEAPON && x.variant != 0 && x.variant < KX_VARIANTS) {
      w.variant[i] = x.variant;
      w.variant_chance += 25;
    } else {
      w.variant[i] = random_variant(w);
    }
    w.special[i] = cls == KX_CLASS_SPECIAL ? clamp_index(x.kind, KX_SPECIAL_KINDS) : random_special(w);
    if (!upgrade) w.upgrade[i] = random_upgrade(w);
  }
}

bool is_candidate_maker(const T_WORK& w, int32_t m) { return std::count(w.maker, w.maker + 4, m) > 0; }

// Picks the highest-rated model within budget from the candidates' makers. Model 0 is the starting
// choice whatever its maker, so it is also the result when nothing beats it; ties keep the lower
// index.
int32_t best_gear(const T_WORK& w) {
  int32_t choice = 0;
  for (int32_t m = 0; m < KX_GEAR_MODELS; ++m) {
    const T_KX_GEAR_MODEL& g = KX_GEAR_MODEL_TABLE[m];
    if (is_candidate_maker(w, g.maker) && g.rating <= w.budget && g.rating > KX_GEAR_MODEL_TABLE[choice].rating)
      choice = m;
  }
  return choice;
}

// The maker is drawn by place, so one held by two of the four candidates is twice as likely. A
// model over budget, or a special one without rare, sends the loop back to draw a new maker.
int32_t random_gear(const T_WORK& w) {
  for (int32_t n = 0; n < LOOP_CAP; ++n) {
    int32_t maker = w.maker[rng_range(0, 3)];
    int32_t model = -1;
    for (int32_t d = 0; d < LOOP_CAP && model < 0; ++d) {
      int32_t m = rng_range(0, KX_GEAR_MODELS - 1);
      if (KX_GEAR_MODEL_TABLE[m].maker == maker) model = m;
    }
    if (model < 0) continue;
    const T_KX_GEAR_MODEL& g = KX_GEAR_MODEL_TABLE[model];
    if (g.rating <= w.budget && (!g.special_model || w.rare)) return model;
  }
  return best_gear(w);
}

void mixed_weapon(const T_WORK& w, T_KX_ITEM& out) {
  for (int32_t n = 0; n < LOOP_CAP; ++n) {
    int32_t kind = w.weapon[rng_range(0, 3)];
    int32_t maker = w.maker[rng_range(0, 3)];
    int32_t p = rng_range(1, 100);
    int32_t variant = p <= w.variant_chance ? w.variant[rng_range(0, 3)] : 0;
    // With rare set, a fresh 1 to 5 comes off the rating on each attempt. At level 20 a weapon
    // rated 23 passes when that draw is 3 or more.
    int32_t rating = kx_weapon_rating(kind, maker, variant) - (w.rare ? rng_range(1, 5) : 0);
    if (rating <= w.level) {
      out.set(KX_CLASS_WEAPON, kind, maker, variant);
      return;
    }
  }
  // No draw fitted the level, so the lowest-rated pair of candidate kind and maker is used without
  // a variant, even if it is above the level.
  int32_t bk = w.weapon[0], bm = w.maker[0];
  for (int32_t k : w.weapon)
    for (int32_t m : w.maker)
      if (kx_weapon_rating(k, m, 0) < kx_weapon_rating(bk, bm, 0)) bk = k, bm = m;
  out.set(KX_CLASS_WEAPON, bk, bm, 0);
}

void mixed_special(const T_WORK& w, T_KX_ITEM& out) {
  for (int32_t n = 0; n < LOOP_CAP; ++n) {
    int32_t kind = w.special[rng_range(0, 3)];
    int32_t maker = w.maker[rng_range(0, 3)];
    int32_t rating = kx_special_rating(kind, maker) - (w.rare ? rng_range(1, 5) : 0);
    if (rating <= w.level) {
      out.set(KX_CLASS_SPECIAL, kind, maker, 0);
      return;
    }
  }
  // Same fallback as for weapons: the lowest-rated candidate pair, whether or not it fits the
  // level.
  int32_t bk = w.special[0], bm = w.maker[0];
  for (int32_t k : w.special)
    for (int32_t m : w.maker)
      if (kx_special_rating(k, m) < kx_special_rating(bk, bm)) bk = k, bm = m;
  out.set(KX_CLASS_SPECIAL, bk, bm, 0);
}

void mixed_upgrade(const T_WORK& w, T_KX_ITEM& out) {
  int32_t kind = w.upgrade[rng_range(0, 3)];
  if (kind >= KX_VALUED_KINDS) {
    out.set(KX_CLASS_UPGRADE, kind, 0, 0);
    return;
  }
  const T_KX_UPGRADE_KIND& u = KX_UPGRADE_TABLE[kind];
  // The shared worth buys as much of the kind as it can: 500 at a worth of 50 each gives 10.
  // Reaching top_cap counts only with rare; otherwise the value is held at cap.
  int32_t v = w.worth / u.worth;
  if (v >= u.top_cap && w.rare) v = u.top_cap;
  else if (v >= u.cap) v = u.cap;
  else if (kx_upgrade_steps_of_five(kind)) v = up_to_five(v);
  out.set(KX_CLASS_UPGRADE, kind, 0, v);
}

// The order matters: judge_rare and candidates must see the items after replacement, and the
// candidate draws need the final rare flag to decide which kinds they may accept.
void mixed_rule(T_WORK& w, T_KX_ITEM& out) {
  replace_rarity_maximizers(w);
  judge_rare(w);
  candidates(w);
  // The result's class is that of one item drawn from the four, so two weapons among them give a
  // weapon half the time.
  switch (w.c[rng_range(0, 3)].item_class) {
    case KX_CLASS_GEAR: {
      int32_t model = w.best_gear ? best_gear(w) : random_gear(w);
      out.set(KX_CLASS_GEAR, model, KX_GEAR_MODEL_TABLE[model].maker, 0);
      break;
    }
    case KX_CLASS_WEAPON: mixed_weapon(w, out); break;
    case KX_CLASS_SPECIAL: mixed_special(w, out); break;
    default: mixed_upgrade(w, out); break;
  }
}

}  // namespace

T_KX_ITEM& T_KX_GAME::recycle_items(T_KX_ITEM& out, const T_KX_ITEM* const items[4]) {
  // Seeded before the stored seed advances, so the same seed, level and items repeat the same
  // result, while the next recycling gets a different seed.
  T_STREAM_GUARD stream(profile.recycler_seed);
  profile.recycler_seed = kx_seed_add(profile.recycler_seed, 1111);
  T_WORK w;
  // A null array or entry becomes a default item. Copying before out is reset also lets out be one
  // of the inputs.
  for (int i = 0; i < 4; ++i) w.c[i] = items && items[i] ? *items[i] : T_KX_ITEM{};
  w.level = profile.level;
  // Gear budget: level 10 gives (50 + 120) * 2 = 340.
  w.budget = (w.level * 5 + 120) * 2;

  int32_t sum = 0, count = 0;
  for (const T_KX_ITEM& x : w.c)
    if (valued(x)) {
      sum += x.variant * KX_UPGRADE_TABLE[x.kind].worth;
      ++count;
    }
  // Two or more valued upgrades are averaged, and level * 50 is the floor. At level 10, worths of
  // 400 and 800 average 600, which beats 500. This is computed before rarity upgrades are
  // replaced, so copies do not count.
  w.worth = std::max(count >= 2 ? sum / count : sum, w.level * 50);

  out = T_KX_ITEM{};
  // The two fixed rules draw no random numbers and are tried first; the mixed rule runs only when
  // both decline, and it always yields an item.
  if (!four_of_a_class(w, out) && !multi_resist(w, out)) mixed_rule(w, out);
  out.build_name();
  out.slot = -1;
  return out;
}
