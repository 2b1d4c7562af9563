// The recycler's chamber animation: the four picks break into particles
// that fly about and settle as the new item.
#pragma once
#include <allegro5/allegro.h>

#include <cstdint>

#include "engine/grid_palette.h"
#include "engine/grid_textgrid.h"
#include "games/mazeburst/core/kx_item.h"

constexpr int32_t KX_PARTICLES_MAX = 200;
// The chamber: columns 32-47, rows 13-28.
constexpr int32_t KX_CHAMBER_X = 32, KX_CHAMBER_Y = 13, KX_CHAMBER_SIZE = 16;

struct T_KX_PARTICLE {
  int32_t x = 0, y = 0;
  int32_t target_x = 0, target_y = 0;
  uint8_t source_ch = 0, target_ch = 0;
  ALLEGRO_COLOR source_fg = GRID_BLACK, source_bg = GRID_BLACK;
  ALLEGRO_COLOR target_fg = GRID_BLACK, target_bg = GRID_BLACK;
  float elapsed = 0.0f, change = 0.0f, landing = 0.0f;
  uint8_t targeted = 0;
  uint8_t landed = 0;
};

struct T_KX_PARTICLES {
  T_KX_PARTICLE table[KX_PARTICLES_MAX];
  int32_t count = 0;
  int32_t sound_timer = 0;
  // Result cells no particle could carry: painted into the background.
  int32_t overflow = 0;
  int32_t overflow_cells[49][2] = {};
  uint8_t overflow_ch[49] = {};
  ALLEGRO_COLOR overflow_fg[49] = {}, overflow_bg[49] = {};
};

// Turns the chamber of screen into particles, draws the result at its
// random offset into their targets, blacks out the chamber and rows 34-38,
// and copies the screen into background (with the overflow cells painted).
void kx_particles_build(T_KX_PARTICLES& p, T_GLYX_TEXTGRID* screen, T_GLYX_TEXTGRID* background,
                        const T_KX_ITEM& result);
// One tick; false once no particle was still flying.
bool kx_particles_tick(T_KX_PARTICLES& p);
void kx_particles_draw(const T_KX_PARTICLES& p, T_GLYX_TEXTGRID* screen);
// The machine's lights and displays in random colours and characters.
void kx_recycler_flicker(T_GLYX_TEXTGRID* screen);
