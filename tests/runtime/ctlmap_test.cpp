/*
 * Checks how two control rows, one driving a single button and one driving four, become key and
 * pad bindings, and how they are kept in a map file. The fixture installs the rows with their
 * defaults and a file path; ctlmap_load fills the rows from that file or from the defaults, and
 * apply puts a row into force, which shows after the next input_poll. The tests press scripted
 * keys and pads, or alter the encoded bytes and look at the rows that come back.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "input_fixture.h"
#include "runtime/ctlmap.h"
#include "test_user_files.h"

namespace {

struct CtlmapTest : InputTest {
  T_GLYX_CTLMAP_ROW defaults[2];
  T_GLYX_CTLMAP_ROW rows[2];
  std::filesystem::path file;
  int pad = 0;

  void SetUp() override {
    pad_fake_reset();
    for (int i = 0; i < PAD_PORTS; ++i) pad_fake_plug(i, true);
    start(8, true);
    defaults[0].set(2, "Fire", false);
    // A single row holds key and pad codes, a group row holds scheme numbers in the same slots.
    // Slots not assigned here stay at -1, bound to nothing.
    defaults[0].key[0] = KEY_F11;
    defaults[0].pad[0] = 14;
    defaults[1].set(4, "Move", true);
    defaults[1].key[0] = 0;
    defaults[1].key[1] = 2;
    defaults[1].pad[0] = 0;
    defaults[1].pad[1] = 2;
    file = std::filesystem::temp_directory_path() /
           ("glyx-ctlmap-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".map");
    std::filesystem::remove(file);
    ctlmap_install(2, rows, defaults, file.string());
    // The lambda handed over below captures nothing, so it reaches pad through a static. That is
    // pointed anew in each SetUp, as each test has its own fixture object.
    static int* source = nullptr;
    source = &pad;
    ctlmap_set_pad_source([] { return *source; });
  }
  void TearDown() override {
    std::filesystem::remove(file);
    // Takes back the pointers to rows and defaults before the fixture that owns them is destroyed.
    ctlmap_install(0, nullptr, nullptr, "");
    ctlmap_set_pad_source(nullptr);
    InputTest::TearDown();
  }

  std::vector<uint8_t> image(const T_GLYX_CTLMAP_ROW* src, int n) {
    std::vector<uint8_t> out(n * CTLMAP_ROW_BYTES);
    for (int i = 0; i < n; ++i) ctlmap_encode(src[i], out.data() + i * CTLMAP_ROW_BYTES);
    return out;
  }
  void write(const std::vector<uint8_t>& bytes) {
    // The unnamed stream closes at the end of the statement, so the file is complete when
    // ctlmap_load reads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  bool same(const T_GLYX_CTLMAP_ROW& a, const T_GLYX_CTLMAP_ROW& b) {
    return !std::strcmp(a.name, b.name) && a.first == b.first && a.group == b.group &&
           !std::memcmp(a.key, b.key, sizeof a.key) && !std::memcmp(a.pad, b.pad, sizeof a.pad);
  }
  // Sets all keys and pads, so nothing from an earlier call is still held. Key codes start at 1,
  // which lets 0 mean no key.
  bool held_after(int key, uint16_t pad_bits, int button, int port = 0) {
    for (int k = 1; k <= INPUT_KEY_LAST; ++k) input_script_key(k, k == key);
    for (int i = 0; i < PAD_PORTS; ++i) pad_fake_set(i, buttons(i == port ? pad_bits : 0));
    input_poll(0.016f);
    return input_button_held(button);
  }
};

}  // namespace

TEST_F(CtlmapTest, SingleRowBindsKeyAndPadButtonOnSelectedPad) {
  pad = 2;
  defaults[0].apply();
  EXPECT_TRUE(held_after(KEY_F11, 0, 2));
  EXPECT_TRUE(held_after(0, PAD_BUTTON_A, 2, 2));
  EXPECT_FALSE(held_after(0, PAD_BUTTON_A, 2, 0));
  // Applying again replaces, and a slot of -1 binds nothing.
  T_GLYX_CTLMAP_ROW r = defaults[0];
  r.key[0] = -1;
  r.pad[1] = 9;  // right trigger
  r.apply();
  EXPECT_FALSE(held_after(KEY_F11, 0, 2));
  T_PAD_STATE s;
  s.right_trigger = 255;
  pad_fake_set(2, s);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(2));
}

TEST_F(CtlmapTest, GroupRowBindsSchemesToFourButtons) {
  defaults[1].apply();
  // The four buttons run up, down, left, right from first, so 4 is up and 7 is right.
  EXPECT_TRUE(held_after(KEY_UP, 0, 4));
  EXPECT_TRUE(held_after(KEY_W, 0, 4));
  EXPECT_TRUE(held_after(1, 0, 6));  // A: left
  EXPECT_TRUE(held_after(0, PAD_BUTTON_DPAD_RIGHT, 7));
  T_PAD_STATE s;
  s.thumb_ly = -30000;  // pushed down
  pad_fake_set(0, s);
  input_poll(0.016f);
  EXPECT_TRUE(input_button_held(5));
  EXPECT_FALSE(input_button_held(4));
}

TEST_F(CtlmapTest, LoadTakesAValidFileWhateverItsNames) {
  T_GLYX_CTLMAP_ROW mine[2] = {defaults[0], defaults[1]};
  mine[0].key[1] = -1;
  mine[0].key[0] = KEY_SPACE;
  mine[1].pad[2] = 3;
  std::vector<uint8_t> bytes = image(mine, 2);
  std::memset(bytes.data(), 'N', CTLMAP_NAME_BYTES);  // no terminator in the file
  write(bytes);
  ctlmap_load();
  EXPECT_EQ(rows[0].key[0], KEY_SPACE);
  EXPECT_EQ(rows[1].pad[2], 3);
  EXPECT_STREQ(rows[0].name, "Fire");
}

TEST_F(CtlmapTest, FaultyFilesGiveTheDefaults) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
      {"one byte long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"key 0", [](std::vector<uint8_t>& b) { std::memset(b.data() + 36, 0, 4); }},
      {"key 227",
       [](std::vector<uint8_t>& b) {
         // Offset 36 is the first key slot, after 32 bytes of name and 4 of first. The low byte
         // comes first.
         b[36] = 227;
         b[37] = b[38] = b[39] = 0;
       }},
      {"pad code 24",
       [](std::vector<uint8_t>& b) {
         b[48] = 24;
         b[49] = b[50] = b[51] = 0;
       }},
      {"group scheme 4",
       [](std::vector<uint8_t>& b) {
         // Rows are 64 bytes, so 64 + 52 is the second pad slot of the group row. Scheme 3 is
         // accepted in a pad slot, 4 is one too many.
         b[64 + 52] = 4;
         b[65 + 52] = b[66 + 52] = b[67 + 52] = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T_GLYX_CTLMAP_ROW mine[2] = {defaults[0], defaults[1]};
    // A valid change that must not survive: a fault in either row gives the defaults for both.
    mine[0].key[0] = KEY_SPACE;
    std::vector<uint8_t> bytes = image(mine, 2);
    c.spoil(bytes);
    write(bytes);
    rows[0] = T_GLYX_CTLMAP_ROW{};
    ctlmap_load();
    EXPECT_TRUE(same(rows[0], defaults[0]));
    EXPECT_TRUE(same(rows[1], defaults[1]));
  }
  std::filesystem::remove(file);
  rows[1] = T_GLYX_CTLMAP_ROW{};
  ctlmap_load();
  EXPECT_TRUE(same(rows[1], defaults[1]));
}

TEST_F(CtlmapTest, AMapThatIsNoFileGivesTheDefaults) {
  each_not_a_file(file.string(), [&](NOT_A_FILE) {
    rows[0] = T_GLYX_CTLMAP_ROW{};
    ctlmap_load();
    EXPECT_TRUE(same(rows[0], defaults[0]));
  });
}

TEST_F(CtlmapTest, FileNeverChoosesTheButtonsARowDrivesNorItsName) {
  T_GLYX_CTLMAP_ROW hostile[2] = {defaults[0], defaults[1]};
  // Swapped names would label each action with the other's keys.
  std::strcpy(hostile[0].name, "Move");
  std::strcpy(hostile[1].name, "Fire");
  hostile[0].first = 9999;
  hostile[0].group = 1;  // a single row turned into a group: its key 57 is no scheme
  hostile[0].key[0] = 3;
  hostile[1].first = -50;
  hostile[1].group = 0;
  write(image(hostile, 2));
  ctlmap_load();
  EXPECT_EQ(rows[0].first, 2);
  EXPECT_EQ(rows[0].group, 0);
  EXPECT_EQ(rows[0].key[0], 3);  // key code 3 ("C") is a valid single-row key
  EXPECT_EQ(rows[1].first, 4);
  EXPECT_EQ(rows[1].group, 1);
  EXPECT_STREQ(rows[0].name, "Fire");
  EXPECT_STREQ(rows[1].name, "Move");
  for (const T_GLYX_CTLMAP_ROW& r : rows) r.apply();
  input_poll(0.016f);  // a stray first button would write outside the array here
}

TEST_F(CtlmapTest, SaveWritesLittleEndianRowsThatLoadBack) {
  rows[0] = defaults[0];
  rows[1] = defaults[1];
  rows[0].pad[2] = 23;
  ASSERT_TRUE(ctlmap_save());
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), size_t(2 * CTLMAP_ROW_BYTES));
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data()), "Fire");
  // Offset 32 holds first, 40 the second key slot, 56 the third pad slot (48 + 2 * 4), and 64 + 60
  // the group flag of the second row.
  const uint8_t first[4] = {2, 0, 0, 0}, none[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(bytes.data() + 32, first, 4), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 40, none, 4), 0);
  EXPECT_EQ(bytes[56], 23);
  EXPECT_EQ(bytes[64 + 60], 1);
  T_GLYX_CTLMAP_ROW saved = rows[0];
  // Cleared so that the old contents cannot pass for loaded ones. Pad code 23 is not in the
  // defaults either, so it must come from the file.
  rows[0] = T_GLYX_CTLMAP_ROW{};
  ctlmap_load();
  EXPECT_TRUE(same(rows[0], saved));
}
