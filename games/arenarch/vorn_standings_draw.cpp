// Standings tables: frames copied from the windows page, one line per
// fighter, the sentences above and below, the flickering footer.
#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_standings.h"
#include "runtime/format.h"
#include "runtime/rng.h"
#include "shell/screen.h"

namespace {

// Builds framed result tables on a character grid from strips of the windows page, then prints the
// entries over them. Both page functions follow one path: clear the grid, count the lines, draw
// the frame to learn its top row, and print entry lines from top + HEADER_ROWS down.
// vorn_table_line_count and vorn_table_line_entry share the rule for long lists, so a change to
// one must be matched in the other. Names and figures are read from vorn() at drawing time, while
// order and player position come from the page passed in.
constexpr int32_t HEADER_ROWS = 6;
// One of these rows overlaps the last line, so a table of n lines is n + 8 rows tall.
constexpr int32_t FOOTER_ROWS = 3;
constexpr int32_t SENTENCE_ROW = 4;
constexpr int32_t AWARD_X = 10;
constexpr int32_t AWARD_WIDTH = 60;

void print_number(T_GLYX_TEXTGRID* screen, int32_t x, int32_t y, int32_t n, ALLEGRO_COLOR fg) {
  grid_print(screen, x, y, format_thousands(n), fg, GRID_BLACK, GRID_ALIGN_RIGHT);
}

// Does nothing for a null or empty sentence. With 16 lines the table starts on row 10 and ends on
// row 33, and the sentence starts on row 10 + 16 + 11 = 37.
void draw_award(T_GLYX_TEXTGRID* screen, int32_t top, int32_t lines, const char* sentence) {
  if (sentence && sentence[0])
    grid_print_wrapped(screen, AWARD_X, top + lines + 11, AWARD_WIDTH, sentence, GRID_WHITE, GRID_BLACK,
                       GRID_ALIGN_LEFT);
}

}  // namespace

// The places and wins layouts keep the struct's defaults. Each x is 40 - width / 2 (23 for 34, 19
// for 42, 13 for 54), which centres the frame on column 40; a new width needs a new x.
T_VORN_TABLE_FRAME vorn_table_frame(int32_t layout) {
  T_VORN_TABLE_FRAME f;
  if (layout == VORN_TABLE_SCORES) {
    f.source_x = 0;
    f.header_y = 49, f.row_y = 52, f.footer_y = 55;
    f.width = 42, f.x = 19;
  } else if (layout == VORN_TABLE_TOURNAMENT) {
    f.source_x = 0;
    f.header_y = 58, f.row_y = 61, f.footer_y = 64;
    f.width = 54, f.x = 13;
  }
  return f;
}

// Up to 16 entries all fit, and a negative count gives 0. With 20 listed, player_row 4 gives 16
// lines and player_row 16 gives 18: a blank line and the player's own are added.
int32_t vorn_table_line_count(int32_t listed, int32_t player_row) {
  if (listed <= VORN_TABLE_LINES) return std::max(listed, 0);
  return player_row >= VORN_TABLE_LINES ? VORN_TABLE_LINES_WITH_PLAYER : VORN_TABLE_LINES;
}

int32_t vorn_table_line_entry(int32_t line, int32_t listed, int32_t player_row) {
  if (line < 0 || line >= vorn_table_line_count(listed, player_row)) return -1;
  if (line < VORN_TABLE_LINES) return line;
  return line == VORN_TABLE_LINES ? -1 : player_row;
}

