// Spectators: their likes and dislikes, their reactions, their colour.
#include "games/arenarch/core/vorn_audience.h"

#include <algorithm>

#include "games/arenarch/core/vorn_combat.h"
#include "runtime/rng.h"

namespace {
int32_t popularity(const T_VORN_FIGHTER& f) { return std::max(f.popularity, 0); }

int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

void T_VORN_SPECTATOR::init(const T_VORN_FIGHTER* roster, int32_t count) {
  T_VORN_SPECTATOR* s = this;
  count = std::clamp(count, 1, 64);
  int32_t m = 0;
  for (int32_t i = 0; i < count; ++i) m = std::max(m, popularity(roster[i]));
  s->excitement = clamp32(rng_range(0, 100) + int64_t{25} * m);
  for (;;) {
    const int32_t i = rng_range(0, count - 1);
    if (rng_range(0, m) <= popularity(roster[i])) {
      s->favourite_fighter = i;
      break;
    }
  }
  s->favourite_move = rng_range(0, 18);
  s->favourite_defence = rng_range(0, 5);
  // With a single fighter there is nobody else to dislike.
  s->disliked_fighter = -1;
  if (count >= 2) {
    do s->disliked_fighter = rng_range(0, count - 1);
    while (s->disliked_fighter == s->favourite_fighter);
  }
  do s->disliked_move = rng_range(0, 18);
  while (s->disliked_move == s->favourite_move);
  do s->disliked_defence = rng_range(0, 5);
  while (s->disliked_defence == s->favourite_defence);
  s->mode = rng_range(0, 2);
  s->bonus = rng_range(2, 6);
  s->cheered = s->favourite_fighter;
  s->present = 1;
  s->update_colour();
}

void T_VORN_SPECTATOR::react(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit,
                             bool defended, bool knocked_out, bool down) {
  T_VORN_SPECTATOR* s = this;
  const T_VORN_FIGHTER& a = vorn().battle.roster[attacker];
  const T_VORN_FIGHTER& b = vorn().battle.roster[defender];
  const int32_t bonus = s->bonus;

  int64_t at;
  if (attacker == s->favourite_fighter) {
    at = bonus;
    if (s->mode == 0 || s->cheered < 0) s->cheered = attacker;
  } else if (attacker == s->cheered) {
    at = bonus;
  } else if (attacker == s->disliked_fighter) {
    at = -bonus;
  } else {
    at = 1;
  }
  if (hit) at += attacker == s->disliked_fighter ? 3 : -3;
  if (move == s->favourite_move) {
    at *= 2;
    if (s->mode == 1 || s->cheered < 0) s->cheered = attacker;
  } else if (move == s->disliked_move) {
    at -= 2;
  }

  int64_t de;
  if (defender == s->favourite_fighter) {
    de = bonus;
    if (s->mode == 0 || s->cheered < 0) s->cheered = defender;
  } else if (defender == s->cheered) {
    de = bonus;
  } else if (defender == s->disliked_fighter) {
    de = -bonus;
  } else {
    de = 0;
  }
  if (defended) de += defender == s->disliked_fighter ? -3 : 1;
  if (defence >= 0 && defence == s->favourite_defence) {
    de += 2;
    if (s->mode == 2 || s->cheered < 0) s->cheered = defender;
  } else if (defence >= 0 && defence == s->disliked_defence) {
    de -= 1;
  }

  int64_t out = knocked_out ? bonus : (down ? 2 * bonus : 0);
  if (defender == s->favourite_fighter) out = -out;
  if (defender == s->disliked_fighter) out *= 2;

  int64_t e = int64_t{s->excitement} + at + de + out + a.traits[VORN_TRAIT_PERSONALITY] + b.traits[VORN_TRAIT_PERSONALITY];
  if (vorn_weapon_has(a.weapon, VORN_ENH_GLORY)) e += a.traits[VORN_TRAIT_TECHNICIAN] + 2;
  if (a.weapon.material == VORN_MAT_GOLD) e += 1;
  if (a.weapon.material == VORN_MAT_DEMONITE) e -= 2;
  s->excitement = clamp32(std::min<int64_t>(e, 400));
  if (s->excitement <= 0 && s->present != 0) {
    s->present = 0;
    --vorn().spectators_present;
  }
  s->update_colour();
}

void T_VORN_SPECTATOR::update_colour() {
  const float e = static_cast<float>(excitement);
  float r, g, b;
  if (e < 100.0f) {
    r = 1.0f, g = e / 100.0f, b = 0.0f;
  } else if (e < 200.0f) {
    r = (200.0f - e) / 100.0f, g = 1.0f, b = 0.0f;
  } else if (e < 300.0f) {
    r = 0.0f, g = 1.0f, b = (e - 200.0f) / 100.0f;
  } else {
    r = (e - 300.0f) / 100.0f, g = 1.0f, b = 1.0f;
  }
  colour = al_map_rgba_f(std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), 1.0f);
}

void vorn_place_audience(int32_t size) {
  T_VORN_STATE& st = vorn();
  st.spectators.resize(VORN_SPECTATOR_COUNT);
  for (T_VORN_SPECTATOR& s : st.spectators) s.present = 0;
  size = std::clamp(size, 0, VORN_SPECTATOR_COUNT);
  st.spectators_present = size;
  for (int32_t placed = 0; placed < size;) {
    T_VORN_SPECTATOR& s = st.spectators[rng_range(0, VORN_SPECTATOR_COUNT - 1)];
    if (s.present != 0) continue;
    s.init(st.battle.roster, st.battle.roster_size);
    ++placed;
  }
}

void vorn_free_audience() {
  std::vector<T_VORN_SPECTATOR>().swap(vorn().spectators);
  vorn().spectators_present = 0;
}

void vorn_audience_react(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit,
                         bool defended) {
  T_VORN_STATE& st = vorn();
  if (st.spectators_present <= 0) return;
  const int32_t state = st.battle.roster[defender].state;
  for (T_VORN_SPECTATOR& s : st.spectators)
    if (s.present != 0)
      s.react(attacker, defender, move, defence, hit, defended, state == VORN_KNOCKED_OUT, state >= VORN_DEAD);
}
