// The attack reel: six (power, move) entries under a scrolling marker.
#include <algorithm>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/rng.h"

namespace {
// Luck pulls the power toward the top of the range, but a blinded fighter draws from 1..25 instead
// of 1..99.
int32_t draw_power(const T_VORN_FIGHTER& f) {
  return vorn_stat_roll(f.stats[VORN_LUCK], f.blind > 0 ? 25 : 99, VORN_ROLL_HIGH);
}

// A move from the weapon type's table; fumbles are drawn again by
// Nimbleness, and "Broken!" also by the weapon's wear when wear_test is set.
int32_t draw_move(const T_VORN_FIGHTER& f, bool wear_test) {
  const T_VORN_WEAPON_TYPE& type = VORN_WEAPON_TYPES[std::clamp(f.weapon.type, 0, VORN_WEAPON_TYPE_COUNT - 1)];
  for (;;) {
    const int32_t m = type.moves[rng_range(0, 35)];
    if (m < VORN_MOVE_OOPS) return m;
    // Nimbleness 0 redraws a fumble 2 times in 8 and each level adds one; from 6 up every fumble
    // is redrawn.
    bool again = rng_range(0, 7) < f.traits[VORN_TRAIT_NIMBLENESS] + 2;
    // A low wear rate makes Broken rarer: at 30 it is redrawn 270 times in 300, and from 300 up
    // this test redraws nothing.
    if (m == VORN_MOVE_BROKEN && wear_test && rng_range(1, 300) > f.weapon.wear_rate) again = true;
    if (!again) return m;
  }
}

// Slot 5 keeps its old entry, so the scroll fills it again straight after.
void shift_left(T_VORN_REEL& reel) {
  for (int32_t i = 0; i < 5; ++i) {
    reel.power[i] = reel.power[i + 1];
    reel.move[i] = reel.move[i + 1];
  }
}
}  // namespace

void vorn_fill_attack_reel(const T_VORN_FIGHTER& fighter) {
  T_VORN_REEL& reel = vorn().reel;
  reel.offset = 0;
  for (int32_t i = 0; i < 6; ++i) {
    reel.power[i] = draw_power(fighter);
    reel.move[i] = draw_move(fighter, true);
  }
}

void vorn_scroll_attack_reel(const T_VORN_FIGHTER& fighter) {
  T_VORN_REEL& reel = vorn().reel;
  for (; reel.pending_ticks > 0; --reel.pending_ticks) {
    reel.offset -= fighter.reel_speed;
    // An entry is 64 wide, and the remainder is carried over: -60 at speed 7 gives -67, then -3
    // after the shift. Each tick shifts at most once.
    if (reel.offset <= -64) {
      shift_left(reel);
      reel.power[5] = draw_power(fighter);
      // Entries that scroll in skip the wear test used for the first fill.
      reel.move[5] = draw_move(fighter, false);
      reel.offset += 64;
    }
  }
}

void vorn_stop_attack_reel(const T_VORN_FIGHTER& fighter) {
  T_VORN_REEL& reel = vorn().reel;
  // Half the width of the window around -32 in which the better entry wins. Intuition 2 gives 16,
  // so offsets -48..-16 qualify.
  const int32_t w = 4 * fighter.traits[VORN_TRAIT_INTUITION] + 8;
  const bool fumble2 = reel.move[2] >= VORN_MOVE_OOPS;
  const bool fumble3 = reel.move[3] >= VORN_MOVE_OOPS;
  int32_t take;
  if (reel.offset >= -32 - w && reel.offset <= w - 32 && !(fumble2 && fumble3)) {
    // A lone fumble loses to its neighbour; otherwise the higher power wins, a tie going to slot
    // 3.
    if (fumble2 != fumble3) take = fumble2 ? 3 : 2;
    else take = reel.power[2] > reel.power[3] ? 2 : 3;
  } else {
    // Outside the window, or with two fumbles, the offset alone decides.
    take = reel.offset <= -32 ? 3 : 2;
  }
  reel.offset = 0;
  // Moves the chosen entry into slot 2, so the result is found there in both cases.
  if (take == 3) shift_left(reel);
}
