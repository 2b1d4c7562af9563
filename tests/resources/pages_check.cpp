// Resource check: every page the code loads by name has the size, the frame
// count and the cells that the code reads from it.
#include "engine/page_file.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_bots.h"
#include "resources/pages/arenarch/vorn_combatboard_layout.h"
#include "resources/pages/arenarch/vorn_gamemenu_layout.h"
#include "resources/pages/arenarch/vorn_miscwindows_layout.h"
#include "resources/pages/arenarch/vorn_shop_layout.h"
#include "resources/pages/arenarch/vorn_store_layout.h"
#include "resources/pages/arenarch/vorn_titlescreen_layout.h"
#include "resources/pages/arenarch/vorn_tournamentboard_layout.h"
#include "resources/pages/arenarch/vorn_workshop_layout.h"
#include "resources/pages/mazeburst/kx_popups_layout.h"
#include "resources/pages/mazeburst/kx_prepscreen_layout.h"
#include "resources/pages/mazeburst/kx_titlescreen_layout.h"

namespace {

// Text expected within columns x0..x1 of row y on page `page`.
struct KEY_TEXT {
  // Both columns are inclusive, and the text may start anywhere between them. A text of blanks as
  // long as the range, such as three blanks for columns 44 to 46, demands a space in each of those
  // cells; a cell of code 0 would not match. The page counts from 0 and is a frame when the file
  // is read split.
  int page, y, x0, x1;
  const char* text;
};

// A button's label where the page's layout header places it.
KEY_TEXT button_label(const T_PAGE_BUTTON& b, const char* text, int page = 0) {
  // The label's two columns become the inclusive range of the search, so a button moved in its
  // layout header takes the check along with it. Most callers keep page 0; the buttons on the
  // second frame of the popups pass 1.
  return {page, b.y, b.label0, b.label1, text};
}

// Width and height in character cells. A rule holds one of these as the lower and one as the upper
// limit, both inclusive, so equal pairs demand an exact size.
struct PAGE_SIZE {
  int w, h;
};

// Inclusive limits for the number of pages after the read: {1, 1} demands one page, {22, ANY} at
// least 22.
struct PAGE_COUNT {
  int min, max;
};

// What one page file must satisfy. The table fills this with designated initialisers, which C++
// accepts only in the order of declaration, so a member moved here breaks the table. A rule
// without split has its file read as one whole grid, and a rule without texts checks the size and
// the page count alone.
struct PAGE_RULE {
  const char* name;
  bool split = false;  // read as the code reads it
  PAGE_SIZE min, max;  // of one page after the read
  PAGE_COUNT pages;
  std::vector<KEY_TEXT> texts = {};
};

// Stands in an upper limit where the code sets none: 1 << 20 is 1048576 cells or pages, far beyond
// the sizes used here. It is not meant for a lower limit, which no page would then reach.
const int ANY = 1 << 20;

// The table is built once, on the first call, and then shared. Both the size test and the colour
// test walk it, so a page added here gets both checks. The labels of many buttons come from the
// layout headers, which keeps this table and those positions in step.
const std::vector<PAGE_RULE>& page_rules() {
  static const std::vector<PAGE_RULE> rules = {
      // Shell
      {.name = "glyx_keypad",
       .min = {47, 4},
       .max = {64, 8},
       .pages = {1, 1},
       .texts = {{0, 3, 29, 33, "Space"}, {0, 3, 36, 39, "Exit"}, {0, 3, 42, 46, "Done"}}},
      {.name = "glyx_wirelessmsg",
       .min = {20, 3},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 2, 1, 48, "controller has been disconnected"}}},
      {.name = "glyx_titlescreen", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}},
      {.name = "glyx_deckanim", .split = true, .min = {46, 14}, .max = {46, 14}, .pages = {8, 8}},
      {.name = "glyx_unfinished", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}},
      {.name = "glyx_credits",
       .min = {78, 45},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 11, 5, 72, "Glyphdeck"}, {0, 13, 5, 72, "Lanternwork"}}},
      {.name = "glyx_gameentry",
       .split = true,
       .min = {76, 9},
       .max = {76, 9},
       .pages = {4, 4},
       .texts = {{0, 7, 29, 39, "Play"},
                 {0, 7, 44, 57, "Manual"},
                 {1, 7, 29, 39, "Play"},
                 {1, 7, 44, 57, "Manual"},
                 {3, 7, 29, 37, "Audio"},
                 {3, 7, 41, 49, "Controls"},
                 {3, 7, 53, 61, "Credits"},
                 {3, 7, 65, 72, "Exit"},
                 {2, 7, 29, 37, "Audio"},
                 {2, 7, 65, 72, "Exit"}}},
      {.name = "glyx_gameicons", .split = true, .min = {10, 9}, .max = {10, 9}, .pages = {66, ANY}},
      {.name = "glyx_videoconfig",
       .min = {80, 25},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 4, 16, 33, "Full Screen"},
                 {0, 6, 16, 33, "Resolution"},
                 {0, 8, 16, 33, "Font Style"},
                 {0, 10, 16, 33, "Sync Mode"},
                 {0, 12, 16, 33, "Refresh"},
                 {0, 23, 40, 49, "Apply"},
                 {0, 23, 54, 62, "Defaults"},
                 {0, 23, 67, 76, "Exit"}}},
      {.name = "glyx_videoboxes",
       .min = {76, 86},
       .max = {ANY, ANY},
       .pages = {1, 1},
       .texts = {{0, 0, 0, 75, "Full Screen"},
                 {0, 6, 0, 75, "Resolution"},
                 {0, 12, 0, 75, "Font Style"},
                 {0, 18, 0, 75, "Apply"},
                 {0, 24, 0, 75, "Refresh"},
                 {0, 30, 0, 75, "Refresh"},
                 {0, 62, 0, 75, "Full Speed"},
                 {0, 68, 0, 75, "Idle Sync"},
                 {0, 74, 0, 75, "Vertical Sync"},
                 {0, 80, 0, 75, "Low Power"},
                 {0, 40, 6, 16, "Automatic"},
                 {0, 40, 34, 43, "Type"},
                 {0, 50, 6, 16, "Automatic"},
                 {0, 50, 34, 43, "Type"},
                 {0, 60, 6, 23, "Auto"},
                 {0, 60, 34, 52, "Max"},
                 {0, 44, 7, 23, "                 "},
                 {0, 54, 7, 11, "     "}}},
      {.name = "glyx_systemmenu",
       .min = {28, 16},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 3, 4, 27, "Resume"},
                 {0, 6, 4, 22, "Manual"},
                 {0, 6, 24, 27, "F1"},
                 {0, 8, 4, 22, "Audio"},
                 {0, 8, 24, 27, "F2"},
                 {0, 10, 4, 22, "Controls"},
                 {0, 10, 24, 27, "F3"},
                 {0, 12, 4, 22, "Mappings"},
                 {0, 12, 24, 27, "F4"},
                 {0, 15, 4, 27, "Quit"}}},
      // Saved-games manager: the frame and the cards.
      {.name = "glyx_savemenu",
       .min = {80, 23},
       .max = {80, 23},
       .pages = {1, 1},
       .texts = {{0, 21, 20, 25, "Load"},
                 {0, 21, 30, 35, "Copy"},
                 {0, 21, 40, 47, "Delete"},
                 {0, 21, 52, 59, "Back"},
                 {0, 1, 1, 78, "                                                                              "}}},
      {.name = "glyx_savefile",
       .split = true,
       .min = {20, 17},
       .max = {20, 17},
       .pages = {2, 2},
       .texts = {{0, 2, 1, 18, "                  "}, {1, 2, 1, 18, "                  "}}},
      // Audio and controls windows: free cells where the values go.
      {.name = "glyx_audiowindow",
       .min = {48, 20},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 2, 3, 17, "Volume"},
                 {0, 4, 3, 17, "Frequency"},
                 {0, 6, 3, 17, "FX Mode"},
                 {0, 18, 37, 44, "Close"},
                 {0, 2, 44, 46, "   "},
                 {0, 4, 23, 44, "                      "},
                 {0, 6, 23, 44, "                      "},
                 {0, 10, 3, 44, "                                          "},
                 {0, 15, 3, 44, "                                          "}}},
      {.name = "glyx_controlwindow",
       .split = true,
       .min = {60, 15},
       .max = {60, 15},
       .pages = {4, 4},
       .texts = {{0, 13, 33, 43, "Configure"},
                 {0, 13, 46, 54, "Close"},
                 {0, 4, 5, 14, "Keyboard"},
                 {0, 4, 18, 24, "Pad 1"},
                 {0, 4, 27, 33, "Pad 2"},
                 {0, 4, 36, 42, "Pad 3"},
                 {0, 4, 45, 51, "Pad 4"},
                 {0, 9, 30, 54, "                         "},
                 {0, 10, 30, 54, "                         "},
                 {1, 13, 33, 43, "Defaults"},
                 {1, 13, 46, 54, "Back"},
                 {1, 6, 3, 30, "Keypad"},
                 {1, 6, 36, 54, "                   "},
                 {3, 13, 33, 43, "Defaults"},
                 {3, 13, 46, 54, "Back"},
                 {3, 2, 5, 35, "Controller #"},
                 {3, 2, 36, 37, "  "},
                 {3, 4, 3, 30, "stick"},
                 {3, 5, 3, 30, "D-Pad"},
                 {3, 6, 3, 30, "Battery"},
                 {3, 7, 3, 30, "Vibration"},
                 {3, 9, 36, 54, "                   "}}},
      // Key mappings: a sheet the window is assembled from.
      {.name = "glyx_mappingswindow",
       .min = {74, 49},
       .max = {74, ANY},
       .pages = {1, 1},
       .texts = {{0, 3, 3, 24, "Action"},
                 {0, 4, 26, 30, "Key 1"},
                 {0, 4, 66, 70, "Pad 3"},
                 {0, 15, 3, 10, "Help"},
                 {0, 15, 14, 30, "Defaults"},
                 {0, 15, 34, 49, "Revert"},
                 {0, 15, 63, 70, "Done"},
                 {0, 1, 1, 72, "                                                                        "},
                 {0, 2, 3, 40, "                                      "},
                 {0, 36, 38, 40, "   "},
                 {0, 41, 40, 42, "   "},
                 {0, 36, 3, 37, "key"},
                 {0, 41, 3, 39, "button"},
                 {0, 45, 1, 59, "not connected"}}},
      // Page editor windows (all fit the 25-row mode)
      {.name = "edit_coloursel",
       .min = {57, 39},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 0, 1, 26, "Colour Values"},
                 {0, 8, 14, 18, "1"},
                 {0, 8, 20, 24, "8"},
                 {0, 11, 3, 6, "Old"},
                 {0, 15, 3, 6, "New"},
                 {0, 0, 30, 55, "Palette"},
                 {0, 26, 1, 26, "Foreground"},
                 {0, 28, 1, 26, "Background"},
                 {0, 25, 30, 55, "Palette"},
                 {0, 27, 30, 55, "Red Green Blue"},
                 {0, 29, 30, 55, "Hue"}}},
      {.name = "edit_blockactions",
       .min = {24, 15},
       .max = {24, 15},
       .pages = {1, 1},
       .texts = {{0, 2, 1, 22, "Z     Move"},
                 {0, 3, 1, 22, "C     Copy"},
                 {0, 5, 1, 22, "Del   Clear"},
                 {0, 6, 1, 22, "F     Fill"},
                 {0, 7, 1, 22, "R     Replace"},
                 {0, 8, 1, 22, "P     Paint"},
                 {0, 10, 1, 22, "X     Mirror"},
                 {0, 11, 1, 22, "Y     Mirror"},
                 {0, 13, 1, 22, "Esc"}}},
      {.name = "edit_charselect",
       .min = {37, 11},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 0, 1, 20, "Characters"}, {0, 10, 1, 38, "Ctrl"}}},
      {.name = "edit_statusbar",
       .min = {80, 7},
       .max = {80, 7},
       .pages = {1, 1},
       .texts = {{0, 1, 14, 58, "DRAW"},
                 {0, 2, 2, 58, "TYPING"},
                 {0, 3, 2, 12, "LINES"},
                 {0, 4, 27, 31, "Block"},
                 {0, 5, 2, 58, "PASTE"},
                 {0, 6, 2, 58, "NO PAGE"}}},
      {.name = "edit_helpscreen",
       .min = {1, 1},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 0, 0, 79, "Page Editor Keys"}}},
      {.name = "edit_titlescreen",
       .min = {80, 25},
       .max = {80, 25},
       .pages = {1, 1},
       .texts = {{0, 21, 0, 79, "Press any key"}}},
      {.name = "edit_animwindow",
       .min = {40, 13},
       .max = {40, 13},
       .pages = {1, 1},
       .texts = {{0, 2, 0, 20, "Animated"},
                 {0, 4, 0, 20, "Frame width"},
                 {0, 5, 0, 20, "Frame height"},
                 {0, 7, 0, 20, "Frames that fit"},
                 {0, 8, 0, 20, "Frame count"},
                 {0, 10, 0, 20, "Seconds"}}},
      {.name = "edit_quitmsg",
       .min = {40, 6},
       .max = {40, 6},
       .pages = {1, 1},
       .texts = {{0, 2, 1, 38, "Quit? (Y/N)"}}},
      {.name = "edit_fontsel",
       .min = {44, 10},
       .max = {44, 10},
       .pages = {1, 1},
       .texts = {{0, 2, 1, 42, "1   80 x 25   low"},
                 {0, 3, 1, 42, "2   80 x 25   high"},
                 {0, 4, 1, 42, "3   80 x 50   low"},
                 {0, 5, 1, 42, "4   80 x 50   high"},
                 {0, 8, 1, 42, "Esc"}}},
      // Arenarch: resident item pages and shared windows.
      {.name = "vorn_weapons", .split = true, .min = {20, 20}, .max = {20, 20}, .pages = {26, 26}},
      {.name = "vorn_materials",
       .min = {34, 39},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 1, 0, 14, "Iron"},
                 {0, 14, 0, 14, "White"},
                 {0, 17, 0, 14, "Fire"},
                 {0, 32, 0, 14, "Infinity"},
                 {0, 1, 35, 79, "Slot"},
                 {0, 35, 16, 23, "Grip 0"},
                 {0, 38, 16, 23, "Grip 3"}}},
      {.name = "vorn_enhancers", .split = true, .min = {20, 20}, .max = {20, 20}, .pages = {4, 4}},
      {.name = "vorn_shields", .split = true, .min = {20, 20}, .max = {20, 20}, .pages = {7, 7}},
      {.name = "vorn_stars", .split = true, .min = {1, 1}, .max = {5, 5}, .pages = {8, 8}},
      {.name = "vorn_miscwindows",
       .min = {80, 67},
       .max = {80, ANY},
       .pages = {1, 1},
       .texts = {{0, 2, 2, 77,
                  "                                                                            "},  // status bar texts

                 {0, 8, 1, 20, "Name:"},
                 {0, 8, 21, 41, "                     "},
                 {0, 14, 1, 42, "                                          "},  // confirm question

                 button_label(VORN_CONFIRM_YES, "Yes"),
                 button_label(VORN_CONFIRM_NO, "No"),
                 {0, 13, 44, 47, "    "},  // ingot count

                 {0, 23, 2, 53, "                                                    "},
                 {0, 24, 2, 53, "                                                    "},
                 {0, 25, 2, 53, "                                                    "},
                 {0, 26, 2, 53, "                                                    "},
                 {0, 30, 0, 29, "Choose your defence"},
                 {0, 34, 3, 26, "                        "},
                 {0, 39, 3, 26, "                        "},
                 {0, 43, 3, 26, "                        "},
                 {0, 47, 3, 26, "                        "},
                 {0, 37, 31, 62, "                                "},
                 {0, 38, 31, 61, "                               "},
                 {0, 41, 31, 61, "                               "},
                 {0, 50, 45, 68, "                        "},
                 {0, 52, 45, 68, "                        "},
                 {0, 54, 45, 68, "                        "},
                 {0, 51, 1, 40, "                                        "},
                 {0, 52, 1, 40, "                                        "},
                 {0, 55, 1, 40, "                                        "},
                 {0, 60, 1, 52, "                                                    "},
                 {0, 61, 1, 52, "                                                    "},
                 {0, 64, 1, 52, "                                                    "}}},
      // Arenarch screens.
      {.name = "vorn_titlescreen",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_TITLE_NEW_CAREER, "New Career"), button_label(VORN_TITLE_LOAD_CAREER, "Load Career"),
                 button_label(VORN_TITLE_LEAVE, "Leave")}},
      {.name = "vorn_gamemenu",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 2, 2, 77, "                                                                            "},
                 button_label(VORN_MENU_COMBAT, "Combat"),
                 button_label(VORN_MENU_STORE, "Store"),
                 button_label(VORN_MENU_INVENTORY, "Inventory"),
                 button_label(VORN_MENU_EQUIP, "Equip"),
                 button_label(VORN_MENU_WORKSHOP, "Workshop"),
                 button_label(VORN_MENU_TRAINING, "Training"),
                 button_label(VORN_MENU_STATS, "Stats"),
                 button_label(VORN_MENU_QUIT, "Quit")}},
      {.name = "vorn_newgamestory", .min = {1, 1}, .max = {80, 30}, .pages = {1, 1}},
      {.name = "vorn_rollchar",
       .min = {57, 23},
       .max = {80, 40},
       .pages = {1, 1},
       .texts = {{0, 22, 2, 17, "Roll"},
                 {0, 22, 19, 29, "Keep"},
                 {0, 22, 31, 41, "Swap"},
                 {0, 22, 50, 57, "Continue"},
                 {0, 2, 23, 25, "Low"},
                 {0, 2, 28, 30, "Mid"},
                 {0, 2, 33, 36, "High"},
                 {0, 10, 23, 25, "Low"},
                 {0, 10, 28, 30, "Mid"},
                 {0, 10, 33, 36, "High"},
                 {0, 2, 41, 56, "                "},
                 {0, 10, 41, 56, "                "}}},
      {.name = "vorn_coloursel",
       .min = {58, 10},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 3, 2, 13, "Foreground"}, {0, 5, 2, 13, "Background"}, {0, 8, 20, 29, "Done"}}},
      {.name = "vorn_statswindow",
       .min = {56, 35},
       .max = {69, 43},
       .pages = {1, 1},
       .texts = {{0, 2, 46, 51, "      "},
                 {0, 15, 41, 56, "Traits"},
                 {0, 14, 1, 25, "Battles won"},
                 {0, 34, 1, 25, "Battle time"}}},
      // Arenarch fights: arena, boards, the opening and its pages.
      {.name = "vorn_arenascreen",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 37, 51, 57, "HP"},
                 {0, 38, 51, 57, "Time"},
                 {0, 39, 51, 57, "Weapon"},
                 {0, 40, 51, 57, "Shield"},
                 {0, 41, 51, 57, "Status"},
                 {0, 2, 14, 21, "Crowd"}}},
      {.name = "vorn_combatboard",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_COMBAT_BOARD_LEAVE, "Leave")}},
      {.name = "vorn_begincombat", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}},
      {.name = "vorn_combatstartmsg", .split = true, .min = {40, 10}, .max = {40, 10}, .pages = {6, 6}},
      {.name = "vorn_champion_messages",
       .split = true,
       .min = {40, 12},
       .max = {40, 12},
       .pages = {15, 15},
       .texts = {{0, 0, 1, 38, "Artemis Beta"},
                 {3, 0, 1, 38, "Paladin Z"},
                 {6, 0, 1, 38, "Venomtrace"},
                 {9, 0, 1, 38, "Frostfire"},
                 {12, 0, 1, 38, "Odin 9000"}}},
      {.name = "vorn_tournamentboard",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_TOURNAMENT_FIGHT, "Fight"), button_label(VORN_TOURNAMENT_LEAVE, "Leave")}},
      {.name = "vorn_ending", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}},
      // Arenarch shops and training: store, inventory, armoury, workshop, training.
      {.name = "vorn_store_entry1",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_STORE_BUY, "Buy"), button_label(VORN_STORE_SELL, "Sell"),
                 button_label(VORN_STORE_LEAVE, "Leave")}},
      {.name = "vorn_store_entry2",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 18, 17, 61, "Cheap Weapons"},
                 {0, 20, 17, 61, "Standard Weapons"},
                 {0, 22, 17, 61, "Rare Weapons"},
                 {0, 24, 17, 61, "Ingots"},
                 {0, 26, 17, 61, "Enhancers"},
                 {0, 28, 17, 61, "Back"}}},
      {.name = "vorn_store_entry3",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 18, 17, 61, "Weapons"},
                 {0, 20, 17, 61, "Ingots"},
                 {0, 22, 17, 61, "Enhancers"},
                 {0, 24, 17, 61, "Stars"},
                 {0, 26, 17, 61, "Back"}}},
      {.name = "vorn_store_entry4",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_SHOP_BOTTOM, "Back")}},
      {.name = "vorn_store_entry5",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 45, 26, 28, "Buy"},
                 button_label(VORN_SHOP_DETAIL_BACK, "Back"),
                 {0, 34, 27, 35, "Damage"},
                 {0, 36, 27, 35, "Speed"},
                 {0, 38, 27, 35, "Accuracy"}}},
      {.name = "vorn_inventory",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 8, 17, 27, "Weapons"},
                 {0, 8, 29, 41, "Enhancers"},
                 {0, 8, 43, 52, "Ingots"},
                 {0, 8, 54, 62, "Stars"},
                 button_label(VORN_SHOP_BOTTOM, "Back")}},
      {.name = "vorn_inventory2",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 8, 17, 27, "Weapons"},
                 {0, 8, 29, 41, "Enhancers"},
                 {0, 8, 43, 52, "Ingots"},
                 {0, 8, 54, 62, "Stars"},
                 {0, 23, 0, 29, "Weapons"},
                 {0, 25, 0, 29, "Enhancers"},
                 {0, 27, 0, 29, "Ingots"},
                 {0, 29, 0, 29, "Stars"},
                 {0, 33, 0, 29, "All Items"},
                 button_label(VORN_SHOP_BOTTOM, "Leave")}},
      {.name = "vorn_inventory3",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 8, 17, 27, "Weapons"},
                 {0, 8, 29, 41, "Enhancers"},
                 {0, 8, 43, 52, "Ingots"},
                 {0, 8, 54, 62, "Stars"},
                 button_label(VORN_SHOP_BOTTOM, "Back")}},
      {.name = "vorn_equipscreen",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 14, 13, 36, "Weapon"}, {0, 14, 43, 66, "Shield"}, button_label(VORN_SHOP_BOTTOM, "Leave")}},
      {.name = "vorn_workshop_entry1",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_WORKSHOP_ENHANCE, "Enhance"), button_label(VORN_WORKSHOP_REPAIR, "Repair"),
                 button_label(VORN_WORKSHOP_LEAVE, "Leave")}},
      {.name = "vorn_train_starsel",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(VORN_SHOP_BOTTOM, "Leave")}},
      {.name = "vorn_train_stats",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 15, 7, 20, "Strength"},
                 {0, 21, 7, 20, "Constitution"},
                 {0, 27, 7, 20, "Agility"},
                 {0, 33, 7, 20, "Endurance"},
                 {0, 39, 7, 20, "Luck"}}},
      {.name = "vorn_train_traits", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}},
      // Manuals
      {.name = "manual_vorn",
       .split = true,
       .min = {1, 1},
       .max = {80, 50},
       .pages = {2, ANY},
       .texts = {{0, 0, 0, 79, "ARENARCH"},
                 {1, 10, 4, 25, "Pick a defence       1"},
                 {2, 11, 20, 57, "weapon or an enhancer for its details."}}},
      {.name = "manual_kx",
       .split = true,
       .min = {1, 1},
       .max = {80, 50},
       .pages = {2, ANY},
       .texts = {{0, 0, 0, 79, "MAZEBURST"}}},
      {.name = "manual_tide",
       .split = true,
       .min = {1, 1},
       .max = {80, 50},
       .pages = {1, ANY},
       .texts = {{0, 0, 0, 79, "BASTION TIDE"}}},
      // Mazeburst levels: the level digit at (17, 45).
      {.name = "kx_level_01", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "1"}}},
      {.name = "kx_level_02", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "2"}}},
      {.name = "kx_level_03", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "2"}}},
      {.name = "kx_level_04", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "2"}}},
      {.name = "kx_level_05", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "3"}}},
      {.name = "kx_level_06", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "3"}}},
      {.name = "kx_level_07", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "3"}}},
      {.name = "kx_level_08", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "4"}}},
      {.name = "kx_level_09", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "4"}}},
      {.name = "kx_level_10", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "4"}}},
      {.name = "kx_level_11", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "5"}}},
      {.name = "kx_level_12", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "5"}}},
      {.name = "kx_level_13", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "5"}}},
      {.name = "kx_level_14", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "6"}}},
      {.name = "kx_level_15", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "6"}}},
      {.name = "kx_level_16", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "7"}}},
      {.name = "kx_level_17", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "7"}}},
      {.name = "kx_level_18", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "8"}}},
      {.name = "kx_level_19", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "9"}}},
      {.name = "kx_level_20", .min = {80, 50}, .max = {80, 50}, .pages = {1, 1}, .texts = {{0, 45, 17, 17, "9"}}},
      // Mazeburst: resident pages and the beast data sheet
      {.name = "kx_miscwindows",
       .min = {72, 46},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 37, 1, 70, "Challenging Reward"}, {0, 40, 1, 70, "Simple Rewards"}}},
      {.name = "kx_gear", .split = true, .min = {7, 7}, .max = {7, 7}, .pages = {30, ANY}},
      {.name = "kx_combatitems", .split = true, .min = {7, 7}, .max = {7, 7}, .pages = {24, ANY}},
      {.name = "kx_upgrades", .split = true, .min = {3, 3}, .max = {3, 3}, .pages = {22, ANY}},
      {.name = "kx_bigmessages", .min = {76, 54}, .max = {80, ANY}, .pages = {1, 1}},
      {.name = "kx_popups",
       .split = true,
       .min = {80, 5},
       .max = {80, 5},
       .pages = {3, ANY},
       .texts = {button_label(KX_POPUP_YES, "Yes"),
                 button_label(KX_POPUP_NO, "No"),
                 button_label(KX_POPUP_START_OVER, "Start Over", 1),
                 button_label(KX_POPUP_QUIT_TO_TITLE, "Quit to Title", 1),
                 {1, 0, 1, 78, "Game Over"},
                 {2, 4, 1, 78, "Press any key or button"}}},
      {.name = "kx_beastdata", .min = {30, 1 + 2 * KX_BEAST_KINDS}, .max = {80, 50}, .pages = {1, 1}},
      // Mazeburst: title, level messages, preparation, status bar, save digits, wins
      {.name = "kx_titlescreen",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {button_label(KX_TITLE_NEW_GAME, "New Game"), button_label(KX_TITLE_CONTINUE, "Continue"),
                 button_label(KX_TITLE_QUIT, "Quit")}},
      {.name = "kx_levelmessages",
       .split = true,
       .min = {80, 8},
       .max = {80, 8},
       .pages = {22, ANY},
       .texts = {{1, 0, 12, 67, "Level 1"}, {20, 0, 12, 67, "Level 20"}}},
      {.name = "kx_prepscreen",
       .min = {80, 55},
       .max = {80, 55},
       .pages = {1, 1},
       .texts = {button_label(KX_PREP_PLAY, "Play"),
                 button_label(KX_PREP_QUIT, "Quit"),
                 button_label(KX_PREP_RECYCLER_PLAY, "Play"),
                 button_label(KX_PREP_RECYCLER, "Recycler"),
                 button_label(KX_PREP_RECYCLER_QUIT, "Quit"),
                 {0, 9, 2, 10, "Gear"},
                 {0, 11, 2, 10, "Weapon"},
                 {0, 13, 2, 10, "Weapon"},
                 {0, 15, 2, 10, "Special"},
                 {0, 9, 54, 66, "Life"},
                 {0, 11, 54, 66, "Energy Rate"},
                 {0, 16, 54, 66, "Burn Resist"},
                 {0, 19, 54, 66, "Slow Resist"},
                 {0, 21, 54, 66, "Revives"}}},
      {.name = "kx_statusbar",
       .min = {80, 8},
       .max = {80, 8},
       .pages = {1, 1},
       .texts = {{0, 1, 2, 5, "Life"},
                 {0, 2, 2, 7, "Energy"},
                 {0, 3, 2, 7, "Armour"},
                 {0, 4, 2, 7, "Weapon"},
                 {0, 5, 2, 8, "Special"}}},
      {.name = "kx_savenumbers", .split = true, .min = {4, 5}, .max = {4, 5}, .pages = {11, ANY}},
      {.name = "kx_easywin", .min = {80, 39}, .max = {80, 50}, .pages = {1, 1}},
      {.name = "kx_normalwin", .min = {80, 39}, .max = {80, 50}, .pages = {1, 1}},
      {.name = "kx_hardcorewin", .min = {80, 39}, .max = {80, 50}, .pages = {1, 1}},
      // Mazeburst: equip, recycler, new-game and keep-item screens
      {.name = "kx_gearselect",
       .min = {70, 44},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 33, 20, 39, "Life"},
                 {0, 34, 20, 39, "Power"},
                 {0, 35, 20, 39, "Energy Rate"},
                 {0, 36, 20, 39, "Armour"},
                 {0, 37, 20, 39, "Weight"},
                 {0, 38, 20, 39, "Upgrade Slots"},
                 {0, 39, 20, 39, "Second Weapon Mount"},
                 {0, 41, 20, 39, "Rating"},
                 {0, 31, 41, 60, "In Use"},
                 {0, 31, 41, 60, "Selected"}}},
      {.name = "kx_weaponselect",
       .min = {70, 45},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 39, 16, 26, "Damage"},
                 {0, 40, 16, 26, "Efficiency"},
                 {0, 41, 16, 26, "Rapidity"},
                 {0, 42, 16, 26, "Velocity"},
                 {0, 39, 43, 53, "Damage"},
                 {0, 42, 43, 53, "Velocity"},
                 {0, 28, 15, 37, "Equipped"},
                 {0, 28, 42, 64, "Selected"}}},
      {.name = "kx_specialselect",
       .min = {70, 45},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 41, 11, 24, "Effectiveness"},
                 {0, 42, 11, 24, "Cooldown"},
                 {0, 41, 42, 55, "Effectiveness"},
                 {0, 42, 42, 55, "Cooldown"}}},
      {.name = "kx_upgradeselect", .min = {70, 40}, .max = {80, 50}, .pages = {1, 1}},
      {.name = "kx_recycleselect",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 4, 10, 69, "Choose four items to recycle"}, {0, 47, 0, 9, "Press"}}},
      {.name = "kx_recycler",
       .min = {80, 50},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 36, 25, 33, "Recycle"}, {0, 36, 47, 54, "Cancel"}}},
      {.name = "kx_nameentry",
       .min = {62, 38},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 37, 0, 38, "Enter your name:"}}},
      {.name = "kx_skillselect",
       .min = {63, 28},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 4, 5, 62, "Easy"}, {0, 13, 5, 62, "Normal"}, {0, 22, 5, 62, "Hardcore"}}},
      {.name = "kx_deathitemselect",
       .min = {67, 48},
       .max = {80, 50},
       .pages = {1, 1},
       .texts = {{0, 47, 0, 11, "Press"}}},
  };
  return rules;
}

