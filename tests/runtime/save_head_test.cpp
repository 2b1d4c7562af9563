/*
 * Checks the fixed-size head at the front of a save: its byte layout, what decoding does with bad
 * values, and how the preview moves between a text grid and the head. Most tests need only a byte
 * buffer or a grid; the last one goes through a real save file, where the head is read before the
 * game's own data. The layout is 4 bytes of magic, 32 of label and 198 cells of 33 bytes, 6570 in
 * all.
 */
#include "runtime/save_head.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/grid_draw.h"
#include "runtime/save.h"
#include "runtime/temp_dir.h"
#include "shell/save_fixture.h"

namespace {

// Puts the bytes together lowest first, so the result does not depend on the host's byte order.
// The top byte is made unsigned before its shift, because 128 or more shifted by 24 would overflow
// an int.
uint32_t u32_at(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

float f32_at(const uint8_t* p) {
  uint32_t v = u32_at(p);
  float f;
  // Copying the bits keeps to the aliasing rules, which forbid reading a uint32_t through a float
  // pointer.
  std::memcpy(&f, &v, 4);
  return f;
}

void put_f32(uint8_t* p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

bool same(ALLEGRO_COLOR a, ALLEGRO_COLOR b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(SaveHead, WireLayoutFieldByField) {
  T_GLYX_SAVE_HEAD head = fixture_head("VORN", "Brannoc");
  head.preview[0].fg = ALLEGRO_COLOR{0.25f, 0.5f, 0.75f, 1.0f};
  // Cell 197 is the last of 18 x 11 = 198, so its fields reach the very end of the head.
  head.preview[197].bg = ALLEGRO_COLOR{1.0f, 0.0f, 0.125f, 0.5f};
  uint8_t bytes[SAVE_HEAD_BYTES];
  // The filler is not zero, so the zero checks below prove that encode() writes the label's
  // padding itself.
  std::memset(bytes, 0xEE, sizeof bytes);
  head.encode(bytes);
  EXPECT_EQ(std::memcmp(bytes, "VORN", 4), 0);
  EXPECT_EQ(std::memcmp(bytes + 4, "Brannoc", 8), 0);         // with its NUL
  for (int i = 12; i < 36; ++i) EXPECT_EQ(bytes[i], 0) << i;  // the rest of the label is zero
  // Cell 0 at 36: character, then fg r g b a, then bg r g b a.
  EXPECT_EQ(bytes[36], 'a');
  EXPECT_EQ(f32_at(bytes + 37), 0.25f);
  EXPECT_EQ(f32_at(bytes + 41), 0.5f);
  EXPECT_EQ(f32_at(bytes + 45), 0.75f);
  EXPECT_EQ(f32_at(bytes + 49), 1.0f);
  EXPECT_EQ(u32_at(bytes + 41), 0x3F000000u);  // little-endian IEEE single
  // Cell 19 (row 1, column 1) starts 19 x 33 bytes further.
  EXPECT_EQ(bytes[36 + 19 * 33], 'a' + 19);
  // The last cell ends the head exactly.
  const uint8_t* last = bytes + 36 + 197 * 33;
  // Within a cell the character takes 1 byte and fg 16, so bg starts at 17: red at 17, green at
  // 21, blue at 25, alpha at 29.
  EXPECT_EQ(f32_at(last + 17), 1.0f);
  EXPECT_EQ(f32_at(last + 25), 0.125f);
  EXPECT_EQ(f32_at(last + 29), 0.5f);
  EXPECT_EQ(last + 33, bytes + SAVE_HEAD_BYTES);
}

TEST(SaveHead, DecodeGivesBackWhatWasEncoded) {
  T_GLYX_SAVE_HEAD a = fixture_head("-KX-", "Vex");
  uint8_t bytes[SAVE_HEAD_BYTES];
  a.encode(bytes);
  T_GLYX_SAVE_HEAD b;
  b.decode(bytes);
  EXPECT_EQ(std::memcmp(a.magic, b.magic, 4), 0);
  EXPECT_EQ(std::memcmp(a.label, b.label, 32), 0);
  for (int i = 0; i < SAVE_PREVIEW_CELLS; ++i) {
    EXPECT_EQ(a.preview[i].ch, b.preview[i].ch);
    EXPECT_TRUE(same(a.preview[i].fg, b.preview[i].fg)) << i;
    EXPECT_TRUE(same(a.preview[i].bg, b.preview[i].bg)) << i;
  }
}

TEST(SaveHead, OutsideBytesAreKeptInBounds) {
  uint8_t bytes[SAVE_HEAD_BYTES];
  std::memset(bytes, 'x', sizeof bytes);  // a label with no NUL at all
  // Each channel of cell 0's foreground gets a different bad value. Decoding brings them into
  // 0..1: NaN and -3 become 0, 7 and infinity become 1.
  put_f32(bytes + 37, std::numeric_limits<float>::quiet_NaN());
  put_f32(bytes + 41, -3.0f);
  put_f32(bytes + 45, 7.0f);
  put_f32(bytes + 49, std::numeric_limits<float>::infinity());
  T_GLYX_SAVE_HEAD head;
  head.decode(bytes);
  // One byte more than the field, because a label that fills all 32 bytes leaves no room for a
  // terminator.
  char label[SAVE_LABEL_BYTES + 1];
  head.label_text(label);
  EXPECT_EQ(std::string(label), std::string(32, 'x'));  // 32 bytes, then the terminator
  ALLEGRO_COLOR fg = head.preview[0].fg;
  EXPECT_EQ(fg.r, 0.0f);
  EXPECT_EQ(fg.g, 0.0f);
  EXPECT_EQ(fg.b, 1.0f);
  EXPECT_EQ(fg.a, 1.0f);
}

TEST(SaveHead, LabelAndMagicAreCutToTheirFields) {
  T_GLYX_SAVE_HEAD head;
  head.set_label("A label that runs on well past thirty-one characters");
  // set_label() keeps 31 characters and a NUL, whereas a decoded label may fill all 32 bytes.
  EXPECT_EQ(head.label[31], 0);
  char out[SAVE_LABEL_BYTES + 1];
  head.label_text(out);
  EXPECT_EQ(std::strlen(out), 31u);
  head.set_magic("VORNX");
  EXPECT_EQ(std::memcmp(head.magic, "VORN", 4), 0);
  // The field still holds VORN here, so this also shows that a short tag zeroes the bytes it does
  // not fill.
  head.set_magic("KX");
  EXPECT_EQ(std::memcmp(head.magic, "KX\0\0", 4), 0);
}

TEST(SaveHead, PreviewTakenFromAGridAndDrawnBack) {
  T_GLYX_TEXTGRID src;
  ASSERT_EQ(src.create(20, 12, 1), 0);
  grid_clear(&src, '.', al_map_rgb(1, 2, 3), al_map_rgb(4, 5, 6));
  grid_set_cell(&src, 2, 1, '@', al_map_rgb(255, 0, 0), al_map_rgb(0, 0, 255));
  T_GLYX_SAVE_HEAD head;
  head.set_preview(&src, 2, 1);  // the 18 x 11 block whose corner holds '@'
  EXPECT_EQ(head.preview[0].ch, '@');
  EXPECT_EQ(head.preview[1].ch, '.');
  head.set_preview(&src, 5, 5);  // runs off the grid: spaces on black there
  // From column 5 a 20-column grid has 15 columns left, so preview cells 0 to 14 come from the
  // grid and cell 15 is the first one outside.
  EXPECT_EQ(head.preview[14].ch, '.');
  EXPECT_EQ(head.preview[15].ch, ' ');
  EXPECT_TRUE(same(head.preview[15].bg, al_map_rgb(0, 0, 0)));
  // The block that ran off the grid replaced the preview, so the first one is taken again for
  // drawing.
  head.set_preview(&src, 2, 1);

  T_GLYX_TEXTGRID dst;
  ASSERT_EQ(dst.create(30, 20, 1), 0);
  grid_clear(&dst, ' ', al_map_rgb(9, 9, 9), al_map_rgb(7, 7, 7));
  head.draw_preview(&dst, 3, 4, true);  // characters only
  EXPECT_EQ(grid_get_char(&dst, 3, 4), '@');
  EXPECT_TRUE(same(grid_get_fg(&dst, 3, 4), al_map_rgb(9, 9, 9)));
  EXPECT_EQ(grid_get_char(&dst, 3 + 18, 4), ' ');  // nothing past the preview
  head.draw_preview(&dst, 3, 4, false);
  EXPECT_TRUE(same(grid_get_fg(&dst, 3, 4), al_map_rgb(255, 0, 0)));
  EXPECT_TRUE(same(grid_get_bg(&dst, 3, 4), al_map_rgb(0, 0, 255)));
}

TEST(SaveHead, ThroughTheContainer) {
  TempDir dir;
  std::string path = dir.file("vorn_0000.sav");
  ASSERT_EQ(write_fixture_save(path, fixture_head("VORN", "Ilse")), 0);
  ASSERT_EQ(save_open_read(path.c_str()), 0);
  T_GLYX_SAVE_HEAD head;
  EXPECT_EQ(save_head_read(&head), 1);
  char rest[10];
  // Reading goes on where the head ended. The ten bytes are nine characters and the NUL that the
  // string comparison needs.
  EXPECT_EQ(save_read(rest, sizeof rest), 1);  // the game's data follows the head
  EXPECT_STREQ(rest, "game data");
  save_abort();
  EXPECT_EQ(std::memcmp(head.magic, "VORN", 4), 0);
  EXPECT_STREQ(head.label, "Ilse");

  // This container is whole and therefore opens, but its payload cannot fill a head, so the head
  // read gives 0.
  ASSERT_EQ(write_short_save(path, "VORN"), 0);
  ASSERT_EQ(save_open_read(path.c_str()), 0);
  EXPECT_EQ(save_head_read(&head), 0);
  save_abort();
}

}  // namespace
