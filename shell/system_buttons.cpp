// The shell's 19 logical buttons and the running game's control-map rows.
#include <allegro5/keycodes.h>

#include <string>
#include <utility>

#include "platform/pad.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell/system_games.h"

namespace {

void bind_keys(int button, std::initializer_list<int> keys) {
  for (int key : keys) input_bind_key(button, key);
}

// Stick directions on both sticks plus one D-pad button.
void bind_direction(int button, int pad, int x_or_y, int direction, int dpad) {
  // 1 picks the vertical axes and any other value the horizontal ones; direction -1 is up or left,
  // 1 is down or right.
  const bool vertical = x_or_y == 1;
  input_bind_pad_axis(button, pad, vertical ? INPUT_PAD_LY : INPUT_PAD_LX, direction, false);
  input_bind_pad_axis(button, pad, vertical ? INPUT_PAD_RY : INPUT_PAD_RX, direction, false);
  input_bind_pad_button(button, pad, dpad);
}

// One key may serve several buttons: Escape is bound to BUTTON_MENU, BUTTON_CANCEL and
// BUTTON_ESCAPE, and the code that reads the buttons decides which one counts.
void bind_shell_buttons(int pad) {
  bind_keys(BUTTON_MENU, {ALLEGRO_KEY_ESCAPE});
  // The menu answers to Start on every port, while the other pad bindings here use only the given
  // pad.
  for (int p = 0; p < PAD_PORTS; ++p) input_bind_pad_button(BUTTON_MENU, p, PAD_BUTTON_START);
  bind_keys(BUTTON_MANUAL, {ALLEGRO_KEY_F1});
  bind_keys(BUTTON_AUDIO, {ALLEGRO_KEY_F2});
  bind_keys(BUTTON_CONTROLS, {ALLEGRO_KEY_F3});
  bind_keys(BUTTON_MAPPINGS, {ALLEGRO_KEY_F4});
  bind_keys(BUTTON_ALT, {ALLEGRO_KEY_ALT, ALLEGRO_KEY_ALTGR});
  bind_keys(BUTTON_ENTER, {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_PAD_ENTER});
  // F4 is also BUTTON_MAPPINGS; the frame service tells them apart by Alt, which must be up for
  // the mappings window and held to quit.
  bind_keys(BUTTON_QUIT, {ALLEGRO_KEY_F4});
  bind_keys(BUTTON_UP, {ALLEGRO_KEY_W, ALLEGRO_KEY_PAD_8, ALLEGRO_KEY_UP});
  bind_direction(BUTTON_UP, pad, 1, -1, PAD_BUTTON_DPAD_UP);
  bind_keys(BUTTON_DOWN, {ALLEGRO_KEY_S, ALLEGRO_KEY_PAD_2, ALLEGRO_KEY_DOWN});
  bind_direction(BUTTON_DOWN, pad, 1, 1, PAD_BUTTON_DPAD_DOWN);
  bind_keys(BUTTON_LEFT, {ALLEGRO_KEY_A, ALLEGRO_KEY_PAD_4, ALLEGRO_KEY_LEFT});
  bind_direction(BUTTON_LEFT, pad, 0, -1, PAD_BUTTON_DPAD_LEFT);
  bind_keys(BUTTON_RIGHT, {ALLEGRO_KEY_D, ALLEGRO_KEY_PAD_6, ALLEGRO_KEY_RIGHT});
  bind_direction(BUTTON_RIGHT, pad, 0, 1, PAD_BUTTON_DPAD_RIGHT);
  bind_keys(BUTTON_CONFIRM, {ALLEGRO_KEY_SPACE, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_PAD_ENTER});
  input_bind_pad_button(BUTTON_CONFIRM, pad, PAD_BUTTON_A);
  bind_keys(BUTTON_CANCEL, {ALLEGRO_KEY_ESCAPE});
  input_bind_pad_button(BUTTON_CANCEL, pad, PAD_BUTTON_B);
  input_bind_pad_button(BUTTON_START, pad, PAD_BUTTON_START);
  input_bind_pad_button(BUTTON_BACK, pad, PAD_BUTTON_BACK);
  bind_keys(BUTTON_KEYPAD_TYPE, {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_PAD_ENTER});
  input_bind_pad_button(BUTTON_KEYPAD_TYPE, pad, PAD_BUTTON_A);
  bind_keys(BUTTON_KEYPAD_ERASE, {ALLEGRO_KEY_BACKSPACE});
  input_bind_pad_button(BUTTON_KEYPAD_ERASE, pad, PAD_BUTTON_B);
  bind_keys(BUTTON_ESCAPE, {ALLEGRO_KEY_ESCAPE});
}

// Pad codes of a control-map row (see the control maps): a direction-group
// row names whole sticks and button sets, a single row names one input.
constexpr int32_t GROUP_LSTICK = 0, GROUP_RSTICK = 1, GROUP_DPAD = 2, GROUP_ABXY = 3;
// Codes of single rows: 0 to 3 are the left stick's directions and 4 to 7 the right stick's, in
// the same order, so a swap is a shift by 4.
constexpr int32_t LSTICK_FIRST = 0, RSTICK_FIRST = 4, STICK_DIRECTIONS = 4;

int32_t swap_pair(int32_t code, int32_t a, int32_t b) {
  if (code == a) return b;
  if (code == b) return a;
  return code;
}

// The group flag must match the row, as the same number means different things: 1 in a group row
// is the whole right stick and becomes 0, while 1 in a single row is a left stick direction and
// becomes 5. Codes outside both sticks come back unchanged.
int32_t swap_sticks(int32_t code, bool group) {
  if (group) return swap_pair(code, GROUP_LSTICK, GROUP_RSTICK);
  if (code >= LSTICK_FIRST && code < LSTICK_FIRST + STICK_DIRECTIONS) return code - LSTICK_FIRST + RSTICK_FIRST;
  if (code >= RSTICK_FIRST && code < RSTICK_FIRST + STICK_DIRECTIONS) return code - RSTICK_FIRST + LSTICK_FIRST;
  return code;
}

int32_t swap_dpad_face(int32_t code, bool group) {
  if (group) return swap_pair(code, GROUP_DPAD, GROUP_ABXY);
  // No code stands in two pairs, so the first match is final and swapping twice gives the code
  // back: 10 becomes 17, and 17 becomes 10.
  static const std::pair<int32_t, int32_t> pairs[] = {{10, 17}, {11, 14}, {12, 16}, {13, 15}};
  for (const auto& p : pairs) {
    if (code == p.first) return p.second;
    if (code == p.second) return p.first;
  }
  return code;
}

// Empty when the current game is not a playable one; otherwise the game's own map file in the
// settings folder.
std::string ctlmap_path() {
  const T_GLYX_GAME* game = system_playable_game(launcher_current_game());
  if (!game) return {};
  return system_settings_file((std::string(game->ctlmap_name) + ".map").c_str());
}

}  // namespace

