// Start-up, the program state machine, shutdown and the exit paths, run
// in-process through the shell harness.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "games/arenarch/vorn_game.h"
#include "games/mazeburst/kx_run.h"
#include "runtime/config.h"
#include "runtime/display.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/sound_backend_fake.h"
#include "runtime/sound_slots.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell_harness.h"

namespace {

// Checks what start-up leaves behind, how program states lead on or end in a fatal error, and what
// shutdown releases, by running the real shell functions on scripted input. A test queues its
// steps, runs system_main, system_startup or a plain screen through the harness, then inspects the
// result, the recorded messages and shell(). Values that would be gone after the run are copied
// into locals by a queued lambda while the screen is still up. A fatal error comes back as a
// result, so checks can continue after the program has ended. Teardown stops the harness, also
// when an ASSERT leaves a test early.
class ShellRun : public ::testing::Test {
 protected:
  void TearDown() override { harness_stop(); }

  static int fatal_count() {
    int n = 0;
    // Adds 1 for a fatal message and 0 for a plain warning.
    for (const T_HARNESS_MESSAGE& m : harness_messages()) n += m.fatal;
    return n;
  }
};

TEST_F(ShellRun, StartUpOpensTheFirstWindowInTheShortTextMode) {
  harness_start();
  const T_GLYX_SHELL& sh = shell();
  EXPECT_EQ(sh.program_state, PROGRAM_STATE_VIDEO_CONFIG);
  ASSERT_NE(display_get(), nullptr);
  EXPECT_EQ(al_get_display_width(display_get()), 640);
  EXPECT_EQ(al_get_display_height(display_get()), 400);
  ASSERT_NE(sh.screen, nullptr);
  EXPECT_EQ(sh.screen->width, 80);
  EXPECT_EQ(sh.screen->height, 25);
  EXPECT_EQ(sh.rows, 25);
  // Half of the 25 rows, rounded down.
  EXPECT_EQ(sh.half_rows, 12);
  // The window is forced on the copy in force, never on the saved settings.
  ASSERT_NE(sh.config, nullptr);
  ASSERT_NE(sh.saved_config, nullptr);
  EXPECT_EQ(sh.config->windowed_mode, 1);
  EXPECT_EQ(sh.config->windowed.xres, 640);
  EXPECT_EQ(sh.config->windowed.autores, 0);
  // No glyx.cfg was written for this run, so this is the default, while the copy in force above
  // was changed to 0.
  EXPECT_EQ(sh.saved_config->windowed.autores, 1);
  EXPECT_EQ(sh.button_count, SHELL_BUTTON_COUNT);
  ASSERT_NE(sh.keypad_page, nullptr);
  ASSERT_NE(sh.keypad_backing, nullptr);
  EXPECT_EQ(sh.keypad_backing->width, sh.keypad_page->width);
  EXPECT_EQ(sh.keypad_backing->height, sh.keypad_page->height);
  EXPECT_EQ(rng_stream(), 0);
  EXPECT_EQ(screen_mode_depth(), 0);
  EXPECT_EQ(fatal_count(), 0);
  // Both folders exist; documents end in "My Games/Glyphdeck".
  EXPECT_TRUE(std::filesystem::is_directory(al_path_cstr(sh.settings_path, '/')));
  const std::string documents = al_path_cstr(sh.documents_path, '/');
  EXPECT_TRUE(std::filesystem::is_directory(documents));
  // The closing slash is part of the match because Allegro ends a directory path with the
  // separator it is given.
  EXPECT_NE(documents.find("/My Games/Glyphdeck/"), std::string::npos) << documents;
  EXPECT_EQ(std::string(system_settings_file("glyx.cfg")), harness_settings_dir() + "glyx.cfg");
}

TEST_F(ShellRun, SavedSettingsAreReadButTheFirstWindowIsAlways640By400) {
  T_HARNESS_OPTIONS o;
  // The file asks for no window and for 1280 by 800, so a 640-wide display shows that neither
  // request reached the first window.
  o.config_text = "[General]\nwindowed_mode = 0\nlastgame_id = 1\n[Windowed]\nautores = 0\nxres = 1280\nyres = 800\n";
  harness_start(o);
  EXPECT_EQ(shell().saved_config->lastgame_id, 1);
  EXPECT_EQ(shell().saved_config->windowed_mode, 0);
  EXPECT_EQ(al_get_display_width(display_get()), 640);
  // The copy in force carries this value from the file too, so forcing the window does not discard
  // it.
  EXPECT_EQ(shell().config->lastgame_id, 1);
}

TEST_F(ShellRun, FirstWindowBeginsTheTimerPeriodOfItsSyncMode) {
  // The first window is the windowed block, so its sync mode comes from there.
  const struct {
    const char* config;
    uint32_t period;
  } cases[] = {
      {"", 0},
      {"[Windowed]\nsyncmode = 1\n", 5},
      {"[Windowed]\nsyncmode = 3\n[Fullscreen]\nsyncmode = 1\n", 25},
  };
  // In the last case the two blocks disagree: the fullscreen value 1 would give 5, as in the
  // second case, so a period of 25 can only come from the windowed block.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    T_HARNESS_OPTIONS o;
    o.config_text = c.config;
    harness_start(o);
    EXPECT_EQ(tick_timer_period(), c.period);
    harness_stop();
    EXPECT_EQ(tick_timer_period(), 0u);  // shutdown ends it
  }
}

