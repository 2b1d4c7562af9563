// The in-process shell harness (see shell_harness.h).
#include "shell_harness.h"

#include <allegro5/allegro_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <utility>

#include "engine/grid_draw.h"
#include "platform/pad_fake.h"
#include "platform/plat_timer.h"
#include "program/main_programs.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/sound_backend_fake.h"
#include "runtime/texture.h"
#include "runtime/tick.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_button.h"
#include "shell/ui_event.h"
#include "shell/ui_keypad.h"
#include "test_display.h"

namespace {

// Replaces the program's clock, timer, keyboard, pads, sound device and error sink with fakes,
// most of them tied to one shared state object, and runs the real screen code against them. Each
// present calls back into the script, which is where scripted input is sent, test lambdas run and
// time moves on. Steps are queued before a run, because the run blocks until the screen function
// returns or throws. Program exits and timeouts leave the screen as C++ exceptions, and only the
// exit kind is turned into a result. Messages, counters and sleeps stay readable after a stop,
// until the next start replaces the state.
struct T_STEP {
  int wait = 0;                  // frames to let pass first
  std::function<void()> action;  // then this (may be empty)
};

struct T_HARNESS {
  T_HARNESS_OPTIONS options;
  std::deque<T_STEP> script;
  std::vector<T_HARNESS_MESSAGE> messages;
  std::vector<unsigned> sleeps;
  std::string home, settings;
  double now = 1000.0;
  int frames = 0;
  int idle_frames = 0;
  int exit_calls = 0;
  uint32_t pad_packet = 0;  // the last packet number harness_pad_tap gave
  bool running = false;
};

T_HARNESS g_h;

double fake_time() { return g_h.now; }

void record_show(const char* title, const char* text, bool fatal) {
  T_HARNESS_MESSAGE m;
  m.title = title;
  m.text = text;
  m.fatal = fatal;
  // A text that does not begin in this form leaves number at -1 and detail at 0; "ERROR 7:12 ..."
  // gives 7 and 12.
  std::sscanf(text, "ERROR %d:%d", &m.number, &m.detail);
  g_h.messages.push_back(m);
}

// As the C runtime's exit: the shutdown handlers run, then the program ends.
void record_exit(int code) {
  // Counted before the shutdown, because a fatal error inside it throws from there and the throw
  // below is then never reached.
  g_h.exit_calls++;
  system_shutdown();
  throw T_HARNESS_EXIT{code, false};
}

// Does not call system_shutdown, since this path is taken when a shutdown is already under way.
void record_abandon(int code) { throw T_HARNESS_EXIT{code, true}; }

const T_GLYX_ERROR_SINK g_sink = {record_show, record_exit, record_abandon};

// Sleeps are only recorded, so a run never waits for real time and tests can check the requested
// lengths.
const T_PLAT_TIMER g_timer = {
    [](uint32_t* ms) {
      *ms = 1;
      return 0;
    },
    [](uint32_t) { return 0; },
    [](uint32_t) { return 0; },
    [](uint32_t ms) { g_h.sleeps.push_back(ms); },
};

// One step of the script per presented frame.
void advance_script() {
  // Frame count and clock move before any step runs, so a step sees the time of the frame it
  // belongs to. At the default rate three presents take the clock from 1000.0 to about 1000.05.
  g_h.frames++;
  g_h.now += g_h.options.frame_seconds;
  if (g_h.script.empty()) {
    // With a limit of 3000, the 3001st present in a row that finds the script empty throws.
    if (++g_h.idle_frames > g_h.options.frame_limit)
      throw T_HARNESS_TIMEOUT("screen still running " + std::to_string(g_h.options.frame_limit) +
                              " frames after the script ended");
    return;
  }
  g_h.idle_frames = 0;
  while (!g_h.script.empty()) {
    T_STEP& step = g_h.script.front();
    // A wait of 2 uses up this present and the next; the step's action runs on the third. Steps
    // without a wait then follow in that same present until another wait stops the loop.
    if (step.wait > 0) {
      step.wait--;
      return;
    }
    // The step leaves the queue before its action runs, so an action may queue more steps behind
    // the rest, and one that throws is not run twice.
    std::function<void()> action = std::move(step.action);
    g_h.script.pop_front();
    if (action) action();
  }
}

void present_hook() {
  advance_script();
  if (g_h.options.draw) {
    // The hook is taken out while drawing; otherwise screen_present would call it again without
    // end.
    screen_set_present_hook(nullptr);
    screen_present();  // draws (and advances the shake once more)
    screen_set_present_hook(present_hook);
  }
}

std::string make_home() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "glyx-shell-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so tmpl then holds the real, unique folder name.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
  return tmpl;
}

