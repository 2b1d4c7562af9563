// A shot through a teleporter whose partner opens a different way.
#include <gtest/gtest.h>

#include "kx_world_fixture.h"

namespace {

class ShotScenes : public KxWorldFixture {};

// The pair (6, 1) and (8, 3); the partner's only pellet neighbour lies
// below it, so it sends movers down.
TEST_F(ShotScenes, ShotLeavesATeleporterInItsExitDirectionWithItsGlyph) {
  build({"##########", "#S....T###", "##########", "########T#", "########.#", "########.#", "##########"});
  ASSERT_GE(game->level.find_teleporter(6, 1), 0);
  KxSoundLog sounds;
  shot(KX_SHOT_LASER, KX_CAT_HUMAN, 2, 1, 2, 30.0f);
  bool seen_below = false;
  for (int32_t i = 0; i < 120 && w->lists[KX_LIST_SHOTS].count() > 0; ++i) {
    tick(1);
    for (T_TBOT* b : w->lists[KX_LIST_SHOTS].bots) {
      if (b->is_dead() || b->cell.x != 8) continue;
      auto* s = static_cast<T_KXBOT_SHOT*>(b);
      EXPECT_EQ(s->direction, 1);
      EXPECT_EQ(s->ch, 179);  // the laser's upright glyph
      seen_below = true;
    }
  }
  EXPECT_TRUE(seen_below);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
  EXPECT_EQ(game->level.shots_resolved, 1);  // a miss on the wall at (8, 6)
  const std::vector<T_KX_SOUND> slots = sounds.slots();
  EXPECT_EQ(std::count(slots.begin(), slots.end(), KX_SOUND_TELEPORT), 2);  // at entry and exit
}

}  // namespace
