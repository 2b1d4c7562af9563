/*
 * Turns a console font file into packed glyph bits and a map from code point to glyph index.
 * psf_load unpacks the file into memory and passes it to psf_parse, which picks the format by its
 * leading bytes, checks the sizes, copies the bits and lets the matching table reader fill the
 * map. Lookups come after that: psf_find gives an index or -1, and psf_pixel needs a valid index
 * and coordinates inside the glyph, as it checks neither.
 */
#include "resources/tools/font_psf.h"

#include <zlib.h>

namespace {

// The caller makes sure that four bytes exist at this offset. The cast keeps the top byte from
// being shifted into an int's sign bit.
uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

void map_glyph(PSF_FONT& font, uint32_t cp, int glyph) {
  font.glyphs.emplace(cp, glyph);  // the first glyph listed for a code point wins
}

// PSF 1 table: per glyph, 16-bit code points, 0xFFFE before combining
// sequences, 0xFFFF at the end.
void read_table1(const std::vector<uint8_t>& d, size_t at, PSF_FONT& font) {
  int glyph = 0;
  bool in_sequence = false;
  // A table that ends early is no error: the glyphs it does not reach just stay unmapped.
  for (; at + 1 < d.size() && glyph < font.count; at += 2) {
    uint32_t v = d[at] | d[at + 1] << 8;
    if (v == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (v == 0xFFFE) {
      // Code points from here to the glyph's end mark form combinations, so none is mapped by
      // itself.
      in_sequence = true;
    } else if (!in_sequence) {
      map_glyph(font, v, glyph);
    }
  }
}

// PSF 2 table: per glyph, UTF-8 code points, 0xFE before sequences, 0xFF at
// the end.
void read_table2(const std::vector<uint8_t>& d, size_t at, PSF_FONT& font) {
  int glyph = 0;
  bool in_sequence = false;
  while (at < d.size() && glyph < font.count) {
    uint8_t b = d[at];
    if (b == 0xFF) {
      ++glyph;
      in_sequence = false;
      ++at;
      continue;
    }
    if (b == 0xFE) {
      in_sequence = true;
      ++at;
      continue;
    }
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // The lead byte's low bits start the value and each following byte adds six: E2 96 88 goes
    // 0x2, 0x96, 0x2588.
    uint32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    ++at;
    for (int i = 0; i < extra && at < d.size(); ++i, ++at) cp = cp << 6 | (d[at] & 0x3F);
    if (!in_sequence) map_glyph(font, cp, glyph);
  }
}

}  // namespace

bool psf_parse(const std::vector<uint8_t>& d, PSF_FONT& font, std::string& error) {
  // Clears glyphs and mappings left from an earlier parse.
  font = PSF_FONT{};
  size_t table = 0;
  bool has_table = false, v2 = false;
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    font.width = 8;
    font.height = d[3];
    // Bit 0 chooses the glyph count; either of the next two bits announces a table.
    font.count = d[2] & 1 ? 512 : 256;
    font.row_bytes = 1;
    has_table = (d[2] & 6) != 0;
    size_t size = static_cast<size_t>(font.count) * font.height;
    if (font.height == 0 || d.size() < 4 + size) {
      error = "truncated PSF 1 font";
      return false;
    }
    font.bits.assign(d.begin() + 4, d.begin() + 4 + size);
    table = 4 + size;
  } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {
    v2 = true;
    uint32_t header = le32(d, 8), flags = le32(d, 12), count = le32(d, 16), glyph_bytes = le32(d, 20);
    font.height = static_cast<int>(le32(d, 24));
    font.width = static_cast<int>(le32(d, 28));
    font.row_bytes = (font.width + 7) / 8;
    // The limits keep a glyph within 8 x 64 = 512 bytes, so the size product below stays small.
    if (count == 0 || count > 65536 || font.width <= 0 || font.width > 64 || font.height <= 0 || font.height > 64 ||
        glyph_bytes != static_cast<uint32_t>(font.row_bytes * font.height)) {
      error = "unsupported PSF 2 font";
      return false;
    }
    font.count = static_cast<int>(count);
    size_t size = static_cast<size_t>(count) * glyph_bytes;
    // Comparing header first keeps the unsigned subtraction from wrapping.
    if (header > d.size() || d.size() - header < size) {
      error = "truncated PSF 2 font";
      return false;
    }
    font.bits.assign(d.begin() + header, d.begin() + header + size);
    has_table = (flags & 1) != 0;
    table = header + size;
  } else {
    error = "not a PSF font";
    return false;
  }
  // Glyphs are looked up by code point alone, so a font without a table is of no use here.
  if (!has_table) {
    error = "the font has no Unicode table";
    return false;
  }
  if (v2) read_table2(d, table, font);
  else read_table1(d, table, font);
  return true;
}

bool psf_load(const std::string& path, PSF_FONT& font, std::string& error) {
  gzFile f = gzopen(path.c_str(), "rb");  // reads plain files too
  if (!f) {
    error = "cannot open " + path;
    return false;
  }
  std::vector<uint8_t> data;
  uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  // gzread gives 0 at the end of the data and a negative value on error.
  bool ok = n == 0;
  gzclose(f);
  if (!ok) {
    error = "cannot read " + path;
    return false;
  }
  if (!psf_parse(data, font, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

int psf_find(const PSF_FONT& font, uint32_t cp) {
  auto it = font.glyphs.find(cp);
  return it == font.glyphs.end() ? -1 : it->second;
}

bool psf_pixel(const PSF_FONT& font, int glyph, int x, int y) {
  size_t row = (static_cast<size_t>(glyph) * font.height + y) * font.row_bytes;
  // The leftmost pixel is the highest bit: x = 10 tests 0x20 in the row's second byte.
  return font.bits[row + x / 8] & (0x80 >> (x % 8));
}