// Font textures for runs where the resource folder has none yet: tiny
// blank images, enough to create the renderer.
void stand_in_fonts() {
  static const char* const names[4] = {"glyx_font50_low", "glyx_font25_low", "glyx_font50_hi", "glyx_font25_hi"};
  ALLEGRO_PATH* res = al_get_standard_path(ALLEGRO_RESOURCES_PATH);
  std::string folder = al_path_cstr(res, '/');
  al_destroy_path(res);
  if (std::filesystem::exists(folder + "textures/glyx_font25_low.png")) return;
  al_init_image_addon();
  texture_create_tables(4, 0);
  int old_flags = al_get_new_bitmap_flags();
  // A memory bitmap needs no display, and none has been opened at this point. The old flags come
  // back right after, so later bitmaps are not affected.
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  ALLEGRO_BITMAP* blank = al_create_bitmap(16, 16);
  al_set_new_bitmap_flags(old_flags);
  for (int i = 0; i < 4; ++i) {
    std::string path = g_h.home + "/" + names[i] + ".png";
    al_save_bitmap(path.c_str(), blank);
    // The index in names is also the texture number, so the order of that list matters.
    texture_register(i, path.c_str(), 0);
  }
  al_destroy_bitmap(blank);
}

void private_folders() {
  g_h.home = make_home();
  // The variables must be set before the settings path is asked for, so that it resolves inside
  // the temporary home and not in the user's own.
  setenv("HOME", g_h.home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_h.home + "/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", (g_h.home + "/.local/share").c_str(), 1);
  al_set_app_name("Glyphdeck");
  al_set_org_name("Lanternwork");
  ALLEGRO_PATH* settings = al_get_standard_path(ALLEGRO_USER_SETTINGS_PATH);
  g_h.settings = al_path_cstr(settings, '/');
  al_destroy_path(settings);
  std::filesystem::create_directories(g_h.settings);
  if (!g_h.options.config_text.empty()) {
    FILE* f = std::fopen((g_h.settings + "glyx.cfg").c_str(), "wb");
    std::fwrite(g_h.options.config_text.data(), 1, g_h.options.config_text.size(), f);
    std::fclose(f);
  }
}

// One start-up; false when only the first window could not be made.
bool start_once(const T_HARNESS_OPTIONS& options) {
  T_HARNESS fresh;
  fresh.options = options;
  // Swapping in a new state drops the old script, messages and counters, so steps queued before a
  // start are lost.
  std::swap(g_h, fresh);
  // Set before anything can throw, so harness_stop still cleans up after a start that got only
  // part of the way.
  g_h.running = true;
  error_set_sink(&g_sink);
  input_script_reset();
  input_set_key_source(input_script_keys());
  pad_fake_reset();
  pad_set_api(pad_fake_api());
  sound_fake_install();
  plat_timer_set(&g_timer);
  tick_set_time_source(fake_time);
  screen_set_present_hook(present_hook);
  main_install_programs();
  // Comes before the folder and font steps, which ask Allegro for standard paths.
  if (!al_install_system(ALLEGRO_VERSION_INT, atexit)) throw std::runtime_error("Allegro did not start");
  private_folders();
  stand_in_fonts();
  if (options.start) {
    T_HARNESS_RESULT r = harness_run(system_startup);
    // Only an exit whose last message is number 2 is reported for another try; any other exit
    // throws.
    if (r.exited && g_h.messages.back().number == 2) return false;
    if (r.exited) throw std::runtime_error("start-up ended the program: " + g_h.messages.back().text);
  }
  return true;
}

}  // namespace

// A first window that could not be made (see test_display.h) is tried
// again, so it does not fail an unrelated test.
void harness_start(const T_HARNESS_OPTIONS& options) {
  for (int attempt = 1;; ++attempt) {
    // A run left open is closed first, so a test may start again without stopping.
    if (g_h.running) harness_stop();
    if (start_once(options)) return;
    const std::string text = g_h.messages.back().text;
    if (attempt == TEST_WINDOW_TRIES) throw std::runtime_error("start-up ended the program: " + text);
    std::fprintf(stderr, "harness: the first window failed (try %d of %d), trying again\n", attempt, TEST_WINDOW_TRIES);
    test_window_pause(attempt);
    harness_stop();
    test_reconnect();
  }
}

