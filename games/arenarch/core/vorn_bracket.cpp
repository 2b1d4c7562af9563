// The next group of a bracket match, or the next round of a Berserker or
// Endurance match.
#include <algorithm>

#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"

bool vorn_bracket_next() {
  T_VORN_STATE& st = vorn();
  T_VORN_BATTLE& b = st.battle;
  const T_VORN_MATCH& m = st.block.current_match;
  if (b.kind == VORN_MATCH_BERSERKER || b.kind == VORN_MATCH_ENDURANCE) {
    ++b.bracket_round;
    b.standing = b.roster_size;
    return b.in_battle[0] != 0;
  }
  for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i) {
    if (b.in_battle[i] != 0 && b.roster[i].state != VORN_STANDING) b.out_of_bracket[i] = 1;
    b.in_battle[i] = 0;
  }
  b.in_battle_count = 0;
  int32_t need = m.group_size;
  b.left_to_end = m.group_size - m.eliminated_per_group;
  if (b.bracket_round >= b.rounds) {
    need = m.final_size;
    b.left_to_end = 1;
  }
  // Two passes over the roster at most: figures that cannot fill a group
  // fight with what was gathered.
  const int32_t size = std::clamp(b.roster_size, 1, VORN_ROSTER_MAX);
  for (int32_t steps = 0; b.in_battle_count < need && steps < 2 * size; ++steps) {
    if (b.group_cursor >= size) {
      b.group_cursor = 0;
      ++b.bracket_round;
      if (b.bracket_round >= b.rounds) {
        need = m.final_size;
        b.left_to_end = 1;
        if (b.in_battle_count >= need) break;
      }
    }
    const int32_t i = b.group_cursor++;
    if (b.out_of_bracket[i] != 0 || b.in_battle[i] != 0) continue;
    b.in_battle[i] = 1;
    ++b.in_battle_count;
  }
  b.standing = b.in_battle_count;
  return b.in_battle[0] != 0;
}
