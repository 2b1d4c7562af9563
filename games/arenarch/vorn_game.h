// Arenarch's screens: the game's program-state entry, its sub-states and
// the small services every game screen shares.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_palette.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_substates.h"

// The game's logical buttons after the shell's 19 (28 in all).
constexpr int32_t VORN_BUTTON_GLANCE = 20;
constexpr int32_t VORN_BUTTON_AUTO = 21;
constexpr int32_t VORN_BUTTON_DEFENCE = 22;  // 22..27, the six defences in order
constexpr int32_t VORN_BUTTON_COUNT = 28;

// The game's program state and its screen function (its row in the game
// table: vorn_descriptor.h).
constexpr int32_t PROGRAM_STATE_VORN = 101;
void vorn_run_game();
// The screens from the current sub-state until one chooses to leave.
void vorn_run_sub_states();

void vorn_load_data();
void vorn_unload_data();
// Keys 1 to 6 onto the defence buttons; runs whenever the buttons are bound.
void vorn_bind_defence_keys();

void vorn_title_screen();
void vorn_game_menu_screen();
void vorn_new_fighter_screen();
void vorn_load_game_screen();
void vorn_stats_screen();
void vorn_store_screen();
void vorn_inventory_screen();
void vorn_equip_screen();
void vorn_workshop_screen();
void vorn_training_screen();
// The choice box of the Brown and Cyan stars over the screen: 0 the first
// offer, 1 the second, 2 cancelled; 0 at once for any other star.
int32_t vorn_star_option_box(struct T_GLYX_TEXTGRID* page, int32_t star);
void vorn_combat_board_screen();
void vorn_bracket_screen();
void vorn_begin_combat_screen();
void vorn_tournament_board_screen();
void vorn_arena_screen();
void vorn_standings_screen();
// The tournament day's two pages, its payment and, for a new Champion, the
// ending; windows holds the table pieces.
void vorn_tournament_day_end_screen(const struct T_GLYX_TEXTGRID* windows);
// A standings page's wait: the footer redrawn every frame until any input
// is pressed after all were released.
void vorn_wait_page(const char* footer);
// The tournament board's title, today's notice and where the match title
// goes.
struct T_VORN_TOURNAMENT_NOTICE {
  char title[64] = {};
  char text[192] = {};
  ALLEGRO_COLOR colour = GRID_BLACK;
  int32_t match_row = 17;
};
T_VORN_TOURNAMENT_NOTICE vorn_tournament_notice(int32_t rank, int32_t day);
// One column of the old screen in the opening: its offset in rows, its
// speed in rows per tick and the seconds before it starts to move.
struct T_VORN_OPENING_COLUMN {
  float offset = 0.0f;
  float speed = 0.0f;
  float delay = 0.0f;
};
void vorn_opening_start(T_VORN_OPENING_COLUMN* columns, int32_t count);
// One tick: a column moves only once its delay has run out.
void vorn_opening_step(T_VORN_OPENING_COLUMN* columns, int32_t count);
// The start-message page that explains a match kind (1..5).
int32_t vorn_match_page(int32_t kind);
// Champion page of rank 1..5: which 0 the introduction, 1 after losing to
// the player, 2 after beating the player.
int32_t vorn_champion_page(int32_t rank, int32_t which);
// The bracket of the current group: names, rules and caption on a cleared grid.
void vorn_draw_bracket(struct T_GLYX_TEXTGRID* screen, const struct T_VORN_BATTLE& battle,
                       const struct T_VORN_MATCH& match);

// which < 0: a new career's save to the lowest free number, which becomes
// the career's own (-1 when none was found: nothing is written). Otherwise
// the save to the career's own number, or to a new one while it holds none.
// A failure shows the save error box.
bool vorn_save_game(int32_t which);
bool vorn_load_game(int32_t number);
void vorn_start_new_game();

// Tick callbacks and the animation step counter.
void vorn_tick_play_time();
void vorn_tick_battle_time();
void vorn_count_animation_steps(float tick_length);
// The pure step count: the state of one counter and one call of it.
struct T_VORN_STEP_COUNTER {
  float accumulator = 0.1f;
  float frame_clock = -1.0f;
  int32_t steps = 0;
};
void vorn_count_steps(T_VORN_STEP_COUNTER& counter, float clock, float tick_length);
T_VORN_STEP_COUNTER& vorn_step_counter();
// The steps of the frame at clock: 0 when no tick of that frame was counted.
int32_t vorn_steps_for_frame(const T_VORN_STEP_COUNTER& counter, float clock);
// The steps of the current frame, for the animations.
int32_t vorn_animation_steps();

bool vorn_confirm_box(const char* text, bool yes_first, int32_t y);
void vorn_message_box(const char* text, ALLEGRO_COLOR colour, int32_t y, int32_t layout, bool wait);
void vorn_draw_status_bar(const char* caption);

// A highlighted option: its two end cells and its label run (other cells
// keep the page's colours).
void vorn_highlight_option(struct T_GLYX_TEXTGRID* grid, int32_t end0, int32_t end1, int32_t label0, int32_t label1,
                           int32_t y);
// The same for a button of a page's layout header.
void vorn_highlight_button(struct T_GLYX_TEXTGRID* grid, const struct T_PAGE_BUTTON& button);
// The shell's quit request, consumed: true once per request.
bool vorn_take_quit_request();
// The frame's Left and Right presses applied to a row of `count` options,
// wrapping, with the move sound for each.
int32_t vorn_take_left_right(int32_t choice, int32_t count);
