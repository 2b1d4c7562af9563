#include "engine/page_file.h"

#include "engine/grid_draw.h"
#include "engine/page_format.h"
#include "platform/plat_files.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <unistd.h>
#include <vector>

namespace {

// Largest block read at once; a smaller file is read whole.
constexpr int64_t READ_BLOCK = int64_t(1) << 20;

// Reads the file in large blocks and decodes from memory. A short read of
// any item fails that item, as a short fread would.
struct T_READER {
  int fd = -1;
  int64_t size = -1;
  int64_t offset = 0;  // file bytes read into the buffer so far
  std::unique_ptr<uint8_t[]> buffer;
  size_t capacity = 0;
  const uint8_t* at = nullptr;
  const uint8_t* end = nullptr;

  ~T_READER() {
    if (fd >= 0) ::close(fd);
  }
  bool open(const char* path) {
    fd = plat_open_read(path, &size);  // a regular file only, never a wait
    if (fd < 0) return false;
    capacity = size_t(std::clamp(size, int64_t(1), READ_BLOCK));
    buffer.reset(new (std::nothrow) uint8_t[capacity]);
    return buffer != nullptr;
  }
  // Bytes not yet handed out.
  int64_t left() const { return size - offset + (end - at); }
  bool refill() {
    ssize_t n;
    do {
      n = ::read(fd, buffer.get(), capacity);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    offset += n;
    at = buffer.get();
    end = at + n;
    return true;
  }
  bool byte(uint8_t& v) {
    if (at == end && !refill()) return false;
    v = *at++;
    return true;
  }
  bool bytes(void* out, size_t n) {
    uint8_t* o = static_cast<uint8_t*>(out);
    while (n > 0) {
      if (at == end && !refill()) return false;
      const size_t k = std::min(n, size_t(end - at));
      std::memcpy(o, at, k);
      at += k;
      o += k;
      n -= k;
    }
    return true;
  }
  bool u32(uint32_t& v) {
    uint8_t b[4];
    if (!bytes(b, 4)) return false;
    v = page_get_u32(b);
    return true;
  }
  bool i32(int32_t& v) {
    uint32_t u;
    if (!u32(u)) return false;
    v = int32_t(u);
    return true;
  }
  bool f32(float& v) {
    uint32_t u;
    if (!u32(u)) return false;
    v = page_bits_to_float(u);
    return true;
  }
  // Unsigned element of 1, 2 or 4 bytes.
  bool element(int32_t n, uint32_t& v) {
    if (n == 1) {
      uint8_t b;
      if (!byte(b)) return false;
      v = b;
      return true;
    }
    uint8_t b[4] = {0, 0, 0, 0};
    if (end - at >= n) {
      std::memcpy(b, at, size_t(n));
      at += n;
    } else if (!bytes(b, size_t(n))) {
      return false;
    }
    v = page_get_u32(b);
    return true;
  }
};

// Codes of one plane, in the order control, literal count, literal element,
// literal element out of range, literal past the end, run element, run
// element out of range, run past the end (0 where a check does not apply),
// numbered on from the plane's first code.
struct T_PLANE_CODES {
  int32_t control, count, lit, lit_range, lit_end, run, run_range, run_end;
};

// The characters are plain bytes, with no range to check.
constexpr T_PLANE_CODES byte_plane_codes(int32_t first) {
  return {first, first + 1, first + 2, 0, first + 3, first + 4, 0, first + 5};
}
constexpr T_PLANE_CODES colour_plane_codes(int32_t first) {
  return {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7};
}
constexpr T_PLANE_CODES CHAR_CODES = byte_plane_codes(PAGE_READ_CHARS);
constexpr T_PLANE_CODES FG_CODES = colour_plane_codes(PAGE_READ_FG);
constexpr T_PLANE_CODES BG_CODES = colour_plane_codes(PAGE_READ_BG);
static_assert(CHAR_CODES.run_end + 1 == PAGE_READ_FG && FG_CODES.run_end + 1 == PAGE_READ_BG &&
              BG_CODES.run_end == PAGE_READ_LAST);

// Reads one run-length coded plane of n cells into out, element by element
// through store(v). palette < 0 means plain bytes without a range check. A
// run that passes the end still fills the cells up to it.
template <typename T, typename Store>
int32_t read_plane(T_READER& in, T* out, int32_t n, int32_t element_size, int64_t palette, const T_PLANE_CODES& codes,
                   Store store) {
  int32_t i = 0;
  while (i < n) {
    uint8_t c;
    if (!in.byte(c)) return codes.control;
    uint32_t v;
    if (c == 0) {
      uint8_t k;
      if (!in.byte(k)) return codes.count;
      for (int32_t j = 0; j < k; ++j) {
        if (!in.element(element_size, v)) return codes.lit;
        if (palette >= 0 && int64_t(v) >= palette) return codes.lit_range;
        if (i >= n) return codes.lit_end;
        out[i++] = store(v);
      }
    } else {
      if (!in.element(element_size, v)) return codes.run;
      if (palette >= 0 && int64_t(v) >= palette) return codes.run_range;
      const int32_t stored = std::min(int32_t(c), n - i);
      std::fill_n(out + i, stored, store(v));
      i += stored;
      if (stored < c) return codes.run_end;
    }
  }
  return 0;
}

// Pages up to this many cells are allocated before their data is checked.
constexpr int64_t PAGE_TRUSTED_CELLS = 1 << 16;

// Fewest bytes that can hold the three planes of n cells.
int64_t least_plane_bytes(int64_t n, int32_t index_size) {
  const int64_t packets = (n + 254) / 255;
  return packets * (2 + 2 * (1 + int64_t(index_size)));
}

}  // namespace

int32_t page_anim_header_fault(const T_PAGE_ANIM& anim, int32_t sheet_width, int32_t sheet_height) {
  if (anim.frame_width < 1 || anim.frame_width > sheet_width) return PAGE_READ_FRAME_WIDTH;
  if (anim.frame_height < 1 || anim.frame_height > sheet_height) return PAGE_READ_FRAME_HEIGHT;
  const int64_t across = (int64_t(sheet_width) + anim.frame_width - 1) / anim.frame_width;
  const int64_t down = (int64_t(sheet_height) + anim.frame_height - 1) / anim.frame_height;
  if (anim.frame_count < 1 || anim.frame_count > across * down) return PAGE_READ_FRAME_COUNT;
  if (!std::isfinite(anim.frame_duration) || !(anim.frame_duration > 0.0f)) return PAGE_READ_FRAME_DURATION;
  return 0;
}

namespace {

// Cuts the sheet into frames, left to right and then down. On failure the
// code is returned and the sheet stays.
int32_t split_sheet(std::unique_ptr<T_GLYX_TEXTGRID>& sheet, const T_PAGE_ANIM& h) {
  if (const int32_t fault = page_anim_header_fault(h, sheet->width, sheet->height)) return fault;
  std::unique_ptr<T_GLYX_TEXTGRID> frames(new (std::nothrow) T_GLYX_TEXTGRID);
  if (!frames || frames->create(h.frame_width, h.frame_height, h.frame_count) != 0) return PAGE_READ_FRAMES;
  frames->animated = 1;
  frames->wrap = 1;
  frames->frame_duration = h.frame_duration;
  int64_t sx = 0, sy = 0;
  for (int32_t m = 0; m < h.frame_count; ++m) {
    frames->set_page(m);
    grid_clear(frames.get(), 0, GRID_BLACK, GRID_BLACK);  // cells the sheet does not cover
    if (sx < sheet->width && sy < sheet->height) {
      grid_blit_rect(sheet.get(), frames.get(), int32_t(sx), int32_t(sy), h.frame_width, h.frame_height, 0, 0, true,
                     true, true);
    }
    sx += h.frame_width;
    if (sx >= sheet->width) {
      sx = 0;
      sy += h.frame_height;
    }
  }
  sheet = std::move(frames);
  return 0;
}

int32_t read_page(const char* path, bool split, std::unique_ptr<T_GLYX_TEXTGRID>& grid, T_PAGE_ANIM& anim) {
  T_READER in;
  if (!path || !in.open(path)) return PAGE_READ_OPEN;

  uint8_t magic[4];
  if (!in.bytes(magic, 4)) return PAGE_READ_MAGIC;
  if (magic[0] != 'G' || magic[1] != 'L' || magic[2] != 'Y' || magic[3] != 'X') return PAGE_READ_NOT_GXP;
  uint32_t flags;
  if (!in.u32(flags)) return PAGE_READ_FLAGS;
  const int32_t index_size = page_index_size(flags);
  if (index_size == 0) return PAGE_READ_INDEX_SIZE;
  int32_t palette_count, width, height;
  if (!in.i32(palette_count)) return PAGE_READ_COLOUR_COUNT;
  if (!in.i32(width)) return PAGE_READ_WIDTH;
  if (!in.i32(height)) return PAGE_READ_HEIGHT;

  // Sizes come from the file: a large page must fit the bytes that follow
  // before it is allocated; a small one is read until its data runs out.
  const int64_t cells = int64_t(width) * int64_t(height);
  if (width < 1 || height < 1 || cells > GRID_MAX_CELLS ||
      (cells > PAGE_TRUSTED_CELLS && least_plane_bytes(cells, index_size) > in.left())) {
    return PAGE_READ_SIZE;
  }
  grid.reset(new (std::nothrow) T_GLYX_TEXTGRID);
  if (!grid || grid->create(width, height, 1) != 0) {
    grid.reset();
    return PAGE_READ_SIZE;
  }

  T_PAGE_ANIM header;
  if (flags & PAGE_FLAG_ANIM) {
    if (!in.i32(header.frame_width)) return PAGE_READ_FRAME_WIDTH;
    if (!in.i32(header.frame_height)) return PAGE_READ_FRAME_HEIGHT;
    if (!in.i32(header.frame_count)) return PAGE_READ_FRAME_COUNT;
    if (!in.f32(header.frame_duration)) return PAGE_READ_FRAME_DURATION;
    header.present = 1;
  } else {
    split = false;
  }
  anim = header;

  const int64_t entries = palette_count > 0 ? palette_count : 0;
  if (entries * PAGE_PALETTE_ENTRY_SIZE > in.left()) return PAGE_READ_COLOURS;
  std::vector<ALLEGRO_COLOR> palette;
  try {
    palette.resize(size_t(entries));
  } catch (const std::bad_alloc&) {
    return PAGE_READ_COLOURS;
  }
  for (ALLEGRO_COLOR& c : palette) {
    if (!in.f32(c.r) || !in.f32(c.g) || !in.f32(c.b) || !in.f32(c.a)) return PAGE_READ_COLOURS;
  }

  T_GLYX_TEXTGRID* g = grid.get();
  const int32_t n = int32_t(cells);
  int32_t code = read_plane(in, g->chars, n, 1, -1, CHAR_CODES, [](uint32_t v) { return uint8_t(v); });
  if (code) return code;
  const ALLEGRO_COLOR* colours = palette.data();
  auto entry = [colours](uint32_t v) { return colours[v]; };
  code = read_plane(in, g->fg, n, index_size, entries, FG_CODES, entry);
  if (code) return code;
  code = read_plane(in, g->bg, n, index_size, entries, BG_CODES, entry);
  if (code) return code;

  return split ? split_sheet(grid, header) : 0;
}

}  // namespace

T_GLYX_TEXTGRID* page_read_file(const char* path, bool split, int32_t* code, T_PAGE_ANIM* anim) {
  std::unique_ptr<T_GLYX_TEXTGRID> grid;
  T_PAGE_ANIM header;
  const int32_t result = read_page(path, split, grid, header);
  if (code) *code = result;
  if (anim) *anim = header;
  return grid.release();
}
