/*
 * Turns page text into a PAGESRC_PAGE and back. pagesrc_parse walks the lines with a PARSER and
 * hands directives to directive, which sets state such as size, palette and region, or lets
 * layer_block consume the rows that follow. Order matters: size allocates the planes, anim
 * precedes frame, a colour is defined before a key names it, and default fills both colour planes
 * before a layer. pagesrc_format writes its directives in that same order, and the file functions
 * wrap these two with path-based errors and a temporary file.
 */
#include "resources/tools/pagesrc.h"

#include "engine/cp437.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// State of one pagesrc_parse call; page belongs to the caller. The main loop and layer_block both
// advance next, so a row taken by a layer is not read again as a directive.
struct PARSER {
  std::vector<std::string> lines;
  size_t next = 0;  // index of the next unread line
  PAGESRC_PAGE* page = nullptr;
  std::string error;
  // Measured in cells. size sets it to the whole page, and it stays in force until frame, rect or
  // sheet changes it, so one frame line can serve a chars, an fg and a bg block.
  int rx = 0, ry = 0, rw = 0, rh = 0;  // region of the next layer block
  bool have_size = false, have_anim = false, have_default = false;

  bool fail(size_t line, const std::string& what) {
    error = "line " + std::to_string(line + 1) + ": " + what;
    return false;
  }
};

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A UTF-8 byte order mark would otherwise stick to the first directive's name.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  // A final newline leaves one empty piece behind it, and just that one is dropped. "fg\n\n" gives
  // "fg" and "", so a blank last row still counts as a row.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Fields of a directive line, without a trailing "# comment".
std::vector<std::string> split_fields(const std::string& line, size_t keep) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string tok;
  while (in >> tok) {
    // The first keep tokens are taken even if they begin with '#', since that is a legal palette
    // key. With keep 3, "default # k # note" yields default, # and k, then stops.
    if (out.size() >= keep && tok[0] == '#') break;
    out.push_back(tok);
  }
  return out;
}

