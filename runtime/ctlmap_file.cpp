// The control-map file: the game's rows, 64 bytes each, little-endian.
#include <cstdio>
#include <cstring>
#include <vector>

#include "runtime/ctlmap.h"
#include "runtime/file.h"

namespace {

// Holds the installed control map and moves its rows between memory and their 64-byte file form.
// ctlmap_install fills the shared set; until then ctlmap_load and ctlmap_save do nothing. Loading
// reads the file into a buffer, and ctlmap_load_bytes decodes it into a scratch list that replaces
// the live rows only when every row passes. Saving encodes the live rows into one buffer and
// writes it through a temporary file. The set keeps pointers to the rows and defaults, not copies,
// so both arrays must outlive it.
struct T_GLYX_CTLMAP_SET {
  int count = 0;
  T_GLYX_CTLMAP_ROW* rows = nullptr;
  const T_GLYX_CTLMAP_ROW* defaults = nullptr;
  std::string path;
};

T_GLYX_CTLMAP_SET g_set;

// Shifting an unsigned copy gives the same bytes on any machine: 300 is stored as 2C 01 00 00, and
// -1 as four FF bytes.
void put32(uint8_t* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t get32(const uint8_t* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

void use_defaults(int count, T_GLYX_CTLMAP_ROW* rows, const T_GLYX_CTLMAP_ROW* defaults) {
  for (int i = 0; i < count; ++i) rows[i] = defaults[i];
}

}  // namespace

void ctlmap_encode(const T_GLYX_CTLMAP_ROW& row, uint8_t out[CTLMAP_ROW_BYTES]) {
  // Bytes 61 to 63 belong to no field; clearing first keeps them 0, so equal rows give equal
  // files.
  std::memset(out, 0, CTLMAP_ROW_BYTES);
  std::memcpy(out, row.name, CTLMAP_NAME_BYTES);
  out[CTLMAP_NAME_BYTES - 1] = 0;
  put32(out + 32, row.first);
  // Keys land at 36, 40 and 44, pads at 48, 52 and 56, which leaves byte 60 for the group flag.
  for (int i = 0; i < 3; ++i) {
    put32(out + 36 + 4 * i, row.key[i]);
    put32(out + 48 + 4 * i, row.pad[i]);
  }
  out[60] = row.group;
}

void ctlmap_decode(const uint8_t in[CTLMAP_ROW_BYTES], T_GLYX_CTLMAP_ROW* row) {
  std::memcpy(row->name, in, CTLMAP_NAME_BYTES);
  // The stored bytes may hold no terminator, so the last one is forced to 0.
  row->name[CTLMAP_NAME_BYTES - 1] = 0;
  row->first = get32(in + 32);
  for (int i = 0; i < 3; ++i) {
    row->key[i] = get32(in + 36 + 4 * i);
    row->pad[i] = get32(in + 48 + 4 * i);
  }
  row->group = in[60];
}

bool ctlmap_load_bytes(const uint8_t* data, size_t size, int count, T_GLYX_CTLMAP_ROW* rows,
                       const T_GLYX_CTLMAP_ROW* defaults) {
  if (count <= 0 || !rows || !defaults) return false;
  // The size must match exactly: for 10 rows 640 bytes pass, while 639 or 641 give the defaults.
  bool ok = data && size == static_cast<size_t>(count) * CTLMAP_ROW_BYTES;
  std::vector<T_GLYX_CTLMAP_ROW> loaded(ok ? count : 0);
  for (int i = 0; ok && i < count; ++i) {
    ctlmap_decode(data + static_cast<size_t>(i) * CTLMAP_ROW_BYTES, &loaded[i]);
    // Which buttons a row drives, and the name of that action, are the
    // game's, never the file's.
    std::memcpy(loaded[i].name, defaults[i].name, CTLMAP_NAME_BYTES);
    // Set before the check below, because ctlmap_row_valid reads the group flag to choose between
    // scheme limits and code limits.
    loaded[i].first = defaults[i].first;
    loaded[i].group = defaults[i].group;
    ok = ctlmap_row_valid(loaded[i]);
  }
  // One bad row rejects the whole file, so the rows never mix file values with defaults.
  if (!ok) {
    use_defaults(count, rows, defaults);
    return false;
  }
  for (int i = 0; i < count; ++i) rows[i] = loaded[i];
  return true;
}

void ctlmap_install(int count, T_GLYX_CTLMAP_ROW* rows, const T_GLYX_CTLMAP_ROW* defaults, const std::string& path) {
  if (count <= 0 || !rows || !defaults) {
    g_set = T_GLYX_CTLMAP_SET{};
    return;
  }
  g_set = T_GLYX_CTLMAP_SET{count, rows, defaults, path};
}

int ctlmap_count() { return g_set.count; }

void ctlmap_load() {
  if (g_set.count <= 0) return;
  size_t want = static_cast<size_t>(g_set.count) * CTLMAP_ROW_BYTES;
  std::vector<uint8_t> data(want + 1);
  size_t got = 0;
  if (std::FILE* f = plat_fopen_read(g_set.path.c_str(), nullptr)) {
    got = std::fread(data.data(), 1, data.size(), f);  // one byte more shows a long file
    std::fclose(f);
  }
  // The result can be ignored: the rows are filled either way, and a file that is absent or empty
  // arrives here as null and gives the defaults.
  ctlmap_load_bytes(got ? data.data() : nullptr, got, g_set.count, g_set.rows, g_set.defaults);
}

bool ctlmap_save() {
  if (g_set.count <= 0) return false;
  std::vector<uint8_t> data(static_cast<size_t>(g_set.count) * CTLMAP_ROW_BYTES);
  for (int i = 0; i < g_set.count; ++i) ctlmap_encode(g_set.rows[i], data.data() + i * CTLMAP_ROW_BYTES);
  char temp[FILE_PATH_MAX];
  std::FILE* f = file_temp_open(g_set.path.c_str(), temp);
  if (!f) return false;
  // A short write ends here, before the commit that would put the temporary file in place.
  if (std::fwrite(data.data(), 1, data.size(), f) != data.size()) {
    file_temp_discard(f, temp);
    return false;
  }
  return file_temp_commit(f, temp, g_set.path.c_str());
}
