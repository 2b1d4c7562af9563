// Careers for the core tests: a valid new-game career, payload bytes and
// small helpers around the codec.
#pragma once
#include <allegro5/allegro.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_state.h"
#include "runtime/rng.h"
#include "runtime/save.h"
#include "vorn_item_fixture.h"

// The core fixtures' weapons have grip colour 1.
inline T_VORN_WEAPON fixture_weapon(int32_t type, int32_t material, int32_t condition) {
  return vorn_fixture_weapon(type, material, condition, 1);
}

// A career as a new game leaves it, with the offers filled by hand: one
// owned weapon equipped, a few store items, a kind-6 offer with a generated
// opponent and a bracket offer of a table shape.
inline void fixture_new_career(T_VORN_CAREER& c) {
  c = T_VORN_CAREER{};
  T_VORN_FIGHTER& p = c.player;
  for (int32_t& s : p.stats) s = 200;
  p.stats[VORN_LUCK] = 260;
  p.traits[VORN_TRAIT_MERCANTILE] = 1;
  p.base_hp = 100;
  p.max_hp = p.hp = 300;
  p.weapon_index = 0;
  p.fg = al_map_rgb(255, 255, 87);
  p.bg = al_map_rgb(0, 0, 171);
  std::strcpy(p.name, "Brannoc");
  T_VORN_GAME_BLOCK& b = c.block;
  b.version = 1;
  b.day = 1;
  b.money = 1000;
  b.days_to_tournament = 10;
  b.challenge_cooldown = -1;
  b.challenge_level = 1;
  b.champion_day = -1;
  for (int32_t i = 0; i < VORN_OFFER_COUNT; ++i) {
    b.offers[i].kind = VORN_MATCH_FREE_FOR_ALL;
    b.offers[i].fighters = 4 + i;
  }
  T_VORN_MATCH& bracket = b.offers[2];
  bracket.kind = VORN_MATCH_BRACKET;
  bracket.fighters = 16;
  bracket.rounds = 3;
  bracket.group_size = 2;
  bracket.eliminated_per_group = 1;
  bracket.final_size = 4;
  T_VORN_MATCH& challenge = b.offers[6];
  challenge.kind = VORN_MATCH_CHALLENGED;
  challenge.fighters = 2;
  rng_reset_all();
  rng_seed_on(RNG_STREAM_DEFAULT, 77);
  challenge.opponent.generate(VORN_MATCH_CHALLENGED, 1, 1);
  c.holdings.weapons.push_back(fixture_weapon(0, 0, 3));
  p.weapon = c.holdings.weapons[0];
  c.holdings.enhancers.push_back(vorn_fixture_enhancer(0, 1));
  c.holdings.cheap.push_back(fixture_weapon(16, 0, 2));
  c.holdings.standard.push_back(fixture_weapon(2, 1, 4));
  c.holdings.rare.push_back(fixture_weapon(9, 13, 5));
  c.holdings.store_enhancers.push_back(vorn_fixture_enhancer(-1, 0));
}

inline void fixture_commit(T_VORN_CAREER& c) {
  T_VORN_STATE& s = vorn();
  s.player = c.player;
  s.block = c.block;
  s.holdings = c.holdings;
}

// The payload of the career in vorn(), as the save file holds it.
inline std::vector<uint8_t> encode_state() {
  T_GLYX_SAVE_HEAD head;
  head.set_magic("VORN");
  head.set_label(vorn().player.name);
  std::vector<uint8_t> bytes;
  vorn_encode_payload(head, vorn().player, vorn().block, vorn().holdings, vorn_wire_out_buffer(&bytes));
  return bytes;
}

inline std::vector<uint8_t> encode_career(const T_VORN_CAREER& c) {
  T_GLYX_SAVE_HEAD head;
  head.set_magic("VORN");
  std::vector<uint8_t> bytes;
  vorn_encode_payload(head, c.player, c.block, c.holdings, vorn_wire_out_buffer(&bytes));
  return bytes;
}

inline T_VORN_SAVE_RESULT decode_bytes(const std::vector<uint8_t>& bytes, T_VORN_CAREER& c) {
  T_VORN_BUFFER_IN buf{bytes.data(), bytes.size(), 0};
  T_VORN_WIRE_IN in = vorn_wire_in_buffer(&buf);
  return vorn_decode_payload(in, c);
}

inline int32_t get_i32_at(const std::vector<uint8_t>& b, size_t at) {
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

inline void set_i32_at(std::vector<uint8_t>& b, size_t at, int32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(uint32_t(v) >> (8 * k));
}

// A valid container around arbitrary payload bytes: save_close's code.
inline int32_t write_payload_file(const std::string& path, const std::vector<uint8_t>& payload) {
  if (save_open_write(path.c_str()) != 0) return -1;
  if (!payload.empty() && save_write(payload.data(), uint32_t(payload.size())) != 1) {
    save_abort();
    return -2;
  }
  return save_close();
}
