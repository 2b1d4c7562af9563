// The key colours of materials, enhancer types, grips and the enhancer
// slot, and the picture templates that map sheet cells to slot codes.
#include "games/arenarch/core/vorn_key_colours.h"

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/util.h"

namespace {

// Shared by the page reader and the template builders: defaults or the materials page fill it, and
// the builders compare sheet colours with it. A builder copies the keys it needs when called, so a
// later change does not reach templates already built. Read the materials page first, then build.
T_VORN_KEY_COLOURS g_keys;
// Makes the first access fill the table and keeps later ones from overwriting colours read from a
// page.
bool g_keys_set = false;

// Plain defaults so that the core runs without any page: greys and browns
// for the metals, one colour per enhancer type.
void set_defaults() {
  static const uint8_t metal[VORN_MATERIAL_COUNT][3] = {
      {96, 96, 96},    {150, 150, 160}, {200, 200, 210}, {230, 190, 40},  {170, 220, 230},
      {180, 180, 190}, {40, 80, 200},   {60, 60, 70},    {120, 200, 60},  {150, 30, 30},
      {200, 160, 220}, {40, 150, 60},   {220, 240, 255}, {255, 255, 255},
  };
  for (int32_t m = 0; m < VORN_MATERIAL_COUNT; ++m) {
    const uint8_t* c = metal[m];
    // Three shades per metal: full, three quarters and half. The bytes promote to int, so the
    // product does not wrap, and fractions are dropped: 150 gives 150, 112 and 75.
    g_keys.material[m][0] = colour_from_rgb_bytes(c[0], c[1], c[2]);
    g_keys.material[m][1] = colour_from_rgb_bytes(c[0] * 3 / 4, c[1] * 3 / 4, c[2] * 3 / 4);
    g_keys.material[m][2] = colour_from_rgb_bytes(c[0] / 2, c[1] / 2, c[2] / 2);
  }
  static const uint8_t enh[VORN_ENHANCER_TYPE_COUNT][3] = {
      {255, 87, 0},  {87, 255, 255}, {255, 87, 87},   {255, 255, 87}, {87, 255, 87}, {87, 87, 87},
      {0, 171, 0},   {171, 0, 171},  {171, 171, 171}, {87, 87, 255},  {255, 224, 0}, {255, 255, 255},
      {0, 171, 171}, {171, 87, 0},   {255, 87, 255},  {0, 0, 171},
  };
  for (int32_t t = 0; t < VORN_ENHANCER_TYPE_COUNT; ++t)
    for (int32_t k = 0; k < 4; ++k) g_keys.enhancer[t][k] = colour_from_rgb_bytes(enh[t][0], enh[t][1], enh[t][2]);
  g_keys.grip[0] = colour_from_rgb_bytes(120, 72, 32);
  g_keys.grip[1] = colour_from_rgb_bytes(96, 56, 24);
  g_keys.grip[2] = colour_from_rgb_bytes(72, 40, 16);
  g_keys.grip[3] = colour_from_rgb_bytes(48, 24, 8);
  g_keys.slot = colour_from_rgb_bytes(255, 0, 255);
  g_keys_set = true;
}

// Clears every page of out to character 0, opaque black on opaque black,
// and writes per cell the code of the first key equal to the sheet's
// foreground there (red, green and blue only).
void build_templates(T_GLYX_TEXTGRID* sheet, T_GLYX_TEXTGRID* out, const ALLEGRO_COLOR* keys, const int32_t* codes,
                     int32_t key_count) {
  const int32_t sheet_page = sheet ? sheet->page : 0;
  for (int32_t p = 0; p < out->page_count; ++p) {
    out->set_page(p);
    grid_clear(out, 0, GRID_BLACK, GRID_BLACK);
    // A null or uncreated sheet, or one with too few pages, leaves this page as cleared, and
    // character 0 is VORN_SLOT_NONE.
    if (!sheet || !sheet->created || p >= sheet->page_count) continue;
    sheet->set_page(p);
    for (int32_t y = 0; y < VORN_PICTURE_SIZE && y < sheet->height; ++y)
      for (int32_t x = 0; x < VORN_PICTURE_SIZE && x < sheet->width; ++x) {
        const ALLEGRO_COLOR fg = grid_get_fg(sheet, x, y);
        // The first equal key wins, so when two keys share a colour the earlier one in the
        // caller's list decides the code. A colour that equals no key keeps 0.
        for (int32_t k = 0; k < key_count; ++k)
          if (util_colour_equal(fg, keys[k], false)) {
            grid_set_char(out, x, y, uint8_t(codes[k]));
            break;
          }
      }
  }
  // The loop moved the sheet's current page, so the one the caller had selected is put back.
  if (sheet) sheet->set_page(sheet_page);
  out->set_page(0);
}

}  // namespace

