// Font textures: each of the four built sheets holds 256 glyph cells in code
// page 437 order, white with coverage in alpha; the solid block fills its
// cell, the blanks are empty, every other glyph has ink, and box-drawing arms
// run to the cell edges at the same place in every character so lines join.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct SHEET {
  const char* name = "";
  int cell_h = 0;
  bool low = false;
  int w = 0, h = 0;
  bool white = true;           // every texel's RGB is 255
  std::vector<uint8_t> alpha;  // w x h
  bool loaded = false;

  uint8_t at(int code, int x, int y) const {
    return alpha[static_cast<size_t>((code / 16) * cell_h + y) * w + (code % 16) * 64 + x];
  }
  int ink(int code) const {
    int n = 0;
    for (int y = 0; y < cell_h; ++y)
      for (int x = 0; x < 64; ++x) n += at(code, x, y) >= 128;
    return n;
  }
  std::vector<uint8_t> cell(int code) const {
    std::vector<uint8_t> c;
    for (int y = 0; y < cell_h; ++y)
      for (int x = 0; x < 64; ++x) c.push_back(at(code, x, y));
    return c;
  }
};

std::vector<SHEET>& sheets() {
  static std::vector<SHEET> s = [] {
    std::vector<SHEET> v(4);
    const char* names[4] = {"glyx_font50_low", "glyx_font25_low", "glyx_font50_hi", "glyx_font25_hi"};
    for (int i = 0; i < 4; ++i) {
      v[i].name = names[i];
      v[i].cell_h = i % 2 ? 128 : 64;
      v[i].low = i < 2;
    }
    return v;
  }();
  return s;
}

bool is_blank(int code) { return code == 0 || code == 32 || code == 255; }

// Up, down, left, right arm styles (0 none, 1 single, 2 double) of 179-218.
const std::map<int, const char*>& box_arms() {
  static const std::map<int, const char*> arms = {
      {179, "1100"}, {180, "1110"}, {181, "1120"}, {182, "2210"}, {183, "0210"}, {184, "0120"}, {185, "2220"},
      {186, "2200"}, {187, "0220"}, {188, "2020"}, {189, "2010"}, {190, "1020"}, {191, "0110"}, {192, "1001"},
      {193, "1011"}, {194, "0111"}, {195, "1101"}, {196, "0011"}, {197, "1111"}, {198, "1102"}, {199, "2201"},
      {200, "2002"}, {201, "0202"}, {202, "2022"}, {203, "0222"}, {204, "2202"}, {205, "0022"}, {206, "2222"},
      {207, "1022"}, {208, "2011"}, {209, "0122"}, {210, "0211"}, {211, "2001"}, {212, "1002"}, {213, "0102"},
      {214, "0201"}, {215, "2211"}, {216, "1122"}, {217, "1010"}, {218, "0101"},
  };
  return arms;
}

// The texels of one edge (0 top, 1 bottom, 2 left, 3 right), inked or not.
std::vector<bool> edge(const SHEET& s, int code, int side) {
  std::vector<bool> e;
  int n = side < 2 ? 64 : s.cell_h;
  for (int i = 0; i < n; ++i) {
    int x = side < 2 ? i : side == 2 ? 0 : 63;
    int y = side >= 2 ? i : side == 0 ? 0 : s.cell_h - 1;
    e.push_back(s.at(code, x, y) >= 128);
  }
  return e;
}

int runs(const std::vector<bool>& e) {
  int n = 0;
  for (size_t i = 0; i < e.size(); ++i) n += e[i] && (i == 0 || !e[i - 1]);
  return n;
}

class FontTextures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(al_init());
    ASSERT_TRUE(al_init_image_addon());
    for (SHEET& s : sheets()) {
      if (s.loaded) continue;
      std::string path = std::string(GLYX_BIN_DIR) + "/textures/" + s.name + ".png";
      ALLEGRO_BITMAP* bmp = al_load_bitmap_flags(
          path.c_str(), static_cast<int>(ALLEGRO_MEMORY_BITMAP) | static_cast<int>(ALLEGRO_NO_PREMULTIPLIED_ALPHA));
      ASSERT_NE(bmp, nullptr) << path;
      s.w = al_get_bitmap_width(bmp);
      s.h = al_get_bitmap_height(bmp);
      ALLEGRO_LOCKED_REGION* lock = al_lock_bitmap(bmp, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
      ASSERT_NE(lock, nullptr);
      s.alpha.resize(static_cast<size_t>(s.w) * s.h);
      for (int y = 0; y < s.h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(lock->data) + static_cast<ptrdiff_t>(y) * lock->pitch;
        for (int x = 0; x < s.w; ++x) {
          const uint8_t* p = row + x * 4;
          s.white = s.white && p[0] == 255 && p[1] == 255 && p[2] == 255;
          s.alpha[static_cast<size_t>(y) * s.w + x] = p[3];
        }
      }
      al_unlock_bitmap(bmp);
      al_destroy_bitmap(bmp);
      s.loaded = true;
    }
  }
};

