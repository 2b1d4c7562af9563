/*
 * Writes page files into a temporary directory, reads them back with page_read_file and compares
 * the result code, the grid and the animation header. Broken files are assembled with PageBytes,
 * while the sheets and the large page come from page_write_file, so those tests depend on the
 * writer too. The code names the place where reading stopped, in file order; failures past the
 * size checks still hand back a created grid. With a split, the sheet's frames become the pages of
 * one animated grid, and a header that cannot be cut returns the sheet with an error code.
 */
#include "engine/page_file.h"

#include "page_bytes.h"
#include "temp_dir.h"
#include "test_colours.h"
#include "test_user_files.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using GridPtr = std::unique_ptr<T_GLYX_TEXTGRID>;

// The code starts at -1, a value no case expects, so a read that leaves it unset shows up. The
// unique_ptr takes over the grid that page_read_file returns and deletes it.
GridPtr read(const std::string& path, bool split, int32_t& code, T_PAGE_ANIM* anim = nullptr) {
  code = -1;
  return GridPtr(page_read_file(path.c_str(), split, &code, anim));
}

// A valid 2 x 1 page with two palette entries and 1-byte indices, up to
// its planes.
PageBytes two_cell_head(uint32_t flags = PAGE_FLAG_INDEX8, int32_t palette = 2) {
  PageBytes p;
  p.head(flags, palette, 2, 1);
  for (int i = 0; i < palette && i < 2; ++i) p.colour(float(i), 0.0f, 0.0f);
  return p;
}

enum Returned { NONE, PARTIAL };

}  // namespace

