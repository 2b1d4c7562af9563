/*
 * Turns the world's bot lists into two plain lists of cells and facings, so a pilot can plan
 * without touching the bots.
 */
#include "kx_pilot_picture.h"

#include "games/mazeburst/core/kx_bots.h"
#include "kx_test_map.h"

void kx_pilot_see_movers(const T_KX_WORLD& world, std::vector<T_KX_SEEN_MOVER>& beasts,
                         std::vector<T_KX_SEEN_MOVER>& cyborgs) {
  beasts.clear();
  cyborgs.clear();
  for (T_TBOT* b : world.lists[KX_LIST_BEASTS].bots) {
    // The category is tested before the cast, which would be undefined on a bot of another type.
    if (b->is_dead() || kx_category(b) != KX_CAT_BEAST || static_cast<T_KXBOT_BEAST*>(b)->dying) continue;
    beasts.push_back({kx_test_cell(b->cell.x, b->cell.y), static_cast<T_KXBOT_BEAST*>(b)->direction});
  }
  for (T_TBOT* b : world.lists[KX_LIST_PLAYERS].bots) {
    if (b->is_dead() || kx_category(b) != KX_CAT_CYBORG) continue;
    const auto* c = static_cast<T_KXBOT_PLAYER*>(b);
    if (c->dying || c->cloaked()) continue;
    cyborgs.push_back({kx_test_cell(b->cell.x, b->cell.y), c->direction});
  }
}
