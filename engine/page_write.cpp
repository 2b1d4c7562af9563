/*
 * Turns one grid page into a gxp file and puts it in the target's place with a rename. The colours
 * are gathered into a palette and both colour planes turned into index lists first, since the
 * palette's size sets the index width and stands ahead of the planes. Only then is a temporary
 * file made, filled, synced and closed, so a failure before the rename leaves the old target
 * untouched. The first failing step's code is the one reported.
 */
#include "engine/page_file.h"

#include "engine/page_format.h"
#include "platform/plat_files.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

T_PAGE_FILE_IO page_file_io = {std::fwrite, std::fclose, ::fsync};

namespace {

struct T_WRITER {
  FILE* file;
  bool bytes(const void* data, size_t n) { return page_file_io.write(data, 1, n, file) == n; }
  bool u32(uint32_t v) {
    uint8_t b[4];
    page_put_u32(b, v);
    return bytes(b, 4);
  }
  bool f32(float v) { return u32(page_float_to_bits(v)); }
  bool u8(uint8_t v) { return bytes(&v, 1); }
  // Low bytes come first, so 300 in 2 bytes is 44, 1; a v too large for size would lose its high
  // bytes.
  bool element(uint32_t v, int32_t size) {
    uint8_t b[4];
    page_put_u32(b, v);
    return bytes(b, size_t(size));
  }
};

// Run-length codes one plane; base is the code of its single-element
// control, followed by single value, run control, run value, literal
// marker, literal count and literal element.
template <typename Get>
int32_t write_plane(T_WRITER& out, int32_t n, int32_t size, int32_t base, Get e) {
  int32_t p = 0;
  while (p < n) {
    // The last cell is split off first, because the tests below read e(p + 1).
    if (p == n - 1) {
      if (!out.u8(1)) return base;
      if (!out.element(e(p), size)) return base + 1;
      p += 1;
    } else if (e(p) == e(p + 1)) {
      // The length must fit its byte: 300 equal cells become a run of 255 and one of 45.
      int32_t k = 2;
      while (p + k < n && k < 255 && e(p + k) == e(p)) ++k;
      if (!out.u8(uint8_t(k))) return base + 2;
      if (!out.element(e(p), size)) return base + 3;
      p += k;
    } else {
      // A literal goes on while neighbours differ, so it also takes the first cell of a following
      // pair: A B B C gives 0 2 A B, then 0 2 B C.
      int32_t k = 2;
      while (p + k < n && k < 255 && e(p + k) != e(p + k - 1)) ++k;
      if (!out.u8(0)) return base + 4;
      if (!out.u8(uint8_t(k))) return base + 5;
      for (int32_t j = 0; j < k; ++j) {
        if (!out.element(e(p + j), size)) return base + 6;
      }
      p += k;
    }
  }
  return 0;
}

struct T_RGB_KEY {
  uint32_t r, g, b;
  bool operator==(const T_RGB_KEY&) const = default;
};

struct T_RGB_HASH {
  size_t operator()(const T_RGB_KEY& k) const {
    return std::hash<uint64_t>()((uint64_t(k.r) << 32 | k.g) ^ (uint64_t(k.b) * 0x9E3779B97F4A7C15ull));
  }
};

// Key for exact float equality: +0 and -0 meet; NaN never matches (no key).
bool rgb_key(ALLEGRO_COLOR c, T_RGB_KEY& key) {
  if (std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b)) return false;
  // Adding +0 turns -0 into +0 and leaves the other values as they are, so the bit patterns
  // compare as the floats would.
  key = {page_float_to_bits(c.r + 0.0f), page_float_to_bits(c.g + 0.0f), page_float_to_bits(c.b + 0.0f)};
  return true;
}

struct T_PALETTE {
  std::vector<ALLEGRO_COLOR> entries;
  std::unordered_map<T_RGB_KEY, uint32_t, T_RGB_HASH> index;

  // Alpha is not in the key: colours that differ only there share the entry of the first one met.
  // A colour with a NaN part has no key and gets a new entry at each call.
  uint32_t find_or_add(ALLEGRO_COLOR c) {
    T_RGB_KEY key;
    const bool keyed = rgb_key(c, key);
    if (keyed) {
      auto it = index.find(key);
      if (it != index.end()) return it->second;
    }
    const uint32_t i = uint32_t(entries.size());
    entries.push_back(c);
    if (keyed) index.emplace(key, i);
    return i;
  }
};

