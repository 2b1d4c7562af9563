// The behaviour interpreter code by code: one call of step on a beast (or a
// cyborg) standing in a tiny map, with the human at (2, 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

#include "kx_world_fixture.h"

namespace {

using Steps = std::vector<std::pair<uint16_t, uint16_t>>;

// One row of a table played by run: the steps are loaded as the beast's whole behaviour list, and
// the beast starts at (x, y) facing dir. Step indices count from 0, so a jump argument or an
// expected pc of 3 means the fourth pair in steps.
struct CodeCase {
  const char* name;
  Steps steps;
  // Directions are 0 up, 1 down, 2 right and 3 left, so 2 and 3 are each other's reverse. The
  // human stands at (2, 1), to the left of a beast at (5, 1), which therefore faces him with 3 and
  // turns its back with 2.
  int32_t x, y, dir;
  // May be null. It runs after the list is parsed and the beast refreshed, so values it plants are
  // what the single step call starts from.
  std::function<void()> arrange;
  // Must be set: run calls it without a test, and an empty std::function throws.
  std::function<void()> check;
};

// Holds the one beast under test and its list. The case lambdas capture by reference and reach the
// beast through b, be and target, so a table can be written before any beast exists and still act
// on the one made for its row.
class BehaviourCodes : public KxWorldFixture {
 protected:
  T_KX_BEHAVIOUR_LIST list;
  T_KXBOT_BEAST* b = nullptr;

  // Dereferences b, so it is valid only once run has made a beast.
  T_KX_BEHAVIOUR& be() { return b->behaviour; }
  T_TBOT* target() { return b->get_link(0); }