// The whole token must be a decimal number, so "12x" fails. out is written only on success, and
// errno is cleared first because strtol reports overflow through it.
bool parse_int(const std::string& s, long lo, long hi, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

bool parse_float(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  float v = std::strtof(s.c_str(), &end);
  // strtof also reads "inf" and "nan"; isfinite turns them away.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// A key is a single byte because a colour row spends one byte on each cell, and it can't be a
// space because a space there leaves the cell unchanged.
bool valid_key(const std::string& s) { return s.size() == 1 && s[0] > ' ' && s[0] < 127; }

int find_key(const PAGESRC_PAGE& page, char key) {
  for (size_t i = 0; i < page.palette.size(); ++i)
    if (page.palette[i].key == key) return static_cast<int>(i);
  return -1;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Fills one row of the region. pos counts bytes and x counts cells, so a multi-byte character or
// an escape still takes one cell. Cells before a fault stay written.
bool chars_row(PARSER& p, size_t ln, const std::string& line, int row) {
  PAGESRC_PAGE& page = *p.page;
  int x = 0;
  size_t pos = 0;
  while (pos < line.size()) {
    int code;
    if (line[pos] == '\\') {
      if (pos + 1 < line.size() && line[pos + 1] == '\\') {
        code = '\\';
        pos += 2;
      } else if (pos + 2 < line.size() && hex_digit(line[pos + 1]) >= 0 && hex_digit(line[pos + 2]) >= 0) {
        // "\DB" gives 13 * 16 + 11 = 219. The length test above keeps both digits inside the line.
        code = hex_digit(line[pos + 1]) * 16 + hex_digit(line[pos + 2]);
        pos += 3;
      } else {
        return p.fail(ln, "bad escape: use \\HH (two hex digits) or \\\\");
      }
    } else {
      const long cp = utf8_next(line.data(), line.size(), &pos);
      if (cp < 0) return p.fail(ln, "malformed UTF-8");
      if (cp < 32) return p.fail(ln, "control character in art (tabs are not allowed)");
      code = cp437_from_unicode(static_cast<uint32_t>(cp));
      if (code < 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "U+%04lX is not in code page 437", cp);
        return p.fail(ln, buf);
      }
    }
    // Tested before the store, so an overlong row can't spill past the region into neighbouring
    // cells or the next page row.
    if (x >= p.rw) return p.fail(ln, "row is wider than " + std::to_string(p.rw) + " cells");
    page.chars[static_cast<size_t>(p.ry + row) * page.width + p.rx + x] = static_cast<uint8_t>(code);
    ++x;
  }
  // The padding overwrites characters left by an earlier block, whereas a short colour row keeps
  // the old colours.
  for (; x < p.rw; ++x) page.chars[static_cast<size_t>(p.ry + row) * page.width + p.rx + x] = ' ';
  return true;
}

bool colour_row(PARSER& p, size_t ln, const std::string& line, int row, std::vector<int>& plane) {
  PAGESRC_PAGE& page = *p.page;
  if (line.size() > static_cast<size_t>(p.rw))
    return p.fail(ln, "row is wider than " + std::to_string(p.rw) + " cells");
  for (size_t x = 0; x < line.size(); ++x) {
    if (line[x] == ' ') continue;
    int idx = find_key(page, line[x]);
    if (idx < 0) return p.fail(ln, std::string("unknown colour key '") + line[x] + "'");
    plane[static_cast<size_t>(p.ry + row) * page.width + p.rx + static_cast<int>(x)] = idx;
  }
  return true;
}

// Rows are taken raw: inside a block a blank line or one starting with '#' is content. The colour
// planes hold -1, which is no palette position, until default has run, hence the check.
bool layer_block(PARSER& p, size_t ln, const std::string& kind) {
  if (!p.have_default) return p.fail(ln, "'default' must come before the first layer");
  for (int row = 0; row < p.rh; ++row) {
    // There is no row line to name here, so the error points at the directive that opened the
    // block.
    if (p.next >= p.lines.size())
      return p.fail(
          ln, kind + " block needs " + std::to_string(p.rh) + " rows, the file ends after " + std::to_string(row));
    size_t at = p.next++;
    const std::string& line = p.lines[at];
    bool ok = kind == "chars" ? chars_row(p, at, line, row)
                              : colour_row(p, at, line, row, kind == "fg" ? p.page->fg : p.page->bg);
    if (!ok) return false;
  }
  return true;
}

bool directive(PARSER& p, size_t ln, const std::string& line) {
  PAGESRC_PAGE& page = *p.page;
  // Keeping two tokens preserves the key in "colour # 0 0 0". The number of values is not known
  // yet; want splits again once it is.
  std::vector<std::string> f = split_fields(line, 2);
  const std::string d = f[0];
  // n leaves out the directive's name. want(0) accepts "chars # art", because only the name is
  // protected from the comment test.
  auto want = [&](size_t n) {
    f = split_fields(line, n + 1);  // a key may be '#'
    if (f.size() != n + 1) return p.fail(ln, "'" + d + "' takes " + std::to_string(n) + " values");
    return true;
  };
  if (d != "size" && !p.have_size) return p.fail(ln, "the first directive must be 'size'");

  if (d == "size") {
    if (p.have_size) return p.fail(ln, "'size' given twice");
    if (!want(2)) return false;
    if (!parse_int(f[1], 1, PAGESRC_MAX_SIDE, page.width) || !parse_int(f[2], 1, PAGESRC_MAX_SIDE, page.height))
      return p.fail(ln, "size must be 1 to " + std::to_string(PAGESRC_MAX_SIDE));
    size_t n = static_cast<size_t>(page.width) * page.height;
    page.chars.assign(n, ' ');
    page.fg.assign(n, -1);
    page.bg.assign(n, -1);
    p.have_size = true;
    p.rx = p.ry = 0;
    p.rw = page.width;
    p.rh = page.height;
    return true;
  }
  if (d == "anim") {
    if (p.have_anim) return p.fail(ln, "'anim' given twice");
    if (!want(4)) return false;
    if (!parse_int(f[1], 1, page.width, page.frame_width) || !parse_int(f[2], 1, page.height, page.frame_height))
      return p.fail(ln, "frame size must be from 1 to the page size");
    // Any int passes here so that pagesrc_check_anim can name the limit broken: a count of 1 is
    // told that an animation needs at least 2 frames.
    if (!parse_int(f[3], INT_MIN, INT_MAX, page.frame_count)) return p.fail(ln, "frame count must be a whole number");
    if (!parse_float(f[4], page.frame_duration)) return p.fail(ln, "frame duration must be a number above 0");
    page.anim = p.have_anim = true;
    std::string fault;
    if (!pagesrc_check_anim(page, fault)) return p.fail(ln, fault);
    return true;
  }
  if (d == "colour") {
    if (f.size() < 2 || !valid_key(f[1]))
      return p.fail(ln, "colour key must be one printable character other than space");
    if (find_key(page, f[1][0]) >= 0) return p.fail(ln, "colour key '" + f[1] + "' given twice");
    PAGESRC_COLOUR c{f[1][0], 0, 0, 0, 1.0f};
    if (f.size() >= 3 && f[2] == "exact") {
      // Seven tokens are the name, the key, "exact" and four floats.
      std::vector<std::string> g = split_fields(line, 7);
      if (g.size() != 7 || !parse_float(g[3], c.r) || !parse_float(g[4], c.g) || !parse_float(g[5], c.b) ||
          !parse_float(g[6], c.a))
        return p.fail(ln, "'colour K exact' takes four floats: red green blue alpha");
    } else {
      // Five tokens: the name, the key and three bytes. Alpha keeps the 1.0 it was given above.
      std::vector<std::string> g = split_fields(line, 5);
      int v[3];
      if (g.size() != 5 || !parse_int(g[2], 0, 255, v[0]) || !parse_int(g[3], 0, 255, v[1]) ||
          !parse_int(g[4], 0, 255, v[2]))
        return p.fail(ln, "'colour K R G B' takes three values 0 to 255");
      c.r = pagesrc_channel(v[0]);
      c.g = pagesrc_channel(v[1]);
      c.b = pagesrc_channel(v[2]);
    }
    page.palette.push_back(c);
    return true;
  }
  if (d == "default") {
    if (p.have_default) return p.fail(ln, "'default' given twice");
    if (!want(2)) return false;
    // valid_key must pass first; looking up f[1][0] alone would accept "wx" as the key w.
    int fi = valid_key(f[1]) ? find_key(page, f[1][0]) : -1;
    int bi = valid_key(f[2]) ? find_key(page, f[2][0]) : -1;
    if (fi < 0 || bi < 0) return p.fail(ln, "'default' takes two defined colour keys: fg bg");
    // Fills the whole page whatever the current region is.
    page.fg.assign(page.fg.size(), fi);
    page.bg.assign(page.bg.size(), bi);
    p.have_default = true;
    return true;
  }
  if (d == "frame") {
    if (!want(1)) return false;
    int n;
    if (!p.have_anim) return p.fail(ln, "'frame' needs an 'anim' header first");
    if (!parse_int(f[1], 0, page.frame_count - 1, n))
      return p.fail(ln, "frame number must be 0 to " + std::to_string(page.frame_count - 1));
    // The result can be ignored: anim was accepted only after pagesrc_check_anim had placed every
    // frame on the sheet, and n is below the frame count.
    pagesrc_frame_origin(page, n, p.rx, p.ry);
    p.rw = page.frame_width;
    p.rh = page.frame_height;
    return true;
  }
  if (d == "rect") {
    if (!want(4)) return false;
    int x, y, w, h;
    // Later limits use x and y, and || stops at the first failure, so both are set when read. On a
    // page 80 wide, x = 70 allows w from 1 to 10.
    if (!parse_int(f[1], 0, page.width - 1, x) || !parse_int(f[2], 0, page.height - 1, y) ||
        !parse_int(f[3], 1, page.width - x, w) || !parse_int(f[4], 1, page.height - y, h))
      return p.fail(ln, "rect must lie inside the page");
    p.rx = x;
    p.ry = y;
    p.rw = w;
    p.rh = h;
    return true;
  }
  if (d == "sheet") {
    if (!want(0)) return false;
    p.rx = p.ry = 0;
    p.rw = page.width;
    p.rh = page.height;
    return true;
  }
  if (d == "chars" || d == "fg" || d == "bg") {
    if (!want(0)) return false;
    return layer_block(p, ln, d);
  }
  return p.fail(ln, "unknown directive '" + d + "'");
}

// Nine significant digits are enough to tell any two floats apart, so the value survives the trip
// through text: 0.1f becomes 0.100000001.
std::string fmt_float(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

// The 8-bit value that gives v exactly, or -1.
int channel_byte(float v) {
  // Equality is meant to be exact. The float for 128 / 255 gives 128, while 0.5 falls between 127
  // / 255 and 128 / 255, gives -1 and is written in the exact form.
  for (int i = 0; i < 256; ++i)
    if (pagesrc_channel(i) == v) return i;
  return -1;
}

// A tie goes to the lowest position. With count 0 the result is 0, which names no entry, so
// pagesrc_format tests count before using it.
int most_common(const std::vector<int>& plane, size_t count) {
  std::vector<size_t> n(count, 0);
  for (int i : plane)
    if (i >= 0 && static_cast<size_t>(i) < count) ++n[i];
  size_t best = 0;
  for (size_t i = 1; i < count; ++i)
    if (n[i] > n[best]) best = i;
  return static_cast<int>(best);
}

void trim_right(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

}  // namespace

// The parser and channel_byte share this division; computing it differently in one of them would
// break the exact match.
float pagesrc_channel(int v) { return static_cast<float>(v) / 255.0f; }

bool pagesrc_frame_origin(const PAGESRC_PAGE& page, int n, int& x, int& y) {
  x = y = 0;
  if (page.frame_width < 1 || page.frame_height < 1 || page.width < 1 || n < 0) return false;
  // Same walk as the reader's sheet split, closed form; the sizes come
  // from files, so the sums are taken in 64 bits.
  const int64_t fw = page.frame_width, fh = page.frame_height;
  // Rounds up, so a partly fitting column is counted and then refused below. With width 80 and
  // frame width 46 this is 79 / 46 + 1 = 2; frame 1 starts at 46, ends at 92 and returns false. At
  // width 92 it fits.
  const int64_t per_row = (page.width - 1) / fw + 1;
  const int64_t fx = (n % per_row) * fw, fy = (n / per_row) * fh;
  if (fx + fw > page.width || fy + fh > page.height) return false;
  x = static_cast<int>(fx);
  y = static_cast<int>(fy);
  return true;
}

bool pagesrc_check_anim(const PAGESRC_PAGE& page, std::string& error) {
  // The size comes first because the frame walk below divides by it.
  if (page.frame_width < 1 || page.frame_width > page.width || page.frame_height < 1 ||
      page.frame_height > page.height) {
    error = "frame size must be from 1 to the page size";
    return false;
  }
  if (page.frame_count < 2) {
    error = "an animation needs at least 2 frames";
    return false;
  }
  if (page.frame_count > PAGESRC_MAX_FRAMES) {
    error = "an animation has at most " + std::to_string(PAGESRC_MAX_FRAMES) + " frames";
    return false;
  }
  // NaN and infinity need isfinite: infinity would pass the comparison with 0.
  if (!std::isfinite(page.frame_duration) || !(page.frame_duration > 0.0f)) {
    error = "frame duration must be a number above 0";
    return false;
  }
  // Frames run left to right, then down: the first one off the sheet
  // comes within the sheet's cells, so this ends early on a long count.
  for (int n = 0; n < page.frame_count; ++n) {
    int x, y;
    if (!pagesrc_frame_origin(page, n, x, y)) {
      error = "frame " + std::to_string(n) +
              " reaches past the sheet (make the width a multiple of the frame width "
              "and the sheet tall enough)";
      return false;
    }
  }
  return true;
}

bool pagesrc_parse(const std::string& text, PAGESRC_PAGE& page, std::string& error) {
  // Clears whatever the caller's page held. After a failure it contains what was read up to the
  // fault.
  page = PAGESRC_PAGE{};
  PARSER p;
  p.lines = split_lines(text);
  p.page = &page;
  while (p.next < p.lines.size()) {
    // next moves on before the directive runs, so layer_block finds it at the first row.
    size_t ln = p.next++;
    const std::string& line = p.lines[ln];
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#') continue;
    if (!directive(p, ln, line)) {
      error = p.error;
      return false;
    }
  }
  size_t last = p.lines.size();
  if (!p.have_size) {
    p.fail(last, "no 'size'");
    error = p.error;
    return false;
  }
  if (!p.have_default) {
    p.fail(last, "no 'default' colours");
    error = p.error;
    return false;
  }
  return true;
}

// First settles one key per palette entry, then writes the directives. No region line is needed,
// since size leaves the region at the whole page.
std::string pagesrc_format(const PAGESRC_PAGE& page) {
  static const char key_order[] =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
      "!$%&*+-./:;<=>?@^_~()[]{}|,'\"`#\\";
  std::vector<char> keys(page.palette.size(), 0);
  size_t used = 0;
  for (size_t i = 0; i < page.palette.size(); ++i) {
    char k = page.palette[i].key;
    // An entry keeps its own key if that is printable and no earlier entry holds it.
    bool taken = !(k > ' ' && k < 127);
    for (size_t j = 0; j < i && !taken; ++j) taken = keys[j] == k;
    if (taken) {
      k = 0;
      while (k == 0 && used < sizeof key_order - 1) {
        char c = key_order[used++];
        bool clash = false;
        // Later entries' keys are avoided too, so that they can keep them. For keys a, a, 0 the
        // second entry skips '0' and gets '1'.
        for (const PAGESRC_COLOUR& e : page.palette) clash = clash || e.key == c;
        for (size_t j = 0; j < i; ++j) clash = clash || keys[j] == c;
        if (!clash) k = c;
      }
    }
    keys[i] = k;
  }

  std::string out;
  out += "size " + std::to_string(page.width) + " " + std::to_string(page.height) + "\n";
  if (page.anim)
    out += "anim " + std::to_string(page.frame_width) + " " + std::to_string(page.frame_height) + " " +
           std::to_string(page.frame_count) + " " + fmt_float(page.frame_duration) + "\n";
  for (size_t i = 0; i < page.palette.size(); ++i) {
    const PAGESRC_COLOUR& c = page.palette[i];
    int r = channel_byte(c.r), g = channel_byte(c.g), b = channel_byte(c.b);
    out += "colour ";
    out += keys[i];
    // The short form can't carry alpha, so any alpha other than 1 needs the exact form.
    if (r >= 0 && g >= 0 && b >= 0 && c.a == 1.0f) {
      for (int v : {r, g, b}) {
        out += ' ';
        out += std::to_string(v);
      }
      out += '\n';
    } else {
      out += " exact " + fmt_float(c.r) + " " + fmt_float(c.g) + " " + fmt_float(c.b) + " " + fmt_float(c.a) + "\n";
    }
  }
  size_t count = page.palette.size();
  // Cells of the default colour are written as spaces, so choosing the commonest one leaves the
  // most blanks for trim_right to cut.
  int dfg = most_common(page.fg, count), dbg = most_common(page.bg, count);
  if (count > 0) out += std::string("default ") + keys[dfg] + " " + keys[dbg] + "\n";

  out += "chars\n";
  for (int y = 0; y < page.height; ++y) {
    std::string line;
    for (int x = 0; x < page.width; ++x) {
      uint8_t c = page.chars[static_cast<size_t>(y) * page.width + x];
      if (c == '\\') {
        // A single backslash would be read back as the start of an escape.
        line += "\\\\";
      } else if (c == 0 || c == 0xFF) {
        // Code 0 goes out as "\00" because chars_row refuses characters below 32, and 255 as "\FF"
        // because it looks like a space.
        char buf[4];
        std::snprintf(buf, sizeof buf, "\\%02X", c);
        line += buf;
      } else {
        char bytes[4];
        // bytes has no terminator; the length comes from utf8_put.
        line.append(bytes, utf8_put(cp437_to_unicode(c), bytes));
      }
    }
    trim_right(line);
    out += line + "\n";
  }
  const std::vector<int>* planes[2] = {&page.fg, &page.bg};
  const int defaults[2] = {dfg, dbg};
  for (int k = 0; k < 2 && count > 0; ++k) {
    const std::vector<int>& plane = *planes[k];
    bool all_default = true;
    for (int i : plane) all_default = all_default && i == defaults[k];
    // default alone already restores such a plane.
    if (all_default) continue;
    out += k == 0 ? "fg\n" : "bg\n";
    for (int y = 0; y < page.height; ++y) {
      std::string line;
      for (int x = 0; x < page.width; ++x) {
        int i = plane[static_cast<size_t>(y) * page.width + x];
        line += i == defaults[k] ? ' ' : keys[i];
      }
      trim_right(line);
      out += line + "\n";
    }
  }
  return out;
}

bool pagesrc_load_file(const std::string& path, PAGESRC_PAGE& page, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (!pagesrc_parse(ss.str(), page, error)) {
    error = path + ":" + error.substr(5);  // "line N: ..." -> "path:N: ..."
    return false;
  }
  return true;
}

bool pagesrc_save_file(const std::string& path, const PAGESRC_PAGE& page, std::string& error) {
  // The text goes to a neighbouring file and is renamed at the end, so a failed write leaves an
  // existing file at path as it was.
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << pagesrc_format(page);
    // Closing flushes the buffer, so it comes before the test: a full disk may show up only here.
    // A failed open is caught by the same test.
    out.close();
    if (!out) {
      std::remove(tmp.c_str());
      error = "cannot write " + path;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}
