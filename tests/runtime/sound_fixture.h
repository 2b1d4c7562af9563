// Tiny PCM WAV files written into a private temp folder for sound tests.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/tools/sound_wav.h"

struct T_SOUND_WAV_DIR {
  std::filesystem::path dir;

  T_SOUND_WAV_DIR() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "glyx-sound-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
  }
  ~T_SOUND_WAV_DIR() { std::filesystem::remove_all(dir); }

  // 16-bit mono PCM: a short sine tone.
  std::string wav(const std::string& name, int frames = 441, int hz = 44100) {
    std::vector<int16_t> pcm(frames);
    for (int i = 0; i < frames; i++) pcm[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440.0 / hz));
    return file(name + ".wav", wav_bytes(pcm, static_cast<uint32_t>(hz)));
  }

  std::string file(const std::string& name, const std::string& bytes) {
    std::string p = (dir / name).string();
    FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return p;
  }
};