TEST_F(ShellRun, StatesOutsideTheTableEndInError5) {
  struct Case {
    int32_t state;
    int number;
  } cases[] = {{103, ERROR_PROGRAM_STATE},
               {6, ERROR_PROGRAM_STATE},
               {-1, ERROR_PROGRAM_STATE},
               {PROGRAM_STATE_VORN, ERROR_PROGRAM_STATE},
               {PROGRAM_STATE_KX, ERROR_PROGRAM_STATE}};
  for (const Case& c : cases) {
    harness_start();
    // Has to follow harness_start, which installs the program entries again for each case.
    system_clear_program_entries();  // a game state with no entry is unknown too
    shell().program_state = c.state;
    T_HARNESS_RESULT r = harness_run([] { system_main(); });
    EXPECT_TRUE(r.exited) << c.state;
    EXPECT_EQ(r.code, 1) << c.state;
    EXPECT_FALSE(r.abandoned) << c.state;
    EXPECT_EQ(harness_exit_calls(), 1) << c.state;
    // Stops the test here if nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(harness_messages().empty());
    const T_HARNESS_MESSAGE& m = harness_messages().back();
    EXPECT_TRUE(m.fatal);
    EXPECT_EQ(m.title, "Glyphdeck - Fatal Error");
    EXPECT_EQ(m.number, c.number) << c.state;
    // The offending state is the second number of the message. For state -1 the parsed detail is
    // -1, which differs from the 0 a message without numbers would keep.
    EXPECT_EQ(m.detail, c.state);
    // The shutdown ran on the way out.
    EXPECT_EQ(shell().screen, nullptr);
    EXPECT_EQ(display_get(), nullptr);
    // The run has already shut the shell down, so the next case needs a complete new start.
    harness_stop();
  }
}

TEST_F(ShellRun, InstalledTableRunsArenarchUpToItsTitle) {
  harness_start();
  screen_set_text_mode(0, 0);  // the launcher's long mode
  launcher_set_current_game(0);
  shell().program_state = PROGRAM_STATE_VORN;
  bool title_seen = false;
  harness_wait(3);
  harness_then([&] {
    // Read during the present, while the title is on the grid; by the time the run returns, the
    // launcher has taken over.
    title_seen = harness_text(19, 43, 10) == "New Career";
    shell().quit_request = 1;  // the title takes it as its leave
  });
  // Gives the program frames to get from the title to the launcher, so that Escape is meant for
  // the launcher.
  harness_wait(5);
  harness_tap(ALLEGRO_KEY_ESCAPE);  // the launcher leaves on Cancel
  const T_HARNESS_RESULT r = harness_run([] { system_main(); });
  // Leaving the launcher makes system_main return normally, without going through the sink's exit.
  EXPECT_FALSE(r.exited);
  EXPECT_TRUE(title_seen);
  EXPECT_TRUE(harness_messages().empty());
  harness_stop();
}

