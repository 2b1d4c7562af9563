// Placeholder until the title, launcher and credits screens land.
#include "shell/launcher.h"

#include "shell/system.h"

// These tables run in parallel: one index describes the same game in each.
const char T_GLYX_GAME_INFO::titles[GAME_COUNT][64] = {"Arenarch", "Mazeburst"};
const char T_GLYX_GAME_INFO::ctlmap_names[GAME_COUNT][32] = {"vorn_controls", "kx_controls"};
const char T_GLYX_GAME_INFO::descriptions[GAME_COUNT][256] = {"", ""};
const char T_GLYX_GAME_INFO::genres[GAME_COUNT][32] = {"Turn-Based", "Action"};

static int32_t current_game = -1;
int32_t launcher_current_game() { return current_game; }
// Stored without a range check, so readers must handle -1 and unknown ids.
void launcher_set_current_game(int32_t game) { current_game = game; }

// The screen functions show nothing and only choose the next program state: title leads to the
// launcher, the launcher to exit, and credits back to the launcher.
void launcher_title_screen() { shell().program_state = PROGRAM_STATE_LAUNCHER; }
void launcher_run() { shell().program_state = PROGRAM_STATE_EXIT; }
void launcher_credits_screen() { shell().program_state = PROGRAM_STATE_LAUNCHER; }
void launcher_draw_card(T_GLYX_TEXTGRID*, T_GLYX_TEXTGRID*, int32_t, int32_t, int32_t, bool) {}
void launcher_title_tick() {}
void launcher_credits_tick() {}
