/*
 * These tests check one-line printing with alignment and clipping, and word wrapping built from
 * aligned lines. Most use an 80 x 10 page of dots and compare whole rows, so a printed space stays
 * visible while untouched cells are trimmed away. The tests of the length limits make larger grids
 * of their own, with room to show where the output stops.
 */
#include "engine/grid_draw.h"

#include "test_colours.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct PrintFixture : ::testing::Test {
  T_GLYX_TEXTGRID g;
  void SetUp() override {
    ASSERT_EQ(g.create(80, 10, 1), 0);
    grid_clear(&g, '.', WHITE, BLACK);
  }
  // The printed rows, with the '.' background trimmed on the right.
  std::vector<std::string> rows() const {
    // Empty rows at the end are dropped but those between printed rows stay, so a blank line in
    // wrapped text shows up as "".
    std::vector<std::string> out;
    for (int y = 0; y < g.height; ++y) {
      std::string r = row_text(g, y);
      // For a row of dots only, the search returns npos, and npos + 1 wraps to 0, so the whole row
      // is erased.
      r.erase(r.find_last_not_of('.') + 1);
      out.push_back(r);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
};

}  // namespace

TEST_F(PrintFixture, AlignmentAndLeftClipping) {
  struct Case {
    int x, align;
    const char* text;
    int first;
    std::string shown;
  };
  // With right alignment x is the last column: 10 - 5 + 1 = 6. Centring starts at 10 - 5 / 2 = 8.
  // An unknown alignment such as 7 acts as left. Text that starts left of the grid loses its first
  // characters: "ABCDEF" ending at column 1 starts at -4, so just "EF" remains.
  const Case cases[] = {
      {10, GRID_ALIGN_CENTRE, "HELLO", 8, "HELLO"}, {10, GRID_ALIGN_RIGHT, "HELLO", 6, "HELLO"},
      {10, GRID_ALIGN_LEFT, "HELLO", 10, "HELLO"},  {10, 7, "HELLO", 10, "HELLO"},
      {-2, GRID_ALIGN_LEFT, "ABCDEF", 0, "CDEF"},   {1, GRID_ALIGN_RIGHT, "ABCDEF", 0, "EF"},
      {-6, GRID_ALIGN_LEFT, "ABCDEF", 0, ""},       {77, GRID_ALIGN_LEFT, "ABCDEF", 77, "ABC"},
  };
  for (const Case& c : cases) {
    grid_clear(&g, '.', WHITE, BLACK);
    grid_print(&g, c.x, 2, c.text, RED, BLUE, c.align);
    std::string expect(80, '.');
    expect.replace(size_t(c.first), c.shown.size(), c.shown);
    EXPECT_EQ(row_text(g, 2), expect) << c.text << " at " << c.x << " align " << c.align;
  }
  // Relies on the last case of the table, whose text at column 77 is still on the grid after the
  // loop.
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 77, 2), RED) && same_rgb(grid_get_bg(&g, 77, 2), BLUE));
}

TEST_F(PrintFixture, RowsOutsideAndEmptyTextsPrintNothing) {
  grid_print(&g, 0, -1, "ABC", RED, RED, 0);
  grid_print(&g, 0, 10, "ABC", RED, RED, 0);
  grid_print(&g, 0, 0, "", RED, RED, 0);
  grid_print(&g, 0, 0, nullptr, RED, RED, 0);
  EXPECT_TRUE(rows().empty());
}

TEST_F(PrintFixture, BytesAreCharacterCodesAsTheyStand) {
  // The carriage return takes up a cell like other codes and does not start a line here. 0xDB is
  // negative where char is signed, so it must reach the grid as an unsigned byte.
  const char text[] = {char(0xDB), char(0x0D), char(0x01), 0};
  grid_print(&g, 0, 0, text, RED, RED, 0);
  EXPECT_EQ(grid_get_char(&g, 0, 0), 0xDB);
  EXPECT_EQ(grid_get_char(&g, 1, 0), 0x0D);
  EXPECT_EQ(grid_get_char(&g, 2, 0), 0x01);
}

TEST(GridPrint, PrintsAtMost256BytesAndReadsNoFurther) {
  T_GLYX_TEXTGRID wide;
  ASSERT_EQ(wide.create(400, 1, 1), 0);
  grid_clear(&wide, '.', WHITE, BLACK);
  // Exactly 256 bytes without a NUL on the heap: any read past them is an
  // overflow in the sanitizer build.
  std::vector<char> unterminated(256, 'x');
  grid_print(&wide, 0, 0, unterminated.data(), RED, RED, 0);
  EXPECT_EQ(row_text(wide, 0, 0, 257), std::string(256, 'x') + ".");
  const std::string long_text(300, 'y');
  grid_print(&wide, 0, 0, long_text.c_str(), RED, RED, 0);
  EXPECT_EQ(row_text(wide, 0, 0, 257), std::string(256, 'y') + ".");
  // Centring uses the cut length too.
  grid_clear(&wide, '.', WHITE, BLACK);
  // The text counts as 256 long, so it starts at 200 - 128 = 72 and ends at 327; its full length
  // of 300 would have put the start at 50.
  grid_print(&wide, 200, 0, long_text.c_str(), RED, RED, GRID_ALIGN_CENTRE);
  EXPECT_EQ(grid_get_char(&wide, 71, 0), '.');
  EXPECT_EQ(grid_get_char(&wide, 72, 0), 'y');
  EXPECT_EQ(grid_get_char(&wide, 327, 0), 'y');
  EXPECT_EQ(grid_get_char(&wide, 328, 0), '.');
}

