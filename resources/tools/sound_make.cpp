// sound_make RECIPES.txt OUT_DIR: renders every sound of the recipe file into
// OUT_DIR/<name>.wav (PCM, 16-bit, mono, 44.1 kHz).
#include "resources/tools/sound_recipe.h"
#include "resources/tools/sound_synth.h"
#include "resources/tools/sound_wav.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Writes beside the target and renames at the end, so a failed write call leaves an existing file
// at path as it was.
bool write_wav(const std::string& path, const std::vector<int16_t>& pcm) {
  const std::string b = wav_bytes(pcm, SOUND_RATE);
  std::string tmp = path + ".part";
  {
    // The inner block ends the stream's life, which flushes and closes the file before it is
    // renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(b.data(), static_cast<std::streamsize>(b.size()))) return false;
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sound_make RECIPES.txt OUT_DIR\n");
    return 2;
  }
  std::vector<SOUND_RECIPE> recipes;
  std::string error;
  // The recipes are parsed whole before the first sound is rendered, so a bad line leaves OUT_DIR
  // unchanged.
  if (!recipe_load(argv[1], recipes, error)) {
    std::fprintf(stderr, "sound_make: %s\n", error.c_str());
    return 1;
  }
  for (const SOUND_RECIPE& r : recipes) {
    std::vector<int16_t> pcm;
    // The first failure ends the run; files already written stay.
    if (!synth_render(r, pcm, error)) {
      std::fprintf(stderr, "sound_make: %s\n", error.c_str());
      return 1;
    }
    std::string path = std::string(argv[2]) + "/" + r.name + ".wav";
    if (!write_wav(path, pcm)) {
      std::fprintf(stderr, "sound_make: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
