/*
 * Turns a save head into a fixed run of bytes and back, and fills or shows its fields. Writing
 * goes from set_magic, set_label and set_preview through encode to save_write; reading goes from
 * save_read through decode to label_text and draw_preview. Numbers are placed byte by byte, lowest
 * first, so neither struct padding nor the machine's byte order reaches the file. Since decoded
 * content may differ from what the setters produce, colours are clamped on reading and the label's
 * length is bounded on use.
 */
#include "runtime/save_head.h"

#include <cmath>
#include <cstring>

#include "runtime/save.h"

namespace {

void put_u32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t get_u32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Copies the float's bits unchanged; values outside 0..1 are stored as they are and only clamped
// by get_channel.
void put_f32(uint8_t* p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  put_u32(p, v);
}

float get_channel(const uint8_t* p) {
  uint32_t v = get_u32(p);
  float f;
  std::memcpy(&f, &v, 4);
  // Any comparison with NaN is false, so the negated test catches it together with the negatives.
  if (!(f >= 0.0f)) return 0.0f;  // negative or not a number
  return f > 1.0f ? 1.0f : f;
}

void put_colour(uint8_t* p, ALLEGRO_COLOR c) {
  put_f32(p, c.r);
  put_f32(p + 4, c.g);
  put_f32(p + 8, c.b);
  put_f32(p + 12, c.a);
}

ALLEGRO_COLOR get_colour(const uint8_t* p) {
  return ALLEGRO_COLOR{get_channel(p), get_channel(p + 4), get_channel(p + 8), get_channel(p + 12)};
}

constexpr int32_t LABEL_AT = SAVE_MAGIC_BYTES;
constexpr int32_t PREVIEW_AT = LABEL_AT + SAVE_LABEL_BYTES;
// The label starts at 4 and the preview at 36; 198 cells of 33 bytes end at 6570. A change to any
// of these sizes changes the file layout and stops the build here until SAVE_HEAD_BYTES agrees.
static_assert(PREVIEW_AT + SAVE_PREVIEW_CELLS * SAVE_CELL_BYTES == SAVE_HEAD_BYTES);

}  // namespace

void T_GLYX_SAVE_HEAD::set_magic(const char* text) {
  std::memset(magic, 0, sizeof magic);
  // A text of four or more characters fills the field with no NUL, so magic must not be used as a
  // C string. Null text leaves it all zero.
  for (int i = 0; text && i < SAVE_MAGIC_BYTES && text[i]; ++i) magic[i] = text[i];
}

void T_GLYX_SAVE_HEAD::set_label(const char* text) {
  std::memset(label, 0, sizeof label);
  for (int i = 0; text && i < SAVE_LABEL_BYTES - 1 && text[i]; ++i) label[i] = text[i];
}

void T_GLYX_SAVE_HEAD::set_preview(const T_GLYX_TEXTGRID* grid, int32_t x, int32_t y) {
  for (int32_t row = 0; row < SAVE_PREVIEW_H; ++row)
    for (int32_t col = 0; col < SAVE_PREVIEW_W; ++col) {
      T_GLYX_SAVE_CELL& c = preview[row * SAVE_PREVIEW_W + col];
      // Tested per cell, so a preview area that overlaps the grid's edge keeps the part inside. A
      // null grid gives a blank picture.
      bool inside = grid && x + col >= 0 && x + col < grid->width && y + row >= 0 && y + row < grid->height;
      c = T_GLYX_SAVE_CELL{};
      if (!inside) {
        c.ch = ' ';
        continue;
      }
      c.ch = grid_get_char(grid, x + col, y + row);
      c.fg = grid_get_fg(grid, x + col, y + row);
      c.bg = grid_get_bg(grid, x + col, y + row);
    }
}

void T_GLYX_SAVE_HEAD::draw_preview(T_GLYX_TEXTGRID* grid, int32_t x, int32_t y, bool chars_only) const {
  for (int32_t row = 0; row < SAVE_PREVIEW_H; ++row)
    for (int32_t col = 0; col < SAVE_PREVIEW_W; ++col) {
      const T_GLYX_SAVE_CELL& c = preview[row * SAVE_PREVIEW_W + col];
      if (chars_only) grid_set_char(grid, x + col, y + row, c.ch);
      else grid_set_cell(grid, x + col, y + row, c.ch, c.fg, c.bg);
    }
}

void T_GLYX_SAVE_HEAD::label_text(char out[SAVE_LABEL_BYTES + 1]) const {
  int i = 0;
  // A label from decode may fill all 32 bytes without a NUL, which is why the loop is bounded and
  // out has room for 33.
  for (; i < SAVE_LABEL_BYTES && label[i]; ++i) out[i] = label[i];
  out[i] = 0;
}

void T_GLYX_SAVE_HEAD::encode(uint8_t out[SAVE_HEAD_BYTES]) const {
  std::memcpy(out, magic, SAVE_MAGIC_BYTES);
  std::memcpy(out + LABEL_AT, label, SAVE_LABEL_BYTES);
  uint8_t* p = out + PREVIEW_AT;
  // Each cell is the character at 0, fg at 1..16 and bg at 17..32; decode depends on the same
  // offsets.
  for (const T_GLYX_SAVE_CELL& c : preview) {
    p[0] = c.ch;
    put_colour(p + 1, c.fg);
    put_colour(p + 17, c.bg);
    p += SAVE_CELL_BYTES;
  }
}

void T_GLYX_SAVE_HEAD::decode(const uint8_t in[SAVE_HEAD_BYTES]) {
  std::memcpy(magic, in, SAVE_MAGIC_BYTES);
  std::memcpy(label, in + LABEL_AT, SAVE_LABEL_BYTES);
  const uint8_t* p = in + PREVIEW_AT;
  for (T_GLYX_SAVE_CELL& c : preview) {
    c.ch = p[0];
    c.fg = get_colour(p + 1);
    c.bg = get_colour(p + 17);
    p += SAVE_CELL_BYTES;
  }
}

int32_t save_head_write(const T_GLYX_SAVE_HEAD& head) {
  uint8_t bytes[SAVE_HEAD_BYTES];
  head.encode(bytes);
  return save_write(bytes, SAVE_HEAD_BYTES);
}

int32_t save_head_read(T_GLYX_SAVE_HEAD* head) {
  uint8_t bytes[SAVE_HEAD_BYTES];
  // On a failed read the caller's head is left untouched, since decoding starts only once all the
  // bytes have arrived.
  if (!head || save_read(bytes, SAVE_HEAD_BYTES) != 1) return 0;
  head->decode(bytes);
  return 1;
}