T_VORN_KEY_COLOURS& vorn_key_colours() {
  if (!g_keys_set) set_defaults();
  return g_keys;
}

void vorn_reset_key_colours() { set_defaults(); }

void T_VORN_ENHANCER_TYPE::read_colours(const T_GLYX_TEXTGRID* page, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                        int32_t x3, int32_t y3, int32_t x4, int32_t y4) const {
  // The row comes from this object's position in VORN_ENHANCER_TYPES, so the method must be called
  // on an element of that array; for a copy the subtraction has no meaning. It can be const
  // because it writes the shared table, not the type.
  ALLEGRO_COLOR* c = vorn_key_colours().enhancer[this - VORN_ENHANCER_TYPES];
  c[0] = grid_get_fg(page, x1, y1);
  c[1] = grid_get_fg(page, x2, y2);
  c[2] = grid_get_fg(page, x3, y3);
  c[3] = grid_get_fg(page, x4, y4);
}

void vorn_read_key_colours(const T_GLYX_TEXTGRID* materials) {
  T_VORN_KEY_COLOURS& keys = vorn_key_colours();
  // Shades sit in columns 16, 22 and 28, with materials on rows 1 to 14. Enhancer types follow on
  // rows 17 to 32 and grips on rows 35 to 38.
  for (int32_t k = 0; k < VORN_MATERIAL_COUNT; ++k)
    for (int32_t c = 0; c < 3; ++c) keys.material[k][c] = grid_get_fg(materials, 16 + 6 * c, 1 + k);
  for (int32_t k = 0; k < VORN_ENHANCER_TYPE_COUNT; ++k)
    VORN_ENHANCER_TYPES[k].read_colours(materials, 16, 17 + k, 20, 17 + k, 24, 17 + k, 28, 17 + k);
  for (int32_t g = 0; g < VORN_GRIP_COUNT; ++g) keys.grip[g] = grid_get_fg(materials, 24, 35 + g);
  keys.slot = grid_get_fg(materials, 33, 1);
}

int32_t vorn_build_weapon_templates(T_GLYX_TEXTGRID* weapon_sheet, T_GLYX_TEXTGRID* out) {
  const int32_t rc = out->create(VORN_PICTURE_SIZE, VORN_PICTURE_SIZE, VORN_WEAPON_TYPE_COUNT);
  if (rc != 0) return rc;
  const T_VORN_KEY_COLOURS& k = vorn_key_colours();
  // The sheet is matched against the shades of material 0 and grip 1 for every weapon type, so its
  // art has to use exactly these colours. The codes then name the part of the weapon, not a
  // particular metal.
  const ALLEGRO_COLOR keys[5] = {k.material[0][0], k.material[0][1], k.material[0][2], k.grip[1], k.slot};
  const int32_t codes[5] = {VORN_SLOT_MATERIAL_1, VORN_SLOT_MATERIAL_2, VORN_SLOT_MATERIAL_3, VORN_SLOT_GRIP,
                            VORN_SLOT_ENHANCER};
  build_templates(weapon_sheet, out, keys, codes, 5);
  return 0;
}

int32_t vorn_build_enhancer_templates(T_GLYX_TEXTGRID* enhancer_sheet, T_GLYX_TEXTGRID* out) {
  const int32_t rc = out->create(VORN_PICTURE_SIZE, VORN_PICTURE_SIZE, VORN_DURATION_COUNT);
  if (rc != 0) return rc;
  const ALLEGRO_COLOR keys[1] = {vorn_key_colours().slot};
  const int32_t codes[1] = {VORN_SLOT_ENHANCER};
  build_templates(enhancer_sheet, out, keys, codes, 1);
  return 0;
}