TEST_F(FontTextures, SizeAndWhiteTexels) {
  for (const SHEET& s : sheets()) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.w, 1024);
    EXPECT_EQ(s.h, 16 * s.cell_h);
    EXPECT_TRUE(s.white) << "transparent texels must keep white RGB too";
  }
}

TEST_F(FontTextures, SolidBlockBlanksAndInkedGlyphs) {
  for (const SHEET& s : sheets()) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.cell(219), std::vector<uint8_t>(64 * s.cell_h, 255));
    for (int code : {0, 32, 255}) EXPECT_EQ(s.cell(code), std::vector<uint8_t>(64 * s.cell_h, 0)) << code;
    for (int code = 0; code < 256; ++code)
      if (!is_blank(code)) {
        EXPECT_GE(s.ink(code), 16) << "glyph " << code << " has (almost) no ink";
      }
  }
}

TEST_F(FontTextures, GlyphsAreDistinct) {
  // A wrong code point mapping shows up as two codes with one picture.
  for (const SHEET& s : sheets()) {
    SCOPED_TRACE(s.name);
    std::map<std::string, int> seen;  // a cell's texels, as bytes
    for (int code = 1; code < 255; ++code) {
      if (code == 32) continue;
      const std::vector<uint8_t> cell = s.cell(code);
      auto [it, fresh] = seen.emplace(std::string(cell.begin(), cell.end()), code);
      EXPECT_TRUE(fresh) << "glyphs " << it->second << " and " << code << " look the same";
    }
  }
}

TEST_F(FontTextures, BoxDrawingArmsMeetTheEdgesAlike) {
  for (const SHEET& s : sheets()) {
    SCOPED_TRACE(s.name);
    // The edge texels of every arm of one style on one side, and the
    // opposite side's for the same style, must be the same.
    std::map<std::pair<int, int>, std::vector<bool>> profile;  // (side, style)
    for (const auto& [code, arms] : box_arms()) {
      for (int side = 0; side < 4; ++side) {
        int style = arms[side] - '0';
        std::vector<bool> e = edge(s, code, side);
        EXPECT_EQ(runs(e), style) << "glyph " << code << " side " << side;
        if (style == 0) continue;
        auto [it, fresh] = profile.emplace(std::make_pair(side, style), e);
        EXPECT_TRUE(fresh || it->second == e) << "glyph " << code << " side " << side << " is off the line";
      }
    }
    for (int style = 1; style <= 2; ++style) {
      EXPECT_EQ(profile[std::make_pair(0, style)], profile[std::make_pair(1, style)]) << "vertical " << style;
      EXPECT_EQ(profile[std::make_pair(2, style)], profile[std::make_pair(3, style)]) << "horizontal " << style;
    }
  }
}

TEST_F(FontTextures, BoxDrawingArmsRunToTheCentre) {
  for (const SHEET& s : sheets()) {
    SCOPED_TRACE(s.name);
    for (const auto& [code, arms] : box_arms()) {
      for (int side = 0; side < 4; ++side) {
        if (arms[side] == '0') continue;
        // Every stroke of the arm runs inward from the edge at least a
        // third of the way (a double line's strokes may stop at the
        // crossing line's near stroke).
        std::vector<bool> e = edge(s, code, side);
        int length = side < 2 ? s.cell_h : 64;
        for (size_t at = 0; at < e.size(); ++at) {
          if (!e[at] || (at > 0 && e[at - 1])) continue;
          for (int d = 0; d < length / 3; ++d) {
            int i = static_cast<int>(at);
            int x = side < 2 ? i : side == 2 ? d : 63 - d;
            int y = side >= 2 ? i : side == 0 ? d : s.cell_h - 1 - d;
            ASSERT_GE(s.at(code, x, y), 128) << "glyph " << code << " side " << side << " breaks at " << d;
          }
        }
      }
    }
  }
}

