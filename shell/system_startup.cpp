// Start-up: Allegro, folders, configuration, the first 640 x 400 window,
// input, add-ons, sound, clock, random streams, textures, text mode, keypad.
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>

#include <cstdlib>
#include <cstring>

#include "engine/page_file.h"
#include "runtime/ctlmap.h"
#include "runtime/display.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "runtime/rng.h"
#include "runtime/sound_slots.h"
#include "runtime/texture.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

constexpr int32_t BANNER_W = 17;

void install_allegro() {
  // Allegro registers its own uninstall with atexit here, before system_shutdown is registered
  // below. Exit handlers run in reverse order, so the shell frees its bitmaps, paths and display
  // while Allegro is still installed.
  if (!al_install_system(ALLEGRO_VERSION_INT, std::atexit)) error_fatal(ERROR_ALLEGRO_INIT, 0);
  // Keeps a repeated start-up from registering the handler twice.
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(system_shutdown);
  }
  // Must precede find_folders, because Allegro builds the user settings path from these names.
  al_set_app_name("Glyphdeck");
  al_set_org_name("Lanternwork");
}

void find_folders() {
  T_GLYX_SHELL& sh = shell();
  // The shell owns the three paths until system_shutdown destroys them. Any of them may be null,
  // hence the tests below.
  sh.resource_path = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
  sh.documents_path = al_get_standard_path(ALLEGRO_USER_DOCUMENTS_PATH);
  sh.settings_path = al_get_standard_path(ALLEGRO_USER_SETTINGS_PATH);
  if (sh.documents_path) {
    al_append_path_component(sh.documents_path, "My Games");
    al_append_path_component(sh.documents_path, "Glyphdeck");
    // Allegro creates missing parent folders too, so one call makes both levels.
    al_make_directory(al_path_cstr(sh.documents_path, ALLEGRO_NATIVE_PATH_SEP));
  }
  if (sh.settings_path) al_make_directory(al_path_cstr(sh.settings_path, ALLEGRO_NATIVE_PATH_SEP));
}

// The saved configuration from glyx.cfg; the one in force is a copy of it
// in a 640 x 400 window for the video configuration screen.
void load_configuration() {
  T_GLYX_SHELL& sh = shell();
  sh.config = new T_GLYX_CONFIG;
  sh.saved_config = new T_GLYX_CONFIG;
  // A load result of 0 means nothing usable was read, and every group gets its defaults.
  if (sh.saved_config->load(system_settings_file("glyx.cfg")) == 0) sh.saved_config->set_defaults(CONFIG_GROUP_ALL);
  *sh.config = *sh.saved_config;
  // Changed in the copy only, so saved_config still holds the user's own display mode.
  sh.config->windowed_mode = 1;
  T_GLYX_VIDEO_MODE& w = sh.config->windowed;
  w.autores = 0;
  w.xres = 640;
  w.yres = 400;
  w.apply_auto_size();
  w.fit_letterbox();
}

void open_first_window() {
  const T_GLYX_VIDEO_MODE& m = shell().config->active_mode();
  // The display is made before its video buffer and event queue, and system_shutdown destroys it
  // after both.
  if (!display_create(m.xres, m.yres, 0, true, true)) error_fatal(ERROR_CONFIG_WINDOW, 0);
  const int32_t code = display_create_video_buffer();
  if (code != 0) error_fatal(ERROR_VIDEO_BUFFERS, code);
  system_create_display_events();
}

void wire_runtime_hooks() {
  // The hooks look up shell() at each call instead of holding pointers, so they can be installed
  // before the screen is set up and still follow later changes to it.
  T_GLYX_WAIT_HOOKS hooks;
  hooks.screen = [] { return shell().screen; };
  hooks.present = [] {
    screen_present();
    screen_service_frame();
  };
  hooks.frame_seconds = [] { return shell().frame_delta; };
  // Hands over the waiting ticks and clears them so that none is counted twice: with 3 pending,
  // the first call returns 3 and the next 0 until more arrive.
  hooks.take_ticks = [] {
    const int32_t ticks = shell().pending_ticks;
    shell().pending_ticks = 0;
    return ticks;
  };
  input_set_wait_hooks(hooks);
  // The config pointer is null once system_shutdown has freed it; pad 0 is reported then.
  ctlmap_set_pad_source([] { return shell().config ? shell().config->input.selected_pad() : 0; });
}

