// The audio, controls and mappings windows run in the shell harness: keys
// in, the screen, the settings and the files out.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/grid_draw.h"
#include "platform/pad_fake.h"
#include "program/main_programs.h"
#include "runtime/config.h"
#include "runtime/ctlmap.h"
#include "runtime/error_list.h"
#include "runtime/input.h"
#include "runtime/input_keys_script.h"
#include "runtime/input_pad.h"
#include "runtime/sound_backend_fake.h"
#include "runtime/sound_slots.h"
#include "shell/launcher.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_windows.h"
#include "shell_harness.h"

namespace {

// Every cell of the screen different from its neighbours.
void fill_screen() {
  // The letter moves on by 1 per column and by 3 per row, so cells side by side or one above the
  // other differ: (1, 2) holds 'A' + 7 = 'H'. On 80 x 50 cells the largest colour byte is 49 * 5 =
  // 245, so none overflows.
  T_GLYX_TEXTGRID* s = shell().screen;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x)
      grid_set_cell(s, x, y, static_cast<uint8_t>('A' + (x + 3 * y) % 26), colour_from_rgb_bytes(x * 3, y * 5, 200),
                    colour_from_rgb_bytes(10, x * 2, y * 4));
}

// Works the pattern of fill_screen out again instead of keeping a copy of the screen, so the two
// formulas must change together. 0 means the window put back each character and both its colours.
int screen_differences() {
  const T_GLYX_TEXTGRID* s = shell().screen;
  int n = 0;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      ALLEGRO_COLOR fg = grid_get_fg(s, x, y), bg = grid_get_bg(s, x, y), wf = colour_from_rgb_bytes(x * 3, y * 5, 200),
                    wb = colour_from_rgb_bytes(10, x * 2, y * 4);
      // The whole || chain is one 0 or 1, so a cell with several differences still counts once.
      // The colours are compared exactly, which is why the expected ones come from the same call
      // with the same arguments.
      n += grid_get_char(s, x, y) != static_cast<uint8_t>('A' + (x + 3 * y) % 26) || fg.r != wf.r || fg.g != wf.g ||
           fg.b != wf.b || bg.r != wb.r || bg.g != wb.g || bg.b != wb.b;
    }
  return n;
}

int fatal_count() {
  int n = 0;
  for (const T_HARNESS_MESSAGE& m : harness_messages()) n += m.fatal;
  return n;
}

// A fatal message with the same number does not count, so a test can tell a warning the program
// survives from an error that ends it.
bool has_warning(T_GLYX_ERROR number) {
  for (const T_HARNESS_MESSAGE& m : harness_messages())
    if (!m.fatal && m.number == number) return true;
  return false;
}

// Reads the file into a fresh object, so a test sees what was really written and not the settings
// in memory. EXPECT is used because ASSERT cannot return from a function with a result; after a
// failed load the caller still gets c.
T_GLYX_CONFIG saved_settings() {
  T_GLYX_CONFIG c;
  EXPECT_EQ(c.load((harness_settings_dir() + "glyx.cfg").c_str()), 1);
  return c;
}

// The tests call start themselves, not through SetUp, because some need their own settings text.
// TearDown stops the harness even when an ASSERT leaves a test early.
class WindowRun : public ::testing::Test {
 protected:
  // The order matters: shell().screen comes from the started harness, and the pattern goes on
  // after the text mode is set, as the last thing before the test's own steps.
  void start(const std::string& config = "") {
    T_HARNESS_OPTIONS o;
    o.config_text = config;
    harness_start(o);
    screen_set_text_mode(0, 0);
    fill_screen();
  }
  void TearDown() override { harness_stop(); }
};

// The audio window sits at (15, 14) of the 80 x 50 screen.
constexpr int AL = 15, AT = 14;

