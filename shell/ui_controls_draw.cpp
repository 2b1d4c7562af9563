// The controls window as it is drawn each frame.
#include <cstdio>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/input_pad.h"
#include "shell/ui_controls.h"
#include "shell/ui_draw.h"
#include "shell/ui_highlight.h"

namespace {

// Rows and columns here count from the window's top left corner; the drawing code adds the
// window's x and y to them.
constexpr int32_t ITEM_X0 = 3, ITEM_X1 = 30;
// BATTERY_ROW and NAME_ROW share row 9 without meeting, since one is drawn on the controller page
// and the other on the device page.
constexpr int32_t KEYPAD_ROW = 6, PAD_FIRST_ROW = 4, BATTERY_ROW = 9, NAME_ROW = 9, STATE_ROW = 10;
constexpr int32_t PAD_NUMBER_X = 36, PAD_NUMBER_Y = 2;

// Device 0 is the keyboard and 5-8 are pads 0-3, so device 7 asks for pad 2. With XInput off the
// pads count as absent without being asked.
bool device_present(int32_t device) {
  if (device == 0) return input_keyboard_present();
  return input_xinput_enabled() && input_pad_connected(device - 5);
}

void draw_devices(const T_CONTROLS_STATE& st, const T_GLYX_INPUT_CONFIG& input, T_GLYX_TEXTGRID* grid, int32_t x,
                  int32_t y) {
  // Entry i pairs with controls_device_spans[i], so both lists must keep the same order.
  static const int32_t devices[5] = {0, 5, 6, 7, 8};
  // Absent devices in light grey: readable on the blue, yet plainly dimmer than white.
  for (int i = 0; i < 5; ++i) {
    const T_CONTROLS_SPAN& sp = controls_device_spans[i];
    ALLEGRO_COLOR fg = device_present(devices[i]) ? GRID_WHITE : GRID_LIGHT_GREY;
    if (devices[i] == input.selected_device)
      grid_fill_rect_colours(grid, x + sp.x0, y + CONTROLS_DEVICE_ROW, x + sp.x1, y + CONTROLS_DEVICE_ROW, fg,
                             GRID_CYAN);
    else grid_fill_rect_fg(grid, x + sp.x0, y + CONTROLS_DEVICE_ROW, x + sp.x1, y + CONTROLS_DEVICE_ROW, fg);
    // Has to follow the fill above: it sets both colours of the same cells, so the selected device
    // blinks on red instead of showing cyan while the cursor is on it.
    if (st.cursor == devices[i]) ui_highlight_cells(grid, x + sp.x0, x + sp.x1, y + CONTROLS_DEVICE_ROW);
  }
  ALLEGRO_COLOR value = GRID_YELLOW;
  ui_put_text(grid, x + CONTROLS_VALUE_COLUMN, y + NAME_ROW, controls_device_name(input.selected_device), value,
              GRID_ALIGN_RIGHT);
  ui_put_text(grid, x + CONTROLS_VALUE_COLUMN, y + STATE_ROW, controls_device_state(input.selected_device), value,
              GRID_ALIGN_RIGHT);
}

}  // namespace

// Both ends belong to the span: {46, 54} covers nine columns.
const T_CONTROLS_SPAN controls_button_spans[2] = {{33, 43}, {46, 54}};
const T_CONTROLS_SPAN controls_device_spans[5] = {{5, 14}, {18, 24}, {27, 33}, {36, 42}, {45, 51}};

const char* controls_keypad_mode_name(int32_t mode) {
  switch (mode) {
    case 0: return "Never";
    case 1: return "On Controller Input";
    case 2: return "Always";
    default: return "";
  }
}

// Ids outside 5-8 read as the keyboard, here and in controls_device_state, so that name and state
// agree. The next call overwrites the text, so print it before asking for another.
const char* controls_device_name(int32_t device) {
  static char text[32];
  if (device >= 5 && device <= 8)
    std::snprintf(text, sizeof text, "XInput Controller #%d", static_cast<int>(device - 4));
  else std::snprintf(text, sizeof text, "Keyboard");
  return text;
}

