// The day advance: the calendar, expiring enhancements, the store, offers.
#include <algorithm>
#include <vector>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// Moves the career to its next day and sets up a new one. vorn_advance_day counts down
// enhancements on owned weapons, thins and refills the store's shelves, draws new ingot stocks and
// fills the offer list from the player's rank. turn_over and stock share one generator per shelf
// kind, and a single T_CHEAP_TOGGLE runs through the whole advance. vorn_new_career resets the
// totals first and then calls the advance with restock, so its values must already be in place.
enum { SHELF_CHEAP = 0, SHELF_STANDARD, SHELF_RARE };

// keep_lo to keep_hi is the percentage of a shelf that may survive the day; top_lo to top_hi is
// the size it is refilled to.
struct T_SHELF_RULE {
  int32_t keep_lo, keep_hi, top_lo, top_hi;
};
const T_SHELF_RULE SHELF_RULES[3] = {{20, 60, 12, 48}, {60, 90, 8, 32}, {80, 95, 2, 12}};

// The cheap shelf's low-cap argument alternates false, true, ... from false
// at every day advance.
struct T_CHEAP_TOGGLE {
  bool next = false;
  bool take() {
    const bool v = next;
    next = !next;
    return v;
  }
};

void generate(int32_t shelf, T_VORN_WEAPON& w, T_CHEAP_TOGGLE& toggle) {
  if (shelf == SHELF_CHEAP) vorn_generate_cheap_weapon(w, toggle.take());
  else if (shelf == SHELF_STANDARD) vorn_generate_standard_weapon(w);
  else vorn_generate_rare_weapon(w);
}

// A count of zero or less adds nothing, which turn_over relies on when the survivors already
// exceed the drawn size.
void stock(std::vector<T_VORN_WEAPON>& list, int32_t shelf, int32_t count, T_CHEAP_TOGGLE& toggle) {
  for (int32_t i = 0; i < count; ++i) {
    T_VORN_WEAPON w;
    generate(shelf, w, toggle);
    list.push_back(w);
  }
}

void turn_over(std::vector<T_VORN_WEAPON>& list, int32_t shelf, T_CHEAP_TOGGLE& toggle) {
  const T_SHELF_RULE& rule = SHELF_RULES[shelf];
  // An upper limit on survivors, not a target: 50% of 30 weapons allows 15, but a pass may drop
  // more. The percentage stays below 100, so a shelf that isn't empty goes through at least one
  // pass.
  const int64_t keep = int64_t{rng_range(rule.keep_lo, rule.keep_hi)} * static_cast<int64_t>(list.size()) / 100;
  // A top price below 1 counts as 1, so a weapon priced 0 or less always goes.
  int64_t top = 1;
  for (const T_VORN_WEAPON& w : list) top = std::max<int64_t>(top, w.price);
  while (static_cast<int64_t>(list.size()) > keep) {
    std::vector<T_VORN_WEAPON> kept;
    for (const T_VORN_WEAPON& w : list) {
      // The dearest weapon has a 5% chance to go in each pass and one at half its price 53% (100 *
      // 95 / 200 = 47 kept). That 5% lets the loop end even when only top-priced weapons remain.
      // Enhanced weapons leave the cheap shelf in the first pass.
      const bool drop = (shelf == SHELF_CHEAP && w.enhanced != 0) || rng_range(1, 100) > int64_t{w.price} * 95 / top;
      if (!drop) kept.push_back(w);
    }
    list.swap(kept);
  }
  const int32_t size = rng_range(rule.top_lo, rule.top_hi);
  stock(list, shelf, size - static_cast<int32_t>(list.size()), toggle);
}

void turn_over_enhancers(std::vector<T_VORN_ENHANCER>& list) {
  // One percentage is drawn for the whole list, then each enhancer is tested against it: at 40,
  // each has a 60% chance to stay.
  const int32_t p = rng_range(20, 60);
  std::vector<T_VORN_ENHANCER> kept;
  for (const T_VORN_ENHANCER& e : list)
    if (rng_range(1, 100) > p) kept.push_back(e);
  list.swap(kept);
  const int32_t size = rng_range(4, 24);
  while (static_cast<int32_t>(list.size()) < size) {
    T_VORN_ENHANCER e;
    vorn_random_enhancer(e);
    list.push_back(e);
  }
}

// Counts successes until the first failure, with a chance that falls by STEP down to FLOOR. Rarity
// 0 runs 90, 80, 70, 60, 50, 40 and then stays at 40, so there is no fixed maximum. Rarity 3 and
// above gives a single ingot 2% of the time.
int32_t store_ingots(int32_t rarity) {
  if (rarity >= 3) return rng_range(1, 100) <= 2 ? 1 : 0;
  static const int32_t START[3] = {90, 50, 10}, STEP[3] = {10, 10, 2}, FLOOR[3] = {40, 10, 2};
  const int32_t r = std::clamp(rarity, 0, 2);
  int32_t c = START[r];
  if (rng_range(1, 100) > c) return 0;
  int32_t count = 1;
  for (;;) {
    c = std::max(c - STEP[r], FLOOR[r]);
    if (rng_range(1, 100) > c) return count;
    ++count;
  }
}

