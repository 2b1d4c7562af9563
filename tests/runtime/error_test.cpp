/*
 * Runs the error functions against a sink that records what they show and how they leave, so fatal
 * paths can be checked inside the test process. The show callback stores its text and returns,
 * while both exit callbacks record the call and then throw, which carries control out of
 * error_fatal and back to the test. The fixture empties the records and installs the sink before
 * each test, then restores the default. The real exit is tried separately, in a death test's child
 * process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/error.h"

namespace {

// Holds copies of the strings, so they stay valid after the caller's text buffer is gone.
struct Shown {
  std::string title, text;
  bool fatal;
};
struct ExitCalled {
  int code;
  bool abandoned;
};

std::vector<Shown> g_shown;
std::vector<ExitCalled> g_exits;
bool g_fail_in_shutdown = false;

void record_show(const char* title, const char* text, bool fatal) { g_shown.push_back({title, text, fatal}); }

void record_abandon(int code) {
  g_exits.push_back({code, true});
  throw ExitCalled{code, true};
}

// With g_fail_in_shutdown set, the nested error_fatal leaves through record_abandon, whose throw
// passes through here, so the throw below is not reached.
void record_exit(int code) {
  g_exits.push_back({code, false});
  // A shutdown handler that fails again while the program exits.
  if (g_fail_in_shutdown) error_fatal(ERROR_DISPLAY_EVENTS, 9);
  throw ExitCalled{code, false};
}

const T_GLYX_ERROR_SINK g_recorder = {record_show, record_exit, record_abandon};

class ErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_shown.clear();
    g_exits.clear();
    g_fail_in_shutdown = false;
    error_set_sink(&g_recorder);
  }
  void TearDown() override { error_set_sink(nullptr); }
};

TEST_F(ErrorTest, FatalShowsNumberDetailAndMessageThenExitsWithOne) {
  EXPECT_THROW(error_fatal(ERROR_PROGRAM_STATE, 7), ExitCalled);
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].title, "Glyphdeck - Fatal Error");
  EXPECT_EQ(g_shown[0].text, "ERROR 5:7\n\nInternal primary system state set to invalid value.");
  EXPECT_TRUE(g_shown[0].fatal);
  ASSERT_EQ(g_exits.size(), 1u);
  EXPECT_EQ(g_exits[0].code, 1);
  EXPECT_FALSE(g_exits[0].abandoned);
}

TEST_F(ErrorTest, WarningReturnsWithoutExit) {
  error_warn(ERROR_SOUND_INIT, 3);
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].title, "Glyphdeck - Error");
  EXPECT_EQ(g_shown[0].text, "ERROR 21:3\n\nSound system unable to initialize.");
  EXPECT_FALSE(g_shown[0].fatal);
  EXPECT_TRUE(g_exits.empty());
}

TEST_F(ErrorTest, FormattedTexts) {
  struct Case {
    int number, detail;
    const char* text;
  } cases[] = {
      {40, 2, "ERROR 40:2\n\n"},
      {59, 0, "ERROR 59:0\n\n"},
      {14, -1503, "ERROR 14:-1503\n\nUnable to load GXP data for \"Editor\" program."},
      {34, 1, "ERROR 34:1\n\nUnable to load GXP data for \"Bastion Tide\" program."},
      {0, 0,
       "ERROR 0:0\n\nThis message is a test of the error handling system. You should NEVER see this "
       "message unless you're hacking the EXE file! :P"},
      // Numbers outside the table clamp to its ends instead of reading past it.
      {-3, 1,
       "ERROR 0:1\n\nThis message is a test of the error handling system. You should NEVER see this "
       "message unless you're hacking the EXE file! :P"},
      {1000, 4, "ERROR 59:4\n\n"},
  };
  for (const Case& c : cases) {
    char text[ERROR_TEXT_MAX];
    error_format(text, c.number, c.detail);
    EXPECT_EQ(std::string(text), c.text) << c.number;
  }
}

// The entry serves as a format string with one number to fill in. A second percent sign would make
// formatting read an argument that was not passed.
TEST_F(ErrorTest, EveryEntryHasItsNumberAndOneDetailSlot) {
  for (int n = 0; n < ERROR_COUNT; n++) {
    std::string t = error_table_text(n);
    EXPECT_EQ(t.rfind("ERROR " + std::to_string(n) + ":%d\n\n", 0), 0u) << n;
    EXPECT_EQ(t.find('%', t.find("%d") + 2), std::string::npos) << n;
    EXPECT_LE(t.size(), 255u) << n;
  }
}

TEST_F(ErrorTest, NamedErrorsCarryTheirMessageAndTheNumbersAfterThemNone) {
  for (int n = 0; n < ERROR_COUNT; n++) {
    const std::string head = "ERROR " + std::to_string(n) + ":%d\n\n";
    // The head keeps its literal %d, since these are raw table entries. Any text beyond it is the
    // message.
    if (n < ERROR_NAMED_COUNT) EXPECT_GT(std::string(error_table_text(n)).size(), head.size()) << n;
    else EXPECT_EQ(error_table_text(n), head) << n;
  }
}

TEST_F(ErrorTest, FatalDuringShutdownDoesNotExitTwice) {
  g_fail_in_shutdown = true;
  EXPECT_THROW(error_fatal(ERROR_VIDEO_BUFFERS, 1), ExitCalled);
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[1].text.rfind("ERROR 24:9", 0), 0u);
  // The first exit is the normal one and the second, raised from inside it, is abandoned. A second
  // normal exit would run the shutdown handlers again and could loop.
  ASSERT_EQ(g_exits.size(), 2u);
  EXPECT_FALSE(g_exits[0].abandoned);
  EXPECT_TRUE(g_exits[1].abandoned);
  EXPECT_EQ(g_exits[1].code, 1);
}

TEST(ErrorDeathTest, RealExitEndsWithCodeOne) {
  // The real exit path, with only the box replaced so nothing blocks.
  T_GLYX_ERROR_SINK sink = *error_real_sink();
  // Changes a local copy, and the sink is installed only within the death test's statement, so the
  // parent process keeps its own.
  sink.show = [](const char*, const char*, bool) {};
  EXPECT_EXIT(
      {
        error_set_sink(&sink);
        error_fatal(ERROR_PROGRAM_STATE, 7);
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