TEST_F(PrintFixture, WordWrapBreaksLines) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> rows;
  };
  // A space at a break is swallowed, while a hyphen stays at the end of its line: "well-known" in
  // 6 columns gives "well-" and "known". A word longer than the width is cut hard, as "abcdefghij"
  // in 4 columns. A carriage return ends the line at once, and two in a row leave an empty one.
  const Case cases[] = {
      {"the quick brown fox", 9, {"the quick", "brown fox"}},
      {"the quick brown fox", 10, {"the quick", "brown fox"}},
      {"well-known", 6, {"well-", "known"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"abcdefgh", 4, {"abcd", "efgh"}},
      {"one\rtwo", 20, {"one", "two"}},
      {"ab\r\rcd", 20, {"ab", "", "cd"}},
      {"abc defgh", 3, {"abc", "def", "gh"}},
      {"a b c d", 1, {"a", "b", "c", "d"}},
      {"a-b-c", 1, {"a", "-", "b", "-", "c"}},
      {"--", 1, {"-", "-"}},
      // Break candidates at the start of a line lose nothing but themselves.
      {"   ", 1, {" ", " "}},
      {"  ab", 2, {" ", "ab"}},
      {" abc", 3, {"abc"}},
      {"ab \rcd", 2, {"ab", "", "cd"}},
      // A CR right after a full line ends it like a space: the line fits.
      {"ab cd\rX", 5, {"ab cd", "X"}},
      {"abcd\refgh", 4, {"abcd", "efgh"}},
      {"x", 80, {"x"}},
  };
  for (const Case& c : cases) {
    grid_clear(&g, '.', WHITE, BLACK);
    grid_print_wrapped(&g, 0, 0, c.width, c.text, RED, BLUE, GRID_ALIGN_LEFT);
    EXPECT_EQ(rows(), c.rows) << '"' << c.text << "\" width " << c.width;
  }
}

TEST_F(PrintFixture, WordWrapRefusesWidthsOutsideOneToEighty) {
  for (int width : {81, 0, -1, -1000}) {
    grid_print_wrapped(&g, 0, 0, width, "some text - to wrap", RED, BLUE, 0);
    EXPECT_TRUE(rows().empty()) << width;
  }
  grid_print_wrapped(&g, 0, 0, 5, "", RED, BLUE, 0);
  grid_print_wrapped(&g, 0, 0, 5, nullptr, RED, BLUE, 0);
  EXPECT_TRUE(rows().empty());
}

TEST_F(PrintFixture, WordWrapAlignsEachLine) {
  // Each line is aligned by its own length, not by the wrap width: 7 characters ending at column
  // 20 start at 14.
  grid_print_wrapped(&g, 20, 1, 10, "ab cdef", RED, BLUE, GRID_ALIGN_RIGHT);
  EXPECT_EQ(row_text(g, 1, 14, 7), "ab cdef");
  // Around column 20, "ab" starts at 19 and "cdef" at 18, each on its own row.
  grid_print_wrapped(&g, 20, 3, 4, "ab cdef", RED, BLUE, GRID_ALIGN_CENTRE);
  EXPECT_EQ(row_text(g, 3, 19, 2), "ab");
  EXPECT_EQ(row_text(g, 4, 18, 4), "cdef");
}

TEST(GridPrintWrapped, ReadsAtMost4096BytesOfUnterminatedText) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 60, 1), 0);
  grid_clear(&g, '.', WHITE, BLACK);
  // 4096 bytes without a NUL: 51 full lines of 80 and an unfinished rest
  // that is not printed.
  std::vector<char> text(4096, 'w');
  grid_print_wrapped(&g, 0, 0, 80, text.data(), RED, BLUE, 0);
  // 4096 = 51 * 80 + 16, so rows 0 to 50 are full and the 16 bytes left over would have gone to
  // row 51.
  EXPECT_EQ(row_text(g, 50), std::string(80, 'w'));
  EXPECT_EQ(row_text(g, 51), std::string(80, '.'));
  // Rows far below the grid are dropped, not written.
  std::string many;
  for (int i = 0; i < 200; ++i) many += "line\r";
  grid_print_wrapped(&g, 0, 0, 10, many.c_str(), RED, BLUE, 0);
  EXPECT_EQ(row_text(g, 59, 0, 5), "line.");
}
