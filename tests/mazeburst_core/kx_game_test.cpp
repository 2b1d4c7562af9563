/*
 * Drives the game object through its whole life: default values, the current-game pointer, page
 * clean-up, the play clock and the sub-state loop. The loop tests give run_substates a table in
 * which one recording function serves as the screen of every used state. It notes the state in
 * g_called and moves the game to the next one, so a full run leaves its visiting order behind.
 * g_called outlives a single run, so it is cleared before each run that is compared. Fatal errors
 * unwind out of the loop and come back from kx_catch_fatal as a number and a detail.
 */
#include <gtest/gtest.h>

#include "kx_fixture.h"
#include "runtime/error_list.h"

namespace {

class KxGameTest : public KxTest {};

std::vector<int32_t> g_called;

// Every sub-state that has a screen, in the order of their numbers.
std::vector<int32_t> all_sub_states() {
  std::vector<int32_t> all;
  for (int32_t s = 0; s < KX_SUBSTATE_LIMIT; ++s)
    if (kx_substate_used(s)) all.push_back(s);
  return all;
}

// Each in turn, then the end.
void record_and_advance(T_KX_GAME& game) {
  g_called.push_back(game.sub_state);
  // Steps over gaps in the numbering, since full_table has no row for an unused state. After the
  // last used one it sets KX_SUBSTATE_END, without which run_substates would not return.
  int32_t next = game.sub_state + 1;
  while (next < KX_SUBSTATE_LIMIT && !kx_substate_used(next)) ++next;
  game.sub_state = next < KX_SUBSTATE_LIMIT ? next : KX_SUBSTATE_END;
}

std::vector<T_KX_SUBSTATE_ROW> full_table() {
  std::vector<T_KX_SUBSTATE_ROW> t;
  for (int32_t s : all_sub_states()) t.push_back({s, record_and_advance});
  return t;
}

TEST_F(KxGameTest, FreshObjectHoldsNoGarbage) {
  auto game = std::make_unique<T_KX_GAME>();
  EXPECT_EQ(game->save_slot, 0);
  EXPECT_EQ(game->profile.gear, nullptr);
  EXPECT_EQ(game->profile.owns_items, 0);
  EXPECT_EQ(game->profile.play_ticks, 0);
  EXPECT_EQ(game->level.layout_page, nullptr);
  for (const T_KX_ITEM& r : game->level.rewards) {
    EXPECT_EQ(r.item_class, 0);
    EXPECT_EQ(r.slot, -1);
    EXPECT_EQ(r.name[0], 0);
  }
  for (const T_KX_LAIR& l : game->level.lairs) EXPECT_EQ(l.target_bot, -1);
  for (T_GLYX_TEXTGRID* p : game->pages) EXPECT_EQ(p, nullptr);
  // Some defaults are not zero, like the -1 of slot and target_bot above, so filling the object
  // with zero bytes is no substitute for its initialisers.
  EXPECT_EQ(game->profile.layout[19], 20);
  EXPECT_EQ(game->profile.cyborgs[6], 3);
}

TEST_F(KxGameTest, CurrentGameIsSetAndCleared) {
  EXPECT_EQ(kx_game(), nullptr);
  {
    KxGameScope scope;
    EXPECT_EQ(kx_game(), scope.game.get());
  }
  // The destructor body of the scope clears the pointer before its unique_ptr member frees the
  // game, so kx_game() never returns a destroyed object.
  EXPECT_EQ(kx_game(), nullptr);
  kx_exit_cleanup();  // no current game: nothing to do
}

TEST_F(KxGameTest, FreeResidentPagesTwiceAndLayoutPageOwnedByLevelOnly) {
  KxGameScope game;
  for (T_GLYX_TEXTGRID*& p : game->pages) {
    p = new T_GLYX_TEXTGRID;
    ASSERT_EQ(p->create(3, 3, 1), 0);
  }
  game->level.layout_page = std::make_unique<T_GLYX_TEXTGRID>();
  ASSERT_EQ(game->level.layout_page->create(80, 50, 1), 0);
  kx_exit_cleanup();
  for (T_GLYX_TEXTGRID* p : game->pages) EXPECT_EQ(p, nullptr);
  // The first clean-up left null pointers behind, so this second pass finds no page to delete.
  game->free_resident_pages();
  // Destruction frees the layout page once (the sanitizer build checks).
}

TEST_F(KxGameTest, PlayTimeCountsEightyHoursInTicks) {
  KxGameScope game;
  const int64_t ticks = int64_t(80) * 3600 * KX_TICKS_PER_SECOND;
  for (int64_t i = 0; i < ticks; ++i) kx_tick_play_time();
  EXPECT_NEAR(game->profile.play_seconds(), 288000.0, 1.0 / 120);
}

TEST_F(KxGameTest, DispatchCallsEachValidSubstateAndEndsAt500) {
  KxGameScope game;
  g_called.clear();
  // Must be the lowest used state: the recording screen only counts upwards, and the result is
  // compared with the full list.
  game->sub_state = KX_SUBSTATE_LOAD_DATA;
  game->run_substates(full_table());
  EXPECT_EQ(g_called, all_sub_states());
  g_called.clear();
  game->run_substates(full_table());  // already at the end: returns at once
  EXPECT_TRUE(g_called.empty());
}

TEST_F(KxGameTest, DispatchRefusesUnlistedSubstatesWithFatal26) {
  // Covers below zero, both ends of the unused gap, just past the last state, just below the end
  // value, and a huge number. For -1 the detail alone proves nothing, as kx_catch_fatal also gives
  // -1 when no error was raised; the number decides.
  for (int32_t s : {-1, KX_SUBSTATE_UNUSED_FIRST, KX_SUBSTATE_UNUSED_LAST, int32_t(KX_SUBSTATE_LIMIT), 499, 1 << 30}) {
    KxGameScope game;
    game->sub_state = s;
    KxFatal f = kx_catch_fatal([&] { game->run_substates(full_table()); });
    EXPECT_EQ(f.number, ERROR_KX_STATE) << s;
    EXPECT_EQ(f.detail, s);
  }
  KxGameScope game;
  std::vector<T_KX_SUBSTATE_ROW> t = full_table();
  for (T_KX_SUBSTATE_ROW& row : t)
    if (row.sub_state == KX_SUBSTATE_PREP) row.screen = nullptr;
  game->sub_state = KX_SUBSTATE_PREP;
  KxFatal f = kx_catch_fatal([&] { game->run_substates(t); });
  EXPECT_EQ(f.number, ERROR_KX_STATE);
  EXPECT_EQ(f.detail, KX_SUBSTATE_PREP);
}

TEST_F(KxGameTest, TableCheckWantsOneRowWithAScreenPerSubstate) {
  EXPECT_TRUE(kx_substate_table_complete(full_table()));
  // The doubled row keeps the length right while the last state loses its row, so counting rows is
  // not enough. The extra row covers every state but lists one twice.
  struct {
    const char* fault;
    void (*change)(std::vector<T_KX_SUBSTATE_ROW>& t);
  } cases[] = {
      {"a row missing", [](std::vector<T_KX_SUBSTATE_ROW>& t) { t.pop_back(); }},
      {"a row doubled", [](std::vector<T_KX_SUBSTATE_ROW>& t) { t.back() = t.front(); }},
      {"an unused sub-state", [](std::vector<T_KX_SUBSTATE_ROW>& t) { t.back().sub_state = KX_SUBSTATE_UNUSED_FIRST; }},
      {"past the last", [](std::vector<T_KX_SUBSTATE_ROW>& t) { t.back().sub_state = KX_SUBSTATE_LIMIT; }},
      {"no screen", [](std::vector<T_KX_SUBSTATE_ROW>& t) { t.front().screen = nullptr; }},
      {"a row too many", [](std::vector<T_KX_SUBSTATE_ROW>& t) { t.push_back(t.front()); }},
  };
  for (const auto& c : cases) {
    std::vector<T_KX_SUBSTATE_ROW> t = full_table();
    c.change(t);
    EXPECT_FALSE(kx_substate_table_complete(t)) << c.fault;
  }
}

}  // namespace
