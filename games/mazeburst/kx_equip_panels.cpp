// What each equip screen lists, shows under its list and does on confirm.
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_equip_screen.h"
#include "games/mazeburst/kx_equip_text.h"
#include "runtime/format.h"
#include "shell/screen.h"
#include "shell/ui_draw.h"

namespace {

// Supplies what differs between the four equip screens, gathered in the KX_EQUIP_SCREENS table:
// positions, texts and the functions to call. The panel functions repaint from a view: they copy
// clean blocks from the page onto the screen, then write the items' pictures, texts and values
// over them. Gear, weapons and specials show the item in use beside the highlighted one, each
// coloured against the other. The slot functions read which weapon or upgrade slot is being edited
// from the game, and both in_use and confirm go through them, so they refer to the same slot.
void copy_block(const T_KX_EQUIP_VIEW& v, int32_t x, int32_t y, int32_t w, int32_t h) {
  grid_blit_rect(v.page, v.screen, x, y, w, h, x, y, true, true, true);
}

// Character 0 in blue on blue over a square of size cells, so nothing of the last picture shows
// through.
void clear_picture(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, int32_t size) {
  grid_fill_rect(grid, x, y, x + size - 1, y + size - 1, 0, GRID_BLUE, GRID_BLUE);
}

// The colour of value a against b: light green when better.
ALLEGRO_COLOR compare(int32_t a, int32_t b, bool lower_better) {
  // The two outer colours change places where a lower value wins: a weight of 40 against 50 comes
  // out light green, a life of 40 against 50 light red.
  return lower_better ? ui_compare_colour(a, b, GRID_LIGHT_GREEN, GRID_YELLOW, GRID_LIGHT_RED)
                      : ui_compare_colour(a, b, GRID_LIGHT_RED, GRID_YELLOW, GRID_LIGHT_GREEN);
}

void value(T_GLYX_TEXTGRID* grid, int32_t right, int32_t row, const char* text, ALLEGRO_COLOR fg) {
  ui_put_text(grid, right, row, text, fg, GRID_ALIGN_RIGHT);
}

// Values of one side against the other's; other null keeps yellow.
template <int N>
void draw_values(T_GLYX_TEXTGRID* grid, int32_t right, int32_t first_row, const int32_t (&mine)[N],
                 const int32_t (&theirs)[N], bool other, const char* const (&formats)[N], const bool (&lower)[N]) {
  for (int32_t i = 0; i < N; ++i) {
    char text[24];
    // Each format must take exactly one int. The arrays share the length N, so a table with a
    // missing entry does not compile.
    std::snprintf(text, sizeof text, formats[i], int(mine[i]));
    const ALLEGRO_COLOR fg = other ? compare(mine[i], theirs[i], lower[i]) : GRID_YELLOW;
    value(grid, right, first_row + i, text, fg);
  }
}

void description(const T_KX_EQUIP_VIEW& v, int32_t x, int32_t y, int32_t width, const char* text) {
  grid_print_wrapped(v.screen, x, y, width, text, GRID_WHITE, GRID_BLUE, GRID_ALIGN_LEFT);
}

// ---- gear

const T_KX_GEAR_MODEL* model(const T_KX_ITEM* gear) {
  const T_KX_GAME* game = kx_game();
  // Null stands for no gear as well as for a kind outside the model table; the callers then leave
  // out that side or its comparison.
  if (!game || !gear || gear->kind < 0 || gear->kind >= KX_GEAR_MODELS) return nullptr;
  return &game->gear_models[gear->kind];
}

// The order here sets the rows, 33 to 38 on the screen, and must match the formats and lower
// tables in gear_side: weight is index 4, the one marked as better when lower.
void gear_stats(const T_KX_GEAR_MODEL& m, int32_t (&out)[6]) {
  const int32_t stats[6] = {m.life, m.power, m.energy_rate, m.armour, m.weight, m.upgrade_slots};
  for (int32_t i = 0; i < 6; ++i) out[i] = stats[i];
}

void gear_side(const T_KX_EQUIP_VIEW& v, int32_t right, const T_KX_GEAR_MODEL* mine, const T_KX_GEAR_MODEL* theirs) {
  if (!mine) return;
  static const char* const formats[6] = {"%d", "%d", "%d", "%d", "%d", "%d"};
  static const bool lower[6] = {false, false, false, false, true, false};
  int32_t a[6], b[6] = {};
  gear_stats(*mine, a);
  // Without a second model b stays zero, but those zeros are not compared: the null test passed
  // below turns the values yellow.
  if (theirs) gear_stats(*theirs, b);
  draw_values(v.screen, right, 33, a, b, theirs != nullptr, formats, lower);
  // The second mount is a yes or no, so it stays white and takes no part in the comparison.
  value(v.screen, right, 39, mine->second_mount ? "Yes" : "No", GRID_WHITE);
  value(v.screen, right, 41, format_thousands(mine->rating),
        theirs ? compare(mine->rating, theirs->rating, false) : GRID_YELLOW);
}

void gear_panels(const T_KX_EQUIP_VIEW& v) {
  copy_block(v, 10, 19, 60, 7);
  if (const T_KX_GEAR_MODEL* m = model(v.highlighted)) description(v, 13, 20, 54, kx_gear_text(m->description));
  copy_block(v, 19, 29, 42, 15);
  const T_KX_GEAR_MODEL* used = model(v.in_use);
  // With nothing highlighted, the gear in use is measured against v.compared instead.
  const T_KX_GEAR_MODEL* other = model(v.highlighted ? v.highlighted : v.compared);
  gear_side(v, 46, used, other);
  // The right column is filled only for a highlighted item; otherwise it stays as the page block
  // left it.
  if (v.highlighted) gear_side(v, 57, model(v.highlighted), used);
}

// ---- weapons

void weapon_side(const T_KX_EQUIP_VIEW& v, int32_t block_x, int32_t pic_x, int32_t right, const T_KX_ITEM* mine,
                 const T_KX_ITEM* theirs) {
  // The block and the picture area are reset before the null test, so a side without an item loses
  // what the previous one drew there.
  copy_block(v, block_x, 27, 23, 18);
  clear_picture(v.screen, pic_x, 29, 7);
  if (!mine) return;
  mine->draw_picture(v.screen, pic_x, 29, false, false);
  static const char* const formats[3] = {"%d%%", "%d%%", "%d"};
  static const bool lower[3] = {false, false, false};
  int32_t a[4], b[4] = {};
  mine->weapon_stats(a[0], a[1], a[2], a[3]);
  if (theirs) theirs->weapon_stats(b[0], b[1], b[2], b[3]);
  // Only the first three values go through draw_values; the fourth, the velocity, has a special
  // case of its own below.
  const int32_t a3[3] = {a[0], a[1], a[2]}, b3[3] = {b[0], b[1], b[2]};
  draw_values(v.screen, right, 39, a3, b3, theirs != nullptr, formats, lower);
  const ALLEGRO_COLOR fg = theirs ? compare(a[3], b[3], false) : GRID_YELLOW;
  // The Tesla velocity value is shown as a single character in place of a number, on the
  // background the cell already has. Its colour still comes from comparing the plain values.
  if (a[3] == KX_TESLA_VELOCITY) {
    grid_set_cell(v.screen, right, 42, 236, fg, grid_get_bg(v.screen, right, 42));
  } else {
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(a[3]));
    value(v.screen, right, 42, text, fg);
  }
}

