// The player's items, owned and kept sorted.
#pragma once
#include <cstdint>
#include <vector>

#include "games/mazeburst/core/kx_item.h"

struct T_KX_INVENTORY {
  std::vector<T_KX_ITEM*> items;

  T_KX_INVENTORY() = default;
  T_KX_INVENTORY(const T_KX_INVENTORY&) = delete;
  T_KX_INVENTORY& operator=(const T_KX_INVENTORY&) = delete;
  ~T_KX_INVENTORY() { delete_all(); }

  // By class; valued upgrades by sort key (+ value for kinds 0-10), after
  // equal keys; other classes by name byte by byte, before equal names.
  // Takes ownership.
  void insert_sorted(T_KX_ITEM* item);
  void remove_nulls();
  // False when no item has the class; else the first and last index of it.
  bool find_class_range(int32_t cls, int32_t& first, int32_t& last) const;
  void delete_all();
  int32_t size() const { return static_cast<int32_t>(items.size()); }
};