// The limits are cumulative, so each kind's chance is the gap to the limit before it: 5, 20, 10,
// 10, 15, 20 and 20%.
int32_t random_offer_kind() {
  const int32_t r = rng_range(1, 100);
  if (r <= 5) return VORN_MATCH_EQUAL_FOOTING;
  if (r <= 25) return VORN_MATCH_CHALLENGED;
  if (r <= 35) return VORN_MATCH_BERSERKER;
  if (r <= 45) return VORN_MATCH_ENDURANCE;
  if (r <= 60) return VORN_MATCH_BRACKET;
  if (r <= 80) return VORN_MATCH_BATTLE_ROYALE;
  return VORN_MATCH_FREE_FOR_ALL;
}
}  // namespace

void vorn_advance_day(bool restock) {
  T_VORN_STATE& st = vorn();
  T_VORN_GAME_BLOCK& block = st.block;
  T_VORN_HOLDINGS& h = st.holdings;
  T_CHEAP_TOGGLE toggle;
  if (restock) {
    h.cheap.clear();
    h.standard.clear();
    h.rare.clear();
    h.store_enhancers.clear();
    std::fill(std::begin(block.store_ingots), std::end(block.store_ingots), 0);
    stock(h.cheap, SHELF_CHEAP, rng_range(20, 32), toggle);
    stock(h.standard, SHELF_STANDARD, rng_range(12, 24), toggle);
    stock(h.rare, SHELF_RARE, rng_range(4, 10), toggle);
    const int32_t enhancers = rng_range(4, 14);
    for (int32_t i = 0; i < enhancers; ++i) {
      T_VORN_ENHANCER e;
      vorn_random_enhancer(e);
      h.store_enhancers.push_back(e);
    }
  }

  // On a restock the fresh shelves still go through the turnover below, so day 1 shows a store
  // already turned over once.
  vorn_add_total(block.day, 1);
  if (block.tournament_running != 0) vorn_add_total(block.tournament.day, 1);

  for (T_VORN_WEAPON& w : h.weapons) {
    if (w.enhanced == 0 || w.permanent != 0) continue;
    // A weapon with one day left loses its enhancement in this advance, and its stats are
    // recomputed without it.
    if (--w.days_left <= 0) {
      w.enhanced = 0;
      w.recompute_stats();
    }
  }
  // The player's weapon is a copy of the owned one, so it is taken again after the expiries;
  // otherwise an expired enhancement would live on in battle.
  if (st.player.weapon_index >= 0) st.player.refresh_equipped_weapon();

  turn_over(h.cheap, SHELF_CHEAP, toggle);
  turn_over(h.standard, SHELF_STANDARD, toggle);
  turn_over(h.rare, SHELF_RARE, toggle);
  turn_over_enhancers(h.store_enhancers);

  for (int32_t m = 0; m < VORN_MATERIAL_COUNT; ++m) block.store_ingots[m] = store_ingots(VORN_MATERIALS[m].rarity);

  const int32_t rank = st.player.rank;
  int32_t next = 0;
  if (rank < VORN_RANK_CHAMPION) vorn_add_total(block.days_to_tournament, -1);
  if (rank < VORN_RANK_CHAMPION && block.days_to_tournament <= 0) {
    // Adding 10 restarts the countdown, so a tournament is offered every tenth advance while the
    // rank is below champion.
    vorn_add_total(block.days_to_tournament, 10);
    block.offers[next++].configure(VORN_MATCH_TOURNAMENT, rank, true);
  }
  // This offer uses the challenge level instead of the rank. A new career has level 1 and rank 0,
  // so it doesn't appear yet.
  if (block.challenge_level <= rank && block.challenge_cooldown <= 0)
    block.offers[next++].configure(VORN_MATCH_CHAMPION, block.challenge_level, true);
  block.offers[next++].configure(VORN_MATCH_FREE_FOR_ALL, rank, true);
  while (next < VORN_OFFER_COUNT - 1) block.offers[next++].configure(random_offer_kind(), rank, true);
  block.offers[VORN_OFFER_COUNT - 1].configure(VORN_MATCH_CHALLENGE, rank, true);
}

void vorn_new_career() {
  T_VORN_STATE& st = vorn();
  T_VORN_GAME_BLOCK& block = st.block;
  T_VORN_FIGHTER& p = st.player;
  block.version = VORN_SAVE_VERSION;
  st.holdings.weapons.clear();
  st.holdings.enhancers.clear();
  block.play_seconds = block.battle_seconds = 0.0;
  p.base_hp = 100;
  p.max_hp = p.hp = p.stats[VORN_CON] + 100;
  std::fill(std::begin(block.ingots), std::end(block.ingots), 0);
  std::fill(std::begin(block.stars), std::end(block.stars), 0);
  // The advance below adds one, which makes the first day 1; in the same way days_to_tournament
  // starts at 10 and reads 9 on that day.
  block.day = 0;
  block.money = 1000;
  block.tournament_running = 0;
  block.wins = block.losses = block.knockouts_dealt = block.kills = block.times_knocked_out = 0;
  block.times_out_otherwise = block.winnings = block.weapons_won = block.enhancers_won = 0;
  block.ingots_won = block.stars_won = block.damage_dealt = block.damage_taken = 0;
  block.days_to_tournament = 10;
  block.challenge_cooldown = -1;
  block.challenge_level = 1;
  block.champion_day = -1;
  p.shield = 0;
  p.weapon_index = -1;
  p.popularity = 0;
  p.two_handed = 0;
  p.rank = 0;
  vorn_advance_day(true);
  st.story_flag = 1;
}
