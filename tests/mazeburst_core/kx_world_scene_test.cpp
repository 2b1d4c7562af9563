// The maze world on tiny maps: shots, mines, time stop, specials, beasts,
// the status-bar target and the level's end.
#include <gtest/gtest.h>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_challenges.h"
#include "kx_world_fixture.h"
#include "runtime/util.h"

namespace {

const std::vector<std::string>& CORRIDOR = KX_CORRIDOR;

class WorldScene : public KxWorldFixture {};

TEST_F(WorldScene, FiringIntoAnAdjacentWallMakesNoShot) {
  build(CORRIDOR);
  ASSERT_EQ(p->cell.x, 2);
  T_KX_INPUT in;
  in.up = 1;
  tick(1, in);  // up is a wall: the turn is only queued
  EXPECT_EQ(p->direction, -1);
  p->set_direction(0);
  in = {};
  in.fire = 1;
  tick(1, in);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
  EXPECT_EQ(p->readiness, 3000);
}

TEST_F(WorldScene, HumanWithoutDirectionNeitherStepsNorFires) {
  build(CORRIDOR);
  T_KX_INPUT in;
  in.fire = 1;
  tick(240, in);
  EXPECT_EQ(p->cell.x, 2);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
  EXPECT_LE(p->accumulator, p->step_cost);
  in.right = 1;
  tick(1, in);
  EXPECT_EQ(p->direction, 2);
  EXPECT_LE(p->cell.x, 3);  // one cell, not a burst saved up while standing
}

TEST_F(WorldScene, AMissCountsAndAHitKillsTheTargetSafely) {
  build(CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  shot(KX_SHOT_BLASTER, KX_CAT_HUMAN, 3, 1, 2, 60.0f);
  tick(120);
  EXPECT_EQ(lv.shots_resolved, 1);
  EXPECT_EQ(lv.shots_hit, 0);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
  T_KXBOT_BEAST* b = beast(KX_BEAST_CRAWLER, 10, 1, 3);
  b->life = b->max_life = 1;
  b->speed = 1;
  w->hud.set_bot(b);
  shot(KX_SHOT_BLASTER, KX_CAT_HUMAN, 3, 1, 2, 60.0f, 100000);
  tick(60);
  EXPECT_EQ(lv.shots_hit, 1);
  EXPECT_EQ(lv.kills_player, 1);
  EXPECT_EQ(w->hud.target_bot, nullptr);
  EXPECT_EQ(lv.challenge_flags[KX_CH_ONE_SHOT], 1);
  tick(10);  // reaped while nothing points at it
  EXPECT_EQ(w->lists[KX_LIST_BEASTS].count(), 0);
}

// A cyborg standing in the player's cell, alone and with the damage number
// of a hit on the player: the player's glyph is on top.
TEST_F(WorldScene, HumanIsDrawnOverWhatSharesItsCell) {
  for (const bool number : {false, true}) {
    SCOPED_TRACE(number ? "cyborg and damage number" : "cyborg");
    build(CORRIDOR);
    T_KXBOT_PLAYER* c = cyborg(0, p->cell.x, p->cell.y, 2);
    c->set_look(30, GRID_LIGHT_RED, GRID_RED);
    if (number) kx_spawn_damage_number(p, 345);  // three digits centred on the player's cell
    T_GLYX_TEXTGRID grid;
    ASSERT_EQ(grid.create(80, 50, 1), 0);
    w->draw_bots(&grid, 0, 1);
    const int32_t x = p->cell.x, y = p->cell.y + 1;
    EXPECT_EQ(grid_get_char(&grid, x, y), 30);
    EXPECT_TRUE(util_colour_equal(grid_get_fg(&grid, x, y), GRID_LIGHT_CYAN, false));
    EXPECT_TRUE(util_colour_equal(grid_get_bg(&grid, x, y), GRID_BLUE, false));
    if (number) {
      EXPECT_EQ(grid_get_char(&grid, x - 1, y), '3');  // the number around it stays
      EXPECT_EQ(grid_get_char(&grid, x + 1, y), '5');
    }
  }
}

TEST_F(WorldScene, TeslaBoltOnAnOpenRingEndsWithinTheTick) {
  // Row 1 open across the whole wrapping map.
  build({"", "S" + std::string(79, ' ')});
  shot(KX_SHOT_TESLA, KX_CAT_HUMAN, 10, 1, 2, 7777.0f);
  tick(1);  // flies its bounded number of steps and dies
  tick(1);  // reaped
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
  EXPECT_EQ(game->level.shots_resolved, 0);
}

TEST_F(WorldScene, MineLiesStillUntilABeastStepsOnIt) {
  build(CORRIDOR);
  T_KXBOT_SHOT* m = kx_make_shot(w, KX_SHOT_MINE, 0, KX_CAT_HUMAN, 8, 1, 0, 0, 100, KX_MASK_HUMAN, KX_BITS_HUMAN);
  m->add_layer(&w->lists[KX_LIST_PLAYERS]);
  m->add_layer(&w->lists[KX_LIST_BEASTS]);
  m->set_look();
  m->launch(0.0f);
  tick(240);
  EXPECT_FALSE(m->is_dead());
  EXPECT_EQ(m->cell.x, 8);
  beast(KX_BEAST_WALKER, 12, 1, 3)->set_direction(3);
  // The beast may be reaped in the tick the blast kills it: watch the count.
  int32_t ticks = 0;
  while (game->level.beasts_alive > 0 && ticks < 120 * 10) tick(1), ++ticks;
  EXPECT_EQ(game->level.beasts_alive, 0);
  EXPECT_GT(ticks, 30);  // it had to walk to the mine first
  tick(3);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
}

TEST_F(WorldScene, EnemyShotsFreezeInATimeStop) {
  build(CORRIDOR);
  game->level.time_stop = 100;
  T_KXBOT_SHOT* mine = shot(KX_SHOT_BLASTER, KX_CAT_HUMAN, 3, 1, 2, 60.0f);
  T_KXBOT_SHOT* theirs = shot(KX_SHOT_BLASTER, KX_CAT_BEAST, 18, 1, 3, 60.0f);
  const int32_t x_mine = mine->cell.x, x_theirs = theirs->cell.x;
  tick(6);
  EXPECT_EQ(theirs->cell.x, x_theirs);
  EXPECT_GT(mine->cell.x, x_mine);
}

TEST_F(WorldScene, DeathBlobIgnoresAllButAntiBlobShots) {
  build(CORRIDOR);
  auto* blob = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(blob);
  blob->init_special(10, 1, 3, KX_BEAST_DEATH_BLOB, &game->level);
  const int32_t life = blob->life;
  T_KXBOT_SHOT* s = kx_make_shot(w, KX_SHOT_BLASTER, 0, KX_CAT_HUMAN, 10, 1, 2, 100000, 100, 1, 6);
  blob->collide(s);
  EXPECT_EQ(blob->life, life);
  s->variant = 13;
  blob->collide(s);
  EXPECT_TRUE(blob->dying);
  EXPECT_EQ(blob->weapon, -1);
}

TEST_F(WorldScene, BeastStatsFollowSkillAndVariant) {
  build(CORRIDOR);
  game->profile.skill = KX_SKILL_EASY;
  auto* b = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(b);
  b->init(5, 1, 2, 0, 0, &game->level);
  EXPECT_EQ(b->life, 60);
  EXPECT_EQ(b->max_life, 60);
}

TEST_F(WorldScene, WeaponlessBeastsDealNoContactDamage) {
  build(CORRIDOR);
  auto* placer = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(placer);
  placer->init_special(3, 1, 3, KX_BEAST_PEL_PLACER, &game->level);
  const int32_t life = p->life;
  p->collide(placer);
  placer->collide(p);
  EXPECT_EQ(p->life, life);
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_DAMAGE], 1);
  EXPECT_TRUE(placer->dying);
}

