// Arenarch's sound slots (its bank starts at 16, after the shell's): a type
// of their own, so that only Arenarch's names play through vorn_sound.
#pragma once

#include <cstdint>

#include "runtime/sound_slots.h"

enum class T_VORN_SOUND : int32_t {
  VORN_SOUND_TRADE = 16,    // a purchase or a sale
  VORN_SOUND_APPLIED = 17,  // an enhancer applied
  VORN_SOUND_REPAIRED = 18,
  VORN_SOUND_REWARD = 19,   // training: a raise, or a limit reached
  VORN_SOUND_OPENING = 20,  // the battle about to begin
  VORN_SOUND_REEL = 21,     // the attack reel, looped while it turns

  // An exchange the player takes part in.
  VORN_SOUND_HIT = 22,        // damage by a move of class 1
  VORN_SOUND_HIT_LIGHT = 23,  // class 0
  VORN_SOUND_HIT_HEAVY = 24,  // class 2
  VORN_SOUND_MISS = 25,       // a lost turn, a miss, a dodge, Stand Fast
  VORN_SOUND_BLOCK = 26,
  VORN_SOUND_PARRY = 27,
  VORN_SOUND_TUMBLE = 28,  // a slip, a roll
  VORN_SOUND_KNOCKOUT = 29,
  VORN_SOUND_DEATH = 30,
  VORN_SOUND_SPLATTER = 31,
  VORN_SOUND_INCINERATED = 32,
  VORN_SOUND_IMPALED = 33,
  VORN_SOUND_FROZEN = 34,
  VORN_SOUND_AFFLICTED = 35,  // poisoned, burned, slowed, blinded, a turn lost

  // The end of a turn.
  VORN_SOUND_STING = 36,   // poison or fire hurting
  VORN_SOUND_RELIEF = 37,  // an effect wearing off
  VORN_SOUND_CLANG = 38,   // weapon wear, a broken or damaged weapon, Mithril

  VORN_SOUND_RESULTS = 39,  // the player stands at the results
  VORN_SOUND_CHAMPION = 40,
  VORN_SOUND_ENDING = 41,  // the career's ending
};
using enum T_VORN_SOUND;

inline void vorn_sound_play(T_VORN_SOUND s, float gain, float pan, float speed, bool loop) {
  sound_play(int32_t(s), gain, pan, speed, loop);
}
inline void vorn_sound(T_VORN_SOUND s) { vorn_sound_play(s, 1.0f, 0.0f, 1.0f, false); }
inline void vorn_sound_stop(T_VORN_SOUND s) { sound_stop(int32_t(s)); }