void start_input() {
  const int code = input_init(SHELL_BUTTON_COUNT);
  if (code != 0) error_fatal(ERROR_UNIFIED_IO, code);
  system_install_game_mappings(0, nullptr, nullptr);
  system_bind_buttons(SHELL_BUTTON_COUNT);
}

void start_addons() {
  // The second argument tells the failures apart: 0 for the image add-on, 1 for primitives.
  if (!al_init_image_addon()) error_fatal(ERROR_ADDONS, 0);
  if (!al_init_primitives_addon()) error_fatal(ERROR_ADDONS, 1);
  al_init_font_addon();
}

void start_sound() {
  T_GLYX_SHELL& sh = shell();
  const T_GLYX_AUDIO_CONFIG& audio = sh.saved_config->audio;
  // The third argument asks for single-channel output, so the multichannel setting is inverted.
  const int32_t code = sound_init(SOUND_SLOTS, audio.frequency, !audio.multichannel, audio.volume_scale);
  // Missing sound does not stop the program: no_sound is set, no bank is loaded and
  // ui_audio_window returns at once.
  if (code != 0) {
    error_warn(ERROR_SOUND_INIT, code);
    sh.no_sound = 1;
    return;
  }
  const int32_t failed = system_load_sound_bank(-1);
  if (failed != 0) error_warn(ERROR_SOUND_LOAD, failed);
}

void seed_random_streams() {
  // Counts down so that stream 0 is the one left selected.
  for (int32_t stream : {2, 1, 0}) {
    rng_select(stream);
    rng_seed_time();
  }
}

void register_fonts() {
  static const char* const names[4] = {"glyx_font50_low", "glyx_font25_low", "glyx_font50_hi", "glyx_font25_hi"};
  // Makes room for four textures before the loop registers them; the index in names is the texture
  // number.
  texture_create_tables(4, 0);
  for (int32_t i = 0; i < 4; ++i) texture_register(i, system_resource_file("textures", names[i], ".png"), 0);
}

void load_keypad() {
  T_GLYX_SHELL& sh = shell();
  int32_t code = 0;
  sh.keypad_page = page_read_file(system_resource_file("gxp", "glyx_keypad", ".gxp"), false, &code);
  if (code != 0 || !sh.keypad_page) {
    delete sh.keypad_page;
    // Cleared so that system_shutdown, which also deletes keypad_page, cannot free it a second
    // time.
    sh.keypad_page = nullptr;
    error_fatal(ERROR_KEYPAD_PAGE, code);
  }
  sh.keypad_backing = new T_GLYX_TEXTGRID;
  if (sh.keypad_backing->create(sh.keypad_page->width, sh.keypad_page->height, 1) != 0)
    error_fatal(ERROR_KEYPAD_PAGE, 0);
  // One row for each nesting level that may show the banner at once.
  sh.banner_backing = new T_GLYX_TEXTGRID;
  if (sh.banner_backing->create(BANNER_W, SCREEN_MODE_STACK_MAX, 1) != 0) error_fatal(ERROR_TEXT_GRID, 0);
}

}  // namespace

// The order matters: Allegro comes before any other al_ call, the folders before the configuration
// read from one of them, and the configuration before the window, sound and timer steps that use
// its values.
void system_startup() {
  install_allegro();
  find_folders();
  al_set_new_bitmap_flags(TEXTURE_DEFAULT_FLAGS);
  display_modes_scan();
  display_prefer_opengl();
  load_configuration();
  open_first_window();
  wire_runtime_hooks();
  screen_reset();
  start_input();
  start_addons();
  start_sound();
  tick_set_rate(TICK_RATE);
  // The first window's frame sleep gets its timer resolution too.
  tick_update_timer_period(shell().config->active_mode().syncmode);
  seed_random_streams();
  register_fonts();
  screen_set_text_mode(1, 0);
  load_keypad();
  std::memset(shell().scratch, 0, sizeof shell().scratch);
  // Set last; the next pass of system_main then runs the video configuration screen.
  shell().program_state = PROGRAM_STATE_VIDEO_CONFIG;
}
