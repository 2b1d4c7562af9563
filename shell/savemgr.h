// The save head every game writes first, and the saved-games manager.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"

constexpr int32_t SAVE_HEAD_BYTES = 6570;
constexpr int32_t SAVE_PREVIEW_W = 18;
constexpr int32_t SAVE_PREVIEW_H = 11;

bool savemgr_run(const char* title, const char* pattern, int32_t* out_number, const char* magic, int32_t btn_prev,
                 int32_t btn_next, int32_t btn_confirm, int32_t btn_cancel);
