// The video configuration items: cursor walks, values shown, help boxes, the
// state the screen leaves in, and the bounds on typed sizes and rates.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/config.h"
#include "runtime/display.h"
#include "shell/system.h"
#include "shell/videocfg_items.h"

namespace {

// 800x600 lists 75 before 60 and 1920x1080 lists 60 before 144, so neither the safe rate (60) nor
// the highest one can be found by just taking the first or the last entry of a size.
const std::vector<T_GLYX_DISPLAY_MODE> listed = {
    {1920, 1080, 0, 60}, {1920, 1080, 0, 144}, {1024, 768, 0, 60}, {800, 600, 0, 75}, {800, 600, 0, 60},
};
// Stands in for the real display: desktop size, number of modes, and one mode by index. It is
// handed over by address, so it sits at namespace scope and outlives each test.
const T_GLYX_DISPLAY_SOURCE desktop = {
    [](int32_t* w, int32_t* h) {
      *w = 1920;
      *h = 1080;
    },
    []() { return int32_t(listed.size()); },
    [](int32_t i, T_GLYX_DISPLAY_MODE* out) {
      *out = listed[size_t(i)];
      return true;
    },
};

// Gives each test a fresh scan of the fixed mode list, so expected sizes and rates do not depend
// on the machine's monitor.
class VideoCfgItems : public ::testing::Test {
 protected:
  // Once for the whole suite, since Allegro has to be initialised before most of its other calls.
  static void SetUpTestSuite() { ASSERT_TRUE(al_init()); }
  void SetUp() override {
    // The order matters: the old list is dropped, the source is set, and only then does the scan
    // read from it.
    display_modes_free();
    display_set_source(&desktop);
    display_modes_scan();
  }
  // Also undoes the sources that some tests install themselves, so none of them carries over into
  // the next test.
  void TearDown() override {
    display_modes_free();
    display_set_source(nullptr);
  }
};

// Feeds the buttons to videocfg_move one at a time, each starting from the item the previous one
// returned, and gives back the last item reached.
int32_t walk(int32_t item, const std::vector<int32_t>& buttons) {
  for (int32_t b : buttons) item = videocfg_move(item, b);
  return item;
}

TEST_F(VideoCfgItems, CursorWalks) {
  // Down from the bottom row wraps to the top item, up from it to apply.
  EXPECT_EQ(walk(VIDEOCFG_APPLY, {BUTTON_DOWN}), VIDEOCFG_FULLSCREEN);
  EXPECT_EQ(walk(VIDEOCFG_FULLSCREEN, {BUTTON_UP}), VIDEOCFG_APPLY);
  // Four steps cover the five upper items, from full screen to refresh rate.
  EXPECT_EQ(walk(VIDEOCFG_FULLSCREEN, {BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN}), VIDEOCFG_REFRESH);
  EXPECT_EQ(walk(VIDEOCFG_REFRESH, {BUTTON_DOWN}), VIDEOCFG_APPLY);
  // Every bottom item goes up to the refresh rate.
  for (int32_t item : {VIDEOCFG_APPLY, VIDEOCFG_DEFAULTS, VIDEOCFG_EXIT})
    EXPECT_EQ(walk(item, {BUTTON_UP}), VIDEOCFG_REFRESH) << item;
  // Left and right cycle the bottom row and do nothing above it.
  EXPECT_EQ(walk(VIDEOCFG_APPLY, {BUTTON_RIGHT}), VIDEOCFG_DEFAULTS);
  // The bottom row holds three items, so three steps to the right come back to apply.
  EXPECT_EQ(walk(VIDEOCFG_APPLY, {BUTTON_RIGHT, BUTTON_RIGHT, BUTTON_RIGHT}), VIDEOCFG_APPLY);
  EXPECT_EQ(walk(VIDEOCFG_APPLY, {BUTTON_LEFT}), VIDEOCFG_EXIT);
  // Counting through the items this way relies on the upper ones having consecutive values.
  for (int32_t item = VIDEOCFG_FULLSCREEN; item <= VIDEOCFG_REFRESH; ++item)
    EXPECT_EQ(walk(item, {BUTTON_LEFT, BUTTON_RIGHT, BUTTON_RIGHT}), item);
}

TEST_F(VideoCfgItems, ValuesFollowTheActiveBlock) {
  T_GLYX_CONFIG c;
  // The two blocks differ in font and sync mode, so a value read from the wrong block gives the
  // wrong text. windowed_mode alone decides which block is shown.
  c.fullscreen.font_style = 0;
  c.fullscreen.syncmode = 3;
  c.windowed.font_style = 1;
  c.windowed.syncmode = 1;
  c.windowed_mode = 0;
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_FULLSCREEN), "Yes");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_RESOLUTION), "Auto (Detected: 1920x1080)");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_FONT), "Classic");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_SYNC), "Low Power");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_REFRESH), "Auto (Detected: 60)");
  c.windowed_mode = 1;
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_FULLSCREEN), "No");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_RESOLUTION), "Auto (Detected: 1280x800)");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_FONT), "High Resolution");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_SYNC), "Idle Sync");
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_REFRESH), "N/A");
  // With automatic resolution off, the stored size is shown as it stands, even though 1024x600 is
  // not in the mode list.
  c.windowed.autores = 0;
  c.windowed.xres = 1024;
  c.windowed.yres = 600;
  EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_RESOLUTION), "1024x600");
}

