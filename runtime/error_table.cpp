// The numbered error texts, made from the list in error_list.h; each has
// one %d for the detail code.
#include "runtime/error.h"

#include <cstdio>

namespace {

struct T_ERROR_MESSAGE {
  int number;
  const char* text;
};

constexpr T_ERROR_MESSAGE g_error_messages[] = {
#define GLYX_ERROR_MESSAGE(name, number, message) {number, message},
    GLYX_ERROR_LIST(GLYX_ERROR_MESSAGE)
#undef GLYX_ERROR_MESSAGE
};

// The named errors take the numbers 0 to ERROR_NAMED_COUNT - 1, each once.
constexpr bool error_numbers_ok() {
  bool seen[ERROR_NAMED_COUNT] = {};
  for (const T_ERROR_MESSAGE& m : g_error_messages) {
    if (m.number < 0 || m.number >= ERROR_NAMED_COUNT || seen[m.number]) return false;
    seen[m.number] = true;
  }
  return true;
}
static_assert(error_numbers_ok());

}  // namespace

static char g_error_table[ERROR_COUNT][256];
static bool g_error_table_built = false;

static int error_clamp(int number) {
  if (number < 0) return 0;
  if (number >= ERROR_COUNT) return ERROR_COUNT - 1;
  return number;
}

static void error_build_table() {
  for (int n = 0; n < ERROR_COUNT; n++) {
    // The number line is literal text; only the detail's %d is left in.
    const char* message = "";
    for (const T_ERROR_MESSAGE& m : g_error_messages)
      if (m.number == n) message = m.text;
    char* out = g_error_table[n];
    int len = std::snprintf(out, sizeof g_error_table[n], "ERROR %d:%%d\n\n", n);
    for (const char* p = message; *p && len < (int)sizeof g_error_table[n] - 2; p++) {
      out[len++] = *p;
      if (*p == '%') out[len++] = '%';  // no message carries one; keep it literal anyway
    }
    out[len] = '\0';
  }
  g_error_table_built = true;
}

const char* error_table_text(int number) {
  if (!g_error_table_built) error_build_table();
  return g_error_table[error_clamp(number)];
}

void error_format(char* out, int number, int detail) {
  std::snprintf(out, ERROR_TEXT_MAX, error_table_text(number), detail);
}
