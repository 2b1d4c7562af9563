// The pieces the item screens (store, workshop, inventory, equip) draw
// alike on their list and detail pages.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_records.h"

struct T_VORN_ITEMLIST;

constexpr int32_t VORN_SHOP_TEXT_BYTES = 2048;

// A line centred on column 40 of the screen: titles on row 8, notices.
void vorn_shop_centred(int32_t row, const char* text, ALLEGRO_COLOR colour);
// The item line of row 13: the name from column 6, the price in gold
// ending at column 70 with "cr", or at 65 with "cr/each".
void vorn_shop_item_line(const char* name, int32_t price, bool per_each);
// The item line of a weapon or an enhancer, by the name its format_name
// gave (a text of the state's shared buffer, copied first).
void vorn_shop_name_line(const char* name, int32_t price);
// The item line of star colour 0..4 (clamped), at its value per star.
void vorn_shop_star_line(int32_t star);
// The bottom button (Back or Leave) blinking.
void vorn_shop_bottom_button();
// The focused choice of the detail page blinking: 0 the first, 1 the second.
void vorn_shop_choice(int32_t choice);
// The shops' message box over the screen grid (the caller then waits with
// ui_wait_any_input_plain).
void vorn_shop_message_box(const char* text, ALLEGRO_COLOR colour);
// The detail panel of the selected entry: for an enhancer (no weapon) the
// page's plain panel over the bar area, the compact picture with its
// " Equipped " tag, the description, and a weapon's bars.
void vorn_shop_details(T_VORN_ITEMLIST& list, const T_GLYX_TEXTGRID* page, const char* description,
                       const T_VORN_WEAPON* weapon);
// Copies text (a name or description in the state's shared buffer) into a
// screen's own buffer of VORN_SHOP_TEXT_BYTES.
void vorn_shop_keep_text(char* buffer, const char* text);