TEST_F(VideoCfgItems, RefreshValueByItsSettings) {
  // With autorefresh on, saferefresh chooses between the Auto and Max labels, and a stored rate of
  // 0 is reported as invalid. With it off, the number is shown plainly, whether it is 0 or a rate
  // not listed for the size, such as 75 at 1920x1080.
  struct {
    uint8_t autorefresh, saferefresh;
    int32_t refresh;
    const char* shown;
  } cases[] = {
      {1, 1, 60, "Auto (Detected: 60)"},
      {1, 0, 144, "Max (Detected: 144)"},
      {1, 1, 0, "??? (Invalid Resolution?)"},
      {0, 1, 75, "75"},
      {0, 0, 0, "0"},
  };
  for (auto k : cases) {
    T_GLYX_CONFIG c;
    c.windowed_mode = 0;
    c.fullscreen.autorefresh = k.autorefresh;
    c.fullscreen.saferefresh = k.saferefresh;
    c.fullscreen.refresh = k.refresh;
    EXPECT_STREQ(videocfg_value_text(c, VIDEOCFG_REFRESH), k.shown);
  }
}

TEST_F(VideoCfgItems, HelpBoxes) {
  T_GLYX_CONFIG c;
  c.windowed_mode = 0;
  // Each sync mode has its own help box, six rows after the last: mode 3 starts at 62 + 3 * 6 =
  // 80.
  const int32_t sync_rows[] = {62, 68, 74, 80};
  for (int32_t s = 0; s < 4; ++s) {
    c.fullscreen.syncmode = s;
    EXPECT_EQ(videocfg_help_row(c, VIDEOCFG_SYNC), sync_rows[s]);
  }
  EXPECT_EQ(videocfg_help_row(c, VIDEOCFG_REFRESH), 24);
  // The refresh item has a second box for a window, where the rate cannot be set.
  c.windowed_mode = 1;
  EXPECT_EQ(videocfg_help_row(c, VIDEOCFG_REFRESH), 30);
  // The three bottom items share the box at row 18.
  const int32_t fixed[][2] = {{VIDEOCFG_FULLSCREEN, 0}, {VIDEOCFG_RESOLUTION, 6}, {VIDEOCFG_FONT, 12},
                              {VIDEOCFG_APPLY, 18},     {VIDEOCFG_DEFAULTS, 18},  {VIDEOCFG_EXIT, 18}};
  for (auto& f : fixed) EXPECT_EQ(videocfg_help_row(c, f[0]), f[1]) << f[0];
}

