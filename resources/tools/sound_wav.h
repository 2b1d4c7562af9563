#pragma once
// The bytes of a PCM WAV file: 16-bit mono samples at rate Hz.
#include <cstdint>
#include <string>
#include <vector>

inline std::string wav_bytes(const std::vector<int16_t>& pcm, uint32_t rate) {
  auto put = [](std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
  std::string b = "RIFF";
  put(b, 36 + data, 4);
  b += "WAVEfmt ";
  put(b, 16, 4);
  put(b, 1, 2);  // PCM
  put(b, 1, 2);  // mono
  put(b, rate, 4);
  put(b, rate * 2, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  b += "data";
  put(b, data, 4);
  for (int16_t s : pcm) put(b, static_cast<uint16_t>(s), 2);
  return b;
}
