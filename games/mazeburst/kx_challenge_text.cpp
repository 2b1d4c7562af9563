// Challenge texts with their targets, shared by the preparation screen and
// the challenge panel.
#include <cstdio>

#include "games/mazeburst/core/kx_challenges.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_world.h"
#include "games/mazeburst/kx_play.h"

// Writes the text of one of a level's challenges into the caller's buffer, with the level's target
// filled in where the challenge has one; a bad slot or id gives an empty string.
const char* kx_challenge_text(const T_KX_LEVEL& level, int32_t slot, char* out, size_t size) {
  if (!out || size == 0) return "";
  out[0] = '\0';
  if (slot < 0 || slot >= KX_CHALLENGE_SLOTS) return out;
  const int32_t id = level.challenge_ids[size_t(slot)];
  if (id < 0 || id >= KX_CHALLENGES) return out;
  const char* format = KX_CHALLENGE_TABLE[id].text;
  switch (id) {
    case KX_CH_ENERGY_BEFORE_FIRING: std::snprintf(out, size, format, level.energy_target); break;
    case KX_CH_DEFEAT_BEASTS: std::snprintf(out, size, format, level.beast_target); break;
    case KX_CH_ACCURACY: std::snprintf(out, size, format, level.accuracy_target); break;
    case KX_CH_EQUIP: {
      const int32_t k = level.weapon_target;
      std::snprintf(out, size, format, k >= 0 && k < KX_WEAPON_KINDS ? KX_WEAPON_TABLE[k].short_name : "?");
      break;
    }
    // The text goes in as an argument, not as the format, so a percent sign in it prints as it
    // stands.
    default: std::snprintf(out, size, "%s", format); break;
  }
  return out;
}