struct SceneSpecialCase {
  int32_t kind;
  bool below_full_life;
  bool used;  // the cooldown is spent
};

TEST_F(WorldScene, SpecialsUseOrRefund) {
  const SceneSpecialCase cases[] = {
      {0, false, true}, {2, false, true},  {6, false, false},  {8, false, false},
      {8, true, true},  {10, false, true}, {12, false, false}, {12, true, true},
  };
  build(CORRIDOR);
  T_KX_ITEM special;
  for (const SceneSpecialCase& c : cases) {
    SCOPED_TRACE(c.kind);
    special.set(KX_CLASS_SPECIAL, c.kind, 0, 0);
    p->profile->special = &special;
    p->no_special = 0;
    p->cooldown = 1000, p->cooldown_counter = 1000;
    p->active = -1;
    p->life = c.below_full_life ? p->max_life / 2 : p->max_life;
    game->level.time_stop = 0;
    const int32_t shots = w->lists[KX_LIST_SHOTS].count();
    T_KX_INPUT in;
    in.special = 1;
    w->input = in;
    p->update();
    EXPECT_EQ(p->cooldown_counter < 1000, c.used);
    if (c.kind == 0) {
      EXPECT_EQ(game->level.time_stop, p->effectiveness * 600 / 100);
    }
    if (c.kind == 2) {
      EXPECT_EQ(p->active, 2);
    }
    if (c.kind == 10) {
      EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), shots + 1);
    }
    if (c.kind == 8 && c.used) {
      EXPECT_GT(p->life, p->max_life / 2);
    }
  }
  p->profile->special = nullptr;
}

