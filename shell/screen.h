// The screen-mode stack and the calls every screen loop is built from.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

constexpr int32_t SCREEN_QUIET = 1;
constexpr int32_t SCREEN_TEXT_ENTRY = 2;
constexpr int32_t SCREEN_SYSTEM_MENU = 4;
constexpr int32_t SCREEN_NO_RELEASE_WAIT = 8;
constexpr int32_t SCREEN_NO_KEYPAD = 16;
constexpr int32_t SCREEN_MODE_STACK_MAX = 32;

void screen_push_mode(int32_t mode);
void screen_pop_mode();
int32_t screen_top_mode();  // -1 when the stack is empty
int32_t screen_mode_depth();

void screen_begin_frame();
bool screen_run_one_tick(void (*tick_fn)());
void screen_run_ticks(void (*tick_fn)());
void screen_end_frame();
void screen_present();
void screen_set_shake(float seconds);
float screen_shake_time();
// The shake offset of the last present, in the renderer's drawing units.
void screen_last_offset(float* x, float* y);
// Empties the mode stack and forgets the battery watch, shake and overlays
// (start-up; tests between runs).
void screen_reset();

bool ui_blink_on(float period);
ALLEGRO_COLOR ui_blink_colour(float period, ALLEGRO_COLOR a, ALLEGRO_COLOR b);
ALLEGRO_COLOR ui_palette_colour(int32_t index);
ALLEGRO_COLOR ui_compare_colour(int32_t a, int32_t b, ALLEGRO_COLOR less, ALLEGRO_COLOR equal, ALLEGRO_COLOR greater);
int32_t ui_prompt_style();  // 2 pad prompts, 0 keyboard prompts
void ui_rumble(int32_t flags, float seconds, float strength);

void screen_show_battery_banner(bool low);
void screen_restore_battery_banner();
void keypad_restore_cells();

// Test seam: replaces the drawing of the present step (the shake still
// advances); nullptr restores the real drawing.
void screen_set_present_hook(void (*present)());
