#include <gtest/gtest.h>

#include <string>

#include "runtime/temp_dir.h"
#include "vorn_fixture.h"

// The fuzz seeds are written by fuzz/vorn_seeds.py from the byte layout
// alone; the codec must read them, accept them and write them back byte for
// byte.
TEST(VornSeeds, ScriptSeedsDecodeAndEncodeToTheirOwnBytes) {
  const std::string dir = std::string(GLYX_SOURCE_DIR) + "/fuzz/corpus/vorn_payload_fuzz/";
  for (const char* name : {"fresh_empty_lists", "full_tournament", "short_career"}) {
    SCOPED_TRACE(name);
    const std::string text = read_all(dir + name + ".bin");
    ASSERT_GT(text.size(), size_t(VORN_PAYLOAD_LISTS_AT));
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    auto c = std::make_unique<T_VORN_CAREER>();
    T_VORN_SAVE_RESULT r = decode_bytes(bytes, *c);
    ASSERT_TRUE(r.ok) << r.kind << " " << r.code;
    r = vorn_validate_career(*c);
    ASSERT_TRUE(r.ok) << r.kind << " " << r.code;
    T_GLYX_SAVE_HEAD head;
    head.decode(bytes.data());
    std::vector<uint8_t> again;
    ASSERT_EQ(vorn_encode_payload(head, c->player, c->block, c->holdings, vorn_wire_out_buffer(&again)), 0);
    EXPECT_EQ(again, bytes);
  }
}