  void load(const Steps& steps) {
    // Starting from an empty list keeps the tail of a longer earlier case out of a shorter one.
    // Steps past the 32nd would be dropped without a message.
    list = T_KX_BEHAVIOUR_LIST{};
    for (size_t i = 0; i < steps.size() && i < 32; ++i) list.steps[i] = {steps[i].first, steps[i].second};
  }
  // The hunter holds a beast that then dies (a dead bot cannot be linked).
  void hold_dead() {
    // The victim stands at (16, 1), away from the hunters. The link has to come before the death,
    // or the hunter would hold nothing and the dead-target cases would test the same as no target.
    T_KXBOT_BEAST* d = beast(KX_BEAST_SEEKER, 16, 1, 3);
    ASSERT_TRUE(b->link(d));
    d->die();
  }
  // Plays the rows in order on the map the test has built, with a new Walker and exactly one step
  // call for each. The map is not rebuilt between rows, so a change to its cells lasts into later
  // rows unless the row undoes it. The last beast is left alive, and tests read or reuse it after
  // run returns.
  void run(const std::vector<CodeCase>& cases) {
    for (const CodeCase& c : cases) {
      SCOPED_TRACE(c.name);
      // The previous beast goes first, otherwise it would stand in the corridor as another bot for
      // the searches to meet. On the first run b is still null.
      if (b) b->kill();
      // Undoes the cloak (active = 11) that some rows put on the human; without this the later
      // sighting rows would find nobody.
      p->active = -1;
      p->set_cell_pos(2, 1);
      // The row in which code 0 must watch nothing follows one that sets this pointer, so a
      // leftover value would fail it.
      game->watched = nullptr;
      load(c.steps);
      b = beast(KX_BEAST_WALKER, c.x, c.y, c.dir);
      be().parse(&list);
      be().refresh(b);
      // Arranging last lets a row overwrite what parse and refresh have set, for instance a false
      // open_count of 9 that code 0 must correct.
      if (c.arrange) c.arrange();
      // One call runs through steps until a code ends the turn, and pc then rests on that code's
      // step. This is why most rows end in 95 and read pc to learn which way the flow went.
      be().step(b);
      c.check();
    }
  }
};

TEST_F(BehaviourCodes, ParametersAndFlow) {
  build(KX_CORRIDOR);
  // Rows with two 95s tell a jump from a fall-through by the index where pc stops. The coin is
  // tossed only at 0 and 100, so no random draw can change a result: 100 makes 34 jump to step 4,
  // while 0 lets 34 pass and makes 35 jump to step 5.
  const std::vector<CodeCase> cases = {
      {"0 watches, refreshes and restarts the loop",
       {{0, 1}, {24, 0}, {95, 0}},
       5,
       1,
       2,
       [&] { be().open_count = 9; },
       [&] {
         EXPECT_EQ(game->watched, &be());
         // The planted 9 is replaced by the two open sides, left and right, of a corridor cell.
         EXPECT_EQ(be().open_count, 2);
         EXPECT_EQ(be().pc, 2);
         EXPECT_EQ(be().in_action, 0);
       }},
      {"0 without an argument watches nothing",
       {{0, 0}, {24, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] { EXPECT_EQ(game->watched, nullptr); }},
      {"1-5 set the parameters again",
       {{24, 0}, {1, 1}, {2, 50}, {3, 1}, {4, 1}, {5, 7}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] {
         EXPECT_EQ(be().may_reverse, 1);
         EXPECT_EQ(be().speed, 50);
         EXPECT_EQ(be().auto_aim, 1);
         EXPECT_EQ(be().ignore_rivals, 1);
         EXPECT_EQ(be().range, 7);
         EXPECT_EQ(be().pc, 6);
       }},
      {"6 ends a disguise",
       {{24, 0}, {6, 0}, {95, 0}},
       5,
       1,
       2,
       [&] { b->set_look('?', kx_test_rgb(1, 2, 3), kx_test_rgb(4, 5, 6)); },
       [&] {
         // The look set beforehand is replaced by the Walker's own glyph, and the red of the
         // background returns to 0.
         EXPECT_EQ(b->ch, game->beast_glyphs[KX_BEAST_WALKER]);
         EXPECT_EQ(b->bg.r, 0.0f);
       }},
      {"7 reverses",
       {{24, 0}, {7, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] {
         // Both the facing and the wanted direction must turn, from 2 to 3, while the beast keeps
         // its cell.
         EXPECT_EQ(b->direction, 3);
         EXPECT_EQ(b->wanted, 3);
         EXPECT_EQ(b->cell.x, 5);
       }},
      // 31 at 0 jumps to 4, 30 sets 5, 21 goes back to the marker; the
      // second pass through 31 falls through to the 95.
      {"21 restarts the loop; 30 and 31 count",
       {{24, 0}, {31, 4}, {95, 0}, {254, 0}, {30, 5}, {21, 0}},
       5,
       1,
       2,
       nullptr,
       [&] {
         EXPECT_EQ(be().pc, 2);
         // Still 5 and not 4: the counter is run down before the steps of a call, so a value set
         // by 30 is whole when the call ends.
         EXPECT_EQ(be().counter, 5);
         EXPECT_EQ(be().loop_mark, 0);
         EXPECT_EQ(be().in_action, 0);
       }},
      {"the counter runs down once per call, not per step",
       {{24, 0}, {254, 0}, {254, 0}, {95, 0}},
       5,
       1,
       2,
       [&] { be().counter = 5; },
       [&] { EXPECT_EQ(be().counter, 4); }},
      {"22 jumps and clears",
       {{24, 0}, {22, 3}, {95, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] {
         EXPECT_EQ(be().pc, 3);
         EXPECT_EQ(be().in_action, 0);
       }},
      {"23 goes to the return mark and keeps the in-action mark",
       {{24, 0}, {23, 0}, {95, 0}, {95, 0}},
       5,
       1,
       2,
       [&] { be().return_mark = 3; },
       [&] {
         EXPECT_EQ(be().pc, 3);
         // The mark is already set when the step call begins, so a 1 here means that nothing on
         // the way cleared it, unlike the 0 after code 22.
         EXPECT_EQ(be().in_action, 1);
       }},
      {"24 sets the loop mark",
       {{254, 0}, {24, 0}, {95, 0}},
       5,
       1,
       2,
       [&] { be().loop_mark = 7; },
       [&] {
         // The 24 stands at step 1, and both values must name it. The 7 planted after parsing
         // shows that running the 24 writes the mark.
         EXPECT_EQ(be().loop_index, 1);
         EXPECT_EQ(be().loop_mark, 1);
       }},
      {"33 at 100 sets the coin, 34 jumps",
       {{24, 0}, {33, 100}, {34, 4}, {95, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] { EXPECT_EQ(be().pc, 4); }},
      {"33 at 0 leaves it clear, 35 jumps",
       {{24, 0}, {33, 0}, {34, 5}, {35, 5}, {95, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] { EXPECT_EQ(be().pc, 5); }},
      {"the coin starts clear", {{24, 0}, {34, 3}, {95, 0}, {95, 0}}, 5, 1, 2, nullptr, [&] { EXPECT_EQ(be().pc, 2); }},
      {"254 does nothing",
       {{24, 0}, {254, 0}, {254, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] {
         EXPECT_EQ(be().pc, 3);
         // The return mark takes the index of the 95 that ended the turn, here step 3.
         EXPECT_EQ(be().return_mark, 3);
       }},
      {"255 jumps to the loop mark without clearing",
       {{254, 0}, {255, 0}, {95, 0}, {95, 0}},
       5,
       1,
       2,
       [&] { be().loop_mark = 3; },
       [&] {
         EXPECT_EQ(be().pc, 3);
         EXPECT_EQ(be().in_action, 1);
       }},
      {"an unknown code ends the turn",
       {{24, 0}, {200, 0}, {95, 0}},
       5,
       1,
       2,
       nullptr,
       [&] {
         EXPECT_EQ(be().pc, 1);
         // Unlike a 95, an unknown code leaves the return mark alone: pc stops at step 1 but the
         // mark stays 0.
         EXPECT_EQ(be().return_mark, 0);
         EXPECT_EQ(b->cell.x, 5);
       }},
  };
  run(cases);
}

// Jumps to step 3 or falls through to the 95 at step 2; a jump taken clears
// the in-action mark, one not taken leaves it set.
struct CondCase {
  const char* name;
  uint16_t code;
  int32_t x, y, dir;
  std::function<void()> arrange;
  bool jumps;
  // Lets a row also prove that a dead or cloaked target was let go, which the jump alone would not
  // show.
  int8_t target_after;  // -1 not checked, 0 none, 1 held
};

TEST_F(BehaviourCodes, ConditionalJumps) {
  build(KX_CROSS);
  auto hold_human = [&] { b->link(p); };
  auto hold_dead = [&] { this->hold_dead(); };
  // The inner lambda copies x and y, since they are gone by the time run calls it; the fixture is
  // reached by reference.
  auto alert_at = [&](int32_t x, int32_t y) { return [&, x, y] { be().alert = 1, be().mem_x = x, be().mem_y = y; }; };
  // Codes 25 and 26 are opposites: a living target or the alert satisfies 25 and stops 26. The
  // range of 32 is inclusive and starts at 10 here: from x 5, a remembered x of 15 is 10 away and
  // jumps, 16 is 11 away and does not. The distance is the larger of the two axes: from (5, 1) to
  // (8, 5) it is max(3, 4) = 4, which meets a range of 4, where the sum of 7 would not.
  const CondCase cases[] = {
      {"25 on the alert", 25, 5, 1, 2, alert_at(9, 1), true, -1},
      {"25 on a living target", 25, 5, 1, 2, hold_human, true, 1},
      {"25 drops a dead target without a jump", 25, 5, 1, 2, hold_dead, false, 0},
      {"25 with nothing", 25, 5, 1, 2, nullptr, false, 0},
      {"26 with nothing", 26, 5, 1, 2, nullptr, true, 0},
      {"26 on a dead target, dropped", 26, 5, 1, 2, hold_dead, true, 0},
      {"26 with a living target", 26, 5, 1, 2, hold_human, false, 1},
      {"26 with the alert alone", 26, 5, 1, 2, alert_at(9, 1), false, -1},
      {"27 at a junction", 27, 11, 1, 2, nullptr, true, -1},
      {"27 in a corridor", 27, 5, 1, 2, nullptr, false, -1},
      {"28 facing a wall", 28, 5, 1, 0, nullptr, true, -1},
      {"28 facing the corridor", 28, 5, 1, 2, nullptr, false, -1},
      {"29 with the target along the row", 29, 5, 1, 2, hold_human, false, 1},
      {"29 with the target behind walls in the column", 29, 5, 1, 2, [&] { p->set_cell_pos(5, 4), b->link(p); }, true,
       1},
      {"29 without a target", 29, 5, 1, 2, nullptr, true, 0},
      // The hunter lets go of a cloaked human at its next step.
      {"29 after the target cloaked", 29, 5, 1, 2, [&] { b->link(p), p->active = 11; }, true, 0},
      {"32 on the remembered cell at the range", 32, 5, 1, 2, alert_at(15, 1), true, -1},
      {"32 beyond the range", 32, 5, 1, 2, alert_at(16, 1), false, -1},
      {"32 by the larger distance", 32, 5, 1, 2,
       [&] { be().range = 4, be().alert = 1, be().mem_x = 8, be().mem_y = 5; }, true, -1},
      {"32 on the target's cell", 32, 5, 1, 2, [&] { be().range = 3, b->link(p); }, true, 1},
      {"32 with neither", 32, 5, 1, 2, [&] { be().range = 1000; }, false, 0},
  };
  for (const CondCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Steps steps = {{24, 0}, {c.code, 3}, {95, 0}, {95, 0}};
    bool jumped = false;
    // Each row is a run of its own, so its beast is still there for the in-action and target
    // checks below; the next run removes it.
    run({{c.name, steps, c.x, c.y, c.dir, c.arrange, [&] { jumped = be().pc == 3; }}});
    EXPECT_EQ(jumped, c.jumps);
    EXPECT_EQ(be().in_action, c.jumps ? 0 : 1);
    if (c.target_after >= 0) {
      EXPECT_EQ(target() != nullptr, c.target_after == 1);
    }
  }
}

// Plain sight walks through a teleporter: from (1, 1) right into (4, 1),
// out of its partner (13, 1) leftward onto the human at (11, 1).
TEST_F(BehaviourCodes, PlainSightThroughATeleporter) {
  build({"###############", "#   T##### S.T#", "###############"});
  ASSERT_EQ(p->cell.x, 11);
  // If the cell were no teleporter, the sight would end there and the first case below would fail
  // for the wrong reason.
  ASSERT_GE(game->level.find_teleporter(4, 1), 0);
  const Steps steps = {{24, 0}, {29, 3}, {95, 0}, {95, 0}};
  // run puts the human at (2, 1), in the hunter's direct line, so he has to be moved back behind
  // the pair, or the teleporter would not be tested.
  auto hold = [&] {
    b->link(p);
    p->set_cell_pos(11, 1);
  };
  run({{"through the pair", steps, 1, 1, 2, hold, [&] { EXPECT_EQ(be().pc, 2); }}});
  // Only the entrance is walled. Code 29 jumps when there is no sight, so pc goes from 2 in the
  // open case to 3 in this one.
  game->level.cell(4, 1).flags |= KX_CELL_WALL;
  run({{"with the way walled", steps, 1, 1, 2, hold, [&] { EXPECT_EQ(be().pc, 3); }}});
}

// The set-up part holds the action: code 0 enters the loop, the action may
// fire before the marker, its body targets and ends the turn at step 3;
// without a sighting the turn ends at step 5.
TEST_F(BehaviourCodes, ActionsAndTargets) {
  build(KX_CROSS);
  // Step 1 is the condition, steps 2 and 3 the body, and steps 4 and 5 the loop. A fired action
  // stops on the 95 at step 3, one that waits on the 95 at step 5.
  const Steps sighting_ahead = {{0, 0}, {51, 0}, {71, 0}, {95, 0}, {24, 0}, {95, 0}};
  const Steps sighting = {{0, 0}, {52, 0}, {71, 0}, {95, 0}, {24, 0}, {95, 0}};
  const Steps loss = {{0, 0}, {53, 0}, {80, 0}, {95, 0}, {24, 0}, {95, 0}};
  auto one = [](uint16_t code, uint16_t arg = 0) { return Steps{{24, 0}, {code, arg}, {95, 0}}; };
  // Shared by two neighbouring rows: the one that takes the nearer cyborg makes it, the one that
  // ignores rivals needs it alive and then kills it. Those rows must stay together and in this
  // order.
  T_KXBOT_PLAYER* rival = nullptr;
  std::vector<T_KX_CELL> saved;
  const std::vector<CodeCase> cases = {
      {"51 fires on the human ahead", sighting_ahead, 5, 1, 3, nullptr,
       [&] {
         EXPECT_EQ(be().pc, 3);
         EXPECT_EQ(target(), p);
         // The loop mark names step 1, the action that fired, and not the 24 at step 4.
         EXPECT_EQ(be().loop_mark, 1);
         EXPECT_EQ(be().in_action, 1);
       }},
      {"51 sees nothing behind", sighting_ahead, 5, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(be().pc, 5);
         EXPECT_EQ(target(), nullptr);
       }},
      {"51 waits while a target is held", sighting_ahead, 5, 1, 3, [&] { b->link(p); }, [&] { EXPECT_EQ(be().pc, 5); }},
      {"51 misses a cloaked human", sighting_ahead, 5, 1, 3, [&] { p->active = 11; }, [&] { EXPECT_EQ(be().pc, 5); }},
      {"52 looks all around", sighting, 5, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(be().pc, 3);
         EXPECT_EQ(target(), p);
       }},
      {"53 fires when the target died", loss, 5, 1, 2, [&] { hold_dead(); },
       [&] {
         EXPECT_EQ(be().pc, 3);
         EXPECT_EQ(target(), nullptr);
       }},
      {"53 waits while the target lives", loss, 5, 1, 2, [&] { b->link(p); },
       [&] {
         EXPECT_EQ(be().pc, 5);
         EXPECT_EQ(target(), p);
       }},
      {"71 without a find targets none", one(71), 5, 1, 3, [&] { b->link(p), be().alert = 1; },
       [&] {
         // Both the target and the alert were planted, so this shows that a 71 with no find clears
         // them instead of leaving the old ones in force.
         EXPECT_EQ(target(), nullptr);
         EXPECT_EQ(be().alert, 0);
       }},
      {"72 targets the find ahead", one(72), 5, 1, 3, [&] { be().alert = 1; },
       [&] {
         EXPECT_EQ(target(), p);
         EXPECT_EQ(be().alert, 0);
       }},
      {"72 finds nothing behind", one(72), 5, 1, 2, [&] { b->link(p); }, [&] { EXPECT_EQ(target(), nullptr); }},
      {"73 targets the find all around", one(73), 5, 1, 2, nullptr, [&] { EXPECT_EQ(target(), p); }},
      {"74 targets the nearest", one(74), 12, 1, 2, nullptr, [&] { EXPECT_EQ(target(), p); }},
      {"75 targets the human", one(75), 12, 1, 2, nullptr, [&] { EXPECT_EQ(target(), p); }},
      {"75 passes over a cloaked human", one(75), 12, 1, 2, [&] { p->active = 11; },
       [&] { EXPECT_EQ(target(), nullptr); }},
      {"76 at 0 remembers the human's cell", one(76, 0), 12, 1, 2, [&] { b->link(p); },
       [&] {
         EXPECT_EQ(be().alert, 1);
         EXPECT_EQ(be().mem_x, 2);
         EXPECT_EQ(be().mem_y, 1);
         // Code 76 trades the held target for a place: the argument 0 gives exactly the human's
         // cell, (2, 1).
         EXPECT_EQ(target(), nullptr);
       }},
      {"76 picks a free cell near the human", one(76, 3), 12, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(be().alert, 1);
         // The argument 3 limits each axis separately. The check bounds the pick instead of naming
         // a cell, and the wall test below keeps it to a cell that can be entered.
         EXPECT_LE(std::abs(be().mem_x - 2), 3);
         EXPECT_LE(std::abs(be().mem_y - 1), 3);
         EXPECT_FALSE(game->level.cell(be().mem_x, be().mem_y).flags & KX_CELL_WALL);
       }},
      {"76 ignores a cloaked human", one(76, 3), 12, 1, 2, [&] { p->active = 11, be().alert = 1; },
       [&] { EXPECT_EQ(be().alert, 0); }},
      {"77 heads for a pellet spot", one(77), 12, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(be().alert, 1);
         EXPECT_TRUE(game->level.cell(be().mem_x, be().mem_y).flags & KX_CELL_PELLET_SPOT);
       }},
      {"77 on a map without pellet spots ends with no alert", one(77), 12, 1, 2,
       [&] {
         // The whole map is saved because run does not rebuild it; the check puts the cells back
         // for the rows that follow.
         saved.assign(game->level.cells.begin(), game->level.cells.end());
         for (T_KX_CELL& c : game->level.cells) c.flags &= ~KX_CELL_PELLET_SPOT;
         be().alert = 1;
       },
       [&] {
         EXPECT_EQ(be().alert, 0);
         // Finding no spot does not end the turn: the flow goes on to the 95 at step 2.
         EXPECT_EQ(be().pc, 2);
         std::copy(saved.begin(), saved.end(), game->level.cells.begin());
       }},
      // The route table answers at junctions: the T at (11, 1), where the
      // way back is not taken without may-reverse.
      {"78 routes toward the target", one(78), 11, 1, 0, [&] { b->link(p); },
       [&] {
         // The beast starts facing up because from a rightward facing the answer, left, would be
         // the way back and not be taken.
         EXPECT_EQ(b->direction, 3);
         EXPECT_EQ(b->wanted, 3);
         EXPECT_EQ(b->cell.x, 11);  // it only turns
       }},
      {"78 routes toward the remembered cell", one(78), 11, 1, 2,
       [&] { be().alert = 1, be().mem_x = 5, be().mem_y = 4; }, [&] { EXPECT_EQ(b->direction, 1); }},
      {"78 with neither wants the way it faces", one(78), 12, 1, 2, [&] { b->wanted = 0; },
       [&] {
         // The wanted direction was set to 0 beforehand, so 2 shows that it was brought back to
         // the facing.
         EXPECT_EQ(b->direction, 2);
         EXPECT_EQ(b->wanted, 2);
       }},
      {"79 flees from the target", one(79), 12, 1, 3, [&] { b->link(p); }, [&] { EXPECT_EQ(b->direction, 2); }},
      {"79 with neither keeps its way", one(79), 12, 1, 3, nullptr, [&] { EXPECT_EQ(b->direction, 3); }},
      {"80 drops target and alert", one(80), 12, 1, 3, [&] { b->link(p), be().alert = 1; },
       [&] {
         EXPECT_EQ(target(), nullptr);
         EXPECT_EQ(be().alert, 0);
       }},
      {"81 turns toward a wall", one(81), 12, 1, 2, [&] { be().alert = 1, be().mem_x = 12, be().mem_y = 0; },
       [&] {
         // The remembered cell (12, 0) is the wall right above (12, 1): the turn is made although
         // no step could follow it.
         EXPECT_EQ(b->direction, 0);
         EXPECT_EQ(b->wanted, 0);
         EXPECT_EQ(b->cell.y, 1);
       }},
      {"81 on the remembered cell does nothing", one(81), 12, 1, 2,
       [&] { be().alert = 1, be().mem_x = 12, be().mem_y = 1; }, [&] { EXPECT_EQ(b->direction, 2); }},
      {"82 turns the target into a remembered cell", one(82), 12, 1, 2, [&] { b->link(p); },
       [&] {
         EXPECT_EQ(target(), nullptr);
         // The place outlives the target: the human's cell (2, 1) is remembered as the link is
         // dropped.
         EXPECT_EQ(be().alert, 1);
         EXPECT_EQ(be().mem_x, 2);
         EXPECT_EQ(be().mem_y, 1);
       }},
      {"82 without a target sets no alert", one(82), 12, 1, 2, nullptr, [&] { EXPECT_EQ(be().alert, 0); }},
      // A cyborg nearer than the human: a beast's searches take it unless
      // it ignores rivals.
      {"74 takes a nearer cyborg", one(74), 12, 1, 2, [&] { rival = cyborg(0, 14, 1, 3); },
       [&] { EXPECT_EQ(target(), rival); }},
      {"74 ignoring rivals takes the human",
       {{4, 1}, {24, 0}, {74, 0}, {95, 0}},
       12,
       1,
       2,
       nullptr,
       [&] {
         EXPECT_EQ(target(), p);
         // The cyborg is no hunter of this table, so run would not remove it and it would remain
         // the nearest find for any later row.
         rival->kill();
       }},
  };
  run(cases);
}

TEST_F(BehaviourCodes, Movement) {
  build(KX_CROSS);
  T_KX_LEVEL& lv = game->level;
  auto one = [](uint16_t code, uint16_t arg = 0) { return Steps{{24, 0}, {code, arg}, {95, 0}, {95, 0}}; };
  // Pellets removed by one row stay removed. The second 93 row starts at (6, 1), whose pellet the
  // first one took off, and clears (7, 1) as well, so the pellet behind at (5, 1) is the one left
  // to turn back for.
  const std::vector<CodeCase> cases = {
      {"91 follows the corridor", one(91), 5, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(b->cell.x, 6);
         EXPECT_EQ(b->direction, 2);
         EXPECT_EQ(be().return_mark, 1);
         // A move ends the turn like a 95: pc and the return mark both stay on step 1, and the 95
         // after it is not reached.
         EXPECT_EQ(be().pc, 1);
         EXPECT_EQ(be().open_count, 2);  // refreshed after the move
       }},
      {"91 turns back at a dead end", one(91), 21, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(b->cell.x, 20);
         EXPECT_EQ(b->direction, 3);
       }},
      {"91 at a junction never reverses", one(91), 11, 1, 2, nullptr,
       [&] {
         // More than one way is open at the T, so the test accepts any except the way back, and
         // asks for exactly one cell of movement.
         EXPECT_NE(b->direction, 3);
         EXPECT_EQ(std::abs(b->cell.x - 11) + std::abs(b->cell.y - 1), 1);
       }},
      {"92 follows a bend", one(92), 11, 4, 2, nullptr,
       [&] {
         // (11, 4) is open to the left and upward. Coming from the left, the beast can only go up,
         // to (11, 3).
         EXPECT_EQ(b->cell.x, 11);
         EXPECT_EQ(b->cell.y, 3);
         EXPECT_EQ(b->direction, 0);
       }},
      {"92 at a junction goes straight on", one(92), 11, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(b->cell.x, 12);
         EXPECT_EQ(b->direction, 2);
       }},
      // Pellets at (4, 1) behind and none at (6, 1) ahead.
      {"93 does not turn back for a pellet", one(93), 5, 1, 2, [&] { lv.cell(6, 1).flags &= ~KX_CELL_PELLET; },
       [&] { EXPECT_EQ(b->cell.x, 6); }},
      {"93 turns back for it when it may reverse",
       {{1, 1}, {24, 0}, {93, 0}, {95, 0}},
       6,
       1,
       2,
       [&] { lv.cell(7, 1).flags &= ~KX_CELL_PELLET; },
       [&] {
         EXPECT_EQ(b->cell.x, 5);
         EXPECT_EQ(b->direction, 3);
       }},
      {"94 without a wall ahead steps through", one(94, 3), 11, 4, 3, nullptr,
       [&] {
         EXPECT_EQ(b->cell.x, 10);
         EXPECT_TRUE(b->pass_through);
       }},
      {"95 ends the turn where it stands", one(95), 5, 1, 2, nullptr,
       [&] {
         EXPECT_EQ(b->cell.x, 5);
         EXPECT_EQ(be().pc, 1);
         EXPECT_EQ(be().return_mark, 1);
       }},
  };
  run(cases);
  // A wander clears the pass-through mark.
  b->pass_through = 1;
  // The beast of the last row ended its turn in place at (5, 1), so it can be used again. The
  // fixture's list is refilled and parsed anew, or the step would still play the 95.
  load(one(91));
  be().parse(&list);
  be().step(b);
  EXPECT_FALSE(b->pass_through);
}

