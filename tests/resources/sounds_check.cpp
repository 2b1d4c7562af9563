// Sounds: every file of the three banks exists in the built resource folder
// as 16-bit mono 44.1 kHz PCM, short, audible and unclipped, loads through
// the sound slots and plays; the reel sound loops without a seam and the
// pellet blip keeps to low frequencies so it survives 16 times its speed.
#include "runtime/sound_slots.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct BANK {
  int first_slot;
  std::vector<std::string> names;
};

std::string sfx(int n, const char* suffix = "") {
  char b[32];
  std::snprintf(b, sizeof b, "glyx_sfx%04d%s", n, suffix);
  return b;
}

void add_range(std::vector<std::string>& v, int from, int to) {
  for (int n = from; n <= to; ++n) v.push_back(sfx(n));
}

void add_variants(std::vector<std::string>& v, int n) {
  for (const char* s : {"_a", "_b", "_c", "_d", "_e"}) v.push_back(sfx(n, s));
}

// The shell's bank in slots 0-8 and each game's from slot 16, in slot order.
const BANK& shell_bank() {
  static const BANK b = [] {
    BANK k{0, {}};
    add_range(k.names, 0, 7);
    k.names.push_back(sfx(34));
    return k;
  }();
  return b;
}

const BANK& game_bank(int game) {
  static const BANK arenarch = [] {
    BANK k{16, {}};
    add_range(k.names, 8, 33);
    return k;
  }();
  static const BANK mazeburst = [] {
    BANK k{16, {}};
    add_range(k.names, 35, 49);
    add_variants(k.names, 50);
    add_range(k.names, 51, 72);
    add_variants(k.names, 73);
    add_range(k.names, 74, 78);
    return k;
  }();
  return game == 0 ? arenarch : mazeburst;
}

std::vector<std::string> all_names() {
  std::vector<std::string> v = shell_bank().names;
  for (int g = 0; g < 2; ++g) v.insert(v.end(), game_bank(g).names.begin(), game_bank(g).names.end());
  return v;
}

std::string path_of(const std::string& name) { return std::string(GLYX_BIN_DIR) + "/sound/" + name + ".wav"; }

struct WAV {
  bool read = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> pcm;
};

uint32_t le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

// Walks the RIFF chunks for "fmt " and "data".
WAV read_wav(const std::string& path) {
  WAV w;
  std::ifstream in(path, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  bool fmt = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id = b.substr(at, 4);
    size_t size = le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return w;
    if (id == "fmt " && size >= 16) {
      w.format = static_cast<int>(le(b, at + 8, 2));
      w.channels = static_cast<int>(le(b, at + 10, 2));
      w.rate = static_cast<int>(le(b, at + 12, 4));
      w.bits = static_cast<int>(le(b, at + 22, 2));
      fmt = true;
    } else if (id == "data" && fmt) {
      for (size_t i = 0; i + 1 < size; i += 2) w.pcm.push_back(static_cast<int16_t>(le(b, at + 8 + i, 2)));
      w.read = true;
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

double rms(const std::vector<int16_t>& x, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += static_cast<double>(x[i]) * x[i];
  return std::sqrt(s / static_cast<double>(to - from));
}

const std::string LOOPED = "glyx_sfx0013";  // Arenarch slot 21, the attack reel
const std::string FAST = "glyx_sfx0035";    // Mazeburst slot 16, up to 16 times its speed

TEST(SoundFiles, EveryBankSoundIsShortCleanPcm) {
  std::vector<std::string> names = all_names();
  ASSERT_EQ(names.size(), 87u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    WAV w = read_wav(path_of(name));
    ASSERT_TRUE(w.read) << "missing or not a WAV file";
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    double seconds = static_cast<double>(w.pcm.size()) / 44100;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 3.0);
    if (w.pcm.empty()) continue;
    int peak = 0;
    for (int16_t s : w.pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GE(peak, 32767 * 3 / 10) << "too quiet";
    EXPECT_LE(peak, 32767 * 95 / 100) << "no headroom";
    if (name != LOOPED) {
      // No click where the sound starts or stops.
      EXPECT_LE(std::abs(w.pcm.front()), 330);
      EXPECT_LE(std::abs(w.pcm.back()), 330);
    }
  }
}

TEST(SoundFiles, ReelSoundLoopsWithoutASeam) {
  WAV w = read_wav(path_of(LOOPED));
  ASSERT_TRUE(w.read);
  const std::vector<int16_t>& x = w.pcm;
  size_t n = x.size();
  ASSERT_GT(n, 4410u);
  // The step from the last frame back to the first is no bigger than
  // steps inside the sound, and neither end fades below the quietest
  // stretch inside it.
  int widest = 0;
  for (size_t i = 1; i < n; ++i) widest = std::max(widest, std::abs(x[i] - x[i - 1]));
  EXPECT_LE(std::abs(x[0] - x[n - 1]), widest);
  EXPECT_LE(std::abs(x[0] - x[n - 1]), 2000);
  size_t tenth = n / 10;
  double quietest = 1e9;
  for (size_t k = 1; k + 1 < 10; ++k) quietest = std::min(quietest, rms(x, k * tenth, (k + 1) * tenth));
  EXPECT_GT(rms(x, 0, tenth), quietest / 2);
  EXPECT_GT(rms(x, n - tenth, n), quietest / 2);
}

TEST(SoundFiles, PelletBlipSurvivesSixteenTimesItsSpeed) {
  WAV w = read_wav(path_of(FAST));
  ASSERT_TRUE(w.read);
  const std::vector<int16_t>& x = w.pcm;
  // At 16 times the speed everything above 44100 / 2 / 16 Hz folds back as
  // noise; a signal whose energy lies below ~1.3 kHz has first differences
  // under 2 sin(pi * 1300 / 44100) = 0.185 of its level.
  std::vector<int16_t> d;
  for (size_t i = 1; i < x.size(); ++i) d.push_back(static_cast<int16_t>(x[i] - x[i - 1]));
  EXPECT_LT(rms(d, 0, d.size()) / rms(x, 0, x.size()), 0.185);
  // And it still lasts 5 ms there.
  EXPECT_GE(x.size(), 16u * 44100 * 5 / 1000);
}

class SoundBanks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(al_init()); }
  void SetUp() override { sound_set_backend(nullptr); }
  void TearDown() override { sound_shutdown(); }

  static int load(const BANK& bank) {
    int sum = 0;
    for (size_t i = 0; i < bank.names.size(); ++i)
      sum += sound_load(bank.first_slot + static_cast<int>(i), path_of(bank.names[i]).c_str());
    return sum;
  }
  static void play_all(const BANK& bank) {
    for (size_t i = 0; i < bank.names.size(); ++i) {
      sound_play(bank.first_slot + static_cast<int>(i), 1.0f, 0.0f, 1.0f, false);
      sound_update();
    }
    sound_stop_all();
  }
};

TEST_F(SoundBanks, EachGameEntryLoadsAndPlaysItsBanks) {
  ASSERT_EQ(sound_init(68, 0, false, 1.0f), 0);
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    sound_unload_all();
    EXPECT_EQ(load(shell_bank()), 0);
    EXPECT_EQ(load(game_bank(game)), 0);
    EXPECT_EQ(game_bank(game).first_slot + static_cast<int>(game_bank(game).names.size()), game ? 68 : 42);
    play_all(shell_bank());
    play_all(game_bank(game));
  }
  sound_play(21, 0.9f, 0.0f, 1.0f, true);
  sound_play(16, 0.75f, 0.5f, 16.0f, false);
  sound_update();
}

}  // namespace