// Takes the bare page name: "kx_gear" becomes /gxp/kx_gear.gxp under the folder GLYX_BIN_DIR, a
// macro the build has to supply.
std::string page_path(const char* name) { return std::string(GLYX_BIN_DIR) + "/gxp/" + name + ".gxp"; }

// Reads one page file and hands the grid to the caller, or null on failure. The error code starts
// at -1, so a reader that never sets it counts as failed. The failure is recorded with EXPECT
// because the fatal ASSERT forms need a function returning void; for that reason each caller has
// to test the pointer before using it.
std::unique_ptr<T_GLYX_TEXTGRID> load(const char* name, bool split) {
  int32_t code = -1;
  std::unique_ptr<T_GLYX_TEXTGRID> grid(page_read_file(page_path(name).c_str(), split, &code));
  EXPECT_EQ(code, 0) << name;
  return code == 0 ? std::move(grid) : nullptr;
}

// Joins the cells x0 to x1 of one row, both ends included, into a string of x1 - x0 + 1 bytes. It
// reads the page selected at the moment, so set_page() comes first on a split grid. Bytes are kept
// as they are: a cell of code 0 becomes a NUL and differs from a space, which matters to the
// comparisons with strings of blanks.
std::string row_text(T_GLYX_TEXTGRID* grid, int x0, int x1, int y) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += static_cast<char>(grid_get_char(grid, x, y));
  return s;
}

