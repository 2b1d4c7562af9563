#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "kx_save_fixture.h"
#include "runtime/temp_dir.h"
#include "test_user_files.h"

namespace {

class KxSaveTest : public KxTest {
 protected:
  TempDir dir;
  std::string path = dir.file("kx_0001.sav");
};

std::vector<uint8_t> profile_bytes(const T_KX_PROFILE& p) {
  std::vector<uint8_t> b(KX_PROFILE_BYTES);
  kx_profile_encode(p, b.data());
  return b;
}

TEST_F(KxSaveTest, ProfileRecordOffsetsAndRoundTrip) {
  KxGameScope game;
  kx_level3_run(*game);
  T_KX_PROFILE& p = game->profile;
  std::vector<uint8_t> b = profile_bytes(p);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[80])), "Tess");
  EXPECT_EQ(kx_get_i32(b, 264), 3);
  EXPECT_EQ(kx_get_i32(b, 276), 9);
  EXPECT_EQ(kx_get_i32(b, 312), p.speed);
  EXPECT_EQ(kx_get_i32(b, 404), p.cyborg_type);
  EXPECT_EQ(kx_get_i32(b, 408), p.layout[0]);
  EXPECT_EQ(kx_get_i32(b, 644), p.cyborgs[19]);
  float t;
  std::memcpy(&t, &b[648], 4);
  EXPECT_FLOAT_EQ(t, float(p.play_seconds()));
  EXPECT_EQ(kx_get_i32(b, 0), 1);   // gear
  EXPECT_EQ(kx_get_i32(b, 4), 1);   // weapon slot 0
  EXPECT_EQ(kx_get_i32(b, 8), 1);   // weapon slot 1
  EXPECT_EQ(kx_get_i32(b, 20), 0);  // upgrade slot 1 empty
  p.owns_items = 0;
  b = profile_bytes(p);
  b[654] = 1;
  T_KX_PROFILE back;
  kx_profile_decode(b.data(), &back);
  EXPECT_EQ(back.gear, nullptr);
  EXPECT_EQ(back.owns_items, 1);
  back.owns_items = 0;  // its pointers are null: nothing to delete either way
  b[654] = 0;
  for (int i = 0; i < 80; ++i) b[size_t(i)] = 0;
  EXPECT_EQ(profile_bytes(back), b);

  // Version 4: no highest-level word; the highest level becomes the level.
  std::vector<uint8_t> v4(b.begin(), b.begin() + 276);
  v4.insert(v4.end(), b.begin() + 280, b.end());
  ASSERT_EQ(v4.size(), size_t(KX_PROFILE_V4_BYTES));
  T_KX_PROFILE old;
  kx_profile_decode_v4(v4.data(), &old);
  EXPECT_EQ(old.highest_level, 3);
  EXPECT_EQ(old.bonus_life, p.bonus_life);
  EXPECT_EQ(old.play_ticks, back.play_ticks);
  EXPECT_EQ(old.cyborgs[19], p.cyborgs[19]);
}

TEST_F(KxSaveTest, PlayTimeSurvivesSaveAndLoad) {
  for (int64_t ticks : {int64_t(0), int64_t(1), int64_t(80) * 3600 * 120, int64_t(80) * 3600 * 120 + 1}) {
    T_KX_PROFILE p;
    p.play_ticks = ticks;
    std::vector<uint8_t> b = profile_bytes(p);
    T_KX_PROFILE q;
    float stored = kx_profile_decode(b.data(), &q);
    EXPECT_EQ(stored, float(double(ticks) / 120));
    EXPECT_NEAR(q.play_seconds(), p.play_seconds(), 1.0 / 64);  // the f32 of the file
    EXPECT_EQ(profile_bytes(q), b);
  }
}

