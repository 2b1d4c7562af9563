// Test tooling for the Mazeburst walk, built with the tests:
//   kx_fixture_save write <folder>  writes <folder>/kx_0000.sav, a level-0
//                                   run strong enough that its Blaster's
//                                   shots destroy a level-1 lair at once
//   kx_fixture_save level <file>    prints the level the file holds
#include <cstdio>
#include <cstring>
#include <string>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_save.h"
#include "runtime/rng.h"

namespace {

int write_fixture(const std::string& folder) {
  for (int32_t stream = 0; stream < 16; ++stream) rng_seed_on(stream, 2024u + uint32_t(stream));
  rng_select(0);
  T_KX_GAME game;
  game.new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  std::snprintf(game.profile.name, sizeof game.profile.name, "%s", "Fixture");
  T_KX_PROFILE& p = game.profile;
  if (!p.weapons[0] || p.weapons[0]->kind != 0) {
    std::fprintf(stderr, "the new run has no Blaster in slot 0\n");
    return 1;
  }
  p.power = 5000;
  p.life = 200000;  // stands the blasts of the lairs it fires at from close by
  p.armour = 2000;
  p.efficiency = 1000;
  p.energy_rate = 200;
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  head.set_label(p.name);
  const std::string path = folder + "/kx_0000.sav";
  const T_KX_SAVE_RESULT r = kx_save_write_file(path, head, kx_save_snapshot(game));
  if (!r.ok()) {
    std::fprintf(stderr, "writing %s failed: step %d, code %d\n", path.c_str(), r.step, r.code);
    return 1;
  }
  return 0;
}

int print_level(const std::string& path) {
  T_KX_SAVE_DATA data;
  const T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
  if (!r.ok()) {
    std::fprintf(stderr, "reading %s failed: step %d, code %d\n", path.c_str(), r.step, r.code);
    return 1;
  }
  std::printf("%d\n", data.profile.level);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "write") == 0) return write_fixture(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "level") == 0) return print_level(argv[2]);
  std::fprintf(stderr, "usage: %s write <folder> | level <file>\n", argv[0]);
  return 2;
}
