// The current game id.
#include "shell/launcher.h"

static int32_t current_game = -1;

int32_t launcher_current_game() { return current_game; }
void launcher_set_current_game(int32_t game) { current_game = game; }
