// Beasts running their shipped lists on tiny maps, who hits whom with real
// bots, and random corruption by level.
#include <gtest/gtest.h>

#include "kx_world_fixture.h"

namespace {

class BeastScenes : public KxWorldFixture {
 protected:
  int32_t beast_shots() {
    int32_t n = 0;
    for (T_TBOT* s : w->lists[KX_LIST_SHOTS].bots)
      n += !s->is_dead() && static_cast<T_KXBOT_SHOT*>(s)->owner_category == KX_CAT_BEAST;
    return n;
  }
};

// It sights the human along row 1; the human then hides around two corners
// and the Walker follows its route there.
TEST_F(BeastScenes, WalkerHuntsTheHumanAroundCorners) {
  build(KX_CROSS);
  p->life = p->max_life = 1000000;
  T_KXBOT_BEAST* walker = beast(KX_BEAST_WALKER, 20, 1, 3);
  int32_t ticks = 0;
  while (walker->get_link(0) != p && ticks < 600) tick(1), ++ticks;
  ASSERT_EQ(walker->get_link(0), p);
  p->set_cell_pos(1, 4);
  bool went_down = false;
  while (game->level.beasts_alive > 0 && ticks < 120 * 30) {
    tick(1), ++ticks;
    if (game->level.beasts_alive > 0) went_down = went_down || walker->cell.y == 3;
  }
  EXPECT_EQ(game->level.beasts_alive, 0);  // it died on contact
  EXPECT_TRUE(went_down);
  EXPECT_LT(p->life, 1000000);
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_DAMAGE], 0);
}

TEST_F(BeastScenes, DefenderStandsAndFires) {
  build(KX_CORRIDOR);
  p->life = p->max_life = 1000000;
  T_KXBOT_BEAST* d = beast(KX_BEAST_DEFENDER, 12, 1, 2);
  bool fired = false;
  for (int32_t i = 0; i < 120 * 3; ++i) {
    tick(1);
    fired = fired || beast_shots() > 0;
    ASSERT_EQ(d->cell.x, 12) << "tick " << i;
  }
  EXPECT_EQ(d->direction, 3);  // it turned to face the human
  EXPECT_TRUE(fired);
  EXPECT_LT(p->life, 1000000);
}

// A wall one cell thick at x 7 between the human's side and the Spectre's.
TEST_F(BeastScenes, SpectrePassesAThinWall) {
  build({"######################", "#.S....#.............#", "######################"});
  T_KXBOT_BEAST* s = beast(KX_BEAST_SPECTRE, 15, 1, 3);
  int32_t ticks = 0;
  bool inside = false;
  while (s->cell.x >= 7 && ticks < 120 * 300) {
    tick(1), ++ticks;
    inside = inside || s->cell.x == 7;
  }
  EXPECT_LT(s->cell.x, 7);
  EXPECT_TRUE(inside);
}

TEST_F(BeastScenes, DeathBlobNeverShootsNorTakesPlainShots) {
  build(KX_CORRIDOR);
  auto* blob = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(blob);
  blob->init_special(12, 1, 3, KX_BEAST_DEATH_BLOB, &game->level);
  blob->add_layer(&w->lists[KX_LIST_PLAYERS]);
  blob->add_layer(&w->lists[KX_LIST_SHOTS]);
  blob->behaviour.refresh(blob);
  const int32_t life = blob->life;
  shot(KX_SHOT_BLASTER, KX_CAT_HUMAN, 5, 1, 2, 60.0f, 100000);
  for (int32_t i = 0; i < 120 * 2; ++i) {
    tick(1);
    EXPECT_EQ(beast_shots(), 0);
  }
  EXPECT_EQ(blob->life, life);
  EXPECT_FALSE(blob->dying);
}

// With no pellet spot on the map there is nowhere to jump: it stays put and
// keeps its one relocation.
TEST_F(BeastScenes, RelocatorWithoutPelletSpotsStays) {
  build(KX_CORRIDOR);
  for (T_KX_CELL& c : game->level.cells) c.flags &= ~KX_CELL_PELLET_SPOT;
  KxSoundLog sounds;
  T_KXBOT_BEAST* r = beast(KX_BEAST_RELOCATOR, 12, 1, 3);
  r->armour = 0;
  T_KXBOT_SHOT* s = kx_make_shot(w, KX_SHOT_BLASTER, 0, KX_CAT_HUMAN, 12, 1, 2, 10, 100, KX_MASK_HUMAN, KX_BITS_HUMAN);
  r->collide(s);
  EXPECT_LT(r->life, r->max_life);
  EXPECT_EQ(r->relocations, 1);
  EXPECT_EQ(r->cell.x, 12);
  EXPECT_EQ(r->cell.y, 1);
  EXPECT_TRUE(sounds.slots().empty());
}

