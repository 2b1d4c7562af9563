// The item list without the shell: building per kind, outputs, carousel
// and ingot geometry, the star row, empty and oversized lists.
#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/error.h"
#include "vorn_item_fixture.h"

namespace {

// Thrown in place of ending the process, so that a fatal error unwinds out of the call under test
// and EXPECT_THROW can catch it.
struct FatalThrown {
  int number, detail;
};

// Outlives the unwinding, so a test can search the text after the exception has been caught.
char g_error_text[ERROR_TEXT_MAX];
void sink_show(const char*, const char* text, bool) { std::snprintf(g_error_text, sizeof g_error_text, "%s", text); }
// A noreturn function may not return, so throwing is its way back into the test. The zeros carry
// nothing: the error's number is read from g_error_text.
[[noreturn]] void sink_exit(int) { throw FatalThrown{0, 0}; }
const T_GLYX_ERROR_SINK g_sink = {sink_show, sink_exit, sink_exit};

// The first character of each picture page: the sheet page it came from.
std::string picture_marks(const T_VORN_ITEMLIST& list) {
  // Needs one picture page per entry. With a count of 0 the loop never touches pictures, which is
  // null for an empty list. The grid is left on its last page, so a caller sets the page again
  // before reading other cells.
  std::string s;
  for (int i = 0; i < list.count; ++i) {
    list.pictures->set_page(i);
    s += char(grid_get_char(list.pictures, 1, 1));
  }
  return s;
}

}  // namespace

TEST_F(VornItems, SetupBuildsEachPictureKindFromItsSourcePages) {
  T_VORN_HOLDINGS& h = vorn().holdings;
  // Type n has the letter 'a' + n on its page, so types 0, 25 and 7 give "azh": the holdings'
  // order is kept, not sorted.
  h.weapons = {weapon(0, 0, 0), weapon(25, 3, 1), weapon(7, 0, 0)};
  h.cheap = {weapon(2, 0, 0)};
  h.standard = {weapon(3, 0, 0), weapon(4, 0, 0)};
  h.rare = {weapon(5, 0, 0)};
  // The second field picks the page: 3 gives 'D' and 0 gives 'A'. The first field leaves the mark
  // alone.
  h.enhancers = {{1, 3, 0}, {2, 0, 0}};
  h.store_enhancers = {{0, 2, 0}};
  vorn().battle.roster_size = 2;
  vorn().battle.roster[0].weapon = weapon(9, 0, 0);
  vorn().battle.roster[1].weapon = weapon(1, 0, 0);
  struct Case {
    int kind;
    const char* marks;
  } cases[] = {{ITEMLIST_OWNED_WEAPONS, "azh"}, {ITEMLIST_OWNED_ENHANCERS, "DA"}, {ITEMLIST_STORE_CHEAP, "c"},
               {ITEMLIST_STORE_STANDARD, "de"}, {ITEMLIST_STORE_RARE, "f"},       {ITEMLIST_STORE_ENHANCERS, "C"},
               {ITEMLIST_SHIELDS, "0123456"},   {ITEMLIST_BATTLE_ROSTER, "jb"}};
  T_VORN_ITEMLIST list;
  for (const Case& c : cases) {
    // One list goes through all the kinds, so each setup must replace the pictures, count and
    // selection of the kind before it.
    list.setup(c.kind);
    ASSERT_TRUE(list.built) << c.kind;
    ASSERT_NE(list.pictures, nullptr) << c.kind;
    EXPECT_EQ(list.kind, c.kind);
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(picture_marks(list), c.marks) << c.kind;
    // Every picture but the shields' gets the gold corners.
    list.pictures->set_page(0);
    EXPECT_EQ(grid_get_char(list.pictures, 19, 0), c.kind == ITEMLIST_SHIELDS ? '.' : '\\') << c.kind;
  }
  list.setup(0);  // not a kind: only releases
  EXPECT_FALSE(list.built);
  EXPECT_EQ(list.pictures, nullptr);
}

