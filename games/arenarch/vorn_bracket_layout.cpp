// The bracket's layout: column count, box, name cells, rule colours and the
// caption of each round.
#include "engine/grid_palette.h"
#include "games/arenarch/vorn_bracket_layout.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t COLUMN_WIDTH = 17;
constexpr int32_t SCREEN_ROWS = 50;
constexpr int32_t MAX_EXPONENT = 4;
constexpr int32_t k_first_x[4] = {31, 22, 14, 5};

}  // namespace

int32_t vorn_bracket_columns(int32_t fighters, int32_t group_size, int32_t eliminated, int32_t rounds) {
  const int32_t size = std::max(group_size, 1);
  bool even = true, no_six = true, by_four = true, by_three = true;
  int32_t field = fighters;
  for (int32_t r = 0; r < std::max(rounds, 1); ++r) {
    even = even && field % 2 == 0;
    no_six = no_six && field != 6;
    by_four = by_four && (field % 4 == 0 || field == 2);
    by_three = by_three && field % 3 == 0;
    field -= (field / size) * eliminated;
  }
  if (even && no_six) return by_four && size <= 4 && fighters != 4 ? 4 : 2;
  return by_three ? 3 : 1;
}

T_VORN_BRACKET_LAYOUT vorn_bracket_layout(int32_t fighters, int32_t group_size, int32_t eliminated, int32_t rounds) {
  T_VORN_BRACKET_LAYOUT l;
  l.columns = vorn_bracket_columns(fighters, group_size, eliminated, rounds);
  l.group_size = std::max(group_size, 1);
  l.per_column = std::max(fighters, 0) / l.columns;
  l.box_width = l.columns * COLUMN_WIDTH + 1;
  // A name row for each name, a rule row after each group a column holds
  // before its last name, and the two edges; the last group's rule lands on
  // the bottom edge (k + k / group size + 1 rows when the groups fill the
  // columns evenly).
  int32_t rows = 0;
  for (int32_t column = 0; column < l.columns && l.per_column > 0; ++column) {
    const int32_t first = column * l.per_column, last = first + l.per_column - 1;
    rows = std::max(rows, l.per_column + (last / l.group_size - first / l.group_size));
  }
  l.box_height = rows + 2;
  l.box_x = k_first_x[l.columns - 1];
  l.box_y = (SCREEN_ROWS - l.box_height) / 2;
  l.caption_y = l.box_y - 2;
  l.prompt_y = l.box_y + l.box_height - 1 + 2;
  return l;
}

void vorn_bracket_name_cell(const T_VORN_BRACKET_LAYOUT& l, int32_t n, int32_t& x, int32_t& y) {
  const int32_t per = std::max(l.per_column, 1);
  const int32_t column = n / per, row = n % per;
  x = l.box_x + 1 + column * COLUMN_WIDTH;
  // Below every group that ended earlier in this column, a rule row.
  y = l.box_y + 1 + row + (n / l.group_size - (column * per) / l.group_size);
}

ALLEGRO_COLOR vorn_bracket_rule_colour(int32_t g, int32_t group_size, int32_t eliminated, int32_t round,
                                       int32_t rounds) {
  const ALLEGRO_COLOR yellow = GRID_YELLOW, olive = al_map_rgb(48, 48, 0);
  if (round >= rounds) return olive;
  const int32_t q = std::max(group_size / std::max(group_size - eliminated, 1), 1);
  int32_t span = 1;
  for (int32_t e = 0; e < std::min(round - 1, MAX_EXPONENT); ++e) span *= q;
  return (g + 1) % span == 0 ? yellow : olive;
}

const char* vorn_bracket_caption(int32_t round, int32_t rounds, char* buffer, int32_t size) {
  if (round <= 1) return " - - - Bracket Match - First Round - - - ";
  if (round >= rounds) return " - - - Bracket Match - Finals - - - ";
  if (round == rounds - 1) return " - - - Bracket Match - Semi-Finals - - - ";
  if (round == rounds - 2) return " - - - Bracket Match - Quarter-Finals - - - ";
  std::snprintf(buffer, static_cast<size_t>(size), " - - - Bracket Match - Round %d - - - ", round);
  return buffer;
}
