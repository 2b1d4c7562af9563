// The checks a loaded career must pass before the game takes it: every
// field used as an index, a count or a divisor, every derived weapon field
// of a weapon in use, and the figures battle set-up and the tournament rely
// on. Every rule accepts what a real game writes.
#include <cmath>

#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"

namespace {

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool is_byte_flag(uint8_t v) { return v <= 1; }

float channel(float v) {
  if (!(v >= 0.0f)) return 0.0f;  // negative or not a number
  return v > 1.0f ? 1.0f : v;
}

void clamp_colour(ALLEGRO_COLOR& c) {
  c.r = channel(c.r);
  c.g = channel(c.g);
  c.b = channel(c.b);
  c.a = channel(c.a);
}

bool weapon_ok(const T_VORN_WEAPON& w, bool in_use) {
  if (!in(w.weapon_class, 0, 3) || !in(w.condition, 0, 5) || !in(w.type, 0, VORN_WEAPON_TYPE_COUNT - 1) ||
      !in(w.material, 0, VORN_MATERIAL_COUNT - 1) || !in(w.grip, 0, VORN_GRIP_COUNT - 1))
    return false;
  if (w.enhanced && !in(w.enhancer, 0, VORN_ENHANCER_TYPE_COUNT - 1)) return false;
  if (!is_byte_flag(w.enhanced) || !is_byte_flag(w.permanent) || !is_byte_flag(w.blue_star)) return false;
  if (!in_use) return true;
  T_VORN_WEAPON r = w;
  r.recompute_stats();
  if (r.weapon_class != w.weapon_class || r.damage != w.damage || r.accuracy != w.accuracy || r.speed != w.speed ||
      r.wear_rate != w.wear_rate || r.price != w.price)
    return false;
  return !(w.enhanced && !w.permanent && !in(w.days_left, 1, 7));
}

bool enhancer_ok(const T_VORN_ENHANCER& e) {
  return in(e.type, -1, VORN_ENHANCER_TYPE_COUNT - 1) && in(e.duration, 0, VORN_DURATION_COUNT - 1);
}

// Puts the name, colours and gauges in shape and checks the rest.
bool fighter_ok(T_VORN_FIGHTER& f, bool in_use, bool weapon_in_use) {
  f.name[VORN_NAME_BYTES - 1] = 0;
  clamp_colour(f.fg);
  clamp_colour(f.bg);
  if (!std::isfinite(f.gauge)) f.gauge = 0.0f;
  if (!std::isfinite(f.gauge_length)) f.gauge_length = 0.0f;
  for (int32_t t : f.traits)
    if (!in(t, -2, 2)) return false;
  if (!in(f.shield, 0, VORN_SHIELD_COUNT - 1) || !in(f.rank, 0, VORN_RANK_COUNT - 1) ||
      !in(f.state, 0, VORN_STATE_COUNT - 1) || !in(f.miss_reason, 0, 2))
    return false;
  if (!weapon_ok(f.weapon, weapon_in_use)) return false;
  if (!in_use) return true;
  for (int32_t s : f.stats)
    if (!in(s, 1, 10000)) return false;
  return in(f.base_hp, 0, 100000) && in(f.max_hp, 1, 100000) && in(f.popularity, 0, 1000000);
}

bool has_opponent(int32_t kind) {
  return kind == VORN_MATCH_CHALLENGED || kind == VORN_MATCH_CHALLENGE || kind == VORN_MATCH_CHAMPION;
}

bool match_ok(T_VORN_MATCH& m) {
  // Tournament days group up to 16 fighters; offers keep to 2..6 (bracket_ok).
  if (!in(m.kind, 0, VORN_MATCH_KIND_COUNT - 1) || !in(m.fighters, 0, VORN_ROSTER_MAX) ||
      !in(m.rounds, 0, VORN_ROSTER_MAX) || !in(m.group_size, 0, VORN_ROSTER_MAX) ||
      !in(m.final_size, 0, VORN_ROSTER_MAX))
    return false;
  if (!in(m.eliminated_per_group, 0, m.group_size > 0 ? m.group_size - 1 : 0)) return false;
  if (!in(m.weapon_place, 0, 3) || !in(m.enhancer_place, 0, 3) || !in(m.ingot_place, 0, 3)) return false;
  if (m.ingot_place != 0 && !in(m.ingot_material, 0, VORN_MATERIAL_COUNT - 1)) return false;
  const bool opponent = has_opponent(m.kind);
  if (!fighter_ok(m.opponent, opponent, opponent)) return false;
  if (!weapon_ok(m.prize_weapon, in(m.weapon_place, 1, 3))) return false;
  return enhancer_ok(m.prize_enhancer);
}

// Each of the rounds - 1 group rounds divides its field by the group size
// and keeps f - (f / g) x e; the last field is the final.
bool bracket_ok(const T_VORN_MATCH& m) {
  const int32_t g = m.group_size;
  if (!in(g, 2, 6) || !in(m.eliminated_per_group, 1, g - 1) || !in(m.rounds, 2, VORN_ROSTER_MAX) ||
      !in(m.final_size, 2, m.fighters))
    return false;
  int32_t f = m.fighters;
  for (int32_t r = 1; r < m.rounds; ++r) {
    if (f % g != 0) return false;
    f -= f / g * m.eliminated_per_group;
  }
  return f == m.final_size;
}

bool offer_ok(T_VORN_MATCH& m, int32_t player_rank) {
  if (!match_ok(m) || !in(m.fighters, 2, VORN_ROSTER_MAX)) return false;
  if (m.kind == VORN_MATCH_BRACKET && !bracket_ok(m)) return false;
  // A one-on-one fills no entry past the opponent; Equal Footing arms
  // every fighter with its prize.
  if (has_opponent(m.kind) && m.fighters != 2) return false;
  if (m.kind == VORN_MATCH_EQUAL_FOOTING && !weapon_ok(m.prize_weapon, true)) return false;
  return !(m.kind == VORN_MATCH_TOURNAMENT && !in(player_rank, 0, VORN_TOURNAMENT_RANKS - 1));
}

// Today's battle takes the day's field from the entries still in, the
// player first: the player is still in, the remaining count is the day's
// field, and enough entries of the field are still in to fill it. (A
// career of an older build may hold one entry more than the count.)
bool tournament_field_ok(const T_VORN_TOURNAMENT& t, int32_t rank) {
  if (t.eliminated[0] != 0 || t.remaining != vorn_tournament_schedule(rank, t.day).fighters) return false;
  int32_t in_field = 0;
  for (int32_t k = 0; k < t.field_size; ++k) in_field += t.eliminated[k] == 0 ? 1 : 0;
  return in_field >= t.remaining;
}

double time_ok(double t) { return std::isfinite(t) && t >= 0.0 ? t : 0.0; }

bool block_ok(T_VORN_GAME_BLOCK& b, int32_t player_rank) {
  b.play_seconds = time_ok(b.play_seconds);
  b.battle_seconds = time_ok(b.battle_seconds);
  if (b.version != VORN_SAVE_VERSION || b.challenge_level < 1 || !is_byte_flag(b.tournament_running)) return false;
  for (T_VORN_MATCH& m : b.offers)
    if (!offer_ok(m, player_rank)) return false;
  if (!match_ok(b.current_match) || !match_ok(b.tournament_match)) return false;
  T_VORN_TOURNAMENT& t = b.tournament;
  const bool running = b.tournament_running != 0;
  if (running) {
    if (!in(player_rank, 0, VORN_TOURNAMENT_RANKS - 1)) return false;
    if (t.last_day != VORN_TOURNAMENT_DAYS[player_rank] || t.field_size != VORN_TOURNAMENT_FIELD[player_rank] ||
        !in(t.remaining, 1, t.field_size) || !in(t.day, 1, t.last_day))
      return false;
    for (int32_t e : t.eliminated)
      if (!in(e, 0, 1)) return false;
    if (b.tournament_match.kind != VORN_MATCH_TOURNAMENT || b.tournament_match.fighters != t.field_size) return false;
    if (!tournament_field_ok(t, player_rank)) return false;
  }
  for (int32_t k = 0; k < VORN_ROSTER_MAX; ++k) {
    const bool entry_in_use = running && k >= 1 && k < t.field_size;
    if (!fighter_ok(t.roster[k], entry_in_use, entry_in_use)) return false;
  }
  return true;
}

template <typename T, typename F>
bool all_of(const std::vector<T>& list, F ok) {
  for (const T& item : list)
    if (!ok(item)) return false;
  return true;
}

}  // namespace

T_VORN_SAVE_RESULT vorn_validate_career(T_VORN_CAREER& c) {
  T_VORN_FIGHTER& p = c.player;
  const bool player_weapon = p.weapon_index >= 0;
  if (!fighter_ok(p, true, player_weapon) || !in(p.weapon_index, -1, int32_t(c.holdings.weapons.size()) - 1))
    return {false, VORN_LOAD_ERR_READ, VORN_STEP_BAD_PLAYER};
  if (!block_ok(c.block, p.rank)) return {false, VORN_LOAD_ERR_READ, VORN_STEP_BAD_BLOCK};
  const T_VORN_HOLDINGS& h = c.holdings;
  auto weapon = [](const T_VORN_WEAPON& w) { return weapon_ok(w, true); };
  if (!all_of(h.weapons, weapon) || !all_of(h.cheap, weapon) || !all_of(h.standard, weapon) ||
      !all_of(h.rare, weapon) || !all_of(h.enhancers, enhancer_ok) || !all_of(h.store_enhancers, enhancer_ok))
    return {false, VORN_LOAD_ERR_READ, VORN_STEP_BAD_LIST};
  return {true, VORN_SAVE_OK, 0};
}
