// Long careers without a screen, saved and loaded as they go.
#include <gtest/gtest.h>

#include "../runtime/temp_dir.h"
#include "games/arenarch/core/vorn_headless_day.h"
#include "games/arenarch/core/vorn_save.h"
#include "vorn_career_fixture.h"

namespace {

// Takes each of the eight offers in turn, so every kind gets fought.
int32_t g_next_offer = 0;
// The counter runs on across days and careers, so a new career picks up the rotation where the
// last one stopped.
int32_t offer_in_turn() { return g_next_offer++ % VORN_OFFER_COUNT; }
const T_VORN_CAREER_POLICY ROTATING = {offer_in_turn, nullptr};

TEST(VornCareerSoak, CareersRunSaveAndLoad) {
  TempDir dir;
  struct Run {
    uint32_t seed;
    bool strong;
  } runs[] = {{1, false}, {2, false}, {3, true}};
  for (const Run& run : runs) {
    const uint32_t seed = run.seed;
    vorn_test_career(seed, run.strong);
    const int32_t stream = rng_stream();
    int32_t battles_paid = 0, rank = 0, kinds_seen = 0;
    for (int32_t d = 0; d < 150; ++d) {
      const int32_t day = vorn().block.day;
      const T_VORN_DAY_RESULT r = vorn_headless_day(&ROTATING);
      // One call must advance the calendar by exactly one day, whether or not a battle was fought.
      ASSERT_EQ(vorn().block.day, day + 1) << "seed " << seed;
      EXPECT_GE(r.rank, rank);
      rank = r.rank;
      battles_paid += r.awards;
      // Each kind sets its own bit; a negative kind sets none. The count after the loop asks for
      // at least six different kinds.
      kinds_seen |= r.kind >= 0 ? 1 << r.kind : 0;
      EXPECT_EQ(vorn().block.wins + vorn().block.losses, battles_paid) << "seed " << seed << " day " << d;
      EXPECT_EQ(rng_stream(), stream);
      EXPECT_TRUE(vorn().spectators.empty());
      if (d % 15 == 14) {
        const std::string path = dir.file("soak.sav");
        const std::vector<uint8_t> before = vorn_career_bytes();
        ASSERT_TRUE(vorn_save_write(path.c_str()).ok);
        // The state is wiped between saving and loading, so matching bytes can only come from the
        // file. This happens on every 15th day, and the career then continues from the loaded
        // state.
        vorn_reset_state();
        const T_VORN_SAVE_RESULT loaded = vorn_load_read(path.c_str());
        ASSERT_TRUE(loaded.ok) << loaded.kind << " " << loaded.code;
        EXPECT_EQ(vorn_career_bytes(), before) << "seed " << seed << " day " << d;
      }
    }
    EXPECT_GT(__builtin_popcount(static_cast<unsigned>(kinds_seen)), 5) << "seed " << seed;
  }
}

}  // namespace
