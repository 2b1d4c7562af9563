// Builds gxp page files byte by byte for reader tests.
#pragma once

#include "engine/page_file.h"
#include "engine/page_format.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

struct PageBytes {
  std::vector<uint8_t> b;

  PageBytes& raw(std::initializer_list<int> v) {
    for (int x : v) b.push_back(uint8_t(x));
    return *this;
  }
  PageBytes& u32(uint32_t v) {
    uint8_t t[4];
    page_put_u32(t, v);
    b.insert(b.end(), t, t + 4);
    return *this;
  }
  PageBytes& f32(float v) { return u32(page_float_to_bits(v)); }
  // Magic, flags, palette count, width, height.
  PageBytes& head(uint32_t flags, int32_t palette, int32_t w, int32_t h) {
    raw({'G', 'L', 'Y', 'X'});
    return u32(flags).u32(uint32_t(palette)).u32(uint32_t(w)).u32(uint32_t(h));
  }
  PageBytes& anim(int32_t fw, int32_t fh, int32_t count, float duration) {
    return u32(uint32_t(fw)).u32(uint32_t(fh)).u32(uint32_t(count)).f32(duration);
  }
  PageBytes& colour(float red, float green, float blue, float a = 1.0f) { return f32(red).f32(green).f32(blue).f32(a); }

  void save(const std::string& path) const {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
};

inline std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// An animation header printed as present, count, width, height, duration.
inline std::ostream& operator<<(std::ostream& o, const T_PAGE_ANIM& h) {
  return o << "{" << int(h.present) << ", " << h.frame_count << ", " << h.frame_width << ", " << h.frame_height << ", "
           << h.frame_duration << "}";
}

// A small valid page standing in for a file that must survive a failed write.
inline PageBytes old_page() {
  PageBytes p;
  p.head(PAGE_FLAG_INDEX8, 1, 1, 1).colour(0, 0, 0).raw({1, 'o', 1, 0, 1, 0});
  return p;
}
