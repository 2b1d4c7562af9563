// Arenarch's screens: the game's program-state entry, its sub-states and
// the small services every game screen shares.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

// The game's logical buttons after the shell's 19 (28 in all).
constexpr int32_t VORN_BUTTON_GLANCE = 20;
constexpr int32_t VORN_BUTTON_AUTO = 21;
constexpr int32_t VORN_BUTTON_DEFENCE = 22;  // 22..27, the six defences in order
constexpr int32_t VORN_BUTTON_COUNT = 28;

constexpr int32_t VORN_SUB_LOAD_DATA = 0;
constexpr int32_t VORN_SUB_TITLE = 1;
constexpr int32_t VORN_SUB_NEW_FIGHTER = 2;
constexpr int32_t VORN_SUB_LOAD_GAME = 3;
constexpr int32_t VORN_SUB_GAME_MENU = 4;
constexpr int32_t VORN_SUB_STATS = 11;
constexpr int32_t VORN_SUB_TOURNAMENT = 16;
constexpr int32_t VORN_SUB_LEAVE = 500;

// Program state 101.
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
// The notice of a menu entry whose screen comes later; back to the menu.
void vorn_not_built_screen();

bool vorn_save_game(int32_t which);
bool vorn_load_game(int32_t number);
void vorn_start_new_game();

// Tick callbacks and the animation step counter.
void vorn_tick_play_time();
void vorn_tick_battle_time();
int32_t& vorn_battle_tick_count();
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
// The shell's quit request, consumed: true once per request.
bool vorn_take_quit_request();
// The frame's Left and Right presses applied to a row of `count` options,
// wrapping, with the move sound for each.
int32_t vorn_take_left_right(int32_t choice, int32_t count);