void weapon_panels(const T_KX_EQUIP_VIEW& v) {
  copy_block(v, 10, 18, 60, 7);
  description(
      v, 13, 19, 54,
      v.highlighted ? kx_weapon_text(*v.highlighted) : "You can leave the second weapon slot empty if desired.");
  // The two calls mirror each other: a value that is light green on one side is light red on the
  // other, and equal values are yellow on both. When the none entry is highlighted, the right side
  // stays empty.
  weapon_side(v, 15, 23, 34, v.in_use, v.highlighted ? v.highlighted : v.compared);
  weapon_side(v, 42, 50, 61, v.highlighted, v.in_use);
}

// ---- specials

void special_side(const T_KX_EQUIP_VIEW& v, int32_t block_x, int32_t pic_x, int32_t text_x, int32_t right,
                  const T_KX_ITEM* mine, const T_KX_ITEM* theirs) {
  // As in weapon_side, the reset comes before the null test, so an empty side shows no leftovers.
  copy_block(v, block_x, 27, 29, 18);
  clear_picture(v.screen, pic_x, 29, 7);
  if (!mine) return;
  mine->draw_picture(v.screen, pic_x, 29, false, false);
  // The kind indexes the special table, so one outside it gets no effect text.
  if (mine->kind >= 0 && mine->kind < KX_SPECIAL_KINDS)
    ui_put_text(v.screen, text_x, 39, KX_SPECIAL_TABLE[mine->kind].effect, GRID_WHITE, GRID_ALIGN_LEFT);
  static const char* const formats[2] = {"%d%%", "%d sec"};
  // The second value is a time, and shorter is better: 20 sec against 30 sec is light green.
  static const bool lower[2] = {false, true};
  int32_t a[2], b[2] = {};
  mine->special_stats(a[0], a[1]);
  if (theirs) theirs->special_stats(b[0], b[1]);
  draw_values(v.screen, right, 41, a, b, theirs != nullptr, formats, lower);
}