// Tries all 256 levels and compares floats exactly, so the value has to be the very one Allegro
// makes from a byte. Red alone is enough, since al_map_rgb() scales the three channels alike. For
// example, level 171 gives about 0.6706; a stored 0.67 would be level 170.85 and matches none.
bool is_byte_colour(float v) {
  for (int i = 0; i < 256; ++i)
    if (al_map_rgb(static_cast<unsigned char>(i), 0, 0).r == v) return true;
  return false;
}

TEST(PageCheck, EveryPageHasItsSizeFramesAndTexts) {
  for (const PAGE_RULE& r : page_rules()) {
    SCOPED_TRACE(r.name);
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(r.name, r.split);
    // A page that cannot be read ends the whole test here, because ASSERT returns from the test
    // body; the rules after it stay unchecked in that run. The limits below use EXPECT instead and
    // let the loop go on.
    ASSERT_TRUE(g);
    EXPECT_GE(g->width, r.min.w);
    EXPECT_GE(g->height, r.min.h);
    EXPECT_LE(g->width, r.max.w);
    EXPECT_LE(g->height, r.max.h);
    EXPECT_GE(g->page_count, r.pages.min);
    EXPECT_LE(g->page_count, r.pages.max);
    // A rule that asks for more than one frame also needs the file to have been read as a running,
    // wrapping animation with a positive frame time. The minimum decides, not the actual count:
    // manual_tide is split but has a minimum of 1, so it passes without these conditions.
    if (r.split && r.pages.min > 1) {
      EXPECT_TRUE(g->animated);
      EXPECT_TRUE(g->wrap);
      EXPECT_GT(g->frame_duration, 0.0f);
    }
    for (const KEY_TEXT& t : r.texts) {
      // row_text() reads the selected page, so each text selects its own first. The texts of a
      // rule may therefore stand in any page order, as in glyx_gameentry, where page 3 comes
      // before page 2.
      g->set_page(t.page);
      std::string s = row_text(g.get(), t.x0, t.x1, t.y);
      EXPECT_NE(s.find(t.text), std::string::npos) << "page " << t.page << " row " << t.y << " columns " << t.x0 << "-"
                                                   << t.x1 << ": \"" << s << "\" lacks \"" << t.text << "\"";
    }
  }
}

TEST(PageCheck, ColoursAreExactByteLevelsAndOpaque) {
  // Key colours are compared exactly with al_map_rgb values.
  ASSERT_TRUE(al_init());
  for (const PAGE_RULE& r : page_rules()) {
    SCOPED_TRACE(r.name);
    // Read unsplit whatever the rule says: the loops below then cover the file as one grid and
    // need no set_page(), including cells that cutting into frames might leave over.
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(r.name, false);
    ASSERT_TRUE(g);
    // Bad colours are counted and reported once per page. An 80 x 50 page has 4000 cells with two
    // colours each, so a check per colour could bury the log under thousands of lines for one
    // wrong fill. A colour counts as bad if its alpha is not exactly 1 or one channel is off the
    // byte levels.
    int bad = 0;
    for (int y = 0; y < g->height; ++y)
      for (int x = 0; x < g->width; ++x)
        for (ALLEGRO_COLOR c : {grid_get_fg(g.get(), x, y), grid_get_bg(g.get(), x, y)})
          if (c.a != 1.0f || !is_byte_colour(c.r) || !is_byte_colour(c.g) || !is_byte_colour(c.b)) ++bad;
    EXPECT_EQ(bad, 0);
  }
}