TEST_F(KxSaveTest, FileLayoutMatchesTheHeadWriter) {
  KxGameScope game;
  kx_level3_run(*game);
  T_KX_SAVE_DATA data = kx_save_snapshot(*game);
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  head.set_label("Tess");
  head.preview[5].ch = 'Q';
  ASSERT_TRUE(kx_save_write_file(path, head, data).ok());
  std::vector<uint8_t> bytes = kx_read_container(path);
  const size_t n = game->inventory.items.size();
  ASSERT_EQ(bytes.size(), KX_AT_ITEMS + 56 * n);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "-KX-");
  EXPECT_EQ(kx_get_i32(bytes, KX_AT_VERSION), 5);
  EXPECT_EQ(kx_get_i32(bytes, KX_AT_PROFILE + 264), 3);
  EXPECT_EQ(kx_get_i32(bytes, KX_AT_COUNT), int32_t(n));
  EXPECT_EQ(kx_get_i32(bytes, KX_AT_TARGETS + 8), game->level.energy_target);
  EXPECT_EQ(kx_get_i32(bytes, KX_AT_IDS + 8), game->level.challenge_ids[2]);
  EXPECT_EQ(bytes[KX_AT_REWARDS + 56 * 3], KX_CLASS_WEAPON);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[KX_AT_ITEMS + 4])), game->inventory.items[0]->name);
  // The head as the saved-games manager reads it.
  uint8_t encoded[SAVE_HEAD_BYTES];
  head.encode(encoded);
  EXPECT_EQ(std::memcmp(bytes.data(), encoded, SAVE_HEAD_BYTES), 0);
  ASSERT_EQ(save_open_read(path.c_str()), 0);
  T_GLYX_SAVE_HEAD read;
  EXPECT_EQ(save_head_read(&read), 1);
  save_close();
  EXPECT_EQ(read.preview[5].ch, 'Q');
}

TEST_F(KxSaveTest, RoundTripThroughAFreshGame) {
  KxGameScope game;
  kx_level3_run(*game);
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  ASSERT_TRUE(kx_save_write_file(path, head, kx_save_snapshot(*game)).ok());

  T_KX_GAME fresh;
  T_KX_SAVE_DATA data;
  T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
  ASSERT_TRUE(r.ok()) << r.step << " " << r.code;
  kx_save_commit(fresh, data);
  EXPECT_EQ(profile_bytes(fresh.profile), profile_bytes(game->profile));
  for (size_t i = 0; i < KX_REWARDS; ++i) EXPECT_STREQ(fresh.level.rewards[i].name, game->level.rewards[i].name);
  EXPECT_EQ(fresh.level.challenge_ids, game->level.challenge_ids);
  EXPECT_EQ(fresh.level.accuracy_target, game->level.accuracy_target);
  EXPECT_EQ(fresh.level.beast_target, game->level.beast_target);
  EXPECT_EQ(fresh.level.energy_target, game->level.energy_target);
  EXPECT_EQ(fresh.level.weapon_target, game->level.weapon_target);
  ASSERT_EQ(fresh.inventory.size(), game->inventory.size());
  auto index_of = [](const T_KX_INVENTORY& inv, const T_KX_ITEM* item) {
    for (int32_t i = 0; i < inv.size(); ++i)
      if (inv.items[size_t(i)] == item) return i;
    return -1;
  };
  for (int32_t i = 0; i < game->inventory.size(); ++i) {
    EXPECT_STREQ(fresh.inventory.items[size_t(i)]->name, game->inventory.items[size_t(i)]->name);
    EXPECT_EQ(fresh.inventory.items[size_t(i)]->slot, game->inventory.items[size_t(i)]->slot);
  }
  EXPECT_EQ(index_of(fresh.inventory, fresh.profile.gear), index_of(game->inventory, game->profile.gear));
  EXPECT_EQ(index_of(fresh.inventory, fresh.profile.weapons[1]), index_of(game->inventory, game->profile.weapons[1]));
  EXPECT_EQ(index_of(fresh.inventory, fresh.profile.special), index_of(game->inventory, game->profile.special));
  EXPECT_EQ(index_of(fresh.inventory, fresh.profile.upgrades[7]), index_of(game->inventory, game->profile.upgrades[7]));
  EXPECT_NE(fresh.profile.upgrades[7], nullptr);
  EXPECT_EQ(fresh.profile.upgrades[1], nullptr);

  // A fresh run's first save (level 0, nothing rolled) loads too.
  KxGameScope run;
  run->new_run(KX_SKILL_EASY, 0, 0, nullptr);
  ASSERT_TRUE(kx_save_write_file(path, head, kx_save_snapshot(*run)).ok());
  EXPECT_TRUE(kx_save_read_file(path, &data).ok());
}

