/*
 * Pages are built as text grids, saved into a temporary directory and then checked in one of two
 * ways: read back and compared cell by cell, or loaded as raw bytes and compared with a layout
 * spelled out by hand. That layout is a header, an optional animation block, a colour palette and
 * three packed planes: characters, foreground indices, background indices. The failure tests swap
 * functions in the global page_file_io, then check that the target keeps its old bytes and that no
 * temporary file remains.
 */
#include "engine/page_file.h"

#include <sys/stat.h>

#include "engine/grid_draw.h"
#include "page_bytes.h"
#include "temp_dir.h"
#include "test_colours.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <gtest/gtest.h>
#include <memory>

namespace {

using GridPtr = std::unique_ptr<T_GLYX_TEXTGRID>;
using Bytes = std::vector<uint8_t>;

// The code starts at -1, so a reader that never sets it fails the check. An EXPECT does not stop
// the test, so a failed read can still hand back a null grid.
GridPtr read_back(const std::string& path, T_PAGE_ANIM* anim = nullptr) {
  int32_t code = -1;
  GridPtr g(page_read_file(path.c_str(), false, &code, anim));
  EXPECT_EQ(code, 0);
  return g;
}

// The end is clamped to the buffer, so a file that is too short gives a shorter slice and a failed
// comparison. The start is not clamped: from must not exceed b.size().
Bytes slice(const Bytes& b, size_t from, size_t n) {
  return Bytes(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(std::min(b.size(), from + n)));
}

// Write-failure seam: the n-th write call of the writer fails.
int write_calls = 0;
// Counted from 1, because write_calls is raised before the comparison; 0 matches no call. Reset
// write_calls before each save, or the count runs on from the last one.
int fail_at = 0;
size_t failing_write(const void* data, size_t size, size_t count, FILE* f) {
  if (++write_calls == fail_at) return 0;
  return std::fwrite(data, size, count, f);
}
// The stream is really closed before the failure is reported, so the test leaks no file handle.
int failing_close(FILE* f) {
  std::fclose(f);
  return EOF;
}

// Copies the hooks when it is built and puts them back at scope end, even when an ASSERT leaves
// the test early. Create it before changing a hook, or it saves the changed one.
struct IoGuard {
  T_PAGE_FILE_IO saved = page_file_io;
  ~IoGuard() { page_file_io = saved; }
};

}  // namespace

TEST(PageWrite, RoundTripKeepsEveryCell) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 50, 1), 0);
  // The character steps by 7 along a row and wraps at 256, so neighbours differ. Foregrounds take
  // 5 * 3 = 15 colours and backgrounds 10, and the two sets never meet because their green values
  // are 171 and 0.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 80; ++x)
      grid_set_cell(&g, x, y, uint8_t(x * 7 + y), rgb(x % 5 * 43, 171, y % 3 * 87), rgb((x / 8) * 17, 0, 255));
  TempDir dir;
  ASSERT_EQ(page_write_file(dir.file("r.gxp").c_str(), &g), 0);
  GridPtr r = read_back(dir.file("r.gxp"));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->page_size, g.page_size);
  for (int i = 0; i < g.page_size; ++i) {
    ASSERT_EQ(r->chars[i], g.chars[i]) << i;
    ASSERT_TRUE(same_rgb(r->fg[i], g.fg[i]) && same_rgb(r->bg[i], g.bg[i])) << i;
    ASSERT_EQ(r->fg[i].a, 1.0f);
  }
  EXPECT_EQ(dir.entries(), 1) << "no temporary file is left behind";
}

TEST(PageWrite, BlankPageLayoutIsExact) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(80, 50, 1), 0);
  grid_clear(&g, 'x', WHITE, BLUE);
  TempDir dir;
  ASSERT_EQ(page_write_file(dir.file("b.gxp").c_str(), &g), 0);
  const Bytes b = file_bytes(dir.file("b.gxp"));
  PageBytes head;
  head.head(PAGE_FLAG_INDEX8, 2, 80, 50).colour(WHITE.r, WHITE.g, WHITE.b).colour(BLUE.r, BLUE.g, BLUE.b);
  // Each plane packs 4000 equal cells. A run holds at most 255, so it takes 15 full runs (3825
  // cells) and one of 175: 16 packets of two bytes, or 32 bytes.
  ASSERT_EQ(b.size(), head.b.size() + 3 * 32);
  EXPECT_EQ(slice(b, 0, head.b.size()), head.b);
  for (int plane = 0; plane < 3; ++plane) {
    // Plane 0 holds the character; planes 1 and 2 hold palette indices, 0 for white and 1 for
    // blue, in the order the colours were met.
    const uint8_t v = plane == 0 ? 'x' : uint8_t(plane - 1);
    Bytes expect;
    for (int i = 0; i < 15; ++i) expect.insert(expect.end(), {255, v});
    expect.insert(expect.end(), {175, v});
    EXPECT_EQ(slice(b, head.b.size() + size_t(plane) * 32, 32), expect) << "plane " << plane;
  }
}

