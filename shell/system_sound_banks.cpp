// The sound banks: the shell's nine sounds and the running game's set.
#include "runtime/sound_slots.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_sound.h"

namespace {

constexpr T_GLYX_SOUND_FILE k_shell_files[] = {
    {UI_SOUND_MOVE, "glyx_sfx0000"},        {UI_SOUND_ACCEPT, "glyx_sfx0001"},
    {UI_SOUND_SAVE_COPIED, "glyx_sfx0002"}, {UI_SOUND_SAVE_DELETED, "glyx_sfx0003"},
    {UI_SOUND_OPEN_PAGE, "glyx_sfx0004"},   {UI_SOUND_TURN_PAGE, "glyx_sfx0005"},
    {UI_SOUND_CLOSE_PAGE, "glyx_sfx0006"},  {UI_SOUND_WINDOW, "glyx_sfx0007"},
    {UI_SOUND_BATTERY, "glyx_sfx0034"},
};
// The shell keeps to slots 0 to 15 and a game's bank starts at 16, so loading a game's sounds
// after these does not overwrite them.
static_assert(sound_bank_slots_valid(k_shell_files, 0, GAME_SOUND_FIRST_SLOT - 1));

int32_t load_bank(const T_GLYX_SOUND_BANK& bank) {
  // Adds up the results of sound_load; callers treat any sum other than 0 as a failure to warn
  // about.
  int32_t sum = 0;
  for (int32_t i = 0; i < bank.count; ++i)
    sum += sound_load(bank.files[i].slot, system_resource_file("sound", bank.files[i].file, ".wav"));
  return sum;
}

}  // namespace

int32_t system_load_game_sounds(const T_GLYX_GAME* game) {
  // Empties the slots first, so a sound that only the previous game used does not stay loaded.
  sound_unload_all();
  int32_t sum = load_bank(sound_bank(k_shell_files));
  if (game) sum += load_bank(game->sounds);
  return sum;
}

// An id outside the table, such as the -1 used at start-up, loads the shell's sounds alone.
int32_t system_load_sound_bank(int32_t game) { return system_load_game_sounds(system_game(game)); }
