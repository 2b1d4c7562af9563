// Every page source compiles, reads back as written, and comes back from
// its gxp through the decompiler byte for byte.
#include "engine/page_file.h"
#include "resources/tools/pagesrc_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Compares pages along three routes: source to gxp, built gxp to text and back, and grids made in
// memory to pages. The first test checks each compiled source against the build's copy and against
// the grid page_read_file returns; the second begins at the built gxp, so both need the build's
// gxp directory filled. The other three make their own grids and use no page sources. Tests that
// write files get their place from scratch_dir and remove it when they finish.
std::vector<fs::path> page_sources() {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(GLYX_SOURCE_DIR) / "resources" / "pages"))
    if (e.is_regular_file() && e.path().extension() == ".gxt") out.push_back(e.path());
  // Directory iteration has no specified order; sorting makes the order of checks and failures
  // repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// A file that cannot be opened gives an empty string, so a missing built page shows up as a
// mismatch against a compiled one.
std::string file_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The process id keeps test processes that run side by side out of each other's files. Tests in
// one process share the directory and remove it at the end, so each must call this again.
fs::path scratch_dir() {
  fs::path dir = fs::temp_directory_path() / ("glyx_pages_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

TEST(PageCompile, EverySourceReadsBackCellForCell) {
  std::vector<fs::path> sources = page_sources();
  // With no sources the loop would pass without checking anything.
  ASSERT_FALSE(sources.empty());
  fs::path dir = scratch_dir();
  for (const fs::path& src : sources) {
    SCOPED_TRACE(src.string());
    PAGESRC_PAGE page;
    std::string error;
    ASSERT_TRUE(pagesrc_load_file(src.string(), page, error)) << error;
    // The search for sources is recursive but outputs are named by stem alone, so stems have to be
    // unique across the folders.
    fs::path out = dir / (src.stem().string() + ".gxp");
    ASSERT_TRUE(pagesrc_compile(page, out.string(), error)) << error;
    // The build's copy is the same file.
    EXPECT_EQ(file_bytes(out), file_bytes(fs::path(GLYX_BIN_DIR) / "gxp" / out.filename()))
        << "the built page is stale";

    int32_t code = -1;
    T_PAGE_ANIM anim;
    // The unique_ptr owns the returned grid, so it is freed even when an ASSERT leaves the test
    // early.
    std::unique_ptr<T_GLYX_TEXTGRID> grid(page_read_file(out.string().c_str(), false, &code, &anim));
    ASSERT_EQ(code, 0);
    ASSERT_EQ(grid->width, page.width);
    ASSERT_EQ(grid->height, page.height);
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x) {
        // Cells run row by row: on a page 80 wide, cell (5, 2) is 2 * 80 + 5 = 165. fg and bg hold
        // palette indices at that position, not colours.
        size_t i = static_cast<size_t>(y) * page.width + x;
        const PAGESRC_COLOUR &f = page.palette[page.fg[i]], &b = page.palette[page.bg[i]];
        ALLEGRO_COLOR gf = grid_get_fg(grid.get(), x, y), gb = grid_get_bg(grid.get(), x, y);
        ASSERT_EQ(grid_get_char(grid.get(), x, y), page.chars[i]) << "cell " << x << "," << y;
        // Channels are compared with == and no tolerance, so even the smallest float change on the
        // way through the file fails.
        ASSERT_TRUE(gf.r == f.r && gf.g == f.g && gf.b == f.b && gf.a == f.a) << "fg " << x << "," << y;
        ASSERT_TRUE(gb.r == b.r && gb.g == b.g && gb.b == b.b && gb.a == b.a) << "bg " << x << "," << y;
      }
    EXPECT_EQ(anim.present != 0, page.anim);
    if (page.anim) {
      EXPECT_EQ(anim.frame_count, page.frame_count);
      EXPECT_EQ(anim.frame_width, page.frame_width);
      EXPECT_EQ(anim.frame_height, page.frame_height);
      EXPECT_EQ(anim.frame_duration, page.frame_duration);
    }
  }
  fs::remove_all(dir);
}

TEST(PageCompile, DecompiledPagesCompileToTheSameBytes) {
  fs::path dir = scratch_dir();
  for (const fs::path& src : page_sources()) {
    SCOPED_TRACE(src.string());
    // The source lends only its stem here; the page itself is read from the built gxp.
    fs::path built = fs::path(GLYX_BIN_DIR) / "gxp" / (src.stem().string() + ".gxp");
    PAGESRC_PAGE page, again;
    std::string error;
    ASSERT_TRUE(pagesrc_decompile(built.string(), page, error)) << error;
    // Going through text puts pagesrc_format under test: a value it dropped or rounded would show
    // in the byte comparison below.
    ASSERT_TRUE(pagesrc_parse(pagesrc_format(page), again, error)) << error;
    fs::path out = dir / built.filename();
    ASSERT_TRUE(pagesrc_compile(again, out.string(), error)) << error;
    EXPECT_EQ(file_bytes(out), file_bytes(built));
  }
  fs::remove_all(dir);
}

TEST(PageCompile, EditorPageWithOddColoursRoundTrips) {
  // A page as the editor might save it: colours that are not n/255,
  // translucent cells, every character code, and an animation header.
  T_GLYX_TEXTGRID grid;
  ASSERT_EQ(grid.create(24, 12, 1), 0);
  // y * 24 + x runs from 0 to 287 and wraps in uint8_t, so the first 256 cells hold each code once
  // and the last 32 repeat 0 to 31.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 24; ++x)
      grid_set_cell(&grid, x, y, static_cast<uint8_t>(y * 24 + x),
                    ALLEGRO_COLOR{0.1f * static_cast<float>(x % 5), 0.3f, 1.0f / 3.0f, x == 3 ? 0.5f : 1.0f},
                    ALLEGRO_COLOR{0.0f, static_cast<float>(y % 3) / 255.0f, 0.0f, 1.0f});
  fs::path dir = scratch_dir();
  fs::path first = dir / "odd.gxp", second = dir / "odd2.gxp";
  ASSERT_EQ(page_write_file(first.string().c_str(), &grid, T_PAGE_ANIM{1, 4, 12, 6, 0.3f}), 0);
  PAGESRC_PAGE page, again;
  std::string error;
  ASSERT_TRUE(pagesrc_decompile(first.string(), page, error)) << error;
  std::string text = pagesrc_format(page);
  // 0.1 * 255 is 25.5, which no whole-number colour line can carry, so the text has to use the
  // exact form.
  EXPECT_NE(text.find("exact"), std::string::npos);
  ASSERT_TRUE(pagesrc_parse(text, again, error)) << error;
  ASSERT_TRUE(pagesrc_compile(again, second.string(), error)) << error;
  EXPECT_EQ(file_bytes(second), file_bytes(first));
  fs::remove_all(dir);
}

TEST(PageCompile, TooManyColoursForOneLetterKeysIsRefused) {
  // 100 shades of red; the black background is the first of them.
  T_GLYX_TEXTGRID grid;
  ASSERT_EQ(grid.create(100, 1, 1), 0);
  for (int x = 0; x < 100; ++x)
    grid_set_cell(&grid, x, 0, 'a', ALLEGRO_COLOR{static_cast<float>(x) / 255.0f, 0, 0, 1}, ALLEGRO_COLOR{0, 0, 0, 1});
  PAGESRC_PAGE page;
  std::string error;
  EXPECT_FALSE(pagesrc_from_grid(grid, page, error));
  EXPECT_NE(error.find("more than 94 colours"), std::string::npos) << error;
}

TEST(PageCompile, ColourChannelsThatAreNotNumbersReadAsZero) {
  // Every cell's foreground is not a number in some channel: such colours
  // never equal each other, yet they must meet in one palette entry.
  T_GLYX_TEXTGRID grid;
  ASSERT_EQ(grid.create(20, 10, 1), 0);
  const float nan = std::nanf("");
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      grid_set_cell(&grid, x, y, '#', ALLEGRO_COLOR{nan, 0.5f, x % 2 ? nan : 0.0f, 1.0f},
                    ALLEGRO_COLOR{0, 0, 1, y == 0 ? nan : 1.0f});
  PAGESRC_PAGE page;
  std::string error;
  int64_t nan_cells = 0;
  ASSERT_TRUE(pagesrc_from_grid(grid, page, error, &nan_cells)) << error;
  // 20 * 10 cells count once each, although odd columns have two such channels and row 0 has one
  // in its background too.
  EXPECT_EQ(nan_cells, 200);
  // (0, 0.5, 0), then blue with the alpha 0 of the first cell met.
  ASSERT_EQ(page.palette.size(), 2u);
  EXPECT_EQ(page.palette[0].r, 0.0f);
  EXPECT_EQ(page.palette[0].g, 0.5f);
  // Row 0 has blue with a NaN alpha and the other rows blue with alpha 1; both share this entry,
  // which keeps the 0 from row 0.
  EXPECT_EQ(page.palette[1].a, 0.0f);
  PAGESRC_PAGE again;
  // The parser refuses nan in a colour line, so this passes only because the channels became 0
  // before formatting.
  ASSERT_TRUE(pagesrc_parse(pagesrc_format(page), again, error)) << error;
}

}  // namespace