TEST_F(VideoCfgItems, OnlyApplyStartsTheSystem) {
  // Cancel ends the screen on any item; the saved configuration is then
  // gone, so every item but apply leaves the program.
  for (int32_t item = 0; item < VIDEOCFG_ITEM_COUNT; ++item)
    EXPECT_EQ(videocfg_next_state(item), item == VIDEOCFG_APPLY ? PROGRAM_STATE_RECREATE_DISPLAY : PROGRAM_STATE_EXIT)
        << item;
}

TEST_F(VideoCfgItems, TypedSizesBoundedToWhatTheDisplayOpens) {
  // The limits are inclusive: 1920x1080 fits the desktop in a window and 1921x1080 does not. One
  // side below 640x400 is enough to refuse, as 800x300 and 600x480 show. In full screen the list
  // decides: 1024x768 exists only at 60 Hz, so a fixed 75 is named in the refusal, while 1280x1024
  // is missing altogether and no rate is mentioned. A number too big for 32 bits is reported as
  // such before any size limit is applied.
  struct {
    uint8_t windowed;
    int32_t fixed_refresh;  // 0: automatic refresh
    const char* text;
    const char* refusal;  // nullptr: applied
  } cases[] = {
      {1, 0, "1024x600", nullptr},
      {1, 0, "800x300", "800x300 is below the least size, 640x400"},
      {1, 0, "600x480", "600x480 is below the least size, 640x400"},
      {1, 0, "1920x1080", nullptr},
      {1, 0, "1921x1080", "1921x1080 is larger than the desktop, 1920x1080"},
      {1, 0, "3000x2000", "3000x2000 is larger than the desktop, 1920x1080"},
      {1, 0, "1024", "Type a width and a height, as 1024x768"},
      {1, 0, "", "Type a width and a height, as 1024x768"},
      {0, 0, "1024x768", nullptr},
      {0, 0, "1024x600", "This display lists no 1024x600 mode"},
      {0, 0, "800 by 600", nullptr},
      {0, 75, "800x600", nullptr},
      {0, 75, "1024x768", "This display lists no 1024x768 mode at 75 Hz"},
      {0, 75, "1280x1024", "This display lists no 1280x1024 mode"},
      {0, 0, "19200x10800", "This display lists no 19200x10800 mode"},
      {1, 0, "99999999999x99", "The width typed is too large a number"},
      {0, 0, "1024x99999999999", "The height typed is too large a number"},
  };
  for (auto k : cases) {
    SCOPED_TRACE(std::string(k.text) + (k.windowed ? " windowed" : " full screen"));
    T_GLYX_CONFIG c;
    c.windowed_mode = k.windowed;
    // Rows with 0 keep the automatic refresh of a new configuration.
    if (k.fixed_refresh) {
      c.fullscreen.autorefresh = 0;
      c.fullscreen.refresh = k.fixed_refresh;
    }
    // A copy, not a reference, so that it still holds the old values after the call below.
    const T_GLYX_VIDEO_MODE before = c.active_mode();
    const char* refusal = videocfg_apply_typed_size(c, k.text);
    // EXPECT_STREQ accepts two null pointers as equal and a null against a string as different, so
    // this one line covers both applied and refused rows.
    EXPECT_STREQ(refusal, k.refusal);
    const T_GLYX_VIDEO_MODE& m = c.active_mode();
    if (!k.refusal) {
      int w = 0, h = 0;
      // Reads the two numbers and skips whatever non-digits lie between them, so both 1024x600 and
      // 800 by 600 work. The skipped part is not counted, hence 2.
      ASSERT_EQ(std::sscanf(k.text, "%d%*[^0-9]%d", &w, &h), 2);
      // Typing a size also turns automatic resolution off.
      EXPECT_EQ(m.autores, 0);
      EXPECT_EQ(m.xres, w);
      EXPECT_EQ(m.yres, h);
    } else {
      // A refusal must leave the record exactly as it was.
      EXPECT_EQ(m.autores, before.autores);
      EXPECT_EQ(m.xres, before.xres);
      EXPECT_EQ(m.yres, before.yres);
    }
  }
}

