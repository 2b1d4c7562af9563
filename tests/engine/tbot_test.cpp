// Cell sprite positions, links, collision passes and moves.
#include "engine/tbot.h"

#include "tbot_probe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// The one category the fixture's bots use; tests take another bit, such as 0x2, for a bot that
// must not match.
constexpr uint32_t CAT = 0x1;

// Bots kept in one list that is also every bot's layer.
class TbotFixture : public ::testing::Test {
 protected:
  // Placing the bot logs a "moved" entry, so tests call take_log() after set-up. The list takes
  // ownership and deletes the bot.
  TbotProbe* bot(const std::string& name, int x, int y, uint32_t flags = 0) {
    auto* b = new TbotProbe(name, &log);
    b->set_cell_pos(x, y);
    b->add_flags(flags);
    // The first value is what the bot looks for in its own pass, the second what it is found as by
    // others. Here both are set, so a board bot can also hit itself.
    b->set_collision_bits(CAT, CAT);
    b->add_layer(&board);
    board.add(b);
    return b;
  }
  // A bot outside the board (not a target) that tests against it.
  TbotProbe* mover(const std::string& name, int x, int y, uint32_t flags = 0) {
    auto* b = new TbotProbe(name, &log);
    b->set_cell_pos(x, y);
    b->add_flags(flags);
    // A mover looks for CAT but is found as nothing, and it stays out of the board list, so its
    // pass never reports itself.
    b->set_collision_bits(CAT, 0);
    b->add_layer(&board);
    movers.add(b);
    return b;
  }
  // Returns the entries so far and leaves the log empty, so each check sees only what happened
  // since the last call.
  std::vector<std::string> take_log() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  using Log = std::vector<std::string>;
  // Declared before the lists and therefore destroyed after them: the bots hold a pointer to this
  // log until the lists delete them.
  std::vector<std::string> log;
  T_TBOT_LIST board, movers;
};

}  // namespace

TEST(Tbot, PositionsSetCellCentreOrFloorAndReportTheMove) {
  std::vector<std::string> log;
  TbotProbe b("b", &log);
  EXPECT_EQ(b.box_size.x, 1);
  EXPECT_EQ(b.box_size.y, 1);
  b.set_cell_pos(3, 4);
  EXPECT_FLOAT_EQ(b.pos.x, 3.5f);
  EXPECT_FLOAT_EQ(b.pos.y, 4.5f);
  EXPECT_EQ(b.box_origin.x, 3);
  EXPECT_EQ(b.box_origin.y, 4);
  EXPECT_FALSE(b.flags & TBOT_FLOAT);
  // The cell is the floor of the position, not a truncation: -0.1 falls in cell -1, where a plain
  // cast would give 0. Setting a float position also turns TBOT_FLOAT on, and set_cell_pos turns
  // it off again.
  b.set_float_pos(3.9f, -0.1f);
  EXPECT_EQ(b.cell.x, 3);
  EXPECT_EQ(b.cell.y, -1);
  EXPECT_EQ(b.box_origin.y, -1);
  EXPECT_TRUE(b.flags & TBOT_FLOAT);
  b.set_cell_pos(0, 0);
  EXPECT_FALSE(b.flags & TBOT_FLOAT);
  EXPECT_EQ(log, (std::vector<std::string>{"b.moved 3,4", "b.moved 3,-1", "b.moved 0,0"}));

  // Positions beyond the cell range saturate instead of overflowing.
  const float inf = std::numeric_limits<float>::infinity();
  // Infinities clamp like other values out of range, while NaN has no nearest cell and gives 0.
  // The 2.5 beside it still becomes 2, so each axis is converted on its own.
  struct Case {
    float x, y;
    int32_t cx, cy;
  } cases[] = {{1e20f, -1e20f, INT32_MAX, INT32_MIN}, {inf, -inf, INT32_MAX, INT32_MIN}, {std::nanf(""), 2.5f, 0, 2}};
  for (const Case& c : cases) {
    b.set_float_pos(c.x, c.y);
    EXPECT_EQ(b.cell.x, c.cx) << c.x;
    EXPECT_EQ(b.cell.y, c.cy) << c.y;
  }
}

