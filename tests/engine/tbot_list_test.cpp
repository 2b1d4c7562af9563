// The cell sprite list: ticking, reaping, drawing and deleting.
#include "engine/tbot.h"

#include "tbot_probe.h"
#include "test_colours.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

class TbotListFixture : public ::testing::Test {
 protected:
  TbotProbe* add(const std::string& name, int x = 0, int y = 0) {
    auto* b = new TbotProbe(name, &log);
    b->deleted = &deleted;
    b->set_cell_pos(x, y);
    list.add(b);
    return b;
  }
  Log names() const {
    Log out;
    for (T_TBOT* b : list.bots) out.push_back(TbotProbe::name_of(b));
    return out;
  }
  Log take_log() {
    Log out;
    out.swap(log);
    return out;
  }
  Log log;
  int deleted = 0;
  T_TBOT_LIST list;
};

}  // namespace

TEST_F(TbotListFixture, TickAgesThenUpdatesEveryLivingBot) {
  TbotProbe* a = add("a");
  add("b");
  EXPECT_EQ(a->owner, &list);
  list.add(nullptr);
  EXPECT_EQ(list.count(), 2);
  take_log();
  list.tick();
  EXPECT_EQ(take_log(), (Log{"a.update 1", "b.update 1"}));
  for (int i = 1; i < 120; ++i) list.tick();
  EXPECT_EQ(a->tick_count, 120);
  EXPECT_NEAR(a->age, 1.0f, 1e-4f);
}

TEST_F(TbotListFixture, ReapingMovesTheLastBotIntoTheGap) {
  add("A")->kill();
  add("B");
  add("C");
  take_log();
  list.tick();
  EXPECT_EQ(names(), (Log{"C", "B"}));
  EXPECT_EQ(take_log(), (Log{"C.update 1", "B.update 1"}));
  EXPECT_EQ(deleted, 1);

  // A dead last entry is dropped; a gap is filled and looked at again.
  add("D")->kill();
  list.at(0)->kill();  // C
  list.tick();
  EXPECT_EQ(names(), (Log{"B"}));
  EXPECT_EQ(deleted, 3);
}

TEST_F(TbotListFixture, BotsAddedDuringTheTickWaitUnlessReapingMovesThem) {
  TbotProbe* a = add("A");
  a->on_update = [this](TbotProbe& self) {
    self.on_update = nullptr;
    add("new");
  };
  add("B");
  take_log();
  list.tick();
  Log got = take_log();
  EXPECT_EQ(got, (Log{"A.update 1", "new.moved 0,0", "B.update 1"}));
  EXPECT_EQ(names(), (Log{"A", "B", "new"}));

  // A dead bot behind the spawner: the new bot fills its place and is
  // ticked, and the bot after the gap is still ticked in this tick.
  list.delete_all();
  TbotProbe* s = add("S");
  bool spawned = false;
  s->on_update = [this, &spawned](TbotProbe&) {
    if (spawned) return;
    spawned = true;
    add("new");
  };
  add("X")->kill();
  add("C");
  take_log();
  list.tick();
  EXPECT_EQ(names(), (Log{"S", "new", "C"}));
  EXPECT_EQ(take_log(), (Log{"S.update 1", "new.moved 0,0", "new.update 1", "C.update 1"}));
}

TEST_F(TbotListFixture, LinkedOrKeptDeadBotsStayUntilReleased) {
  TbotProbe* target = add("target", 1, 1);
  TbotProbe* kept = add("kept", 2, 1);
  TbotProbe* holder = add("holder");
  ASSERT_TRUE(holder->link(target));
  target->kill();
  kept->add_flags(TBOT_KEEP);
  kept->kill();
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(4, 4, 1), 0);
  grid_clear(&g, '.', WHITE, BLACK);
  take_log();
  for (int i = 0; i < 3; ++i) list.tick();
  list.draw(&g, 0, 0);
  EXPECT_EQ(names(), (Log{"target", "kept", "holder"}));
  EXPECT_EQ(take_log(), (Log{"holder.update 1", "holder.update 2", "holder.update 3"}));
  EXPECT_EQ(row_text(g, 1), "....") << "dead bots are not drawn";

  holder->unlink_all();
  list.tick();
  EXPECT_EQ(names(), (Log{"holder", "kept"}));
  EXPECT_EQ(deleted, 1);
}

TEST_F(TbotListFixture, ReapingABotFlaggedDeadReleasesItsLinks) {
  // Dead by flag, not by kill(): its link would otherwise pin the target.
  TbotProbe* shot = add("shot");
  TbotProbe* source = add("source");
  ASSERT_TRUE(shot->link(source));
  shot->add_flags(TBOT_DEAD);
  list.tick();
  EXPECT_EQ(source->ref_count, 0);
  source->kill();
  list.tick();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(deleted, 2);
}