TEST_F(VideoCfgItems, TypedSizeIsKeptAndTheLetterboxFollows) {
  T_GLYX_CONFIG c;
  c.windowed_mode = 1;
  ASSERT_EQ(videocfg_apply_typed_size(c, "1024x600"), nullptr);
  EXPECT_EQ(c.windowed.xres, 1024);
  EXPECT_EQ(c.windowed.yres, 600);
  // The float sizes used for drawing are updated by the typed size itself, with no separate
  // apply_video call.
  EXPECT_FLOAT_EQ(c.windowed.width, 1024.0f);
  EXPECT_FLOAT_EQ(c.windowed.letterbox_h, 600.0f);
  // A typed full-screen size takes the best listed rate for it.
  c.windowed_mode = 0;
  ASSERT_EQ(videocfg_apply_typed_size(c, "800x600"), nullptr);
  // 800x600 is listed at 75 and 60; the safe choice is 60.
  EXPECT_EQ(c.fullscreen.refresh, 60);
  c.fullscreen.saferefresh = 0;
  // Clearing saferefresh only changes the setting; apply_video then picks the rate again, now the
  // highest listed.
  c.apply_video();
  EXPECT_EQ(c.fullscreen.refresh, 75);
}

TEST_F(VideoCfgItems, TypedRatesBoundedToTheListedRates) {
  // 75 is in the list, but only for 800x600, so it is refused at 1920x1080. Empty text is treated
  // like a rate that is too low. 9999 gets the message about listed rates, not the one about the
  // upper bound, because this size has rates to compare with.
  struct {
    const char* text;
    const char* refusal;  // nullptr: applied
  } cases[] = {{"144", nullptr},
               {"60", nullptr},
               {"75", "No 75 Hz is listed for 1920x1080"},
               {"23", "Type a rate of 24 Hz or more"},
               {"0", "Type a rate of 24 Hz or more"},
               {"", "Type a rate of 24 Hz or more"},
               {"9999", "No 9999 Hz is listed for 1920x1080"}};
  for (auto k : cases) {
    SCOPED_TRACE(k.text);
    T_GLYX_CONFIG c;
    c.windowed_mode = 0;  // desktop size 1920 x 1080, automatic safe rate 60
    EXPECT_STREQ(videocfg_apply_typed_refresh(c, k.text), k.refusal);
    if (!k.refusal) {
      EXPECT_EQ(c.fullscreen.autorefresh, 0);
      // A typed rate switches off only the automatic choice; the safe setting stays, ready for
      // when automatic is chosen again.
      EXPECT_EQ(c.fullscreen.saferefresh, 1);
      EXPECT_EQ(c.fullscreen.refresh, std::stoi(k.text));
    } else {
      // Still automatic at the safe 60 after a refusal.
      EXPECT_EQ(c.fullscreen.autorefresh, 1);
      EXPECT_EQ(c.fullscreen.refresh, 60);
    }
  }
}

