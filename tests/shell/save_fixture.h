// Save files for the manager's tests, written through the save container.
#pragma once
#include <allegro5/allegro.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/save.h"
#include "runtime/save_head.h"

// A head whose preview cell i holds character 'a' + i % 26 in colours that
// tell cells apart.
inline T_GLYX_SAVE_HEAD fixture_head(const char* magic, const char* label) {
  T_GLYX_SAVE_HEAD head;
  head.set_magic(magic);
  head.set_label(label);
  for (int i = 0; i < SAVE_PREVIEW_CELLS; ++i) {
    head.preview[i].ch = static_cast<uint8_t>('a' + i % 26);
    head.preview[i].fg = al_map_rgb(static_cast<unsigned char>(i), 0, 255);
    head.preview[i].bg = al_map_rgb(0, static_cast<unsigned char>(255 - i), 0);
  }
  return head;
}

// A container holding the head and a few bytes of game data: save_close's code.
inline int32_t write_fixture_save(const std::string& path, const T_GLYX_SAVE_HEAD& head) {
  if (save_open_write(path.c_str()) != 0) return -1;
  const char game[] = "game data";
  if (save_head_write(head) != 1 || save_write(game, sizeof game) != 1) {
    save_abort();
    return -2;
  }
  return save_close();
}

// A valid container whose payload is shorter than a head.
inline int32_t write_short_save(const std::string& path, const char* magic) {
  if (save_open_write(path.c_str()) != 0) return -1;
  std::vector<uint8_t> bytes(SAVE_HEAD_BYTES - 1, 0);
  for (int i = 0; i < SAVE_MAGIC_BYTES; ++i) bytes[i] = static_cast<uint8_t>(magic[i]);
  if (save_write(bytes.data(), static_cast<uint32_t>(bytes.size())) != 1) {
    save_abort();
    return -2;
  }
  return save_close();
}
