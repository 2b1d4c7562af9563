// Small fixture grids in the resident record for the item list and the
// item pictures, without the shell: every sheet page marks its number in
// cell (1, 1), each template page has one cell of every slot code, and the
// enhancer types get four distinct colours.
#pragma once
#include <gtest/gtest.h>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_resident.h"
#include "runtime/rng.h"
#include "shell/system.h"

// Template cells of the fixture: one of each slot code on row 2.
constexpr int VORN_FIX_SLOT_X[6] = {7, 2, 3, 4, 5, 6};  // by code; code 0 at (7, 2)
constexpr int VORN_FIX_Y = 2;

inline unsigned vorn_rgb(ALLEGRO_COLOR c) {
  uint8_t r, g, b;
  colour_to_rgb_bytes(c, r, g, b);
  return unsigned(r) << 16 | unsigned(g) << 8 | b;
}

class VornItems : public ::testing::Test {
 protected:
  T_GLYX_TEXTGRID screen;
  T_GLYX_TEXTGRID* saved_screen = nullptr;
  float saved_clock = 0.0f, saved_delta = 0.0f;

  static T_GLYX_TEXTGRID* sheet(int w, int h, int pages, uint8_t base_char) {
    T_GLYX_TEXTGRID* g = new T_GLYX_TEXTGRID();
    EXPECT_EQ(g->create(w, h, pages), 0);
    for (int p = 0; p < pages; ++p) {
      g->set_page(p);
      grid_clear(g, '.', colour_from_rgb_bytes(10, 20, 30), colour_from_rgb_bytes(1, 2, 3));
      grid_set_char(g, 1, 1, uint8_t(base_char + p));
    }
    g->set_page(0);
    return g;
  }

  static T_GLYX_TEXTGRID* templates(int pages, bool weapon) {
    T_GLYX_TEXTGRID* g = new T_GLYX_TEXTGRID();
    EXPECT_EQ(g->create(20, 20, pages), 0);
    const ALLEGRO_COLOR black = colour_from_rgb_bytes(0, 0, 0);
    for (int p = 0; p < pages; ++p) {
      g->set_page(p);
      grid_clear(g, 0, black, black);
      for (int code = weapon ? 1 : 5; code <= 5; ++code)
        grid_set_char(g, VORN_FIX_SLOT_X[code], VORN_FIX_Y, uint8_t(code));
    }
    g->set_page(0);
    return g;
  }

  void SetUp() override {
    T_VORN_RESIDENT& r = vorn_resident();
    vorn_unload_data();
    r.weapons = sheet(20, 20, VORN_WEAPON_TYPE_COUNT, 'a');
    r.enhancers = sheet(20, 20, VORN_DURATION_COUNT, 'A');
    r.shields = sheet(20, 20, VORN_SHIELD_COUNT, '0');
    r.stars = sheet(5, 5, VORN_STAR_COUNT, 'S');
    r.misc = sheet(80, 67, 1, 'M');
    grid_set_char(r.misc, 56, 5, 201);  // the item frame's corner
    r.weapon_templates = templates(VORN_WEAPON_TYPE_COUNT, true);
    r.enhancer_templates = templates(VORN_DURATION_COUNT, false);
    vorn_reset_key_colours();
    T_VORN_KEY_COLOURS& k = vorn_key_colours();
    for (int t = 0; t < VORN_ENHANCER_TYPE_COUNT; ++t)
      for (int c = 0; c < 4; ++c) k.enhancer[t][c] = colour_from_rgb_bytes(100 + t, 10 + 60 * c, 7);
    for (int m = 0; m < VORN_MATERIAL_COUNT; ++m)
      for (int c = 0; c < 3; ++c) k.material[m][c] = colour_from_rgb_bytes(200, m, 50 + c);
    for (int g = 0; g < VORN_GRIP_COUNT; ++g) k.grip[g] = colour_from_rgb_bytes(g, 150, 150);
    vorn_reset_state();
    rng_seed_on(0, 99u);
    rng_select(0);
    ASSERT_EQ(screen.create(80, 50, 1), 0);
    grid_clear(&screen, ' ', colour_from_rgb_bytes(0, 0, 0), colour_from_rgb_bytes(0, 0, 0));
    saved_screen = shell().screen;
    saved_clock = shell().clock;
    saved_delta = shell().frame_delta;
    shell().screen = &screen;
  }

  void TearDown() override {
    shell().screen = saved_screen;
    shell().clock = saved_clock;
    shell().frame_delta = saved_delta;
    vorn_step_counter() = T_VORN_STEP_COUNTER();
    vorn_unload_data();
    vorn_reset_key_colours();
    vorn_reset_state();
  }

  // An enhancer type whose animation style is style (the first in the table).
  static int type_with_style(int style) {
    for (int t = 0; t < VORN_ENHANCER_TYPE_COUNT; ++t)
      if (VORN_ENHANCER_TYPES[t].animation == style) return t;
    ADD_FAILURE() << "no enhancer type of style " << style;
    return 0;
  }

  static unsigned enhancer_rgb(int type, int k) { return vorn_rgb(vorn_key_colours().enhancer[type][k]); }

  static T_VORN_WEAPON weapon(int type, int material, int grip) {
    T_VORN_WEAPON w;
    w.type = type;
    w.material = material;
    w.grip = grip;
    return w;
  }
};