TEST(PageRead, ErrorCodesAndWhatIsReturned) {
  struct Case {
    const char* what;
    PageBytes bytes;
    int32_t code;
    Returned grid;
  };
  const PageBytes head = two_cell_head();
  auto with = [&](std::initializer_list<int> planes) {
    // Works on a copy, so each case starts from the same header and palette.
    PageBytes p = head;
    return p.raw(planes);
  };
  // Each plane is a chain of packets until its two cells are filled. A control byte of 0 starts a
  // literal: a count, then that many values. Any other control byte is a run length followed by
  // one value. Codes 16 to 21 belong to the characters, 22 to 29 to the foreground and 30 to 37 to
  // the background. The last case reads as an empty literal and a run of two 'A's, then foreground
  // 0 and 1, then background as a run of one 0 and a literal of one 0.
  const Case cases[] = {
      {"empty", PageBytes{}, 2, NONE},
      {"short magic", PageBytes{}.raw({'G', 'L'}), 2, NONE},
      {"bad magic", PageBytes{}.raw({'G', 'L', 'Y', 'Z', 1, 0, 0, 0}), 3, NONE},
      {"short flags", PageBytes{}.raw({'G', 'L', 'Y', 'X', 1, 0}), 4, NONE},
      {"no index width", PageBytes{}.head(PAGE_FLAG_ANIM, 2, 2, 1), 5, NONE},
      {"no palette count", PageBytes{}.raw({'G', 'L', 'Y', 'X', 1, 0, 0, 0}), 6, NONE},
      {"no width", PageBytes{}.raw({'G', 'L', 'Y', 'X', 1, 0, 0, 0}).u32(2), 7, NONE},
      {"no height", PageBytes{}.raw({'G', 'L', 'Y', 'X', 1, 0, 0, 0}).u32(2).u32(2), 8, NONE},
      {"width 0", PageBytes{}.head(1, 2, 0, 1).raw({1, 0, 1, 0, 1, 0}), 9, NONE},
      {"height -1", PageBytes{}.head(1, 2, 1, -1).raw({1, 0, 1, 0, 1, 0}), 9, NONE},
      {"width x height wraps in 32 bits", PageBytes{}.head(1, 2, 65536, 65536).raw({1, 0}), 9, NONE},
      {"over the size cap", PageBytes{}.head(1, 2, 4096, 4096).raw({1, 0}), 9, NONE},
      {"large page, tiny file", PageBytes{}.head(1, 2, 1000, 1000).colour(0, 0, 0).raw({255, 0}), 9, NONE},
      {"short frame width", PageBytes{}.head(9, 2, 2, 1).raw({2, 0}), 10, PARTIAL},
      {"short frame height", PageBytes{}.head(9, 2, 2, 1).u32(2).raw({2, 0}), 11, PARTIAL},
      {"short frame count", PageBytes{}.head(9, 2, 2, 1).u32(2).u32(2).raw({2, 0}), 12, PARTIAL},
      {"short frame duration", PageBytes{}.head(9, 2, 2, 1).u32(2).u32(2).u32(2).raw({2, 0}), 13, PARTIAL},
      {"short palette", PageBytes{}.head(1, 2, 2, 1).colour(0, 0, 0).raw({1, 2, 3}), 15, PARTIAL},
      {"palette count beyond the file", PageBytes{}.head(1, 0x7fffffff, 2, 1).colour(0, 0, 0), 15, PARTIAL},
      {"no char control", with({}), 16, PARTIAL},
      {"no literal count", with({0}), 17, PARTIAL},
      {"short literal", with({0, 2, 'A'}), 18, PARTIAL},
      {"literal past the end", with({0, 3, 'A', 'B', 'C'}), 19, PARTIAL},
      {"no run value", with({2}), 20, PARTIAL},
      {"run past the end", with({3, 'A'}), 21, PARTIAL},
      {"no fg control", with({2, 'A'}), 22, PARTIAL},
      {"no fg literal count", with({2, 'A', 0}), 23, PARTIAL},
      {"short fg literal", with({2, 'A', 0, 2, 0}), 24, PARTIAL},
      {"fg literal index out of range", with({2, 'A', 0, 2, 0, 2}), 25, PARTIAL},
      {"fg literal past the end", with({2, 'A', 0, 3, 0, 1, 1}), 26, PARTIAL},
      {"no fg run index", with({2, 'A', 2}), 27, PARTIAL},
      {"fg run index out of range", with({2, 'A', 2, 5}), 28, PARTIAL},
      {"fg run past the end", with({2, 'A', 3, 1}), 29, PARTIAL},
      {"no bg control", with({2, 'A', 2, 1}), 30, PARTIAL},
      {"no bg literal count", with({2, 'A', 2, 1, 0}), 31, PARTIAL},
      {"short bg literal", with({2, 'A', 2, 1, 0, 2, 0}), 32, PARTIAL},
      {"bg literal index out of range", with({2, 'A', 2, 1, 0, 2, 0, 2}), 33, PARTIAL},
      {"bg literal past the end", with({2, 'A', 2, 1, 0, 3, 0, 1, 1}), 34, PARTIAL},
      {"no bg run index", with({2, 'A', 2, 1, 2}), 35, PARTIAL},
      {"bg run index out of range", with({2, 'A', 2, 1, 2, 2}), 36, PARTIAL},
      {"bg run past the end", with({2, 'A', 2, 1, 3, 1}), 37, PARTIAL},
      {"empty palette: every index is out of range", PageBytes{}.head(1, 0, 2, 1).raw({2, 'A', 2, 0}), 28, PARTIAL},
      {"negative palette count", PageBytes{}.head(1, -5, 2, 1).raw({2, 'A', 2, 0}), 28, PARTIAL},
      {"valid, with an empty literal", with({0, 0, 2, 'A', 0, 2, 0, 1, 1, 0, 0, 1, 0}), 0, PARTIAL},
  };
  TempDir dir;
  const std::string path = dir.file("page.gxp");
  for (const Case& c : cases) {
    c.bytes.save(path);
    int32_t code;
    GridPtr g = read(path, false, code);
    EXPECT_EQ(code, c.code) << c.what;
    // Codes up to 9 come before a grid exists; from 10 on the grid has its size, so even a file
    // cut in its first plane reports width 2.
    EXPECT_EQ(g != nullptr, c.grid == PARTIAL) << c.what;
    if (g) {
      EXPECT_TRUE(g->created) << c.what;
      EXPECT_EQ(g->width, 2) << c.what;
    }
  }
  int32_t code;
  EXPECT_EQ(read(dir.file("missing.gxp"), false, code), nullptr);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(page_read_file(nullptr, false, nullptr), nullptr);
}