TEST_F(WorldScene, LevelEndsWonAfterItsTimer) {
  for (const bool super_lair : {false, true}) {
    SCOPED_TRACE(super_lair);
    build(CORRIDOR);  // a fresh world each time
    game->level.lairs[0].life = 0;
    game->level.lairs[0].super_lair = super_lair;
    game->level.lairs_alive = 0;
    int32_t n = 0;
    T_KX_PLAY r = T_KX_PLAY::playing;
    while (r != T_KX_PLAY::over_won && n < 2000) r = kx_world_tick(w), ++n;
    EXPECT_EQ(r, T_KX_PLAY::over_won);
    EXPECT_NEAR(n, super_lair ? 961 : 241, 2);  // 8 s with a super lair, else 2 s
    EXPECT_EQ(game->won, 1);
    EXPECT_EQ(w->hud.target_bot, nullptr);
  }
}

TEST_F(WorldScene, LastPelletStartsTheRefill) {
  build(CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  for (T_KX_CELL& c : lv.cells) c.flags &= ~KX_CELL_PELLET;
  lv.pellets_on_map = 0, lv.pellet_refill = 0;
  lv.time_stop = 5;
  tick(4);  // nothing is refilled while time stands still
  EXPECT_EQ(lv.pellet_refill, 0);
  EXPECT_EQ(lv.challenge_flags[KX_CH_CLEAR_PELLETS], 0);
  tick(2);
  EXPECT_EQ(lv.challenge_flags[KX_CH_CLEAR_PELLETS], 1);
  EXPECT_EQ(lv.pellet_refill + lv.pellets_on_map, lv.pellets_start);
  tick(600);  // 20 random cells a tick find the few pellet spots in time
  EXPECT_GT(lv.pellets_on_map, 0);
  EXPECT_EQ(lv.pellets_on_map + lv.pellet_refill, lv.pellets_start);
}

TEST_F(WorldScene, MegashotLastsOneShotAndFiringEndsTheCloak) {
  build(CORRIDOR);
  p->set_direction(2);
  p->update_weapon_damage();
  const int32_t plain = p->shot_damage[p->slot];
  p->active = 5, p->effectiveness = 100, p->active_time = 1.0e9f;
  p->update_weapon_damage();
  EXPECT_EQ(p->shot_damage[p->slot], plain * 4);
  T_KX_INPUT in;
  in.fire = 1;
  tick(1, in);
  EXPECT_EQ(p->active, -1);
  EXPECT_EQ(p->shot_damage[p->slot], plain);
  p->active = 11, p->active_time = 1.0e9f, p->readiness = 0;
  tick(1, in);  // a request without readiness still drops the cloak
  EXPECT_EQ(p->active, -1);
}

TEST_F(WorldScene, DeathEndsTheLevelAfterHalfASecond) {
  build(CORRIDOR);
  p->life = 0;
  p->die();
  int32_t n = 0;
  T_KX_PLAY r = T_KX_PLAY::playing;
  while (r != T_KX_PLAY::over_lost && n < 1000) r = kx_world_tick(w), ++n;
  EXPECT_EQ(r, T_KX_PLAY::over_lost);
  EXPECT_NEAR(n, 61, 2);
}

TEST_F(WorldScene, HumanShotOnALairWallWearsItsArmour) {
  build(CORRIDOR);
  T_KX_LAIR& lair = game->level.lairs[0];
  lair.armour = 50;
  T_KXBOT_SHOT* s = kx_make_shot(w, KX_SHOT_PROTON, 0, KX_CAT_HUMAN, 59, 33, 2, 200, 100, 1, 6);
  s->set_look();  // armour break 100
  s->launch(20.0f);
  EXPECT_EQ(lair.life, 1000 - 150);
  EXPECT_EQ(lair.armour, 50 - 15);
  EXPECT_EQ(w->hud.target_lair, &lair);
  EXPECT_EQ(game->level.shots_resolved, 0);  // neither hit nor miss
}

TEST_F(WorldScene, StarBurstsIntoPelletsAndIsConsumed) {
  build({"#######################", "#.S        *        ..#", "#######################"});
  T_KX_LEVEL& lv = game->level;
  ASSERT_TRUE(lv.cell(11, 1).flags & KX_CELL_STAR);
  const int32_t before = lv.pellets_on_map;
  shot(KX_SHOT_BLASTER, KX_CAT_HUMAN, 9, 1, 2, 60.0f, 100000);
  tick(10);
  EXPECT_FALSE(lv.cell(11, 1).flags & KX_CELL_STAR);
  EXPECT_GT(lv.pellets_on_map, before);
  EXPECT_LE(lv.pellets_on_map - before, 40);
  for (int32_t x = 0; x < KX_MAP_W; ++x)
    for (int32_t y = 0; y < KX_MAP_H; ++y)
      if ((lv.cell(x, y).flags & KX_CELL_PELLET) && !(lv.cell(x, y).flags & KX_CELL_PELLET_SPOT)) {
        EXPECT_LE(std::abs(x - 11), lv.level_digit);
        EXPECT_LE(std::abs(y - 1), lv.level_digit);
      }
}

// A teleporter (8, 1), an arrow (9, 3) and a barrier (13, 4) within the
// star's reach keep their glyphs: a pellet there would take the glyph, and
// eating it would leave the cell blank. The floor beside them fills.
TEST_F(WorldScene, StarBurstLeavesTeleportersArrowsAndBarriersShown) {
  build({"#######################", "#.S.....T..........T.##", "#######################", "#########^#############",
         "#########  *#=#########", "#######################"});
  T_KX_LEVEL& lv = game->level;
  ASSERT_GE(lv.find_teleporter(8, 1), 0);
  const int32_t features[3][2] = {{8, 1}, {9, 3}, {13, 4}};
  uint8_t glyphs[3];
  for (int32_t i = 0; i < 3; ++i) glyphs[i] = grid_get_char(lv.layout_page.get(), features[i][0], features[i][1] + 1);
  for (int32_t burst = 0; burst < 8; ++burst) {  // 40 tries each over the 7 x 7 cells
    lv.cell(11, 4).flags |= KX_CELL_STAR;
    shot(KX_SHOT_BLASTER, KX_CAT_HUMAN, 9, 4, 2, 60.0f, 100000);
    tick(10);
  }
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t x = features[i][0], y = features[i][1];
    EXPECT_FALSE(lv.cell(x, y).flags & KX_CELL_PELLET) << x << "," << y;
    EXPECT_EQ(grid_get_char(lv.layout_page.get(), x, y + 1), glyphs[i]) << x << "," << y;
  }
  EXPECT_TRUE(lv.cell(10, 4).flags & KX_CELL_PELLET);
  int32_t pellets = 0;
  for (const T_KX_CELL& c : lv.cells) pellets += (c.flags & KX_CELL_PELLET) != 0;
  EXPECT_EQ(lv.pellets_on_map, pellets);
}