// A cyborg's moves only turn it (its own tick moves it), and it never
// passes through walls.
TEST_F(BehaviourCodes, CyborgOnlyTurns) {
  // run makes only beasts, so this test repeats its sequence of parse, refresh and step for
  // cyborgs.
  build(KX_CROSS);
  T_KX_BEHAVIOUR_LIST l;
  struct Case {
    uint16_t code;
    // A want_pc of 1 means that the turn ended on the move itself; 2 means that the code did
    // nothing and the 95 after it ended the turn.
    int32_t x, y, dir, want_dir, want_pc;
  } cases[] = {
      {91, 21, 1, 2, 3, 1},  // dead end: turns back
      {92, 11, 4, 2, 0, 1},  // bend: turns up
      {94, 11, 4, 3, 3, 2},  // pass through: nothing, the flow goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    l = T_KX_BEHAVIOUR_LIST{};
    l.steps[0] = {24, 0}, l.steps[1] = {c.code, 3}, l.steps[2] = {95, 0}, l.steps[3] = {95, 0};
    T_KXBOT_PLAYER* cy = cyborg(0, c.x, c.y, c.dir);
    cy->behaviour.parse(&l);
    cy->behaviour.refresh(cy);
    cy->behaviour.step(cy);
    // The same codes carry a beast one cell further, so an unchanged cell is the point of this
    // check.
    EXPECT_EQ(cy->cell.x, c.x);
    EXPECT_EQ(cy->cell.y, c.y);
    EXPECT_EQ(cy->direction, c.want_dir);
    EXPECT_EQ(cy->behaviour.pc, c.want_pc);
    // Removed so that the next row starts without this cyborg on the map.
    cy->kill();
  }
}

}  // namespace
