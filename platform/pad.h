// Game-controller layer: four ports with the classic pad layout, behind one
// small table of functions (SDL2, no pads, or a scripted fake for tests).
#pragma once
#include <cstdint>

constexpr int PAD_PORTS = 4;

// Button bits of T_PAD_STATE::buttons.
enum : uint16_t {
  PAD_BUTTON_DPAD_UP = 0x0001,
  PAD_BUTTON_DPAD_DOWN = 0x0002,
  PAD_BUTTON_DPAD_LEFT = 0x0004,
  PAD_BUTTON_DPAD_RIGHT = 0x0008,
  PAD_BUTTON_START = 0x0010,
  PAD_BUTTON_BACK = 0x0020,
  PAD_BUTTON_LEFT_THUMB = 0x0040,
  PAD_BUTTON_RIGHT_THUMB = 0x0080,
  PAD_BUTTON_LEFT_SHOULDER = 0x0100,
  PAD_BUTTON_RIGHT_SHOULDER = 0x0200,
  PAD_BUTTON_A = 0x1000,
  PAD_BUTTON_B = 0x2000,
  PAD_BUTTON_X = 0x4000,
  PAD_BUTTON_Y = 0x8000,
};

// Battery types and levels.
enum : uint8_t {
  PAD_BATTERY_TYPE_NONE = 0,  // disconnected or not reported
  PAD_BATTERY_TYPE_WIRED = 1,
  PAD_BATTERY_TYPE_CELLS = 2,
};
enum : uint8_t {
  PAD_BATTERY_EMPTY = 0,
  PAD_BATTERY_LOW = 1,
  PAD_BATTERY_MEDIUM = 2,
  PAD_BATTERY_FULL = 3,
};

enum : uint16_t { PAD_CAPS_WIRELESS = 0x0002, PAD_CAPS_RUMBLE = 0x0100 };

struct T_PAD_STATE {
  uint32_t packet = 0;  // changes whenever the state changes
  uint16_t buttons = 0;
  uint8_t left_trigger = 0;  // 0..255
  uint8_t right_trigger = 0;
  int16_t thumb_lx = 0;  // -32767..32767, Y positive up
  int16_t thumb_ly = 0;
  int16_t thumb_rx = 0;
  int16_t thumb_ry = 0;
};

struct T_PAD_CAPS {
  uint8_t type = 0;  // 1 gamepad
  uint8_t subtype = 0;
  uint16_t flags = 0;  // PAD_CAPS_*
};

struct T_PAD_BATTERY {
  uint8_t type = PAD_BATTERY_TYPE_NONE;
  uint8_t level = PAD_BATTERY_EMPTY;
};

// Every call that takes a port returns 0 on success, nonzero when the port
// has no pad (or the port is outside 0-3).
struct T_PAD_API {
  bool present;      // false: no controller support
  void (*update)();  // once per frame, before reads
  int (*get_state)(int port, T_PAD_STATE* out);
  int (*set_state)(int port, uint16_t left, uint16_t right);
  int (*get_capabilities)(int port, T_PAD_CAPS* out);
  int (*get_battery)(int port, T_PAD_BATTERY* out);
  void (*enable)(bool on);
};

// The backend in use: chosen on first use (SDL2, or no pads when SDL cannot
// start) unless pad_set_api picked one.
const T_PAD_API* pad_api();
void pad_set_api(const T_PAD_API* api);  // null: back to the automatic choice

const T_PAD_API* pad_sdl_api();  // null when SDL's controller support fails
const T_PAD_API* pad_none_api();
void pad_sdl_shutdown();