TEST_F(WorldScene, MissileTurnsTowardATargetToItsSide) {
  build({"#######################", "#.S.................###", "####### ###############", "####### ###############",
         "####### ###############"});
  beast(KX_BEAST_CRAWLER, 7, 4, 0)->speed = 1;
  T_KXBOT_SHOT* m = shot(KX_SHOT_MISSILE, KX_CAT_HUMAN, 6, 1, 2, 30.0f);
  EXPECT_EQ(m->direction, 1);
  EXPECT_EQ(m->ch, 18);
}

// One beast on a small map runs a hand-made list.
class WorldCode : public WorldScene {
 protected:
  T_KX_BEHAVIOUR_LIST list;
  T_KXBOT_BEAST* b = nullptr;
  void run(const std::vector<std::pair<uint16_t, uint16_t>>& steps, int32_t x = 5, int32_t y = 1, int32_t dir = 2) {
    list = T_KX_BEHAVIOUR_LIST{};
    for (size_t i = 0; i < steps.size() && i < 32; ++i) list.steps[i] = {steps[i].first, steps[i].second};
    b = beast(KX_BEAST_WALKER, x, y, dir);
    b->behaviour.parse(&list);
    b->behaviour.refresh(b);
    b->behaviour.step(b);
  }
};

TEST_F(WorldCode, BodyWithoutATurnEndRunsExactly32Steps) {
  build(CORRIDOR);
  std::vector<std::pair<uint16_t, uint16_t>> steps(32, {254, 0});
  steps[0] = {24, 0};
  run(steps);
  EXPECT_EQ(b->behaviour.pc, 31);
  b->behaviour.step(b);  // past the end: the loop starts over
  EXPECT_GE(b->behaviour.pc, 0);
  EXPECT_LT(b->behaviour.pc, 32);
}