// Callers must pass the same line count they later loop over, since it sets both the height and
// the top row. With no lines the footer starts on the header's last row.
int32_t vorn_draw_table_frame(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows, int32_t layout, int32_t lines,
                              const char* title) {
  const T_VORN_TABLE_FRAME f = vorn_table_frame(layout);
  const int32_t top = vorn_table_top(lines);
  grid_blit_rect(windows, screen, f.source_x, f.header_y, f.width, HEADER_ROWS, f.x, top, true, true, true);
  // The blank 17th line gets its strip too, so the side borders run on without a gap.
  for (int32_t n = 0; n < lines; ++n)
    grid_blit_rect(windows, screen, f.source_x, f.row_y, f.width, 1, f.x, top + HEADER_ROWS + n, true, true, true);
  // The footer's first row carries the last line.
  grid_blit_rect(windows, screen, f.source_x, f.footer_y, f.width, FOOTER_ROWS, f.x, top + HEADER_ROWS - 1 + lines,
                 true, true, true);
  // Printed after the header strip, which would otherwise cover it.
  grid_print(screen, 40, top + 2, title, GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
  return top;
}

// Prints over a frame already drawn at row y. The columns are screen positions that match the x
// and width in vorn_table_frame, so moving a frame means moving them as well.
void vorn_draw_table_line(T_GLYX_TEXTGRID* screen, int32_t layout, int32_t y, const T_VORN_TABLE_LINE& line) {
  const ALLEGRO_COLOR fg = line.colour;
  char position[16];
  std::snprintf(position, sizeof position, "%d", line.position);
  switch (layout) {
    case VORN_TABLE_PLACES:
      grid_print(screen, 27, y, position, fg, GRID_BLACK, GRID_ALIGN_RIGHT);
      grid_print(screen, 53, y, line.name, fg, GRID_BLACK, GRID_ALIGN_RIGHT);
      break;
    case VORN_TABLE_WINS:
      // This layout has "Win" where others have the position; the rest keep that column as the
      // frame drew it.
      if (line.win) grid_print(screen, 28, y, "Win", fg, GRID_BLACK, GRID_ALIGN_RIGHT);
      grid_print(screen, 53, y, line.name, fg, GRID_BLACK, GRID_ALIGN_RIGHT);
      break;
    case VORN_TABLE_SCORES:
      grid_print(screen, 23, y, position, fg, GRID_BLACK, GRID_ALIGN_RIGHT);
      grid_print(screen, 25, y, line.name, fg, GRID_BLACK, GRID_ALIGN_LEFT);
      print_number(screen, 57, y, line.figures[0], fg);
      break;
    default:
      grid_print(screen, 17, y, position, fg, GRID_BLACK, GRID_ALIGN_RIGHT);
      grid_print(screen, 19, y, line.name, fg, GRID_BLACK, GRID_ALIGN_LEFT);
      print_number(screen, 49, y, line.figures[0], fg);
      print_number(screen, 55, y, line.figures[1], fg);
      print_number(screen, 63, y, line.figures[2], fg);
      break;
  }
}

void vorn_draw_standings_page(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows,
                              const T_VORN_STANDINGS_PAGE& page, const char* award_sentence) {
  const T_VORN_BATTLE& b = vorn().battle;
  grid_clear(screen, ' ', GRID_WHITE, GRID_BLACK);
  char over[96];
  ALLEGRO_COLOR over_colour = GRID_WHITE;
  // roster[0] is the player's entry, so the sentence and its colour follow how the player ended
  // the battle.
  vorn_battle_over_message(over, sizeof over, b.roster[0].state, b.kind, &over_colour);
  grid_print(screen, 40, SENTENCE_ROW, over, over_colour, GRID_BLACK, GRID_ALIGN_CENTRE);
  // Keeps every row taken from the list below VORN_ROSTER_MAX before it indexes the page's arrays.
  const int32_t listed = std::clamp(page.count, 0, VORN_ROSTER_MAX);
  const int32_t lines = vorn_table_line_count(listed, page.player_row);
  const int32_t top = vorn_draw_table_frame(screen, windows, page.layout, lines, page.title);
  for (int32_t n = 0; n < lines; ++n) {
    const int32_t row = vorn_table_line_entry(n, listed, page.player_row);
    if (row < 0) continue;
    // row is the place in the ranking, while index is the fighter's slot in the battle roster; the
    // name needs the slot, the page's own arrays need the row.
    const int32_t index = std::clamp(page.rows[row], 0, VORN_ROSTER_MAX - 1);
    T_VORN_TABLE_LINE line;
    line.position = row + 1;
    line.name = b.roster[index].name;
    line.win = page.win[row] != 0;
    // Printed by the scores layout alone; places and wins ignore it.
    line.figures[0] = page.keys[row];
    line.colour = row == page.player_row ? GRID_LIGHT_GREEN : GRID_WHITE;
    vorn_draw_table_line(screen, page.layout, top + HEADER_ROWS + n, line);
  }
  draw_award(screen, top, lines, award_sentence);
}

void vorn_draw_tournament_page(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows,
                               const T_VORN_TOURNAMENT_PAGES& pages, bool totals, const char* award_sentence) {
  const T_VORN_TOURNAMENT& t = vorn().block.tournament;
  grid_clear(screen, ' ', GRID_WHITE, GRID_BLACK);
  if (totals && pages.sentence[0])
    grid_print(screen, 40, SENTENCE_ROW, pages.sentence, pages.eliminated ? GRID_LIGHT_RED : GRID_LIGHT_CYAN,
               GRID_BLACK, GRID_ALIGN_CENTRE);
  // The two pages differ in order, player position and first figure; day wins and damage are the
  // same on both.
  const int32_t* order = totals ? pages.total_order : pages.day_order;
  const int32_t player = totals ? pages.total_position : pages.day_position;
  const int32_t listed = std::clamp(pages.count, 0, VORN_ROSTER_MAX);
  const int32_t lines = vorn_table_line_count(listed, player);
  const int32_t top = vorn_draw_table_frame(screen, windows, VORN_TABLE_TOURNAMENT, lines,
                                            totals ? "Tournament Standings" : "Tournament Points Earned");
  for (int32_t n = 0; n < lines; ++n) {
    const int32_t row = vorn_table_line_entry(n, listed, player);
    if (row < 0) continue;
    const int32_t entry = std::clamp(order[row], 0, VORN_ROSTER_MAX - 1);
    T_VORN_TABLE_LINE line;
    line.position = row + 1;
    line.name = t.roster[entry].name;
    line.figures[0] = totals ? t.total_points[entry] : t.day_points[entry];
    line.figures[1] = t.day_wins[entry];
    line.figures[2] = t.damage[entry];
    // Elimination is tested first, so an eliminated player (entry 0) shows red rather than green.
    line.colour = t.eliminated[entry] != 0 ? GRID_LIGHT_RED : (entry == 0 ? GRID_LIGHT_GREEN : GRID_WHITE);
    vorn_draw_table_line(screen, VORN_TABLE_TOURNAMENT, top + HEADER_ROWS + n, line);
  }
  if (totals) draw_award(screen, top, lines, award_sentence);
}

// Takes three new random values per call, so the text flickers when redrawn each frame. The lower
// bound of 80 keeps it readable on black.
void vorn_draw_footer(T_GLYX_TEXTGRID* screen, const char* text) {
  const int32_t r = rng_range(80, 255), g = rng_range(80, 255), b = rng_range(80, 255);
  grid_print(screen, 40, 45, text, al_map_rgb(r, g, b), GRID_BLACK, GRID_ALIGN_CENTRE);
}

const char* vorn_prompt_word() { return ui_prompt_style() == 2 ? "button" : "key"; }
