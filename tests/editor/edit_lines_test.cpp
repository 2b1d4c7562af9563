// Line mode: the arm model, drawing with Space held, re-joining and the line fill.
#include "editor/edit_lines.h"

#include "edit_art.h"

#include <set>

using Rows = std::vector<std::string>;

namespace {

// Space held at each cell in turn, as the editor loop does while the cursor
// moves: draw the new cell, then re-join the one the cursor came from.
void stroke(T_GLYX_TEXTGRID* page, std::vector<std::pair<int, int>> path, int style) {
  int px = path[0].first, py = path[0].second;
  for (auto [x, y] : path) {
    editor_draw_line_char(page, x, y, style, WHITE, BLACK);
    editor_rejoin_line_char(page, px, py);
    px = x, py = y;
  }
}

}  // namespace

TEST(LineArms, EveryBoxCharacterHasItsOwnArmSetAndGlyphShape) {
  std::set<uint8_t> seen;
  for (int c = EDIT_BOX_FIRST; c <= EDIT_BOX_LAST; ++c) {
    const uint8_t arms = editor_line_arms(uint8_t(c));
    EXPECT_TRUE(seen.insert(arms).second) << c;
    EXPECT_EQ(editor_line_char_for_arms(arms), c);
  }
  // Spot checks against the glyphs: one of each class and shape.
  EXPECT_EQ(editor_line_arms(179), EDIT_ARM_UP | EDIT_ARM_DOWN);                   // │
  EXPECT_EQ(editor_line_arms(181), EDIT_ARM_UP | EDIT_ARM_DOWN | EDIT_ARM_LEFT2);  // ╡
  EXPECT_EQ(editor_line_arms(206), EDIT_ARMS_DOUBLE);                              // ╬
  EXPECT_EQ(editor_line_arms(218), EDIT_ARM_DOWN | EDIT_ARM_RIGHT);                // ┌
  EXPECT_EQ(editor_line_arms(211), EDIT_ARM_UP2 | EDIT_ARM_RIGHT);                 // ╙
  EXPECT_EQ(editor_line_class(196), 1);
  EXPECT_EQ(editor_line_class(205), 2);
  EXPECT_EQ(editor_line_class(216), 3);  // ╪
  for (int c : {0, 65, 178, 219, 255}) {
    EXPECT_EQ(editor_line_arms(uint8_t(c)), 0) << c;
    EXPECT_EQ(editor_line_class(uint8_t(c)), 0) << c;
  }
  EXPECT_EQ(editor_line_char_for_arms(EDIT_ARM_LEFT), 0);  // no glyph has a lone arm
}

TEST(LineArms, JunctionTablesJoinTheNeighbourSet) {
  // 1 up, 2 down, 4 right, 8 left.
  const struct {
    uint32_t set;
    uint8_t single, dbl;
  } cases[] = {
      {0, 197, 206}, {1, 179, 186},  {3, 179, 186}, {4, 196, 205},  {12, 196, 205}, {5, 192, 200},  {6, 218, 201},
      {9, 217, 188}, {10, 191, 187}, {7, 195, 204}, {11, 180, 185}, {13, 193, 202}, {14, 194, 203}, {15, 197, 206},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editor_line_junction(c.set, false), c.single) << c.set;
    EXPECT_EQ(editor_line_junction(c.set, true), c.dbl) << c.set;
  }
}

TEST(LineDraw, StrokesJoinIntoLinesAndCorners) {
  auto page = art_page({".....", ".....", "....."});
  stroke(page.get(), {{0, 0}}, 2);
  EXPECT_EQ(art_rows(*page)[0], "┼....");  // a lone cell is a crossing
  stroke(page.get(), {{0, 0}, {1, 0}, {2, 0}}, 2);
  EXPECT_EQ(art_rows(*page)[0], "───..");
  stroke(page.get(), {{2, 0}, {2, 1}, {2, 2}}, 2);
  EXPECT_EQ(art_rows(*page), (Rows{"──┐..", "..│..", "..│.."}));
  // Across an existing line it makes a junction.
  stroke(page.get(), {{1, 1}, {2, 1}, {3, 1}}, 2);
  EXPECT_EQ(art_rows(*page), (Rows{"──┐..", ".─┼─.", "..│.."}));
}

TEST(LineDraw, DoubleStyleDropsSingleArmsItCannotJoin) {
  // The only neighbour is a single ─ on the left.
  for (const auto& [style, want] : {std::pair{2, "──."}, std::pair{3, "─╬."}, std::pair{7, "─╬."}}) {
    auto page = art_page({"─..", "...", "..."});
    editor_draw_line_char(page.get(), 1, 0, style, WHITE, BLACK);
    EXPECT_EQ(art_rows(*page)[0], want) << style;
  }
  // A double stroke next to a single line makes the mixed junction.
  auto page = art_page({".│.", "...", "..."});
  editor_draw_line_char(page.get(), 1, 1, 3, WHITE, BLACK);
  EXPECT_EQ(art_rows(*page)[1], ".╬.");  // the single up arm is dropped
  auto mixed = art_page({".║.", "═..", "..."});
  editor_draw_line_char(mixed.get(), 1, 1, 2, WHITE, BLACK);
  EXPECT_EQ(art_rows(*mixed)[1], "═╝.");  // the set found is a glyph: used in any style
}

