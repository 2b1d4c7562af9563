// The save file of a run: a snapshot record, the payload codec over byte
// sources and sinks, the file functions through the save container, and
// the commit of a validated record into the game.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_item.h"
#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_profile.h"
#include "runtime/save_head.h"

struct T_KX_GAME;

constexpr const char* KX_SAVE_MAGIC = "-KX-";
constexpr int32_t KX_SAVE_VERSION = 5;
constexpr int32_t KX_SAVE_MAX_ITEMS = 100000;
constexpr int32_t KX_SAVE_MAX_LEVEL = KX_LEVEL_MAX;
constexpr int32_t KX_SAVE_CLOSE_CODE = 99999;

// What a save file holds after its head.
struct T_KX_SAVE_DATA {
  T_KX_PROFILE profile;  // item pointers null, owns-items 0
  std::array<T_KX_ITEM, KX_REWARDS> rewards{};
  int32_t accuracy_target = 0;
  int32_t beast_target = 0;
  int32_t energy_target = 0;
  int32_t weapon_target = 0;
  std::array<int32_t, KX_CHALLENGE_SLOTS> challenge_ids{};
  std::vector<T_KX_ITEM> items;  // inventory order; the slots link the loadout
};

// Which message a failure shows, with its debug code.
enum {
  KX_SAVE_OK = 0,
  KX_SAVE_OPEN_FAILED,   // "Error creating/opening save file." (the container's code)
  KX_SAVE_WRITE_FAILED,  // "Error writing data to file." (1-15, 99999)
  KX_LOAD_OPEN_FAILED,   // "Error opening file. ..." (the container's code)
  KX_LOAD_NOT_OURS,      // "File accessed is not a Mazeburst save game." (magic byte 0-3)
  KX_LOAD_BAD_VERSION,   // "Save file version invalid ..." (the version)
  KX_LOAD_CORRUPT,       // "Error reading data from file. ..." (1-12, 99999)
  KX_SAVE_NAME_TAKEN,    // a new file's number was taken meanwhile; nothing written
};

struct T_KX_SAVE_RESULT {
  int32_t step = KX_SAVE_OK;
  int32_t code = 0;
  bool ok() const { return step == KX_SAVE_OK; }
};

struct T_KX_BYTE_SINK {
  void* context;
  bool (*write)(void* context, const uint8_t* data, uint32_t size);
};

struct T_KX_BYTE_SOURCE {
  void* context;
  bool (*read)(void* context, uint8_t* data, uint32_t size);
};

// Memory ends of the codec, for tests and the fuzz target.
struct T_KX_MEMORY_SOURCE {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};
T_KX_BYTE_SINK kx_memory_sink(std::vector<uint8_t>* out);
T_KX_BYTE_SOURCE kx_memory_source(T_KX_MEMORY_SOURCE* in);

// The run of game as it is saved.
T_KX_SAVE_DATA kx_save_snapshot(const T_KX_GAME& game);

// The whole payload, head first, in the steps of the writer (codes 1-15).
T_KX_SAVE_RESULT kx_save_encode(const T_KX_BYTE_SINK& sink, const T_GLYX_SAVE_HEAD& head, const T_KX_SAVE_DATA& data);
// Reads a version 4 or 5 payload into data and validates it; a refused
// field gives KX_LOAD_CORRUPT with the code of its group.
T_KX_SAVE_RESULT kx_save_decode(const T_KX_BYTE_SOURCE& source, T_KX_SAVE_DATA* data);
// The checks of a read record; also forces owns-items 0, the NUL ends of
// the name and labels, reward slots -1 and rebuilt item names.
T_KX_SAVE_RESULT kx_save_validate(T_KX_SAVE_DATA* data);

// Through the save container; a failure abandons the file (a previous
// file at path stays as it was). A new file takes path only when no file
// holds it, else KX_SAVE_NAME_TAKEN.
T_KX_SAVE_RESULT kx_save_write_file(const std::string& path, const T_GLYX_SAVE_HEAD& head, const T_KX_SAVE_DATA& data,
                                    bool new_file = false);
// Never changes the game.
T_KX_SAVE_RESULT kx_save_read_file(const std::string& path, T_KX_SAVE_DATA* data);

// Replaces the profile, the level's rewards, targets and challenge ids and
// the inventory with a validated record, and links the loadout from the
// items' slots. The stat block is taken as saved.
void kx_save_commit(T_KX_GAME& game, const T_KX_SAVE_DATA& data);
