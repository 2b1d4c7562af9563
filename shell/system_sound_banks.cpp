// The sound banks: the shell's nine sounds and each game's set.
#include <cstdio>

#include "runtime/sound_slots.h"
#include "shell/system.h"

namespace {

constexpr int32_t NAME_BYTES = 32;
constexpr int32_t GAME_FIRST_SLOT = 16;

const char k_shell_bank[][NAME_BYTES] = {
    "glyx_sfx0000", "glyx_sfx0001", "glyx_sfx0002", "glyx_sfx0003", "glyx_sfx0004",
    "glyx_sfx0005", "glyx_sfx0006", "glyx_sfx0007", "glyx_sfx0034",
};

const char k_vorn_bank[][NAME_BYTES] = {
    "glyx_sfx0008", "glyx_sfx0009", "glyx_sfx0010", "glyx_sfx0011", "glyx_sfx0012", "glyx_sfx0013", "glyx_sfx0014",
    "glyx_sfx0015", "glyx_sfx0016", "glyx_sfx0017", "glyx_sfx0018", "glyx_sfx0019", "glyx_sfx0020", "glyx_sfx0021",
    "glyx_sfx0022", "glyx_sfx0023", "glyx_sfx0024", "glyx_sfx0025", "glyx_sfx0026", "glyx_sfx0027", "glyx_sfx0028",
    "glyx_sfx0029", "glyx_sfx0030", "glyx_sfx0031", "glyx_sfx0032", "glyx_sfx0033",
};

const char k_kx_bank[][NAME_BYTES] = {
    "glyx_sfx0035",   "glyx_sfx0036",   "glyx_sfx0037",   "glyx_sfx0038",   "glyx_sfx0039",   "glyx_sfx0040",
    "glyx_sfx0041",   "glyx_sfx0042",   "glyx_sfx0043",   "glyx_sfx0044",   "glyx_sfx0045",   "glyx_sfx0046",
    "glyx_sfx0047",   "glyx_sfx0048",   "glyx_sfx0049",   "glyx_sfx0050_a", "glyx_sfx0050_b", "glyx_sfx0050_c",
    "glyx_sfx0050_d", "glyx_sfx0050_e", "glyx_sfx0051",   "glyx_sfx0052",   "glyx_sfx0053",   "glyx_sfx0054",
    "glyx_sfx0055",   "glyx_sfx0056",   "glyx_sfx0057",   "glyx_sfx0058",   "glyx_sfx0059",   "glyx_sfx0060",
    "glyx_sfx0061",   "glyx_sfx0062",   "glyx_sfx0063",   "glyx_sfx0064",   "glyx_sfx0065",   "glyx_sfx0066",
    "glyx_sfx0067",   "glyx_sfx0068",   "glyx_sfx0069",   "glyx_sfx0070",   "glyx_sfx0071",   "glyx_sfx0072",
    "glyx_sfx0073_a", "glyx_sfx0073_b", "glyx_sfx0073_c", "glyx_sfx0073_d", "glyx_sfx0073_e", "glyx_sfx0074",
    "glyx_sfx0075",   "glyx_sfx0076",   "glyx_sfx0077",   "glyx_sfx0078",
};

template <size_t N>
int32_t load_bank(const char (&names)[N][NAME_BYTES], int32_t first_slot) {
  int32_t sum = 0;
  for (size_t i = 0; i < N; ++i)
    sum += sound_load(first_slot + (int32_t)i, system_resource_file("sound", names[i], ".wav"));
  return sum;
}

static_assert(sizeof k_shell_bank / NAME_BYTES == 9);
static_assert(sizeof k_vorn_bank / NAME_BYTES == 26);
static_assert(sizeof k_kx_bank / NAME_BYTES == 52);

}  // namespace

int32_t system_load_sound_bank(int32_t game) {
  sound_unload_all();
  int32_t sum = load_bank(k_shell_bank, 0);
  if (game == 0) sum += load_bank(k_vorn_bank, GAME_FIRST_SLOT);
  if (game == 1) sum += load_bank(k_kx_bank, GAME_FIRST_SLOT);
  return sum;
}