// The temporary file beside the target, created exclusively.
FILE* open_temporary(const std::string& path, std::string& temp) {
  static unsigned serial = 0;
  // The pid and the serial make a fresh name per attempt; O_EXCL refuses one that exists, and just
  // that refusal is worth another try.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path + "." + std::to_string(getpid()) + "." + std::to_string(++serial) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::fchmod(fd, mode_t(plat_replace_mode(path.c_str(), 0666)));  // the replaced page's mode
      // fdopen takes over fd only on success; on failure the file is closed and deleted here, as
      // page_write_file returns at once on null.
      FILE* f = ::fdopen(fd, "wb");
      if (!f) {
        ::close(fd);
        ::unlink(temp.c_str());
      }
      return f;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

int32_t write_body(T_WRITER& out, const T_GLYX_TEXTGRID* grid, const T_PALETTE& palette,
                   const std::vector<uint32_t>& fg, const std::vector<uint32_t>& bg, const T_PAGE_ANIM& anim) {
  if (!out.bytes("GLYX", 4)) return PAGE_WRITE_MAGIC;
  const size_t entries = palette.entries.size();
  // Indices start at 0, so 256 entries still fit one byte (highest 255) and 257 need two.
  uint32_t flags = entries <= 256 ? PAGE_FLAG_INDEX8 : entries <= 65536 ? PAGE_FLAG_INDEX16 : PAGE_FLAG_INDEX32;
  if (anim.present && anim.frame_count > 1) flags |= PAGE_FLAG_ANIM;
  if (!out.u32(flags)) return PAGE_WRITE_FLAGS;
  if (!out.u32(uint32_t(entries))) return PAGE_WRITE_COLOUR_COUNT;
  if (!out.u32(uint32_t(grid->width))) return PAGE_WRITE_WIDTH;
  if (!out.u32(uint32_t(grid->height))) return PAGE_WRITE_HEIGHT;
  if (flags & PAGE_FLAG_ANIM) {
    // The file order is width, height, count, duration.
    if (!out.u32(uint32_t(anim.frame_width))) return PAGE_WRITE_FRAME_WIDTH;
    if (!out.u32(uint32_t(anim.frame_height))) return PAGE_WRITE_FRAME_HEIGHT;
    if (!out.u32(uint32_t(anim.frame_count))) return PAGE_WRITE_FRAME_COUNT;
    if (!out.f32(anim.frame_duration)) return PAGE_WRITE_FRAME_DURATION;
  }
  for (const ALLEGRO_COLOR& c : palette.entries) {
    uint8_t b[16];
    page_put_u32(b, page_float_to_bits(c.r));
    page_put_u32(b + 4, page_float_to_bits(c.g));
    page_put_u32(b + 8, page_float_to_bits(c.b));
    page_put_u32(b + 12, page_float_to_bits(c.a));
    if (!out.bytes(b, 16)) return PAGE_WRITE_COLOURS;
  }
  const int32_t n = grid->page_size;
  int32_t code = write_plane(out, n, 1, PAGE_WRITE_CHARS, [grid](int32_t i) { return uint32_t(grid->chars[i]); });
  if (code) return code;
  const int32_t size = page_index_size(flags);
  if (size == 0) return PAGE_WRITE_INDEX_SIZE;
  code = write_plane(out, n, size, PAGE_WRITE_FG, [&fg](int32_t i) { return fg[size_t(i)]; });
  if (code) return code;
  return write_plane(out, n, size, PAGE_WRITE_BG, [&bg](int32_t i) { return bg[size_t(i)]; });
}

}  // namespace

int32_t page_write_file(const char* path, const T_GLYX_TEXTGRID* grid, const T_PAGE_ANIM& anim) {
  if (!grid || !grid->created) return PAGE_WRITE_COLOUR_TABLE;
  if (!path || !*path) return PAGE_WRITE_OPEN;
  const int32_t n = grid->page_size;
  T_PALETTE palette;
  std::vector<uint32_t> fg, bg;
  try {
    fg.resize(size_t(n));
    bg.resize(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
      fg[size_t(i)] = palette.find_or_add(grid->fg[i]);
      bg[size_t(i)] = palette.find_or_add(grid->bg[i]);
    }
  } catch (const std::bad_alloc&) {
    return PAGE_WRITE_COLOUR_TABLE;
  }

  std::string temp;
  T_WRITER out{open_temporary(path, temp)};
  if (!out.file) return PAGE_WRITE_OPEN;
  int32_t code = write_body(out, grid, palette, fg, bg, anim);
  // fflush comes first: sync works on the descriptor and would miss bytes still in the stream's
  // buffer.
  if (code == 0 && (std::fflush(out.file) != 0 || page_file_io.sync(fileno(out.file)) != 0)) code = PAGE_WRITE_FLUSH;
  // The stream is closed even after a failure; its own error counts only when no earlier step
  // failed.
  if (page_file_io.close(out.file) != 0 && code == 0) code = PAGE_WRITE_FLUSH;
  if (code == 0 && std::rename(temp.c_str(), path) != 0) code = PAGE_WRITE_REPLACE;
  if (code != 0) ::unlink(temp.c_str());
  else (void)plat_sync_folder(path);  // the rename stands whether or not its folder flushes
  return code;
}
