// The item list widget: building it for a kind, its outputs, its release,
// and the layout and navigation of its three layouts.
#include "games/arenarch/vorn_itemlist.h"

#include <cmath>
#include <vector>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_key_colours.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_resident.h"
#include "runtime/error.h"

namespace {

// Turns a list kind into something a screen can show and walk through. Weapons, enhancers, shields
// and the battle roster become a grid with one picture per page, laid out as a sliding row; ingots
// and stars become a short array of the numbers in stock. setup must come first, since it fills
// the count, selection and positions that fetch and the layout functions read. Records are reached
// through pointers into the live game state, so the list owns nothing but its pictures.
constexpr int32_t FRAME_STEP = 24;  // columns from one carousel frame to the next

bool is_ingot_kind(int32_t kind) { return kind == ITEMLIST_OWNED_INGOTS || kind == ITEMLIST_STORE_INGOTS; }
bool is_value_kind(int32_t kind) { return is_ingot_kind(kind) || kind == ITEMLIST_STARS; }

// The weapon list of a weapon kind, null for the others.
std::vector<T_VORN_WEAPON>* weapon_list(int32_t kind) {
  T_VORN_HOLDINGS& h = vorn().holdings;
  switch (kind) {
    case ITEMLIST_OWNED_WEAPONS: return &h.weapons;
    case ITEMLIST_STORE_CHEAP: return &h.cheap;
    case ITEMLIST_STORE_STANDARD: return &h.standard;
    case ITEMLIST_STORE_RARE: return &h.rare;
    default: return nullptr;
  }
}

std::vector<T_VORN_ENHANCER>* enhancer_list(int32_t kind) {
  T_VORN_HOLDINGS& h = vorn().holdings;
  if (kind == ITEMLIST_OWNED_ENHANCERS) return &h.enhancers;
  if (kind == ITEMLIST_STORE_ENHANCERS) return &h.store_enhancers;
  return nullptr;
}

// Clamped to 0..VORN_ROSTER_MAX, so a bad stored size can't send the picture loop past the roster
// array.
int32_t roster_size() {
  const int32_t n = vorn().battle.roster_size;
  return n < 0 ? 0 : n > VORN_ROSTER_MAX ? VORN_ROSTER_MAX : n;
}

// Entries of a picture kind; more than fit in an int32 count as too many
// for any grid.
int64_t picture_count(int32_t kind) {
  if (const std::vector<T_VORN_WEAPON>* w = weapon_list(kind)) return int64_t(w->size());
  if (const std::vector<T_VORN_ENHANCER>* e = enhancer_list(kind)) return int64_t(e->size());
  if (kind == ITEMLIST_SHIELDS) return VORN_SHIELD_COUNT;
  if (kind == ITEMLIST_BATTLE_ROSTER) return roster_size();
  return 0;
}

// Copies page `page` of sheet onto the current page of out at (0, 0); a
// missing sheet leaves the page blank.
void copy_sheet_page(T_GLYX_TEXTGRID* sheet, int32_t page, T_GLYX_TEXTGRID* out) {
  grid_clear(out, 0, GRID_BLACK, GRID_BLACK);
  if (!sheet || !sheet->created) return;
  sheet->set_page(page);
  grid_blit(sheet, out, 0, 0);
}

// The sheet page has to be copied first, because the draw calls only recolour characters already
// in place. Roster entries show the fighter's weapon; what is neither weapon nor enhancer is a
// shield page.
void build_picture(T_GLYX_TEXTGRID* out, int32_t kind, int32_t i) {
  T_VORN_RESIDENT& r = vorn_resident();
  if (const T_VORN_WEAPON* weapon = vorn_itemlist_weapon(kind, i)) {
    copy_sheet_page(r.weapons, vorn_clamp_index(weapon->type, VORN_WEAPON_TYPE_COUNT), out);
    vorn_draw_weapon_picture(out, *weapon, true, true);
  } else if (const T_VORN_ENHANCER* enhancer = vorn_itemlist_enhancer(kind, i)) {
    copy_sheet_page(r.enhancers, vorn_clamp_index(enhancer->duration, VORN_DURATION_COUNT), out);
    vorn_draw_enhancer_picture(out, *enhancer, true, true);
  } else {
    copy_sheet_page(r.shields, i, out);
  }
}

// Keeps only what is in stock: counts of 0, 2, 0, 5 give values 1 and 3 and a count of 2. It
// appends at count, which setup has set to 0.
void build_values(T_VORN_ITEMLIST& list) {
  const T_VORN_GAME_BLOCK& b = vorn().block;
  const int32_t* counts = list.kind == ITEMLIST_OWNED_INGOTS   ? b.ingots
                          : list.kind == ITEMLIST_STORE_INGOTS ? b.store_ingots
                                                               : b.stars;
  const int32_t n = list.kind == ITEMLIST_STARS ? VORN_STAR_COUNT : VORN_MATERIAL_COUNT;
  for (int32_t v = 0; v < n; ++v)
    if (counts[v] > 0) list.values[list.count++] = v;
}

// Up to three pictures fit at once, so start and end are equal and the row stands still: three sit
// at 5.5, 29.5 and 53.5. From four on the row slides, and end puts the last picture at 54.5. With
// five, end is -41.5, and -41.5 + 4 * 24 = 54.5.
void set_positions(T_VORN_ITEMLIST& list) {
  const int32_t n = list.count;
  float start = 0.0f, end = 0.0f;
  if (n == 1) start = end = 29.5f;
  else if (n == 2) start = end = 17.5f;
  else if (n == 3) start = end = 5.5f;
  else if (n >= 4) {
    start = 4.5f;
    end = -24.0f * float(n - 4) - 17.5f;
  }
  list.start_position = start;
  list.end_position = end;
  list.current_position = start;
}

}  // namespace