void harness_stop() {
  if (!g_h.running) return;
  // The recording sink is still installed here, so an error during shutdown arrives as an
  // exception and the rest of the cleanup goes on.
  try {
    system_shutdown();
  } catch (const T_HARNESS_EXIT&) {
    // a fatal error in the game's exit hook: already recorded
  }
  input_shutdown();
  texture_destroy_tables();
  // An exception can leave a screen before it undoes its own layers and pauses, so the loops below
  // unwind them to zero.
  event_clear_all();
  while (button_top_layer() >= 0) button_pop_layer();
  while (button_pause_count() > 0) button_resume();
  while (event_pause_count() > 0) event_resume();
  keypad_set_visible(false);
  screen_reset();
  screen_set_present_hook(nullptr);
  system_set_hotkey_windows(nullptr);
  launcher_set_current_game(-1);
  shell() = T_GLYX_SHELL{};
  tick_set_time_source(nullptr);
  plat_timer_set(nullptr);
  sound_fake_remove();
  pad_set_api(nullptr);
  input_set_key_source(nullptr);
  error_set_sink(nullptr);
  // This form of remove_all reports failure through the code and does not throw during teardown.
  std::error_code ignored;
  std::filesystem::remove_all(g_h.home, ignored);
  // Steps left over are dropped without running; their lambdas may refer to locals of the finished
  // test.
  g_h.script.clear();
  g_h.running = false;
}

void harness_key(int key, bool down) {
  g_h.script.push_back({0, [key, down] { input_script_key(key, down); }});
}

void harness_wait(int frames) {
  // A count of zero or less queues nothing.
  if (frames > 0) g_h.script.push_back({frames, nullptr});
}

void harness_tap(int key, int hold_frames) {
  harness_key(key, true);
  // At least one frame lies between down and up, or both would happen in the same present. With a
  // hold of 1, the key goes down in one present and up in the next.
  harness_wait(hold_frames < 1 ? 1 : hold_frames);
  harness_key(key, false);
  harness_wait(1);
}

void harness_pad_tap(int port, int buttons) {
  harness_then([port, buttons] {
    T_PAD_STATE st;
    // Numbered when the step runs, not when it is queued, so packets count up in the order the pad
    // changes happen.
    st.packet = ++g_h.pad_packet;
    st.buttons = uint16_t(buttons);
    pad_fake_set(port, st);
  });
  harness_wait(2);
  harness_then([port] {
    T_PAD_STATE st;
    st.packet = ++g_h.pad_packet;
    pad_fake_set(port, st);
  });
  harness_wait(2);
}

void harness_chord(int modifier, int key) {
  // The modifier goes down in present 1, the key goes down in 2 and up in 3, and the modifier goes
  // up in 4.
  harness_key(modifier, true);
  harness_wait(1);
  harness_tap(key);
  harness_key(modifier, false);
  harness_wait(1);
}

void harness_then(std::function<void()> step) { g_h.script.push_back({0, std::move(step)}); }

bool harness_script_done() { return g_h.script.empty(); }

T_HARNESS_RESULT harness_run(void (*fn)()) {
  T_HARNESS_RESULT r;
  // A T_HARNESS_TIMEOUT is not caught here and reaches the test as an exception.
  try {
    fn();
  } catch (const T_HARNESS_EXIT& e) {
    r.exited = true;
    r.code = e.code;
    r.abandoned = e.abandoned;
  }
  return r;
}

namespace {
// Carries the mode to plain_screen, because harness_run takes a plain function pointer that cannot
// capture it.
int g_loop_mode = 0;

void plain_screen() {
  screen_push_mode(g_loop_mode);
  // Checked before each frame, so an empty script gives no frames at all. An exit thrown inside
  // skips the pop below, and harness_stop resets the screen instead.
  while (!g_h.script.empty()) {
    screen_begin_frame();
    screen_run_ticks(nullptr);
    screen_end_frame();
  }
  screen_pop_mode();
}
}  // namespace

T_HARNESS_RESULT harness_run_frames(int mode) {
  g_loop_mode = mode;
  return harness_run(plain_screen);
}

int harness_frames() { return g_h.frames; }
const std::vector<T_HARNESS_MESSAGE>& harness_messages() { return g_h.messages; }
int harness_exit_calls() { return g_h.exit_calls; }
const std::vector<unsigned>& harness_sleeps() { return g_h.sleeps; }
const std::string& harness_settings_dir() { return g_h.settings; }

std::string harness_text(int x, int y, int length) {
  std::string out;
  const T_GLYX_TEXTGRID* screen = shell().screen;
  for (int i = 0; i < length; ++i) {
    // Without a grid, as after a shutdown, the result is all spaces, so a text comparison fails
    // without a crash.
    uint8_t c = screen ? grid_get_char(screen, x + i, y) : 0;
    out += c ? static_cast<char>(c) : ' ';
  }
  return out;
}

std::string harness_row(int y) { return harness_text(0, y, shell().columns); }

unsigned harness_rgb(ALLEGRO_COLOR c) {
  uint8_t r, g, b;
  colour_to_rgb_bytes(c, r, g, b);
  return (unsigned(r) << 16) | (unsigned(g) << 8) | b;
}

// Unlike harness_text, the colour readers have no blank result for a missing grid, so call them
// while one exists.
unsigned harness_fg(int x, int y) { return harness_rgb(grid_get_fg(shell().screen, x, y)); }
unsigned harness_bg(int x, int y) { return harness_rgb(grid_get_bg(shell().screen, x, y)); }
