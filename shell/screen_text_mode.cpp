// The text mode: the screen grid of 80 x 50 or 80 x 25 and its renderer with
// the matching font texture. A grid already of the mode's size is kept, cells
// and all: screens hold its address across frames (Alt+Enter comes here from
// inside any of them), so only a real change of rows makes a new one.
#include "engine/grid_draw.h"
#include "runtime/display.h"
#include "runtime/error.h"
#include "runtime/texture.h"
#include "shell/system.h"

void screen_set_text_mode(int32_t mode, int32_t font_style) {
  T_GLYX_SHELL& sh = shell();
  delete sh.renderer;
  sh.renderer = nullptr;

  const T_GLYX_VIDEO_MODE& m = sh.config->active_mode();
  if (m.yres < 800 || m.xres < 1280) font_style = 0;  // the fine font needs a large display
  int32_t texture = 0;
  if (font_style == 0) {
    texture = TEXTURE_FONT50_LOW;
  } else if (font_style == 1) {
    texture = TEXTURE_FONT50_HI;
  } else {
    error_fatal(ERROR_FONT_MODE, font_style);
  }
  if (mode == 0) {
    sh.rows = 50;
    sh.half_rows = 25;
  } else if (mode == 1) {
    sh.rows = 25;
    sh.half_rows = 12;
    texture += 1;
  } else {
    error_fatal(ERROR_TEXT_MODE, mode);
  }
  sh.columns = 80;

  const bool keep = sh.screen && sh.screen->created && sh.screen->width == sh.columns && sh.screen->height == sh.rows &&
                    sh.screen->page_count == 1;
  if (!keep) {
    delete sh.screen;
    sh.screen = new T_GLYX_TEXTGRID;
    const int32_t code = sh.screen->create(sh.columns, sh.rows, 1);
    if (code != 0) error_fatal(ERROR_TEXT_GRID, code);
    grid_clear(sh.screen, 0, GRID_LIGHT_GREY, GRID_BLACK);
  }

  ALLEGRO_BITMAP* glyphs = texture_require(texture);
  sh.renderer = new T_GLYX_GRIDRENDERER;
  if (sh.renderer->create(sh.columns, sh.rows, mode, glyphs) != 0) error_fatal(ERROR_GRID_RENDERER, 0);
  sh.renderer->set_scale(display_render_scale());
  sh.renderer->attach(sh.screen);
}