TEST_F(TbotListFixture, DrawsCellsSpritesAndCustomBotsAtTheBoardOrigin) {
  T_GLYX_TEXTGRID g;
  ASSERT_EQ(g.create(12, 6, 1), 0);
  grid_clear(&g, '.', WHITE, BLACK);
  // A three-page sprite, one letter per page, animated at 0.5 s a frame.
  T_GLYX_TEXTGRID sprite;
  ASSERT_EQ(sprite.create(2, 1, 3), 0);
  for (int p = 0; p < 3; ++p) {
    sprite.set_page(p);
    grid_clear(&sprite, uint8_t('a' + p), RED, BLUE);
  }
  sprite.animated = 1;
  sprite.frame_duration = 0.5f;

  TbotProbe* cell = add("cell", 0, 0);
  cell->set_look('@', RED, BLUE);
  TbotProbe* by_page = add("by_page", 3, 0);
  by_page->add_flags(TBOT_SPRITE | TBOT_SPRITE_PAGE);
  by_page->sprite = &sprite;
  by_page->sprite_page = 1;
  TbotProbe* by_age = add("by_age", 6, 0);
  by_age->add_flags(TBOT_SPRITE | TBOT_ANIM_BY_AGE);
  by_age->sprite = &sprite;
  by_age->age = 1.2f;  // frame 2
  add("hidden", 1, 1)->add_flags(TBOT_HIDDEN);
  add("no_sprite", 2, 1)->add_flags(TBOT_SPRITE);
  add("custom", 5, 3)->add_flags(TBOT_CUSTOM_DRAW);
  add("far", INT32_MAX, INT32_MIN)->set_look('!', RED, BLUE);
  TbotProbe* far_sprite = add("far_sprite", INT32_MAX - 1, 0);
  far_sprite->add_flags(TBOT_SPRITE);
  far_sprite->sprite = &sprite;
  take_log();

  list.draw(&g, 2, 1);
  EXPECT_EQ(row_text(g, 0), "#...........") << "custom draw writes where it likes";
  EXPECT_EQ(row_text(g, 1), "..@..bb.cc..");
  EXPECT_EQ(row_text(g, 2), "............") << "hidden and spriteless bots draw nothing";
  EXPECT_TRUE(same_rgb(grid_get_fg(&g, 2, 1), RED));
  EXPECT_TRUE(same_rgb(grid_get_bg(&g, 2, 1), BLUE));
  EXPECT_EQ(take_log(), (Log{"custom.draw 2,1"}));
  list.draw(nullptr, 0, 0);
}

TEST_F(TbotListFixture, DeleteAllIgnoresLinks) {
  TbotProbe* a = add("a");
  TbotProbe* b = add("b");
  ASSERT_TRUE(a->link(b));
  ASSERT_TRUE(b->link(a));
  list.delete_all();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(deleted, 2);
  {
    T_TBOT_LIST scoped;
    auto* c = new TbotProbe("c", &log);
    c->deleted = &deleted;
    scoped.add(c);
  }
  EXPECT_EQ(deleted, 3);
}

// Links cross lists (a shot links its source, an effect its carrier): when
// one list deletes its bots, no link from the other list may keep pointing
// at them, and no deleted linker may keep pinning a bot of the other list.
TEST_F(TbotListFixture, DeleteAllClearsLinksFromAndIntoAnotherList) {
  for (bool other_links_this : {true, false}) {
    SCOPED_TRACE(other_links_this ? "the other list's bot links into this list"
                                  : "this list's bot links into the other list");
    T_TBOT_LIST other;
    auto* far = new TbotProbe("far", &log);
    far->deleted = &deleted;
    other.add(far);
    TbotProbe* near = add("near");
    TbotProbe* spare = add("spare");
    if (other_links_this) {
      ASSERT_TRUE(far->link(spare));
      ASSERT_TRUE(far->link(near));
    } else {
      ASSERT_TRUE(near->link(far));
    }
    deleted = 0;
    list.delete_all();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(far->ref_count, 0);
    // The slots keep their places and read none.
    EXPECT_EQ(far->get_link(0), nullptr);
    EXPECT_EQ(far->get_link(1), nullptr);
    far->kill();
    other.tick();
    EXPECT_EQ(other.count(), 0) << "reaped once nothing links it";
    EXPECT_EQ(deleted, 3);
  }
}

TEST_F(TbotListFixture, DeletedLinkTargetKeepsTheLinkersOtherSlots) {
  TbotProbe* shot = add("shot");
  TbotProbe* source = add("source");
  TbotProbe* target = add("target");
  ASSERT_TRUE(shot->link(source));
  ASSERT_TRUE(shot->link(target));
  ASSERT_TRUE(shot->link(source));
  EXPECT_EQ(source->ref_count, 2);
  // Deleted behind the list's back while linked twice.
  delete source;
  list.bots.erase(list.bots.begin() + 1);
  EXPECT_EQ(shot->link_count, 3);
  EXPECT_EQ(shot->get_link(0), nullptr);
  EXPECT_EQ(shot->get_link(1), target);
  EXPECT_EQ(shot->get_link(2), nullptr);
  shot->kill();
  EXPECT_EQ(target->ref_count, 0);
  target->kill();
  list.tick();
  EXPECT_EQ(list.count(), 0);
}