TEST(PageWrite, PacketChoice) {
  // A B C C C D -> literal [A B C], run of two C, the differing last cell
  // alone as a run of 1.
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(6, 1, 1), 0);
  grid_clear(&g, 0, WHITE, WHITE);
  grid_print(&g, 0, 0, "ABCCCD", WHITE, WHITE, 0);
  TempDir dir;
  ASSERT_EQ(page_write_file(dir.file("p.gxp").c_str(), &g), 0);
  const Bytes b = file_bytes(dir.file("p.gxp"));
  // 20 header bytes and one palette entry of 16, since white serves as both foreground and
  // background.
  const size_t planes = 20 + 16;
  // A leading 0 marks a literal and is followed by its length; any other leading byte is a run
  // length. The packets cover 3 + 2 + 1 = 6 cells, so the last 6 already belongs to the foreground
  // plane: one run over the whole row.
  EXPECT_EQ(slice(b, planes, 10), (Bytes{0, 3, 'A', 'B', 'C', 2, 'C', 1, 'D', 6}));
  // A literal is at most 255 long, and never swallows a pair.
  T_GLYX_TEXTGRID l;
  ASSERT_EQ(l.create(300, 1, 1), 0);
  // Alternating 0 and 1 leaves no equal neighbours, so the whole row must go out as literals.
  for (int x = 0; x < 300; ++x) grid_set_cell(&l, x, 0, uint8_t(x % 2), WHITE, WHITE);
  ASSERT_EQ(page_write_file(dir.file("l.gxp").c_str(), &l), 0);
  const Bytes lb = file_bytes(dir.file("l.gxp"));
  EXPECT_EQ(slice(lb, planes, 2), (Bytes{0, 255}));
  // The first literal takes 2 + 255 = 257 bytes; the second carries the remaining 300 - 255 = 45
  // cells.
  EXPECT_EQ(slice(lb, planes + 257, 2), (Bytes{0, 45}));
  GridPtr r = read_back(dir.file("l.gxp"));
  ASSERT_TRUE(r);
  for (int x = 0; x < 300; ++x) ASSERT_EQ(grid_get_char(r.get(), x, 0), x % 2);
}

TEST(PageWrite, PaletteSharesRgbAndWidensIndices) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(2, 1, 1), 0);
  // Both reds have the same RGB and differ in alpha. The half-transparent one comes first, so it
  // becomes the shared entry and the opaque red in cell 1 reads back with alpha 0.5.
  ALLEGRO_COLOR half_red = RED;
  half_red.a = 0.5f;
  grid_set_cell(&g, 0, 0, 'a', half_red, BLACK);
  grid_set_cell(&g, 1, 0, 'b', RED, BLACK);
  TempDir dir;
  ASSERT_EQ(page_write_file(dir.file("a.gxp").c_str(), &g), 0);
  Bytes b = file_bytes(dir.file("a.gxp"));
  EXPECT_EQ(page_get_u32(&b[8]), 2u) << "alpha is not compared";
  GridPtr r = read_back(dir.file("a.gxp"));
  EXPECT_EQ(r->fg[1].a, 0.5f) << "the first colour met decides the alpha";

  struct Case {
    int colours;
    uint32_t flag;
  };
  // 256 colours still fit indices 0 to 255, and one more needs 16 bits. In the same way 65537 is
  // the first count whose top index, 65536, no longer fits 16 bits.
  for (const Case& c : {Case{256, PAGE_FLAG_INDEX8}, Case{257, PAGE_FLAG_INDEX16}, Case{65537, PAGE_FLAG_INDEX32}}) {
    // Foreground colours all distinct; one shared background adds an entry.
    T_GLYX_TEXTGRID w;
    ASSERT_EQ(w.create(c.colours - 1, 1, 1), 0);
    // Red and green carry the low and high byte of x, which keeps up to 65536 foregrounds
    // distinct. Blue is 1 in all of them, so none equals the black background.
    for (int x = 0; x < c.colours - 1; ++x) grid_set_cell(&w, x, 0, 'c', rgb(x & 255, (x >> 8) & 255, 1), rgb(0, 0, 0));
    ASSERT_EQ(page_write_file(dir.file("w.gxp").c_str(), &w), 0);
    b = file_bytes(dir.file("w.gxp"));
    EXPECT_EQ(page_get_u32(&b[4]), c.flag) << c.colours;
    EXPECT_EQ(page_get_u32(&b[8]), uint32_t(c.colours));
    r = read_back(dir.file("w.gxp"));
    ASSERT_TRUE(r);
    for (int x = 0; x < c.colours - 1; ++x) {
      ASSERT_TRUE(same_rgb(r->fg[x], w.fg[x])) << x;
      ASSERT_TRUE(same_rgb(r->bg[x], BLACK)) << x;
    }
  }
}

