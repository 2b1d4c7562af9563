// Weapon and enhancer pictures coloured through their templates' slot codes.
#include "games/arenarch/vorn_item_pictures.h"

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_resident.h"
#include "runtime/rng.h"

namespace {

// Colours item pictures by reading a code from the template cell at the same position and setting
// the picture cell's foreground to match. An initial call gives the starting colours, and later
// calls pass enhancer cells to the animation. Weapons pick their template page by type and
// enhancers by duration, while the enhancer type picks colours and style. The template sheets are
// shared and each draw moves their current page, so a template must be read before another is
// asked for. Type numbers are clamped before they index a table.
const T_VORN_ENHANCER_TYPE& enhancer_type(int32_t type) {
  return VORN_ENHANCER_TYPES[vorn_clamp_index(type, VORN_ENHANCER_TYPE_COUNT)];
}

// Sparkle and embers start from random colours; the other styles set their
// cells on the first animated frame.
bool starts_random(int32_t type) {
  const int32_t style = enhancer_type(type).animation;
  return style == VORN_ANIM_SPARKLE || style == VORN_ANIM_EMBERS;
}

// The template page of `page`, or null when there is none.
const T_GLYX_TEXTGRID* template_page(T_GLYX_TEXTGRID* templates, int32_t page) {
  if (!templates || !templates->created) return nullptr;
  // The sheet itself is returned, not a copy, so the result shows this page only until the next
  // set_page.
  templates->set_page(page);
  return templates;
}

// Each slot cell draws its own colour, so neighbours can differ. Other cells keep what the picture
// sheet gave them.
void colour_random_slots(T_GLYX_TEXTGRID* grid, const T_GLYX_TEXTGRID* tpl, int32_t type) {
  const T_VORN_ENHANCER_TYPE& e = enhancer_type(type);
  for (int32_t y = 0; y < VORN_PICTURE_SIZE; ++y)
    for (int32_t x = 0; x < VORN_PICTURE_SIZE; ++x)
      if (grid_get_char(tpl, x, y) == VORN_SLOT_ENHANCER) grid_set_fg(grid, x, y, e.colour(rng_range(0, 3)));
}

}  // namespace

void vorn_draw_picture_corners(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) {
  const ALLEGRO_COLOR gold = colour_from_rgb_bytes(255, 208, 0);
  const int32_t far = VORN_PICTURE_SIZE - 1;
  grid_set_cell(grid, x, y, '/', gold, GRID_BLACK);
  grid_set_cell(grid, x + far, y + far, '/', gold, GRID_BLACK);
  grid_set_cell(grid, x + far, y, '\\', gold, GRID_BLACK);
  grid_set_cell(grid, x, y + far, '\\', gold, GRID_BLACK);
}

// Without a template the colouring is skipped, but the corners are still drawn if asked for. An
// initial call doesn't animate.
void vorn_draw_weapon_picture(T_GLYX_TEXTGRID* grid, const T_VORN_WEAPON& weapon, bool initial, bool corners) {
  const T_GLYX_TEXTGRID* tpl =
      template_page(vorn_resident().weapon_templates, vorn_clamp_index(weapon.type, VORN_WEAPON_TYPE_COUNT));
  if (tpl && initial) {
    const T_VORN_MATERIAL& m = VORN_MATERIALS[vorn_clamp_index(weapon.material, VORN_MATERIAL_COUNT)];
    const ALLEGRO_COLOR grip = vorn_key_colours().grip[vorn_clamp_index(weapon.grip, VORN_GRIP_COUNT)];
    // False for an enhanced weapon with a pulse, cycle or sweep style; its slot cells then keep
    // the sheet's colours until the first animated call.
    const bool random_slots = weapon.enhanced && starts_random(weapon.enhancer);
    const T_VORN_ENHANCER_TYPE& e = enhancer_type(weapon.enhancer);
    for (int32_t y = 0; y < VORN_PICTURE_SIZE; ++y)
      for (int32_t x = 0; x < VORN_PICTURE_SIZE; ++x) {
        switch (grid_get_char(tpl, x, y)) {
          case VORN_SLOT_MATERIAL_1: grid_set_fg(grid, x, y, m.colour(0)); break;
          case VORN_SLOT_MATERIAL_2: grid_set_fg(grid, x, y, m.colour(1)); break;
          case VORN_SLOT_MATERIAL_3: grid_set_fg(grid, x, y, m.colour(2)); break;
          case VORN_SLOT_GRIP: grid_set_fg(grid, x, y, grip); break;
          case VORN_SLOT_ENHANCER:
            // Black hides the slot on a weapon that has no enhancer. Later calls skip such a
            // weapon, so the slot stays hidden.
            if (!weapon.enhanced) grid_set_fg(grid, x, y, GRID_BLACK);
            else if (random_slots) grid_set_fg(grid, x, y, e.colour(rng_range(0, 3)));
            break;
          default: break;
        }
      }
  } else if (tpl && weapon.enhanced) {
    vorn_animate_enhancer_cells(grid, tpl, weapon.enhancer);
  }
  if (corners) vorn_draw_picture_corners(grid, 0, 0);
}

// Only the enhancer slot is coloured here, as there is no material or grip. For styles that don't
// start at random the initial call changes no slot cell.
void vorn_draw_enhancer_picture(T_GLYX_TEXTGRID* grid, const T_VORN_ENHANCER& enhancer, bool initial, bool corners) {
  const T_GLYX_TEXTGRID* tpl =
      template_page(vorn_resident().enhancer_templates, vorn_clamp_index(enhancer.duration, VORN_DURATION_COUNT));
  if (tpl && initial) {
    if (starts_random(enhancer.type)) colour_random_slots(grid, tpl, enhancer.type);
  } else if (tpl) {
    vorn_animate_enhancer_cells(grid, tpl, enhancer.type);
  }
  if (corners) vorn_draw_picture_corners(grid, 0, 0);
}
