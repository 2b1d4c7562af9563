// The workshop's judgements and the two jobs it does on an owned weapon.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"

constexpr int32_t VORN_WORKSHOP_NO_MESSAGE = -1;

struct T_VORN_WORKSHOP_CHECK {
  int32_t message = VORN_WORKSHOP_NO_MESSAGE;  // row of the refusals 0..3
  bool allowed = false;
};

// An enhancer may go only onto a weapon that holds none.
T_VORN_WORKSHOP_CHECK vorn_workshop_enhance_check(const T_VORN_WEAPON& weapon);
// Repair by condition and Smithing; allowed with enough ingots of the
// weapon's material.
T_VORN_WORKSHOP_CHECK vorn_workshop_repair_check(const T_VORN_WEAPON& weapon, int32_t smithing, int32_t owned_ingots);
// The ingots a repair of the weapon takes.
int32_t vorn_workshop_repair_ingots(const T_VORN_WEAPON& weapon);

// Puts the enhancer on the weapon (a random type drawn from the current
// stream); a duration outside 0..3 leaves the weapon as it was.
void vorn_workshop_apply(T_VORN_WEAPON& weapon, const T_VORN_ENHANCER& enhancer);
// The condition Smithing gives (kept within 0..5), the stats derived anew.
void vorn_workshop_repair(T_VORN_WEAPON& weapon, int32_t smithing);

// The screen's jobs on the live state: the weapon and the enhancer at
// their indexes of the owned lists; false (nothing done) for an index
// outside them or a refused repair. Both refresh the equipped copy.
bool vorn_workshop_apply_owned(int32_t weapon_index, int32_t enhancer_index);
bool vorn_workshop_repair_owned(int32_t weapon_index);