TEST(PageWrite, AnimationHeaderOnlyAboveOneFrameInFileOrder) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(4, 2, 1), 0);
  grid_clear(&g, 'q', WHITE, BLACK);
  TempDir dir;
  // A count of 1 leaves the animation flag out, although the value describes a 2 by 2 frame.
  ASSERT_EQ(page_write_file(dir.file("one.gxp").c_str(), &g, T_PAGE_ANIM{1, 1, 2, 2, 1.0f}), 0);
  EXPECT_EQ(page_get_u32(&file_bytes(dir.file("one.gxp"))[4]), PAGE_FLAG_INDEX8);

  // The value holds count, width, height, duration.
  ASSERT_EQ(page_write_file(dir.file("two.gxp").c_str(), &g, T_PAGE_ANIM{1, 2, 3, 1, 0.75f}), 0);
  const Bytes b = file_bytes(dir.file("two.gxp"));
  EXPECT_EQ(page_get_u32(&b[4]), PAGE_FLAG_INDEX8 | PAGE_FLAG_ANIM);
  // The animation block sits straight after the 20 header bytes, ahead of the palette.
  EXPECT_EQ(slice(b, 20, 16), PageBytes{}.anim(3, 1, 2, 0.75f).b) << "file order: width, height, count, duration";
  T_PAGE_ANIM anim;
  GridPtr r = read_back(dir.file("two.gxp"), &anim);
  EXPECT_EQ(anim, (T_PAGE_ANIM{1, 2, 3, 1, 0.75f}));
}

TEST(PageWrite, WritesPageZeroWhateverTheCurrentPage) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(3, 1, 2), 0);
  grid_clear(&g, '0', WHITE, BLACK);
  // Page 1 is left current and filled with another character, so a writer that followed the
  // current page would give "111".
  g.set_page(1);
  grid_clear(&g, '1', WHITE, BLACK);
  TempDir dir;
  ASSERT_EQ(page_write_file(dir.file("z.gxp").c_str(), &g), 0);
  EXPECT_EQ(row_text(*read_back(dir.file("z.gxp")), 0), "000");
}