TEST_F(FontTextures, HalfBlocksAndShades) {
  for (const SHEET& s : sheets()) {
    SCOPED_TRACE(s.name);
    int hh = s.cell_h / 2;
    struct HALF {
      int code, x0, y0, x1, y1;  // the inked rectangle
    } halves[] = {
        {220, 0, hh, 64, s.cell_h}, {221, 0, 0, 32, s.cell_h}, {222, 32, 0, 64, s.cell_h}, {223, 0, 0, 64, hh}};
    for (const HALF& b : halves)
      for (int y = 0; y < s.cell_h; ++y)
        for (int x = 0; x < 64; ++x) {
          bool in = x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
          ASSERT_EQ(s.at(b.code, x, y), in ? 255 : 0) << b.code << " at " << x << "," << y;
        }
    // Shades: a quarter, half and three quarters inked, in a pattern that
    // repeats within the cell across and down, so a shaded area shows no
    // seams between cells.
    const int shades[3] = {176, 177, 178};
    for (int i = 0; i < 3; ++i) {
      int code = shades[i];
      double share = static_cast<double>(s.ink(code)) / (64 * s.cell_h);
      EXPECT_NEAR(share, 0.25 * (i + 1), 0.02) << code;
      auto repeats = [&](int px, int py) {
        for (int y = 0; y < s.cell_h; ++y)
          for (int x = 0; x < 64; ++x)
            if (s.at(code, x, y) != s.at(code, (x + px) % 64, (y + py) % s.cell_h)) return false;
        return true;
      };
      bool across = false, down = false;
      for (int p = 2; p <= 32; p *= 2) {
        across = across || repeats(p, 0);
        down = down || repeats(0, p);
      }
      EXPECT_TRUE(across && down) << code;
    }
  }
}

// The inked box (alpha of at least half) of one glyph: columns x0..x1, rows
// y0..y1; x0 > x1 when there is no ink.
struct BOX {
  int x0 = 64, x1 = -1, y0 = 1 << 20, y1 = -1;
};

BOX ink_box(const SHEET& s, int code) {
  BOX b;
  for (int y = 0; y < s.cell_h; ++y)
    for (int x = 0; x < 64; ++x)
      if (s.at(code, x, y) >= 128) {
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

TEST_F(FontTextures, HighResolutionLettersFillTheSquareCells) {
  // In the 80 x 50 mode's square cells the high-resolution letters are as
  // solid as the classic ones: a capital H about 85 % of the cell wide and
  // 70 % high, capitals and descenders inside the cell.
  const SHEET& s = sheets()[2];
  BOX h = ink_box(s, 'H');
  EXPECT_NEAR((h.x1 - h.x0 + 1) / 64.0, 0.85, 0.03);
  EXPECT_NEAR((h.y1 - h.y0 + 1) / 64.0, 0.70, 0.03);
  BOX p = ink_box(s, 'p');
  EXPECT_GT(p.y1, h.y1 + 8) << "the descender of p reaches below the line";
  EXPECT_LE(p.y1, 62);
  EXPECT_GE(h.y0, 1);
  // Glyphs wider or taller than the cell are squeezed into it, not cut:
  // no glyph touches the left or right edge, and accents stay above their
  // capitals.
  for (int code = 1; code < 255; ++code) {
    if (code >= 176 && code <= 223) continue;  // shades, box drawing and blocks run to the edges
    BOX b = ink_box(s, code);
    if (b.x0 > b.x1) continue;
    EXPECT_TRUE(b.x0 > 0 && b.x1 < 63) << "glyph " << code << " runs to the side of its cell";
  }
  for (int code : {142, 143, 144, 153, 154, 165})  // Ä Å É Ö Ü Ñ
    EXPECT_LT(ink_box(s, code).y0, h.y0) << "glyph " << code << " lost its accent";
}

TEST_F(FontTextures, LowResolutionGlyphsArePixelBlocks) {
  // The classic look: each source pixel is an 8 x 8 block, fully on or off.
  for (const SHEET& s : sheets()) {
    if (!s.low) continue;
    SCOPED_TRACE(s.name);
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        uint8_t a = s.alpha[static_cast<size_t>(y) * s.w + x];
        uint8_t corner = s.alpha[static_cast<size_t>(y / 8 * 8) * s.w + x / 8 * 8];
        ASSERT_TRUE((a == 0 || a == 255) && a == corner) << x << "," << y;
      }
  }
}

}  // namespace
