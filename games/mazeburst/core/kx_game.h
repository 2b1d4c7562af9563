// The game object: everything of the running maze game.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_inventory.h"
#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_profile.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "runtime/ctlmap.h"

struct T_KX_BEHAVIOUR;
struct T_KX_GAME;
struct T_KX_EVENT;
class T_KXBOT_PLAYER;

// The sub-states, one screen each, below KX_SUBSTATE_LIMIT; 11-13 are
// unused.
enum : int32_t {
  KX_SUBSTATE_LOAD_DATA = 0,
  KX_SUBSTATE_TITLE = 1,
  KX_SUBSTATE_NEW_GAME = 2,
  KX_SUBSTATE_CONTINUE = 3,
  KX_SUBSTATE_PREP = 4,
  KX_SUBSTATE_GEAR = 5,
  KX_SUBSTATE_WEAPON = 6,
  KX_SUBSTATE_SPECIAL = 7,
  KX_SUBSTATE_UPGRADE = 8,
  KX_SUBSTATE_RECYCLER = 9,
  KX_SUBSTATE_PLAY = 10,
  KX_SUBSTATE_NEXT_LEVEL = 14,
  KX_SUBSTATE_WIN = 15,
  KX_SUBSTATE_KEEP_ITEM = 16,
  KX_SUBSTATE_LIMIT,  // one past the highest
};
constexpr int32_t KX_SUBSTATE_END = 500;
constexpr int32_t KX_SUBSTATE_UNUSED_FIRST = 11, KX_SUBSTATE_UNUSED_LAST = 13;
// True for the sub-states that have a screen.
constexpr bool kx_substate_used(int32_t s) {
  return s >= 0 && s < KX_SUBSTATE_LIMIT && (s < KX_SUBSTATE_UNUSED_FIRST || s > KX_SUBSTATE_UNUSED_LAST);
}
constexpr int32_t KX_SUBSTATE_COUNT = KX_SUBSTATE_LIMIT - (KX_SUBSTATE_UNUSED_LAST - KX_SUBSTATE_UNUSED_FIRST + 1);

// The screen function of each sub-state that has one, in any order.
using T_KX_SUBSTATE_FN = void (*)(T_KX_GAME& game);
struct T_KX_SUBSTATE_ROW {
  int32_t sub_state;
  T_KX_SUBSTATE_FN screen;
};
using T_KX_SUBSTATE_TABLE = std::span<const T_KX_SUBSTATE_ROW>;

// True when the table has one row with a screen for each used sub-state:
// as many rows as sub-states, none unused, out of range or doubled.
constexpr bool kx_substate_table_complete(T_KX_SUBSTATE_TABLE table) {
  if (table.size() != size_t(KX_SUBSTATE_COUNT)) return false;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!kx_substate_used(table[i].sub_state) || table[i].screen == nullptr) return false;
    for (size_t j = 0; j < i; ++j)
      if (table[j].sub_state == table[i].sub_state) return false;
  }
  return true;
}

// Resident pages, in load order.
enum {
  KX_PAGE_MISCWINDOWS = 0,
  KX_PAGE_GEAR = 1,
  KX_PAGE_COMBATITEMS = 2,
  KX_PAGE_UPGRADES = 3,
  KX_PAGE_BIGMESSAGES = 4,
  KX_PAGE_POPUPS = 5,
  KX_RESIDENT_PAGES = 6,
};

struct T_KX_GAME {
  int32_t sub_state = KX_SUBSTATE_LOAD_DATA;
  int32_t save_slot = 0;
  int32_t edit_weapon_slot = 0;
  int32_t edit_upgrade_slot = 0;
  int32_t prep_cursor_row = 0;
  int32_t prep_upgrade_slot = 0;
  T_KX_PROFILE profile;
  T_KX_LEVEL level;
  T_KX_INVENTORY inventory;
  uint8_t died = 0;
  uint8_t won = 0;
  uint8_t resume = 0;
  uint8_t skip = 0;  // a banner or wipe was skipped by the player
  ALLEGRO_COLOR beast_colours[KX_BEAST_TIERS][KX_BEAST_TIER_COLOURS] = {};
  uint8_t beast_glyphs[KX_BEAST_KINDS] = {};
  T_KX_BEHAVIOUR_LIST behaviour_lists[KX_BEHAVIOUR_LISTS] = {};
  T_KX_GEAR_MODEL gear_models[KX_GEAR_MODELS] = {};
  T_KX_CYBORG cyborg_types[KX_CYBORG_TYPES] = {};
  T_GLYX_TEXTGRID* pages[KX_RESIDENT_PAGES] = {};
  T_KX_BEHAVIOUR* watched = nullptr;
  T_GLYX_CTLMAP_ROW control_defaults[KX_CONTROL_ROWS];
  T_GLYX_CTLMAP_ROW control_rows[KX_CONTROL_ROWS];