// The last level the loader takes is as far as a run goes: there it plays
// on with fresh seeds and cycle positions, and every save of it loads.
TEST_F(KxSaveTest, ARunAtTheLastLevelAdvancesSavesAndLoads) {
  KxGameScope game;
  kx_level3_run(*game);
  T_KX_PROFILE& p = game->profile;
  p.level = KX_SAVE_MAX_LEVEL - 1;
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  for (int32_t step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    const int32_t pos = p.cycle_pos, seed = p.level_seed;
    game->advance_level();
    game->roll_rewards();
    EXPECT_EQ(p.level, KX_SAVE_MAX_LEVEL);
    EXPECT_EQ(p.highest_level, KX_SAVE_MAX_LEVEL);
    EXPECT_EQ(p.cycle_pos, (pos + 1) % KX_CYCLE_LENGTH);
    EXPECT_NE(p.level_seed, seed);
    ASSERT_TRUE(kx_save_write_file(path, head, kx_save_snapshot(*game)).ok());
    T_KX_SAVE_DATA data;
    T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
    ASSERT_TRUE(r.ok()) << r.step << " " << r.code;
    EXPECT_EQ(data.profile.level, KX_SAVE_MAX_LEVEL);
    EXPECT_EQ(data.energy_target, game->level.energy_target);
  }
}

struct Refused {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> change;
  int step;
  int code;
};

