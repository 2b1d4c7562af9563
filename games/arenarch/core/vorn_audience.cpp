// Spectators: their likes and dislikes, their reactions, their colour.
#include "games/arenarch/core/vorn_audience.h"

#include <algorithm>

#include "games/arenarch/core/vorn_combat.h"
#include "runtime/rng.h"

namespace {
// A negative popularity counts as 0, which keeps the upper bound of the draws in init from falling
// below 0.
int32_t popularity(const T_VORN_FIGHTER& f) { return std::max(f.popularity, 0); }

int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

void T_VORN_SPECTATOR::init(const T_VORN_FIGHTER* roster, int32_t count) {
  T_VORN_SPECTATOR* s = this;
  // At least roster[0] is read, even for a count of 0.
  count = std::clamp(count, 1, 64);
  int32_t m = 0;
  for (int32_t i = 0; i < count; ++i) m = std::max(m, popularity(roster[i]));
  // With a top popularity of 4 this gives 100 to 200. The cap of 400 applies only from the first
  // reaction on.
  s->excitement = clamp32(rng_range(0, 100) + int64_t{25} * m);
  // Draws a fighter evenly, then keeps it with chance (popularity + 1) in (m + 1). Popularities 0
  // and 3 are kept 1 in 4 times and always, so they end up favourite in 1 and 4 of 5 cases. The
  // most popular fighter always passes, so the loop can end.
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
  // With one fighter the redraw could never find a different index.
  if (count >= 2) {
    do s->disliked_fighter = rng_range(0, count - 1);
    while (s->disliked_fighter == s->favourite_fighter);
  }
  do s->disliked_move = rng_range(0, 18);
  while (s->disliked_move == s->favourite_move);
  do s->disliked_defence = rng_range(0, 5);
  while (s->disliked_defence == s->favourite_defence);
  // The mode picks what wins the spectator's cheering: 0 the favourite fighter, 1 the favourite
  // move, 2 the favourite defence.
  s->mode = rng_range(0, 2);
  s->bonus = rng_range(2, 6);
  s->cheered = s->favourite_fighter;
  s->present = 1;
  s->update_colour();
}

namespace {
// One turn as every spectator sees it; extra is the part that depends on
// the two fighters only (Personality, Glory, Gold, Demonite).
struct T_TURN_VIEW {
  int32_t attacker, defender, move, defence;
  bool hit, defended, knocked_out, down;
  int64_t extra;
};

T_TURN_VIEW view_of(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit, bool defended,
                    bool knocked_out, bool down) {
  const T_VORN_FIGHTER& a = vorn().battle.roster[attacker];
  const T_VORN_FIGHTER& b = vorn().battle.roster[defender];
  // Both fighters' Personality counts, but only the attacker's weapon does.
  int64_t extra = int64_t{a.traits[VORN_TRAIT_PERSONALITY]} + b.traits[VORN_TRAIT_PERSONALITY];
  if (vorn_weapon_has(a.weapon, VORN_ENH_GLORY)) extra += a.traits[VORN_TRAIT_TECHNICIAN] + 2;
  if (a.weapon.material == VORN_MAT_GOLD) extra += 1;
  if (a.weapon.material == VORN_MAT_DEMONITE) extra -= 2;
  return {attacker, defender, move, defence, hit, defended, knocked_out, down, extra};
}

void react_to(T_VORN_SPECTATOR* s, const T_TURN_VIEW& v) {
  const int32_t attacker = v.attacker, defender = v.defender, bonus = s->bonus;

  int64_t at;
  // The order of the tests matters: a disliked fighter who has won the cheering through a move or
  // defence earns the bonus, not the penalty.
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
  if (v.hit) at += attacker == s->disliked_fighter ? 3 : -3;
  if (v.move == s->favourite_move) {
    // Doubles the whole term, sign included: with a bonus of 4 and no hit, a favourite attacker
    // gives 8 and a disliked one -8.
    at *= 2;
    if (s->mode == 1 || s->cheered < 0) s->cheered = attacker;
  } else if (v.move == s->disliked_move) {
    at -= 2;
  }

  // The cheered fighter as the attacker term left it.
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
  if (v.defended) de += defender == s->disliked_fighter ? -3 : 1;
  if (v.defence >= 0 && v.defence == s->favourite_defence) {
    de += 2;
    if (s->mode == 2 || s->cheered < 0) s->cheered = defender;
  } else if (v.defence >= 0 && v.defence == s->disliked_defence) {
    de -= 1;
  }

  // With a bonus of 4, a defender who is down gives 8, or -8 as the favourite and 16 as the
  // disliked fighter; a knock-out gives half of that.
  int64_t out = v.knocked_out ? bonus : (v.down ? 2 * bonus : 0);
  if (defender == s->favourite_fighter) out = -out;
  if (defender == s->disliked_fighter) out *= 2;

  const int64_t e = int64_t{s->excitement} + at + de + out + v.extra;
  s->excitement = clamp32(std::min<int64_t>(e, 400));
  // The test of present makes each spectator lower the count once, even if react is called again
  // after they left.
  if (s->excitement <= 0 && s->present != 0) {
    s->present = 0;
    --vorn().spectators_present;
  }
  s->update_colour();
}
}  // namespace

void T_VORN_SPECTATOR::react(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit, bool defended,
                             bool knocked_out, bool down) {
  // Does not check present itself; vorn_audience_react skips the absent before reacting.
  react_to(this, view_of(attacker, defender, move, defence, hit, defended, knocked_out, down));
}

// Runs from red through yellow, green and cyan to white at 400; 150 gives red 0.5 and green 1. The
// final clamp covers excitement below 0 and, after seating, above 400.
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
  colour = ALLEGRO_COLOR{std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), 1.0f};
}

void vorn_place_audience(int32_t size) {
  T_VORN_STATE& st = vorn();
  st.spectators.resize(VORN_SPECTATOR_COUNT);
  for (T_VORN_SPECTATOR& s : st.spectators) s.present = 0;
  size = std::clamp(size, 0, VORN_SPECTATOR_COUNT);
  st.spectators_present = size;
  // Taken seats are drawn again, so the present bytes must be cleared first and size must not
  // exceed the seats, or this would never end. The battle roster must be filled by now, since init
  // reads it.
  for (int32_t placed = 0; placed < size;) {
    T_VORN_SPECTATOR& s = st.spectators[rng_range(0, VORN_SPECTATOR_COUNT - 1)];
    if (s.present != 0) continue;
    s.init(st.battle.roster, st.battle.roster_size);
    ++placed;
  }
}

void vorn_free_audience() {
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  std::vector<T_VORN_SPECTATOR>().swap(vorn().spectators);
  vorn().spectators_present = 0;
}

void vorn_audience_react(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit, bool defended) {
  T_VORN_STATE& st = vorn();
  if (st.spectators_present <= 0) return;
  // The defender's state must already hold the outcome of this turn.
  const int32_t state = st.battle.roster[defender].state;
  // Built once, as it is the same for every spectator.
  const T_TURN_VIEW view =
      view_of(attacker, defender, move, defence, hit, defended, state == VORN_KNOCKED_OUT, state >= VORN_DEAD);
  for (T_VORN_SPECTATOR& s : st.spectators)
    if (s.present != 0) react_to(&s, view);
}