// Rebuilds all bindings from nothing, in a fixed order: reset, shell buttons, the game's rows,
// then the game's hook. The reset comes first because it prepares the number of buttons the
// bindings refer to. A negative count keeps the number from the last call.
void system_bind_buttons(int32_t count) {
  T_GLYX_SHELL& sh = shell();
  if (count >= 0) sh.button_count = count;
  const int code = input_reset_buttons(sh.button_count);
  if (code != 0) error_fatal(ERROR_UNIFIED_IO, code);
  bind_shell_buttons(sh.config ? sh.config->input.selected_pad() : 0);
  for (int32_t i = 0; i < sh.mapping_count; ++i) sh.mapping_rows[i].apply();
  if (sh.bind_hook) sh.bind_hook();
}

// The three values stand or fall together: a count of zero or less, or either array missing,
// clears them all, so a positive mapping_count implies usable pointers. The arrays are kept by
// address and system_bind_buttons reads them later, so they must outlive their installation.
void system_install_game_mappings(int32_t count, T_GLYX_CTLMAP_ROW* rows, T_GLYX_CTLMAP_ROW* default_rows) {
  T_GLYX_SHELL& sh = shell();
  const bool none = count <= 0 || !rows || !default_rows;
  sh.mapping_count = none ? 0 : count;
  sh.mapping_rows = none ? nullptr : rows;
  sh.mapping_defaults = none ? nullptr : default_rows;
  ctlmap_install(sh.mapping_count, sh.mapping_rows, sh.mapping_defaults, none ? std::string() : ctlmap_path());
  // default_rows may be null when there is no mapping, so the loop must not be reached.
  if (none || !sh.config) return;
  const T_GLYX_INPUT_CONFIG& in = sh.config->input;
  for (int32_t i = 0; i < count; ++i) {
    // The user's swaps are written into the caller's default rows in place, so these must arrive
    // unswapped; a second pass over the same array would undo the first. The other array is not
    // touched by this loop.
    T_GLYX_CTLMAP_ROW& row = default_rows[i];
    for (int32_t& pad : row.pad) {
      if (in.swap_sticks) pad = swap_sticks(pad, row.group != 0);
      // Both swaps may run on one code without meeting: sticks use 0 to 7 in single rows and 0 or
      // 1 in group rows, the other swap 10 to 17 and 2 or 3.
      if (in.swap_dpad_face) pad = swap_dpad_face(pad, row.group != 0);
    }
  }
}