TEST(PageRead, ValidPageAndIndexWidths) {
  struct Case {
    uint32_t flags;
    int index_size;
  };
  // When several width bits are set the narrowest wins: 16 and 32 together give 2 bytes, and 7
  // gives 1.
  const Case cases[] = {{PAGE_FLAG_INDEX8, 1},
                        {PAGE_FLAG_INDEX16, 2},
                        {PAGE_FLAG_INDEX32, 4},
                        {PAGE_FLAG_INDEX16 | PAGE_FLAG_INDEX32, 2},
                        {7, 1}};
  TempDir dir;
  for (const Case& c : cases) {
    PageBytes p;
    p.head(c.flags, 2, 2, 1).colour(1, 0, 0, 0.5f).colour(0, 0, 1).raw({0, 2, 'h', 'i'});
    // Indices are stored low byte first, so a small value is one byte followed by zeros.
    auto index = [&](int v) {
      p.raw({v});
      for (int i = 1; i < c.index_size; ++i) p.raw({0});
    };
    p.raw({0, 2}), index(0), index(1);  // fg: literal red, blue
    p.raw({2}), index(1);               // bg: run of blue
    p.save(dir.file("p.gxp"));
    int32_t code;
    GridPtr g = read(dir.file("p.gxp"), false, code);
    ASSERT_EQ(code, 0) << c.flags;
    EXPECT_EQ(row_text(*g, 0), "hi");
    EXPECT_EQ(g->fg[0].r, 1.0f);
    EXPECT_EQ(g->fg[0].a, 0.5f) << "every channel of the entry is taken";
    EXPECT_EQ(g->fg[1].b, 1.0f);
    EXPECT_EQ(g->bg[0].b, 1.0f);
    EXPECT_EQ(g->page_count, 1);
    EXPECT_FALSE(g->animated || g->wrap);
  }
}

TEST(PageRead, AnimationHeaderComesBackFromTheRead) {
  TempDir dir;
  PageBytes p;
  p.head(PAGE_FLAG_INDEX8 | PAGE_FLAG_ANIM, 1, 2, 1).anim(1, 1, 2, 0.25f).colour(0, 0, 0);
  p.raw({2, 'A', 2, 0, 2, 0});
  p.save(dir.file("anim.gxp"));
  int32_t code;
  T_PAGE_ANIM anim;
  GridPtr g = read(dir.file("anim.gxp"), false, code, &anim);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(g->page_count, 1) << "no split asked: the sheet as it stands";
  // The file holds width, height, count and duration in that order, while T_PAGE_ANIM puts present
  // and the count first.
  EXPECT_EQ(anim, (T_PAGE_ANIM{1, 2, 1, 1, 0.25f}));

  // Failing before or inside the header gives none, not half of one.
  PageBytes{}.raw({'G', 'L', 'Y', 'Z'}).save(dir.file("bad.gxp"));
  read(dir.file("bad.gxp"), true, code, &anim);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(anim, T_PAGE_ANIM{});
  // Filled again with old values, so that only a read that clears it can pass. The file then ends
  // one byte into the frame count.
  anim = T_PAGE_ANIM{1, 2, 1, 1, 0.25f};
  PageBytes{}.head(9, 1, 2, 1).u32(5).u32(5).raw({1}).save(dir.file("cut.gxp"));
  read(dir.file("cut.gxp"), true, code, &anim);
  EXPECT_EQ(code, 12);
  EXPECT_EQ(anim, T_PAGE_ANIM{});

  // A page without a header gives none, and a split then gives one page.
  anim = T_PAGE_ANIM{1, 2, 1, 1, 0.25f};
  PageBytes q;
  q.head(PAGE_FLAG_INDEX8, 1, 2, 1).colour(0, 0, 0).raw({2, 'A', 2, 0, 2, 0});
  q.save(dir.file("plain.gxp"));
  g = read(dir.file("plain.gxp"), true, code, &anim);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(g->page_count, 1);
  EXPECT_FALSE(g->animated);
  EXPECT_EQ(anim, T_PAGE_ANIM{});

  // A header the split refuses still comes back as the file has it.
  PageBytes{}
      .head(PAGE_FLAG_INDEX8 | PAGE_FLAG_ANIM, 1, 2, 1)
      .anim(1, 1, 3, 0.5f)
      .colour(0, 0, 0)
      .raw({2, 'A', 2, 0, 2, 0})
      .save(dir.file("three.gxp"));
  // Three 1 x 1 frames do not fit a sheet of two cells, hence 12, although the planes themselves
  // are complete.
  g = read(dir.file("three.gxp"), true, code, &anim);
  EXPECT_EQ(code, 12);
  EXPECT_EQ(anim, (T_PAGE_ANIM{1, 3, 1, 1, 0.5f}));
}