// glyx.cfg asks for a window no desktop holds: Apply opens the automatic
// window instead (the first flip of the huge one overran its image), the
// program goes on to the launcher, and the launcher's save keeps the fallback.
TEST_F(ShellRun, WindowLargerThanTheDesktopOpensAtTheAutomaticSizeAndReachesTheLauncher) {
  T_HARNESS_OPTIONS o;
  o.config_text = "[General]\nwindowed_mode=1\n[Windowed]\nautores=0\nxres=32767\nyres=32767\n";
  harness_start(o);
  ASSERT_EQ(shell().saved_config->windowed.xres, 32767);  // the video screen shows it as typed
  // Start values that no successful run produces, so the checks fail if the lambda below is never
  // reached.
  int32_t state = -1, width = 0, height = 0;
  float letterbox_w = 0;
  harness_wait(2);
  harness_tap(ALLEGRO_KEY_ENTER);  // Apply: the cursor starts on it
  harness_wait(3);
  harness_tap(ALLEGRO_KEY_SPACE);  // the notice before the title
  harness_wait(3);
  harness_tap(ALLEGRO_KEY_SPACE);  // the title
  harness_wait(3);
  // Taken before Escape is sent, while the launcher and its display are certainly there.
  harness_then([&] {
    state = shell().program_state;
    width = al_get_display_width(display_get());
    height = al_get_display_height(display_get());
    letterbox_w = shell().config->windowed.letterbox_w;
  });
  harness_tap(ALLEGRO_KEY_ESCAPE);  // the launcher leaves on Cancel
  const T_HARNESS_RESULT r = harness_run([] { system_main(); });
  ASSERT_FALSE(r.exited) << (harness_messages().empty() ? "" : harness_messages().back().text);
  EXPECT_EQ(state, PROGRAM_STATE_LAUNCHER);
  // Worked out with the program's own sizing calls, because the result depends on the desktop of
  // the machine that runs the test.
  T_GLYX_VIDEO_MODE automatic;  // the window the desktop gives
  automatic.apply_auto_size();
  automatic.fit_window();
  EXPECT_EQ(width, automatic.xres);
  EXPECT_EQ(height, automatic.yres);
  EXPECT_FLOAT_EQ(letterbox_w, float(automatic.xres));
  EXPECT_TRUE(harness_messages().empty());
  std::ifstream saved(harness_settings_dir() + "glyx.cfg");
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  // Later searches begin at this block, so an autores line in a block before it cannot match.
  const size_t windowed = text.find("[Windowed]");
  ASSERT_NE(windowed, std::string::npos) << text;
  // Both searches stopping at the same place means the first autores entry after the heading
  // begins with the value 1.
  EXPECT_EQ(text.find("autores=1", windowed), text.find("autores=", windowed)) << text;
  EXPECT_EQ(text.find("32767"), std::string::npos) << text;
}

TEST_F(ShellRun, AudioThatCannotStartWarnsOnceAndTheSystemRunsSilently) {
  T_HARNESS_OPTIONS o;
  // Installs the fakes but leaves out start-up, so the sound failure can be arranged before
  // system_startup is run by hand below.
  o.start = false;
  harness_start(o);
  // Set after harness_start, which installs the fake sound device.
  sound_fake.fail_install = true;
  ASSERT_FALSE(harness_run(system_startup).exited);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_VIDEO_CONFIG);
  EXPECT_EQ(shell().no_sound, 1);
  EXPECT_FALSE(sound_ready());
  ASSERT_EQ(harness_messages().size(), 1u);
  EXPECT_EQ(harness_messages()[0].number, ERROR_SOUND_INIT);
  EXPECT_EQ(harness_messages()[0].title, "Glyphdeck - Error");
  EXPECT_FALSE(harness_messages()[0].fatal);
  EXPECT_EQ(sound_fake.samples, 0);
}

// These two are at file level because the exit hook is a lambda without captures.
int g_cleanups = 0;
bool g_screen_alive = false;

