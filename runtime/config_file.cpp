// glyx.cfg: read with the clamps of every key, written in a fixed order.
#include <allegro5/allegro.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/config.h"
#include "runtime/file.h"

// A settings file larger than this is no settings file: taken as missing.
constexpr int64_t CONFIG_FILE_MAX_BYTES = 1 << 20;

// The parsed file, or nullptr when there is no regular file of a sane size.
static ALLEGRO_CONFIG* config_read_file(const char* path) {
  int64_t size = -1;
  // A null path is treated like a file that cannot be opened.
  const int fd = path ? plat_open_read(path, &size) : -1;
  if (fd < 0) return nullptr;
  ALLEGRO_FILE* af = size <= CONFIG_FILE_MAX_BYTES ? al_fopen_fd(fd, "r") : nullptr;
  // A successful al_fopen_fd takes over fd, and al_fclose below then closes it. If it failed or
  // the file was too large, fd is still owned here.
  if (!af) {
    close(fd);
    return nullptr;
  }
  ALLEGRO_CONFIG* cfg = al_load_config_file_f(af);
  al_fclose(af);
  return cfg;
}

// A whole decimal integer (surrounding blanks allowed); false keeps the default.
static bool config_parse_int(const char* text, const char** end_out, int32_t& out) {
  char* end = nullptr;
  // strtol sets errno only on failure, so an old value has to be cleared before ERANGE can be tied
  // to this call.
  errno = 0;
  long v = std::strtol(text, &end, 10);
  // Text without digits leaves end at text. The explicit limits are needed where long is wider
  // than 32 bits, since ERANGE then comes too late.
  if (end == text || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  while (*end == ' ' || *end == '\t') end++;
  *end_out = end;
  out = (int32_t)v;
  return true;
}

// The number must fill the whole value, so "12x" is refused. A missing or refused key leaves out
// alone, which keeps the default that load() has put there.
static bool config_get_int(const ALLEGRO_CONFIG* cfg, const char* section, const char* key, int32_t& out) {
  const char* text = al_get_config_value(cfg, section, key);
  const char* end = nullptr;
  int32_t v;
  if (!text || !config_parse_int(text, &end, v) || *end) return false;
  out = v;
  return true;
}

// "%d,%d,..." with exactly n numbers; anything else leaves out untouched.
static bool config_get_list(const ALLEGRO_CONFIG* cfg, const char* section, const char* key, int32_t* out, int n) {
  const char* text = al_get_config_value(cfg, section, key);
  if (!text) return false;
  // Numbers gather here first, so a list that fails half-way changes nothing in out. The size fits
  // the longest list, the 10 dinput_buttons, and n must not exceed it.
  int32_t values[10];
  for (int i = 0; i < n; i++) {
    const char* end = nullptr;
    if (!config_parse_int(text, &end, values[i])) return false;
    // A comma must follow each number but the last, after which the text has to end. With n 4,
    // both "1,2,3" and "1,2,3,4,5" fail.
    if (i + 1 < n && *end != ',') return false;
    text = end + (i + 1 < n ? 1 : 0);
  }
  if (*text) return false;
  std::memcpy(out, values, sizeof(int32_t) * n);
  return true;
}

static void config_get_flag(const ALLEGRO_CONFIG* cfg, const char* section, const char* key, uint8_t& out) {
  int32_t v;
  // Any number other than 0 counts as on and is stored as 1.
  if (config_get_int(cfg, section, key, v)) out = v != 0;
}

// Below lo -> floor_value, above hi -> ceil_value.
static void config_get_clamped(const ALLEGRO_CONFIG* cfg, const char* section, const char* key, int32_t& out,
                               int32_t lo, int32_t floor_value, int32_t hi, int32_t ceil_value) {
  int32_t v;
  if (!config_get_int(cfg, section, key, v)) return;
  // The replacement may lie just outside the limits. For volume, with limits 1 and 99 and
  // replacements 0 and 100, -5 becomes 0, 50 stays and 300 becomes 100.
  if (v < lo) v = floor_value;
  else if (v > hi) v = ceil_value;
  out = v;
}

static void config_read_mode(const ALLEGRO_CONFIG* cfg, const char* section, T_GLYX_VIDEO_MODE& m) {
  config_get_flag(cfg, section, "autores", m.autores);
  // Anything below 641 becomes 640, and there is no upper bound; yres works the same way with 400.
  config_get_clamped(cfg, section, "xres", m.xres, 641, 640, INT32_MAX, INT32_MAX);
  config_get_clamped(cfg, section, "yres", m.yres, 401, 400, INT32_MAX, INT32_MAX);
  // With lo above hi no value passes through unchanged by either test: below 1 gives 0, the rest
  // gives 1.
  config_get_clamped(cfg, section, "font_style", m.font_style, 1, 0, 0, 1);
  // Values end up in 0..3.
  config_get_clamped(cfg, section, "syncmode", m.syncmode, 1, 0, 2, 3);
}

int32_t T_GLYX_CONFIG::load(const char* path) {
  ALLEGRO_CONFIG* cfg = config_read_file(path);
  if (!cfg) return 0;
  // Resets only once the file has been parsed, so a failed read leaves the record alone. Keys that
  // are absent then fall back to defaults and not to the settings held before.
  set_defaults(CONFIG_GROUP_ALL);

  config_get_int(cfg, "General", "lastgame_id", lastgame_id);
  config_get_flag(cfg, "General", "windowed_mode", windowed_mode);

  config_get_clamped(cfg, "Audio", "volume", audio.volume, 1, 0, 99, 100);
  // The scale is not stored in the file, so it is derived again from the volume just read.
  audio.update_volume_scale();
  config_get_clamped(cfg, "Audio", "frequency", audio.frequency, 1, 0, 95999, 96000);
  config_get_flag(cfg, "Audio", "multichannel", audio.multichannel);

  config_read_mode(cfg, "Fullscreen", fullscreen);
  config_get_flag(cfg, "Fullscreen", "autorefresh", fullscreen.autorefresh);
  config_get_flag(cfg, "Fullscreen", "saferefresh", fullscreen.saferefresh);
  // A negative rate means nothing to the display; 0 lets the system choose.
  config_get_clamped(cfg, "Fullscreen", "refresh", fullscreen.refresh, 0, 0, INT32_MAX, INT32_MAX);
  config_read_mode(cfg, "Windowed", windowed);

  config_get_clamped(cfg, "Controls", "virtual_keypad_mode", input.virtual_keypad_mode, 1, 0, 1, 2);
  config_get_clamped(cfg, "Controls", "selected_device", input.selected_device, 1, 0, 7, 8);
  config_get_list(cfg, "Controls", "dinput_axises", input.dinput_axises, 8);
  config_get_list(cfg, "Controls", "dinput_buttons", input.dinput_buttons, 10);
  // Four flags share this key, in the order config_build writes them. If the list is malformed,
  // all four keep their defaults.
  int32_t xinput[4];
  if (config_get_list(cfg, "Controls", "xinput", xinput, 4)) {
    input.swap_sticks = xinput[0] != 0;
    input.swap_dpad_face = xinput[1] != 0;
    input.battery_warnings = xinput[2] != 0;
    input.vibration = xinput[3] != 0;
  }

  al_destroy_config(cfg);
  // Runs after all keys are read: with autores or autorefresh on, the stored size or rate gives
  // way to one taken from the present display, and the letterboxes are computed anew.
  apply_video();
  return 1;
}

static void config_set(ALLEGRO_CONFIG* cfg, const char* section, const char* key, int32_t value) {
  // Holds the longest int32_t, 11 characters with its sign, and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  al_set_config_value(cfg, section, key, text);
}

static void config_set_list(ALLEGRO_CONFIG* cfg, const char* section, const char* key, const int32_t* v, int n) {
  // Ten values of up to 11 characters and nine commas make 119 characters, so the longest list
  // fits.
  char text[160];
  int len = 0;
  // len is both the length so far and the place where the next number goes.
  for (int i = 0; i < n; i++) len += std::snprintf(text + len, sizeof text - len, i ? ",%d" : "%d", v[i]);
  al_set_config_value(cfg, section, key, text);
}

// The sizes written are the current ones, so with autores on they are those derived from the
// desktop.
static void config_write_mode(ALLEGRO_CONFIG* cfg, const char* section, const T_GLYX_VIDEO_MODE& m) {
  config_set(cfg, section, "autores", m.autores ? 1 : 0);
  config_set(cfg, section, "xres", m.xres);
  config_set(cfg, section, "yres", m.yres);
  config_set(cfg, section, "font_style", m.font_style);
  config_set(cfg, section, "syncmode", m.syncmode);
}

// Returns null when no configuration can be created; otherwise the caller has to destroy the
// result. Section and key names must match those in load(), which would otherwise leave the
// setting at its default.
static ALLEGRO_CONFIG* config_build(const T_GLYX_CONFIG& c) {
  static const char* const header[] = {
      "# Glyphdeck Configuration File",
      "# --------------------------------------------------------------------------------------",
      "# If you are having trouble running the game, you may wish to manually adjust the values",
      "# in this file. If you wish to reset all values to default, simply delete this file.",
      "# Incorrect adjustments may cause the game to stop working, so avoid making manual",
      "# adjustments unless absolutely necessary.",
      "# --------------------------------------------------------------------------------------",
      "#",
  };
  ALLEGRO_CONFIG* cfg = al_create_config();
  if (!cfg) return nullptr;
  for (const char* line : header) al_add_config_comment(cfg, "", line);

  config_set(cfg, "General", "lastgame_id", c.lastgame_id);
  config_set(cfg, "General", "windowed_mode", c.windowed_mode ? 1 : 0);
  config_set(cfg, "Audio", "volume", c.audio.volume);
  config_set(cfg, "Audio", "frequency", c.audio.frequency);
  config_set(cfg, "Audio", "multichannel", c.audio.multichannel ? 1 : 0);
  config_write_mode(cfg, "Fullscreen", c.fullscreen);
  config_set(cfg, "Fullscreen", "autorefresh", c.fullscreen.autorefresh ? 1 : 0);
  config_set(cfg, "Fullscreen", "saferefresh", c.fullscreen.saferefresh ? 1 : 0);
  config_set(cfg, "Fullscreen", "refresh", c.fullscreen.refresh);
  config_write_mode(cfg, "Windowed", c.windowed);
  const T_GLYX_INPUT_CONFIG& in = c.input;
  config_set(cfg, "Controls", "virtual_keypad_mode", in.virtual_keypad_mode);
  config_set(cfg, "Controls", "selected_device", in.selected_device);
  config_set_list(cfg, "Controls", "dinput_axises", in.dinput_axises, 8);
  config_set_list(cfg, "Controls", "dinput_buttons", in.dinput_buttons, 10);
  // The order must stay the one in which load() takes the list apart.
  int32_t xinput[4] = {in.swap_sticks ? 1 : 0, in.swap_dpad_face ? 1 : 0, in.battery_warnings ? 1 : 0,
                       in.vibration ? 1 : 0};
  config_set_list(cfg, "Controls", "xinput", xinput, 4);
  return cfg;
}

int32_t T_GLYX_CONFIG::save(const char* path) const {
  if (!path || !*path) return 0;
  // A first save finds no settings folder yet.
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // Passing ec keeps create_directories from throwing when the folder cannot be made.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);

  ALLEGRO_CONFIG* cfg = config_build(*this);
  if (!cfg) return 0;
  char temp[FILE_PATH_MAX];
  FILE* f = file_temp_open(path, temp);
  // Allegro gets a descriptor of its own: al_fclose closes the duplicate, while f stays open for
  // file_temp_commit or file_temp_discard.
  int fd = f ? dup(fileno(f)) : -1;
  ALLEGRO_FILE* af = fd >= 0 ? al_fopen_fd(fd, "wb") : nullptr;
  // The duplicate was not taken over, so it is closed here.
  if (!af && fd >= 0) close(fd);
  bool ok = af && al_save_config_file_f(af, cfg);
  // Closing flushes buffered data and can fail, so its result counts too. It stands left of && so
  // that the file is closed even after a failed save.
  if (af) ok = al_fclose(af) && ok;
  al_destroy_config(cfg);
  if (!ok) {
    // Also reached with a null f, when no temporary file could be opened.
    file_temp_discard(f, temp);
    return 0;
  }
  return file_temp_commit(f, temp, path) ? 1 : 0;
}