// A display that lists its modes without rates (rate 0), or lists none for
// the size in use: any rate of 24 or more is taken, and a size typed after a
// fixed rate is judged by the sizes alone.
TEST_F(VideoCfgItems, SizesListedWithoutRatesTakeAnyTypedRate) {
  // Static, so that the lambdas below can use it without a capture.
  static const std::vector<T_GLYX_DISPLAY_MODE> rateless = {{1920, 1080, 0, 0}, {1024, 768, 0, 0}, {800, 600, 0, 60}};
  static const T_GLYX_DISPLAY_SOURCE source = {
      [](int32_t* w, int32_t* h) {
        *w = 1920;
        *h = 1080;
      },
      []() { return int32_t(rateless.size()); },
      [](int32_t i, T_GLYX_DISPLAY_MODE* out) {
        *out = rateless[size_t(i)];
        return true;
      },
  };
  // SetUp has already scanned the common list, so it is dropped and the scan repeated with this
  // source.
  display_modes_free();
  display_set_source(&source);
  display_modes_scan();
  T_GLYX_CONFIG c;
  c.windowed_mode = 0;
  EXPECT_EQ(videocfg_apply_typed_refresh(c, "75"), nullptr);
  EXPECT_EQ(c.fullscreen.refresh, 75);
  EXPECT_EQ(c.fullscreen.autorefresh, 0);
  EXPECT_STREQ(videocfg_apply_typed_refresh(c, "23"), "Type a rate of 24 Hz or more");
  // The refused 23 leaves the earlier 75 in place.
  EXPECT_EQ(c.fullscreen.refresh, 75);
  // Nor any rate at all: up to the bound.
  EXPECT_EQ(videocfg_apply_typed_refresh(c, "1000"), nullptr);
  // The upper bound is inclusive: 1000 was taken just above, 1001 is not.
  EXPECT_STREQ(videocfg_apply_typed_refresh(c, "1001"), "Type a rate of 1000 Hz or less");
  EXPECT_STREQ(videocfg_apply_typed_refresh(c, "9999"), "Type a rate of 1000 Hz or less");
  EXPECT_EQ(c.fullscreen.refresh, 1000);
  // Puts 75 back after the 1000, as the fixed rate for the size checks that follow.
  ASSERT_EQ(videocfg_apply_typed_refresh(c, "75"), nullptr);
  // 75 Hz fixed: a size listed without rates takes it, one listed with
  // other rates does not.
  EXPECT_EQ(videocfg_apply_typed_size(c, "1024x768"), nullptr);
  EXPECT_STREQ(videocfg_apply_typed_size(c, "800x600"), "This display lists no 800x600 mode at 75 Hz");
  // The refused 800x600 leaves the size accepted before it.
  EXPECT_EQ(c.fullscreen.xres, 1024);
  // A size the list does not hold at all (the detected desktop of a display
  // whose list lacks it): nothing to judge a rate by.
  c.fullscreen.xres = 1366;
  c.fullscreen.yres = 768;
  // The rate is judged against the size now in the record. At 1366x768 nothing is listed, so 50
  // passes; at 800x600 the only listed rate is 60, so 50 is refused and 60 is taken.
  EXPECT_EQ(videocfg_refresh_refusal(c, 50), nullptr);
  c.fullscreen.xres = 800;
  c.fullscreen.yres = 600;
  EXPECT_STREQ(videocfg_refresh_refusal(c, 50), "No 50 Hz is listed for 800x600");
  EXPECT_EQ(videocfg_refresh_refusal(c, 60), nullptr);
}

TEST_F(VideoCfgItems, WithoutAModeListOnlyTheFloorsHold) {
  // Reports a desktop of 0 x 0 and no modes, so neither the desktop limit nor the list can refuse
  // anything.
  static const T_GLYX_DISPLAY_SOURCE bare = {
      [](int32_t* w, int32_t* h) { *w = *h = 0; },
      []() { return int32_t(0); },
      [](int32_t, T_GLYX_DISPLAY_MODE*) { return false; },
  };
  display_modes_free();
  display_set_source(&bare);
  display_modes_scan();
  T_GLYX_CONFIG c;
  c.windowed_mode = 0;
  EXPECT_EQ(videocfg_size_refusal(c, 1280, 1024), nullptr);
  // One below the least width of 640.
  EXPECT_NE(videocfg_size_refusal(c, 639, 1024), nullptr);
  EXPECT_EQ(videocfg_refresh_refusal(c, 85), nullptr);
  EXPECT_NE(videocfg_refresh_refusal(c, 23), nullptr);
  // With no rates to compare with, the upper bound of 1000 gives the reason here, unlike the same
  // 9999 against the full list.
  EXPECT_STREQ(videocfg_refresh_refusal(c, 9999), "Type a rate of 1000 Hz or less");
}

}  // namespace
