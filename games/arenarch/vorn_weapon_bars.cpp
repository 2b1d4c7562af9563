// A weapon's damage, speed and accuracy as bars with their values.
#include "engine/grid_draw.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "runtime/format.h"
#include "shell/system.h"

namespace {

// Shows three weapon values as bars scaled to fixed maximums, each with its number at the right.
constexpr int32_t BAR_X = 36;
constexpr int32_t BAR_LENGTH = 34;
constexpr int32_t VALUE_END_X = 75;
constexpr uint8_t BAR_CHAR = 254;

void bar(T_GLYX_TEXTGRID* screen, int32_t y, int32_t value, int32_t full_scale, ALLEGRO_COLOR colour) {
  // A value at or above full_scale fills all 34 cells, though its number is still printed whole.
  // Damage 300 of 600 gives 17 cells, columns 36 to 52; damage 17 rounds down to none.
  const int64_t length = value >= full_scale ? BAR_LENGTH : int64_t(value) * BAR_LENGTH / full_scale;
  if (length >= 1) grid_fill_rect(screen, BAR_X, y, BAR_X + int32_t(length) - 1, y, BAR_CHAR, colour, GRID_BLACK);
  grid_print(screen, VALUE_END_X, y, format_thousands(value), colour, GRID_BLACK, GRID_ALIGN_RIGHT);
}

}  // namespace

void vorn_draw_weapon_bars(const T_VORN_WEAPON& weapon) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (!screen) return;
  bar(screen, 34, weapon.damage, 600, GRID_LIGHT_RED);
  bar(screen, 36, weapon.speed, 200, GRID_LIGHT_GREEN);
  bar(screen, 38, weapon.accuracy, 100, colour_from_rgb_bytes(64, 160, 255));
}
