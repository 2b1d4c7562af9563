// The audio window as it is drawn each frame.
#include <cstdio>

#include "engine/grid_draw.h"
#include "runtime/sound_slots.h"
#include "shell/ui_audio.h"
#include "shell/ui_draw.h"
#include "shell/ui_highlight.h"

namespace {

// Rows counted from the window's top and indexed by the AUDIO_ITEM values, so both lists must keep
// the same order.
constexpr int32_t ITEM_ROW[AUDIO_ITEMS] = {2, 4, 6, 18};
constexpr int32_t LABEL_X0 = 3, LABEL_X1 = 17, CLOSE_X0 = 37, CLOSE_X1 = 44;
constexpr int32_t HELP_X = 3, HELP_Y = 10;
constexpr uint8_t BAR_CHAR = 254;

}  // namespace

void audio_window_draw(const T_GLYX_TEXTGRID* page, const T_GLYX_AUDIO_CONFIG& audio, int32_t item,
                       T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) {
  // The blank page goes down first and wipes the previous frame's values; everything else is
  // written over it.
  grid_blit(page, grid, x, y);
  ALLEGRO_COLOR value = GRID_YELLOW, bar = GRID_LIGHT_GREEN;
  char text[64];

  // One cell for each 5 points: volume 73 gives 14 cells and 100 gives 20. The limit of 20 ends
  // the bar at column 40, short of the value at column 44.
  int32_t cells = audio.volume / AUDIO_VOLUME_STEP;
  for (int32_t i = 0; i < cells && i < 20; ++i) {
    grid_set_char(grid, x + AUDIO_BAR_COLUMN + i, y + ITEM_ROW[0], BAR_CHAR);
    grid_set_fg(grid, x + AUDIO_BAR_COLUMN + i, y + ITEM_ROW[0], bar);
  }
  if (audio.volume <= 0) std::snprintf(text, sizeof text, "OFF");
  else if (audio.volume >= 100) std::snprintf(text, sizeof text, "MAX");
  else std::snprintf(text, sizeof text, "%d", static_cast<int>(audio.volume));
  ui_put_text(grid, x + AUDIO_VALUE_COLUMN, y + ITEM_ROW[0], text, value, GRID_ALIGN_LEFT);

  // Both texts show the rate the sound system reports, which can differ from the setting.
  if (audio.frequency == 0)
    std::snprintf(text, sizeof text, "Auto (Detected: %d)", static_cast<int>(sound_frequency()));
  else std::snprintf(text, sizeof text, "%d", static_cast<int>(sound_frequency()));
  ui_put_text(grid, x + AUDIO_VALUE_COLUMN, y + ITEM_ROW[1], text, value, GRID_ALIGN_RIGHT);
  ui_put_text(grid, x + AUDIO_VALUE_COLUMN, y + ITEM_ROW[2], audio.multichannel ? "Multi-Channel" : "Authentic", value,
              GRID_ALIGN_RIGHT);

  // An unknown item has empty help and prints nothing. The background colour is read from the
  // page, so that position leaves out x and y.
  const char* help = audio_help_text(item);
  if (*help)
    grid_print_wrapped(grid, x + HELP_X, y + HELP_Y, AUDIO_HELP_WIDTH, help, GRID_LIGHT_GREY,
                       grid_get_bg(page, HELP_X, HELP_Y), GRID_ALIGN_LEFT);

  // The range tests also keep an unknown item from indexing past ITEM_ROW.
  if (item >= AUDIO_ITEM_VOLUME && item <= AUDIO_ITEM_FX)
    ui_highlight_cells(grid, x + LABEL_X0, x + LABEL_X1, y + ITEM_ROW[item]);
  else if (item == AUDIO_ITEM_CLOSE) ui_highlight_cells(grid, x + CLOSE_X0, x + CLOSE_X1, y + ITEM_ROW[item]);
}
