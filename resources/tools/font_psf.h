#pragma once
// Console bitmap fonts (PSF 1 and 2, plain or gzip-compressed) with their
// Unicode tables, read to take glyphs by code point.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct PSF_FONT {
  int width = 0, height = 0, count = 0;
  int row_bytes = 0;
  std::vector<uint8_t> bits;                 // count glyphs of height rows
  std::unordered_map<uint32_t, int> glyphs;  // code point -> first glyph showing it
};

bool psf_load(const std::string& path, PSF_FONT& font, std::string& error);

// Parses a font already in memory (uncompressed).
bool psf_parse(const std::vector<uint8_t>& data, PSF_FONT& font, std::string& error);

// The glyph index showing a code point, -1 when the font lacks it.
int psf_find(const PSF_FONT& font, uint32_t cp);

bool psf_pixel(const PSF_FONT& font, int glyph, int x, int y);
