// The configuration record: every user setting, its defaults, the derived
// video geometry and the settings file glyx.cfg.
#pragma once
#include <cstdint>

struct T_GLYX_VIDEO_MODE {
  uint8_t autores = 1;      // take the size from the desktop
  uint8_t autorefresh = 0;  // take the refresh rate from the mode list
  uint8_t saferefresh = 1;  // automatic refresh at most 60 Hz
  int32_t xres = 640;
  int32_t yres = 400;
  int32_t refresh = 0;   // Hz, 0 lets the system choose
  int32_t syncmode = 2;  // SYNC_* of runtime/tick.h
  float width = 640.0f;  // display size used for the letterbox
  float height = 400.0f;
  float letterbox_x = 0.0f, letterbox_y = 0.0f, letterbox_w = 640.0f, letterbox_h = 400.0f;
  int32_t font_style = 1;  // 0 low resolution, 1 high resolution

  // With autores, xres and yres := the desktop size; width, height := them.
  void apply_auto_size();
  // With autores, the largest whole multiple of 640 x 400 inside the
  // desktop less 120 x 80, never smaller than 640 x 400.
  void fit_window();
  // The 640:400 picture rectangle centred inside width x height.
  void fit_letterbox();
  // A typed window size wider or taller than the desktop falls back to the
  // automatic size (autores on). True when it did; an unknown desktop bounds
  // nothing.
  bool bound_to_desktop();
};

struct T_GLYX_AUDIO_CONFIG {
  int32_t volume = 80;    // 0..100
  int32_t frequency = 0;  // 0..96000 Hz, 0 automatic
  float volume_scale = 0.8f;
  uint8_t multichannel = 1;

  void update_volume_scale();
};

struct T_GLYX_INPUT_CONFIG {
  int32_t virtual_keypad_mode = 1;  // 0 Never, 1 On Controller Input, 2 Always
  int32_t selected_device = 0;      // 0 keyboard, 5..8 pad 1..4
  int32_t dinput_axises[8] = {0, 0, 0, 1, 1, 0, 1, 1};
  int32_t dinput_buttons[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  uint8_t vibration = 1;
  uint8_t swap_dpad_face = 0;
  uint8_t swap_sticks = 0;
  uint8_t battery_warnings = 1;

  // Pad 0..3 of selected_device 5..8 (6, 7, 8 give 1, 2, 3; else 0).
  int32_t selected_pad() const;
};

// Groups of set_defaults.
constexpr int32_t CONFIG_GROUP_ALL = 0;
constexpr int32_t CONFIG_GROUP_GENERAL = 1;
constexpr int32_t CONFIG_GROUP_VIDEO = 2;
constexpr int32_t CONFIG_GROUP_AUDIO = 3;
constexpr int32_t CONFIG_GROUP_CONTROLS = 4;

struct T_GLYX_CONFIG {
  T_GLYX_VIDEO_MODE fullscreen;
  T_GLYX_VIDEO_MODE windowed;
  T_GLYX_AUDIO_CONFIG audio;
  T_GLYX_INPUT_CONFIG input;
  uint8_t windowed_mode = 0;
  int32_t lastgame_id = -1;

  // Every setting at its default (uses the display-mode scan).
  T_GLYX_CONFIG();
  void set_defaults(int32_t group);
  // 1 read, 0 the file cannot be read (the record is left as it was).
  int32_t load(const char* path);
  // 1 written, 0 failed. Creates the file's folder when missing; the old
  // file is replaced only by a complete new one.
  [[nodiscard]] int32_t save(const char* path) const;
  void apply_video();
  T_GLYX_VIDEO_MODE& active_mode();
  const T_GLYX_VIDEO_MODE& active_mode() const;
};