TEST_F(VornItems, OutputsFollowTheKind) {
  T_VORN_HOLDINGS& h = vorn().holdings;
  h.weapons = {weapon(0, 0, 0), weapon(1, 0, 0)};
  h.rare = {weapon(5, 0, 0), weapon(6, 0, 0)};
  h.store_enhancers = {{0, 2, 0}, {3, 1, 0}};
  vorn().block.ingots[4] = 2;
  vorn().block.ingots[11] = 1;
  vorn().block.store_ingots[0] = 3;
  vorn().block.store_ingots[13] = 9;
  vorn().block.stars[2] = 1;
  vorn().block.stars[7] = 4;
  vorn().battle.roster_size = 3;
  // The expected pointers are addresses inside the holdings' vectors, so those vectors must not
  // grow or be reassigned once this table is built. For ingots and stars the index is the slot
  // number in the block's array, not the place in the list: with slots 4 and 11 owned, selection 1
  // gives 11.
  struct Case {
    int kind;
    T_VORN_WEAPON* weapon;
    T_VORN_ENHANCER* enhancer;
    int index;
  } cases[] = {{ITEMLIST_OWNED_WEAPONS, &h.weapons[1], nullptr, 1},
               {ITEMLIST_STORE_RARE, &h.rare[1], nullptr, 1},
               {ITEMLIST_STORE_ENHANCERS, nullptr, &h.store_enhancers[1], 1},
               {ITEMLIST_OWNED_INGOTS, nullptr, nullptr, 11},
               {ITEMLIST_STORE_INGOTS, nullptr, nullptr, 13},
               {ITEMLIST_STARS, nullptr, nullptr, 7},
               {ITEMLIST_SHIELDS, nullptr, nullptr, 1},
               {ITEMLIST_BATTLE_ROSTER, &vorn().battle.roster[1].weapon, nullptr, 1}};
  T_VORN_ITEMLIST list;
  for (const Case& c : cases) {
    list.setup(c.kind);
    list.selection = 1;
    // The outputs start at entry 0 and at -7, which no case expects, so an output that fetch
    // leaves unwritten fails the comparison, even where null is wanted.
    T_VORN_WEAPON* w = &h.weapons[0];
    T_VORN_ENHANCER* e = &h.store_enhancers[0];
    int32_t index = -7;
    list.fetch(&w, &e, &index);
    EXPECT_EQ(w, c.weapon) << c.kind;
    EXPECT_EQ(e, c.enhancer) << c.kind;
    EXPECT_EQ(index, c.index) << c.kind;
  }
  // The value kinds list only what is owned, ascending.
  list.setup(ITEMLIST_OWNED_INGOTS);
  ASSERT_EQ(list.count, 2);
  // The value is the slot number 4, not the 2 ingots held in it.
  EXPECT_EQ(list.values[0], 4);
  EXPECT_EQ(list.pictures, nullptr);
}

TEST_F(VornItems, AnEmptyListHasNoGridNoOutputsAndDrawsNothing) {
  for (int kind : {ITEMLIST_OWNED_WEAPONS, ITEMLIST_OWNED_ENHANCERS, ITEMLIST_STORE_CHEAP, ITEMLIST_OWNED_INGOTS,
                   ITEMLIST_STARS, ITEMLIST_BATTLE_ROSTER}) {
    T_VORN_ITEMLIST list;
    list.setup(kind);
    EXPECT_TRUE(list.built) << kind;
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.pictures, nullptr);
    T_VORN_WEAPON* w = nullptr;
    int32_t index = 5;
    // A caller may pass null for an output it does not want. The index goes from 5 to -1, which
    // tells "no entry" apart from entry 0.
    list.fetch(&w, nullptr, &index);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(index, -1) << kind;
    list.draw(true);
    list.draw_compact(0, 0, true, true);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 80; ++x) ASSERT_EQ(grid_get_char(&screen, x, y), ' ') << kind << " " << x << "," << y;
  }
}

TEST_F(VornItems, TooManyEntriesForAPictureGridIsFatal) {
  // 10,486 pages of 20 x 20 exceed the engine's largest grid.
  vorn().holdings.weapons.assign(10486, weapon(0, 0, 0));
  error_set_sink(&g_sink);
  T_VORN_ITEMLIST list;
  EXPECT_THROW(list.setup(ITEMLIST_OWNED_WEAPONS), FatalThrown);
  error_set_sink(nullptr);
  EXPECT_NE(std::string(g_error_text).find("ERROR 19:1700"), std::string::npos) << g_error_text;
  // The failed setup must leave the list in the unbuilt state, without a half-made grid that a
  // later draw or fetch would take for real.
  EXPECT_FALSE(list.built);
  EXPECT_EQ(list.pictures, nullptr);
}