// A pad's battery result doubles as its connection state: 4 is a connected pad without a level to
// show, and a result not listed reads as disconnected.
const char* controls_device_state(int32_t device) {
  if (device < 5 || device > 8) return input_keyboard_present() ? "Connected" : "Disconnected";
  switch (input_pad_battery(device - 5)) {
    case 0: return "Battery Empty [...]";
    case 1: return "Battery Low [*..]";
    case 2: return "Battery OK [**.]";
    case 3: return "Battery Good [***]";
    case 4: return "Connected";
    default: return "Disconnected";
  }
}

const char* controls_pad_battery(int32_t pad) {
  switch (input_pad_battery(pad)) {
    case 0: return "Empty [...]";
    case 1: return "Low [*..]";
    case 2: return "OK [**.]";
    case 3: return "Good [***]";
    case 4: return "Wired [***]";
    default: return "Disconnected [...]";
  }
}

void controls_window_draw(T_GLYX_TEXTGRID* pages, const T_CONTROLS_STATE& st, const T_GLYX_INPUT_CONFIG& input,
                          T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) {
  // With too few pages loaded, page 0 stands in: if there are three, the controller page (3) gets
  // page 0's cells, and its own values still go on top.
  pages->set_page(st.page < pages->page_count ? st.page : 0);
  grid_blit(pages, grid, x, y);
  ALLEGRO_COLOR value = GRID_YELLOW;
  if (st.page == CONTROLS_PAGE_DEVICES) {
    draw_devices(st, input, grid, x, y);
  } else if (st.page == CONTROLS_PAGE_KEYBOARD) {
    ui_put_text(grid, x + CONTROLS_VALUE_COLUMN, y + KEYPAD_ROW, controls_keypad_mode_name(input.virtual_keypad_mode),
                value, GRID_ALIGN_RIGHT);
    if (st.cursor == 0) ui_highlight_cells(grid, x + ITEM_X0, x + ITEM_X1, y + KEYPAD_ROW);
  } else {
    char number[12];
    // An id outside 5-8 is shown as controller 1. Device 7 gives the number 3, while its battery
    // is asked for under pad index 2.
    int32_t device = input.selected_device >= 5 && input.selected_device <= 8 ? input.selected_device : 5;
    std::snprintf(number, sizeof number, "%d", static_cast<int>(device - 4));
    ui_put_text(grid, x + PAD_NUMBER_X, y + PAD_NUMBER_Y, number, GRID_WHITE, GRID_ALIGN_LEFT);
    const char* values[CONTROLS_PAD_ITEMS] = {input.swap_sticks ? "Right" : "Left", input.swap_dpad_face ? "Yes" : "No",
                                              input.battery_warnings ? "Yes" : "No",
                                              input.vibration ? "Enabled" : "Disabled"};
    for (int i = 0; i < CONTROLS_PAD_ITEMS; ++i) {
      ui_put_text(grid, x + CONTROLS_VALUE_COLUMN, y + PAD_FIRST_ROW + i, values[i], value, GRID_ALIGN_RIGHT);
      if (st.cursor == i) ui_highlight_cells(grid, x + ITEM_X0, x + ITEM_X1, y + PAD_FIRST_ROW + i);
    }
    ui_put_text(grid, x + CONTROLS_VALUE_COLUMN, y + BATTERY_ROW, controls_pad_battery(device - 5), value,
                GRID_ALIGN_RIGHT);
  }
  // Negative cursors are the bottom buttons, which sit in the same place on each page, hence the
  // test outside the page branches: -1 lights columns 33-43, -2 columns 46-54.
  if (st.cursor < 0) {
    const T_CONTROLS_SPAN& sp = controls_button_spans[st.cursor == CONTROLS_BUTTON_FIRST ? 0 : 1];
    ui_highlight_cells(grid, x + sp.x0, x + sp.x1, y + CONTROLS_BUTTON_ROW);
  }
}
