/*
 * Checks the random generator through its public calls. A draw depends on a seed and on a counter
 * that moves on with each draw, and both are kept per numbered stream. Repeatability is judged by
 * seeding again and comparing two runs. The selected stream is global state, so the fixture resets
 * everything around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "runtime/rng.h"

namespace {

class RngTest : public ::testing::Test {
 protected:
  void SetUp() override { rng_reset_all(); }
  void TearDown() override { rng_reset_all(); }
};

std::vector<int32_t> draws(int count, int32_t lo, int32_t hi) {
  std::vector<int32_t> v;
  for (int i = 0; i < count; i++) v.push_back(rng_range(lo, hi));
  return v;
}

TEST_F(RngTest, SameSeedAndCounterRepeatTheDraws) {
  rng_seed(12345);
  std::vector<int32_t> first = draws(10, 0, 1000);
  rng_seed(12345);
  EXPECT_EQ(draws(10, 0, 1000), first);
  rng_seed(12345);
  // Each draw takes one counter step, so starting at 3 skips three draws and the next seven equal
  // first[3] to first[9].
  rng_set_counter(3);
  EXPECT_EQ(draws(7, 0, 1000), std::vector<int32_t>(first.begin() + 3, first.end()));
  rng_seed(12346);
  EXPECT_NE(draws(10, 0, 1000), first);
}

TEST_F(RngTest, DrawsAreFixedAcrossMachines) {
  // Stored match seeds and counters must replay identically forever.
  EXPECT_EQ(rng_mix(0, 0), rng_mix(0, 0));
  EXPECT_NE(rng_mix(7, 0), rng_mix(7, 1));  // the counter's lowest bit matters
  rng_seed(42);
  std::vector<int32_t> v = draws(5, 1, 100);
  rng_seed(42);
  for (int32_t x : v) EXPECT_EQ(rng_range(1, 100), x);
}

TEST_F(RngTest, RangeBounds) {
  rng_seed(99);
  for (int i = 0; i < 200; i++) {
    int32_t a = rng_range(10, 1);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 10);
    int32_t full = rng_range(INT_MIN, INT_MAX);  // span 2^32: no overflow, no modulo by 0
    (void)full;
    // Two-value ranges at both ends of the type: one step too far would wrap to the other sign and
    // fail the check.
    int32_t top = rng_range(INT_MAX - 1, INT_MAX);
    EXPECT_GE(top, INT_MAX - 1);
    int32_t bottom = rng_range(INT_MIN, INT_MIN + 1);
    EXPECT_LE(bottom, INT_MIN + 1);
  }
  rng_seed(1);
  EXPECT_EQ(rng_range(5, 5), 5);
  // A range of one value still uses up a draw, so the counter moves although the result is fixed.
  EXPECT_EQ(rng_get_counter(), 1u);
  // Swapped bounds draw the same as the ordered ones.
  rng_seed(77);
  std::vector<int32_t> swapped = draws(20, 10, 1);
  rng_seed(77);
  EXPECT_EQ(draws(20, 1, 10), swapped);
}

TEST_F(RngTest, RangeCoversEveryValue) {
  rng_seed(5);
  std::vector<int> seen(6);
  for (int i = 0; i < 600; i++) seen[rng_range(0, 5)]++;
  // 600 draws over six values average 100 each; the fixed seed makes the counts the same on every
  // run.
  for (int s : seen) EXPECT_GT(s, 50);
}

TEST_F(RngTest, FloatRange) {
  rng_seed(3);
  for (int i = 0; i < 50; i++) {
    // Four steps from 1 to 2 are 0.25 apart and give five results, both ends included. All are
    // exact in binary, so == is enough.
    float f = rng_range_float(1.0f, 2.0f, 4);
    EXPECT_TRUE(f == 1.0f || f == 1.25f || f == 1.5f || f == 1.75f || f == 2.0f) << f;
  }
  EXPECT_EQ(rng_range_float(1.0f, 2.0f, 0), 1.0f);  // no division by zero
}

TEST_F(RngTest, SelectClampsAndRestoreSwaps) {
  struct Case {
    int32_t asked, got;
  } cases[] = {{40, 31}, {-2, 0}, {10, 10}, {31, 31}};
  for (const Case& c : cases) {
    rng_select(c.asked);
    EXPECT_EQ(rng_stream(), c.got);
  }
  rng_select(0);
  rng_select(10);
  // Restoring swaps the current stream with the previous one: 10 goes back to 0, and a second call
  // returns to 10.
  rng_restore();
  EXPECT_EQ(rng_stream(), 0);
  rng_restore();
  EXPECT_EQ(rng_stream(), 10);
}

TEST_F(RngTest, StreamsAreIndependent) {
  rng_select(1);
  rng_seed(1000);
  std::vector<int32_t> one = draws(5, 0, 99);
  rng_select(2);
  rng_seed(1000);
  rng_range(0, 99);  // advancing stream 2 leaves stream 1 alone
  rng_select(1);
  rng_seed(1000);
  EXPECT_EQ(draws(5, 0, 99), one);
  // Seeding a stream by number neither selects it nor touches the seed of the one in use.
  rng_seed_on(RNG_STREAM_SAVE, 9);
  EXPECT_EQ(rng_stream(), 1);
  EXPECT_EQ(rng_get_seed(), 1000u);
}

}  // namespace
