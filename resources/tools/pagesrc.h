#pragma once
// Page sources: the readable text form of a gxp page.
//
//   # comment                      (between directives only)
//   size 80 50                     columns, rows (first directive)
//   anim 46 14 8 0.1               frame width, height, count, seconds
//   colour w 255 255 255           palette key and 8-bit red, green, blue
//   colour q exact R G B A         exact floats (any strtof form), alpha too
//   default w k                    fg and bg key of every cell, char space
//   frame 3 | rect X Y W H | sheet region the next layer blocks cover
//   chars | fg | bg                then exactly one line per region row
//
// A chars line is UTF-8 art mapped to code page 437; "\HH" is any code in
// hex and "\\" a backslash; a short line ends in spaces. A fg or bg line
// holds one palette key per cell; a space, or the end of a short line,
// leaves the cell as it was. Frames are placed as the reader cuts a sheet:
// left to right, then down.
#include <cstdint>
#include <string>
#include <vector>

struct PAGESRC_COLOUR {
  char key;
  float r, g, b, a;
};

struct PAGESRC_PAGE {
  int width = 0;
  int height = 0;
  bool anim = false;
  int frame_width = 0, frame_height = 0, frame_count = 0;
  float frame_duration = 0.0f;
  std::vector<PAGESRC_COLOUR> palette;
  // Row by row; fg and bg hold palette positions.
  std::vector<uint8_t> chars;
  std::vector<int> fg;
  std::vector<int> bg;
};

// Largest page side a source may give, and most frames of an animation.
constexpr int PAGESRC_MAX_SIDE = 4096;
constexpr int PAGESRC_MAX_FRAMES = 1 << 20;

// Parses a source; on failure returns false and sets error to "line N: what".
bool pagesrc_parse(const std::string& text, PAGESRC_PAGE& page, std::string& error);

// Writes a page as source text that parses back to the same cells and colours.
std::string pagesrc_format(const PAGESRC_PAGE& page);

// The float a source gives for the 8-bit value v: v / 255 in single precision.
float pagesrc_channel(int v);

// Top-left cell of frame n in a sheet of the page's width; true when the
// frame lies wholly on the sheet (false also for a frame size below 1).
bool pagesrc_frame_origin(const PAGESRC_PAGE& page, int n, int& x, int& y);

// The animation header a source can hold: frames of 1 to the page size, 2
// to PAGESRC_MAX_FRAMES of them, all on the sheet, a duration above 0. On
// failure returns false and sets error to what is wrong.
bool pagesrc_check_anim(const PAGESRC_PAGE& page, std::string& error);

// Reads and writes whole files; false with error on failure.
bool pagesrc_load_file(const std::string& path, PAGESRC_PAGE& page, std::string& error);
bool pagesrc_save_file(const std::string& path, const PAGESRC_PAGE& page, std::string& error);