  T_KX_GAME() = default;
  T_KX_GAME(const T_KX_GAME&) = delete;
  T_KX_GAME& operator=(const T_KX_GAME&) = delete;
  // Frees the resident pages; the inventory deletes its items and the level
  // its layout page.
  ~T_KX_GAME();

  void free_resident_pages();  // safe to call twice
  // Calls the table's screen for each sub-state until KX_SUBSTATE_END; a
  // sub-state without a row in the table is fatal ERROR_KX_STATE.
  void run_substates(const T_KX_SUBSTATE_TABLE& table);

  // Loads the resident pages and the beast data page, fills the tables and
  // the default control rows (current rows := defaults).
  void load_catalogue();

  void new_run(int32_t skill, int64_t play_ticks, int32_t highest_level, const T_KX_ITEM* kept_item);
  // Level, cycle position, highest level, the two seeds, the reshuffle.
  void advance_level();
  // The level's rewards, challenges and targets.
  void roll_rewards();
  // Builds the next level (or rebuilds the saved one when resuming) and
  // starts its route worker.
  void prepare_level();

  // Four items into out (name rebuilt, slot -1); the items never change.
  T_KX_ITEM& recycle_items(T_KX_ITEM& out, const T_KX_ITEM* const items[4]);

  // The screens, defined by the screens library (glyx_mazeburst).
  // The sub-states from KX_SUBSTATE_LOAD_DATA until one leaves
  // (KX_SUBSTATE_END).
  void run();
  void load_data();         // KX_SUBSTATE_LOAD_DATA
  void next_level_state();  // KX_SUBSTATE_NEXT_LEVEL
  void continue_state();    // KX_SUBSTATE_CONTINUE
  // After the player's bot died: a revive used and the level rebuilt, or
  // (game_over) the game-over choice.
  void player_died(bool game_over);
  // Save file number slot (below 0: the next free number, kept as the
  // game's save slot); false, after its message, when it fails.
  bool save_game(int32_t slot);
  // Reads save file number slot; a refused file changes nothing.
  bool load_game(int32_t slot);
  void title_screen();
  // Modal message; row below 0 centres the window.
  void show_popup(const char* text, ALLEGRO_COLOR colour, int32_t row, T_KX_SOUND sound);
  // Modal yes/no question; a cancel answers no.
  bool ask_yes_no(const char* question, ALLEGRO_COLOR colour, bool yes_first, int32_t row);
  // The scripted intro before play; leaves the opening flash running.
  T_KX_EVENT* play_level_intro(int32_t level);
  // The hub between levels (KX_SUBSTATE_PREP).
  void prep_screen();
  // One level in real time (KX_SUBSTATE_PLAY).
  void play_level();
  // Rows 42-49 of screen for the player's bot (null: no bot values).
  void draw_status_bar(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* status_page, const T_KXBOT_PLAYER* player);
  // Pays and reveals a won level's rewards; KX_SUBSTATE_NEXT_LEVEL, or
  // KX_SUBSTATE_WIN after level 20.
  void rewards_screen();
  void win_screen();  // KX_SUBSTATE_WIN
  // The equip screens (KX_SUBSTATE_GEAR to KX_SUBSTATE_UPGRADE), the
  // recycler, the new game and the keep-item screen after a Hardcore game
  // over (KX_SUBSTATE_KEEP_ITEM).
  void gear_select_screen();
  void weapon_select_screen();
  void special_select_screen();
  void upgrade_select_screen();
  void recycler_screen();
  void new_game_screen();
  void death_item_screen();
};

// The running game, or nullptr.
T_KX_GAME* kx_game();
void kx_set_current_game(T_KX_GAME* game);
// The exit hook: frees the current game's resident pages.
void kx_exit_cleanup();
// One tick of play time for the current game.
void kx_tick_play_time();
