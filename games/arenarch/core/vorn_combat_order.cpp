// The display order, the end of a battle and its finish.
#include <utility>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_sort.h"

// Fighters with HP come first, highest HP leading, then those without by place; unused slots are
// -1. The split looks at HP and not at state, and k is where the second group starts.
int32_t vorn_order_battle_roster(int32_t order[64]) {
  const T_VORN_BATTLE& battle = vorn().battle;
  int32_t n = 0;
  for (int32_t i = 0; i < 64; ++i)
    if (battle.in_battle[i] != 0 && battle.roster[i].hp > 0) order[n++] = i;
  const int32_t k = n;
  for (int32_t i = 0; i < 64; ++i)
    if (battle.in_battle[i] != 0 && battle.roster[i].hp <= 0) order[n++] = i;
  for (int32_t i = n; i < 64; ++i) order[i] = -1;

  // Sorts only the slice from..to: positions are offset by from, while better receives roster
  // indices.
  auto sort = [&](int32_t from, int32_t to, auto better) {
    vorn_exchange_sort(
        to - from, [&](int32_t a, int32_t b) { return better(order[from + a], order[from + b]); },
        [&](int32_t a, int32_t b) { std::swap(order[from + a], order[from + b]); });
  };
  sort(0, k, [&](int32_t a, int32_t b) { return battle.roster[a].hp > battle.roster[b].hp; });
  // A lower place means a later fall, so the last to go down leads this group.
  sort(k, n, [&](int32_t a, int32_t b) { return battle.roster[a].place < battle.roster[b].place; });
  return k;
}

bool vorn_battle_over() {
  const T_VORN_BATTLE& battle = vorn().battle;
  if (battle.forfeit != 0) return true;
  if (battle.standing <= battle.left_to_end) return true;
  // Nothing can happen with fewer than two fighters able to fight.
  int32_t able = 0;
  // Counting stops at two, since more makes no difference to the answer.
  for (int32_t i = 0; i < 64 && able < 2; ++i)
    if (battle.in_battle[i] != 0 && vorn_standing(battle.roster[i])) ++able;
  return able < 2;
}

void vorn_battle_finish() {
  T_VORN_BATTLE& battle = vorn().battle;
  // Goes by state alone, so several fighters can share place 1 when the battle ends with more than
  // one standing.
  for (int32_t i = 0; i < 64; ++i)
    if (battle.in_battle[i] != 0 && battle.roster[i].state == VORN_STANDING) battle.roster[i].place = 1;
}