void special_panels(const T_KX_EQUIP_VIEW& v) {
  copy_block(v, 10, 18, 60, 7);
  description(v, 13, 19, 54,
              v.highlighted ? kx_special_text(v.highlighted->kind)
                            : "You don't need to equip a special ability if you don't want to, although having one "
                              "on hand is always a good idea just in case. (You only miss out on the reward if you "
                              "use it!)");
  // The item in use is on the left and the highlighted one on the right, each coloured against the
  // other.
  special_side(v, 10, 21, 12, 36, v.in_use, v.highlighted ? v.highlighted : v.compared);
  special_side(v, 41, 52, 43, 67, v.highlighted, v.in_use);
}

// ---- upgrades

void upgrade_panels(const T_KX_EQUIP_VIEW& v) {
  // Upgrades have no figures to compare, so this one panel shows just the highlighted item: a 3 by
  // 3 picture, its name and its text.
  copy_block(v, 10, 34, 60, 6);
  clear_picture(v.screen, 13, 35, 3);
  const T_KX_ITEM* it = v.highlighted;
  char line[KX_ITEM_NAME_BYTES + 16];
  if (it) {
    it->draw_picture(v.screen, 13, 35, false, false);
    std::snprintf(line, sizeof line, "%s%s", it->name, it->slot >= 0 ? " (Equipped)" : "");
  } else {
    std::snprintf(line, sizeof line, "Not Equipped");
  }
  // Columns 17 to 69 hold 53 characters, so the terminator goes to index 53. That index must lie
  // inside line, which needs KX_ITEM_NAME_BYTES to be at least 38. In a shorter text the extra
  // terminator changes nothing.
  line[69 - 17 + 1] = '\0';  // the panel ends at column 69
  ui_put_text(v.screen, 17, 35, line, GRID_LIGHT_CYAN, GRID_ALIGN_LEFT);
  description(v, 17, 36, 50, it ? kx_upgrade_text(it->kind) : "Leave the selected upgrade slot empty.");
}

// ---- the loadout

bool never(const T_KX_GAME&) { return false; }
bool always(const T_KX_GAME&) { return true; }
// Only the second weapon slot offers the none entry; the first can be changed but not emptied from
// its list.
bool second_weapon_slot(const T_KX_GAME& g) { return g.edit_weapon_slot == 1; }

// Any value other than 1 means the first slot, so the result is always a valid index for the two
// weapon slots.
int32_t weapon_slot(const T_KX_GAME& g) { return g.edit_weapon_slot == 1 ? 1 : 0; }
int32_t upgrade_slot(const T_KX_GAME& g) {
  // An edit slot out of range falls back to the first, which keeps the index into the upgrades
  // array valid.
  return g.edit_upgrade_slot >= 0 && g.edit_upgrade_slot < KX_UPGRADE_SLOTS ? g.edit_upgrade_slot : 0;
}

T_KX_ITEM* gear_in_use(const T_KX_GAME& g) { return g.profile.gear; }
// These look the slot up at each call, so the result follows the slot being edited at that moment.
T_KX_ITEM* weapon_in_use(const T_KX_GAME& g) { return g.profile.weapons[weapon_slot(g)]; }
T_KX_ITEM* special_in_use(const T_KX_GAME& g) { return g.profile.special; }
T_KX_ITEM* upgrade_in_use(const T_KX_GAME& g) { return g.profile.upgrades[upgrade_slot(g)]; }

