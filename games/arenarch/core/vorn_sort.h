// The stable exchange sort every ranking uses: an element passes its
// neighbour only when strictly better; a pass that moves nothing ends it.
#pragma once
#include <cstdint>

// better(i, j): element i ranks strictly above element j; swap(i, j)
// exchanges them.
template <typename Better, typename Swap>
void vorn_exchange_sort(int32_t n, Better better, Swap swap) {
  for (int32_t end = n; end > 1; --end) {
    bool moved = false;
    for (int32_t j = 0; j + 1 < end; ++j) {
      if (!better(j + 1, j)) continue;
      swap(j, j + 1);
      moved = true;
    }
    if (!moved) break;
  }
}
