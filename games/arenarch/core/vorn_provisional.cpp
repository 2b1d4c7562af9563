// Stand-in for the weapon rules of the core branch (removed when it lands).
#include "games/arenarch/core/vorn_tables.h"

void T_VORN_WEAPON::recompute_stats() {
  const T_VORN_WEAPON_TYPE& t = VORN_WEAPON_TYPES[type];
  weapon_class = t.weapon_class;
  damage = t.damage * (100 + 10 * (condition - 3)) / 100;
  accuracy = t.accuracy;
  speed = t.speed;
  wear_rate = VORN_MATERIALS[material].wear_rate;
}