TEST_F(VornItems, CarouselColumnsForEachCountAndSelection) {
  T_VORN_ITEMLIST list;
  for (int n : {1, 2, 3, 4, 5, 14}) {
    vorn().holdings.weapons.assign(size_t(n), weapon(0, 0, 0));
    list.setup(ITEMLIST_OWNED_WEAPONS);
    for (int s = 0; s < n; ++s) {
      list.selection = s;
      // The column depends on the scroll position as well as the selection. Putting the position
      // on its target measures the carousel at rest, not partway through a slide.
      list.current_position = vorn_itemlist_target(list);  // settled
      int expected;
      // Up to three entries stand still, 24 columns apart: three stand at 5, 29 and 53. From four
      // on, the selected entry itself moves from column 4 to 54 as the selection goes from first
      // to last. With n = 5 and s = 2 it is floor(4.5 + 25) = 29.
      if (n == 1) expected = 29;
      else if (n == 2) expected = 17 + 24 * s;
      else if (n == 3) expected = 5 + 24 * s;
      else expected = int(std::floor(4.5 + 50.0 * s / (n - 1)));
      EXPECT_EQ(vorn_itemlist_column(list, s), expected) << n << " " << s;
    }
  }
  // Five entries, the last selected: at 54, entry 0 at -42 and not drawn.
  vorn().holdings.weapons.assign(5, weapon(0, 0, 0));
  list.setup(ITEMLIST_OWNED_WEAPONS);
  // The selection has to be set before the target is asked for, since the target is worked out
  // from it.
  list.selection = 4;
  list.current_position = vorn_itemlist_target(list);
  EXPECT_EQ(vorn_itemlist_column(list, 4), 54);
  // Four steps of 24 to the left of 54. A frame is 22 columns wide, so this one ends at -21,
  // wholly off the screen.
  EXPECT_EQ(vorn_itemlist_column(list, 0), -42);
  list.draw(false);
  EXPECT_EQ(grid_get_char(&screen, 54, 17), 201);  // entry 4's frame
  EXPECT_EQ(grid_get_char(&screen, 30, 17), 201);  // entry 3's
  EXPECT_EQ(grid_get_char(&screen, 6, 17), 201);   // entry 2's
  // Entry 1 stands at -18: only its right edge shows.
  EXPECT_EQ(grid_get_char(&screen, 3, 17), '.');
}

TEST_F(VornItems, IngotGridNavigationAndPositions) {
  // Up and Down from each selection for n = 1..6 (-1: the move leaves).
  struct Case {
    // Three or more ingots stand in two rows, the upper one taking the odd one. For n = 5 the rows
    // are 0 1 2 and 3 4, so Down from 2 has nothing straight below and goes to 4, the last. One or
    // two ingots make a single row, where both moves leave. Only the first n numbers of each array
    // are read.
    int n;
    int up[6], down[6];
  } cases[] = {{1, {-1}, {-1}},
               {2, {-1, -1}, {-1, -1}},
               {3, {-1, -1, 0}, {2, 2, -1}},
               {4, {-1, -1, 0, 1}, {2, 3, -1, -1}},
               {5, {-1, -1, -1, 0, 1}, {3, 4, 4, -1, -1}},
               {6, {-1, -1, -1, 0, 1, 2}, {3, 4, 5, -1, -1, -1}}};
  for (const Case& c : cases)
    for (int s = 0; s < c.n; ++s) {
      EXPECT_EQ(vorn_ingot_step(c.n, s, false), c.up[s]) << c.n << " up from " << s;
      EXPECT_EQ(vorn_ingot_step(c.n, s, true), c.down[s]) << c.n << " down from " << s;
    }
  // Ingots are 10 columns apart and each row is centred by itself: a row of two starts at 30, a
  // row of one at 35. Two rows stand at y 19 and 27, a single row at 23.
  struct Place {
    int n, i, x, y;
  } places[] = {{3, 0, 30, 19}, {3, 1, 40, 19}, {3, 2, 35, 27}, {2, 0, 30, 23},
                {2, 1, 40, 23}, {1, 0, 35, 23}, {6, 5, 45, 27}, {5, 2, 45, 19}};
  for (const Place& p : places) {
    int x = -1, y = -1;
    vorn_ingot_position(p.n, p.i, &x, &y);
    EXPECT_EQ(x, p.x) << p.n << " " << p.i;
    EXPECT_EQ(y, p.y) << p.n << " " << p.i;
  }
}

