// The texture table: images registered by path and loaded on first use.
#pragma once
#include <cstdint>
#include <string>
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

// Video bitmap, not premultiplied, linear min/mag, no texture preservation.
constexpr int32_t TEXTURE_DEFAULT_FLAGS = (int)ALLEGRO_VIDEO_BITMAP | (int)ALLEGRO_NO_PREMULTIPLIED_ALPHA |
                                          (int)ALLEGRO_MIN_LINEAR | (int)ALLEGRO_MAG_LINEAR |
                                          (int)ALLEGRO_NO_PRESERVE_TEXTURE;

constexpr int32_t TEXTURE_NOT_REGISTERED = 65534;
constexpr int32_t TEXTURE_IMAGE_FAILED = 65535;

struct T_GLYX_TEXTURE_REGION {
  ALLEGRO_BITMAP* bitmap = nullptr;  // sub-bitmap of the image
  int32_t x = 0, y = 0, w = 0, h = 0;
};

struct T_GLYX_TEXTURE {
  ALLEGRO_BITMAP* bitmap = nullptr;
  std::string path;
  int32_t region_count = 0;
  int32_t bitmap_flags = 0;
  T_GLYX_TEXTURE_REGION* regions = nullptr;
  uint8_t loaded = 0;
  uint8_t registered = 0;

  // 0 loaded or already loaded, 65534 not registered, 65535 the image
  // failed, i + 1 when region i failed (nothing stays loaded then).
  int32_t load();
  void unload();  // keeps the registration
};

struct T_GLYX_FONT {
  std::string path;
  ALLEGRO_FONT* font = nullptr;
  int32_t regions = 0;
  uint8_t loaded = 0;
  uint8_t registered = 0;
};

// The font-texture indices of the text modes.
constexpr int32_t TEXTURE_FONT50_LOW = 0;
constexpr int32_t TEXTURE_FONT25_LOW = 1;
constexpr int32_t TEXTURE_FONT50_HI = 2;
constexpr int32_t TEXTURE_FONT25_HI = 3;

void texture_create_tables(int32_t texture_count, int32_t font_count);  // once
void texture_register(int32_t index, const char* path, int32_t region_count);
// The record at index (its regions are set through it before the first load).
T_GLYX_TEXTURE* texture_record(int32_t index);  // nullptr out of range
int32_t texture_count();
int32_t texture_current();
// Loads on first use; nullptr when loading fails (every time).
ALLEGRO_BITMAP* texture_get(int32_t index);
// As texture_get, but a texture that cannot be loaded is fatal
// ERROR_TEXTURE_FILE with the load code as detail (for the text-mode switch).
ALLEGRO_BITMAP* texture_require(int32_t index);
void texture_unload_all();
void texture_destroy_tables();
