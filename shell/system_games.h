// The game table: one descriptor per game, defined in the game's folder and
// listed by the program (program/main_programs.cpp). The launcher, the sound
// banks, the audio window, the control maps and the manual read it; a game's
// id is its place in the table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "runtime/sound_slots.h"
#include "shell/system.h"

// One sound file and the slot it is loaded into (a game's own slot type).
struct T_GLYX_SOUND_FILE {
  int32_t slot;
  const char* file;  // in the resource folder's "sound", without ".wav"
  template <class SLOT>
  requires std::is_enum_v<SLOT>
  constexpr T_GLYX_SOUND_FILE(SLOT s, const char* f) : slot(int32_t(s)), file(f) {}
};

// The files of a bank in load order.
struct T_GLYX_SOUND_BANK {
  const T_GLYX_SOUND_FILE* files = nullptr;
  int32_t count = 0;
};

template <size_t N>
constexpr T_GLYX_SOUND_BANK sound_bank(const T_GLYX_SOUND_FILE (&files)[N]) {
  return {files, int32_t(N)};
}

// True when every slot lies in first..last and none stands twice.
template <size_t N>
constexpr bool sound_bank_slots_valid(const T_GLYX_SOUND_FILE (&files)[N], int32_t first, int32_t last) {
  for (size_t i = 0; i < N; ++i) {
    if (files[i].slot < first || files[i].slot > last) return false;
    for (size_t j = 0; j < i; ++j)
      if (files[j].slot == files[i].slot) return false;
  }
  return true;
}

// The slots a game's bank may use, after the shell's.
constexpr int32_t GAME_SOUND_FIRST_SLOT = 16;
constexpr int32_t GAME_SOUND_LAST_SLOT = SOUND_SLOTS - 1;

struct T_GLYX_GAME {
  const char* title = "";
  const char* genre = "";
  const char* description = "";
  const char* ctlmap_name = "";  // the control map, "<name>.map" in the settings folder
  bool announced = false;        // listed by its manual only: no program, no launcher card
  int32_t program_state = 0;     // a playable game's, unique, none of the shell's
  void (*run)() = nullptr;       // the screen function of the program state
  T_GLYX_SOUND_BANK sounds = {};
  const char* manual = nullptr;  // the manual's page; nullptr for none
};

using T_GLYX_GAME_TABLE = std::span<const T_GLYX_GAME* const>;

// The checks the program's table must pass (each game id is its row).
// The playable rows come first, the announced ones after them.
constexpr bool system_games_playable_first(T_GLYX_GAME_TABLE games) {
  for (size_t i = 1; i < games.size(); ++i)
    if (games[i - 1]->announced && !games[i]->announced) return false;
  return true;
}
// A playable row has a program state, an announced one neither a state nor a
// screen function; no state is the shell's own or another game's. That a
// playable row has its screen function is the table test's: under the
// sanitizers a function's address is no constant to compare with null.
constexpr bool system_games_states_unique(T_GLYX_GAME_TABLE games) {
  constexpr int32_t shell_states[] = {
      PROGRAM_STATE_STARTUP,  PROGRAM_STATE_VIDEO_CONFIG, PROGRAM_STATE_TITLE,
      PROGRAM_STATE_LAUNCHER, PROGRAM_STATE_CREDITS,      PROGRAM_STATE_RECREATE_DISPLAY,
      PROGRAM_STATE_EDITOR,   PROGRAM_STATE_RETURN,       PROGRAM_STATE_EXIT};
  for (size_t i = 0; i < games.size(); ++i) {
    const T_GLYX_GAME& g = *games[i];
    if (g.announced) {
      if (g.program_state != 0 || g.run != nullptr) return false;
      continue;
    }
    for (int32_t s : shell_states)
      if (g.program_state == s) return false;
    for (size_t j = 0; j < i; ++j)
      if (!games[j]->announced && games[j]->program_state == g.program_state) return false;
  }
  return true;
}

// The table; the playable games come first, the announced ones after them.
void system_set_games(T_GLYX_GAME_TABLE games);
// The game with this id, nullptr for none.
const T_GLYX_GAME* system_game(int32_t id);
// The games the launcher lists: ids 0 to count - 1.
int32_t system_playable_game_count();
// The game with this id when it is one of those, else nullptr.
const T_GLYX_GAME* system_playable_game(int32_t id);
// The id of the game whose program state this is, -1 for none.
int32_t system_game_of_state(int32_t program_state);