TEST_F(ShellRun, FatalErrorInsideAGameRunsItsExitHookFirst) {
  harness_start();
  // Reset here so that the count is right when the test is repeated in one process.
  g_cleanups = 0;
  system_set_exit_hook([] {
    g_cleanups++;
    // Stays false if the hook runs after the grid or the settings were freed, so it checks the
    // order inside the shutdown.
    g_screen_alive = shell().screen != nullptr && shell().config != nullptr;
  });
  T_HARNESS_RESULT r = harness_run([] { error_fatal(ERROR_VORN_PAGES, 1203); });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(g_cleanups, 1);
  EXPECT_TRUE(g_screen_alive);
  EXPECT_EQ(harness_exit_calls(), 1);
}

void fail_in_exit_hook() {
  EXPECT_NE(shell().screen, nullptr);  // the game cleans up before the shell frees anything
  // Raised while a shutdown is already running, so the sink's abandon function ends the run in
  // place of a second exit.
  error_fatal(ERROR_DISPLAY_EVENTS, 7);
}

TEST_F(ShellRun, FatalErrorInsideShutdownDoesNotRunExitAgain) {
  harness_start();
  system_set_exit_hook(fail_in_exit_hook);
  harness_wait(2);
  // Alt+F4 makes the frame loop exit. The exit starts the shutdown, which calls the hook, and the
  // hook fails.
  harness_chord(ALLEGRO_KEY_ALT, ALLEGRO_KEY_F4);
  T_HARNESS_RESULT r = harness_run_frames(0);
  EXPECT_TRUE(r.exited);
  EXPECT_TRUE(r.abandoned);
  EXPECT_EQ(r.code, 1);
  // Stays at 1: the first exit was counted before its shutdown began, and the abandon path does
  // not count.
  EXPECT_EQ(harness_exit_calls(), 1);
  ASSERT_FALSE(harness_messages().empty());
  EXPECT_EQ(harness_messages().back().number, ERROR_DISPLAY_EVENTS);
  EXPECT_EQ(harness_messages().back().detail, 7);
}

int g_hook_calls = 0;

TEST_F(ShellRun, ExitHookRunsOnceWhenShutdownIsEnteredAgain) {
  harness_start();
  g_hook_calls = 0;
  system_set_exit_hook([] { g_hook_calls++; });
  system_shutdown();
  // A second shutdown is a normal case: harness_stop calls it even when the program's own exit has
  // already done so.
  system_shutdown();
  EXPECT_EQ(g_hook_calls, 1);
  EXPECT_EQ(shell().config, nullptr);
  EXPECT_EQ(shell().keypad_page, nullptr);
}

TEST_F(ShellRun, ReturnStateRebindsTheShellButtonsAndSelectsTheLongTextMode) {
  harness_start();
  T_GLYX_CTLMAP_ROW rows[1], defaults[1];
  defaults[0].set(20, "Test Action", false);
  defaults[0].key[0] = ALLEGRO_KEY_F5;
  rows[0] = defaults[0];
  system_install_game_mappings(1, rows, defaults);
  // Gives the shell a game's button count and one mapping, so the checks after the run can tell
  // that both were taken back.
  system_bind_buttons(28);
  EXPECT_EQ(shell().button_count, 28);
  shell().program_state = PROGRAM_STATE_RETURN;
  // The launcher leaves on Cancel.
  harness_wait(5);
  harness_tap(ALLEGRO_KEY_ESCAPE);
  T_HARNESS_RESULT r = harness_run([] { system_main(); });
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(shell().program_state, PROGRAM_STATE_EXIT);
  EXPECT_EQ(shell().button_count, SHELL_BUTTON_COUNT);
  EXPECT_EQ(shell().mapping_count, 0);
  EXPECT_EQ(ctlmap_count(), 0);
  // Start-up left 25 rows, so 50 shows that the return state changed the text mode.
  EXPECT_EQ(shell().rows, 50);
  EXPECT_EQ(shell().screen->height, 50);
}

TEST_F(ShellRun, BindButtonsWithANegativeCountKeepsTheCount) {
  harness_start();
  system_bind_buttons(27);
  // With 27 set just before, the check can tell a kept count from one overwritten with -1.
  system_bind_buttons(-1);
  EXPECT_EQ(shell().button_count, 27);
}

}  // namespace
