// sound_make RECIPES.txt OUT_DIR: renders every sound of the recipe file into
// OUT_DIR/<name>.wav (PCM, 16-bit, mono, 44.1 kHz).
#include "resources/tools/sound_recipe.h"
#include "resources/tools/sound_synth.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

void put(std::string &b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool write_wav(const std::string &path, const std::vector<int16_t> &pcm)
{
    uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
    std::string b = "RIFF";
    put(b, 36 + data, 4);
    b += "WAVEfmt ";
    put(b, 16, 4);
    put(b, 1, 2); // PCM
    put(b, 1, 2); // mono
    put(b, SOUND_RATE, 4);
    put(b, SOUND_RATE * 2, 4);
    put(b, 2, 2);
    put(b, 16, 2);
    b += "data";
    put(b, data, 4);
    for (int16_t s : pcm)
        put(b, static_cast<uint16_t>(s), 2);
    std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out.write(b.data(), static_cast<std::streamsize>(b.size())))
            return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound_make RECIPES.txt OUT_DIR\n");
        return 2;
    }
    std::vector<SOUND_RECIPE> recipes;
    std::string error;
    if (!recipe_load(argv[1], recipes, error)) {
        std::fprintf(stderr, "sound_make: %s\n", error.c_str());
        return 1;
    }
    for (const SOUND_RECIPE &r : recipes) {
        std::vector<int16_t> pcm;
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
