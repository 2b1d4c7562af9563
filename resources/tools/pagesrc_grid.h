#pragma once
// Page sources <-> text grids and gxp files (through the engine's reader and writer).
#include "engine/grid_textgrid.h"
#include "resources/tools/pagesrc.h"

// Creates grid (one page) from a source; the grid's create code.
int32_t pagesrc_to_grid(const PAGESRC_PAGE& page, T_GLYX_TEXTGRID& grid);

// Page 0 of grid as a source, the palette in the order the writer builds it;
// fails as soon as the page has more colours than one-letter keys. A colour
// channel that is not a number reads as 0; nan_cells (may be null) counts
// the cells that had one.
bool pagesrc_from_grid(const T_GLYX_TEXTGRID& grid, PAGESRC_PAGE& page, std::string& error,
                       int64_t* nan_cells = nullptr);

// Writes a source as a gxp page with page_write_file.
bool pagesrc_compile(const PAGESRC_PAGE& page, const std::string& path, std::string& error);

// Reads a gxp page (not split) with page_read_file, animation header included.
// A header of fewer than 2 frames is left out; any other header a source
// cannot hold (pagesrc_check_anim) fails. What was changed on the way (that
// header, colours that are not numbers) is told in note when given.
bool pagesrc_decompile(const std::string& path, PAGESRC_PAGE& page, std::string& error, std::string* note = nullptr);
