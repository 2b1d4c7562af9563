// The audio window's pieces: its cursor, the settings it changes, and its
// drawing. The window itself is ui_audio_window (shell/ui_windows.h).
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "runtime/config.h"

enum { AUDIO_ITEM_VOLUME, AUDIO_ITEM_FREQUENCY, AUDIO_ITEM_FX, AUDIO_ITEM_CLOSE, AUDIO_ITEMS };

constexpr int32_t AUDIO_VOLUME_STEP = 5;
constexpr int32_t AUDIO_BAR_COLUMN = 21;
constexpr int32_t AUDIO_VALUE_COLUMN = 44;
constexpr int32_t AUDIO_HELP_WIDTH = 42;

// The frequency setting one step up (0 -> 44100 -> 48000 -> 96000 -> 0) or
// down (the reverse); a value between the steps goes to the next one.
int32_t audio_frequency_next(int32_t frequency, bool up);
// The setting to keep after a step from previous to value obtained the rate
// obtained: automatic (0) when the step did not reach a faster (up) or a
// slower (down) rate.
int32_t audio_frequency_settle(int32_t previous, int32_t value, int32_t obtained, bool up);

// Volume by steps of 5 within 0-100; false (nothing changed) at the end.
// The new scale goes to the sound system.
bool audio_volume_step(T_GLYX_AUDIO_CONFIG* audio, int32_t direction);
// Multi-channel on or off, passed to the sound system.
void audio_toggle_fx(T_GLYX_AUDIO_CONFIG* audio);

int32_t audio_item_move(int32_t item, int32_t direction);  // wraps over the four items
const char* audio_help_text(int32_t item);

// The window page at (x, y) with the values of audio and the item's
// highlight.
void audio_window_draw(const T_GLYX_TEXTGRID* page, const T_GLYX_AUDIO_CONFIG& audio, int32_t item,
                       T_GLYX_TEXTGRID* grid, int32_t x, int32_t y);
