// Sounds and rumble of one exchange, chosen from its report.
#include "games/arenarch/vorn_arena_feedback.h"
#include "games/arenarch/vorn_sounds.h"

namespace {

// Picks one sound and up to two rumbles for an exchange by turning its report into a T_ROW. Damage
// is looked at first, then a defence that held, then lost turns, fumbles and misses, so the first
// that applies decides. The row also names the role the player must have for the rumble;
// vorn_exchange_feedback copies the sound in either case and the rumbles only when that role fits.
enum { MOVE_KNOCKOUT = 15, MOVE_DECAP, MOVE_SPLATTER, MOVE_IMPALE, FUMBLE_OOPS, FUMBLE_BROKEN, FUMBLE_SLIP };
enum { DEF_SHIELD = 0, DEF_WEAPON, DEF_STAND, DEF_PARRY, DEF_DODGE, DEF_ROLL };
enum { ROLE_DEFENDING, ROLE_ATTACKING, ROLE_EITHER };

struct T_ROW {
  T_VORN_SOUND slot;
  int32_t role;
  int32_t rumbles;
  T_VORN_RUMBLE rumble[2];
};

constexpr T_ROW QUIET = {VORN_SOUND_MISS, ROLE_DEFENDING, 0, {}};
constexpr T_ROW KNOCKED_OUT = {VORN_SOUND_KNOCKOUT, ROLE_DEFENDING, 1, {{3, 0.25f, 0.5f}}};
constexpr T_ROW DIES = {VORN_SOUND_DEATH, ROLE_DEFENDING, 1, {{3, 0.25f, 0.75f}}};

// Reached only with a damage_message of 0 or more. Code 10 is split further by one_hit_move and
// code 8 by enhancer_out; a decapitation has no case of its own and gets the plain death row.
T_ROW damage_row(const T_VORN_EXCHANGE_REPORT& r) {
  switch (r.damage_message) {
    case 11: return {VORN_SOUND_CLANG, ROLE_DEFENDING, 2, {{1, 0.1f, 0.6f}, {2, 0.4f, 0.2f}}};
    case 10:
      switch (r.one_hit_move) {
        case MOVE_KNOCKOUT: return KNOCKED_OUT;
        case MOVE_SPLATTER: return {VORN_SOUND_SPLATTER, ROLE_DEFENDING, 1, {{3, 0.25f, 1.0f}}};
        case MOVE_IMPALE: return {VORN_SOUND_IMPALED, ROLE_DEFENDING, 1, {{3, 0.25f, 0.75f}}};
        default: return DIES;
      }
    case 9: return {VORN_SOUND_INCINERATED, ROLE_DEFENDING, 1, {{3, 0.333f, 0.75f}}};
    case 8:
      if (r.enhancer_out == VORN_OUT_ICE) return {VORN_SOUND_FROZEN, ROLE_DEFENDING, 1, {{3, 0.333f, 0.333f}}};
      if (r.enhancer_out == VORN_OUT_SLUMBER) return KNOCKED_OUT;
      return DIES;
    case 2: return DIES;
    case 1: return KNOCKED_OUT;
    case 0:
      // Classes other than 1 and 2 count as light hits.
      if (r.move_class == 1) return {VORN_SOUND_HIT, ROLE_DEFENDING, 1, {{3, 0.1f, 0.5f}}};
      if (r.move_class == 2) return {VORN_SOUND_HIT_HEAVY, ROLE_DEFENDING, 1, {{1, 0.1f, 1.0f}}};
      return {VORN_SOUND_HIT_LIGHT, ROLE_DEFENDING, 1, {{2, 0.1f, 1.0f}}};
    default: return {VORN_SOUND_AFFLICTED, ROLE_DEFENDING, 1, {{2, 0.333f, 0.6f}}};  // 3..7, the statuses
  }
}

// Called only for a defence that held. The two blocks rumble for attacker and defender alike, the
// others for the defender alone.
T_ROW defence_row(const T_VORN_EXCHANGE_REPORT& r) {
  switch (r.defence) {
    case DEF_SHIELD: return {VORN_SOUND_BLOCK, ROLE_EITHER, 1, {{1, 0.1f, 0.75f}}};
    case DEF_WEAPON:
      if (r.weapon_damaged) return {VORN_SOUND_CLANG, ROLE_EITHER, 2, {{1, 0.25f, 0.25f}, {2, 0.25f, 0.75f}}};
      return {VORN_SOUND_BLOCK, ROLE_EITHER, 1, {{1, 0.1f, 0.75f}}};
    case DEF_PARRY: return {VORN_SOUND_PARRY, ROLE_DEFENDING, 1, {{3, 0.25f, 0.2f}}};
    case DEF_DODGE: return {VORN_SOUND_MISS, ROLE_DEFENDING, 1, {{1, 0.1f, 0.333f}}};
    case DEF_ROLL: return {VORN_SOUND_TUMBLE, ROLE_DEFENDING, 1, {{1, 0.25f, 0.2f}}};
    default: return QUIET;  // Stand Fast
  }
}

T_ROW other_row(const T_VORN_EXCHANGE_REPORT& r) {
  // Tested before the fumble, so a lost turn stays quiet whatever the fumble field holds.
  if (r.lost_turn) return QUIET;
  if (r.fumble == FUMBLE_BROKEN) return {VORN_SOUND_CLANG, ROLE_ATTACKING, 2, {{1, 0.25f, 0.333f}, {2, 0.25f, 0.75f}}};
  if (r.fumble == FUMBLE_SLIP) return {VORN_SOUND_TUMBLE, ROLE_ATTACKING, 1, {{1, 0.25f, 0.2f}}};
  return QUIET;  // a miss, "Oops!"
}

}  // namespace

T_VORN_FEEDBACK vorn_exchange_feedback(const T_VORN_EXCHANGE_REPORT& r) {
  T_VORN_FEEDBACK out;
  if (!r.player_actor && !r.player_defender) return out;
  T_ROW row;
  if (r.damage_message >= 0) row = damage_row(r);
  else if (r.defence_held && r.defence >= 0) row = defence_row(r);
  else row = other_row(r);
  out.slot = row.slot;
  // When the player lands a hit, the row asks for the defending role, so the hit is heard but not
  // felt; when the player's own weapon strikes the ground, the attacking role fits and both
  // rumbles are copied.
  const bool rumble = row.role == ROLE_EITHER || (row.role == ROLE_DEFENDING ? r.player_defender : r.player_actor);
  if (!rumble) return out;
  out.rumbles = row.rumbles;
  for (int32_t i = 0; i < row.rumbles; ++i) out.rumble[i] = row.rumble[i];
  return out;
}
