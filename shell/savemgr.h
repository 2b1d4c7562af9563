// The saved-games manager: lists one game's save files with their labels
// and previews, and lets the user load, copy or delete one.
#pragma once
#include <cstdint>

#include "runtime/save_head.h"

// pattern: "<prefix>*.sav" in the documents folder; magic: the 4 characters
// a file must carry. True with out_number set when the user chose to load.
bool savemgr_run(const char* title, const char* pattern, int32_t* out_number, const char* magic, int32_t btn_prev,
                 int32_t btn_next, int32_t btn_confirm, int32_t btn_cancel);
