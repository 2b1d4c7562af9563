// Where the bracket screen puts its box, names, rules, caption and prompt:
// a pure function of the match's figures and the round.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

struct T_VORN_BRACKET_LAYOUT {
  int32_t columns = 1;     // 1..4 columns of 17 cells
  int32_t per_column = 0;  // names in each column
  int32_t group_size = 1;  // at least 1
  int32_t box_x = 0, box_y = 0, box_width = 0, box_height = 0;
  int32_t caption_y = 0;
  int32_t prompt_y = 0;
};

// Columns by the field sizes of the successive rounds.
int32_t vorn_bracket_columns(int32_t fighters, int32_t group_size, int32_t eliminated, int32_t rounds);
T_VORN_BRACKET_LAYOUT vorn_bracket_layout(int32_t fighters, int32_t group_size, int32_t eliminated, int32_t rounds);
// The cell of roster entry n's name.
void vorn_bracket_name_cell(const T_VORN_BRACKET_LAYOUT& layout, int32_t n, int32_t& x, int32_t& y);
// The rule after first-round group g: yellow when it closes a group of the
// current round, dim olive inside one and in the final round.
ALLEGRO_COLOR vorn_bracket_rule_colour(int32_t g, int32_t group_size, int32_t eliminated, int32_t round,
                                       int32_t rounds);
// The round's caption.
const char* vorn_bracket_caption(int32_t round, int32_t rounds, char* buffer, int32_t size);
