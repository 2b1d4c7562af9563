// Program entry, start-up and shutdown, the state machine, the text mode,
// the frame service and the services the games and the editor call.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_renderer.h"
#include "engine/grid_textgrid.h"
#include "runtime/config.h"
#include "runtime/ctlmap.h"

constexpr int32_t PROGRAM_STATE_STARTUP = 0;
constexpr int32_t PROGRAM_STATE_VIDEO_CONFIG = 1;
constexpr int32_t PROGRAM_STATE_TITLE = 2;
constexpr int32_t PROGRAM_STATE_LAUNCHER = 3;
constexpr int32_t PROGRAM_STATE_CREDITS = 4;
constexpr int32_t PROGRAM_STATE_RECREATE_DISPLAY = 5;
// 101 on: the games' states, named in their descriptors (shell/system_games.h).
constexpr int32_t PROGRAM_STATE_EDITOR = 200;
constexpr int32_t PROGRAM_STATE_RETURN = 300;
constexpr int32_t PROGRAM_STATE_EXIT = 500;

// The shell's 19 logical buttons.
enum {
  BUTTON_MENU = 0,
  BUTTON_MANUAL,
  BUTTON_AUDIO,
  BUTTON_CONTROLS,
  BUTTON_MAPPINGS,
  BUTTON_ALT,
  BUTTON_ENTER,
  BUTTON_QUIT,
  BUTTON_UP,
  BUTTON_DOWN,
  BUTTON_LEFT,
  BUTTON_RIGHT,
  BUTTON_CONFIRM,
  BUTTON_CANCEL,
  BUTTON_START,
  BUTTON_BACK,
  BUTTON_KEYPAD_TYPE,
  BUTTON_KEYPAD_ERASE,
  BUTTON_ESCAPE,
  SHELL_BUTTON_COUNT
};

constexpr int32_t SCRATCH_TEXT_BYTES = 2048;

// The shell's module state, alive from start-up to shutdown.
struct T_GLYX_SHELL {
  int32_t program_state = PROGRAM_STATE_STARTUP;
  ALLEGRO_PATH* resource_path = nullptr;
  ALLEGRO_PATH* documents_path = nullptr;  // ".../My Games/Glyphdeck"
  ALLEGRO_PATH* settings_path = nullptr;
  ALLEGRO_EVENT_QUEUE* display_events = nullptr;
  T_GLYX_CONFIG* config = nullptr;        // the one in force
  T_GLYX_CONFIG* saved_config = nullptr;  // until the video configuration screen ends
  T_GLYX_TEXTGRID* screen = nullptr;      // 80 x rows, one page
  T_GLYX_GRIDRENDERER* renderer = nullptr;
  int32_t rows = 25;
  int32_t half_rows = 12;
  int32_t columns = 80;
  T_GLYX_TEXTGRID* keypad_page = nullptr;
  T_GLYX_TEXTGRID* keypad_backing = nullptr;
  T_GLYX_TEXTGRID* banner_backing = nullptr;  // 17 x 1
  uint8_t no_sound = 0;
  uint8_t fkeys_allowed = 1;
  uint8_t system_menu_allowed = 0;
  uint8_t quit_request = 0;
  int32_t pending_ticks = 0;
  float frame_delta = 0.0f;
  float clock = 0.0f;
  void (*exit_hook)() = nullptr;
  void (*menu_redraw_hook)() = nullptr;
  void (*bind_hook)() = nullptr;  // a game's extra bindings, after the rows
  int32_t mapping_count = 0;
  T_GLYX_CTLMAP_ROW* mapping_rows = nullptr;
  T_GLYX_CTLMAP_ROW* mapping_defaults = nullptr;
  int32_t button_count = SHELL_BUTTON_COUNT;
  char scratch[SCRATCH_TEXT_BYTES] = {};
};

T_GLYX_SHELL& shell();  // the one shell state

int system_main();
void system_startup();
void system_shutdown();
void system_recreate_display();
void system_create_display_events();
// Window closed: exit; switched in or out: pads resumed or suspended.
void system_drain_display_events();

// mode 0 = 80 x 50, 1 = 80 x 25; font_style 0 low, 1 high resolution.
void screen_set_text_mode(int32_t mode, int32_t font_style);
void screen_service_frame();
// Right after the input poll: while Alt is held, a press of Enter is the
// frame service's full-screen toggle alone; no button bound to Enter sees
// it, in this frame or while the key stays down. The keys of every hot key
// the frame service will act on this frame count as no "any input" until
// let go.
void screen_claim_hot_keys();
void screen_toggle_fullscreen();

// The windows the hot keys open. Test seam: tests replace them to see which
// key opened what; nullptr puts the real windows back.
struct T_GLYX_HOTKEY_WINDOWS {
  void (*system_menu)();
  void (*manual)();
  void (*audio)();
  void (*controls)();
  void (*mappings)();
};
void system_set_hotkey_windows(const T_GLYX_HOTKEY_WINDOWS* windows);

// The screen function that runs a program state (a game, the editor); a
// state without one ends in its numbered error.
void system_set_program_entry(int32_t state, void (*fn)());
void system_clear_program_entries();
// Called by system_bind_buttons after the control-map rows are applied.
void system_set_bind_hook(void (*fn)());
void system_clear_bind_hook();
void system_set_exit_hook(void (*fn)());
void system_clear_exit_hook();
void system_set_menu_redraw_hook(void (*fn)());
void system_clear_menu_redraw_hook();

// The shell's bank, then the game's (none for nullptr); sum of load codes.
int32_t system_load_game_sounds(const struct T_GLYX_GAME* game);
// The same by game id; an id with no game loads the shell's bank alone.
int32_t system_load_sound_bank(int32_t game);
void system_install_game_mappings(int32_t count, T_GLYX_CTLMAP_ROW* rows, T_GLYX_CTLMAP_ROW* default_rows);
void system_bind_buttons(int32_t count);

// "<resource folder>/<sub>/<name><ext>" into a shared buffer.
const char* system_resource_file(const char* sub, const char* name, const char* ext);
// "<settings folder>/<name>" and "<documents folder>/<name>".
const char* system_settings_file(const char* name);
const char* system_documents_file(const char* name);
// The documents folder itself, "" when there is none.
const char* system_documents_folder();
