/*
 * Formats numbered errors and sends them to the current sink, which shows them and, for fatal
 * ones, ends the program. One flag records that the exit has begun, so a second fatal error goes
 * to abandon instead of running exit again.
 */
#include "runtime/error.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_native_dialog.h>

#include <cstdio>
#include <cstdlib>

// Prints to stderr first, so the text is out before the box waits for the user.
static void error_real_show(const char* title, const char* text, bool fatal) {
  std::fprintf(stderr, "%s: %s\n", title, text);
  std::fflush(stderr);
  ALLEGRO_DISPLAY* display = al_is_system_installed() ? al_get_current_display() : nullptr;
  if (display) al_show_mouse_cursor(display);
  al_show_native_message_box(display, title, "", text, nullptr,
                             fatal ? ALLEGRO_MESSAGEBOX_ERROR : ALLEGRO_MESSAGEBOX_WARN);
  if (display) al_hide_mouse_cursor(display);
}

static void error_real_exit(int code) { std::exit(code); }
// Unlike std::exit, this skips the atexit handlers.
static void error_real_abandon(int code) { std::_Exit(code); }

static const T_GLYX_ERROR_SINK g_real_sink = {error_real_show, error_real_exit, error_real_abandon};
static const T_GLYX_ERROR_SINK* g_sink = &g_real_sink;
static bool g_in_fatal = false;  // exiting: through a fatal error, error_exit or shutdown

const T_GLYX_ERROR_SINK* error_real_sink() { return &g_real_sink; }

void error_set_sink(const T_GLYX_ERROR_SINK* sink) {
  g_sink = sink ? sink : &g_real_sink;
  // Lets a test whose exit unwinds raise another fatal error afterwards.
  g_in_fatal = false;
}

void error_warn(T_GLYX_ERROR number, int detail) {
  char text[ERROR_TEXT_MAX];
  error_format(text, number, detail);
  g_sink->show("Glyphdeck - Error", text, false);
}

void error_fatal(T_GLYX_ERROR number, int detail) {
  char text[ERROR_TEXT_MAX];
  error_format(text, number, detail);
  g_sink->show("Glyphdeck - Fatal Error", text, true);
  if (g_in_fatal) {
    // Already exiting (a shutdown handler failed): exit must not run twice.
    g_sink->abandon(1);
  } else {
    // Set before the call, because shutdown handlers run inside exit and may fail themselves.
    g_in_fatal = true;
    g_sink->exit(1);
  }
  std::_Exit(1);  // a sink's exit that returns still ends the program
}

void error_mark_exiting() { g_in_fatal = true; }

void error_exit(int code) {
  if (g_in_fatal) g_sink->abandon(code);
  g_in_fatal = true;
  g_sink->exit(code);
  std::_Exit(code);
}