TEST(LineDraw, SetsTheBrushColoursAndIgnoresCellsOffThePage) {
  auto page = art_page({"..", ".."});
  editor_draw_line_char(page.get(), 1, 1, 2, rgb(255, 87, 87), rgb(0, 0, 171));
  EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 1, 1), rgb(255, 87, 87)));
  EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 1, 1), rgb(0, 0, 171)));
  editor_draw_line_char(page.get(), 2, 0, 2, WHITE, BLACK);
  editor_draw_line_char(page.get(), -1, 0, 2, WHITE, BLACK);
  editor_rejoin_line_char(page.get(), 0, 5);
  EXPECT_EQ(art_rows(*page), (Rows{"..", ".┼"}));
}

TEST(LineRejoin, JoinsOnlyArmsThatPointAtTheCell) {
  const struct {
    Rows around;
    const char* centre;
  } cases[] = {
      {{".│.", "...", "..."}, "│"},  // a lone arm: the straight line through it
      {{"...", "..─", "..."}, "─"}, {{".║.", "...", "..."}, "║"},
      {{"...", "═..", "..."}, "═"}, {{".│.", "═..", "..."}, "╛"},  // a set with a glyph, mixed styles
      {{".│.", "..═", "..."}, "╘"}, {{".│.", "─.─", ".│."}, "┼"},
      {{".─.", "│.│", ".─."}, "X"},                                // box neighbours, none pointing here: unchanged
      {{"...", "...", "..."}, "X"}, {{".║.", "═.─", "..."}, "X"},  // a mix no glyph draws: unchanged
  };
  for (const auto& c : cases) {
    auto page = art_page(c.around);
    grid_set_cell(page.get(), 1, 1, 'X', rgb(255, 255, 87), rgb(0, 0, 171));
    editor_rejoin_line_char(page.get(), 1, 1);
    EXPECT_EQ(grid_get_char(page.get(), 1, 1), art_codes(c.centre)[0])
        << c.around[0] << "/" << c.around[1] << "/" << c.around[2];
    EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 1, 1), rgb(255, 255, 87)));  // colours stay
    EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 1, 1), rgb(0, 0, 171)));
  }
}

TEST(LineFill, RectangleBecomesAGridOfLines) {
  for (const bool dbl : {false, true}) {
    auto page = art_page({".....", ".xxx.", ".xxx.", ".xxx.", "....."});
    editor_box_lines(page.get(), 2, 2, rgb(87, 255, 87), rgb(0, 0, 171), dbl);
    const Rows want =
        dbl ? Rows{".....", ".╔╦╗.", ".╠╬╣.", ".╚╩╝.", "....."} : Rows{".....", ".┌┬┐.", ".├┼┤.", ".└┴┘.", "....."};
    EXPECT_EQ(art_rows(*page), want);
    EXPECT_TRUE(same_rgb(grid_get_fg(page.get(), 1, 1), rgb(87, 255, 87)));
    EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 3, 3), rgb(0, 0, 171)));
    EXPECT_TRUE(same_rgb(grid_get_bg(page.get(), 0, 0), BLACK));  // outside the region
  }
}

TEST(LineFill, PathsLoneCellsAndPageEdges) {
  // A one-cell-wide path becomes a line that follows it.
  auto path = art_page({"xxx..", "..x..", "..xxx", "x...."});
  editor_box_lines(path.get(), 0, 0, WHITE, BLACK, false);
  EXPECT_EQ(art_rows(*path), (Rows{"──┐..", "..│..", "..└──", "x...."}));
  // A lone cell is a crossing.
  for (const auto& [dbl, want] : {std::pair{false, "┼"}, std::pair{true, "╬"}}) {
    auto one = art_page({"...", ".x.", "..."});
    editor_box_lines(one.get(), 1, 1, WHITE, BLACK, dbl);
    EXPECT_EQ(art_rows(*one)[1], std::string(".") + want + ".");
  }
  // The whole page is the region: no arm points off the page.
  auto full = art_page({"...", "..."});
  editor_box_lines(full.get(), 2, 1, WHITE, BLACK, false);
  EXPECT_EQ(art_rows(*full), (Rows{"┌┬┐", "└┴┘"}));
  // Outside the page nothing happens.
  editor_box_lines(full.get(), 3, 0, WHITE, BLACK, true);
  editor_box_lines(full.get(), 0, -1, WHITE, BLACK, true);
  EXPECT_EQ(art_rows(*full), (Rows{"┌┬┐", "└┴┘"}));
}

TEST(LineFill, RegionIsCellsLikeTheSeedInCharacterAndColour) {
  auto page = art_page({"xxxx", "xxxx"});
  grid_set_fg(page.get(), 2, 0, rgb(255, 0, 0));  // same character, other colour
  grid_set_char(page.get(), 2, 1, 'y');
  ALLEGRO_COLOR half = WHITE;
  half.a = 0.5f;  // alpha is not compared
  grid_set_fg(page.get(), 1, 1, half);
  editor_box_lines(page.get(), 0, 0, WHITE, BLACK, false);
  EXPECT_EQ(art_rows(*page), (Rows{"┌┐xx", "└┘yx"}));
  // The seed may itself be a box character; its region is still the like cells.
  editor_box_lines(page.get(), 0, 0, WHITE, BLACK, false);
  EXPECT_EQ(art_rows(*page), (Rows{"┼┐xx", "└┘yx"}));
}