namespace {

// A sheet whose every cell holds its frame number of the expected cut.
void write_sheet(const std::string& path, int w, int h, int fw, int fh, int count, float duration) {
  T_GLYX_TEXTGRID sheet;
  ASSERT_EQ(sheet.create(w, h, 1), 0);
  // Rounds up, so that a frame cut off at the right edge counts as one of the row: 50 columns of
  // 20-wide frames give (50 + 19) / 20 = 3.
  const int per_row = (w + fw - 1) / fw;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grid_set_cell(&sheet, x, y, uint8_t('a' + (y / fh) * per_row + x / fw), WHITE, BLUE);
  ASSERT_EQ(page_write_file(path.c_str(), &sheet, T_PAGE_ANIM{1, count, fw, fh, duration}), 0);
}

}  // namespace

TEST(PageRead, SplitCutsFramesLeftToRightThenDown) {
  TempDir dir;
  write_sheet(dir.file("sheet.gxp"), 80, 50, 20, 10, 12, 0.5f);
  int32_t code;
  GridPtr g = read(dir.file("sheet.gxp"), true, code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(g->page_count, 12);
  EXPECT_EQ(g->width, 20);
  EXPECT_EQ(g->height, 10);
  EXPECT_TRUE(g->animated && g->wrap);
  EXPECT_EQ(g->frame_duration, 0.5f);
  EXPECT_EQ(g->page, 11) << "left on the last frame";
  EXPECT_EQ(g->anim_time, 0.0f);
  for (int m = 0; m < 12; ++m) {
    g->set_page(m);
    for (int y = 0; y < 10; ++y) ASSERT_EQ(row_text(*g, y), std::string(20, char('a' + m))) << "frame " << m;
    EXPECT_TRUE(same_rgb(grid_get_bg(g.get(), 19, 9), BLUE));
  }
  // Starts from zero so that the page depends on the 6.1 alone: 6.1 / 0.5 = 12.2, which is frame
  // 12 of 12 pages.
  g->set_anim_time(0.0f);
  g->advance_anim(6.1f);  // frame 12 wraps to 0
  EXPECT_EQ(g->page, 0);
}

TEST(PageRead, SplitOfASheetWhoseWidthIsNoMultiple) {
  // 50 columns of 20-wide frames: the third frame of a row is cut at the
  // sheet's edge and the next frame starts the next row.
  TempDir dir;
  // The sheet has 3 x 2 places and the count takes five of them, so the cells marked 'f' end up in
  // no page.
  write_sheet(dir.file("sheet.gxp"), 50, 20, 20, 10, 5, 1.0f);
  int32_t code;
  GridPtr g = read(dir.file("sheet.gxp"), true, code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(g->page_count, 5);
  const char expected_first[] = {'a', 'b', 'c', 'd', 'e'};
  for (int m = 0; m < 5; ++m) {
    g->set_page(m);
    EXPECT_EQ(grid_get_char(g.get(), 0, 0), expected_first[m]) << m;
  }
  g->set_page(2);
  // The third frame begins at column 40 and the sheet has 50, so only its first 10 columns hold
  // sheet cells.
  EXPECT_EQ(row_text(*g, 0, 0, 10), std::string(10, 'c'));
}

TEST(PageRead, SplitRefusesBrokenHeadersAndReturnsTheSheet) {
  struct Case {
    int fw, fh, count;
    float duration;
    int32_t code;
  };
  // Each code names the first field that fails, in the order width, height, count, duration: a 4 x
  // 262144 frame gives 10 for its width, a 2 x 262144 one gives 11 for its height. The limit on
  // the count follows from the sheet: 2 x 1 cells hold two 1 x 1 frames, so a count of 3 gives 12.
  const Case cases[] = {
      {0, 1, 2, 1.0f, 10},
      {1, -1, 2, 1.0f, 11},
      {1, 1, 0, 1.0f, 12},
      {1, 1, -7, 1.0f, 12},
      {1, 1, 2, 0.0f, 13},
      {1, 1, 2, -1.0f, 13},
      {1, 1, 2, std::nanf(""), 13},
      {1, 1, 2, INFINITY, 13},
      // Frames must fit the 2 x 1 sheet, and it holds two of 1 x 1 (or one
      // of 2 x 1): a tiny file never asks for a large frame grid.
      {3, 1, 1, 1.0f, 10},
      {2048, 2048, 2, 1.0f, 10},
      {1, 2, 1, 1.0f, 11},
      {4, 262144, 4, 1.0f, 10},
      {2, 262144, 4, 1.0f, 11},
      {1, 1, 3, 1.0f, 12},
      {2, 1, 2, 1.0f, 12},
      {1, 1, 0x7fffffff, 1.0f, 12},
      {0x7fffffff, 0x7fffffff, 0x7fffffff, 1.0f, 10},
  };
  TempDir dir;
  for (const Case& c : cases) {
    PageBytes p;
    p.head(PAGE_FLAG_INDEX8 | PAGE_FLAG_ANIM, 1, 2, 1).anim(c.fw, c.fh, c.count, c.duration).colour(0, 0, 0);
    p.raw({2, 'A', 2, 0, 2, 0});
    p.save(dir.file("h.gxp"));
    int32_t code;
    GridPtr g = read(dir.file("h.gxp"), true, code);
    EXPECT_EQ(code, c.code) << c.fw << "," << c.fh << "," << c.count << "," << c.duration;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width, 2) << "the sheet comes back";
    EXPECT_EQ(row_text(*g, 0), "AA");
    g = read(dir.file("h.gxp"), false, code);
    EXPECT_EQ(code, 0) << "without a split the header is only recorded";
  }
}

TEST(PageRead, PagesLargerThanOneReadBlockReadWholeAndFailWhereCut) {
  // 1024 x 600 cells of changing characters and 300 foreground colours
  // (2-byte indices): the file is well over a megabyte, so its planes
  // cross the reader's block boundaries, elements split between blocks.
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(1024, 600, 1), 0);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1024; ++x) {
      // Neighbours in a row differ by 7 modulo 300, so the foreground has no runs along a row,
      // while the constant background packs into runs.
      const int k = (x * 7 + y * 13) % 300;
      grid_set_cell(&g, x, y, uint8_t(x + y), rgb(k, k / 256, 9), rgb(0, 0, 171));
    }
  TempDir dir;
  const std::string path = dir.file("big.gxp");
  ASSERT_EQ(page_write_file(path.c_str(), &g), 0);
  int32_t code;
  GridPtr r = read(path, false, code);
  ASSERT_EQ(code, 0);
  for (int32_t i = 0; i < g.page_size; ++i) {
    ASSERT_EQ(r->chars[i], g.chars[i]) << i;
    ASSERT_TRUE(same_rgb(r->fg[i], g.fg[i]) && same_rgb(r->bg[i], g.bg[i])) << i;
  }

  // The background is runs of (control, 2-byte index): one byte less cuts
  // the last index, three bytes less the whole packet.
  const std::vector<uint8_t> whole = file_bytes(path);
  // This is 1.5 MiB. The 614400 characters and as many 2-byte foreground indices alone pass it, at
  // 1843200 bytes.
  ASSERT_GT(whole.size(), size_t(3) << 19);
  // Saves the first size bytes as a file of their own and returns the code of reading it. Even an
  // early cut must give back a grid.
  auto cut = [&](size_t size) {
    PageBytes p;
    p.b.assign(whole.begin(), whole.begin() + std::ptrdiff_t(size));
    p.save(dir.file("cut.gxp"));
    GridPtr part = read(dir.file("cut.gxp"), false, code);
    EXPECT_NE(part, nullptr) << size;
    return code;
  };
  EXPECT_EQ(cut(whole.size() - 1), 35);
  EXPECT_EQ(cut(whole.size() - 3), 30);
  // The palette and the characters end well before 1 MiB, so this cut falls in the foreground.
  // Which code comes depends on whether it hits a control byte, a count or an index, so 22 to 24
  // are accepted.
  const int32_t in_fg = cut((size_t(1) << 20) + 1);  // past the first block, inside the literals
  EXPECT_TRUE(in_fg >= 22 && in_fg <= 24) << in_fg;
}

TEST(PageRead, ANameThatIsNoFileCannotBeOpened) {
  TempDir dir;
  const std::string path = dir.file("page.gxp");
  // Whatever stands at the path, the answer is the same as for a missing file: no grid and code 1.
  each_not_a_file(path, [&](NOT_A_FILE) {
    int32_t code;
    EXPECT_EQ(read(path, false, code), nullptr);
    EXPECT_EQ(code, 1);
  });
}