TEST(PageCheck, KeypadKeysArePrintable) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("glyx_keypad", false);
  ASSERT_TRUE(g);
  std::string typed;
  // There are 94 keys because the codes 33 to 126 are 94 characters. With as many keys as
  // characters, the loop at the end can pass only if each character occurs exactly once.
  for (int p = 0; p < 94; ++p) {
    // The keys run in rows of 38 from column 9 of row 1. Key 37 is at (46, 1), key 38 starts the
    // next row at (9, 2), and the last one, key 93, is at (26, 3), before the Space button that
    // begins at column 29 or later.
    uint8_t c = grid_get_char(g.get(), 9 + p % 38, 1 + p / 38);
    EXPECT_TRUE(c > 32 && c < 127) << "key " << p << " holds " << int(c);
    typed += static_cast<char>(c);
  }
  // Every printable character can be typed.
  for (int c = 33; c < 127; ++c)
    EXPECT_NE(typed.find(static_cast<char>(c)), std::string::npos) << "no key for '" << char(c) << "'";
}

TEST(PageCheck, TitleWordsAreMadeOfTheTickLetterSets) {
  // The title tick recolours these letters; the shell uses the same sets.
  const std::string left = "GLY", right = "DECK";
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("glyx_titlescreen", false);
  ASSERT_TRUE(g);
  int n_left = 0, n_right = 0;
  // Counts the cells whose character is one of the letters in the set, so each word has to be
  // drawn with its own letters. The left area has 9 rows of 34 cells, 306 in all, and the right
  // one 9 rows of 33, 297 in all; more than 100 in each must match. The comparison depends on
  // case.
  for (int y = 6; y <= 14; ++y) {
    for (int x = 4; x <= 37; ++x)
      n_left += left.find(static_cast<char>(grid_get_char(g.get(), x, y))) != std::string::npos;
    for (int x = 43; x <= 75; ++x)
      n_right += right.find(static_cast<char>(grid_get_char(g.get(), x, y))) != std::string::npos;
  }
  EXPECT_GT(n_left, 100);
  EXPECT_GT(n_right, 100);
  // The colour band of row 44 needs visible glyphs to move.
  for (int k = 0; k < 16; ++k) {
    // The band has two halves of 16 cells that mirror each other: k runs the left one from column
    // 9 to 24 and the right one from column 70 back to 55.
    EXPECT_NE(grid_get_char(g.get(), 9 + k, 44), ' ') << 9 + k;
    EXPECT_NE(grid_get_char(g.get(), 70 - k, 44), ' ') << 70 - k;
  }
}

