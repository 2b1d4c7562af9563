// Configuration defaults and the derived video geometry.
#include "runtime/config.h"

#include "runtime/display.h"

constexpr int32_t WINDOW_STEP_W = 640;
constexpr int32_t WINDOW_STEP_H = 400;
constexpr int32_t WINDOW_MARGIN_W = 120;  // desktop space left around the window
constexpr int32_t WINDOW_MARGIN_H = 80;

void T_GLYX_VIDEO_MODE::apply_auto_size() {
  if (autores) {
    xres = display_desktop_width();
    yres = display_desktop_height();
  }
  width = (float)xres;
  height = (float)yres;
}

void T_GLYX_VIDEO_MODE::fit_window() {
  if (!autores) return;
  int32_t w = xres - WINDOW_MARGIN_W;
  int32_t h = yres - WINDOW_MARGIN_H;
  // Integer division drops the remainder, so each side becomes whole steps: a 1920 x 1080 desktop
  // leaves 1800 x 1000, which gives 1280 x 800.
  w = w > 0 ? w / WINDOW_STEP_W * WINDOW_STEP_W : 0;
  h = h > 0 ? h / WINDOW_STEP_H * WINDOW_STEP_H : 0;
  // The side with more steps is cut to the count of the other. A 2560 x 1080 desktop gives 1920 x
  // 800 so far, and the width then falls to 1280.
  if (w / WINDOW_STEP_W * WINDOW_STEP_H < h) h = w / WINDOW_STEP_W * WINDOW_STEP_H;
  if (h / WINDOW_STEP_H * WINDOW_STEP_W < w) w = h / WINDOW_STEP_H * WINDOW_STEP_W;
  // A desktop too small for one step still gets the smallest window.
  if (w < WINDOW_STEP_W || h < WINDOW_STEP_H) {
    w = WINDOW_STEP_W;
    h = WINDOW_STEP_H;
  }
  xres = w;
  yres = h;
  width = (float)w;
  height = (float)h;
}

void T_GLYX_VIDEO_MODE::fit_letterbox() {
  // A display wider than 640:400 is filled in height, with bars left and right: 1920 x 1080 gives
  // a picture of 1728 x 1080 at x 96.
  if (width / 640.0f >= height / 400.0f) {
    letterbox_h = height;
    letterbox_w = height / 400.0f * 640.0f;
    letterbox_y = 0.0f;
    letterbox_x = (width - letterbox_w) * 0.5f;
  } else {
    letterbox_w = width;
    letterbox_h = width / 640.0f * 400.0f;
    letterbox_x = 0.0f;
    letterbox_y = (height - letterbox_h) * 0.5f;
  }
}

bool T_GLYX_VIDEO_MODE::bound_to_desktop() {
  const int32_t w = display_desktop_width(), h = display_desktop_height();
  if (autores || w <= 0 || h <= 0 || (xres <= w && yres <= h)) return false;
  // Must be set first: without it apply_auto_size keeps the typed size and fit_window returns at
  // once.
  autores = 1;
  apply_auto_size();
  fit_window();
  fit_letterbox();
  return true;
}

// volume_scale is a field of its own, so this has to follow a change of volume; 80 gives 0.8.
void T_GLYX_AUDIO_CONFIG::update_volume_scale() { volume_scale = (float)volume / 100.0f; }

int32_t T_GLYX_INPUT_CONFIG::selected_pad() const {
  if (selected_device >= 6 && selected_device <= 8) return selected_device - 5;
  return 0;
}

T_GLYX_CONFIG::T_GLYX_CONFIG() { set_defaults(CONFIG_GROUP_ALL); }

void T_GLYX_CONFIG::set_defaults(int32_t group) {
  bool all = group == CONFIG_GROUP_ALL;
  if (all || group == CONFIG_GROUP_GENERAL) lastgame_id = -1;
  if (all || group == CONFIG_GROUP_VIDEO) {
    // A fresh record clears every field, so autorefresh is set after it and apply_video comes last
    // to derive the sizes.
    fullscreen = T_GLYX_VIDEO_MODE{};
    fullscreen.autorefresh = 1;
    windowed = T_GLYX_VIDEO_MODE{};
    windowed_mode = 0;
    apply_video();
  }
  if (all || group == CONFIG_GROUP_AUDIO) audio = T_GLYX_AUDIO_CONFIG{};
  if (all || group == CONFIG_GROUP_CONTROLS) input = T_GLYX_INPUT_CONFIG{};
}

void T_GLYX_CONFIG::apply_video() {
  fullscreen.apply_auto_size();
  // The rate is looked up for xres and yres, so the size has to be settled before.
  if (fullscreen.autorefresh)
    fullscreen.refresh = fullscreen.saferefresh ? display_best_refresh_safe(fullscreen.xres, fullscreen.yres)
                                                : display_best_refresh(fullscreen.xres, fullscreen.yres);
  fullscreen.fit_letterbox();
  windowed.apply_auto_size();
  windowed.fit_window();
  windowed.fit_letterbox();
}

T_GLYX_VIDEO_MODE& T_GLYX_CONFIG::active_mode() { return windowed_mode ? windowed : fullscreen; }
const T_GLYX_VIDEO_MODE& T_GLYX_CONFIG::active_mode() const { return windowed_mode ? windowed : fullscreen; }