TEST_F(WorldCode, MalformedListsStayInRange) {
  build(CORRIDOR);
  struct Case {
    const char* name;
    std::vector<std::pair<uint16_t, uint16_t>> steps;
  } cases[] = {
      {"no marker", std::vector<std::pair<uint16_t, uint16_t>>(32, {254, 0})},
      {"jump to 40", {{24, 0}, {22, 40}}},
      {"return to nowhere", {{24, 0}, {23, 0}}},
      {"five actions", {{51, 0}, {52, 0}, {53, 0}, {51, 0}, {52, 0}, {24, 0}, {95, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.steps);
    for (int32_t i = 0; i < 5; ++i) b->behaviour.step(b);  // each call ends
    // The marks that later jumps read stay on steps of the list.
    EXPECT_GE(b->behaviour.loop_mark, 0);
    EXPECT_LT(b->behaviour.loop_mark, 32);
    EXPECT_GE(b->behaviour.return_mark, 0);
    EXPECT_LT(b->behaviour.return_mark, 32);
  }
}

TEST_F(WorldCode, CountersAndDistances) {
  build(CORRIDOR);
  // Code 31 with the counter at 0 jumps at once to the 95 at step 5.
  run({{24, 0}, {31, 5}, {95, 0}, {0, 0}, {0, 0}, {95, 0}});
  EXPECT_EQ(b->behaviour.return_mark, 5);
  EXPECT_EQ(b->behaviour.counter, 0);
  // Code 32 measures the larger distance: (3, 4) is within range 4.
  list = T_KX_BEHAVIOUR_LIST{};
  list.steps[0] = {24, 0}, list.steps[1] = {32, 4}, list.steps[2] = {95, 0}, list.steps[4] = {95, 0};
  b->behaviour.parse(&list);
  b->behaviour.range = 4;
  b->behaviour.alert = 1;
  b->behaviour.mem_x = b->cell.x + 3, b->behaviour.mem_y = b->cell.y + 4;
  b->behaviour.step(b);
  EXPECT_EQ(b->behaviour.return_mark, 4);
}

TEST_F(WorldCode, StepAheadAndPassThrough) {
  build(KX_CROSS);
  // Code 92 at the T of (11, 1) facing up into the wall: nothing moves.
  run({{24, 0}, {92, 0}, {95, 0}}, 11, 1, 0);
  EXPECT_EQ(b->cell.x, 11);
  EXPECT_EQ(b->cell.y, 1);
  EXPECT_EQ(b->behaviour.return_mark, 2);
  // Code 94 steps into the one-cell wall at (12, 4) from (11, 4)...
  T_KX_LEVEL& lv = game->level;
  run({{24, 0}, {94, 3}, {95, 0}, {95, 0}}, 11, 4, 2);
  EXPECT_EQ(b->cell.x, 12);
  EXPECT_TRUE(b->pass_through);
  // ...but not into a wall two cells thick: the flow goes to step 3.
  lv.cell(13, 4).flags |= KX_CELL_WALL;
  run({{24, 0}, {94, 3}, {95, 0}, {95, 0}}, 11, 4, 2);
  EXPECT_EQ(b->cell.x, 11);
  EXPECT_EQ(b->behaviour.return_mark, 3);
}

// Walking the corridor and firing at the lair that closes it wins the level.
TEST_F(WorldScene, WalkAndFireWinsTheLevel) {
  build(CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  T_KX_LAIR& lair = lv.lairs[0];
  for (int32_t x = 60; x <= 66; ++x)
    for (int32_t y = 30; y <= 36; ++y) lv.cell(x, y).flags &= ~(KX_CELL_WALL | KX_CELL_LAIR_WALL);
  lair.left = 15, lair.top = 0, lair.right = 21, lair.bottom = 6, lair.life = 400;
  for (int32_t x = 15; x <= 21; ++x)
    for (int32_t y = 0; y <= 6; ++y) lv.cell(x, y).flags |= KX_CELL_WALL | KX_CELL_LAIR_WALL;
  game->profile.life = 100000;  // the lairblast's damage follows the life rating
  p->life = p->max_life = 1000000;
  // Back and forth: firing on the way to the lair only, since a shot is
  // never made into the wall next to the shooter.
  T_KX_PLAY r = T_KX_PLAY::playing;
  int32_t ticks = 0;
  bool going_right = true;
  for (; ticks < 120 * 120 && r != T_KX_PLAY::over_won && r != T_KX_PLAY::over_lost; ++ticks) {
    if (p->cell.x >= 12) going_right = false;
    if (p->cell.x <= 3) going_right = true;
    T_KX_INPUT in;
    in.right = going_right, in.left = !going_right, in.fire = going_right && p->direction == 2;
    w->input = in;
    p->energy = 1000;
    r = kx_world_tick(w);
  }
  EXPECT_EQ(r, T_KX_PLAY::over_won);
  EXPECT_EQ(game->won, 1);
  EXPECT_LE(lair.life, 0);
  EXPECT_EQ(lv.lairs_alive, 0);
  EXPECT_FALSE(lv.cell(15, 1).flags & KX_CELL_LAIR_WALL);
  EXPECT_EQ(lv.shots_resolved, 0);  // every shot ended on the lair
  EXPECT_EQ(lv.challenge_flags[KX_CH_NO_SPECIALS], KX_CHALLENGE_START_FLAGS[KX_CH_NO_SPECIALS]);
  EXPECT_EQ(lv.challenge_flags[KX_CH_NO_DAMAGE], KX_CHALLENGE_START_FLAGS[KX_CH_NO_DAMAGE]);
}

TEST_F(WorldScene, LairblastOverTheHumanIsSurvived) {
  build(CORRIDOR);
  p->life = p->max_life = 1000000;
  w->area_blast_wrapped(p->cell.x, p->cell.y, 5, 100, 100, KX_CAT_HUMAN, KX_MASK_ALL, KX_MASK_ALL, 2.0f, false);
  tick(2);
  EXPECT_EQ(game->level.challenge_flags[KX_CH_SURVIVE_LAIRBLAST], 1);
  EXPECT_LT(p->life, 1000000);
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_DAMAGE], 0);
  // Split at the map's corner: four boxes, one flash each.
  const int32_t shots = w->lists[KX_LIST_SHOTS].count();
  w->area_blast_wrapped(0, 0, 2, 1, 100, KX_CAT_HUMAN, KX_MASK_ALL, KX_MASK_ALL, 1.0f, false);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), shots + 4);
}