TEST_F(KxSaveTest, HostileFilesAreRefusedBeforeTheyTouchTheGame) {
  KxGameScope game;
  kx_level3_run(*game);
  const std::vector<uint8_t> good = kx_payload(kx_save_snapshot(*game));
  const std::vector<uint8_t> before = kx_payload(kx_save_snapshot(*game));
  auto cut = [](size_t at) { return [at](std::vector<uint8_t>& b) { b.resize(at); }; };
  auto i32 = [](size_t at, int32_t v) { return [at, v](std::vector<uint8_t>& b) { kx_put_i32(b, at, v); }; };
  auto byte = [](size_t at, uint8_t v) { return [at, v](std::vector<uint8_t>& b) { b[at] = v; }; };
  const size_t item0 = KX_AT_ITEMS, laser = KX_AT_ITEMS + 56 * 2, blaster = KX_AT_ITEMS + 56 * 3;
  ASSERT_EQ(game->inventory.items[2]->slot, 1);  // Gearshaper Fast Laser
  ASSERT_EQ(game->inventory.items[3]->slot, 0);  // Gravitix Blaster
  size_t goop = 0;                               // the upgrade in slot 7 of the 8 usable ones
  for (size_t i = 0; i < game->inventory.items.size(); ++i)
    if (game->inventory.items[i]->item_class == KX_CLASS_UPGRADE && game->inventory.items[i]->slot == 7)
      goop = KX_AT_ITEMS + 56 * i;
  ASSERT_NE(goop, 0u);
  ASSERT_EQ(game->profile.upgrade_slots, 8);
  uint32_t nan_bits;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::memcpy(&nan_bits, &nan, 4);
  const Refused cases[] = {
      {"other game's magic", [](std::vector<uint8_t>& b) { std::memcpy(b.data(), "VORN", 4); }, KX_LOAD_NOT_OURS, 0},
      {"magic byte 3", byte(3, 'x'), KX_LOAD_NOT_OURS, 3},
      {"version 6", i32(KX_AT_VERSION, 6), KX_LOAD_BAD_VERSION, 6},
      {"cut in the magic", cut(2), KX_LOAD_CORRUPT, 1},
      {"cut in the head", cut(100), KX_LOAD_CORRUPT, 2},
      {"cut in the version", cut(KX_AT_VERSION + 2), KX_LOAD_CORRUPT, 3},
      {"cut in the profile", cut(KX_AT_PROFILE + 300), KX_LOAD_CORRUPT, 4},
      {"cut in the rewards", cut(KX_AT_REWARDS + 100), KX_LOAD_CORRUPT, 5},
      {"cut in the accuracy target", cut(KX_AT_TARGETS + 1), KX_LOAD_CORRUPT, 6},
      {"cut in the beast target", cut(KX_AT_TARGETS + 5), KX_LOAD_CORRUPT, 7},
      {"cut in the energy target", cut(KX_AT_TARGETS + 9), KX_LOAD_CORRUPT, 8},
      {"cut in the weapon target", cut(KX_AT_TARGETS + 13), KX_LOAD_CORRUPT, 9},
      {"cut in the challenge ids", cut(KX_AT_IDS + 6), KX_LOAD_CORRUPT, 10},
      {"cut in the item count", cut(KX_AT_COUNT + 3), KX_LOAD_CORRUPT, 11},
      {"cut in an item", cut(KX_AT_ITEMS + 56 + 20), KX_LOAD_CORRUPT, 12},
      {"weapon slot 5", i32(blaster + 52, 5), KX_LOAD_CORRUPT, 12},
      {"item kind 99", byte(item0 + 1, 99), KX_LOAD_CORRUPT, 12},
      {"item class 4", byte(item0, 4), KX_LOAD_CORRUPT, 12},
      {"two items in weapon slot 0", i32(laser + 52, 0), KX_LOAD_CORRUPT, 12},
      {"item count 2,000,000", i32(KX_AT_COUNT, 2000000), KX_LOAD_CORRUPT, 11},
      {"negative item count", i32(KX_AT_COUNT, -1), KX_LOAD_CORRUPT, 11},
      {"challenge id 20", i32(KX_AT_IDS + 4, 20), KX_LOAD_CORRUPT, 10},
      {"weapon target 10", i32(KX_AT_TARGETS + 12, 10), KX_LOAD_CORRUPT, 9},
      {"energy target 0 on level 3", i32(KX_AT_TARGETS + 8, 0), KX_LOAD_CORRUPT, 8},
      {"beast target -1", i32(KX_AT_TARGETS + 4, -1), KX_LOAD_CORRUPT, 7},
      {"accuracy target 101", i32(KX_AT_TARGETS, 101), KX_LOAD_CORRUPT, 6},
      {"reward class 9", byte(KX_AT_REWARDS + 56 * 2, 9), KX_LOAD_CORRUPT, 5},
      {"cycle position 30", i32(KX_AT_PROFILE + 268, 30), KX_LOAD_CORRUPT, 4},
      {"layout entry 0", i32(KX_AT_PROFILE + 408 + 4 * 5, 0), KX_LOAD_CORRUPT, 4},
      {"cyborg entry 4", i32(KX_AT_PROFILE + 568 + 4 * 3, 4), KX_LOAD_CORRUPT, 4},
      {"upgrade slots 17", i32(KX_AT_PROFILE + 316, 17), KX_LOAD_CORRUPT, 4},
      {"speed 0", i32(KX_AT_PROFILE + 312, 0), KX_LOAD_CORRUPT, 4},
      {"linked weapon with rapidity 0", i32(KX_AT_PROFILE + 384, 0), KX_LOAD_CORRUPT, 4},
      {"weight 0", i32(KX_AT_PROFILE + 308, 0), KX_LOAD_CORRUPT, 4},
      {"weight -170", i32(KX_AT_PROFILE + 308, -170), KX_LOAD_CORRUPT, 4},
      {"life -1", i32(KX_AT_PROFILE + 292, -1), KX_LOAD_CORRUPT, 4},
      {"armour -1", i32(KX_AT_PROFILE + 296, -1), KX_LOAD_CORRUPT, 4},
      {"upgrade in slot 8 of 8 usable", i32(goop + 52, 8), KX_LOAD_CORRUPT, 4},
      {"usable slots 7 below an upgrade in slot 7", i32(KX_AT_PROFILE + 316, 7), KX_LOAD_CORRUPT, 4},
      {"level above 100,000", i32(KX_AT_PROFILE + 264, 100001), KX_LOAD_CORRUPT, 4},
      {"skill 3", i32(KX_AT_PROFILE + 260, 3), KX_LOAD_CORRUPT, 4},
      {"play time NaN", i32(KX_AT_PROFILE + 648, int32_t(nan_bits)), KX_LOAD_CORRUPT, 4},
      {"negative play time", i32(KX_AT_PROFILE + 648, int32_t(0xbf800000u)), KX_LOAD_CORRUPT, 4},
  };
  for (const Refused& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.change(bytes);
    kx_write_container(path, bytes);
    T_KX_SAVE_DATA data;
    data.accuracy_target = 1234;
    T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
    EXPECT_EQ(r.step, c.step) << c.what;
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(data.accuracy_target, 1234) << c.what;
  }
  EXPECT_EQ(kx_payload(kx_save_snapshot(*game)), before);

  // Life and armour of 0 are worn down, not broken.
  std::vector<uint8_t> worn = good;
  kx_put_i32(worn, KX_AT_PROFILE + 292, 0);
  kx_put_i32(worn, KX_AT_PROFILE + 296, 0);
  kx_write_container(path, worn);
  T_KX_SAVE_DATA loaded;
  EXPECT_TRUE(kx_save_read_file(path, &loaded).ok());

  // A flipped byte of the container itself.
  kx_write_container(path, good);
  std::string raw = read_all(path);
  raw[raw.size() / 2] = char(raw[raw.size() / 2] ^ 0x20);
  write_all(path, raw);
  T_KX_SAVE_DATA data;
  T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
  EXPECT_EQ(r.step, KX_LOAD_OPEN_FAILED);
  EXPECT_EQ(r.code, 3);
  r = kx_save_read_file(dir.file("missing.sav"), &data);
  EXPECT_EQ(r.step, KX_LOAD_OPEN_FAILED);
  EXPECT_EQ(r.code, 1);
}

