// Control maps: a game's actions, each bound to keys and pad controls, kept
// in a file of 64-byte rows in the settings folder.
#pragma once
#include <cstdint>
#include <string>

constexpr int CTLMAP_ROW_BYTES = 64;
constexpr int CTLMAP_NAME_BYTES = 32;
constexpr int CTLMAP_PAD_CODES = 24;
constexpr int CTLMAP_SCHEMES = 4;

struct T_GLYX_CTLMAP_ROW {
  char name[CTLMAP_NAME_BYTES];
  int32_t first;   // first logical button, -1 none
  int32_t key[3];  // key codes, or key schemes in a group row; -1 none
  int32_t pad[3];  // pad codes, or pad schemes in a group row; -1 none
  uint8_t group;   // drives first..first+3 as up, down, left, right

  T_GLYX_CTLMAP_ROW();
  void set(int first_button, const char* row_name, bool is_group);
  void apply() const;
};

// Rows as stored: little-endian, field by field.
void ctlmap_encode(const T_GLYX_CTLMAP_ROW& row, uint8_t out[CTLMAP_ROW_BYTES]);
void ctlmap_decode(const uint8_t in[CTLMAP_ROW_BYTES], T_GLYX_CTLMAP_ROW* row);
bool ctlmap_row_valid(const T_GLYX_CTLMAP_ROW& row);

// The running game's rows, its defaults and its file (count 0: none).
void ctlmap_install(int count, T_GLYX_CTLMAP_ROW* rows, const T_GLYX_CTLMAP_ROW* defaults, const std::string& path);
int ctlmap_count();

// Fills rows from a file image; any fault gives the defaults. True when the
// file was taken.
bool ctlmap_load_bytes(const uint8_t* data, size_t size, int count, T_GLYX_CTLMAP_ROW* rows,
                       const T_GLYX_CTLMAP_ROW* defaults);
void ctlmap_load();
bool ctlmap_save();  // writes the installed rows; false when the file cannot be written

// The pad that apply binds: the selected pad of the configuration in force.
void ctlmap_set_pad_source(int (*selected_pad)());
