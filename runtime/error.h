// Numbered fatal errors and warnings shown in a message box.
#pragma once

#include "runtime/error_list.h"
#include "runtime/page_error.h"

constexpr int ERROR_TEXT_MAX = 512;

// Where a numbered error goes. The real sink prints to stderr and shows a
// native message box; tests install a recorder and an exit that unwinds.
struct T_GLYX_ERROR_SINK {
  // Shows the formatted text under title; fatal selects the error icon.
  void (*show)(const char* title, const char* text, bool fatal);
  // Ends the program normally (runs the shutdown handlers).
  void (*exit)(int code);
  // Ends the program at once, for a fatal error raised while one is
  // already being handled (e.g. from a shutdown handler).
  void (*abandon)(int code);
};

// Installs a sink (nullptr: the real one) and clears the in-fatal state.
void error_set_sink(const T_GLYX_ERROR_SINK* sink);
const T_GLYX_ERROR_SINK* error_real_sink();

// The format text of entry number (clamped to 0..ERROR_COUNT-1).
const char* error_table_text(int number);
// Formats entry number with detail into out (ERROR_TEXT_MAX bytes).
void error_format(char* out, int number, int detail);

// Shows the warning box "Glyphdeck - Error" and returns.
void error_warn(T_GLYX_ERROR number, int detail);
// Shows "Glyphdeck - Fatal Error" and exits with code 1.
[[noreturn]] void error_fatal(T_GLYX_ERROR number, int detail);
// A page's error: its owner's number with the page's base plus code.
[[noreturn]] inline void error_fatal(T_GLYX_PAGE_ERROR page, int code) { error_fatal(page.error, page.base + code); }

// Ends the program through the sink's exit (a quit key, the window's close
// box); what runs after this is shutdown.
[[noreturn]] void error_exit(int code);
// The program is shutting down: a fatal error from here on shows its box
// and abandons, so exit never runs a second time.
void error_mark_exiting();
