// Checks and conversions for what the user types into the page dialogs:
// file names, page sizes and numbers.
#pragma once

#include <cstddef>
#include <cstdint>

// A name that can only mean a file directly inside the documents folder: not
// empty, no path separator or drive colon, no "..", and something before the
// extension.
bool editor_file_name_ok(const char* name);
// The name with the text from its last dot on replaced by ".gxp" (".gxp"
// appended when there is no dot); false when it does not fit out.
bool editor_gxp_name(const char* name, char* out, size_t out_size);

// Leading optional sign and digits as a number, clamped to 32 bits; 0 when
// there are none.
int32_t editor_parse_int(const char* text);

// Sizes the editor can create, save and read back.
bool editor_page_size_ok(int64_t width, int64_t height);

// Why a read or a write failed, for the reader's and the writer's codes.
const char* editor_load_reason(int32_t code);
const char* editor_save_reason(int32_t code);

// Animation settings that the reader can cut a page of this size into;
// nullptr when they are sound, else what is wrong.
const char* editor_anim_fault(int32_t frame_count, int32_t frame_width, int32_t frame_height, float frame_duration,
                              int32_t page_width, int32_t page_height);
