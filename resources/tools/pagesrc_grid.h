#pragma once
// Page sources <-> text grids and gxp files (through the engine's reader and writer).
#include "engine/grid_textgrid.h"
#include "resources/tools/pagesrc.h"

// Creates grid (one page) from a source; the grid's create code.
int32_t pagesrc_to_grid(const PAGESRC_PAGE &page, T_GLYX_TEXTGRID &grid);

// Page 0 of grid as a source, the palette in the order the writer builds it;
// fails when the page has more colours than one-letter keys.
bool pagesrc_from_grid(const T_GLYX_TEXTGRID &grid, PAGESRC_PAGE &page, std::string &error);

// Writes a source as a gxp page with page_write_file.
bool pagesrc_compile(const PAGESRC_PAGE &page, const std::string &path, std::string &error);

// Reads a gxp page (not split) with page_read_file, animation header included.
bool pagesrc_decompile(const std::string &path, PAGESRC_PAGE &page, std::string &error);
