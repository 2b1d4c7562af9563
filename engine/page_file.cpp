#include "engine/page_file.h"

T_GLYX_TEXTGRID* page_read_file(const char*, bool, int32_t* code) {
  if (code) *code = 1;
  return nullptr;
}

void page_last_anim_header(uint8_t& present, int32_t& frame_count, int32_t& frame_width, int32_t& frame_height,
                           float& frame_duration) {
  present = 0;
  frame_count = frame_width = frame_height = 0;
  frame_duration = 0.0f;
}