TEST_F(KxSaveTest, ANameThatIsNoFileIsRefusedAtTheOpenWithoutWaiting) {
  each_not_a_file(path, [&](NOT_A_FILE) {
    T_KX_SAVE_DATA data;
    const T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
    EXPECT_EQ(r.step, KX_LOAD_OPEN_FAILED);
    EXPECT_EQ(r.code, 1);
  });
}

TEST_F(KxSaveTest, FailedLoadsLeaveNothingOpen) {
  KxGameScope game;
  kx_level3_run(*game);
  std::vector<uint8_t> other = kx_payload(kx_save_snapshot(*game));
  std::memcpy(other.data(), "VORN", 4);
  kx_write_container(path, other);
  const std::string damaged = dir.file("kx_0002.sav");
  write_all(damaged, "too short");
  const int open = open_descriptors();
  T_KX_SAVE_DATA data;
  EXPECT_EQ(kx_save_read_file(path, &data).step, KX_LOAD_NOT_OURS);
  EXPECT_EQ(open_descriptors(), open);
  EXPECT_EQ(kx_save_read_file(damaged, &data).code, 2);
  EXPECT_EQ(open_descriptors(), open);
}

TEST_F(KxSaveTest, ForcedFieldsAreMendedNotRefused) {
  KxGameScope game;
  kx_level3_run(*game);
  std::vector<uint8_t> bytes = kx_payload(kx_save_snapshot(*game));
  bytes[KX_AT_PROFILE + 654] = 1;                                     // owns items
  std::memset(&bytes[KX_AT_PROFILE + 80], 'A', KX_NAME_BYTES);        // no NUL in the name
  std::memset(&bytes[KX_AT_PROFILE + 104], 'B', 2 * KX_LABEL_BYTES);  // nor in the labels
  kx_put_i32(bytes, KX_AT_REWARDS + 52, 3);                           // a reward with a slot
  std::memset(&bytes[KX_AT_ITEMS + 4], 'C', KX_ITEM_NAME_BYTES);      // an item name of junk
  kx_write_container(path, bytes);
  T_KX_SAVE_DATA data;
  ASSERT_TRUE(kx_save_read_file(path, &data).ok());
  EXPECT_EQ(data.profile.owns_items, 0);
  EXPECT_EQ(std::strlen(data.profile.name), size_t(KX_NAME_BYTES - 1));
  EXPECT_EQ(data.profile.weapon_labels[1][KX_LABEL_BYTES - 1], 0);
  EXPECT_EQ(data.rewards[0].slot, -1);
  EXPECT_STREQ(data.items[0].name, game->inventory.items[0]->name);
  T_KX_GAME fresh;
  kx_save_commit(fresh, data);
  EXPECT_EQ(fresh.profile.owns_items, 0);  // the inventory alone deletes the items
}

