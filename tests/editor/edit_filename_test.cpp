// What the page dialogs accept: file names, sizes, numbers and animation
// settings, and the reasons they give for failed reads and writes.
#include "editor/edit_filename.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A name passes with or without an extension and may hold spaces or several dots, but separators,
// a drive colon and two dots in a row fail wherever they stand, so "a..b" is refused although it
// climbs nowhere. ".gxp" fails because nothing is left before the extension.
TEST(FileName, OnlyNamesAFileInsideTheDocumentsFolder) {
  const struct {
    const char* name;
    bool ok;
  } cases[] = {
      {"page", true},       {"abc.txt", true}, {"my page 2.gxp", true}, {"a.b.c", true},     {"", false},
      {"../page", false},   {"..", false},     {"a..b", false},         {"sub/page", false}, {"/etc/passwd", false},
      {"sub\\page", false}, {"C:page", false}, {".gxp", false},         {".", false},
  };
  for (const auto& c : cases) EXPECT_EQ(editor_file_name_ok(c.name), c.ok) << '"' << c.name << '"';
}

TEST(FileName, ExtensionFromTheLastDotBecomesGxp) {
  const struct {
    const char *name, *want;
  } cases[] = {{"abc.txt", "abc.gxp"}, {"abc", "abc.gxp"}, {"a.b.c", "a.b.gxp"}, {"page.gxp", "page.gxp"}};
  for (const auto& c : cases) {
    char out[64];
    // Stops the test on failure, so the uninitialised buffer is not compared below.
    ASSERT_TRUE(editor_gxp_name(c.name, out, sizeof out));
    EXPECT_STREQ(out, c.want);
  }
  // The result needs room for its terminator: "abc.gxp" is 7 characters plus the null, exactly 8,
  // while "abcdefgh.gxp" would need 13.
  char small[8];
  EXPECT_FALSE(editor_gxp_name("abcdefgh", small, sizeof small));
  EXPECT_TRUE(editor_gxp_name("abc", small, sizeof small));
}

// Parsing ends at the first character that cannot continue the number, so "1-2" gives 1, and text
// without digits gives 0 rather than an error.
TEST(Numbers, LeadingSignAndDigitsClampedTo32Bits) {
  const struct {
    const char* text;
    int32_t want;
  } cases[] = {{"80", 80},
               {"-3", -3},
               {"12.5", 12},
               {"1-2", 1},
               {"", 0},
               {"-", 0},
               {".", 0},
               {"0080", 80},
               {"99999999999", INT32_MAX},
               {"-99999999999", INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(editor_parse_int(c.text), c.want) << '"' << c.text << '"';
}

TEST(PageSize, BoundedBeforeAnythingIsAllocated) {
  EXPECT_TRUE(editor_page_size_ok(80, 50));
  EXPECT_TRUE(editor_page_size_ok(1, 1));
  // 4096 x 1024 is 4194304 cells; one more row, below, goes over.
  EXPECT_TRUE(editor_page_size_ok(4096, 1024));  // exactly the largest grid
  EXPECT_FALSE(editor_page_size_ok(4096, 1025));
  EXPECT_FALSE(editor_page_size_ok(9999, 9999));
  EXPECT_FALSE(editor_page_size_ok(0, 50));
  EXPECT_FALSE(editor_page_size_ok(80, -5));
  EXPECT_FALSE(editor_page_size_ok(-9999, -9999));  // a positive product is not enough
}

TEST(AnimSettings, OnlyHeadersTheReaderCanCutAreSound) {
  EXPECT_EQ(editor_anim_fault(2, 80, 50, 0.1f, 160, 50), nullptr);
  EXPECT_EQ(editor_anim_fault(1, 1, 1, 5.0f, 1, 1), nullptr);
  // Frames start every 30 columns and 20 rows, so a 50x30 page has 2 x 2 = 4 starts; the fifth
  // frame in the table below has none.
  EXPECT_EQ(editor_anim_fault(4, 30, 20, 0.1f, 50, 30), nullptr);  // frames may run past the edge
  // NAN needs its own row because it compares false with everything, so a bare "duration <= 0"
  // would let it through. The INT32_MAX row has a product too big even for 64 bits. In the last
  // two rows a single frame is one cell larger than the page, which fails although its start lies
  // on it.
  const struct {
    int32_t count, w, h;
    float duration;
    int32_t page_w, page_h;
  } bad[] = {{2, 0, 50, 0.1f, 160, 50},
             {2, 80, -1, 0.1f, 160, 50},
             {0, 80, 50, 0.1f, 160, 50},
             {-4, 80, 50, 0.1f, 160, 50},
             {2, 80, 50, 0.0f, 160, 50},
             {2, 80, 50, -1.0f, 160, 50},
             {2, 80, 50, NAN, 160, 50},
             {2, 80, 50, INFINITY, 160, 50},
             {1000, 2048, 2048, 1.0f, 2048, 2048},
             {INT32_MAX, INT32_MAX, INT32_MAX, 1.0f, 80, 25},
             // The page must hold the frames: the reader refuses to cut it otherwise.
             {3, 80, 25, 0.5f, 80, 25},
             {5, 30, 20, 0.1f, 50, 30},
             {1, 81, 25, 0.5f, 80, 25},
             {1, 80, 26, 0.5f, 80, 25}};
  // Only the presence of a fault is checked, not which text is returned.
  for (const auto& b : bad)
    EXPECT_NE(editor_anim_fault(b.count, b.w, b.h, b.duration, b.page_w, b.page_h), nullptr)
        << b.count << " " << b.w << "x" << b.h << " " << b.duration << " on " << b.page_w << "x" << b.page_h;
}

// Loading and saving read the same number differently: 1 is a missing file for one and a failed
// creation for the other.
TEST(Reasons, ReadAndWriteCodesHaveTheirTexts) {
  EXPECT_STREQ(editor_load_reason(1), "File not found");
  EXPECT_STREQ(editor_load_reason(2), "Cannot read data from file");
  EXPECT_STREQ(editor_load_reason(3), "Not a GXP file");
  EXPECT_STREQ(editor_load_reason(17), "File data is invalid");
  EXPECT_STREQ(editor_save_reason(1), "File creation failed");
  EXPECT_STREQ(editor_save_reason(2), "Cannot write data to file");
  EXPECT_STREQ(editor_save_reason(3), "Trouble creating colour table");
  EXPECT_STREQ(editor_save_reason(36), "Cannot replace the old file");
  EXPECT_STREQ(editor_save_reason(14), "Problem writing file data");
}

}  // namespace
