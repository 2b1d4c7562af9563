/*
 * Owns item pointers in one vector ordered by class, so the items of a class lie side by side.
 * Each new item is placed by a pairwise order, and the class range search relies on that to find
 * its block in one scan. Null entries may stand in the list: both steps test for them before
 * reading an item.
 */
#include "games/mazeburst/core/kx_inventory.h"

#include <algorithm>
#include <cstring>

#include "games/mazeburst/core/kx_item_tables.h"

namespace {

int64_t upgrade_key(const T_KX_ITEM& item) {
  if (item.kind < 0 || item.kind >= KX_UPGRADE_KINDS) return 0;
  int64_t key = KX_UPGRADE_TABLE[item.kind].sort_key;
  if (item.kind < KX_VALUED_KINDS) key += item.variant;
  return key;
}

// True when a new item goes before the existing one.
bool goes_before(const T_KX_ITEM& added, const T_KX_ITEM& there) {
  if (added.item_class != there.item_class) return added.item_class < there.item_class;
  if (added.item_class == KX_CLASS_UPGRADE) return upgrade_key(added) < upgrade_key(there);
  return std::strncmp(added.name, there.name, KX_ITEM_NAME_BYTES) <= 0;
}

}  // namespace

void T_KX_INVENTORY::insert_sorted(T_KX_ITEM* item) {
  auto at = std::find_if(items.begin(), items.end(),
                         [&](const T_KX_ITEM* there) { return there && goes_before(*item, *there); });
  items.insert(at, item);
}

// Closes gaps only: the remaining pointers keep their order, and nothing is deleted here.
void T_KX_INVENTORY::remove_nulls() { items.erase(std::remove(items.begin(), items.end(), nullptr), items.end()); }

bool T_KX_INVENTORY::find_class_range(int32_t cls, int32_t& first, int32_t& last) const {
  int32_t n = size();
  for (int32_t i = 0; i < n; ++i) {
    if (!items[size_t(i)] || items[size_t(i)]->item_class != cls) continue;
    int32_t j = i;
    while (j + 1 < n && items[size_t(j + 1)] && items[size_t(j + 1)]->item_class == cls) ++j;
    // A null entry ends the run. Classes 0, 1, 1, 3 give 1 and 2 for class 1.
    first = i;
    last = j;
    return true;
  }
  return false;
}

void T_KX_INVENTORY::delete_all() {
  for (T_KX_ITEM* item : items) delete item;
  items.clear();
}
