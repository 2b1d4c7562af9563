#include "engine/page_file.h"

T_PAGE_FILE_IO page_file_io = {std::fwrite, std::fclose};

int32_t page_write_file(const char*, const T_GLYX_TEXTGRID*, int32_t, int32_t, int32_t, float) { return 1; }
