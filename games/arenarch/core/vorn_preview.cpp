// The 18 x 11 picture the saved-games manager shows for a career.
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/format.h"

namespace {

constexpr int32_t FACE_X = 10;

// Text right-aligned at column right, kept a cell clear of what ends at
// column after: when it would reach that far it is cut to the room.
void print_right(T_GLYX_TEXTGRID* grid, int32_t right, int32_t row, int32_t after, const char* text, ALLEGRO_COLOR fg,
                 ALLEGRO_COLOR bg) {
  const int32_t room = right - after - 1;
  if (static_cast<int32_t>(std::strlen(text)) <= room) {
    grid_print(grid, right, row, text, fg, bg, 1);
    return;
  }
  char cut[64];
  std::snprintf(cut, sizeof cut, "%.*s", static_cast<int>(room > 0 ? room : 0), text);
  grid_print(grid, after + 2, row, cut, fg, bg, 0);
}

const char* const FACE[8] = {".######.", "########", "##.##.##", "########",
                             "##....##", "###..###", "########", ".######."};

}  // namespace

void vorn_build_preview(T_GLYX_TEXTGRID* grid) {
  const T_VORN_STATE& s = vorn();
  const T_VORN_FIGHTER& p = s.player;
  grid_clear(grid, 0, GRID_WHITE, GRID_BLACK);
  char num[32];
  // Numbers end at column 8; one too wide for that ends at 9, next to the
  // face, before it is cut.
  auto number = [&](int32_t row, const char* label, int32_t value, ALLEGRO_COLOR c) {
    std::snprintf(num, sizeof num, "%d", value);
    const int32_t label_end = static_cast<int32_t>(std::strlen(label)) - 1;
    const bool fits = static_cast<int32_t>(std::strlen(num)) <= 8 - label_end - 1;
    print_right(grid, fits ? 8 : FACE_X - 1, row, label_end, num, c, GRID_BLACK);
  };
  const ALLEGRO_COLOR green = GRID_GREEN;
  grid_print(grid, 0, 0, "Day", green, GRID_BLACK, 0);
  number(0, "Day", s.block.day, green);
  static const char* const labels[6] = {"HP", "STR", "CON", "AGI", "END", "LUCK"};
  const ALLEGRO_COLOR colours[6] = {GRID_RED,         GRID_LIGHT_RED,  GRID_YELLOW,
                                    GRID_LIGHT_GREEN, GRID_LIGHT_CYAN, GRID_LIGHT_MAGENTA};
  for (int32_t k = 0; k < 6; ++k) {
    grid_print(grid, 0, 1 + k, labels[k], GRID_WHITE, GRID_BLACK, 0);
    number(1 + k, labels[k], k == 0 ? p.max_hp : p.stats[k - 1], colours[k]);
  }
  const int32_t rank = p.rank < 0 ? 0 : p.rank >= VORN_RANK_COUNT ? VORN_RANK_COUNT - 1 : p.rank;
  grid_print(grid, 0, 8, "Rank", GRID_WHITE, GRID_BLACK, 0);
  print_right(grid, 17, 8, 3, VORN_RANK_NAMES[rank], GRID_YELLOW, GRID_BLACK);
  const ALLEGRO_COLOR gold = colour_from_rgb_bytes(255, 224, 0);
  grid_print(grid, 0, 9, "Money", GRID_WHITE, GRID_BLACK, 0);
  // Money too wide with its separators is written without them.
  const char* money = format_thousands(s.block.money);
  if (std::strlen(money) > 15 - 4 - 1) {
    std::snprintf(num, sizeof num, "%lld", static_cast<long long>(s.block.money));
    money = num;
  }
  print_right(grid, 15, 9, 4, money, gold, GRID_BLACK);
  grid_print(grid, 16, 9, "cr", gold, GRID_BLACK, 0);
  grid_print(grid, 0, 10, "Time", GRID_WHITE, GRID_BLACK, 0);
  print_right(grid, 17, 10, 3, format_time(float(s.block.play_seconds), true, false, true, 0), GRID_LIGHT_GREEN,
              GRID_BLACK);
  for (int32_t row = 0; row < 8; ++row)
    for (int32_t col = 0; col < 8; ++col)
      grid_set_cell(grid, FACE_X + col, row, FACE[row][col] == '#' ? 219 : 0, p.fg, p.bg);
}
