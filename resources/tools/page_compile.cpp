// page_compile SOURCE.gxt OUT.gxp: compiles a page source into a gxp page.
#include "resources/tools/pagesrc_grid.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: page_compile SOURCE.gxt OUT.gxp\n");
    return 2;
  }
  PAGESRC_PAGE page;
  std::string error;
  if (!pagesrc_load_file(argv[1], page, error) || !pagesrc_compile(page, argv[2], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
