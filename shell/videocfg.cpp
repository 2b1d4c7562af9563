// The video configuration screen shown at every start: it edits the saved
// configuration, writes it and makes it the one in force.
#include "shell/videocfg.h"

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_highlight.h"
#include "shell/ui_page_errors.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"
#include "shell/videocfg_items.h"

namespace {

// Runs the video settings screen as one loop over shell().saved_config: presses move the item,
// confirm() changes the setting under it, and draw() reads the same configuration, so a change
// shows in the same frame. Edits are made in place, and cancel does not undo them. After the loop
// the configuration is saved and its ownership passes from saved_config to config, so saved_config
// must be set on entry and is null on return.
constexpr int32_t VALUE_X = 34;
constexpr int32_t HIGHLIGHT_X0 = 16, HIGHLIGHT_X1 = 63;
constexpr int32_t BOTTOM_ROW = 23;
constexpr int32_t BOTTOM_CELLS[3][2] = {{40, 49}, {54, 62}, {67, 76}};
constexpr int32_t HELP_X = 2, HELP_Y = 16, HELP_W = 76, HELP_H = 6;

int32_t item_row(int32_t item) { return 4 + 2 * item; }

// Acts on Confirm; true when the screen ends.
bool confirm(T_GLYX_CONFIG& config, int32_t item, T_GLYX_TEXTGRID* boxes) {
  T_GLYX_VIDEO_MODE& mode = config.active_mode();
  switch (item) {
    case VIDEOCFG_FULLSCREEN:
      ui_sound(UI_SOUND_MOVE);
      config.windowed_mode = !config.windowed_mode;
      return false;
    case VIDEOCFG_RESOLUTION: videocfg_resolution_dialog(boxes); return false;
    case VIDEOCFG_FONT:
      ui_sound(UI_SOUND_MOVE);
      mode.font_style = (mode.font_style + 1) % 2;
      return false;
    case VIDEOCFG_SYNC:
      ui_sound(UI_SOUND_MOVE);
      // Steps through the modes 0 to 3 and wraps: 3 gives (3 + 1) % 4 = 0.
      mode.syncmode = (mode.syncmode + 1) % 4;
      return false;
    case VIDEOCFG_REFRESH:
      // In a window the rate is shown as N/A, so Confirm does nothing here, not even a sound.
      if (!config.windowed_mode) videocfg_refresh_dialog(boxes);
      return false;
    case VIDEOCFG_DEFAULTS:
      ui_sound(UI_SOUND_ACCEPT);
      config.set_defaults(CONFIG_GROUP_VIDEO);
      return false;
    // Both items just end the loop; videocfg_run() tells them apart afterwards by the item number.
    default: return true;  // apply or exit
  }
}

void draw(const T_GLYX_CONFIG& config, int32_t item, T_GLYX_TEXTGRID* page, T_GLYX_TEXTGRID* boxes) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_blit(page, screen, 0, 0);
  for (int32_t i = VIDEOCFG_FULLSCREEN; i <= VIDEOCFG_REFRESH; ++i)
    grid_print(screen, VALUE_X, item_row(i), videocfg_value_text(config, i), videocfg_value_colour(i), GRID_BLACK,
               GRID_ALIGN_LEFT);
  if (item <= VIDEOCFG_REFRESH) {
    grid_fill_rect_bg(screen, HIGHLIGHT_X0, item_row(item), HIGHLIGHT_X1, item_row(item), ui_highlight_bg());
  } else {
    // The bottom items are numbered on from VIDEOCFG_APPLY (5), so exit (7) takes entry 2, cells
    // 67 to 76.
    const int32_t* cells = BOTTOM_CELLS[item - VIDEOCFG_APPLY];
    ui_highlight_cells(screen, cells[0], cells[1], BOTTOM_ROW);
  }
  grid_blit_rect(boxes, screen, 0, videocfg_help_row(config, item), HELP_W, HELP_H, HELP_X, HELP_Y, true, true, true);
}

}  // namespace

void videocfg_run() {
  T_GLYX_TEXTGRID* page = ui_load_page("glyx_videoconfig", false, GLYX_PAGES_VIDEO_CONFIG);
  T_GLYX_TEXTGRID* boxes = ui_load_page("glyx_videoboxes", false, GLYX_PAGES_VIDEO_BOXES);
  // The dialogs reach this same object through shell().saved_config, so their edits show up here
  // without being passed back.
  T_GLYX_CONFIG& config = *shell().saved_config;
  int32_t item = VIDEOCFG_APPLY;
  screen_push_mode(SCREEN_QUIET);
  bool done = false;
  while (!done) {
    screen_begin_frame();
    for (int32_t button : {BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT})
      for (int32_t n = input_button_take_press(button); n > 0; --n) {
        ui_sound(UI_SOUND_MOVE);
        item = videocfg_move(item, button);
      }
    if (input_button_pressed(BUTTON_CONFIRM)) done = confirm(config, item, boxes);
    else if (input_button_pressed(BUTTON_CANCEL)) done = true;
    screen_run_ticks(nullptr);
    draw(config, item, page, boxes);
    screen_end_frame();
  }
  screen_pop_mode();
  // The item under the cursor decides the next state, not the button that ended the loop.
  shell().program_state = videocfg_next_state(item);
  // A failed save leaves the settings in memory for this run.
  (void)config.save(system_settings_file("glyx.cfg"));
  delete shell().config;
  // The pointer is handed over, not the contents; clearing saved_config leaves config as the one
  // owner.
  shell().config = shell().saved_config;
  shell().saved_config = nullptr;
  delete boxes;
  delete page;
}