TEST(PageCheck, CreditsLogoLiesWhereItsColoursDrift) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("glyx_credits", false);
  ASSERT_TRUE(g);
  int glyphs = 0;
  // These five rows of 74 cells, 370 in all, are the area where the logo has to lie. Both a space
  // and code 0 count as no glyph here.
  for (int y = 2; y <= 6; ++y)
    for (int x = 2; x <= 75; ++x) glyphs += grid_get_char(g.get(), x, y) != ' ' && grid_get_char(g.get(), x, y) != 0;
  EXPECT_GT(glyphs, 100);
  std::string text;
  // The line break after each row keeps a name from matching across two rows, so each name looked
  // for below has to stand unbroken in a single row between columns 5 and 72.
  for (int y = 9; y <= 44; ++y) text += row_text(g.get(), 5, 72, y) + "\n";
  for (const char* name : {"Allegro 5", "SDL2", "zlib licence", "VGA console fonts", "X11-style licence",
                           "DejaVu Sans Mono", "Bitstream Vera licence"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(PageCheck, IconsCarryTheBorderOfTheirCard) {
  std::unique_ptr<T_GLYX_TEXTGRID> entry = load("glyx_gameentry", true);
  std::unique_ptr<T_GLYX_TEXTGRID> icons = load("glyx_gameicons", true);
  ASSERT_TRUE(entry && icons);
  // Says which icon frame is compared with which card frame: card 1 goes with icons 0 and 1, card
  // 0 with icons 64 and 65. This is also why the rule for glyx_gameicons asks for at least 66
  // frames, since 65 is the highest index used.
  struct {
    int entry_page, icon_page;
  } pairs[] = {{1, 0}, {1, 1}, {0, 64}, {0, 65}};
  for (auto p : pairs) {
    entry->set_page(p.entry_page);
    icons->set_page(p.icon_page);
    // Column 0 is sampled at the top corner, the middle and the bottom corner of the nine rows. An
    // icon is 10 columns wide and holds its own copy of the card's left border, so a border
    // changed on the card alone shows up here.
    for (int y : {0, 4, 8}) {
      EXPECT_EQ(grid_get_char(icons.get(), 0, y), grid_get_char(entry.get(), 0, y))
          << "icon page " << p.icon_page << " row " << y;
      // The glyph alone is not enough: a border of the same shape in another colour would still
      // show where the icon lies. Alpha is left out, as the colour test already requires it to be
      // 1.
      ALLEGRO_COLOR a = grid_get_fg(icons.get(), 0, y), b = grid_get_fg(entry.get(), 0, y);
      EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "icon page " << p.icon_page << " row " << y;
    }
    // The card's top and bottom edges run on under the icon.
    EXPECT_EQ(grid_get_char(icons.get(), 9, 0), grid_get_char(entry.get(), 10, 0));
    // An icon covers columns 0 to 9, so its last column must continue into the card's column 10,
    // the first one left visible beside it.
    EXPECT_EQ(grid_get_char(icons.get(), 9, 8), grid_get_char(entry.get(), 10, 8));
  }
}

// The other cards show a save's preview characters in the page's own
// colours: every cell of the preview box has one colour, or a patch of the
// box shows through every preview.
TEST(PageCheck, SaveCardPreviewBoxIsOneColour) {
  std::unique_ptr<T_GLYX_TEXTGRID> cards = load("glyx_savefile", true);
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->page_count, 2);
  // Compares the floats exactly and leaves out alpha. Exact comparison works here because
  // ColoursAreExactByteLevelsAndOpaque holds the page colours to byte levels.
  auto same = [](ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  for (int page = 0; page < 2; ++page) {
    cards->set_page(page);
    // The top left cell of the box gives the reference colours for its frame. The box spans
    // columns 1 to 18 and rows 4 to 14. The two frames may differ from each other, since the
    // reference is taken anew after each set_page(), and the characters in the box are not looked
    // at.
    const ALLEGRO_COLOR fg = grid_get_fg(cards.get(), 1, 4), bg = grid_get_bg(cards.get(), 1, 4);
    for (int y = 4; y < 4 + 11; ++y)
      for (int x = 1; x < 1 + 18; ++x) {
        EXPECT_TRUE(same(grid_get_fg(cards.get(), x, y), fg)) << "frame " << page << " at " << x << ", " << y;
        EXPECT_TRUE(same(grid_get_bg(cards.get(), x, y), bg)) << "frame " << page << " at " << x << ", " << y;
      }
  }
}

TEST(PageCheck, ManualsMarkOnePromptAndKeepItsCellsFree) {
  // The length includes the cell of the mark itself. With the mark at column px the prompt starts
  // at px - 19, so px has to be at least 19; otherwise the row would be read from a negative
  // column.
  const int prompt_len = 20;  // "Press ESC when done!"
  for (const char* name : {"manual_vorn", "manual_kx", "manual_tide"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(name, true);
    ASSERT_TRUE(g);
    g->set_page(0);
    // The position is overwritten at each mark found, so px and py are meaningful only once the
    // count is known to be 1. The search runs on page 0 alone; the position found there then
    // applies to the other pages.
    int marks = 0, px = -1, py = -1;
    for (int y = 0; y < g->height; ++y)
      for (int x = 0; x < g->width; ++x)
        if (grid_get_char(g.get(), x, y) == 1) {
          ++marks;
          px = x;
          py = y;
        }
    ASSERT_EQ(marks, 1);
    ASSERT_GE(px, prompt_len - 1);
    // The prompt is printed right-aligned ending at the mark, on every page.
    for (int p = 0; p < g->page_count; ++p) {
      g->set_page(p);
      // Reads the 19 cells to the left of the mark. The mark's own cell is left out because on
      // page 0 it holds code 1 and would never compare equal to a space.
      std::string cells = row_text(g.get(), px - prompt_len + 1, px - 1, py);
      EXPECT_EQ(cells, std::string(prompt_len - 1, ' ')) << "page " << p;
    }
  }
}

TEST(PageCheck, EditorStatusBarIsBlueWhereTheCodeMarksSlotAndBrush) {
  // The code writes 'P' and the brush arrow on blue into row 0.
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("edit_statusbar", false);
  ASSERT_TRUE(g);
  const ALLEGRO_COLOR blue = al_map_rgb(0, 0, 171);
  // The backgrounds of these six cells in row 0 are compared exactly with blue, whatever
  // characters the page has there. If the marks move in the editor, these columns have to move
  // with them.
  for (int x : {60, 63, 67, 70, 74, 77}) {
    ALLEGRO_COLOR c = grid_get_bg(g.get(), x, 0);
    EXPECT_TRUE(c.r == blue.r && c.g == blue.g && c.b == blue.b) << "column " << x;
  }
}

TEST(PageCheck, EditorHelpNamesEveryKey) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("edit_helpscreen", false);
  ASSERT_TRUE(g);
  std::string text;
  // The rows are joined with line breaks, which has an effect on the keys below that are written
  // with a blank on both sides, such as " A ". The blanks stop a letter inside a word from
  // counting as the key, but they also mean that such a letter cannot stand in the first or last
  // column of the page.
  for (int y = 0; y < g->height; ++y) text += row_text(g.get(), 0, g->width - 1, y) + "\n";
  for (const char* key :
       {"Arrows", "keypad", "Space", "Enter", "Esc", "Backspace", "Ctrl", "Shift", "Del", "F1",  "F2",
        "F3",     "F4",     "F5",    "F6",    "[",   "]",         "1-8",  "1-4",   " A ", " B ", " C ",
        " F ",    " L ",    " N ",   " P ",   " R ", " T ",       " V ",  " X ",   " Y ", " Z "})
    EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST(PageCheck, EditorSelectorsLeaveTheCellsTheCodeDrawsBlank) {
  // The hue ribbon only recolours its cells, and the value rows and the
  // character table are drawn over blank cells.
  std::unique_ptr<T_GLYX_TEXTGRID> colours = load("edit_coloursel", false);
  ASSERT_TRUE(colours);
  // Each value row has to offer 24 spaces, columns 2 to 25. A cell of code 0 fails too, as the
  // comparison is with real spaces.
  for (int y : {2, 4, 6}) EXPECT_EQ(row_text(colours.get(), 2, 25, y), std::string(24, ' ')) << "value row " << y;
  // The code prints the step marker over the panel's own "1" and "8".
  EXPECT_EQ(grid_get_char(colours.get(), 16, 8), '1');
  // Both digits are read as single cells, which fixes them to columns 16 and 22. The page rule for
  // edit_coloursel only asks for them somewhere within five columns, so a shift of one column is
  // caught here and not there.
  EXPECT_EQ(grid_get_char(colours.get(), 22, 8), '8');
  // Palette boxes blink over blank cells; the swatches between them have glyphs.
  for (int r = 0; r < 4; ++r) {
    // A box spans columns 31 to 54, and the four boxes have their top edges in rows 1, 5, 9 and
    // 13. The swatches lie one row below each edge, at columns 32, 38, 44 and 50, and must hold
    // something other than a space.
    EXPECT_EQ(row_text(colours.get(), 29 + 2, 29 + 25, 1 + 4 * r), std::string(24, ' ')) << r;
    for (int c = 0; c < 4; ++c)
      EXPECT_NE(grid_get_char(colours.get(), 29 + 3 + 6 * c, 2 + 4 * r), ' ') << c << "," << r;
  }
  // In the character selector the seven cells 30 to 36 of the top row, as many as " [255] " has
  // characters, may hold nothing but byte CD, the double horizontal line of code page 437.
  // find_first_not_of() returns npos exactly when no other byte is found.
  std::unique_ptr<T_GLYX_TEXTGRID> chars = load("edit_charselect", false);
  ASSERT_TRUE(chars);
  // The code " [255] " ends at column 36 of the top row and must not cut the title.
  EXPECT_EQ(row_text(chars.get(), 30, 36, 0).find_first_not_of("\xcd"), std::string::npos);
}

TEST(PageCheck, LevelPagesCarryThreeKeysAndATitle) {
  // Keys 1-3 are the foregrounds of (20, 42-44); they must differ from
  // each other and from the white of the start cells.
  for (int n = 1; n <= 20; ++n) {
    char name[16];
    // Two digits with a leading zero, as the files are named: 1 gives kx_level_01. The name takes
    // 11 characters and the closing NUL, which fits the 16 bytes.
    std::snprintf(name, sizeof name, "kx_level_%02d", n);
    SCOPED_TRACE(name);
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(name, false);
    ASSERT_TRUE(g);
    ALLEGRO_COLOR keys[3];
    for (int k = 0; k < 3; ++k) {
      // Key k + 1 comes from row 42 + k, so the order of the rows decides which key is which. Only
      // the foreground matters; the character in the cell is not checked.
      keys[k] = grid_get_fg(g.get(), 20, 42 + k);
      EXPECT_FALSE(keys[k].r == 1.0f && keys[k].g == 1.0f && keys[k].b == 1.0f) << "key " << k + 1;
    }
    // Visits the pairs (0, 1), (0, 2) and (1, 2). With two equal colours, code that looks a key up
    // by colour could not tell the two apart.
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_FALSE(keys[a].r == keys[b].r && keys[a].g == keys[b].g && keys[a].b == keys[b].b)
            << "keys " << a + 1 << " and " << b + 1;
    // The title lies within columns 12-67 of row 0: the play screen
    // prints the level number and the revives on either side.
    std::string row = row_text(g.get(), 0, 79, 0);
    // The 80 characters of the row split into columns 0 to 11, 12 to 67 and 68 to 79. The outer
    // parts must be spaces, where a cell of code 0 would fail as well, and the middle part of 56
    // has to hold at least one other character.
    EXPECT_EQ(row.substr(0, 12).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(row.substr(68).find_first_not_of(' '), std::string::npos);
    EXPECT_NE(row.substr(12, 56).find_first_not_of(' '), std::string::npos);
  }
}

// Arenarch: the item pictures are coloured by comparing cell foregrounds with
// the key cells of vorn_materials.
struct VORN_KEYS {
  // The index is one less than the slot code: code[0] belongs to slot code 1 and code[4] to slot
  // code 5. vorn_keys() fills the array in this order and vorn_slot_code() adds the 1 back.
  ALLEGRO_COLOR code[5];  // slot codes 1..5: iron 1, 2, 3, grip 1, enhancer slot
};

// Equality is exact, without tolerance, which is sound for page colours because they are held to
// the values of al_map_rgb(). Alpha is ignored. Use near_rgb() to find colours that are close but
// not equal.
bool same_rgb(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Mazeburst pages

bool blank(uint8_t c) { return c == ' ' || c == 0; }

// The code prints over these cells keeping their background, so they hold
// nothing and stand on the panel's blue.
TEST(PageCheck, MazeburstTextCellsAreBlankBlue) {
  // The floats made from the bytes 0, 0, 171 are the reference for all panels checked in this
  // test. The pages must use this exact level, as another blue that looks the same would fail in
  // same_rgb().
  const ALLEGRO_COLOR blue = al_map_rgb(0, 0, 171);
  struct {
    const char* name;
    bool split;
    int page, y, x0, x1;
  } cases[] = {
      {"kx_miscwindows", false, 0, 38, 3, 68}, {"kx_miscwindows", false, 0, 42, 3, 68},
      {"kx_miscwindows", false, 0, 43, 3, 68}, {"kx_popups", true, 0, 0, 13, 67},
      {"kx_popups", true, 2, 2, 8, 71},
  };
  for (const auto& c : cases) {
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(c.name, c.split);
    ASSERT_TRUE(g) << c.name;
    g->set_page(c.page);
    // The last column is included, so the popups case from 13 to 67 covers 55 cells. blank()
    // accepts code 0 as well as a space, unlike the checks that compare row_text() with a string
    // of blanks.
    for (int x = c.x0; x <= c.x1; ++x) {
      EXPECT_TRUE(blank(grid_get_char(g.get(), x, c.y))) << c.name << " page " << c.page << " " << x << "," << c.y;
      EXPECT_TRUE(same_rgb(grid_get_bg(g.get(), x, c.y), blue))
          << c.name << " page " << c.page << " " << x << "," << c.y;
    }
  }
}

// Frames as the code cuts them: none may repeat another (a short sheet
// wraps and shows a wrong picture), and each holds a picture.
void expect_distinct_pictures(T_GLYX_TEXTGRID* g, int frames) {
  // Holds the characters of the earlier frames without their colours, so two frames that differ in
  // colour alone count as repeats. Each new frame is compared with all before it, which makes 435
  // comparisons for 30 frames. When the function returns, the grid is left on the last frame
  // tested, so a caller has to select its page again.
  std::vector<std::string> seen;
  for (int p = 0; p < frames; ++p) {
    g->set_page(p);
    std::string cells;
    int drawn = 0;
    for (int y = 0; y < g->height; ++y)
      for (int x = 0; x < g->width; ++x) {
        cells += static_cast<char>(grid_get_char(g, x, y));
        drawn += !blank(grid_get_char(g, x, y));
      }
    // At least a third of the cells must be drawn, rounded down by the integer division: 16 of 49
    // cells for a 7 x 7 picture, 3 of 9 for a 3 x 3 one and 6 of 20 for a 4 x 5 digit.
    EXPECT_GE(drawn, g->width * g->height / 3) << "frame " << p;
    for (size_t q = 0; q < seen.size(); ++q) EXPECT_NE(cells, seen[q]) << "frames " << q << " and " << p;
    seen.push_back(cells);
  }
}

TEST(PageCheck, MazeburstGearStandsOnABlueBackdrop) {
  // Blacken turns exactly the blue background cells black, so the
  // backdrop is blue and nothing drawn uses blue as its background.
  const ALLEGRO_COLOR blue = al_map_rgb(0, 0, 171);
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_gear", true);
  ASSERT_TRUE(g);
  expect_distinct_pictures(g.get(), 30);
  for (int p = 0; p < 30; ++p) {
    g->set_page(p);
    int backdrop = 0;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        uint8_t c = grid_get_char(g.get(), x, y);
        bool on_blue = same_rgb(grid_get_bg(g.get(), x, y), blue);
        // A cell without a glyph shows its background alone, so it belongs to the backdrop and has
        // to be blue. If it had another colour, it would stay as a patch when the blue cells turn
        // black.
        if (blank(c)) {
          EXPECT_TRUE(on_blue) << "frame " << p << " backdrop " << x << "," << y;
        }
        // Code 219 fills its whole cell with the foreground colour. Drawn in blue it would look
        // like backdrop but keep its colour when the background cells are blackened, so a blue
        // foreground is refused for it.
        if (c == 219) {
          EXPECT_FALSE(same_rgb(grid_get_fg(g.get(), x, y), blue)) << "frame " << p << " " << x << "," << y;
        }
        // Glyph cells on blue are counted along with the blank ones, since blackening goes by the
        // background colour and not by the character.
        backdrop += on_blue;
      }
    EXPECT_GT(backdrop, 0) << "frame " << p;
  }
}

TEST(PageCheck, MazeburstItemPicturesCarryTheirLabelColours) {
  const ALLEGRO_COLOR blue = al_map_rgb(0, 0, 171);
  std::unique_ptr<T_GLYX_TEXTGRID> items = load("kx_combatitems", true);
  std::unique_ptr<T_GLYX_TEXTGRID> upgrades = load("kx_upgrades", true);
  ASSERT_TRUE(items && upgrades);
  // The helper changes the selected page of both grids. The loops below call set_page()
  // themselves, so nothing depends on where it stopped.
  expect_distinct_pictures(items.get(), 24);
  expect_distinct_pictures(upgrades.get(), 22);
  // Neither page uses the gear backdrop: they look the same on any panel.
  for (T_GLYX_TEXTGRID* g : {items.get(), upgrades.get()})
    for (int p = 0; p < g->page_count; ++p) {
      g->set_page(p);
      for (int y = 0; y < g->height; ++y)
        for (int x = 0; x < g->width; ++x)
          EXPECT_FALSE(same_rgb(grid_get_bg(g, x, y), blue)) << "frame " << p << " " << x << "," << y;
    }
  // Maker codes go into row 0 (weapons and specials) and variant codes into
  // row 6 (weapons) in the colours of cell (0, 0): the strip reads them.
  for (int p = 0; p < 23; ++p) {
    // Of the 24 frames required, the first 23 are checked for text colours. Cell (0, 0) gives the
    // foreground and background for the codes, and the two must differ or the text could not be
    // seen.
    items->set_page(p);
    ALLEGRO_COLOR fg = grid_get_fg(items.get(), 0, 0), bg = grid_get_bg(items.get(), 0, 0);
    EXPECT_FALSE(same_rgb(fg, bg)) << "frame " << p;
    for (int y : {0, 6}) {
      // Row 0 is checked on all 23 frames, row 6 only on frames 0 to 9, the ones that get a
      // variant code. The strip under a code must have a single background, that of cell (0, 0).
      if (y == 6 && p >= 10) continue;
      for (int x = 0; x < 7; ++x)
        EXPECT_TRUE(same_rgb(grid_get_bg(items.get(), x, y), bg)) << "frame " << p << " " << x << "," << y;
    }
  }
  // Values end at (2, 2) in the colours of cell (0, 0); the mark takes the
  // colours of (2, 0).
  for (int p = 0; p < 22; ++p) {
    upgrades->set_page(p);
    ALLEGRO_COLOR fg = grid_get_fg(upgrades.get(), 0, 0), bg = grid_get_bg(upgrades.get(), 0, 0);
    // This pair is checked on all 22 frames, because the mark may go on each of them.
    EXPECT_FALSE(same_rgb(grid_get_fg(upgrades.get(), 2, 0), grid_get_bg(upgrades.get(), 2, 0))) << "frame " << p;
    // Only frames 0 to 10 take a value, so the remaining ones may use row 2 for their picture. On
    // the frames with a value the whole of row 2 must be blank and have the background of cell (0,
    // 0), since a longer value reaches left from column 2.
    if (p > 10) continue;
    EXPECT_FALSE(same_rgb(fg, bg)) << "frame " << p;
    for (int x = 0; x < 3; ++x) {
      EXPECT_TRUE(blank(grid_get_char(upgrades.get(), x, 2))) << "frame " << p << " column " << x;
      EXPECT_TRUE(same_rgb(grid_get_bg(upgrades.get(), x, 2), bg)) << "frame " << p << " column " << x;
    }
  }
}

TEST(PageCheck, MazeburstBigMessagesShareOnlyBlankRows) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_bigmessages", false);
  ASSERT_TRUE(g);
  // In the pairs that follow, the first number is the row and the second the last column. Row 24,
  // for example, lies between blocks ending at columns 49 and 33, so it is checked up to 49.
  // Whichever neighbour is cut out, a shared row then adds nothing but black to it.
  const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
  // Rows where two blocks meet, over the wider block's columns.
  for (auto row : {std::pair{12, 55}, std::pair{24, 49}, std::pair{41, 75}})
    for (int x = 0; x <= row.second; ++x) {
      EXPECT_TRUE(blank(grid_get_char(g.get(), x, row.first))) << x << "," << row.first;
      EXPECT_TRUE(same_rgb(grid_get_bg(g.get(), x, row.first), black)) << x << "," << row.first;
    }
  // Each block between them holds its letters.
  struct {
    // The blocks fill the rows between the shared ones: 0 to 11, 13 to 23, 25 to 40 and 42 to 53.
    // That makes 54 rows, the least height the page rule accepts.
    int x1, y0, y1;
  } blocks[] = {{55, 0, 11}, {49, 13, 23}, {33, 25, 40}, {75, 42, 53}};
  for (const auto& b : blocks) {
    // Only solid blocks, code 219, are counted, as the big letters are built from them. Letters
    // drawn with other glyphs would leave the count at or below 60 and fail.
    int glyphs = 0;
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = 0; x <= b.x1; ++x) glyphs += grid_get_char(g.get(), x, y) == 219;
    EXPECT_GT(glyphs, 60) << "block from row " << b.y0;
  }
}

TEST(PageCheck, MazeburstBeastDataGivesDistinctGlyphsAndVisibleColours) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_beastdata", false);
  ASSERT_TRUE(g);
  // Characters the map, the bots and the lairless kinds (their own glyphs and
  // the Scrambler's and the Death Blob's other frames) already use.
  std::vector<int> taken = {0, 3, 15, 16, 17, 24, 25, 26, 27, 30, 31, 32, 232, 249, 250, 251, 88, 63, 220, 221, 222};
  // Kinds from KX_BEAST_KINDS upward have their glyph in the code's own table rather than on this
  // page, so their characters are added to the taken ones at run time. A new kind in that table is
  // then covered without a change here.
  for (int k = KX_BEAST_KINDS; k < KX_BEAST_ALL_KINDS; ++k) taken.push_back(KX_BEAST_KIND_TABLE[k].glyph);
  std::vector<int> glyphs;
  for (int k = 0; k < KX_BEAST_KINDS; ++k) {
    // Kind k has its glyph in column 2 of row 2 + 2k: row 2 for kind 0, row 4 for kind 1. The last
    // kind is in row 2 x KX_BEAST_KINDS, which explains the least height of 1 + 2 x KX_BEAST_KINDS
    // in the page rule.
    int c = grid_get_char(g.get(), 2, 2 + 2 * k);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), c), 0) << "kind " << k << " uses " << c;
    // The glyph is added to the list after this check, so it is compared with the kinds before it
    // and not with itself.
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), c), 0) << "kind " << k << " repeats " << c;
    glyphs.push_back(c);
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) {
      // The 24 colours come in four groups of six, each laid out as two lines of three. Take r = 1
      // and c = 4: x is 17 + 6 x 1 = 23 and y is 3 + 6 + 2 = 11, and the colour has the number 10.
      int x = 17 + 6 * (c % 3), y = 3 + 6 * r + 2 * (c / 3);
      ALLEGRO_COLOR f = grid_get_fg(g.get(), x, y);
      // The brightest channel decides, so a pure red or blue passes as long as it is at least half
      // bright. Level 128 is the lowest byte that does, as 127 / 255 is just under 0.5.
      EXPECT_GE(std::max({f.r, f.g, f.b}), 0.5f) << "colour " << r * 6 + c << " is too dark on black";
      EXPECT_EQ(grid_get_char(g.get(), x, y), 219) << "colour " << r * 6 + c;
    }
}

