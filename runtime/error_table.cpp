// The 60 numbered error texts; each has one %d for the detail code.
#include "runtime/error.h"

#include <cstdio>

static const char* const g_error_messages[] = {
    "This message is a test of the error handling system. You should NEVER see this message unless you're hacking the "
    "EXE file! :P",
    "Unable to initialize Allegro. You may need to reboot or update your graphics drivers.",
    "Unable to initialize 640x400 window for game configuration. You may need to reboot or update your graphics "
    "drivers.",
    "Unable to install keyboard event handler. You may need to reboot or update your graphics drivers.",
    "Unable to initialize Allegro add-ons. You may need to reboot or update your graphics drivers.",
    "Internal primary system state set to invalid value.",
    "Unable to create video buffers. Try closing other programs or restarting your system.",
    "Unable to create primary text grid.",
    "Unable to load a texture file, it may be missing or damaged. Try re-installing the game.",
    "Unable to create matrix for rendering text grids.",
    "GUI String Allocation Error. You may be having memory issues or you may need to re-install the program.",
    "Unified I/O Failure. You may be having memory issues or you may need to re-install the program.",
    "Invalid text mode set. You may need to re-install as this error should never happen.",
    "Unable to create default text page.",
    "Unable to load GXP data for \"Editor\" program.",
    "Unable to load GXP data for primary GLYX system.",
    "Invalid font mode selected. Try deleting the glyx.cfg file located in the Application Data (or \"AppData\") "
    "folder for the current user.",
    "Unable to initalized user-defined video settings. Try different values or use automatic settings.",
    "Internal system state for \"Arenarch\" set to invalid value.",
    "Unable to load GXP data for \"Arenarch\" program.",
    "Invalid tournament parsing in \"Arenarch\" program.",
    "Sound system unable to initialize.",
    "Unable to load one or more sound samples.",
    "Unable to reinitialize sound system.",
    "Unable to initialize display event handler. You may need to reboot or update your graphics drivers.",
    "Unable to load virtual keypad data. Your installation may be modified or corrupted.",
    "Internal system state for \"Mazeburst\" set to invalid value.",
    "Unable to load GXP data for \"Mazeburst\" program.",
    "Unable to load GXP level data for \"Mazeburst\" program.",
    "Unexpected gameplay state reached in \"Mazeburst\" program.",
    "Exceeded maximum button layer count. You may need to re-install as this error should never happen.",
    "Invalid button selected internally. You may need to re-install as this error should never happen.",
    "Invalid map for determining AI routes in Mazeburst. Your installation may be modified or corrupted.",
    "Internal system state for \"Bastion Tide\" set to invalid value.",
    "Unable to load GXP data for \"Bastion Tide\" program.",
    "Exceeded maximum screen mode depth. You may need to re-install as this error should never happen.",
};
constexpr int g_error_message_count = sizeof g_error_messages / sizeof g_error_messages[0];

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
    const char* message = n < g_error_message_count ? g_error_messages[n] : "";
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
