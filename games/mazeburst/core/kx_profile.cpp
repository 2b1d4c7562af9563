/*
 * Frees the equipped items of a profile that owns them, and resets the level tables for the
 * constructor and for a new run.
 */
#include "games/mazeburst/core/kx_profile.h"

namespace {

constexpr int32_t START_CYBORGS[KX_CYCLE_LENGTH] = {1, 1, 2, 1, 2, 1, 3, 1, 2, 1, 1, 3, 2, 1, 3, 3, 1, 2, 3, 1};

}  // namespace

T_KX_PROFILE::~T_KX_PROFILE() {
  // Without ownership the items are left to their real owner.
  if (!owns_items) return;
  delete gear;
  gear = nullptr;
  for (T_KX_ITEM*& w : weapons) {
    delete w;
    w = nullptr;
  }
  delete special;
  special = nullptr;
  for (T_KX_ITEM*& u : upgrades) {
    delete u;
    u = nullptr;
  }
}

void T_KX_PROFILE::reset_level_tables() {
  for (int32_t i = 0; i < KX_CYCLE_LENGTH; ++i) {
    layout[i] = i + 1;
    theme[i] = i + 1;
    cyborgs[i] = START_CYBORGS[i];
  }
}
