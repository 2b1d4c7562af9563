// Mazeburst's sound slots (its bank starts at 16, after the shell's): a type
// of their own, so that only Mazeburst's names play through kx_sound.
#pragma once

#include <cstdint>

#include "runtime/rng.h"
#include "runtime/sound_slots.h"

enum class T_KX_SOUND : int32_t {
  KX_SOUND_BLIP = 16,  // wipe slices, pellet refill, recycler particles
  KX_SOUND_WIN = 17,   // the win screen after the last level
  KX_SOUND_GAME_OVER = 18,
  KX_SOUND_PELLET = 19,      // a pellet collected; the level message typing
  KX_SOUND_TO_PLAY = 20,     // the preparation screen dissolving to white
  KX_SOUND_DISSOLVE = 21,    // level intro and rewards screen
  KX_SOUND_PANEL_OPEN = 22,  // the level-message panel
  KX_SOUND_PANEL_CLOSE = 23,
  KX_SOUND_GET_READY = 24,  // each of the three flashes
  KX_SOUND_GO = 25,         // the opening flash
  KX_SOUND_BLAST = 26,      // mine, lairblast, super-lair win flash
  KX_SOUND_BOOM = 27,       // rocket or missile, Bomber, super-lair eruption
  KX_SOUND_TELEPORT = 28,
  KX_SOUND_FIRE_BLASTER = 29,
  KX_SOUND_FIRE_FUSION = 30,
  KX_SOUND_TESLA_FIRST = 31,  // one of five at random
  KX_SOUND_TESLA_LAST = 35,
  KX_SOUND_FIRE_ROCKETS = 36,  // rockets and missiles
  KX_SOUND_FIRE_PLASMA = 37,   // plasma gun and flamethrower
  KX_SOUND_FIRE_LASER = 38,
  KX_SOUND_FIRE_PROTON = 39,  // proton buster; a beast's flux
  KX_SOUND_FIRE_MAGPULSE = 40,
  KX_SOUND_STAR = 41,
  KX_SOUND_DEATH_WIPE = 42,
  KX_SOUND_REWARD = 43,  // a reward revealed, the recycler's result
  KX_SOUND_CHRONOSPHERE = 44,
  KX_SOUND_MAGNETIZER = 45,
  KX_SOUND_LAIR_ELIMINATOR = 46,
  KX_SOUND_DEATHMINE = 47,
  KX_SOUND_TURBOTHRUSTER = 48,
  KX_SOUND_ELECTROMED = 49,
  KX_SOUND_HYPERSHIELD = 50,
  KX_SOUND_STEALTH_CLOAK = 51,
  KX_SOUND_VENGEANCE_FLASH = 52,
  KX_SOUND_MEGASHOT = 53,
  KX_SOUND_ARMOUR_BREAKER = 54,
  KX_SOUND_SUPERCHARGER = 55,
  KX_SOUND_ENERGIZING_COIL = 56,
  KX_SOUND_SWAP = 57,          // weapon swap
  KX_SOUND_HAZARD_FIRST = 58,  // one of five at random
  KX_SOUND_HAZARD_LAST = 62,
  KX_SOUND_BANNER_IN = 63,
  KX_SOUND_BANNER_UP = 64,
  KX_SOUND_REFUSE = 65,
  KX_SOUND_BEAST_DEATH = 66,
  KX_SOUND_PLAYER_DEATH = 67,
};
using enum T_KX_SOUND;

// The slot n further on (the random sets' members).
constexpr T_KX_SOUND operator+(T_KX_SOUND s, int32_t n) { return T_KX_SOUND(int32_t(s) + n); }

inline void kx_sound_play(T_KX_SOUND s, float gain, float pan, float speed, bool loop) {
  sound_play(int32_t(s), gain, pan, speed, loop);
}
inline void kx_sound(T_KX_SOUND s) { kx_sound_play(s, 1.0f, 0.0f, 1.0f, false); }
// One of first..last, drawn on the current stream.
inline T_KX_SOUND kx_sound_pick(T_KX_SOUND first, T_KX_SOUND last) {
  return T_KX_SOUND(rng_range(int32_t(first), int32_t(last)));
}