TEST(PageWrite, EveryFailedWriteKeepsTheOldPage) {
  // Six cells whose planes use each packet kind: literal, run, single.
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(6, 1, 1), 0);
  // With the black background met right after red, these become indices 0, 2, 3, 3, 3, 4. That has
  // the same shape as XYZZZW, so both planes use the same packet kinds.
  const ALLEGRO_COLOR fg[] = {RED, WHITE, BLUE, BLUE, BLUE, rgb(0, 171, 0)};
  for (int x = 0; x < 6; ++x) grid_set_cell(&g, x, 0, uint8_t("XYZZZW"[x]), fg[x], BLACK);
  // Palette: red, black, white, blue, green. Code of each write call:
  const int32_t expected[] = {
      2,  4,  5,  6,  7,  8,  9,  10, 11,  // magic, flags, count, size, frame header
      12, 12, 12, 12, 12,                  // palette entries
      17, 18, 19, 19, 19, 15, 16, 13, 14,  // characters: literal, run, single
      25, 26, 27, 27, 27, 23, 24, 21, 22,  // foreground
      30, 31,                              // background: one run
  };
  TempDir dir;
  const std::string path = dir.file("keep.gxp");
  const PageBytes old = old_page();
  old.save(path);
  IoGuard guard;
  page_file_io.write = failing_write;
  // The old page is compared after each failure, so the next round again starts from an intact
  // target.
  for (size_t k = 0; k < std::size(expected); ++k) {
    write_calls = 0;
    fail_at = int(k) + 1;
    EXPECT_EQ(page_write_file(path.c_str(), &g, T_PAGE_ANIM{1, 2, 3, 1, 1.0f}), expected[k]) << "write call " << k + 1;
    EXPECT_EQ(file_bytes(path), old.b) << "write call " << k + 1;
    EXPECT_EQ(dir.entries(), 1) << "temporary file removed";
  }
  write_calls = 0;
  // Failing one call past the table lets the save succeed. The count then proves that the table
  // covers each write; a new write in the writer needs a new entry here.
  fail_at = int(std::size(expected)) + 1;
  EXPECT_EQ(page_write_file(path.c_str(), &g, T_PAGE_ANIM{1, 2, 3, 1, 1.0f}), 0);
  EXPECT_EQ(write_calls, int(std::size(expected)));
  EXPECT_EQ(row_text(*read_back(path), 0), "XYZZZW");
}

TEST(PageWrite, FailedCloseOrReplaceKeepsTheOldPage) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(2, 2, 1), 0);
  grid_clear(&g, 'n', WHITE, BLACK);
  TempDir dir;
  const std::string path = dir.file("old.gxp");
  const PageBytes old = old_page();
  old.save(path);
  {
    IoGuard guard;
    page_file_io.close = failing_close;
    EXPECT_EQ(page_write_file(path.c_str(), &g), PAGE_WRITE_FLUSH);
  }
  EXPECT_EQ(file_bytes(path), old.b);
  EXPECT_EQ(dir.entries(), 1);
  {
    IoGuard guard;
    // The write and close hooks still work here, so the error can come only from the sync step.
    page_file_io.sync = [](int) { return -1; };
    EXPECT_EQ(page_write_file(path.c_str(), &g), PAGE_WRITE_FLUSH) << "data that did not reach the disk";
  }
  EXPECT_EQ(file_bytes(path), old.b);
  EXPECT_EQ(dir.entries(), 1);

  // A directory in the target's place cannot be replaced by a file.
  std::filesystem::create_directory(dir.file("folder.gxp"));
  EXPECT_EQ(page_write_file(dir.file("folder.gxp").c_str(), &g), PAGE_WRITE_REPLACE);
  // The old page and the folder; a third entry would be a leftover temporary file.
  EXPECT_EQ(dir.entries(), 2);
  // The parent directory does not exist, so the save already fails at opening its output.
  EXPECT_EQ(page_write_file(dir.file("no/such/dir.gxp").c_str(), &g), PAGE_WRITE_OPEN);
}

// A rewritten page keeps its mode, with read and write for its owner.
TEST(PageWrite, ARewrittenPageKeepsItsMode) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(2, 1, 1), 0);
  TempDir dir;
  const std::string path = dir.file("mine.gxp");
  ASSERT_EQ(page_write_file(path.c_str(), &g), 0);
  // Mode 0600 comes back unchanged, while 0000 gains read and write for the owner, so both end as
  // 0600.
  for (const mode_t m : {mode_t(0600), mode_t(0000)}) {
    ASSERT_EQ(chmod(path.c_str(), m), 0);
    ASSERT_EQ(page_write_file(path.c_str(), &g), 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << m;
  }
}

TEST(PageWrite, RefusesAGridWithoutPlanes) {
  // create() is never called, so the grid has no cells to save. It gets the same code as a null
  // grid, and no file appears.
  T_GLYX_TEXTGRID g;
  TempDir dir;
  EXPECT_EQ(page_write_file(dir.file("x.gxp").c_str(), &g), PAGE_WRITE_COLOUR_TABLE);
  EXPECT_EQ(page_write_file(dir.file("x.gxp").c_str(), nullptr), PAGE_WRITE_COLOUR_TABLE);
  EXPECT_EQ(dir.entries(), 0);
}
