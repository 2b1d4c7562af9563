// The numbered errors, each number beside its name and its message: the
// message table (error_table.cpp) and the names below are both made from
// this one list. The table runs on past the named errors to ERROR_COUNT:
// those numbers are free and show no message.
#pragma once

#include <cstdint>

// clang-format off
// X(name, number, message)
#define GLYX_ERROR_LIST(X)                                                                                             \
  X(ERROR_SELF_TEST, 0,                                                                                                \
    "This message is a test of the error handling system. You should NEVER see this message unless you're "            \
    "hacking the EXE file! :P")                                                                                        \
  X(ERROR_ALLEGRO_INIT, 1, "Unable to initialize Allegro. You may need to reboot or update your graphics drivers.")    \
  X(ERROR_CONFIG_WINDOW, 2,                                                                                            \
    "Unable to initialize 640x400 window for game configuration. You may need to reboot or update your graphics "      \
    "drivers.")                                                                                                        \
  X(ERROR_KEYBOARD_HANDLER, 3,                                                                                         \
    "Unable to install keyboard event handler. You may need to reboot or update your graphics drivers.")               \
  X(ERROR_ADDONS, 4,                                                                                                   \
    "Unable to initialize Allegro add-ons. You may need to reboot or update your graphics drivers.")                   \
  X(ERROR_PROGRAM_STATE, 5, "Internal primary system state set to invalid value.")                                     \
  X(ERROR_VIDEO_BUFFERS, 6, "Unable to create video buffers. Try closing other programs or restarting your system.")   \
  X(ERROR_TEXT_GRID, 7, "Unable to create primary text grid.")                                                         \
  X(ERROR_TEXTURE_FILE, 8,                                                                                             \
    "Unable to load a texture file, it may be missing or damaged. Try re-installing the game.")                        \
  X(ERROR_GRID_RENDERER, 9, "Unable to create matrix for rendering text grids.")                                       \
  X(ERROR_GUI_STRING, 10,                                                                                              \
    "GUI String Allocation Error. You may be having memory issues or you may need to re-install the program.")         \
  X(ERROR_UNIFIED_IO, 11,                                                                                              \
    "Unified I/O Failure. You may be having memory issues or you may need to re-install the program.")                 \
  X(ERROR_TEXT_MODE, 12, "Invalid text mode set. You may need to re-install as this error should never happen.")       \
  X(ERROR_DEFAULT_PAGE, 13, "Unable to create default text page.")                                                     \
  X(ERROR_EDIT_PAGES, 14, "Unable to load GXP data for \"Editor\" program.")                                           \
  X(ERROR_SHELL_PAGES, 15, "Unable to load GXP data for primary GLYX system.")                                         \
  X(ERROR_FONT_MODE, 16,                                                                                               \
    "Invalid font mode selected. Try deleting the glyx.cfg file located in the Application Data (or "                  \
    "\"AppData\") folder for the current user.")                                                                       \
  X(ERROR_USER_VIDEO, 17,                                                                                              \
    "Unable to initalized user-defined video settings. Try different values or use automatic settings.")               \
  X(ERROR_VORN_STATE, 18, "Internal system state for \"Arenarch\" set to invalid value.")                              \
  X(ERROR_VORN_PAGES, 19, "Unable to load GXP data for \"Arenarch\" program.")                                         \
  X(ERROR_VORN_TOURNAMENT, 20, "Invalid tournament parsing in \"Arenarch\" program.")                                  \
  X(ERROR_SOUND_INIT, 21, "Sound system unable to initialize.")                                                        \
  X(ERROR_SOUND_LOAD, 22, "Unable to load one or more sound samples.")                                                 \
  X(ERROR_SOUND_REINIT, 23, "Unable to reinitialize sound system.")                                                    \
  X(ERROR_DISPLAY_EVENTS, 24,                                                                                          \
    "Unable to initialize display event handler. You may need to reboot or update your graphics drivers.")             \
  X(ERROR_KEYPAD_PAGE, 25, "Unable to load virtual keypad data. Your installation may be modified or corrupted.")      \
  X(ERROR_KX_STATE, 26, "Internal system state for \"Mazeburst\" set to invalid value.")                               \
  X(ERROR_KX_PAGES, 27, "Unable to load GXP data for \"Mazeburst\" program.")                                          \
  X(ERROR_KX_LEVEL_PAGES, 28, "Unable to load GXP level data for \"Mazeburst\" program.")                              \
  X(ERROR_KX_PLAY_STATE, 29, "Unexpected gameplay state reached in \"Mazeburst\" program.")                            \
  X(ERROR_BUTTON_LAYERS, 30,                                                                                           \
    "Exceeded maximum button layer count. You may need to re-install as this error should never happen.")              \
  X(ERROR_BUTTON_SELECT, 31,                                                                                           \
    "Invalid button selected internally. You may need to re-install as this error should never happen.")               \
  X(ERROR_KX_ROUTES, 32,                                                                                               \
    "Invalid map for determining AI routes in Mazeburst. Your installation may be modified or corrupted.")             \
  X(ERROR_TIDE_STATE, 33, "Internal system state for \"Bastion Tide\" set to invalid value.")                          \
  X(ERROR_TIDE_PAGES, 34, "Unable to load GXP data for \"Bastion Tide\" program.")                                     \
  X(ERROR_MODE_STACK_FULL, 35,                                                                                         \
    "Exceeded maximum screen mode depth. You may need to re-install as this error should never happen.")