TEST_F(KxSaveTest, VersionFourFileLoads) {
  KxGameScope game;
  kx_level3_run(*game);
  std::vector<uint8_t> bytes = kx_payload(kx_save_snapshot(*game));
  kx_put_i32(bytes, KX_AT_VERSION, 4);
  bytes.erase(bytes.begin() + KX_AT_PROFILE + 276, bytes.begin() + KX_AT_PROFILE + 280);
  kx_write_container(path, bytes);
  T_KX_SAVE_DATA data;
  T_KX_SAVE_RESULT r = kx_save_read_file(path, &data);
  ASSERT_TRUE(r.ok()) << r.step << " " << r.code;
  EXPECT_EQ(data.profile.highest_level, 3);
  EXPECT_EQ(data.profile.level, 3);
  EXPECT_EQ(data.items.size(), game->inventory.items.size());
  EXPECT_EQ(data.challenge_ids, game->level.challenge_ids);
}

TEST_F(KxSaveTest, WriterFailureKeepsThePreviousFile) {
  KxGameScope game;
  game->new_run(KX_SKILL_NORMAL, 0, 0, nullptr);
  T_GLYX_SAVE_HEAD head;
  head.set_magic(KX_SAVE_MAGIC);
  ASSERT_TRUE(kx_save_write_file(path, head, kx_save_snapshot(*game)).ok());
  const std::string before = read_all(path);

  for (int i = 0; i < 200; ++i) game->inventory.insert_sorted(kx_new_item(3, 2, 0, 5));
  // Files may grow to 4 KB only: the larger save fails while it is written.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  T_KX_SAVE_RESULT r = kx_save_write_file(path, head, kx_save_snapshot(*game));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(r.step, KX_SAVE_WRITE_FAILED);
  EXPECT_EQ(read_all(path), before);
  EXPECT_EQ(count_entries(dir.path), 1);

  // Payload and seed end 6 bytes short of a 64 KB boundary, and the file may
  // grow no further: the writes hold in the stream's buffer and only the
  // trailer overflows it, so the close fails and the attempt is discarded.
  T_KX_SAVE_DATA big = kx_save_snapshot(*game);
  big.items.resize(3373, big.items[0]);
  const size_t before_trailer = 4 + KX_AT_ITEMS + 56 * big.items.size();
  ASSERT_EQ(before_trailer % 65536, 65530u);
  small.rlim_cur = before_trailer;
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  r = kx_save_write_file(path, head, big);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(r.step, KX_SAVE_WRITE_FAILED);
  EXPECT_EQ(r.code, KX_SAVE_CLOSE_CODE);
  EXPECT_EQ(read_all(path), before);
  EXPECT_EQ(count_entries(dir.path), 1);  // no temporary file left open

  r = kx_save_write_file(dir.file("no/such/folder.sav"), head, kx_save_snapshot(*game));
  EXPECT_EQ(r.step, KX_SAVE_OPEN_FAILED);
  EXPECT_EQ(r.code, 1);

  // A target that cannot be replaced fails at the close.
  const std::string blocked = dir.file("blocked.sav");
  std::filesystem::create_directories(blocked + "/keep");
  r = kx_save_write_file(blocked, head, kx_save_snapshot(*game));
  EXPECT_EQ(r.step, KX_SAVE_WRITE_FAILED);
  EXPECT_EQ(r.code, KX_SAVE_CLOSE_CODE);
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/keep"));
}

}  // namespace