T_VORN_WEAPON* vorn_itemlist_weapon(int32_t kind, int32_t i) {
  if (i < 0) return nullptr;
  if (kind == ITEMLIST_BATTLE_ROSTER) return i < VORN_ROSTER_MAX ? &vorn().battle.roster[i].weapon : nullptr;
  std::vector<T_VORN_WEAPON>* list = weapon_list(kind);
  return list && size_t(i) < list->size() ? &(*list)[size_t(i)] : nullptr;
}

T_VORN_ENHANCER* vorn_itemlist_enhancer(int32_t kind, int32_t i) {
  std::vector<T_VORN_ENHANCER>* list = enhancer_list(kind);
  return list && i >= 0 && size_t(i) < list->size() ? &(*list)[size_t(i)] : nullptr;
}

// The old pictures are freed before the kind is checked, so an unknown kind leaves built at 0 and
// fetch reports no selection.
void T_VORN_ITEMLIST::setup(int32_t new_kind) {
  release();
  if (new_kind < ITEMLIST_OWNED_WEAPONS || new_kind > ITEMLIST_BATTLE_ROSTER) return;
  kind = new_kind;
  count = 0;
  selection = 0;
  if (is_value_kind(kind)) {
    build_values(*this);
    built = 1;
    return;
  }
  const int64_t n = picture_count(kind);
  if (n > 0) {
    // A grid too large for the engine (more than GRID_MAX_CELLS) is refused
    // by create; so is any count that does not fit.
    pictures = new T_GLYX_TEXTGRID();
    // The size test stands first so that the cast to 32 bits is reached only when the count fits.
    if (n > INT32_MAX || pictures->create(VORN_PICTURE_SIZE, VORN_PICTURE_SIZE, int32_t(n)) != 0) {
      release();
      error_fatal(VORN_PAGES_PICTURE_GRID, 0);
    }
    for (int32_t i = 0; i < int32_t(n); ++i) {
      pictures->set_page(i);
      build_picture(pictures, kind, i);
    }
    pictures->set_page(0);
  }
  count = int32_t(n);
  built = 1;
  set_positions(*this);
}

// Can be called again after a release, as the pointer is reset and deleting null does nothing.
void T_VORN_ITEMLIST::release() {
  delete pictures;
  pictures = nullptr;
  built = 0;
}

// Outputs passed as null are skipped; the rest are always written, with null or -1 when there is
// no valid selection. For ingots and stars the index goes through values: with values 1 and 3,
// selection 1 gives 3.
void T_VORN_ITEMLIST::fetch(T_VORN_WEAPON** weapon, T_VORN_ENHANCER** enhancer, int32_t* index) const {
  T_VORN_WEAPON* w = nullptr;
  T_VORN_ENHANCER* e = nullptr;
  int32_t at = -1;
  if (built && selection >= 0 && selection < count) {
    at = is_value_kind(kind) ? values[selection] : selection;
    w = vorn_itemlist_weapon(kind, selection);
    e = vorn_itemlist_enhancer(kind, selection);
  }
  if (weapon) *weapon = w;
  if (enhancer) *enhancer = e;
  if (index) *index = at;
}

// Spreads the travel evenly over the selections. Five items run from 4.5 to -41.5, so selection 2
// gives -18.5, which puts that picture at 29.5, mid-screen. The early return avoids dividing by
// zero for one item.
float vorn_itemlist_target(const T_VORN_ITEMLIST& list) {
  if (list.count <= 1) return list.start_position;
  const int32_t s = vorn_clamp_index(list.selection, list.count);
  return list.start_position + (list.end_position - list.start_position) * float(s) / float(list.count - 1);
}

// floor keeps rounding in one direction on both sides of zero: -18.5 becomes -19, where a plain
// cast would give -18.
int32_t vorn_itemlist_column(const T_VORN_ITEMLIST& list, int32_t i) {
  return int32_t(std::floor(list.current_position + float(FRAME_STEP * i)));
}

int32_t vorn_ingot_first_row(int32_t n) { return n < 3 ? n : (n + 1) / 2; }

// Each row is centred by itself. Of five ingots, three start at x = 25 on row 19 and two at x = 30
// on row 27. One or two ingots use row 23, midway between.
void vorn_ingot_position(int32_t n, int32_t i, int32_t* x, int32_t* y) {
  const int32_t first = vorn_ingot_first_row(n);
  const int32_t top = n < 3 ? 23 : 19;
  const bool second = i >= first;
  const int32_t k = second ? n - first : first;
  const int32_t column = second ? i - first : i;
  if (x) *x = 40 - 5 * k + 10 * column;
  if (y) *y = second ? top + 8 : top;
}

// Returns -1 when there is no row to move to. With five, Down from 1 gives 4 and Up from 4 gives
// 1.
int32_t vorn_ingot_step(int32_t n, int32_t selection, bool down) {
  if (n < 3) return -1;
  const int32_t half = (n + 1) / 2;
  int32_t next;
  if (!down) {
    next = selection - half;
    return next < 0 ? -1 : next;
  }
  // The longer first row's last ingot has none below it, so it goes to the final one: of five, 2
  // leads to 4 instead of 5.
  if (n % 2 == 1 && selection == n / 2) next = n - 1;
  else next = selection + half;
  return next >= n ? -1 : next;
}

// Stars are 8 columns apart, and each extra one moves the start 4 to the left to keep the row
// centred: one sits at 37, two at 33 and 41.
int32_t vorn_star_column(int32_t n, int32_t i) { return 41 - 4 * n + 8 * i; }