// The wait, tap and then calls queue a script; harness_run opens the window and plays it. The
// volume goes 80, 85, 90, 95, 100 in four steps, stays there on the fifth, and one step back gives
// the 95 checked at the end.
TEST_F(WindowRun, AudioVolumeChangesAreWrittenAndTheScreenComesBack) {
  start();
  ASSERT_EQ(shell().config->audio.volume, 80);
  harness_wait(2);
  harness_then([] {
    EXPECT_NE(harness_text(AL, AT, 50).find("Audio Settings"), std::string::npos);
    // The trailing space matters: the field is three wide, and "MAX" later fills it.
    EXPECT_EQ(harness_text(AL + 44, AT + 2, 3), "80 ");
    EXPECT_EQ(harness_bg(AL + 3, AT + 2), 0xAB0000u);  // volume highlighted first
    // Cell (0, 0) was filled with blue (0, 0, 200) on (10, 0, 0), so the grey and the black show
    // that dimming replaces the colours instead of scaling them.
    EXPECT_EQ(harness_fg(0, 0), 0x2B2B2Bu);            // dimmed behind the window
    EXPECT_EQ(harness_bg(0, 0), 0x000000u);
  });
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_then([] {
    EXPECT_EQ(harness_text(AL + 44, AT + 2, 3), "MAX");
    EXPECT_EQ(harness_text(AL + 40, AT + 2, 1), "\xfe");
  });
  // A volume that went past the end or wrapped round would not be at 95 after the next key.
  harness_tap(ALLEGRO_KEY_RIGHT);  // already at the end
  harness_tap(ALLEGRO_KEY_LEFT);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_then([] { EXPECT_NE(harness_text(AL + 3, AT + 10, 42).find("PC Speaker"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_SPACE);  // effects mode
  harness_then([] { EXPECT_EQ(harness_text(AL + 36, AT + 6, 9), "Authentic"); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  T_HARNESS_RESULT r = harness_run(ui_audio_window);
  EXPECT_FALSE(r.exited);
  // The checks inside the script run only when their step is reached. Without this line a window
  // that closed too early would skip them and the test would still pass.
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(screen_differences(), 0);
  // Depth 0 means the window gave back the screen mode it took.
  EXPECT_EQ(screen_mode_depth(), 0);
  EXPECT_EQ(shell().config->audio.volume, 95);
  EXPECT_EQ(shell().config->audio.multichannel, 0);
  EXPECT_TRUE(sound_single_channel());
  T_GLYX_CONFIG c = saved_settings();
  EXPECT_EQ(c.audio.volume, 95);
  EXPECT_EQ(c.audio.multichannel, 0);
}

// No keys are queued: the window must return before it draws a frame, which the unchanged frame
// count shows.
TEST_F(WindowRun, AudioWindowStaysShutWithoutAudio) {
  start();
  shell().no_sound = 1;
  int before = harness_frames();
  harness_run(ui_audio_window);
  EXPECT_EQ(harness_frames(), before);
  EXPECT_EQ(screen_differences(), 0);
}

// RIGHT walks 48000, 96000, then from 0 to 44100. The refused 96000 is stored as 0, automatic, and
// not as the 48000 obtained, so the next step starts from 0.
TEST_F(WindowRun, AFrequencyTheDeviceCannotGiveFallsBackToAutomatic) {
  start("[Audio]\nfrequency = 48000\n");  // the fake gives at most 48000
  ASSERT_EQ(sound_frequency(), 48000);
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_then([] { EXPECT_EQ(harness_text(AL + 40, AT + 4, 5), "48000"); });
  harness_tap(ALLEGRO_KEY_RIGHT);  // 96000 asked for, 48000 obtained
  harness_then([] {
    EXPECT_EQ(shell().config->audio.frequency, 0);
    EXPECT_EQ(harness_text(AL + 23, AT + 4, 22), "Auto (Detected: 48000)");
  });
  harness_tap(ALLEGRO_KEY_RIGHT);  // 0 -> 44100
  harness_then([] { EXPECT_EQ(shell().config->audio.frequency, 44100); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_audio_window);
  EXPECT_EQ(sound_frequency(), 44100);
  EXPECT_EQ(saved_settings().audio.frequency, 44100);
  EXPECT_EQ(fatal_count(), 0);
}

// RIGHT asks for 48000, and the automatic rate is 48000 too, so sound_frequency alone cannot tell
// success from fallback. The stored 0 and the warning can.
TEST_F(WindowRun, AFailedRestartWarnsAndGoesOnAtTheAutomaticRate) {
  start("[Audio]\nfrequency = 44100\n");
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_then([] { sound_fake.fail_mixers = 1; });  // the next restart fails once
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_then([] {
    EXPECT_TRUE(has_warning(ERROR_SOUND_REINIT));
    EXPECT_EQ(shell().config->audio.frequency, 0);
    EXPECT_TRUE(sound_ready());
    EXPECT_EQ(sound_frequency(), 48000);
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  T_HARNESS_RESULT r = harness_run(ui_audio_window);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(fatal_count(), 0);
  EXPECT_EQ(shell().no_sound, 0);
  EXPECT_EQ(saved_settings().audio.frequency, 0);
}

// Unlike the fail_mixers count in the test above, fail_mixer stays set, so the second start at the
// automatic rate fails as well. The result is a warning and no_sound = 1, with the window still
// closing normally and the screen restored.
TEST_F(WindowRun, ADeviceThatCannotStartAgainLeavesTheProgramSilentNotEnded) {
  start();
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_then([] { sound_fake.fail_mixer = true; });
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  T_HARNESS_RESULT r = harness_run(ui_audio_window);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(has_warning(ERROR_SOUND_REINIT));
  EXPECT_EQ(fatal_count(), 0);
  EXPECT_EQ(shell().no_sound, 1);
  EXPECT_FALSE(sound_ready());
  EXPECT_EQ(screen_differences(), 0);
}

// The controls window (60 x 15) sits at (10, 17).
constexpr int CL = 10, CT = 17;

TEST_F(WindowRun, ControlsChooseADeviceEvenWithoutAudio) {
  start();
  shell().no_sound = 1;  // nothing to do with the controls window
  harness_wait(2);
  harness_then([] {
    EXPECT_NE(harness_text(CL, CT, 60).find("Controls"), std::string::npos);
    EXPECT_EQ(harness_bg(CL + 46, CT + 13), 0xAB0000u);  // the cursor starts on close
    EXPECT_EQ(harness_text(CL + 47, CT + 9, 8), "Keyboard");
  });
  harness_tap(ALLEGRO_KEY_UP);    // onto the device in use: the keyboard
  // The device row wraps round: left of the keyboard is pad 4, and right of pad 4 is the keyboard
  // again.
  harness_tap(ALLEGRO_KEY_LEFT);  // left of the keyboard: pad 4
  harness_then([] { EXPECT_EQ(harness_bg(CL + 45, CT + 4), 0xAB0000u); });
  harness_tap(ALLEGRO_KEY_ENTER);  // a pad that is not connected can be chosen
  harness_then([] {
    EXPECT_EQ(harness_text(CL + 35, CT + 9, 20), "XInput Controller #4");
    EXPECT_EQ(harness_text(CL + 43, CT + 10, 12), "Disconnected");
  });
  // This moves the highlight without choosing; pad 4 stays selected because ENTER is not pressed
  // on the keyboard.
  harness_tap(ALLEGRO_KEY_RIGHT);  // pad 4, right: the keyboard
  harness_then([] { EXPECT_EQ(harness_bg(CL + 5, CT + 4), 0xAB0000u); });
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_ENTER);  // close
  T_HARNESS_RESULT r = harness_run(ui_controls_window);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(screen_differences(), 0);
  // Pad n is stored as n + 4: pad 4 gives 8 here, and the 6 in the next test shows as controller
  // #2.
  EXPECT_EQ(shell().config->input.selected_device, 8);
  EXPECT_EQ(saved_settings().input.selected_device, 8);
}

TEST_F(WindowRun, ConfigureAPadThenCancelTwice) {
  start();
  // The fake counts pads from 0, so index 1 is controller #2. The refresh must follow the plug for
  // the input code to notice the pad before the window opens.
  pad_fake_plug(1, false, PAD_BATTERY_MEDIUM);
  input_refresh_devices();
  shell().config->input.selected_device = 6;
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_LEFT);   // configure
  harness_tap(ALLEGRO_KEY_SPACE);  // opens the controller page
  harness_then([] {
    EXPECT_NE(harness_text(CL, CT + 2, 60).find("XInput Controller #2"), std::string::npos);
    EXPECT_EQ(harness_text(CL + 47, CT + 9, 8), "OK [**.]");
  });
  harness_tap(ALLEGRO_KEY_SPACE);  // item 0: swap sticks
  // ESCAPE leaves the controller page but keeps the swapped sticks; the second one closes the
  // controls window, and the setting still reaches the file.
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_then([] { EXPECT_NE(harness_text(CL, CT, 60).find("Controls"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_run(ui_controls_window);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(screen_differences(), 0);
  EXPECT_EQ(shell().config->input.swap_sticks, 1);
  EXPECT_EQ(saved_settings().input.swap_sticks, 1);
}

// A game's control map: a direction group and two single actions.
struct GameRows {
  // The window edits rows in place, and defaults is what its Defaults entry copies from. The tests
  // read both after the run, so a GameRows must outlive harness_run.
  T_GLYX_CTLMAP_ROW rows[3], defaults[3];
  GameRows() {
    // A group is described by one code, not by single keys: key 0 here is what the window shows as
    // "Arrows". The numbers jump from 19 to 23, which leaves four for the directions.
    defaults[0].set(19, "Move", true);
    defaults[0].key[0] = 0;
    defaults[0].pad[0] = 0;
    defaults[1].set(23, "Fire", false);
    defaults[1].key[0] = ALLEGRO_KEY_SPACE;
    defaults[1].pad[0] = 14;
    defaults[2].set(24, "Pause", false);
    defaults[2].key[0] = ALLEGRO_KEY_P;
    // The rows start equal to the defaults; a test that wants a player's own key changes rows
    // before install.
    for (int i = 0; i < 3; ++i) rows[i] = defaults[i];
  }
  void install() {
    launcher_set_current_game(GAME_VORN);
    system_install_game_mappings(3, rows, defaults);
    // 25 is one past 24, the highest button number in the rows.
    system_bind_buttons(25);
  }
};

std::string map_file() { return system_settings_file("vorn_controls.map"); }

// The file is plain 64-byte records without a header: row 1 is bytes 64 to 127 and needs at least
// 128 bytes. With a missing or shorter file nothing is decoded and a default row comes back, so
// nothing is read past the end.
T_GLYX_CTLMAP_ROW file_row(int i) {
  std::ifstream in(map_file(), std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), {});
  T_GLYX_CTLMAP_ROW r;
  if (b.size() >= static_cast<size_t>(64 * (i + 1)))
    ctlmap_decode(reinterpret_cast<const uint8_t*>(b.data()) + 64 * i, &r);
  return r;
}

// The mappings window, 74 x 16 for three rows, sits at (3, 17).
constexpr int MAP_LEFT = 3, MAP_TOP = 17;

TEST_F(WindowRun, RemapAKeyAndFindItInTheFile) {
  start();
  GameRows g;
  g.install();
  harness_wait(2);
  harness_then([] {
    EXPECT_EQ(harness_text(MAP_LEFT + 3, MAP_TOP + 2, 22), "Current Game: Arenarch");
    EXPECT_EQ(harness_text(MAP_LEFT + 3, MAP_TOP + 6, 4), "Fire");
    EXPECT_EQ(harness_text(MAP_LEFT + 25, MAP_TOP + 6, 6), " Space");
    EXPECT_EQ(harness_text(MAP_LEFT + 25, MAP_TOP + 5, 6), "Arrows");
    EXPECT_EQ(harness_bg(MAP_LEFT + 63, MAP_TOP + 3 + 11), 0xAB0000u);  // Done, on the menu line
  });
  // The cursor opens on Done in the menu line; DOWN goes from there to the first row, "Move", and
  // then to "Fire".
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_DOWN);   // "Fire"
  harness_tap(ALLEGRO_KEY_RIGHT);  // key slot 2
  harness_tap(ALLEGRO_KEY_ENTER);
  // The capture box has to be open before K is pressed, or the key would go to the mappings
  // window.
  harness_wait(3);
  harness_then([] { EXPECT_NE(harness_row(24).find("Press the new key"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_K);
  harness_wait(3);
  harness_then([] { EXPECT_EQ(harness_text(MAP_LEFT + 33, MAP_TOP + 6, 6), "     K"); });
  // Two steps up lead from "Fire" over "Move" back to the menu line, where Done is still the
  // chosen entry.
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_ENTER);  // done
  T_HARNESS_RESULT r = harness_run(ui_mappings_window);
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(screen_differences(), 0);
  EXPECT_EQ(g.rows[1].key[1], ALLEGRO_KEY_K);
  T_GLYX_CTLMAP_ROW f = file_row(1);
  EXPECT_STREQ(f.name, "Fire");
  EXPECT_EQ(f.key[0], ALLEGRO_KEY_SPACE);
  EXPECT_EQ(f.key[1], ALLEGRO_KEY_K);
  // The logical buttons are bound again: K now drives "Fire".
  input_script_key(ALLEGRO_KEY_K, true);
  // The scripted key reaches the logical buttons only through a poll.
  input_poll(0.01f);
  EXPECT_TRUE(input_button_held(23));
  input_script_key(ALLEGRO_KEY_K, false);
}

TEST_F(WindowRun, ACaptureThatTimesOutChangesNothing) {
  start();
  GameRows g;
  g.install();
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_ENTER);
  // Box at (19, 22); the seconds at column 19 + 39 of row 24, once a second.
  auto seen = std::make_shared<std::string>();
  // 360 frames are six seconds at 60 a second, one more than the count from 5 down to 1.
  for (int i = 0; i < 6 * 60; ++i) {
    harness_wait(1);
    harness_then([seen] {
      std::string c = harness_text(19 + 39, 24, 1);
      // A digit stands for about 60 frames but is added once, when it differs from the last one.
      // After the box closes the same cell shows other text, so the test searches for "54321"
      // instead of comparing the whole string.
      if (c != " " && (seen->empty() || seen->back() != c[0])) *seen += c;
    });
  }
  harness_then([&g] { EXPECT_EQ(g.rows[1].key[0], ALLEGRO_KEY_SPACE); });  // the time ran out: kept
  harness_tap(ALLEGRO_KEY_ESCAPE);                                         // back on the window: cancel clears the slot
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(ui_mappings_window);
  EXPECT_NE(seen->find("54321"), std::string::npos) << *seen;
  // -1 marks an empty slot. ESCAPE on a row clears the slot, while on the menu line it reverts and
  // closes.
  EXPECT_EQ(g.rows[1].key[0], -1);  // unchanged by the capture, then cleared by cancel
  EXPECT_EQ(file_row(1).key[0], -1);
}

TEST_F(WindowRun, ControllerSlotWithoutAPadShowsTheNotice) {
  start();
  GameRows g;
  g.install();
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_DOWN);
  // The six slots of a row wrap: 0 to 2 are keys, 3 to 5 the controller. LEFT from 0 lands on 5,
  // which is pad[2].
  harness_tap(ALLEGRO_KEY_LEFT);  // controller slot 3
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(3);
  harness_then([] { EXPECT_NE(harness_row(23).find("not connected"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(3);
  harness_then([&g] {  // before any revert: the notice changed nothing
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g.rows[1].pad[s], g.defaults[1].pad[s]) << s;
  });
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_ESCAPE);  // cancel on the menu line: revert and close
  harness_run(ui_mappings_window);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(g.rows[1].pad[2], g.defaults[1].pad[2]);
  EXPECT_EQ(g.rows[1].pad[0], 14);
  // Nothing changed, and the file is written all the same.
  EXPECT_EQ(file_row(1).pad[0], 14);
  EXPECT_EQ(file_row(2).key[0], ALLEGRO_KEY_P);
}

TEST_F(WindowRun, PadCaptureStoresThePadCode) {
  start();
  pad_fake_plug(0, true);
  input_refresh_devices();
  GameRows g;
  g.install();
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_DOWN);
  harness_tap(ALLEGRO_KEY_LEFT);
  // From slot 0 the two steps go to 5 and then 4, and 4 - 3 gives pad[1].
  harness_tap(ALLEGRO_KEY_LEFT);  // controller slot 2 (index 4)
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(3);
  harness_then([] {
    T_PAD_STATE s;
    s.thumb_ry = 30000;  // right stick up
    pad_fake_set(0, s);
  });
  harness_wait(2);
  // The stick is centred again before the script goes on, so that it is not still held up when the
  // window takes input again.
  harness_then([] { pad_fake_set(0, T_PAD_STATE{}); });
  harness_wait(3);
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_UP);
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(ui_mappings_window);
  EXPECT_EQ(g.rows[1].pad[1], 4);  // RSUp
  EXPECT_EQ(file_row(1).pad[1], 4);
}

TEST_F(WindowRun, RevertUndoesAndDefaultsRestore) {
  start();
  GameRows g;
  // Q differs from the default P, so the test can tell Revert, which brings back Q, from Defaults,
  // which brings P.
  g.rows[2].key[0] = ALLEGRO_KEY_Q;  // the player's own key from the file
  g.install();
  harness_wait(2);
  // UP from the menu line wraps to the last row, and DOWN from the last row wraps back to the menu
  // line.
  harness_tap(ALLEGRO_KEY_UP);      // "Pause"
  harness_tap(ALLEGRO_KEY_ESCAPE);  // cleared
  harness_tap(ALLEGRO_KEY_DOWN);    // menu line, on Done
  harness_tap(ALLEGRO_KEY_LEFT);    // Revert
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_then([&g] { EXPECT_EQ(g.rows[2].key[0], ALLEGRO_KEY_Q); });
  harness_tap(ALLEGRO_KEY_LEFT);  // Defaults
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_then([&g] { EXPECT_EQ(g.rows[2].key[0], ALLEGRO_KEY_P); });
  harness_tap(ALLEGRO_KEY_LEFT);  // Help
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(3);
  harness_then([] { EXPECT_NE(harness_row(14 + 5).find("Choose an action"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(3);
  // Going left the menu runs Done, Revert, Defaults, Help and then Done again. The run ends after
  // Defaults, so the file must hold P and not the player's Q.
  harness_tap(ALLEGRO_KEY_LEFT);  // Done
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_run(ui_mappings_window);
  EXPECT_TRUE(harness_script_done());
  EXPECT_EQ(screen_differences(), 0);
  EXPECT_EQ(file_row(2).key[0], ALLEGRO_KEY_P);
}

TEST_F(WindowRun, F4OpensTheMappingsOnlyWhileAGameMapIsInstalled) {
  start();
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_F4);
  harness_wait(2);
  harness_then([] { EXPECT_EQ(screen_differences(), 0); });
  // install acts at once while the keys are only queued. The first script must be played here, or
  // its F4 would come after the map is installed.
  harness_run_frames(0);
  GameRows g;
  g.install();
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_F4);
  harness_wait(3);
  harness_then([] { EXPECT_NE(harness_row(MAP_TOP).find("Key Mappings"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_F2);
  harness_wait(3);
  harness_then([] { EXPECT_NE(harness_row(AT).find("Audio Settings"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_F3);
  harness_wait(3);
  harness_then([] { EXPECT_NE(harness_row(CT).find("Controls"), std::string::npos); });
  harness_tap(ALLEGRO_KEY_ESCAPE);
  harness_wait(2);
  // This is read while the frames still run, unlike the 0 checked after harness_run in the audio
  // test. A mode left behind by one of the three windows would make it higher.
  harness_then([] { EXPECT_EQ(screen_mode_depth(), 1); });
  T_HARNESS_RESULT r = harness_run_frames(0);
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(fatal_count(), 0);
}

}  // namespace