struct T_REACH_CASE {
  int32_t left, top;  // the 7 x 7 lair's corner
  int32_t x, y;       // the human's cell
  bool hit;
};

// A falling lair's blast hits every cell up to two past its walls, the
// corners of that square too, and nothing three out; across the map's edge
// alike.
TEST_F(WorldScene, LairblastReachesTwoCellsPastTheWalls) {
  const T_REACH_CASE cases[] = {
      {20, 10, 28, 13, true}, {20, 10, 29, 13, false},  // right of the east wall
      {20, 10, 23, 18, true}, {20, 10, 23, 19, false},  // below the south wall
      {20, 10, 18, 8, true},  {20, 10, 17, 8, false},   // the north-west corner
      {20, 10, 18, 7, false}, {20, 10, 28, 18, true},   // ... and the south-east one
      {0, 0, 78, 3, true},    {0, 0, 77, 3, false},     // west, across the edge
      {0, 0, 3, 39, true},    {0, 0, 3, 38, false},     // north, across the edge
  };
  build(CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  game->profile.life = 1000;  // 750 damage
  lv.lair_count = 2;          // lair 0 stays: the level goes on
  for (const T_REACH_CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "lair at " << c.left << "," << c.top << ", human at " << c.x << "," << c.y);
    T_KX_LAIR& lair = lv.lairs[1];
    lair = T_KX_LAIR{};
    lair.left = c.left, lair.top = c.top, lair.right = c.left + 6, lair.bottom = c.top + 6;
    lv.lairs_alive = 2;
    p->set_cell_pos(c.x, c.y);
    p->life = p->max_life = 100000, p->armour = 0;
    w->blast_lair(lair);
    tick(2);
    EXPECT_EQ(p->life, c.hit ? 100000 - 750 : 100000);
  }
}

