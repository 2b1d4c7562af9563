// What a test pilot sees of the world's movers: each living beast's and each
// visible cyborg's cell and facing, as the play screen shows them.
#pragma once
#include <cstdint>
#include <vector>

#include "games/mazeburst/core/kx_world.h"

struct T_KX_SEEN_MOVER {
  int32_t cell = -1, facing = -1;
};

void kx_pilot_see_movers(const T_KX_WORLD& world, std::vector<T_KX_SEEN_MOVER>& beasts,
                         std::vector<T_KX_SEEN_MOVER>& cyborgs);
