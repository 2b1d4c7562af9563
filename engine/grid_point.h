// Integer cell points and float positions on a grid.
#pragma once
#include <cstdint>

struct T_GLYX_POINT {
  int32_t x = 0, y = 0;
  void set(int32_t nx, int32_t ny) {
    x = nx;
    y = ny;
  }
};

struct T_GLYX_POINTF {
  float x = 0.0f, y = 0.0f;
  void set(float nx, float ny) {
    x = nx;
    y = ny;
  }
};