// clang-format on

enum T_GLYX_ERROR : int32_t {
// Keeps the name and number of an entry and drops its message, so X(ERROR_ALLEGRO_INIT, 1, ...)
// becomes ERROR_ALLEGRO_INIT = 1. The number is written out rather than counted, so moving an
// entry within the list does not change its value. An enum accepts the same value twice, so a
// repeated number would compile here without a complaint.
#define GLYX_ERROR_NAME(name, number, message) name = number,
  // Passing the macro's name makes the list apply it to each entry, which gives 36 enumerators
  // with the values 0 to 35. A new error needs only a new entry in the list, with 36 as the next
  // number, and its enumerator appears here by itself. The enum is unscoped: its names share the
  // enclosing scope and must not clash with others there, and its values turn into int without a
  // cast, as when error_warn hands its number to error_format. The fixed int32_t type can also
  // hold numbers that have no name, such as 36 to 59.
  GLYX_ERROR_LIST(GLYX_ERROR_NAME)
#undef GLYX_ERROR_NAME
};

// The named errors are numbered 0 to ERROR_NAMED_COUNT - 1 (error_table.cpp
// checks it); ERROR_NAMED_COUNT to ERROR_COUNT - 1 have no message.
#define GLYX_ERROR_ONE(name, number, message) +1
// Each entry turns into +1, so the line reads 0 +1 +1 and so on, and comes to 36. The leading 0
// keeps the expression valid even for an empty list. This counts entries and does not look at
// their numbers: an entry numbered 40 added after 35 would make the count 37, although the highest
// number is then 40. The numbering therefore has to run without gaps or repeats for the count to
// mark the first free number.
constexpr int32_t ERROR_NAMED_COUNT = 0 GLYX_ERROR_LIST(GLYX_ERROR_ONE);
#undef GLYX_ERROR_ONE
// Numbers run from 0 to 59, which leaves 24 free after the 36 named ones. This is also the limit
// for lookups by number: error_table_text clamps to the last entry, so 75 is read as 59. It is set
// by hand and does not grow with the list.
constexpr int32_t ERROR_COUNT = 60;
// Stops the build when the list outgrows the table: 60 entries still pass, 61 do not. ERROR_COUNT
// then has to be raised along with the new entry.
static_assert(ERROR_NAMED_COUNT <= ERROR_COUNT);
