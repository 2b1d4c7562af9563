// The colours of the five stats, shared by the roll step and the stats window.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

inline ALLEGRO_COLOR vorn_stat_colour(int32_t stat) {
  static const uint8_t rgb[5][3] = {{255, 87, 87}, {255, 255, 87}, {87, 255, 87}, {87, 255, 255}, {255, 87, 255}};
  const int32_t k = stat < 0 || stat > 4 ? 0 : stat;
  return al_map_rgb(rgb[k][0], rgb[k][1], rgb[k][2]);
}
