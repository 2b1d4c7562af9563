// page_decompile PAGE.gxp OUT.gxt: turns a gxp page (for instance one drawn
// in the page editor) back into a page source; compiling that source gives
// the same bytes again.
#include "resources/tools/pagesrc_grid.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_decompile PAGE.gxp OUT.gxt\n");
    return 2;
  }
  PAGESRC_PAGE page, check;
  std::string error, note;
  if (!pagesrc_decompile(argv[1], page, error, &note)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  // Anything else a source cannot hold is refused here rather than by the
  // next compile.
  if (!pagesrc_parse(pagesrc_format(page), check, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!pagesrc_save_file(argv[2], page, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