TEST_F(VornItems, IngotBoxesTakeTheMaterialColourAndTheirCounts) {
  vorn().block.ingots[2] = 12;
  vorn().block.ingots[5] = 1;
  vorn().block.ingots[9] = 3;
  // A recognisable character at the box's source cell shows that the draw copies from there. It
  // must be set before the draw.
  grid_set_char(vorn_resident().misc, 44, 12, 220);  // the box's top-left cell
  T_VORN_ITEMLIST list;
  list.setup(ITEMLIST_OWNED_INGOTS);
  ASSERT_EQ(list.count, 3);
  list.selection = 2;
  list.draw(true);
  // Entry 0 at (30, 19): the box from row 18, foreground material 2's first colour.
  EXPECT_EQ(grid_get_char(&screen, 30, 18), 220);
  EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 30, 18)), vorn_rgb(vorn_key_colours().material[2][0]));
  EXPECT_EQ(vorn_rgb(grid_get_bg(&screen, 31, 18)), 0x010203u);  // backgrounds copied
  char row[4] = {char(grid_get_char(&screen, 30, 19)), char(grid_get_char(&screen, 31, 19)),
                 char(grid_get_char(&screen, 32, 19)), 0};
  // The count is written over the box's second row in white, while the rest of the box keeps the
  // material's colour.
  EXPECT_STREQ(row, "x12");
  EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 30, 19)), 0xFFFFFFu);
  EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 36, 22)), vorn_rgb(vorn_key_colours().material[2][0]));
  // Entry 2 at (35, 27), selected: a double-line box (34, 25)-(44, 33).
  EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 35, 26)), vorn_rgb(vorn_key_colours().material[9][0]));
  EXPECT_EQ(grid_get_char(&screen, 34, 25), 201);
  // The box is 9 by 7 cells, here (35, 26)-(43, 32), and the selection frame runs one cell outside
  // it on each side.
  EXPECT_EQ(grid_get_char(&screen, 44, 33), 188);
}

TEST_F(VornItems, StarRowPositionsCountsAndSelection) {
  vorn().block.stars[1] = 2;
  vorn().block.stars[4] = 1;
  vorn().block.stars[6] = 5;
  T_VORN_ITEMLIST list;
  list.setup(ITEMLIST_STARS);
  ASSERT_EQ(list.count, 3);
  list.selection = 1;
  list.draw(true);
  // Three stars at 41 - 12 = 29, 37, 45: the star page at (x, 21), "%dx" above.
  const int columns[3] = {29, 37, 45};
  // The star's slot number picks the page, not its place in the row: slots 1, 4 and 6, not 0, 1
  // and 2.
  const char marks[3] = {'S' + 1, 'S' + 4, 'S' + 6};
  const char counts[3] = {'2', '1', '5'};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(vorn_star_column(3, i), columns[i]);
    EXPECT_EQ(grid_get_char(&screen, columns[i] + 1, 22), marks[i]) << i;
    EXPECT_EQ(grid_get_char(&screen, columns[i], 20), counts[i]) << i;
    EXPECT_EQ(grid_get_char(&screen, columns[i] + 1, 20), 'x') << i;
  }
  EXPECT_EQ(grid_get_char(&screen, 36, 19), 201);  // the box (36, 19)-(42, 27)
  EXPECT_EQ(grid_get_char(&screen, 42, 27), 188);
  EXPECT_EQ(grid_get_char(&screen, 28, 19), ' ');  // no box around the others
}

TEST_F(VornItems, CarouselDrawsFramesPicturesTagsAndTheSelectionBox) {
  vorn().holdings.weapons = {weapon(0, 0, 0), weapon(1, 0, 0)};
  vorn().player.weapon_index = 1;
  T_VORN_ITEMLIST list;
  list.setup(ITEMLIST_OWNED_WEAPONS);
  list.selection = 1;
  // No position is settled first, because two entries do not scroll.
  list.draw(true);
  // Two entries stand still at 17 and 41.
  EXPECT_EQ(grid_get_char(&screen, 17, 17), 201);
  EXPECT_EQ(grid_get_char(&screen, 41, 17), 201);
  EXPECT_EQ(grid_get_char(&screen, 43, 19), 'b');  // the picture at (x + 1, 18)
  EXPECT_EQ(grid_get_char(&screen, 42, 18), '/');  // its gold corner
  std::string tag;
  // The tag is centred on the frame's top edge: 22 columns less 10 for the text leaves 6 on each
  // side, so it starts at 41 + 6 = 47.
  for (int x = 47; x < 57; ++x) tag += char(grid_get_char(&screen, x, 17));
  EXPECT_EQ(tag, " Equipped ");
  EXPECT_EQ(grid_get_char(&screen, 40, 16), 201);  // the box (40, 16)-(63, 39)
  EXPECT_EQ(grid_get_char(&screen, 63, 39), 188);
  EXPECT_EQ(grid_get_char(&screen, 16, 16), ' ');
  // An equipped index outside the list tags nothing; no highlight, no box.
  grid_clear(&screen, ' ', colour_from_rgb_bytes(0, 0, 0), colour_from_rgb_bytes(0, 0, 0));
  // Equal to the count, so it is the first index past the end.
  vorn().player.weapon_index = 2;
  list.draw(false);
  // The frame's own character is back where the tag's 'E' stood.
  EXPECT_EQ(grid_get_char(&screen, 48, 17), '.');
  EXPECT_EQ(grid_get_char(&screen, 40, 16), ' ');
}

