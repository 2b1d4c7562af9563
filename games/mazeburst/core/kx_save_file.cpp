// Save files through the save container; the snapshot and the commit.
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_save.h"
#include "runtime/save.h"

namespace {

// Moves a run between the game, a plain record and a file. kx_save_snapshot copies the run by
// value, kx_save_write_file and kx_save_read_file pass a record through the codec, and
// kx_save_commit puts one back. The sink and source carry no context because the container's calls
// take no handle, so a file must be open before the codec runs.
T_KX_BYTE_SINK container_sink() {
  return {nullptr, [](void*, const uint8_t* data, uint32_t size) { return save_write(data, size) == 1; }};
}

T_KX_BYTE_SOURCE container_source() {
  return {nullptr, [](void*, uint8_t* data, uint32_t size) { return save_read(data, size) == 1; }};
}

}  // namespace

T_KX_SAVE_DATA kx_save_snapshot(const T_KX_GAME& game) {
  T_KX_SAVE_DATA d;
  d.profile = game.profile;
  // The assignment above also copied pointers to the game's live items. They are cleared so the
  // record can outlive the inventory; the items follow by value, with their slots.
  d.profile.gear = d.profile.special = nullptr;
  for (T_KX_ITEM*& w : d.profile.weapons) w = nullptr;
  for (T_KX_ITEM*& u : d.profile.upgrades) u = nullptr;
  d.profile.owns_items = 0;
  d.rewards = game.level.rewards;
  d.accuracy_target = game.level.accuracy_target;
  d.beast_target = game.level.beast_target;
  d.energy_target = game.level.energy_target;
  d.weapon_target = game.level.weapon_target;
  d.challenge_ids = game.level.challenge_ids;
  d.items.reserve(game.inventory.items.size());
  for (const T_KX_ITEM* item : game.inventory.items)
    if (item) d.items.push_back(*item);
  return d;
}

T_KX_SAVE_RESULT kx_save_write_file(const std::string& path, const T_GLYX_SAVE_HEAD& head, const T_KX_SAVE_DATA& data,
                                    bool new_file) {
  const int32_t open = new_file ? save_open_write_new(path.c_str()) : save_open_write(path.c_str());
  if (open != 0) return {KX_SAVE_OPEN_FAILED, open};
  T_KX_SAVE_RESULT r = kx_save_encode(container_sink(), head, data);
  if (!r.ok()) {
    save_abort();
    return r;
  }
  const int32_t close = save_close();
  // A taken name is told apart from other close failures so the caller can choose another number,
  // and needs no abort here.
  if (close == SAVE_CLOSE_TAKEN) return {KX_SAVE_NAME_TAKEN, 0};
  if (close != 0) {
    save_abort();  // a close that failed may leave the temporary file open
    return {KX_SAVE_WRITE_FAILED, KX_SAVE_CLOSE_CODE};
  }
  return {};
}

T_KX_SAVE_RESULT kx_save_read_file(const std::string& path, T_KX_SAVE_DATA* data) {
  if (int32_t code = save_open_read(path.c_str()); code != 0) return {KX_LOAD_OPEN_FAILED, code};
  // Filled in place of the caller's record, which changes only after both the decode and the close
  // succeed.
  T_KX_SAVE_DATA d;
  T_KX_SAVE_RESULT r = kx_save_decode(container_source(), &d);
  if (!r.ok()) {
    save_abort();
    return r;
  }
  if (save_close() != 0) return {KX_LOAD_CORRUPT, KX_SAVE_CLOSE_CODE};
  *data = std::move(d);
  return {};
}

void kx_save_commit(T_KX_GAME& game, const T_KX_SAVE_DATA& data) {
  T_KX_PROFILE& p = game.profile;
  p = data.profile;
  p.owns_items = 0;
  // Cleared before delete_all below, so the profile holds no pointer to an item being deleted.
  p.gear = p.special = nullptr;
  for (T_KX_ITEM*& w : p.weapons) w = nullptr;
  for (T_KX_ITEM*& u : p.upgrades) u = nullptr;
  game.level.rewards = data.rewards;
  game.level.accuracy_target = data.accuracy_target;
  game.level.beast_target = data.beast_target;
  game.level.energy_target = data.energy_target;
  game.level.weapon_target = data.weapon_target;
  game.level.challenge_ids = data.challenge_ids;

  game.inventory.delete_all();
  game.inventory.items.reserve(data.items.size());
  for (const T_KX_ITEM& saved : data.items) {
    // One new object serves both lists: the inventory holds it, and an equipped item's profile
    // slot points to the same address. Validation has already refused two items in one slot, so no
    // link is overwritten.
    T_KX_ITEM* item = new T_KX_ITEM(saved);
    game.inventory.items.push_back(item);
    if (item->slot < 0) continue;
    switch (item->item_class) {
      case KX_CLASS_GEAR: p.gear = item; break;
      case KX_CLASS_WEAPON:
        if (item->slot < KX_WEAPON_SLOTS) p.weapons[item->slot] = item;
        break;
      case KX_CLASS_SPECIAL: p.special = item; break;
      case KX_CLASS_UPGRADE:
        if (item->slot < KX_UPGRADE_SLOTS) p.upgrades[item->slot] = item;
        break;
      default: break;
    }
  }
}
