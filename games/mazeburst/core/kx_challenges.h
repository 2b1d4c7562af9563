// The 14 level challenges: their texts (formats) and minimum levels.
#pragma once
#include <cstdint>

#include "games/mazeburst/core/kx_level.h"

struct T_KX_CHALLENGE {
  const char* text;
  int32_t min_level;
};

extern const T_KX_CHALLENGE KX_CHALLENGE_TABLE[KX_CHALLENGES];
// Met at the start of a level, broken by play.
extern const uint8_t KX_CHALLENGE_START_FLAGS[KX_CHALLENGES];
