// For the Arenarch walk: gives the career in a save file an Iron Dagger,
// equipped, and the highest strength a save may hold, and writes it back,
// so that the walk's fight is over in a few exchanges; or prints the day
// the career in a save file has reached.
//
//   vorn_e2e_save <vorn_NNNN.sav>
//   vorn_e2e_save day <vorn_NNNN.sav>
#include <cstdio>
#include <cstring>

#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_state.h"

int main(int argc, char** argv) {
  const bool day = argc == 3 && std::strcmp(argv[1], "day") == 0;
  if (argc != 2 && !day) {
    std::fprintf(stderr, "usage: %s [day] <save file>\n", argv[0]);
    return 2;
  }
  const char* path = argv[argc - 1];
  vorn_reset_state();
  const T_VORN_SAVE_RESULT read = vorn_load_read(path);
  if (!read.ok) {
    std::fprintf(stderr, "%s: cannot read (%d, %d)\n", path, read.kind, read.code);
    return 1;
  }
  T_VORN_STATE& s = vorn();
  if (day) {
    std::printf("%d\n", s.block.day);
    return 0;
  }
  T_VORN_WEAPON dagger;  // type 0, material 0: Dagger, Iron
  dagger.condition = 3;  // plain, no prefix
  dagger.recompute_stats();
  s.holdings.weapons.push_back(dagger);
  s.player.weapon_index = static_cast<int32_t>(s.holdings.weapons.size()) - 1;
  s.player.refresh_equipped_weapon();
  // A blow's damage grows with strength + 200: most blows fell at once.
  s.player.stats[VORN_STR] = 10000;
  const T_VORN_SAVE_RESULT written = vorn_save_write(argv[1]);
  if (!written.ok) {
    std::fprintf(stderr, "%s: cannot write (%d, %d)\n", argv[1], written.kind, written.code);
    return 1;
  }
  std::printf("%s: %s equipped, strength %d\n", argv[1], s.player.weapon.format_name(false), s.player.stats[VORN_STR]);
  return 0;
}