// Within 2 of 255 levels in every channel.
bool near_rgb(ALLEGRO_COLOR a, ALLEGRO_COLOR b) {
  // The limit lies midway between two and three levels. A difference of 2 passes and one of 3
  // fails, whatever the rounding of the float subtraction does to the last digits.
  const float step = 2.5f / 255.0f;
  return std::fabs(a.r - b.r) < step && std::fabs(a.g - b.g) < step && std::fabs(a.b - b.b) < step;
}

// Reads the five key colours from fixed cells of vorn_materials, each given as column, then row.
// Their order has to follow the slot codes: the fourth is the grip cell at (24, 36), the fifth the
// enhancer slot at (33, 1). Nothing is checked here, so the caller passes a grid that has been
// read successfully.
VORN_KEYS vorn_keys(T_GLYX_TEXTGRID* materials) {
  VORN_KEYS k;
  const int cells[5][2] = {{16, 1}, {22, 1}, {28, 1}, {24, 36}, {33, 1}};
  for (int i = 0; i < 5; ++i) k.code[i] = grid_get_fg(materials, cells[i][0], cells[i][1]);
  return k;
}

// Slot code of a cell (1..5) or 0; -1 for a colour that misses a key narrowly.
int vorn_slot_code(const VORN_KEYS& k, ALLEGRO_COLOR c, int first) {
  // Exact matches have to be tried first, since a colour equal to its key is also near it and
  // would otherwise be reported as a miss. Keys below first are skipped here; first is an index,
  // so 4 leaves only slot code 5.
  for (int i = first; i < 5; ++i)
    if (same_rgb(c, k.code[i])) return i + 1;
  // This loop covers all five keys even when first is 4. An enhancer cell painted in one of the
  // iron or grip colours therefore gives -1 too, and not 0.
  for (const ALLEGRO_COLOR& key : k.code)
    if (near_rgb(c, key)) return -1;
  return 0;
}

// Both a space and code 0 count as empty, on the page selected at the moment. Use it where either
// will do; a row_text() comparison with blanks accepts spaces alone.
bool empty_cell(T_GLYX_TEXTGRID* g, int x, int y) {
  return grid_get_char(g, x, y) == ' ' || grid_get_char(g, x, y) == 0;
}

TEST(PageCheck, ArenarchKeyColoursAreBlocksAndDistinct) {
  std::unique_ptr<T_GLYX_TEXTGRID> m = load("vorn_materials", false);
  ASSERT_TRUE(m);
  VORN_KEYS k = vorn_keys(m.get());
  // Compares the ten pairs of keys. If two were equal, vorn_slot_code() would return the lower
  // code for both and the higher one could not be found in a picture.
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      EXPECT_FALSE(same_rgb(k.code[i], k.code[j])) << "keys " << i + 1 << " and " << j + 1;
  // Collects the coordinates of the colour samples, column first: the slot key, three for each of
  // 14 rows from row 1, four for each of 16 rows from row 17 and one in each of rows 35 to 38.
  // That makes 1 + 42 + 64 + 4 = 111 cells.
  std::vector<std::pair<int, int>> cells = {{33, 1}};
  for (int r = 0; r < 14; ++r)
    for (int x : {16, 22, 28}) cells.push_back({x, 1 + r});
  for (int r = 0; r < 16; ++r) {
    for (int x : {16, 20, 24, 28}) cells.push_back({x, 17 + r});
    // The embers style steps colour 0 to 1 by comparing with them.
    EXPECT_FALSE(same_rgb(grid_get_fg(m.get(), 16, 17 + r), grid_get_fg(m.get(), 20, 17 + r))) << "enhancer type " << r;
  }
  for (int y = 35; y <= 38; ++y) cells.push_back({24, y});
  // Every sample must be a solid block, so that the foreground the code reads is also the colour a
  // viewer of the page sees.
  for (auto [x, y] : cells) EXPECT_EQ(grid_get_char(m.get(), x, y), 219) << x << "," << y;
}

TEST(PageCheck, ArenarchPicturesHoldTheirKeysAndEmptyCorners) {
  std::unique_ptr<T_GLYX_TEXTGRID> m = load("vorn_materials", false);
  ASSERT_TRUE(m);
  VORN_KEYS k = vorn_keys(m.get());
  struct {
    const char* name;
    int frames;
    // An index into the keys rather than a slot code: 0 starts with code 1, and 4 leaves code 5
    // alone.
    int first_code;  // weapons compare all five keys, enhancers only the slot key
  } sheets[] = {{"vorn_weapons", 26, 0}, {"vorn_enhancers", 4, 4}};
  for (const auto& sheet : sheets) {
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(sheet.name, true);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->page_count, sheet.frames);
    for (int f = 0; f < sheet.frames; ++f) {
      SCOPED_TRACE(std::string(sheet.name) + " frame " + std::to_string(f));
      g->set_page(f);
      // Indexed by slot code: count[1] to count[5] are the keys, and count[0] gathers the cells in
      // other colours. The code -1 must not be used as an index, so near misses are counted apart.
      int count[6] = {};
      int near_misses = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
          int c = vorn_slot_code(k, grid_get_fg(g.get(), x, y), sheet.first_code);
          if (c < 0) ++near_misses;
          else ++count[c];
        }
      // A colour within two levels of a key looks right on the page but is not equal to it, so the
      // code would leave the cell uncoloured. Such a cell fails here instead of showing up as a
      // wrong speck in the game.
      EXPECT_EQ(near_misses, 0);
      // Each key that the sheet is compared with has to occur in each frame: codes 1 to 5 for
      // weapons, code 5 alone for enhancers. A frame without one would have a part that its
      // material cannot colour.
      for (int c = sheet.first_code + 1; c <= 5; ++c) EXPECT_GT(count[c], 0) << "no cell of code " << c;
      for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}})
        EXPECT_TRUE(empty_cell(g.get(), x, y)) << "corner " << x << "," << y;
    }
  }
  std::unique_ptr<T_GLYX_TEXTGRID> shields = load("vorn_shields", true);
  ASSERT_TRUE(shields);
  for (int f = 0; f < 7; ++f) {
    // Shields are not compared with the key colours. Of their seven frames only the four corners
    // of the 20 x 20 picture are checked.
    shields->set_page(f);
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}})
      EXPECT_TRUE(empty_cell(shields.get(), x, y)) << "shield " << f << " corner " << x << "," << y;
  }
  std::unique_ptr<T_GLYX_TEXTGRID> stars = load("vorn_stars", true);
  ASSERT_TRUE(stars);
  for (int f = 0; f < 8; ++f) {
    stars->set_page(f);
    int glyphs = 0;
    for (int y = 0; y < stars->height; ++y)
      for (int x = 0; x < stars->width; ++x) glyphs += !empty_cell(stars.get(), x, y);
    // The rule lets a star be as small as a single cell and at most 5 x 5, so this count is what
    // makes sure that a frame holds a picture. It needs at least six glyphs.
    EXPECT_GT(glyphs, 5) << "star " << f;
  }
}

TEST(PageCheck, ArenarchStatusBarFrameTakesTheSeparatorAnywhere) {
  std::unique_ptr<T_GLYX_TEXTGRID> misc = load("vorn_miscwindows", false);
  std::unique_ptr<T_GLYX_TEXTGRID> menu = load("vorn_gamemenu", false);
  ASSERT_TRUE(misc && menu);
  // The separator joins the frame's top and bottom lines.
  const uint8_t top = grid_get_char(misc.get(), 79, 5), bottom = grid_get_char(misc.get(), 79, 9);
  EXPECT_EQ(top, 0xCB);     // ╦
  EXPECT_EQ(bottom, 0xCA);  // ╩
  for (int y = 6; y <= 8; ++y) EXPECT_FALSE(empty_cell(misc.get(), 79, y));
  // The separator may be placed at any of the columns 50 to 72. At each of them its ends replace a
  // double horizontal line in rows 0 and 4, and rows 1 and 3 have to be free; the page rule
  // already asks for spaces in row 2.
  for (int x = 50; x <= 72; ++x) {
    EXPECT_EQ(grid_get_char(misc.get(), x, 0), 0xCD) << x;  // ═ under ╦
    EXPECT_EQ(grid_get_char(misc.get(), x, 4), 0xCD) << x;
    EXPECT_TRUE(empty_cell(misc.get(), x, 1) && empty_cell(misc.get(), x, 3)) << x;
  }
  // The menu draws the same frame on its rows 0-4.
  for (int y = 0; y < 5; ++y) EXPECT_EQ(row_text(menu.get(), 0, 79, y), row_text(misc.get(), 0, 79, y)) << "row " << y;
}

TEST(PageCheck, ArenarchPortraitsAndSwatchesLeaveTheirCellsToTheCode) {
  // The shape of a portrait: a # stands for a solid block, a dot for a cell of code 0. The dots
  // demand exactly 0, so a space in a corner or an opening fails, although it looks the same.
  const char* mask[8] = {".######.", "########", "##.##.##", "########",
                         "##....##", "###..###", "########", ".######."};
  struct {
    const char* name;
    int x, y;
  } portraits[] = {{"vorn_coloursel", 50, 2}, {"vorn_statswindow", 44, 4}};
  for (const auto& p : portraits) {
    std::unique_ptr<T_GLYX_TEXTGRID> g = load(p.name, false);
    ASSERT_TRUE(g);
    // Here i is the column and j the row, while mask is indexed by row first. The offsets are
    // added to the portrait's top left cell, so the first portrait covers (50, 2) to (57, 9).
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 8; ++i)
        EXPECT_EQ(grid_get_char(g.get(), p.x + i, p.y + j), mask[j][i] == '#' ? 219 : 0)
            << p.name << " " << p.x + i << "," << p.y + j;
  }
  std::unique_ptr<T_GLYX_TEXTGRID> c = load("vorn_coloursel", false);
  ASSERT_TRUE(c);
  for (int k = 0; k < 16; ++k) {
    // The 16 swatches stand in every second column from 16 to 46. Rows 3 and 5 hold the two lines
    // of swatches, and the row above each has to be empty for the marker.
    int x = 16 + 2 * k;
    EXPECT_FALSE(empty_cell(c.get(), x, 3)) << "swatch " << k;
    EXPECT_FALSE(empty_cell(c.get(), x, 5)) << "swatch " << k;
    EXPECT_TRUE(empty_cell(c.get(), x, 2) && empty_cell(c.get(), x, 4)) << "marker " << k;
  }
  std::unique_ptr<T_GLYX_TEXTGRID> s = load("vorn_statswindow", false);
  ASSERT_TRUE(s);
  // The values take six cells in columns 32 to 37 of rows 2, 4, 6, 8 and 10. These have to be real
  // spaces.
  for (int k = 0; k < 5; ++k)  // bars and values; the page may dot the bar's track
    EXPECT_EQ(row_text(s.get(), 32, 37, 2 + 2 * k), "      ") << "stat " << k;
  // The list has 16 rows and leaves out 16, 21, 24, 29 and 32, which carry no value. Each listed
  // row needs ten spaces for the value in columns 26 to 35 and a label that covers column 3.
  for (int y : {14, 15, 17, 18, 19, 20, 22, 23, 25, 26, 27, 28, 30, 31, 33, 34}) {
    EXPECT_EQ(row_text(s.get(), 26, 35, y), "          ") << "career row " << y;
    EXPECT_FALSE(empty_cell(s.get(), 3, y)) << "career label " << y;
  }
  // The area for the trait names is 16 cells wide and runs over 17 rows, the first of them two
  // rows below the heading in row 15.
  for (int y = 17; y <= 33; ++y) EXPECT_EQ(row_text(s.get(), 41, 56, y), "                ") << "trait row " << y;
  std::unique_ptr<T_GLYX_TEXTGRID> r = load("vorn_rollchar", false);
  ASSERT_TRUE(r);
  for (int y = 14; y <= 18; ++y)  // cleared by the code: nothing of the page's may hide there
    EXPECT_EQ(row_text(r.get(), 11, 55, y), std::string(45, ' ')) << "trait row " << y;
}