TEST_F(VornItems, CompactDrawFramesTheSelectionWithItsTags) {
  vorn().holdings.weapons = {weapon(0, 0, 0), weapon(1, 0, 0)};
  vorn().player.weapon_index = 1;
  T_VORN_ITEMLIST list;
  list.setup(ITEMLIST_OWNED_WEAPONS);
  list.selection = 1;
  list.draw_compact(3, 4, true, false);
  EXPECT_EQ(grid_get_char(&screen, 3, 4), 201);
  EXPECT_EQ(grid_get_char(&screen, 5, 6), 'b');
  EXPECT_EQ(grid_get_char(&screen, 9, 4), ' ');
  EXPECT_EQ(grid_get_char(&screen, 10, 4), 'E');
  // The caller's flags choose the tag: weapon_index is still 1 here, yet "E" gives way to "O" in
  // the same cell.
  list.draw_compact(3, 4, false, true);
  EXPECT_EQ(grid_get_char(&screen, 10, 4), 'O');
  EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 10, 4)), 0xFF5757u);
  // Shields get their corners on the screen; ingots draw nothing compact.
  T_VORN_ITEMLIST shields;
  shields.setup(ITEMLIST_SHIELDS);
  shields.selection = 3;
  shields.draw_compact(50, 20, false, false);
  EXPECT_EQ(grid_get_char(&screen, 52, 22), '3');
  EXPECT_EQ(grid_get_char(&screen, 51, 21), '/');
  // The picture starts one cell inside the frame and is 20 wide, so its right column is 50 + 1 +
  // 19 = 70. The shield pages themselves have no corners, so these come from the draw.
  EXPECT_EQ(grid_get_char(&screen, 70, 21), '\\');
  EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 70, 40)), 0xFFD000u);
}

TEST_F(VornItems, ItemFieldsOutsideTheirTablesAreClamped) {
  // Each field is clamped to the nearest end of its own table: type 99 becomes 25, material -5
  // becomes 0 and grip 7 becomes 3.
  T_VORN_WEAPON w = weapon(99, -5, 7);
  w.enhanced = 1;
  w.enhancer = 40;
  vorn().holdings.weapons = {w};
  vorn().holdings.enhancers = {{-1, 9, 0}};
  T_VORN_ITEMLIST list;
  list.setup(ITEMLIST_OWNED_WEAPONS);
  EXPECT_EQ(picture_marks(list), "z");  // type 25's page
  list.pictures->set_page(0);
  EXPECT_EQ(vorn_rgb(grid_get_fg(list.pictures, 2, 2)), vorn_rgb(vorn_key_colours().material[0][0]));
  EXPECT_EQ(vorn_rgb(grid_get_fg(list.pictures, 5, 2)), vorn_rgb(vorn_key_colours().grip[3]));
  // Nothing is compared here: the draw has to get through with the enhancer number 40 still in the
  // record.
  list.draw(true);
  list.setup(ITEMLIST_OWNED_ENHANCERS);
  EXPECT_EQ(picture_marks(list), "D");  // duration 3's page
  list.draw(true);
  // A selection set out of range by a caller yields no entry.
  list.selection = 5;
  // Starts at a real entry, so the null below shows that fetch cleared it.
  T_VORN_ENHANCER* e = &vorn().holdings.enhancers[0];
  int32_t index = 0;
  list.fetch(nullptr, &e, &index);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(index, -1);
  // Roster sizes beyond the roster are cut to it.
  vorn().battle.roster_size = 1000;
  list.setup(ITEMLIST_BATTLE_ROSTER);
  EXPECT_EQ(list.count, VORN_ROSTER_MAX);
}
