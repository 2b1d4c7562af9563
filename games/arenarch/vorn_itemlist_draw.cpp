// Drawing the item list: the carousel of framed pictures, the ingot boxes,
// the star row and the one framed picture of the compact draw.
#include <cstdio>
#include <vector>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_resident.h"
#include "shell/screen.h"
#include "shell/system.h"

namespace {

// Paints the list's present state onto the shell's screen grid without moving the selection or the
// carousel. draw sends a built, non-empty list to one of three layouts by its kind, while
// draw_compact shows a single entry wherever the caller wants it. Both picture paths meet in
// framed_picture, which lays down the atlas frame, recolours the entry's page and blits it inside.
// The picture and template grids hold one current page each, so a page must be set right before it
// is used.
constexpr int32_t FRAME_X = 56, FRAME_Y = 5, FRAME_SIZE = 22;  // the item frame of the atlas
constexpr int32_t INGOT_X = 44, INGOT_Y = 12, INGOT_W = 9, INGOT_H = 6;
constexpr int32_t CAROUSEL_Y = 17;
constexpr int32_t STAR_Y = 21;
constexpr float BLINK_PERIOD = 0.25f;

// The selection box, blinking white and black; drawn only while it lies
// wholly on the screen (a clipped box would run along the screen edge).
void selection_box(T_GLYX_TEXTGRID* screen, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (x0 < 0 || y0 < 0 || x1 >= screen->width || y1 >= screen->height) return;
  grid_draw_box(screen, x0, y0, x1, y1, ' ', ui_blink_colour(BLINK_PERIOD, GRID_WHITE, GRID_BLACK), GRID_BLACK,
                GRID_BOX_DOUBLE, false);
}

// Recolours the slot cells of picture page i for this frame: an enhanced
// weapon with its type's template, an enhancer always; shields never.
void animate_entry(T_GLYX_TEXTGRID* pictures, int32_t kind, int32_t i) {
  T_VORN_RESIDENT& r = vorn_resident();
  // The page to recolour has to be current before the templates are applied to its cells.
  pictures->set_page(i);
  if (const T_VORN_WEAPON* w = vorn_itemlist_weapon(kind, i)) {
    // A weapon without an enhancer, or missing templates, leaves the page's slot cells as they
    // are.
    if (!w->enhanced || !r.weapon_templates || !r.weapon_templates->created) return;
    r.weapon_templates->set_page(vorn_clamp_index(w->type, VORN_WEAPON_TYPE_COUNT));
    vorn_animate_enhancer_cells(pictures, r.weapon_templates, w->enhancer);
  } else if (const T_VORN_ENHANCER* e = vorn_itemlist_enhancer(kind, i)) {
    if (!r.enhancer_templates || !r.enhancer_templates->created) return;
    r.enhancer_templates->set_page(vorn_clamp_index(e->duration, VORN_DURATION_COUNT));
    vorn_animate_enhancer_cells(pictures, r.enhancer_templates, e->type);
  }
}

// The item frame at (x, y) and picture page i inside it.
void framed_picture(T_GLYX_TEXTGRID* screen, const T_VORN_ITEMLIST& list, int32_t i, int32_t x, int32_t y) {
  // The 22-cell frame leaves a border of one cell around the 20 x 20 picture, hence x + 1 and y +
  // 1 below.
  grid_blit_rect(vorn_resident().misc, screen, FRAME_X, FRAME_Y, FRAME_SIZE, FRAME_SIZE, x, y, true, true, true);
  animate_entry(list.pictures, list.kind, i);
  // Set once more so that the blit does not rely on the page animate_entry left current.
  list.pictures->set_page(i);
  grid_blit(list.pictures, screen, x + 1, y + 1);
  if (list.kind == ITEMLIST_SHIELDS) vorn_draw_picture_corners(screen, x + 1, y + 1);
}

// Only the owned weapons can carry the mark, since the player's weapon_index counts in that list;
// a negative index or one past the end marks nothing.
bool is_equipped(const T_VORN_ITEMLIST& list, int32_t i) {
  const int32_t equipped = vorn().player.weapon_index;
  return list.kind == ITEMLIST_OWNED_WEAPONS && equipped >= 0 && equipped < list.count && i == equipped;
}

void draw_carousel(const T_VORN_ITEMLIST& list, T_GLYX_TEXTGRID* screen, bool highlight) {
  for (int32_t i = 0; i < list.count; ++i) {
    // Entries stand 24 columns apart: a 22-wide frame and a gap of two. With the current position
    // at 29 they fall at 29, 53, 77 and 101, and the last is skipped. A frame at -24 would end at
    // column -3, wholly off the left edge.
    const float p = list.current_position + 24.0f * float(i);
    if (p < -24.0f || p > 82.0f) continue;
    const int32_t x = vorn_itemlist_column(list, i);
    framed_picture(screen, list, i, x, CAROUSEL_Y);
    if (is_equipped(list, i))
      grid_print(screen, x + 6, CAROUSEL_Y, " Equipped ", GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
    // The frame covers x to x + 21, so the box runs one cell outside it on each side.
    if (i == list.selection && highlight) selection_box(screen, x - 1, CAROUSEL_Y - 1, x + 22, CAROUSEL_Y + 22);
  }
}

void draw_ingots(const T_VORN_ITEMLIST& list, T_GLYX_TEXTGRID* screen, bool highlight) {
  // Both count arrays are indexed by material, not by entry; values[i] gives the material of entry
  // i.
  const int32_t* counts = list.kind == ITEMLIST_OWNED_INGOTS ? vorn().block.ingots : vorn().block.store_ingots;
  char text[24];
  for (int32_t i = 0; i < list.count; ++i) {
    int32_t x = 0, y = 0;
    vorn_ingot_position(list.count, i, &x, &y);
    const int32_t material = vorn_clamp_index(list.values[i], VORN_MATERIAL_COUNT);
    // vorn_ingot_position gives the row of the count, which is the second row of the box, so the
    // picture starts at y - 1 and ends at y + 4.
    grid_blit_rect(vorn_resident().misc, screen, INGOT_X, INGOT_Y, INGOT_W, INGOT_H, x, y - 1, true, false, true);
    // The tint replaces the foreground of the box just blitted, and the count comes after it so
    // that it stays white.
    grid_fill_rect_fg(screen, x, y - 1, x + INGOT_W - 1, y + INGOT_H - 2, VORN_MATERIALS[material].colour(0));
    std::snprintf(text, sizeof text, "x%d", counts[material]);
    grid_print(screen, x, y, text, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
    if (i == list.selection && highlight) selection_box(screen, x - 1, y - 2, x + 9, y + 6);
  }
}

void draw_stars(const T_VORN_ITEMLIST& list, T_GLYX_TEXTGRID* screen, bool highlight) {
  T_GLYX_TEXTGRID* stars = vorn_resident().stars;
  char text[24];
  for (int32_t i = 0; i < list.count; ++i) {
    const int32_t x = vorn_star_column(list.count, i);
    // The same colour index picks the picture page and the count, so the two cannot disagree.
    const int32_t colour = vorn_clamp_index(list.values[i], VORN_STAR_COUNT);
    if (stars && stars->created) {
      stars->set_page(colour);
      grid_blit(stars, screen, x, STAR_Y);
    }
    // The count is printed even when the star pictures are not loaded.
    std::snprintf(text, sizeof text, "%dx", vorn().block.stars[colour]);
    grid_print(screen, x, STAR_Y - 1, text, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
    if (i == list.selection && highlight) selection_box(screen, x - 1, STAR_Y - 2, x + 5, STAR_Y + 6);
  }
}

}  // namespace

void T_VORN_ITEMLIST::draw(bool highlight) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (!built || !screen || count == 0 || kind == ITEMLIST_BATTLE_ROSTER) return;
  // Ingots and stars are told apart before pictures is tested, because they are drawn from the
  // resident pages and need no picture grid.
  if (kind == ITEMLIST_OWNED_INGOTS || kind == ITEMLIST_STORE_INGOTS) draw_ingots(*this, screen, highlight);
  else if (kind == ITEMLIST_STARS) draw_stars(*this, screen, highlight);
  else if (pictures) draw_carousel(*this, screen, highlight);
}

void T_VORN_ITEMLIST::draw_compact(int32_t x, int32_t y, bool show_equipped, bool show_opponent) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  if (!built || !screen || !pictures || count == 0) return;
  if (kind == ITEMLIST_OWNED_INGOTS || kind == ITEMLIST_STORE_INGOTS || kind == ITEMLIST_STARS) return;
  // A caller may have set the selection since the last update, which is where it is otherwise
  // brought into range; count is above zero here, so the clamp has a valid entry to give.
  const int32_t i = vorn_clamp_index(selection, count);
  framed_picture(screen, *this, i, x, y);
  if (show_equipped && is_equipped(*this, i))
    grid_print(screen, x + 6, y, " Equipped ", GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  // Both labels are ten cells wide and start at the same cell, so Opponent covers Equipped when
  // both apply.
  if (show_opponent) grid_print(screen, x + 6, y, " Opponent ", GRID_LIGHT_RED, GRID_BLACK, GRID_ALIGN_LEFT);
}