// equip takes the item out of any other slot and out of this one without
// trimming, then trims once with the new item's slots in place: an item
// that adds upgrade slots keeps the upgrades in them. Re-choosing what sits
// in the slot changes nothing.
void confirm_gear(T_KX_GAME& g, T_KX_ITEM* it) {
  // A null item is ignored: gear can be exchanged here but not taken off, in keeping with its list
  // having no none entry.
  if (it) g.profile.equip(it, 0);
}

void confirm_weapon(T_KX_GAME& g, T_KX_ITEM* it) {
  // A null item empties the slot being edited.
  if (it) g.profile.equip(it, weapon_slot(g));
  else g.profile.unequip_weapon(weapon_slot(g), true);
}

void confirm_special(T_KX_GAME& g, T_KX_ITEM* it) {
  // There is a single special slot, so the index is always 0, and a null item empties it.
  if (it) g.profile.equip(it, 0);
  else g.profile.unequip_special(true);
}

void confirm_upgrade(T_KX_GAME& g, T_KX_ITEM* it) {
  // The slot being edited gets the item, or is emptied when the item is null.
  if (it) g.profile.equip(it, upgrade_slot(g));
  else g.profile.unequip_upgrade(upgrade_slot(g), true);
}

}  // namespace

// The rows must stand in the order of the KX_EQUIP values noted above each, as the table is a
// plain array. A list with with_none set to always or second_weapon_slot can hand its panels a
// null highlighted item, so those panels have a text for that case. The upgrade row alone uses the
// icon grid: its widget spans 54 by 18 cells, room for 18 by 6 icons of 3 by 3 cells, and its
// picture position is -1.
const T_KX_EQUIP_SCREEN KX_EQUIP_SCREENS[KX_EQUIP_SCREEN_COUNT] = {
    // KX_EQUIP_GEAR
    {.item_class = KX_CLASS_GEAR,
     .no_item_text = "You have no gear to equip! (Err... how are you seeing this?!)",
     .page = "kx_gearselect",
     .detail_base = KX_PAGES_GEAR_SELECT,
     .prompt_row = 25,
     .widget = {13, 10, 57, 16},
     .list_mode = KX_LIST_GEAR,
     .list_block = {10, 6, 60, 13},
     .picture_x = 60,
     .picture_y = 9,
     .with_none = never,
     .in_use = gear_in_use,
     .draw_panels = gear_panels,
     .confirm = confirm_gear},
    // KX_EQUIP_WEAPON
    {.item_class = KX_CLASS_WEAPON,
     .no_item_text = "You have no weapons to equip! (Err... how are you seeing this?!)",
     .page = "kx_weaponselect",
     .detail_base = KX_PAGES_WEAPON_SELECT,
     .prompt_row = 24,
     .widget = {13, 9, 57, 15},
     .list_mode = KX_LIST_EQUIPPED,
     .list_block = {10, 5, 60, 13},
     .picture_x = 60,
     .picture_y = 8,
     .with_none = second_weapon_slot,
     .in_use = weapon_in_use,
     .draw_panels = weapon_panels,
     .confirm = confirm_weapon},
    // KX_EQUIP_SPECIAL
    {.item_class = KX_CLASS_SPECIAL,
     .no_item_text = "You have no special abilities to equip!",
     .page = "kx_specialselect",
     .detail_base = KX_PAGES_SPECIAL_SELECT,
     .prompt_row = 24,
     .widget = {13, 9, 57, 15},
     .list_mode = KX_LIST_EQUIPPED,
     .list_block = {10, 5, 60, 13},
     .picture_x = 60,
     .picture_y = 8,
     .with_none = always,
     .in_use = special_in_use,
     .draw_panels = special_panels,
     .confirm = confirm_special},
    // KX_EQUIP_UPGRADE
    {.item_class = KX_CLASS_UPGRADE,
     .no_item_text = "You have no upgrades to equip!",
     .page = "kx_upgradeselect",
     .detail_base = KX_PAGES_UPGRADE_SELECT,
     .prompt_row = 39,
     .widget = {13, 13, 66, 30},
     .list_mode = KX_LIST_GRID,
     .list_block = {10, 10, 60, 24},
     .picture_x = -1,
     .picture_y = -1,
     .with_none = always,
     .in_use = upgrade_in_use,
     .draw_panels = upgrade_panels,
     .confirm = confirm_upgrade},
};
