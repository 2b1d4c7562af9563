// Page loading for screens and the modal and plain waits.
#pragma once
#include <cstdint>

#include "engine/grid_textgrid.h"
#include "runtime/page_error.h"
#include "shell/ui_button.h"

// Reads <resources>/gxp/<name>.gxp; on failure fatal with the page's error
// (its owner's number, its base + the reader's code).
[[nodiscard]] T_GLYX_TEXTGRID* ui_load_page(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error);
// The same, but a page that cannot be read is a warning and nullptr.
[[nodiscard]] T_GLYX_TEXTGRID* ui_load_page_or_warn(const char* name, bool multi_page, T_GLYX_PAGE_ERROR error);

void ui_wait_events(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)());
T_GLYX_BUTTON* ui_wait_button(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)());
T_GLYX_BUTTON* ui_wait_button_confirm(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)());
void ui_wait_seconds(T_GLYX_TEXTGRID* background, float seconds, int32_t mode, void (*tick_fn)());
void ui_wait_any_input(T_GLYX_TEXTGRID* background, int32_t mode, void (*tick_fn)());
void ui_wait_either_button_plain(int32_t button_a, int32_t button_b);
void ui_wait_any_input_plain();
// A key or pad button, axes skipped; neither a lone modifier nor the keys
// of a hot key the frame service acts on count.
bool ui_any_input_held();
