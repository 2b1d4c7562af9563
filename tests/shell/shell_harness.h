// The shell in-process for scenario tests: the real start-up, screens and
// frame loop on a scripted keyboard, fake pads, a fake clock and timer, the
// recording sound device and a recording error sink. Presenting draws
// nothing unless asked; every presented frame advances the clock by one
// frame and runs the next step of the script.
//
// Typical use:
//   harness_start();                       // start-up done: program state 1
//   harness_tap(ALLEGRO_KEY_DOWN);         // queue input, one step per frame
//   harness_then([] { EXPECT_EQ(harness_text(12, 4, 5), "Hello"); });
//   T_HARNESS_RESULT r = harness_run(launcher_run);  // until it returns
//   harness_stop();
//
// Pads: plug and script them with platform/pad_fake.h after harness_start
// (then input_refresh_devices()); keys can also be set at once with
// input_script_key. harness_then steps run inside the present, so they see
// the overlays (battery banner, keypad) that the frame drew.
//
// A screen that is still running when the script is used up gets
// frame_limit more frames, then T_HARNESS_TIMEOUT is thrown (never a hang).
// exit() and fatal errors unwind as T_HARNESS_EXIT after the shutdown ran,
// as the real exit would run it; harness_run turns that into its result.
#pragma once
#include <allegro5/allegro.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct T_HARNESS_OPTIONS {
  float frame_seconds = 1.0f / 60.0f;  // clock advance per presented frame
  int frame_limit = 3000;              // frames a run may take once the script is used up
  bool draw = false;                   // really render each present
  std::string config_text;             // glyx.cfg written before start-up ("" = no file)
  bool start = true;                   // run system_startup (false: only the seams)
};

struct T_HARNESS_EXIT {
  int code;
  bool abandoned;  // the fatal-while-exiting path: exit was not run again
};

struct T_HARNESS_TIMEOUT : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct T_HARNESS_RESULT {
  bool exited = false;  // exit() or a fatal error ended the run
  int code = 0;
  bool abandoned = false;
};

// A message box the program showed; number and detail parsed from its text.
struct T_HARNESS_MESSAGE {
  std::string title, text;
  bool fatal = false;
  int number = -1, detail = 0;
};

void harness_start(const T_HARNESS_OPTIONS& options = {});
// Shutdown (if the run did not already), then every seam put back.
void harness_stop();

// Script steps, run in order from the next presented frame on.
void harness_key(int key, bool down);            // a key goes down or up
void harness_tap(int key, int hold_frames = 1);  // down for hold_frames, up, one frame released
void harness_chord(int modifier, int key);       // modifier held around a tap of key
// Pad port's buttons (PAD_BUTTON_* bits) down for two frames, then up for two:
// each change a new packet of the fake pad.
void harness_pad_tap(int port, int buttons);
void harness_wait(int frames);
void harness_then(std::function<void()> step);  // runs at that point of the script
bool harness_script_done();

// Runs a screen function (or system_main) until it returns or exits.
T_HARNESS_RESULT harness_run(void (*fn)());
// A plain screen in the given mode: push, frames (begin, ticks, end) until
// the script is used up, pop.
T_HARNESS_RESULT harness_run_frames(int mode);

int harness_frames();  // frames presented since start
const std::vector<T_HARNESS_MESSAGE>& harness_messages();
int harness_exit_calls();                       // times the sink's exit ran
const std::vector<unsigned>& harness_sleeps();  // ms of every frame sleep
// The settings folder of this run (glyx.cfg lives there), with a slash.
const std::string& harness_settings_dir();

// The screen grid as it is now: text of a row or a span (code 0 as a
// space), and colours as 0xRRGGBB.
std::string harness_row(int y);
std::string harness_text(int x, int y, int length);
unsigned harness_fg(int x, int y);
unsigned harness_bg(int x, int y);
unsigned harness_rgb(ALLEGRO_COLOR c);
// Palette colours as harness_rgb gives them.
constexpr unsigned HARNESS_WHITE = 0xFFFFFF, HARNESS_RED = 0xAB0000, HARNESS_YELLOW = 0xFFFF57, HARNESS_BLACK = 0,
                   HARNESS_GREY = 0x575757;
