// The item list widget every item screen browses with: a carousel of
// 20 x 20 pictures, a two-row grid of ingot boxes or a row of stars.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "games/arenarch/core/vorn_records.h"
#include "games/arenarch/vorn_item_pictures.h"

// The kinds the screens pass to setup.
enum {
  ITEMLIST_OWNED_WEAPONS = 1,
  ITEMLIST_OWNED_INGOTS = 2,
  ITEMLIST_OWNED_ENHANCERS = 3,
  ITEMLIST_STARS = 4,
  ITEMLIST_STORE_CHEAP = 5,
  ITEMLIST_STORE_STANDARD = 6,
  ITEMLIST_STORE_RARE = 7,
  ITEMLIST_STORE_INGOTS = 8,
  ITEMLIST_STORE_ENHANCERS = 9,
  ITEMLIST_SHIELDS = 10,
  ITEMLIST_BATTLE_ROSTER = 11
};

constexpr int32_t VORN_ITEMLIST_VALUES = 64;

// Lives on the stack of the screen that shows it. It points into the live
// lists of vorn(): after any change to its list, setup again before the
// next update.
struct T_VORN_ITEMLIST {
  T_GLYX_TEXTGRID* pictures = nullptr;        // one 20 x 20 page per entry; null when none
  int32_t values[VORN_ITEMLIST_VALUES] = {};  // material or star colour per entry (ingots, stars)
  int32_t kind = -1;
  int32_t selection = -1;  // callers may set it between setup and update
  int32_t count = 0;
  float start_position = 0.0f;  // carousel column of entry 0 with the first entry selected
  float end_position = 0.0f;    // ... with the last entry selected
  float current_position = 0.0f;
  uint8_t built = 0;

  T_VORN_ITEMLIST() = default;
  ~T_VORN_ITEMLIST() { release(); }
  T_VORN_ITEMLIST(const T_VORN_ITEMLIST&) = delete;
  T_VORN_ITEMLIST& operator=(const T_VORN_ITEMLIST&) = delete;

  // (Re)builds the widget for kind 1..11 with the selection at 0; any other
  // kind only releases. A picture grid that cannot be created is fatal error
  // 19 with detail 1700; an empty list gets no grid.
  void setup(int32_t kind);
  // Once per frame while the list has the focus: reads the cursor buttons
  // (not for kind 11), moves the selection, eases the carousel and fills the
  // outputs as fetch does. leave: the player pushed out of the list this
  // frame. True when CONFIRM went down this frame (after the release wait).
  // Any output may be null.
  bool update(T_VORN_WEAPON** weapon, T_VORN_ENHANCER** enhancer, int32_t* index, bool* leave);
  // The outputs of the current selection without reading input: the weapon
  // (kinds 1, 5, 6, 7; kind 11 the fighter's weapon copy) or the enhancer
  // (kinds 3, 9), and the index (the selection; for kinds 2, 4, 8 the
  // material or star colour). No entry: null pointers and index -1.
  void fetch(T_VORN_WEAPON** weapon, T_VORN_ENHANCER** enhancer, int32_t* index) const;
  // The widget in its layout on the screen grid; the selection box only
  // with highlight. Kind 11 draws nothing here.
  void draw(bool highlight);
  // The selected entry's framed picture at (x, y) (not for kinds 2, 4, 8).
  void draw_compact(int32_t x, int32_t y, bool show_equipped, bool show_opponent);
  // Frees the picture grid and clears the built flag.
  void release();
};

// Entry i of a kind's weapon or enhancer list (kind 11: the roster
// fighter's weapon copy); null for other kinds and outside the list.
T_VORN_WEAPON* vorn_itemlist_weapon(int32_t kind, int32_t i);
T_VORN_ENHANCER* vorn_itemlist_enhancer(int32_t kind, int32_t i);

// Layout and navigation, as pure functions of the counts.
// The carousel column the current position moves to for the selection.
float vorn_itemlist_target(const T_VORN_ITEMLIST& list);
// The left column of entry i's frame at the current position.
int32_t vorn_itemlist_column(const T_VORN_ITEMLIST& list, int32_t i);
// Entries in the first row of an ingot grid of n.
int32_t vorn_ingot_first_row(int32_t n);
// Top-left cell (x, y) of ingot entry i of n: y is the count's row.
void vorn_ingot_position(int32_t n, int32_t i, int32_t* x, int32_t* y);
// Up (down false) or Down from selection in an ingot grid of n: the new
// selection, or -1 when the move leaves the list.
int32_t vorn_ingot_step(int32_t n, int32_t selection, bool down);
// The column of star i of a row of n.
int32_t vorn_star_column(int32_t n, int32_t i);
