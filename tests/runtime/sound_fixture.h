// Tiny PCM WAV files written into a private temp folder for sound tests.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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
    for (int i = 0; i < frames; i++)
      pcm[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440.0 / hz));
    uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
    std::string b = "RIFF";
    put(b, 36 + data, 4);
    b += "WAVEfmt ";
    put(b, 16, 4);
    put(b, 1, 2);  // PCM
    put(b, 1, 2);  // mono
    put(b, hz, 4);
    put(b, hz * 2, 4);
    put(b, 2, 2);
    put(b, 16, 2);
    b += "data";
    put(b, data, 4);
    b.append(reinterpret_cast<const char*>(pcm.data()), data);
    return file(name + ".wav", b);
  }

  std::string file(const std::string& name, const std::string& bytes) {
    std::string p = (dir / name).string();
    FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return p;
  }

 private:
  static void put(std::string& b, uint32_t v, int n) {
    for (int i = 0; i < n; i++) b += static_cast<char>((v >> (8 * i)) & 0xff);
  }
};
