// The description texts of gear models, weapons, specials and upgrades.
#pragma once
#include <cstdint>

#include "games/mazeburst/core/kx_item.h"

// By the gear model's description number; "" outside 0-14.
const char* kx_gear_text(int32_t description);
// The kind's text and the variant's, joined by a space (a shared buffer).
const char* kx_weapon_text(const T_KX_ITEM& weapon);
const char* kx_special_text(int32_t kind);
// Kinds 18-21 have none.
const char* kx_upgrade_text(int32_t kind);