TEST_F(WorldScene, WatchedBehaviourIsDroppedWithItsBot) {
  build(CORRIDOR);
  T_KXBOT_BEAST* b = beast(KX_BEAST_WALKER, 12, 1, 3);
  game->watched = &b->behaviour;
  b->die();
  EXPECT_EQ(game->watched, nullptr);
  T_KXBOT_BEAST* other = beast(KX_BEAST_WALKER, 14, 1, 3);
  game->watched = &other->behaviour;
  kx_world_destroy(w);  // the level's end drops it too
  w = nullptr;
  EXPECT_EQ(game->watched, nullptr);
}

TEST_F(WorldScene, TeslaBoltTakesTheTeleporterExit) {
  build({"###.#########.##############.###", "#S.....T##T.........t####t  .###", "###.#########.##############.###"});
  ASSERT_GE(game->level.find_teleporter(7, 1), 0);
  shot(KX_SHOT_TESLA, KX_CAT_HUMAN, 2, 1, 2, 7777.0f);
  tick(1);
  bool beyond = false;  // its trail shows the cells it crossed
  for (T_TBOT* fx : w->lists[KX_LIST_UNDER].bots) beyond = beyond || (fx->cell.y == 1 && fx->cell.x > 10);
  EXPECT_TRUE(beyond);
  tick(1);
  EXPECT_EQ(w->lists[KX_LIST_SHOTS].count(), 0);
  EXPECT_EQ(game->level.shots_resolved, 1);  // ended on a wall
}

