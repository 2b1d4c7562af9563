/*
 * Drives the shell's event list through add, update, draw, clear and pause calls, and checks the
 * order of what happens. LogEvent writes to g_event_log from its update, its draw and its
 * destructor, so one comparison covers both call order and deletion. The fixture empties the list,
 * the pause counter and the log around each test, since they are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ui_event.h"

namespace {

std::vector<std::string> g_event_log;

// Logs its updates, draws and deletion; finishes itself after `life` ticks
// and may add a child event or clear the list from its update.
struct LogEvent : T_GLYX_EVENT {
  std::string name;  // owned memory: leaks under ASan without the virtual destructor
  int life;
  bool spawn = false;
  bool clear = false;
  LogEvent(const char* n, int l) : name(n), life(l) {}
  ~LogEvent() override { g_event_log.push_back("~" + name); }
  void update() override {
    // The first update logs 1, so the list counts the tick before it calls update; an event with
    // life 1 therefore finishes in its first update.
    g_event_log.push_back(name + ":" + std::to_string(ticks));
    if (ticks >= life) finished = 1;
    if (spawn) {
      spawn = false;
      event_add(new LogEvent("child", 1));
    }
    // Stays last: event_clear_all deletes this object too, so no member may be touched after it.
    if (clear) event_clear_all();
  }
  void draw(T_GLYX_TEXTGRID*) override { g_event_log.push_back("draw " + name); }
};

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // The log is emptied last because the deletions in event_clear_all write to it.
  static void reset() {
    event_clear_all();
    while (event_pause_count() > 0) event_resume();
    g_event_log.clear();
  }
};

TEST_F(EventTest, UpdateCountsTimeThenDeletesFinishedInPlaceKeepingOrder) {
  LogEvent* a = new LogEvent("a", 5);
  event_add(a);
  event_add(new LogEvent("b", 1));
  event_add(new LogEvent("c", 5));
  event_update_all();
  // b is deleted right after its own update, before c runs.
  EXPECT_EQ(g_event_log, (std::vector<std::string>{"a:1", "b:1", "~b", "c:1"}));
  EXPECT_EQ(event_count(), 2);
  EXPECT_EQ(a->ticks, 1);
  EXPECT_FLOAT_EQ(a->seconds, 1.0f / 120);
  g_event_log.clear();
  event_draw_all(nullptr);
  EXPECT_EQ(g_event_log, (std::vector<std::string>{"draw a", "draw c"}));
  a->restart();
  EXPECT_EQ(a->ticks, 0);
  EXPECT_EQ(a->seconds, 0.0f);
}

TEST_F(EventTest, EventAddedDuringPassIsUpdatedInSamePass) {
  LogEvent* a = new LogEvent("a", 9);
  a->spawn = true;
  event_add(a);
  event_add(new LogEvent("b", 9));
  event_update_all();
  // The child has life 1, so it also finishes and is deleted in this pass, leaving a and b.
  EXPECT_EQ(g_event_log, (std::vector<std::string>{"a:1", "b:1", "child:1", "~child"}));
  EXPECT_EQ(event_count(), 2);
}

TEST_F(EventTest, UpdateThatClearsTheListEndsThePass) {
  LogEvent* a = new LogEvent("a", 9);
  a->clear = true;
  event_add(a);
  event_add(new LogEvent("b", 9));
  event_update_all();
  EXPECT_EQ(g_event_log, (std::vector<std::string>{"a:1", "~a", "~b"}));
  EXPECT_EQ(event_count(), 0);
}

TEST_F(EventTest, PausedListNeitherUpdatesNorDrawsAndCounterStopsAtZero) {
  LogEvent* a = new LogEvent("a", 9);
  event_add(a);
  event_suspend();
  event_suspend();
  // Two suspends and one resume leave the counter at 1, still paused.
  event_resume();
  event_update_all();
  event_draw_all(nullptr);
  EXPECT_TRUE(g_event_log.empty());
  EXPECT_EQ(a->ticks, 0);
  event_resume();
  event_resume();  // not below 0
  EXPECT_EQ(event_pause_count(), 0);
  // Had the extra resume taken the counter to -1, this suspend would only reach 0 and the list
  // would run.
  event_suspend();
  event_update_all();
  EXPECT_EQ(a->ticks, 0);
  event_resume();
  event_update_all();
  EXPECT_EQ(a->ticks, 1);
}

TEST_F(EventTest, ClearAllDeletesEveryEvent) {
  event_add(new LogEvent("a", 9));
  event_add(new LogEvent("b", 9));
  EXPECT_EQ(event_add(nullptr), nullptr);
  EXPECT_EQ(event_count(), 2);
  event_clear_all();
  EXPECT_EQ(g_event_log, (std::vector<std::string>{"~a", "~b"}));
  EXPECT_EQ(event_count(), 0);
}

}  // namespace
