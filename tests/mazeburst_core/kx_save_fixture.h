// Runs to save and payloads to refuse, for the save codec's tests.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_save.h"
#include "kx_fixture.h"
#include "runtime/save.h"

// Payload offsets of a version 5 file.
constexpr size_t KX_AT_VERSION = 6570;
constexpr size_t KX_AT_PROFILE = 6574;
constexpr size_t KX_AT_REWARDS = 7230;
constexpr size_t KX_AT_TARGETS = 7678;  // accuracy, beast, energy, weapon
constexpr size_t KX_AT_IDS = 7694;
constexpr size_t KX_AT_COUNT = 7706;
constexpr size_t KX_AT_ITEMS = 7710;

inline T_KX_ITEM* kx_new_item(int cls, int kind, int maker, int variant) {
  T_KX_ITEM* i = new T_KX_ITEM;
  i->set(cls, kind, maker, variant);
  return i;
}

// A level-3 run: second-mount gear, two weapons, a special and upgrades.
inline void kx_level3_run(T_KX_GAME& game) {
  rng_seed(2024);
  std::strcpy(game.profile.name, "Tess");
  game.new_run(KX_SKILL_NORMAL, 5 * 3600 * 120 + 7, 9, nullptr);
  T_KX_INVENTORY& inv = game.inventory;
  T_KX_ITEM* gear = kx_new_item(0, 6, 1, 0);
  T_KX_ITEM* laser = kx_new_item(1, 1, 7, 4);
  T_KX_ITEM* coil = kx_new_item(2, 2, 5, 0);
  T_KX_ITEM* life = kx_new_item(3, 3, 0, 25);
  T_KX_ITEM* goop = kx_new_item(3, 13, 0, 0);
  for (T_KX_ITEM* i : {gear, laser, coil, life, goop}) inv.insert_sorted(i);
  inv.insert_sorted(kx_new_item(3, 1, 0, 4));  // unequipped
  game.profile.equip(gear, 0);
  game.profile.equip(laser, 1);
  game.profile.equip(coil, 0);
  game.profile.equip(life, 0);
  game.profile.equip(goop, 7);
  for (int i = 0; i < 3; ++i) game.advance_level();
  game.roll_rewards();
}

inline std::vector<uint8_t> kx_payload(const T_KX_SAVE_DATA& data) {
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  head.set_label(data.profile.name);
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(kx_save_encode(kx_memory_sink(&bytes), head, data).ok());
  return bytes;
}

inline void kx_put_i32(std::vector<uint8_t>& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

inline int32_t kx_get_i32(const std::vector<uint8_t>& b, size_t at) {
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

// A valid container holding exactly these payload bytes.
inline void kx_write_container(const std::string& path, const std::vector<uint8_t>& payload) {
  ASSERT_EQ(save_open_write(path.c_str()), 0);
  if (!payload.empty()) {
    ASSERT_EQ(save_write(payload.data(), uint32_t(payload.size())), 1);
  }
  ASSERT_EQ(save_close(), 0);
}

// The payload of a container file.
inline std::vector<uint8_t> kx_read_container(const std::string& path) {
  std::vector<uint8_t> out;
  EXPECT_EQ(save_open_read(path.c_str()), 0);
  uint8_t b;
  while (save_read(&b, 1) == 1) out.push_back(b);
  save_close();
  return out;
}
