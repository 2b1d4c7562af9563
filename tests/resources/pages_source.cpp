// Page source format: parsing, errors and the text written back.
#include "engine/cp437.h"
#include "resources/tools/pagesrc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <utility>

namespace {

// Feeds source text to pagesrc_parse and checks the cells, palette and messages that come out,
// then formats a page and parses it back. parse_ok reports a refusal as a failure but still
// returns the page, so a test goes on with whatever was parsed. key_at turns a cell's palette
// index back into its key letter, which lets tests compare against the letters in the source text.
// The first two tests cover the code page 437 and UTF-8 helpers alone, and the frame origin test
// fills in a page by hand without parsing.
PAGESRC_PAGE parse_ok(const std::string& text) {
  PAGESRC_PAGE page;
  std::string error;
  EXPECT_TRUE(pagesrc_parse(text, page, error)) << error;
  return page;
}

// Planes are stored row by row, so (4, 2) on a 5-wide page is entry 2 * 5 + 4 = 14. Nothing is
// range-checked: x and y must lie on the page and the plane must be filled.
char key_at(const PAGESRC_PAGE& p, const std::vector<int>& plane, int x, int y) {
  return p.palette[plane[static_cast<size_t>(y) * p.width + x]].key;
}

TEST(PageSourceCp437, EveryCodeButZeroRoundTripsThroughUnicode) {
  // Two codes sharing one Unicode value would fail here, since the way back can return only one of
  // them.
  for (int c = 1; c < 256; ++c) {
    uint32_t cp = cp437_to_unicode(static_cast<uint8_t>(c));
    EXPECT_EQ(cp437_from_unicode(cp), c) << "code " << c;
  }
  EXPECT_EQ(cp437_to_unicode('A'), uint32_t('A'));
  EXPECT_EQ(cp437_from_unicode(0x2554), 0xC9);  // double top-left corner
  EXPECT_EQ(cp437_from_unicode(0x263A), 1);
  // U+4E00 is a Chinese character outside the code page; -1 cannot be confused with a code from 0
  // to 255.
  EXPECT_EQ(cp437_from_unicode(0x4E00), -1);
}

TEST(PageSourceCp437, NamesInTheFontsCodesBecomeUtf8AndDecodeBack) {
  // Every code as UTF-8, one at a time, decodes to its own glyph again.
  for (int c = 1; c < 256; ++c) {
    // Codes above 127 turn negative where char is signed, so cp437_to_utf8 has to treat its input
    // as unsigned bytes to give the right glyph.
    const char text[2] = {static_cast<char>(c), 0};
    char out[8];
    ASSERT_TRUE(cp437_to_utf8(text, out, sizeof out)) << c;
    size_t pos = 0;
    // pos moves past the sequence just read; if it equals the length, the glyph became exactly one
    // code point with nothing left over.
    const int32_t cp = utf8_next(out, std::strlen(out), &pos);
    EXPECT_EQ(pos, std::strlen(out)) << c;
    EXPECT_EQ(cp437_from_unicode(static_cast<uint32_t>(cp)), c) << c;
  }
  char out[16];
  // The space after \x82 also ends the hex escape, which would otherwise swallow any hex digit
  // that follows it.
  ASSERT_TRUE(cp437_to_utf8("my pag\x82 \x81", out, sizeof out));
  EXPECT_STREQ(out, "my pag\xC3\xA9 \xC3\xBC");
  ASSERT_TRUE(cp437_to_utf8("\xC9\xCD", out, sizeof out));
  EXPECT_STREQ(out, "\xE2\x95\x94\xE2\x95\x90");  // box corner and line: three bytes each
  // Room for the bytes and the terminating zero, or nothing fits.
  char small[4];
  // One byte for the letter, two for the accented e and one for the zero fill all 4; each of the
  // next two strings needs 5.
  EXPECT_TRUE(cp437_to_utf8("a\x82", small, sizeof small));
  EXPECT_FALSE(cp437_to_utf8("ab\x82", small, sizeof small));
  EXPECT_FALSE(cp437_to_utf8("abcd", small, sizeof small));
  EXPECT_TRUE(cp437_to_utf8("", small, 1));
  EXPECT_FALSE(cp437_to_utf8("", small, 0));
  // Malformed and overlong sequences, surrogates and cut-off tails.
  for (const char* bad : {"\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x95", "\x80", "\xF5\x80\x80\x80"}) {
    // In order: a lead byte without its continuation, a slash spread over two bytes, surrogate
    // U+D800, a missing third byte, a continuation byte with no lead, and a lead for values above
    // U+10FFFF.
    size_t pos = 0;
    EXPECT_EQ(utf8_next(bad, std::strlen(bad), &pos), -1) << bad;
  }
  char four[4];
  // The buffer has no room for a terminating zero, so utf8_put must write the four bytes alone and
  // utf8_next relies on the length given.
  ASSERT_EQ(utf8_put(0x1F600, four), 4u);
  size_t pos = 0;
  EXPECT_EQ(utf8_next(four, 4, &pos), 0x1F600);
}

TEST(PageSource, ArtEscapesAndColourLayers) {
  // Each block takes one line per page row, so the empty lines are rows left at their default, not
  // spacing. After C++ unescaping the second chars row is a wall, \01 and \\, which makes three
  // cells. '#' is a key where a key is expected, but starts a comment after the white colour's
  // values.
  PAGESRC_PAGE p = parse_ok(
      "# a small window\n"
      "size 5 3\n"
      "colour w 255 255 255  # white\n"
      "colour r 171 0 0\n"
      "colour # 0 0 171\n"
      "default w #\n"
      "chars\n"
      "╔═══╗\n"
      "║\\01\\\\\n"
      "╚═\n"
      "fg\n"
      "\n"
      " rr\n"
      "r   r\n"
      "bg\n"
      "rrrrr\n"
      "\n"
      "\n");
  ASSERT_EQ(p.width, 5);
  ASSERT_EQ(p.height, 3);
  EXPECT_FALSE(p.anim);
  // Rows of 5: the short second and third rows are filled up with spaces.
  const uint8_t want[15] = {0xC9, 0xCD, 0xCD, 0xCD, 0xBB, 0xBA, 1, '\\', ' ', ' ', 0xC8, 0xCD, ' ', ' ', ' '};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(p.chars[i], want[i]) << "cell " << i;
  // A space or a short line keeps the default.
  EXPECT_EQ(key_at(p, p.fg, 0, 1), 'w');
  EXPECT_EQ(key_at(p, p.fg, 1, 1), 'r');
  EXPECT_EQ(key_at(p, p.fg, 3, 1), 'w');
  EXPECT_EQ(key_at(p, p.fg, 4, 2), 'r');
  EXPECT_EQ(key_at(p, p.bg, 4, 0), 'r');
  EXPECT_EQ(key_at(p, p.bg, 4, 1), '#');
  // Palette entries follow the order of the colour lines, so r, the second, is index 1. Its line
  // gives no alpha, which then is 1.
  EXPECT_EQ(p.palette[1].r, 171.0f / 255.0f);
  EXPECT_EQ(p.palette[1].a, 1.0f);
}

TEST(PageSource, FramesAndRectsPlaceBlocksLikeTheSheetSplit) {
  // 3 frames of 4 x 2 on an 8-wide sheet: frame 2 starts the second row.
  PAGESRC_PAGE p = parse_ok(
      "size 8 4\n"
      "anim 4 2 3 0.25\n"
      "colour k 0 0 0\n"
      "colour y 255 255 0\n"
      "default y k\n"
      "frame 1\n"
      "chars\n"
      "abcd\n"
      "efgh\n"
      "frame 2\n"
      "chars\n"
      "ij\n"
      "kl\n"
      "rect 6 2 2 2\n"
      "bg\n"
      "yy\n"
      " y\n");
  EXPECT_TRUE(p.anim);
  EXPECT_EQ(p.frame_count, 3);
  EXPECT_EQ(p.frame_duration, 0.25f);
  // The sheet holds 8 / 4 = 2 frames in a row, so frame 1 starts at x = 4 and its last cell 'h' is
  // (7, 1), index 8 + 7.
  EXPECT_EQ(p.chars[4], 'a');
  EXPECT_EQ(p.chars[8 + 7], 'h');
  EXPECT_EQ(p.chars[16], 'i');
  EXPECT_EQ(p.chars[24 + 1], 'l');
  EXPECT_EQ(p.chars[24 + 2], ' ');
  // A rect counts from the sheet's corner, not from the frame named before it. Its second row
  // starts with a space, so (6, 3) keeps the default and (7, 3) changes.
  EXPECT_EQ(key_at(p, p.bg, 6, 2), 'y');
  EXPECT_EQ(key_at(p, p.bg, 6, 3), 'k');
  EXPECT_EQ(key_at(p, p.bg, 7, 3), 'y');
  int x, y;
  EXPECT_TRUE(pagesrc_frame_origin(p, 2, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 2);
}

TEST(PageSource, FrameOriginTellsFramesOffTheSheetWithoutOverflow) {
  // Headers as a hostile page may carry them: the origin never divides by
  // zero or overflows, and says whether the frame lies on the sheet.
  struct CASE {
    int width, height, fw, fh, n;
    bool on_sheet;
    // Compared only when on_sheet is true; in the other cases these values are not looked at.
    int x, y;
  } cases[] = {
      {50, 20, 20, 10, 1, true, 20, 0},   {50, 20, 20, 10, 2, false, 40, 0},  // cut at the right edge
      {50, 20, 20, 10, 3, true, 0, 10},   {50, 20, 20, 10, 6, false, 0, 0},   // below the sheet
      {2, 1, 0, 1, 0, false, 0, 0},       {2, 1, 1, -3, 0, false, 0, 0},      {2, 1, INT_MAX, 1, 1, false, 0, 0},
      {2, 1, 1, INT_MAX, 5, false, 0, 0}, {2, 1, 1, 1, INT_MAX, false, 0, 0},
  };
  // A partly fitting column still counts: 50 / 20 gives 3 columns, so frame 2 starts at 40 and
  // would end at 60, past the edge. Frame 3 opens the next row at y = 10, and frame 6 would start
  // at y = 20, just below the sheet.
  for (const CASE& c : cases) {
    PAGESRC_PAGE p;
    p.width = c.width;
    p.height = c.height;
    p.frame_width = c.fw;
    p.frame_height = c.fh;
    int x = -1, y = -1;
    // With 2 columns and frames INT_MAX high, frame 5 falls in row 2, where y = 2 * INT_MAX does
    // not fit an int.
    bool on = pagesrc_frame_origin(p, c.n, x, y);
    EXPECT_EQ(on, c.on_sheet) << c.fw << " x " << c.fh << " frame " << c.n;
    if (on) {
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.fw << " x " << c.fh << " frame " << c.n;
    }
  }
}

TEST(PageSource, ErrorsNameTheLineAndTheFault) {
  const std::string head = "size 4 2\ncolour a 1 2 3\ndefault a a\n";  // lines 1-3
  struct CASE {
    std::string text;
    // Searched for within the message, so the wording around it may change freely.
    std::string want;
  } cases[] = {
      {"", "line 1: no 'size'"},
      {"colour a 1 2 3\n", "line 1: the first directive must be 'size'"},
      {"size 0 5\n", "line 1: size must be"},
      {"size 4 2\nsize 4 2\n", "line 2: 'size' given twice"},
      {"size 4 2\ncolour a 1 2 3\n", "no 'default'"},
      {"size 4 2\ncolour a 1 2 256\n", "line 2: 'colour K R G B'"},
      {"size 4 2\ncolour ab 1 2 3\n", "line 2: colour key"},
      {"size 4 2\ncolour a 1 2 3\ncolour a 4 5 6\n", "line 3: colour key 'a' given twice"},
      {"size 4 2\ncolour a exact 0.5 0.5 nan 1\n", "line 2: 'colour K exact'"},
      {"size 4 2\ncolour a 1 2 3\ndefault a b\n", "line 3: 'default' takes two defined"},
      {"size 4 2\ncolour a 1 2 3\nchars\n", "line 3: 'default' must come before"},
      {head + "chars\nab\n", "line 4: chars block needs 2 rows"},
      {head + "chars\nabcde\n\n", "line 5: row is wider than 4"},
      {head + "chars\n\tb\n\n", "line 5: control character"},
      {head + "chars\n\\zz\n\n", "line 5: bad escape"},
      {head + "chars\n\xC3\x28\n\n", "line 5: malformed UTF-8"},
      {head + "chars\n\xE4\xB8\x80\n\n", "line 5: U+4E00 is not in code page 437"},
      {head + "fg\nab\n\n", "line 5: unknown colour key 'b'"},
      {head + "anim 2 2 1 1\n", "line 4: an animation needs at least 2 frames"},
      {head + "anim 2 2 1048577 1\n", "line 4: an animation has at most 1048576 frames"},
      {head + "anim 2 2 99999999999 1\n", "line 4: frame count must be a whole number"},
      {head + "anim 0 2 2 1\n", "line 4: frame size must be from 1 to the page size"},
      {head + "anim 2 2 2 0\n", "line 4: frame duration"},
      {head + "anim 3 2 2 1\n", "line 4: frame 1 reaches past the sheet"},
      {head + "anim 2 2 3 1\n", "line 4: frame 2 reaches past the sheet"},
      {head + "frame 0\n", "line 4: 'frame' needs an 'anim'"},
      {head + "anim 2 1 4 1\nframe 4\n", "line 5: frame number must be 0 to 3"},
      {head + "rect 2 0 3 1\n", "line 4: rect must lie inside"},
      {head + "tile 1\n", "line 4: unknown directive 'tile'"},
      {head + "sheet 1\n", "line 4: 'sheet' takes 0 values"},
  };
  // On the 4 x 2 page, 3-wide frames put frame 1 at x = 3, ending at 6, and a third 2 x 2 frame
  // would need a second row of frames. A block with too few rows is reported at its directive, a
  // bad row at its own line.
  for (const CASE& c : cases) {
    PAGESRC_PAGE page;
    std::string error;
    EXPECT_FALSE(pagesrc_parse(c.text, page, error)) << c.text;
    EXPECT_NE(error.find(c.want), std::string::npos) << "source:\n" << c.text << "error: " << error;
  }
}

TEST(PageSource, FormatParsesBackToTheSameCells) {
  // Every character code, an exact colour with alpha, and planes whose
  // most common colour is not the first palette entry.
  PAGESRC_PAGE p;
  // 32 * 9 = 288 cells hold all 256 codes, and 6 frames of 16 x 3 fill the sheet exactly, two
  // across and three down.
  p.width = 32;
  p.height = 9;
  p.anim = true;
  p.frame_width = 16;
  p.frame_height = 3;
  p.frame_count = 6;
  p.frame_duration = 0.1f;
  // The entries with key 0 have no letter yet, so the formatter must choose one for each. In the
  // third, 0.3 * 255 = 76.5 is no whole number.
  p.palette = {{0, pagesrc_channel(0), 0, 0, 1.0f},
               {0, pagesrc_channel(171), 0, 0, 1.0f},
               {0, 0.3f, 0.6f, 0.123456789f, 0.5f},
               {'w', 1.0f, 1.0f, 1.0f, 1.0f}};
  size_t n = static_cast<size_t>(p.width) * p.height;
  p.chars.resize(n);
  p.fg.resize(n);
  p.bg.resize(n);
  for (size_t i = 0; i < n; ++i) {
    p.chars[i] = static_cast<uint8_t>(i % 256);
    p.fg[i] = i % 7 == 0 ? 2 : 3;
    p.bg[i] = i % 5 == 0 ? 0 : 1;
  }
  std::string text = pagesrc_format(p);
  PAGESRC_PAGE q = parse_ok(text);
  ASSERT_EQ(q.width, p.width);
  ASSERT_EQ(q.height, p.height);
  EXPECT_TRUE(q.anim);
  EXPECT_EQ(q.frame_width, 16);
  EXPECT_EQ(q.frame_height, 3);
  EXPECT_EQ(q.frame_count, 6);
  EXPECT_EQ(q.frame_duration, 0.1f);
  EXPECT_EQ(q.chars, p.chars);
  ASSERT_EQ(q.palette.size(), p.palette.size());
  for (size_t i = 0; i < n; ++i) {
    // Colours are looked up through each page's own palette and compared by value, so this check
    // does not depend on indices or chosen letters.
    const PAGESRC_COLOUR &a = p.palette[p.fg[i]], &b = q.palette[q.fg[i]];
    const PAGESRC_COLOUR &c = p.palette[p.bg[i]], &d = q.palette[q.bg[i]];
    ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "fg of cell " << i;
    ASSERT_TRUE(c.r == d.r && c.g == d.g && c.b == d.b && c.a == d.a) << "bg of cell " << i;
  }
  EXPECT_EQ(q.palette[3].key, 'w');  // a given key is kept
  // Formatting is stable: the parsed page, now with all its keys set, gives the same text again.
  EXPECT_EQ(pagesrc_format(q), text);
}

}  // namespace
