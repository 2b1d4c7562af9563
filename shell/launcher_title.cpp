// The title screen: a notice page, then the title with its shimmering words,
// the colour band of row 44 and the deck animation, until any input.
#include <cstring>

#include "engine/grid_draw.h"
#include "runtime/rng.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

constexpr int32_t DECK_X = 17, DECK_Y = 17;
constexpr int32_t BAND_ROW = 44;
constexpr int32_t BAND_TICKS = 6;

// The letters of the two big words on the title page ("GLY" and "DECK").
const char LEFT_LETTERS[] = "GLY";
const char RIGHT_LETTERS[] = "DECK";

// The countdown lives outside launcher_title_tick because it has to last from one tick to the
// next: the band moves on every sixth call.
int32_t band_countdown = BAND_TICKS;

// strchr also finds the terminating zero of the set, so without the first test an empty cell with
// character 0 would count as a letter.
bool letter_of(uint8_t c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Picks 40 random cells per tick and recolours those that hold one of the letters, so the rest of
// the page keeps its colours. Equal red and blue give purple tones on the left, equal green and
// blue give cyan tones on the right.
void shimmer(T_GLYX_TEXTGRID* grid, int32_t x0, int32_t x1, const char* letters, bool left) {
  for (int32_t i = 0; i < 40; ++i) {
    const int32_t x = rng_range(x0, x1);
    const int32_t y = rng_range(6, 14);
    if (!letter_of(grid_get_char(grid, x, y), letters)) continue;
    const int32_t e = rng_range(32, 128);
    grid_set_colours(grid, x, y, left ? colour_from_rgb_bytes(e, 0, e) : colour_from_rgb_bytes(0, e, e), GRID_BLACK);
  }
}

}  // namespace

void launcher_title_tick() {
  T_GLYX_TEXTGRID* grid = shell().screen;
  shimmer(grid, 4, 37, LEFT_LETTERS, true);
  shimmer(grid, 43, 75, RIGHT_LETTERS, false);
  if (--band_countdown > 0) return;
  band_countdown = BAND_TICKS;
  // Counting upwards reads each column before the next step overwrites it, so the colours travel
  // one cell outwards. Step 0 copies column 10 to columns 9 and 70, step 14 copies column 24 to 23
  // and 56; the two targets always add up to 79, which keeps the halves mirrored.
  for (int32_t k = 0; k <= 14; ++k) {
    const ALLEGRO_COLOR c = grid_get_fg(grid, 10 + k, BAND_ROW);
    grid_set_fg(grid, 9 + k, BAND_ROW, c);
    grid_set_fg(grid, 70 - k, BAND_ROW, c);
  }
  const int32_t b = rng_range(64, 255);
  const int32_t g = rng_range(64, 255);
  const int32_t r = rng_range(64, 255);
  // The shift leaves the two inner ends, columns 24 and 55, free for one new random colour that
  // both halves share.
  grid_set_fg(grid, 24, BAND_ROW, colour_from_rgb_bytes(r, g, b));
  grid_set_fg(grid, 55, BAND_ROW, colour_from_rgb_bytes(r, g, b));
}

void launcher_title_screen() {
  T_GLYX_TEXTGRID* title = ui_load_page("glyx_titlescreen", false, GLYX_PAGES_TITLE);
  T_GLYX_TEXTGRID* deck = ui_load_page("glyx_deckanim", true, GLYX_PAGES_DECK);
  T_GLYX_TEXTGRID* notice = ui_load_page("glyx_unfinished", false, GLYX_PAGES_UNFINISHED);

  grid_blit(notice, shell().screen, 0, 0);
  ui_sound(UI_SOUND_ACCEPT);
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);

  grid_blit(title, shell().screen, 0, 0);
  ui_sound(UI_SOUND_ACCEPT);
  // The title is already on the grid at this point, as the push presents the screen.
  screen_push_mode(SCREEN_QUIET);
  bool done = false;
  while (!done) {
    screen_begin_frame();
    // The input is read early but ends the loop only after this frame has been drawn and ended.
    done = ui_any_input_held();
    // A change of text mode gives a new, blank screen grid.
    if (grid_get_char(shell().screen, 0, 0) != grid_get_char(title, 0, 0)) grid_blit(title, shell().screen, 0, 0);
    screen_run_ticks(launcher_title_tick);
    // The deck moves by the frame's time and not by ticks, and is blitted after the ticks so that
    // it lies on top.
    deck->advance_anim(shell().frame_delta);
    grid_blit(deck, shell().screen, DECK_X, DECK_Y);
    screen_end_frame();
  }
  screen_pop_mode();
  ui_sound(UI_SOUND_ACCEPT);
  shell().fkeys_allowed = 1;
  delete notice;
  delete deck;
  delete title;
  shell().program_state = PROGRAM_STATE_LAUNCHER;
}
