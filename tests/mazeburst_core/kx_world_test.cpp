// The maze world: damage and step rules, collision bits, the interpreter's
// bounds and whole levels played headless.
#include <gtest/gtest.h>

#include <climits>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_headless.h"
#include "games/mazeburst/core/kx_route.h"
#include "kx_fixture.h"
#include "kx_test_map.h"

namespace {

TEST(WorldRules, DamageAfterArmour) {
  struct Case {
    int64_t power, divisor, armour;
    int32_t want;
  } cases[] = {
      {100, 100, 200, 12},                  // the armour floor: power x 100 / divisor / 8
      {5, 1000, 0, 1},                      // never below 1
      {300, 100, 100, 200},                 // plain (power - armour) x 100 / divisor
      {int64_t(1) << 40, 1, 0, INT32_MAX},  // a product above 2^31 clamps
      {50, 0, 0, 5000},                     // no divisor counts as 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(kx_damage_after_armour(c.power, c.divisor, c.armour), c.want) << c.power << " " << c.armour;
}

TEST(WorldRules, StepCost) {
  struct Case {
    int32_t weight, speed, behaviour_speed, active;
    int64_t want;
  } cases[] = {
      {100, 100, 100, -1, 24000}, {100, 125, 100, -1, 19200}, {100, 100, 100, 7, 12000},
      {100, 100, 50, -1, 48000},  {0, 100, 100, -1, 1},       {100, 0, 100, -1, 2400000},
  };
  for (const Case& c : cases) {
    T_KX_PROFILE p;
    p.weight = c.weight, p.speed = c.speed;
    T_KXBOT_PLAYER bot;
    bot.profile = &p;
    bot.user_a = c.behaviour_speed == 100 ? KX_CAT_HUMAN : KX_CAT_CYBORG;
    bot.behaviour.speed = c.behaviour_speed;
    bot.active = c.active;
    EXPECT_EQ(bot.compute_step_cost(), c.want) << c.weight << " " << c.speed;
  }
}

// Who tests whom: a pass from X meets Y when Y.category & X.mask.
TEST(WorldRules, CollisionMatrix) {
  struct Bits {
    const char* name;
    uint32_t mask, category;
  } bots[] = {
      {"human", KX_MASK_HUMAN, KX_BITS_HUMAN},
      {"cyborg", KX_MASK_CYBORG, KX_BITS_CYBORG},
      {"beast", KX_MASK_BEAST, KX_BITS_BEAST},
      {"blob", KX_MASK_BEAST, KX_BITS_BLOB},
  };
  // Rows: the mover (its shots share its bits); columns: human, cyborg, beast, blob.
  const bool hits[4][4] = {
      {false, true, true, true},   // human and its shots
      {true, false, true, false},  // cyborg
      {true, true, false, false},  // beast: never beast shots (3 & 4 == 0)
      {true, true, false, false},  // blob
  };
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ((bots[j].category & bots[i].mask) != 0, hits[i][j]) << bots[i].name << " -> " << bots[j].name;
  for (const Bits& b : bots) EXPECT_NE(b.category & KX_MASK_ALL, 0u) << "area blasts reach " << b.name;
}

// Lists the interpreter must survive: it stops within 32 steps per call.
TEST(WorldBehaviour, MalformedListsEnd) {
  T_KX_BEHAVIOUR_LIST no_marker, far_jump, five_actions, endless;
  for (auto& s : no_marker.steps) s = {254, 0};
  far_jump.steps[0] = {24, 0};
  far_jump.steps[1] = {22, 40};
  for (int i = 0; i < 5; ++i) five_actions.steps[i] = {uint16_t(51 + i % 3), 0};
  five_actions.steps[5] = {24, 0};
  endless.steps[0] = {24, 0};
  for (int i = 1; i < 32; ++i) endless.steps[i] = {254, 0};
  T_KX_BEHAVIOUR b;
  b.parse(&no_marker);
  EXPECT_EQ(b.loop_index, 0);
  b.parse(&five_actions);
  EXPECT_EQ(b.action_codes[3], 51);
  EXPECT_EQ(b.loop_index, 5);
  b.parse(&endless);
  EXPECT_EQ(b.pc, -1);
  EXPECT_EQ(b.in_action, 1);
}

class PlayLevel : public KxTest {
 protected:
  KxGameScope game;
  void SetUp() override {
    KxTest::SetUp();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
    kx_route_map_create();
    game->load_catalogue();
    game->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  }
  void TearDown() override {
    kx_route_release();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
  void prepare(int32_t level) {
    game->profile.level = level - 1;
    rng_reset_all();
    rng_seed(99);
    game->prepare_level();
    ASSERT_TRUE(kx_route_ready());
  }
};

// Fire held, a fixed turn every 90 ticks.
void walker(T_KX_WORLD&, int64_t tick, T_KX_INPUT& in) {
  in.fire = 1;
  switch ((tick / 90) % 4) {
    case 0: in.up = 1; break;
    case 1: in.right = 1; break;
    case 2: in.down = 1; break;
    default: in.left = 1; break;
  }
}

TEST_F(PlayLevel, PlayRunsAreReproducibleWithAndWithoutDrawing) {
  T_KX_HEADLESS_OPTIONS opt;
  opt.tick_limit = 10000;
  uint64_t hashes[3] = {};
  for (int run = 0; run < 3; ++run) {
    // A fresh game per run: the run's seeds start over.
    game.game = std::make_unique<T_KX_GAME>();
    kx_set_current_game(game.game.get());
    rng_reset_all();
    rng_seed(12345);
    game->load_catalogue();
    game->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
    prepare(5);
    opt.draw = run == 2;
    const T_KX_HEADLESS_RESULT r = kx_run_headless(*game, walker, opt);
    hashes[run] = r.hash;
    EXPECT_GT(r.ticks, 1000);
    EXPECT_EQ(kx_world(), nullptr);
  }
  EXPECT_EQ(hashes[0], hashes[1]);
  EXPECT_EQ(hashes[0], hashes[2]);
}

TEST_F(PlayLevel, PlayShippedLayoutWithCyborgsEnds) {
  prepare(21);
  T_KX_HEADLESS_OPTIONS opt;
  opt.tick_limit = 120 * 120;
  opt.draw = true;
  const T_KX_HEADLESS_RESULT r = kx_run_headless(*game, walker, opt);
  EXPECT_LE(r.ticks, opt.tick_limit);
  EXPECT_EQ(game->watched, nullptr);
}

TEST_F(PlayLevel, WorldStandingStillInCorruptionLoses) {
  prepare(3);
  T_KX_LEVEL& lv = game->level;
  for (T_KX_CELL& c : lv.cells)
    if (!(c.flags & KX_CELL_WALL)) c.flags |= KX_CELL_CORRUPTION;
  T_KX_HEADLESS_OPTIONS opt;
  opt.tick_limit = 120 * 600;
  const T_KX_HEADLESS_RESULT r = kx_run_headless(*game, nullptr, opt);
  EXPECT_EQ(r.outcome, T_KX_PLAY::over_lost);
  EXPECT_EQ(game->died, 1);
}

// The route table from the worker thread, as the play screen waits for it.
TEST_F(PlayLevel, PlayWithTheThreadedRouteRunner) {
  kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
  game->profile.level = 9;
  game->prepare_level();
  kx_route_join();
  ASSERT_TRUE(kx_route_ready());
  T_KX_HEADLESS_OPTIONS opt;
  opt.tick_limit = 120 * 30;
  const T_KX_HEADLESS_RESULT r = kx_run_headless(*game, walker, opt);
  EXPECT_GT(r.ticks, 0);
}

// A cyborg tracked by the status bar dies; the record forgets it at once.
TEST_F(PlayLevel, WorldCyborgDeathClearsItsTracking) {
  prepare(21);
  T_KX_WORLD* w = kx_world_create(*game, 0);
  ASSERT_GT(game->level.cyborg_count, 0);
  auto* c = static_cast<T_KXBOT_PLAYER*>(w->hud.tracked[0]);
  ASSERT_NE(c, nullptr);
  w->hud.set_bot(c);
  c->life = 0;
  c->die();
  EXPECT_EQ(w->hud.tracked[0], nullptr);
  EXPECT_EQ(w->hud.target_bot, nullptr);
  EXPECT_EQ(w->hud.tracked_types[0], game->level.cyborg_types[0]);
  for (int i = 0; i < 10; ++i) kx_world_tick(w);
  kx_world_destroy(w);
}

// Offensive specials wait for a target in line; a cloak is worn without one.
TEST_F(PlayLevel, WorldCyborgSpecialPolicy) {
  prepare(21);
  T_KX_WORLD* w = kx_world_create(*game, 0);
  auto* c = static_cast<T_KXBOT_PLAYER*>(w->hud.tracked[0]);
  ASSERT_NE(c, nullptr);
  T_KX_ITEM special;
  T_KX_ITEM* own = c->profile->special;
  struct Case {
    int32_t kind;
    bool fire_request, used;
  } cases[] = {{1, false, false}, {1, true, true},   {5, false, false}, {5, true, true},
               {11, false, true}, {11, true, false}, {6, true, false},  {0, true, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    special.set(KX_CLASS_SPECIAL, k.kind, 0, 0);
    c->profile->special = &special;
    c->no_special = 0;
    c->cooldown = 1000, c->cooldown_counter = 1000, c->active = -1;
    // The policy reads the request its last behaviour step left; a step
    // cost out of reach keeps this tick from running another.
    c->behaviour.fire_request = k.fire_request;
    c->accumulator = -1000000000;
    c->update();
    EXPECT_EQ(c->cooldown_counter < 1000, k.used);
  }
  c->profile->special = own;
  kx_world_destroy(w);
}

}  // namespace
