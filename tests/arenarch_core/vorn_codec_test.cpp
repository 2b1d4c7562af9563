#include <gtest/gtest.h>

#include <cstring>

#include "vorn_fixture.h"

namespace {

// Payload bytes where every byte of the player, the block and one record of
// each list differs from its neighbours; decoding and encoding them again
// must give them back, so a field the codec skips or moves shows up.
std::vector<uint8_t> patterned_payload() {
  T_VORN_CAREER c;
  fixture_new_career(c);
  std::vector<uint8_t> bytes = encode_career(c);
  for (size_t i = VORN_PAYLOAD_PLAYER_AT; i < size_t(VORN_PAYLOAD_LISTS_AT); ++i) bytes[i] = uint8_t(i * 7 + 3);
  // The block's version, and the two times as plain floats: they pass
  // through double in memory.
  set_i32_at(bytes, VORN_PAYLOAD_BLOCK_AT, 1);
  const float play = 3725.5f, battle = 61.25f;
  uint32_t u;
  std::memcpy(&u, &play, 4);
  set_i32_at(bytes, VORN_PAYLOAD_BLOCK_AT + 228, int32_t(u));
  std::memcpy(&u, &battle, 4);
  set_i32_at(bytes, VORN_PAYLOAD_BLOCK_AT + 232, int32_t(u));
  size_t at = VORN_PAYLOAD_LISTS_AT;
  for (int list = 0; list < 6; ++list) {
    const size_t n = (list == 1 || list == 5) ? VORN_ENHANCER_BYTES : VORN_WEAPON_BYTES;
    EXPECT_EQ(get_i32_at(bytes, at), 1);
    for (size_t k = 0; k < n; ++k) bytes[at + 4 + k] = uint8_t(at + k * 13);
    at += 4 + n;
  }
  return bytes;
}

}  // namespace

TEST(VornCodec, RecordSizesOnFile) {
  T_VORN_CAREER c;
  fixture_new_career(c);
  c.holdings = T_VORN_HOLDINGS{};
  // A fresh career with empty lists: the lists start at 32,486 and are six
  // zero counts.
  const std::vector<uint8_t> bytes = encode_career(c);
  ASSERT_EQ(bytes.size(), size_t(32486 + 24));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(get_i32_at(bytes, 32486 + 4 * k), 0);
  c.holdings.weapons.resize(2);
  c.holdings.enhancers.resize(3);
  EXPECT_EQ(encode_career(c).size(), size_t(32486 + 24 + 2 * 52 + 3 * 12));
}

TEST(VornCodec, DecodeThenEncodeGivesTheSameBytes) {
  const std::vector<uint8_t> bytes = patterned_payload();
  T_VORN_CAREER c;
  ASSERT_TRUE(decode_bytes(bytes, c).ok);
  T_GLYX_SAVE_HEAD head;
  head.decode(bytes.data());
  std::vector<uint8_t> again;
  ASSERT_EQ(vorn_encode_payload(head, c.player, c.block, c.holdings, vorn_wire_out_buffer(&again)), 0);
  ASSERT_EQ(again.size(), bytes.size());
  for (size_t i = VORN_PAYLOAD_VERSION_AT; i < bytes.size(); ++i) ASSERT_EQ(again[i], bytes[i]) << "payload byte " << i;
  EXPECT_EQ(c.block.play_seconds, 3725.5);
  EXPECT_EQ(c.block.battle_seconds, 61.25);
}

TEST(VornCodec, FieldsSitAtTheirPayloadOffsets) {
  T_VORN_CAREER c;
  fixture_new_career(c);
  c.player.stats[VORN_STR] = 1111;
  c.player.reserved[1] = -77;
  c.block.day = 2222;
  c.block.money = 3333;
  c.block.reserved = 4444;
  c.block.pad[2] = 0x5a;
  c.block.offers[0].kind = 7;
  c.block.offers[0].roster_seed = 0xfffffffe;
  c.block.tournament.roster[0].stats[VORN_STR] = 5555;
  c.block.tournament.roster[63].name[0] = 'Z';
  c.block.play_seconds = 1.0 / 3.0;
  c.holdings.weapons[0].pad = 0x77;
  const std::vector<uint8_t> b = encode_career(c);
  struct {
    size_t at;
    int32_t value;
  } const cases[] = {
      {6570, 1},              // version
      {6574, 1111},           // player STR
      {6574 + 108, -77},      // the player's second reserved i32
      {6878, 1},              // the block's own version
      {7026, 2222},           // day
      {7030, 3333},           // money
      {6878 + 208, 4444},     // reserved
      {7118, 7},              // offer 0 kind
      {7118 + 428, -2},       // offer 0 roster seed, as a bit pattern
      {13030, 5555},          // tournament roster entry 0 STR
      {32486, 1},             // owned weapons count
      {32486 + 4 + 44, 400},  // owned weapon 0 price
  };
  for (const auto& k : cases) EXPECT_EQ(get_i32_at(b, k.at), k.value) << "offset " << k.at;
  EXPECT_EQ(std::memcmp(&b[6854], "Brannoc", 8), 0);
  EXPECT_EQ(b[6878 + 239], 0x5a);
  EXPECT_EQ(b[13030 + 63 * 304 + 280], 'Z');
  EXPECT_EQ(b[32486 + 4 + 51], 0x77);
  // The time goes out as f32 and comes back as exactly that f32.
  float written;
  const uint32_t u = uint32_t(get_i32_at(b, 6878 + 228));
  std::memcpy(&written, &u, 4);
  EXPECT_EQ(written, float(1.0 / 3.0));
  T_VORN_CAREER back;
  ASSERT_TRUE(decode_bytes(b, back).ok);
  EXPECT_EQ(back.block.play_seconds, double(float(1.0 / 3.0)));
  EXPECT_EQ(back.block.offers[0].roster_seed, 0xfffffffeu);
}
