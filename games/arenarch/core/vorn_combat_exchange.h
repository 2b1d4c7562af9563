// The parts of one exchange that the turn steps chain together.
#pragma once
#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_combat.h"

// Takes a standing fighter out: state, place = the standing count, which
// drops by one; zero_hp sets HP to 0.
void vorn_fall(T_VORN_FIGHTER& fighter, int32_t state, bool zero_hp);
// Lowers a weapon's condition by one (not below 0) and recomputes it.
void vorn_wear_weapon(T_VORN_WEAPON& weapon);

// The defence roll with its gauge effect; fills the report's defence
// fields and returns whether it held. A held Parry sets the counterattack.
bool vorn_roll_defence(T_VORN_TURN* turn);
// Damage, enhancer and material effects of an undefended hit (moves 0..14).
void vorn_apply_damage(T_VORN_TURN* turn);
// Move effects after an undefended hit, fumbles, and falls by damage.
void vorn_apply_move_effects(T_VORN_TURN* turn);
void vorn_apply_fumble(T_VORN_TURN* turn);
void vorn_check_fall(T_VORN_TURN* turn);
