// Random item draws by level, on the current random stream. Each returns
// the accepted record (name built, slot -1); level below 1 counts as 1.
#pragma once
#include <cstdint>

#include "games/mazeburst/core/kx_item.h"

T_KX_ITEM kx_generate_gear(int32_t level, bool allow_rare);
// allow_maker9 is the rare rule of weapons; cyborgs never take maker 9.
T_KX_ITEM kx_generate_weapon(int32_t level, bool allow_maker9);
T_KX_ITEM kx_generate_special(int32_t level, bool allow_rare);
T_KX_ITEM kx_generate_valued_upgrade(int32_t level);
// "+1 Revive" only on Normal.
T_KX_ITEM kx_generate_plain_upgrade(int32_t skill);

// The worth by which generation places an item (gear: the model's rating).
int32_t kx_weapon_rating(int32_t kind, int32_t maker, int32_t variant);
int32_t kx_special_rating(int32_t kind, int32_t maker);