TEST_F(WorldScene, RelocatorJumpsOnceAndOnlyWhileAlive) {
  build(CORRIDOR);
  T_KXBOT_BEAST* r = beast(KX_BEAST_RELOCATOR, 12, 1, 3);
  ASSERT_EQ(r->relocations, 1);
  r->armour = 0;
  T_KXBOT_SHOT* s = kx_make_shot(w, KX_SHOT_BLASTER, 0, KX_CAT_HUMAN, 12, 1, 2, 10, 100, 1, 6);
  r->collide(s);
  EXPECT_EQ(r->relocations, 0);
  EXPECT_TRUE(game->level.cell(r->cell.x, r->cell.y).flags & KX_CELL_PELLET_SPOT);
  const T_GLYX_POINT at = r->cell;
  r->collide(s);
  EXPECT_EQ(r->cell.x, at.x);
  EXPECT_EQ(r->cell.y, at.y);
  s->damage = 1000000;
  r->collide(s);
  EXPECT_TRUE(r->dying);
}

TEST_F(WorldScene, BredCrawlersCountButLairlessKindsDoNot) {
  build(CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  auto* placer = new T_KXBOT_BEAST;
  w->lists[KX_LIST_BEASTS].add(placer);
  placer->init_special(5, 1, 2, KX_BEAST_PEL_PLACER, &lv);
  EXPECT_EQ(lv.beasts_alive, 0);
  placer->die();
  EXPECT_EQ(lv.beasts_alive, 0);
  T_KXBOT_BEAST* breeder = beast(KX_BEAST_BREEDER, 12, 1, 3);
  EXPECT_EQ(lv.beasts_alive, 1);
  breeder->speed = 1;
  int32_t ticks = 0;
  while (lv.beasts_alive < 2 && ticks < 120 * 600) tick(1), ++ticks;
  EXPECT_EQ(lv.beasts_alive, 2);
  EXPECT_EQ(w->lists[KX_LIST_BEASTS].count() >= 2, true);
}

TEST_F(WorldScene, TricksterWearsAnotherLairsLookUnlessScanned) {
  build(CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  lv.lair_count = 2;
  lv.lairs[0].beast_kind = KX_BEAST_SHOOTER, lv.lairs[0].colour_variant = 4;
  lv.lairs[1].beast_kind = KX_BEAST_TRICKSTER;
  for (const int32_t scanners : {0, 1}) {
    SCOPED_TRACE(scanners);
    game->profile.bio_scanners = scanners;
    T_KXBOT_BEAST* t = beast(KX_BEAST_TRICKSTER, 12, 1, 3);
    EXPECT_EQ(t->ch, game->beast_glyphs[scanners ? KX_BEAST_TRICKSTER : KX_BEAST_SHOOTER]);
  }
  lv.lair_count = 0;  // no lair to copy: the disguise is skipped
  game->profile.bio_scanners = 0;
  EXPECT_EQ(beast(KX_BEAST_TRICKSTER, 14, 1, 3)->ch, game->beast_glyphs[KX_BEAST_TRICKSTER]);
}

}  // namespace