TEST(Tbot, LinksCountReferencesAndAreReleased) {
  std::vector<std::string> log;
  TbotProbe holder("h", &log), dead("d", &log);
  TbotProbe targets[5] = {{"t0", &log}, {"t1", &log}, {"t2", &log}, {"t3", &log}, {"t4", &log}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(holder.link(&targets[i])) << i;
  // A bot has four link slots. The refused fifth link must leave the target's count at 0, because
  // no slot would ever release it.
  EXPECT_FALSE(holder.link(&targets[4])) << "a fifth link";
  EXPECT_EQ(holder.link_count, 4);
  EXPECT_EQ(holder.get_link(3), &targets[3]);
  EXPECT_EQ(holder.get_link(4), nullptr);
  EXPECT_EQ(holder.get_link(-1), nullptr);
  EXPECT_EQ(targets[0].ref_count, 1);
  EXPECT_EQ(targets[4].ref_count, 0);

  holder.unlink_all();
  EXPECT_EQ(holder.link_count, 0);
  EXPECT_EQ(holder.get_link(0), nullptr);
  for (auto& t : targets) EXPECT_EQ(t.ref_count, 0);

  // Linking is refused for a null target and when either side is dead; the counts stay as they
  // were.
  dead.kill();
  EXPECT_FALSE(holder.link(nullptr));
  EXPECT_FALSE(holder.link(&dead));
  EXPECT_FALSE(dead.link(&targets[0]));
  EXPECT_EQ(dead.ref_count, 0);

  // kill releases what the bot held.
  ASSERT_TRUE(holder.link(&targets[1]));
  // The same target may fill two slots and is counted once for each. kill() must therefore release
  // both, or the count stays at 1 and keeps a dead target from being reaped.
  ASSERT_TRUE(holder.link(&targets[1]));
  EXPECT_EQ(targets[1].ref_count, 2);
  holder.kill();
  EXPECT_TRUE(holder.is_dead());
  EXPECT_EQ(targets[1].ref_count, 0);
  EXPECT_EQ(holder.link_count, 0);
}

TEST(Tbot, AddLayerIgnoresNullAndAFifth) {
  T_TBOT b;
  T_TBOT_LIST lists[5];
  b.add_layer(nullptr);
  // Five lists are offered; the first four fill the slots and the last is dropped without an
  // error.
  for (auto& l : lists) b.add_layer(&l);
  EXPECT_EQ(b.layer_count, 4);
  EXPECT_EQ(b.layers[3], &lists[3]);
}

TEST_F(TbotFixture, PassFiltersByCategoryDeathAndNoTarget) {
  TbotProbe* a = bot("a", 5, 5);
  // Found as 0x2, which a's mask does not contain, although it shares a's cell.
  bot("other_cat", 5, 5)->set_collision_bits(CAT, 0x2);
  bot("dead", 5, 5)->kill();
  bot("hidden_target", 5, 5, TBOT_NO_TARGET);
  bot("elsewhere", 6, 5);
  TbotProbe* c = bot("c", 5, 5);
  take_log();
  // For each hit the target's collide() runs first, then that of the bot making the pass. When a
  // meets itself both calls go to a, which gives the doubled first entry.
  a->collision_pass();
  // a tests itself too: its category meets its mask and it is on its layer.
  EXPECT_EQ(take_log(), (Log{"a.collide a", "a.collide a", "c.collide a", "a.collide c"}));
  c->set_collision_bits(CAT, 0);  // c stays in the list but is no longer a target
  a->collision_pass();
  EXPECT_EQ(take_log(), (Log{"a.collide a", "a.collide a"}));
}

TEST_F(TbotFixture, NoTargetBotRunsItsOwnPass) {
  // The flag hides a bot from passes, its own included, but does not stop it from making one. So m
  // finds b alone, and shy finds b without meeting itself.
  TbotProbe* shy = bot("shy", 1, 1, TBOT_NO_TARGET);
  bot("b", 1, 1);
  TbotProbe* m = mover("m", 1, 1);
  take_log();
  m->collision_pass();
  EXPECT_EQ(take_log(), (Log{"b.collide m", "m.collide b"}));
  shy->collision_pass();
  EXPECT_EQ(take_log(), (Log{"b.collide shy", "shy.collide b"}));
}

TEST_F(TbotFixture, StepCheckOpensThePassAndNoPassSkipsTests) {
  bot("b", 0, 0);
  // b shares the cell, so a pass that ignored TBOT_NO_PASS would log a collision after the step
  // check.
  TbotProbe* m = mover("m", 0, 0, TBOT_STEP_CHECK | TBOT_NO_PASS);
  take_log();
  m->collision_pass();
  EXPECT_EQ(take_log(), (Log{"m.step_check"}));

  TbotProbe* lonely = new TbotProbe("lonely", &log);
  movers.add(lonely);
  lonely->set_cell_pos(0, 0);
  lonely->add_flags(TBOT_STEP_CHECK);
  take_log();
  lonely->collision_pass();  // no layers: only the step check
  EXPECT_EQ(take_log(), (Log{"lonely.step_check"}));

  // The bot dies in its own step check while b is on its cell. The pass has to look at the dead
  // flag again after that call, or b would still be hit.
  TbotProbe* dies = mover("dies", 0, 0, TBOT_STEP_CHECK);
  dies->on_step_check = [](TbotProbe& self) { self.kill(); };
  take_log();
  dies->collision_pass();
  EXPECT_EQ(take_log(), (Log{"dies.step_check"}));
  dies->collision_pass();  // dead: nothing at all
  EXPECT_TRUE(take_log().empty());
}

TEST_F(TbotFixture, KillInsideCollideEndsThePass) {
  bot("b1", 2, 2);
  bot("b2", 2, 2);
  TbotProbe* m = mover("m", 2, 2);
  // Both halves of the first pair run, since b1 is told before m dies. b2 is then skipped,
  // although it is on the same cell.
  m->on_collide = [](TbotProbe& self, T_TBOT*) { self.kill(); };
  take_log();
  m->collision_pass();
  EXPECT_EQ(take_log(), (Log{"b1.collide m", "m.collide b1"}));
}

TEST_F(TbotFixture, BotsAddedDuringThePassAreTestedToo) {
  TbotProbe* b = bot("b", 2, 2);
  bool spawned = false;
  // The pass must not keep an iterator or an old size across collide(): the 21 new bots can move
  // the array, and the last of them lies on m's cell and has to be tested in this same pass.
  b->on_collide = [this, &spawned](TbotProbe&, T_TBOT*) {
    if (spawned) return;
    spawned = true;
    for (int i = 0; i < 20; ++i) bot("late" + std::to_string(i), 9, 9);  // grows the array
    bot("late", 2, 2);
  };
  TbotProbe* m = mover("m", 2, 2);
  take_log();
  m->collision_pass();
  Log got = take_log();
  // Creating the late bots logs their moves; only the collisions matter here.
  std::erase_if(got, [](const std::string& s) { return s.find(".moved") != std::string::npos; });
  EXPECT_EQ(got, (Log{"b.collide m", "m.collide b", "late.collide m", "m.collide late"}));
}

TEST_F(TbotFixture, OverlapOfCellsPointsAndBoxes) {
  // The size counts only when sprite is set; otherwise the side is a single cell. A box reaches
  // from its origin up to, but not including, origin plus size: 3 by 2 at 2,2 covers columns 2 to
  // 4 and rows 2 to 3, so 4,3 hits while 5,3 and 2,4 miss.
  struct Side {
    int x, y, w, h;
    bool sprite;
  };
  struct Case {
    Side mover, target;
    bool hit;
    const char* what;
  } cases[] = {
      {{4, 4, 1, 1, false}, {4, 4, 1, 1, false}, true, "same cell"},
      {{4, 4, 1, 1, false}, {5, 4, 1, 1, false}, false, "next cell"},
      {{4, 3, 1, 1, false}, {2, 2, 3, 2, true}, true, "point in box, last column"},
      {{5, 3, 1, 1, false}, {2, 2, 3, 2, true}, false, "point right of box"},
      {{2, 4, 1, 1, false}, {2, 2, 3, 2, true}, false, "point below box"},
      {{2, 2, 3, 2, true}, {2, 2, 1, 1, false}, true, "box holds the point, first cell"},
      {{2, 2, 3, 2, true}, {1, 2, 1, 1, false}, false, "point left of box"},
      {{0, 0, 2, 2, true}, {1, 1, 2, 2, true}, true, "boxes share one cell"},
      {{0, 0, 2, 2, true}, {2, 0, 2, 2, true}, false, "boxes side by side"},
      {{0, 0, 2, 2, true}, {0, 2, 2, 2, true}, false, "boxes one above the other"},
      {{7, 7, 1, 1, true}, {7, 7, 1, 1, true}, true, "one-cell boxes on one cell"},
      {{0, 0, 10, 10, true}, {3, 3, 1, 1, true}, true, "box inside box"},
      {{0, 0, 0, 0, true}, {0, 0, 1, 1, true}, false, "empty box"},
  };
  for (const Case& c : cases) {
    // Bots of the previous case would still be on the board and could be hit, so both lists are
    // emptied first.
    board.delete_all();
    movers.delete_all();
    TbotProbe* t = bot("t", c.target.x, c.target.y, c.target.sprite ? TBOT_SPRITE : 0);
    t->box_size.set(c.target.w, c.target.h);
    t->set_collision_bits(0, CAT);  // a target only
    TbotProbe* m = mover("m", c.mover.x, c.mover.y, c.mover.sprite ? TBOT_SPRITE : 0);
    m->box_size.set(c.mover.w, c.mover.h);
    take_log();
    m->collision_pass();
    // With t as a mere target and m off the board, the log has entries exactly when the two
    // overlap.
    EXPECT_EQ(!take_log().empty(), c.hit) << c.what;
  }
}

TEST_F(TbotFixture, PlainMovesRecordThePreviousPlaceAndRunOnePass) {
  bot("b", 3, 1);
  TbotProbe* m = mover("m", 1, 1);
  // Set by hand, so that the check below shows that a cell move clears it.
  m->add_flags(TBOT_FLOAT);
  take_log();
  // Without TBOT_STEPPED the bot jumps from 1,1 to 3,1 in one go: one move report, then one pass
  // at the end, which finds b there.
  m->move_cells(2, 0);
  EXPECT_EQ(m->prev_cell.x, 1);
  EXPECT_FLOAT_EQ(m->prev_pos.x, 1.5f);
  EXPECT_FLOAT_EQ(m->pos.x, 3.5f);
  EXPECT_FALSE(m->flags & TBOT_FLOAT);
  EXPECT_EQ(take_log(), (Log{"m.moved 3,1", "b.collide m", "m.collide b"}));

  m->move_float(-0.75f, 0.6f);  // 3.5, 1.5 -> 2.75, 2.1
  EXPECT_FLOAT_EQ(m->pos.x, 2.75f);
  EXPECT_FLOAT_EQ(m->pos.y, 2.1f);
  EXPECT_EQ(m->box_origin.x, 2);
  EXPECT_EQ(m->box_origin.y, 2);
  EXPECT_FLOAT_EQ(m->prev_pos.x, 3.5f);
  EXPECT_TRUE(m->flags & TBOT_FLOAT);
  EXPECT_EQ(take_log(), (Log{"m.moved 2,2"}));

  m->set_velocity(2.0f, -4.0f);
  // Velocity times time: 2 * 0.25 = 0.5 and -4 * 0.25 = -1, so 2.75, 2.1 becomes 3.25, 1.1.
  m->move_by_velocity(0.25f);
  EXPECT_FLOAT_EQ(m->pos.x, 3.25f);
  EXPECT_FLOAT_EQ(m->pos.y, 1.1f);

  // Moves that are not finite, and moves of a dead bot, do nothing.
  take_log();
  // One bad component is enough to refuse the whole move. The log stays empty too, so not even
  // moved() is called.
  m->move_float(std::numeric_limits<float>::quiet_NaN(), 0.0f);
  m->move_float(0.0f, std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(m->pos.x, 3.25f);
  m->kill();
  m->move_cells(1, 1);
  m->move_float(1.0f, 1.0f);
  EXPECT_EQ(m->cell.x, 3);
  EXPECT_TRUE(take_log().empty());
}

TEST_F(TbotFixture, SteppedCellMoveGoesXThenYOneCellAtATime) {
  TbotProbe* m = mover("m", 0, 0, TBOT_STEPPED);
  take_log();
  m->move_cells(2, -1);
  EXPECT_EQ(take_log(),
            (Log{"m.moved 1,0", "m.after_step", "m.moved 2,0", "m.after_step", "m.moved 2,-1", "m.after_step"}));
  // The previous cell is where the whole move began, not the last step, which started at 2,0.
  EXPECT_EQ(m->prev_cell.x, 0);
  EXPECT_FLOAT_EQ(m->pos.y, -0.5f);
}

TEST_F(TbotFixture, SteppedMoveEndsWhereTheBotDies) {
  TbotProbe* trap = bot("trap", 2, 0);
  // Looks for nothing, so it acts purely as a target and m's pass alone reports the hit.
  trap->set_collision_bits(0, CAT);
  TbotProbe* m = mover("m", 0, 0, TBOT_STEPPED);
  m->on_collide = [](TbotProbe& self, T_TBOT*) { self.kill(); };
  take_log();
  m->move_cells(3, 2);
  // Each step runs moved(), the pass and then after_step(). The death at 2,0 ends the move between
  // the last two, so there is no second after_step, and the third x step and both y steps are
  // dropped.
  EXPECT_EQ(take_log(), (Log{"m.moved 1,0", "m.after_step", "m.moved 2,0", "trap.collide m", "m.collide trap"}));
  EXPECT_EQ(m->cell.x, 2);
  EXPECT_EQ(m->cell.y, 0);
}

TEST_F(TbotFixture, SteppedFloatMoveSplitsIntoEqualSubSteps) {
  TbotProbe* m = mover("m", 0, 0, TBOT_STEPPED);
  m->set_float_pos(0.0f, 0.0f);
  std::vector<T_GLYX_POINTF> seen;
  m->on_moved = [&seen](TbotProbe& self) { seen.push_back(self.pos); };
  take_log();
  // Three sub-steps of 2.5 / 3 = 0.833 and 1 / 3 = 0.333, so none is longer than a cell. The last
  // must land on y = 1 without rounding below it, or the final cell would read 2,0 instead of 2,1.
  m->move_float(2.5f, 1.0f);
  ASSERT_EQ(seen.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(seen[size_t(i)].x, 0.833333f * (i + 1), 1e-5) << i;
    EXPECT_NEAR(seen[size_t(i)].y, 0.333333f * (i + 1), 1e-5) << i;
  }
  EXPECT_EQ(take_log(),
            (Log{"m.moved 0,0", "m.after_step", "m.moved 1,0", "m.after_step", "m.moved 2,1", "m.after_step"}));
  // A zero move still places the bot and runs one pass, without a step.
  m->set_float_pos(4.2f, 1.7f);
  // Puts the cell out of step with the position 4.2, 1.7, so the check shows that even a zero move
  // works the cell out again, to 4,1.
  m->cell.set(0, 0);
  take_log();
  m->move_float(0.0f, 0.0f);
  EXPECT_EQ(m->cell.x, 4);
  EXPECT_EQ(m->box_origin.y, 1);
  EXPECT_EQ(take_log(), (Log{"m.moved 4,1"}));
}