// Appendix of the bits: each mover's pass tests the bots of its layers
// whose category meets its mask. Built from the bots as the game makes them.
TEST_F(BeastScenes, WhoHitsWhom) {
  build(KX_CORRIDOR);
  T_KXBOT_PLAYER* c = cyborg(0, 10, 1, 2);
  T_KXBOT_BEAST* b = beast(KX_BEAST_SHOOTER, 14, 1, 3);  // a Shooter
  auto* blob = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(blob);
  blob->init_special(16, 1, 2, KX_BEAST_DEATH_BLOB, &game->level);
  blob->add_layer(&w->lists[KX_LIST_PLAYERS]);
  blob->add_layer(&w->lists[KX_LIST_SHOTS]);
  // Shots as the fire paths make them: the owner's bits and layers.
  p->set_direction(2);
  w->input.fire = 1;
  p->update();
  w->input = {};
  ASSERT_EQ(w->lists[KX_LIST_SHOTS].count(), 1);
  T_TBOT* human_shot = w->lists[KX_LIST_SHOTS].bots.back();
  c->energy = 100000, c->readiness = 3000;
  c->behaviour.fire_request = 1;
  c->accumulator = -1000000000;
  c->update();
  ASSERT_EQ(w->lists[KX_LIST_SHOTS].count(), 2);
  T_TBOT* cyborg_shot = w->lists[KX_LIST_SHOTS].bots.back();
  b->readiness = 12000;
  b->behaviour.fire_request = 1;
  b->accumulator = -1000000000;
  b->update();
  ASSERT_EQ(w->lists[KX_LIST_SHOTS].count(), 3);
  T_TBOT* beast_shot = w->lists[KX_LIST_SHOTS].bots.back();
  struct Bot {
    const char* name;
    T_TBOT* bot;
    const T_TBOT_LIST* list;
  } bots[] = {
      {"human", p, &w->lists[KX_LIST_PLAYERS]},
      {"cyborg", c, &w->lists[KX_LIST_PLAYERS]},
      {"beast", b, &w->lists[KX_LIST_BEASTS]},
      {"blob", blob, &w->lists[KX_LIST_BEASTS]},
      {"human shot", human_shot, &w->lists[KX_LIST_SHOTS]},
      {"cyborg shot", cyborg_shot, &w->lists[KX_LIST_SHOTS]},
      {"beast shot", beast_shot, &w->lists[KX_LIST_SHOTS]},
  };
  // Rows: movers; columns: the bots above in the same order.
  const bool hits[7][7] = {
      {false, false, true, true, false, true, true},    // human
      {false, false, true, false, true, false, true},   // cyborg
      {true, true, false, false, true, true, false},    // beast
      {true, true, false, false, true, true, false},    // blob
      {false, true, true, true, false, false, false},   // human shot
      {true, false, true, false, false, false, false},  // cyborg shot
      {true, true, false, false, false, false, false},  // beast shot
  };
  for (int32_t i = 0; i < 7; ++i) {
    const T_TBOT* m = bots[i].bot;
    for (int32_t j = 0; j < 7; ++j) {
      if (i == j) continue;
      bool in_layers = false;
      for (int32_t l = 0; l < m->layer_count; ++l) in_layers = in_layers || m->layers[l] == bots[j].list;
      const bool hit = in_layers && (bots[j].bot->category & m->mask) != 0;
      EXPECT_EQ(hit, hits[i][j]) << bots[i].name << " -> " << bots[j].name;
    }
  }
}

// Corruption arises at random only above level 40, and never in a time stop.
TEST_F(BeastScenes, RandomCorruptionFromLevel41) {
  auto corrupt_cells = [&] {
    int32_t n = 0;
    for (const T_KX_CELL& c : game->level.cells) n += (c.flags & KX_CELL_CORRUPTION) != 0;
    return n;
  };
  struct Case {
    int32_t level, time_stop, want;
  } cases[] = {{40, 0, 0}, {41, 0, 1}, {41, 5, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    build(KX_CORRIDOR);
    game->profile.level = k.level;
    game->level.time_stop = k.time_stop;
    w->corruption_timer = 0.001f;
    tick(3);
    EXPECT_EQ(corrupt_cells(), k.want);
    if (k.want) {
      EXPECT_GE(w->corruption_timer, 59.0f - 3 * KX_TICK);  // a new draw of 59-119 s
      EXPECT_LE(w->corruption_timer, 119.0f);
    }
  }
}

}  // namespace