// Cells the fight screens write: blank on the page, so nothing of the page's
// shows through or is half overwritten.
struct FREE_AREA {
  // A rectangle given by two corners, x before y, with both corners included. A single row has
  // equal y values, and a single column has equal x values.
  const char* name;
  bool split;
  int page, x0, y0, x1, y1;
};

// Loads the page anew for each area, so the areas do not affect each other and may come in any
// order. If a page cannot be read, ASSERT leaves this function only, and the caller goes on to the
// next area. The cells must be real spaces; code 0 fails, and the colours are not checked.
void expect_free(const FREE_AREA& a) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load(a.name, a.split);
  ASSERT_TRUE(g);
  g->set_page(a.page);
  for (int y = a.y0; y <= a.y1; ++y)
    EXPECT_EQ(row_text(g.get(), a.x0, a.x1, y), std::string(a.x1 - a.x0 + 1, ' '))
        << a.name << " row " << y << " columns " << a.x0 << "-" << a.x1;
}

TEST(PageCheck, ArenarchFightPagesLeaveTheirCellsToTheCode) {
  // Each entry names the corners as x0, y0, x1, y1. The combatant list, for example, is 51, 2 to
  // 79, 33: 29 columns by 32 rows. When a screen starts to write somewhere new, its area belongs
  // in this table.
  const FREE_AREA areas[] = {
      {"vorn_arenascreen", false, 0, 51, 2, 79, 33},      // combatant list
      {"vorn_arenascreen", false, 0, 70, 35, 77, 35},     // " [AUTO] "
      {"vorn_arenascreen", false, 0, 58, 37, 77, 41},     // status panel bars and values
      {"vorn_arenascreen", false, 0, 0, 44, 79, 46},      // messages
      {"vorn_arenascreen", false, 0, 22, 2, 28, 2},       // crowd figure
      {"vorn_combatboard", false, 0, 2, 2, 77, 2},        // status bar
      {"vorn_combatboard", false, 0, 18, 12, 61, 26},     // offer titles and highlight
      {"vorn_combatboard", false, 0, 9, 32, 71, 43},      // offer panel
      {"vorn_combatstartmsg", true, 0, 1, 2, 38, 4},      // banner lines
      {"vorn_tournamentboard", false, 0, 2, 2, 77, 2},    // status bar
      {"vorn_tournamentboard", false, 0, 8, 8, 71, 8},    // title
      {"vorn_tournamentboard", false, 0, 8, 15, 71, 43},  // match title, notice, offer panel
  };
  for (const FREE_AREA& a : areas) expect_free(a);
}

TEST(PageCheck, ArenaHasOneSeatPerSpectatorAndAFloorWithoutBodies) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("vorn_arenascreen", false);
  ASSERT_TRUE(g);
  // The stand takes up rows 0 to 21 and columns 0 to 49, which are 1100 cells. A cell is a seat if
  // it holds code 2 or 254; the rest of the stand may be drawn with other characters.
  int seats = 0;
  for (int y = 0; y <= 21; ++y)
    for (int x = 0; x <= 49; ++x) {
      uint8_t c = grid_get_char(g.get(), x, y);
      bool seat = c == 2 || c == 254;
      seats += seat;
      // The figure is written over columns 22 to 28 of row 2. A seat there would be counted but
      // then covered by digits, so these seven cells must not hold one.
      if (y == 2 && x >= 22 && x <= 28) {
        EXPECT_FALSE(seat) << "seat under the crowd figure at " << x;
      }
    }
  // The number is exact in both directions: adding or removing one seat on the page makes the test
  // fail until both sides agree again.
  EXPECT_EQ(seats, 616);
  // Blood looks for cells other than fighters (1 and 2).
  for (int y = 27; y <= 43; ++y)
    for (int x = 0; x <= 49; ++x) {
      uint8_t c = grid_get_char(g.get(), x, y);
      EXPECT_TRUE(c != 1 && c != 2) << x << "," << y;
    }
  // The reel's resting lines.
  EXPECT_EQ(row_text(g.get(), 0, 79, 47), std::string(80, '\xc4'));
  EXPECT_EQ(row_text(g.get(), 0, 79, 49), std::string(80, '\xc4'));
}

TEST(PageCheck, ArenarchShopPagesLeaveTheirCellsToTheCode) {
  // The list is put together in loops because several pages share the same free areas. The pages
  // are read only at the end, one load for each entry.
  std::vector<FREE_AREA> areas;
  for (const char* name :
       {"vorn_store_entry1", "vorn_store_entry2", "vorn_store_entry3", "vorn_store_entry4", "vorn_store_entry5",
        "vorn_inventory", "vorn_inventory2", "vorn_inventory3", "vorn_equipscreen", "vorn_workshop_entry1",
        "vorn_train_starsel", "vorn_train_stats", "vorn_train_traits"})
    areas.push_back({name, false, 0, 2, 2, 77, 2});  // status bar texts
  for (const char* name : {"vorn_store_entry4", "vorn_inventory"}) {
    areas.push_back({name, false, 0, 0, 13, 79, 13});  // item line
    // This band covers the full width from row 16 to row 41, so nothing drawn on the page may
    // reach into it, not even at the margins.
    areas.push_back({name, false, 0, 0, 16, 79, 41});  // carousel band and notices
  }
  areas.push_back({"vorn_store_entry4", false, 0, 0, 8, 79, 8});
  for (const char* name : {"vorn_store_entry5", "vorn_inventory3"}) {
    areas.push_back({name, false, 0, 27, 19, 75, 33});  // description, copied over the bars
    areas.push_back({name, false, 0, 36, 34, 75, 38});  // bars and values
    areas.push_back({name, false, 0, 0, 41, 79, 41});   // message row
  }
  // Five rows of vorn_inventory2, each with 27 free cells from column 31. They are the rows in
  // which the page rule expects the labels Weapons, Enhancers, Ingots, Stars and All Items.
  for (int y : {23, 25, 27, 29, 33}) areas.push_back({"vorn_inventory2", false, 0, 31, y, 57, y});
  for (int x0 : {13, 43}) {  // rings for the blinking panel boxes
    // A ring is given as four thin areas: top, bottom, left and right. It is 24 cells wide and 24
    // high, from row 16 to row 39, at columns 13 to 36 and 43 to 66. The corner cells belong to
    // two of the areas and are checked twice, which does no harm.
    areas.push_back({"vorn_equipscreen", false, 0, x0, 16, x0 + 23, 16});
    areas.push_back({"vorn_equipscreen", false, 0, x0, 39, x0 + 23, 39});
    areas.push_back({"vorn_equipscreen", false, 0, x0, 16, x0, 39});
    areas.push_back({"vorn_equipscreen", false, 0, x0 + 23, 16, x0 + 23, 39});
  }
  areas.push_back({"vorn_equipscreen", false, 0, 0, 41, 79, 41});
  areas.push_back({"vorn_train_starsel", false, 0, 5, 6, 74, 6});
  areas.push_back({"vorn_train_starsel", false, 0, 5, 8, 74, 8});
  for (int k = 0; k < 8; ++k) {
    // Eight panels in two columns of four: k = 0 to 3 on the left at column 6, k = 4 to 7 on the
    // right at column 42. For k = 5 the panel starts at (42, 19), its picture covers (43, 20) to
    // (47, 24) and its ring runs from (41, 18) to (74, 26).
    int bx = k < 4 ? 6 : 42, by = 11 + 8 * (k % 4);
    areas.push_back({"vorn_train_starsel", false, 0, bx + 1, by + 1, bx + 5, by + 5});   // picture
    areas.push_back({"vorn_train_starsel", false, 0, bx + 8, by, bx + 29, by});          // caption
    areas.push_back({"vorn_train_starsel", false, 0, bx + 9, by + 2, bx + 31, by + 4});  // options
    areas.push_back({"vorn_train_starsel", false, 0, bx - 1, by - 1, bx + 32, by - 1});  // ring
    // Panels lie eight rows apart, so the bottom of one ring, by + 7, is the same row as the top
    // of the ring below it. That row has to stay free for both.
    areas.push_back({"vorn_train_starsel", false, 0, bx - 1, by + 7, bx + 32, by + 7});
    areas.push_back({"vorn_train_starsel", false, 0, bx - 1, by - 1, bx - 1, by + 7});
    areas.push_back({"vorn_train_starsel", false, 0, bx + 32, by - 1, bx + 32, by + 7});
  }
  areas.push_back({"vorn_train_stats", false, 0, 2, 8, 77, 8});
  for (int k = 0; k < 5; ++k) {
    // The five stats lie six rows apart. Each has five free rows from 13 + 6k, and a value field
    // in the middle one, 15 + 6k, the row in which the page rule expects the stat's label.
    areas.push_back({"vorn_train_stats", false, 0, 25, 13 + 6 * k, 64, 17 + 6 * k});
    areas.push_back({"vorn_train_stats", false, 0, 66, 15 + 6 * k, 76, 15 + 6 * k});
  }
  areas.push_back({"vorn_train_traits", false, 0, 2, 8, 77, 8});
  areas.push_back({"vorn_train_traits", false, 0, 27, 14, 39, 26});  // trait names, two columns
  areas.push_back({"vorn_train_traits", false, 0, 41, 14, 52, 26});
  areas.push_back({"vorn_train_traits", false, 0, 10, 36, 69, 36});
  for (const FREE_AREA& a : areas) expect_free(a);

  // Greying the shield panel clears its filler dots, so nothing else may be there.
  std::unique_ptr<T_GLYX_TEXTGRID> e = load("vorn_equipscreen", false);
  ASSERT_TRUE(e);
  // The inside of the shield panel is 20 x 20 cells, the size of a shield picture. Besides spaces
  // it may contain code 250, the filler dot; another glyph would remain when the dots are cleared.
  for (int y = 18; y <= 37; ++y)
    for (int x = 45; x <= 64; ++x) {
      uint8_t c = grid_get_char(e.get(), x, y);
      EXPECT_TRUE(c == ' ' || c == 250) << x << "," << y;
    }
  // With no weapon the code draws an 18 x 18 block inside the page's weapon frame.
  EXPECT_EQ(grid_get_char(e.get(), 14, 17), 0xC9);
  EXPECT_EQ(grid_get_char(e.get(), 35, 38), 0xBC);
}

// Mazeburst screens: cells the code writes or reads, and the typed messages.
struct KX_FREE {
  // The same rectangle form as FREE_AREA, with both corners included, plus the background that the
  // cells must have.
  const char* name;
  bool split;
  int page, x0, y0, x1, y1;
  bool blue;  // blank blue, or blank black
};

