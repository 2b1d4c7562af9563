// Drawing shared by the store, the workshop, the inventory and the equip
// screen.
#include <cstdio>
#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_item_pictures.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_resident.h"
#include "games/arenarch/vorn_shop_panels.h"
#include "resources/pages/arenarch/vorn_shop_layout.h"
#include "runtime/format.h"
#include "shell/system.h"

namespace {

// Puts item lines, button highlights, the message box and the detail view at fixed places on the
// shell's screen grid and keeps no state between calls. The name and star lines only prepare their
// text and leave the layout to vorn_shop_item_line. All of it is drawn over what the screen
// already holds, so a caller's page has to be down first.
constexpr int32_t CENTRE = 40;
constexpr int32_t BOX_W = 56, BOX_H = 7, BOX_SX = 0, BOX_SY = 21;
constexpr int32_t PANEL_X = 27, PANEL_Y = 20, PANEL_W = 49, PANEL_H = 13, PANEL_TO_Y = 26;
constexpr int32_t TEXT_X = 29, TEXT_Y = 19, TEXT_W = 45;

ALLEGRO_COLOR gold() { return colour_from_rgb_bytes(255, 224, 0); }

}  // namespace

void vorn_shop_centred(int32_t row, const char* text, ALLEGRO_COLOR colour) {
  grid_print(shell().screen, CENTRE, row, text, colour, GRID_BLACK, GRID_ALIGN_CENTRE);
}

void vorn_shop_item_line(const char* name, int32_t price, bool per_each) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_print(screen, 6, 13, name, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  // The longer unit moves the price five columns left: cr/each starts at 67 and cr at 72, and both
  // end in column 73.
  grid_print(screen, per_each ? 65 : 70, 13, format_thousands(price), gold(), GRID_BLACK, GRID_ALIGN_RIGHT);
  grid_print(screen, per_each ? 67 : 72, 13, per_each ? "cr/each" : "cr", gold(), GRID_BLACK, GRID_ALIGN_LEFT);
}

void vorn_shop_name_line(const char* name, int32_t price) {
  char kept[96];
  // A null name becomes an empty one, and a name over 95 bytes is cut.
  std::snprintf(kept, sizeof kept, "%s", name ? name : "");
  vorn_shop_item_line(kept, price, false);
}

void vorn_shop_star_line(int32_t star) {
  const T_VORN_STAR& s = VORN_STARS[vorn_clamp_index(star, VORN_STAR_COUNT)];
  char name[96];
  std::snprintf(name, sizeof name, "%s Star %s", s.colour, s.caption);
  vorn_shop_item_line(name, s.value, true);
}

void vorn_shop_bottom_button() { vorn_highlight_button(shell().screen, VORN_SHOP_BOTTOM); }

// The screens toggle the focus between the two.
static_assert(VORN_SHOP_DETAIL_BUTTON_COUNT == 2, "the detail page's choices are the first and Back");

void vorn_shop_choice(int32_t choice) {
  vorn_highlight_button(shell().screen,
                        VORN_SHOP_DETAIL_BUTTONS[vorn_clamp_index(choice, VORN_SHOP_DETAIL_BUTTON_COUNT)]);
}

void vorn_shop_message_box(const char* text, ALLEGRO_COLOR colour) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  // On an 80-column screen the 56-wide box starts at column 12. The text row below works out to y
  // + 3, the middle of the seven rows.
  const int32_t x = (screen->width - BOX_W) / 2, y = (screen->height - BOX_H) / 2 - 1;
  if (const T_GLYX_TEXTGRID* misc = vorn_resident().misc)
    grid_blit_rect(misc, screen, BOX_SX, BOX_SY, BOX_W, BOX_H, x, y, true, true, true);
  grid_print(screen, screen->width / 2, (screen->height - BOX_H) / 2 + 2, text, colour, GRID_BLACK, GRID_ALIGN_CENTRE);
}

void vorn_shop_details(T_VORN_ITEMLIST& list, const T_GLYX_TEXTGRID* page, const char* description,
                       const T_VORN_WEAPON* weapon) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  // Without a weapon the page's panel is shown again six rows lower. It is read from the page and
  // not from the screen, so the overlap of rows 20 to 32 with 26 to 38 does no harm.
  if (!weapon && page)
    grid_blit_rect(page, screen, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, PANEL_X, PANEL_TO_Y, true, true, true);
  // The frame takes columns 4 to 25 and so ends just left of the panel at 27.
  list.draw_compact(4, 17, true, false);
  grid_print_wrapped(screen, TEXT_X, TEXT_Y, TEXT_W, description, GRID_WHITE, GRID_BLACK, GRID_ALIGN_LEFT);
  // The bars belong to weapons alone; other items keep the moved panel.
  if (weapon) vorn_draw_weapon_bars(*weapon);
}

// The buffer must hold VORN_SHOP_TEXT_BYTES. Longer text is cut, null gives an empty string, and
// the result is terminated either way.
void vorn_shop_keep_text(char* buffer, const char* text) {
  std::snprintf(buffer, VORN_SHOP_TEXT_BYTES, "%s", text ? text : "");
}