// Stricter than expect_free() about colour and more lenient about characters: the background has
// to equal the wanted blue or black exactly, but code 0 passes as well as a space. The page is
// loaded anew on each call, and a failed load skips only this area.
void expect_kx_free(const KX_FREE& a) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load(a.name, a.split);
  ASSERT_TRUE(g) << a.name;
  g->set_page(a.page);
  const ALLEGRO_COLOR want = a.blue ? al_map_rgb(0, 0, 171) : al_map_rgb(0, 0, 0);
  int bad = 0;
  for (int y = a.y0; y <= a.y1; ++y)
    for (int x = a.x0; x <= a.x1; ++x)
      if (!blank(grid_get_char(g.get(), x, y)) || !same_rgb(grid_get_bg(g.get(), x, y), want)) {
        // Names the first three bad cells and then stays silent, while the count goes on. The
        // total is reported once after the loops, so a page with a wrong background gives four
        // messages and not one per cell.
        if (++bad <= 3)
          ADD_FAILURE() << a.name << " page " << a.page << " cell " << x << "," << y << " is not blank "
                        << (a.blue ? "blue" : "black");
      }
  EXPECT_EQ(bad, 0) << a.name << " (" << a.x0 << "," << a.y0 << ")-(" << a.x1 << "," << a.y1 << ")";
}

TEST(PageCheck, MazeburstScreensLeaveTheirCellsToTheCode) {
  // The last field of an entry is the background: true for the panels' blue, false for black. The
  // beast showcase and the beast glyphs are the two black areas here. Areas on split pages refer
  // to frame 0.
  std::vector<KX_FREE> areas = {
      {"kx_titlescreen", false, 0, 0, 37, 79, 39, false},  // beast showcase
      {"kx_levelmessages", true, 0, 3, 2, 76, 5, true},    // typed lines
      {"kx_levelmessages", true, 0, 48, 7, 77, 7, true},   // prompt
      {"kx_prepscreen", false, 0, 54, 7, 77, 7, true},     // name
      {"kx_prepscreen", false, 0, 2, 27, 21, 30, true},    // weapon panels
      {"kx_prepscreen", false, 0, 28, 27, 47, 30, true},
      {"kx_prepscreen", false, 0, 54, 27, 77, 30, true},   // special panel
      {"kx_prepscreen", false, 0, 2, 36, 56, 41, true},    // challenges and rewards
      {"kx_prepscreen", false, 0, 63, 38, 77, 39, false},  // beast glyphs
      {"kx_prepscreen", false, 0, 11, 9, 47, 9, true},     // loadout names
      {"kx_prepscreen", false, 0, 11, 11, 47, 11, true},
      {"kx_prepscreen", false, 0, 11, 13, 47, 13, true},
      {"kx_prepscreen", false, 0, 11, 15, 47, 15, true},
      {"kx_prepscreen", false, 0, 67, 9, 77, 14, true},  // stat values
      {"kx_prepscreen", false, 0, 67, 16, 77, 19, true},
      {"kx_prepscreen", false, 0, 67, 21, 77, 21, true},
      {"kx_prepscreen", false, 0, 72, 36, 77, 36, true},  // lair count
      {"kx_statusbar", false, 0, 17, 0, 40, 0, true},     // name
      {"kx_statusbar", false, 0, 10, 4, 49, 5, true},     // weapon and special lines
      {"kx_statusbar", false, 0, 45, 1, 49, 3, true},     // bar values
      {"kx_statusbar", false, 0, 54, 1, 79, 2, true},     // target panel
      {"kx_statusbar", false, 0, 54, 4, 79, 7, true},
  };
  // These marks are single cells with a gap between them, so only the cells themselves have to be
  // free. The page may draw in the columns between them.
  for (int x : {10, 12, 14}) areas.push_back({"kx_statusbar", false, 0, x, 0, x, 0, true});     // challenge marks
  for (int x : {73, 75, 77}) areas.push_back({"kx_prepscreen", false, 0, x, 41, x, 41, true});  // cyborgs
  for (const KX_FREE& a : areas) expect_kx_free(a);
}

// A message line ends at its CR; without one the intro would type past the
// line, so each of rows 2-5 of the level frames holds one inside its window.
TEST(PageCheck, MazeburstLevelMessagesEndEachLineWithACarriageReturn) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_levelmessages", true);
  ASSERT_TRUE(g);
  // The frame number is the level number, so the loop starts at 1. Frame 0 is the one that the
  // free-area test wants blank, and frame 21 is the last of the 22 that the page rule requires.
  for (int level = 1; level <= 21; ++level) {
    g->set_page(level);
    for (int y = 2; y <= 5; ++y) {
      // Stays -1 until the first CR is found, and the loop then stops. A CR in column 3 is
      // accepted and means an empty line; a CR beyond column 76 is not seen, and the test ends at
      // the assertion below.
      int cr = -1;
      for (int x = 3; x <= 76 && cr < 0; ++x)
        if (grid_get_char(g.get(), x, y) == 13) cr = x;
      ASSERT_GE(cr, 3) << "level " << level << " row " << y;
      // The characters that get typed, those before the CR, have to be 32 or higher. A cell of
      // code 0 or a control character in the middle of a line fails; what stands after the CR does
      // not matter.
      for (int x = 3; x < cr; ++x)
        EXPECT_GE(grid_get_char(g.get(), x, y), 32) << "level " << level << " cell " << x << "," << y;
    }
    EXPECT_NE(row_text(g.get(), 12, 67, 0).find("Level " + std::to_string(level)), std::string::npos)
        << "header of level " << level;
  }
}

// The twinkle steps 250 -> 249 -> 7 -> 9 -> 250 on random sky cells, so the
// sky holds stars of 250 and nothing else of that cycle.
TEST(PageCheck, MazeburstTitleSkyTwinklesOnlyItsStars) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_titlescreen", false);
  ASSERT_TRUE(g);
  int stars = 0;
  // The sky is rows 4 to 35 over the full width, 2560 cells. A cell drawn with 249, 7 or 9 would
  // enter the cycle midway and begin to twinkle although it is no star, so these codes are
  // refused, and at least 40 cells must start as stars.
  for (int y = 4; y <= 35; ++y)
    for (int x = 0; x < 80; ++x) {
      uint8_t c = grid_get_char(g.get(), x, y);
      stars += c == 250;
      EXPECT_TRUE(c != 249 && c != 7 && c != 9) << x << "," << y;
    }
  EXPECT_GE(stars, 40);
}

TEST(PageCheck, MazeburstSaveDigitsAreTenPicturesAndABlank) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_savenumbers", true);
  ASSERT_TRUE(g);
  expect_distinct_pictures(g.get(), 10);
  // Frames 0 to 9 are the digits and have to differ from each other. Frame 10 is kept out of that
  // check, since it must be empty and would fail the demand for drawn cells.
  g->set_page(10);
  for (int y = 0; y < 5; ++y) EXPECT_EQ(row_text(g.get(), 0, 3, y), "    ") << "blank tens, row " << y;
}

TEST(PageCheck, MazeburstEquipAndRecyclerPagesLeaveTheirCellsToTheCode) {
  // The three selection pages for gear, weapons and specials share one layout, but the upper areas
  // of kx_gearselect lie one row lower: its list starts in row 10, the others in row 9. The
  // picture areas are 7 x 7 cells, the frame size of kx_gear and kx_combatitems.
  std::vector<KX_FREE> areas = {
      {"kx_gearselect", false, 0, 13, 10, 57, 16, true},  // list
      {"kx_gearselect", false, 0, 60, 9, 66, 15, true},   // picture
      {"kx_gearselect", false, 0, 13, 20, 66, 24, true},  // description
      {"kx_gearselect", false, 0, 47, 25, 67, 25, true},  // prompt
      {"kx_weaponselect", false, 0, 13, 9, 57, 15, true},
      {"kx_weaponselect", false, 0, 60, 8, 66, 14, true},
      {"kx_weaponselect", false, 0, 13, 19, 66, 23, true},
      {"kx_weaponselect", false, 0, 47, 24, 67, 24, true},
      {"kx_weaponselect", false, 0, 23, 29, 29, 35, true},  // the two pictures
      {"kx_weaponselect", false, 0, 50, 29, 56, 35, true},
      {"kx_weaponselect", false, 0, 27, 39, 34, 42, true},  // values
      {"kx_weaponselect", false, 0, 54, 39, 61, 42, true},
      {"kx_specialselect", false, 0, 13, 9, 57, 15, true},
      {"kx_specialselect", false, 0, 60, 8, 66, 14, true},
      {"kx_specialselect", false, 0, 13, 19, 66, 23, true},
      {"kx_specialselect", false, 0, 47, 24, 67, 24, true},
      {"kx_specialselect", false, 0, 21, 29, 27, 35, true},
      {"kx_specialselect", false, 0, 52, 29, 58, 35, true},
      {"kx_specialselect", false, 0, 12, 39, 37, 40, true},  // effect texts
      {"kx_specialselect", false, 0, 43, 39, 68, 40, true},
      {"kx_specialselect", false, 0, 25, 41, 36, 42, true},  // values
      {"kx_specialselect", false, 0, 56, 41, 67, 42, true},
      {"kx_upgradeselect", false, 0, 13, 13, 66, 30, true},  // icon grid
      {"kx_upgradeselect", false, 0, 39, 12, 40, 12, true},  // scroll marks
      {"kx_upgradeselect", false, 0, 39, 31, 40, 31, true},
      {"kx_upgradeselect", false, 0, 13, 35, 15, 37, true},  // picture
      {"kx_upgradeselect", false, 0, 17, 35, 69, 35, true},  // name
      {"kx_upgradeselect", false, 0, 17, 36, 66, 38, true},  // description
      {"kx_upgradeselect", false, 0, 47, 39, 67, 39, true},  // prompt
      {"kx_recycleselect", false, 0, 13, 7, 57, 24, true},   // list
      {"kx_recycleselect", false, 0, 60, 12, 66, 18, true},  // picture
      {"kx_recycleselect", false, 0, 10, 47, 12, 47, true},  // cancel key
      {"kx_recycler", false, 0, 32, 13, 47, 28, false},      // chamber
      {"kx_recycler", false, 0, 0, 0, 0, 0, false},
      {"kx_nameentry", false, 0, 39, 37, 61, 37, true},
      {"kx_deathitemselect", false, 0, 13, 7, 57, 38, true},
      {"kx_deathitemselect", false, 0, 60, 19, 66, 25, true},
      {"kx_deathitemselect", false, 0, 12, 47, 14, 47, true},
  };
  for (int x : {12, 27, 42, 57})
    areas.push_back({"kx_recycleselect", false, 0, x + 2, 32, x + 8, 38, true});  // pick box interior
  for (const KX_FREE& a : areas) expect_kx_free(a);

  // Pick boxes carry a label where the code lights it.
  std::unique_ptr<T_GLYX_TEXTGRID> sel = load("kx_recycleselect", false);
  ASSERT_TRUE(sel);
  for (int x : {12, 27, 42, 57})
    EXPECT_EQ(row_text(sel.get(), x + 4, x + 6, 30), "[" + std::to_string((x - 12) / 15 + 1) + "]") << x;
}

// The machine's lights are the 177 cells of its side panels (they flicker in
// random colours); rows 34-38 are blacked out before the animation, so only
// the confirmation window lies there.
TEST(PageCheck, MazeburstRecyclerHasLightsAndDisplaysBesideItsChamber) {
  std::unique_ptr<T_GLYX_TEXTGRID> g = load("kx_recycler", false);
  ASSERT_TRUE(g);
  // Counts code 177 in rows 13 to 28, left of column 30 and right of column 49, so the chamber
  // between them adds nothing. Columns 18, 19, 60 and 61 are left out in rows 16 to 25, which
  // means that such a cell there does not help to reach the 20.
  int lights = 0;
  for (int y = 13; y <= 28; ++y)
    for (int x = 0; x < 80; ++x)
      if ((x <= 29 || x >= 50) && grid_get_char(g.get(), x, y) == 177 &&
          !(y >= 16 && y <= 25 && (x == 18 || x == 19 || x == 60 || x == 61)))
        ++lights;
  EXPECT_GE(lights, 20);
  for (int y = 34; y <= 38; ++y)  // blacked out before the animation: only the confirmation there
    for (int x = 0; x < 80; ++x) {
      // Only columns 0 to 9 and 70 to 79 are checked. The part between them holds the window with
      // its Recycle and Cancel buttons in row 36; something drawn outside it would vanish when the
      // rows are blacked out.
      if (x < 10 || x > 69) {
        EXPECT_TRUE(blank(grid_get_char(g.get(), x, y))) << x << "," << y;
      }
    }
}

}  // namespace
