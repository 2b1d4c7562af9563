// Display creation, the video buffer, the mode list and the texture table
// on a real display (a private X server when headless).
#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display.h"
#include "test_display.h"
#include "runtime/error.h"
#include "runtime/texture.h"
#include "temp_dir.h"

namespace {

// A fixed desktop and mode list, counting how often it is asked.
int g_source_scans = 0;
// The highest 1920 x 1080 rate comes first and the last one is 75, so a search that simply keeps
// the last match would answer 75 instead of 144.
const std::vector<T_GLYX_DISPLAY_MODE> g_fixed_modes = {
    {1920, 1080, 0, 144}, {1920, 1080, 0, 60}, {1920, 1080, 0, 75}, {1280, 1024, 0, 75}, {1280, 1024, 0, 0},
};
const T_GLYX_DISPLAY_SOURCE g_fixed_source = {
    [](int32_t* w, int32_t* h) {
      // Only the request for the desktop size is counted, not the fetches of modes, so the total
      // does not depend on how long the list is.
      g_source_scans++;
      *w = 1920;
      *h = 1080;
    },
    []() { return (int32_t)g_fixed_modes.size(); },
    [](int32_t i, T_GLYX_DISPLAY_MODE* out) {
      *out = g_fixed_modes[i];
      return true;
    },
};

// The mode list outlives a test and a scan keeps a list it already has. Freeing comes first,
// because with an old list in place the fixed source would not be asked at all.
TEST(DisplayModes, BestRefreshPicksTheHighestListedRateForTheSize) {
  display_modes_free();
  display_set_source(&g_fixed_source);
  g_source_scans = 0;
  display_modes_scan();
  display_modes_scan();  // the second scan keeps the list
  EXPECT_EQ(g_source_scans, 1);
  EXPECT_EQ(display_desktop_width(), 1920);
  EXPECT_EQ(display_desktop_height(), 1080);
  ASSERT_EQ(display_mode_count(), 5);
  // Sorting the three 1920 x 1080 rates in either direction would move 75 to the middle, index 1.
  EXPECT_EQ(display_mode(2)->refresh_rate, 75);  // Allegro's order is kept
  EXPECT_EQ(display_mode(5), nullptr);
  struct Case {
    int32_t w, h, best, safe;
  } cases[] = {{1920, 1080, 144, 60}, {1280, 1024, 75, 0}, {800, 600, 0, 0}};
  // 1920 x 1080 lists 144, 60 and 75, giving 144 as best and 60 as safe. 1280 x 1024 lists 75 and
  // 0, giving 75 and 0. 800 x 600 is not listed, so both answers are 0.
  for (const Case& c : cases) {
    EXPECT_EQ(display_best_refresh(c.w, c.h), c.best) << c.w << "x" << c.h;
    EXPECT_EQ(display_best_refresh_safe(c.w, c.h), c.safe) << c.w << "x" << c.h;
  }
  // List and source are both global state, so both are dropped here; otherwise later tests would
  // see the fixed desktop.
  display_modes_free();
  display_set_source(nullptr);
}

// Widest bitmap that refusing_creator grants. It is a global because the creator receives nothing
// but a width and a height.
int g_refuse_above = 0;
// A null result stands for a failed allocation. With the limit at 2560, the request for 5120 is
// refused and the one for 2560 gets a real bitmap.
ALLEGRO_BITMAP* refusing_creator(int w, int h) { return w > g_refuse_above ? nullptr : al_create_bitmap(w, h); }

// Allegro with one 640 x 400 OpenGL window, as start-up opens it.
class DisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(al_init());
    ASSERT_TRUE(al_init_image_addon());
  }
  void SetUp() override { ASSERT_NE(test_display_create(640, 400, true), nullptr); }
  // Textures and the video buffer are released while their display still exists, since video
  // bitmaps belong to a display. The creator is reset as well, so a test's replacement does not
  // reach the next one.
  void TearDown() override {
    display_set_bitmap_creator(nullptr);
    texture_destroy_tables();
    display_destroy_video_buffer();
    display_destroy();
  }
};

TEST_F(DisplayTest, DisplayIsAnOpenGlWindowOfTheAskedSize) {
  ALLEGRO_DISPLAY* d = display_get();
  EXPECT_TRUE(al_get_display_flags(d) & ALLEGRO_OPENGL);
  EXPECT_TRUE(al_get_display_flags(d) & ALLEGRO_WINDOWED);
  EXPECT_EQ(al_get_display_width(d), 640);
  EXPECT_EQ(al_get_display_height(d), 400);
  int32_t w = 0, h = 0;
  // Only a lower bound can be checked, as the desktop size depends on the machine; it must at
  // least hold the 640 x 400 window.
  display_query_desktop_size(w, h);  // the real desktop
  EXPECT_GE(w, 640);
  EXPECT_GE(h, 400);
}

// Full size is eight times the 640 x 400 window in each direction, 5120 x 3200, and counts as
// render scale 1.
TEST_F(DisplayTest, VideoBufferIsAFullSizeVideoBitmap) {
  ASSERT_EQ(display_create_video_buffer(), 0);
  ALLEGRO_BITMAP* b = display_video_buffer();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(al_get_bitmap_flags(b) & ALLEGRO_VIDEO_BITMAP);
  EXPECT_FALSE(al_get_bitmap_flags(b) & ALLEGRO_MEMORY_BITMAP);
  EXPECT_EQ(al_get_bitmap_width(b), 5120);
  EXPECT_EQ(al_get_bitmap_height(b), 3200);
  EXPECT_FLOAT_EQ(display_render_scale(), 1.0f);
}

// A limit of 2560 ends at 2560 x 1600 with scale 0.5, and 1280 ends at 1280 x 800 with 0.25. A
// limit of 1000 refuses every size tried, which gives code 1.
TEST_F(DisplayTest, VideoBufferFallsBackToSmallerSizesThenFails) {
  struct Case {
    int refuse_above, code, w;
    float scale;
  } cases[] = {{2560, 0, 2560, 0.5f}, {1280, 0, 1280, 0.25f}, {1000, 1, 0, 0.0f}};
  display_set_bitmap_creator(refusing_creator);
  for (const Case& c : cases) {
    g_refuse_above = c.refuse_above;
    // The buffer is not destroyed between cases, so each call has to replace the previous one. In
    // the last case the 1280 buffer from the case before must be gone too, not left behind as a
    // stale result.
    EXPECT_EQ(display_create_video_buffer(), c.code) << c.refuse_above;
    ALLEGRO_BITMAP* b = display_video_buffer();
    if (c.code) {
      EXPECT_EQ(b, nullptr);
      continue;
    }
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(al_get_bitmap_width(b), c.w);
    // Height is five eighths of the width: 2560 / 8 * 5 = 1600.
    EXPECT_EQ(al_get_bitmap_height(b), c.w / 8 * 5);
    EXPECT_FLOAT_EQ(display_render_scale(), c.scale);
    EXPECT_TRUE(al_get_bitmap_flags(b) & ALLEGRO_VIDEO_BITMAP);
  }
}

// The creator returns a bitmap that is not null, so a null check alone would accept it. The
// bitmap's flags have to be checked as well, and each smaller size fails in the same way until
// code 1 is returned.
TEST_F(DisplayTest, MemoryBitmapIsNotAcceptedAsTheVideoBuffer) {
  display_set_bitmap_creator([](int w, int h) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);  // a silent fallback
    return al_create_bitmap(w / 8, h / 8);
  });
  EXPECT_EQ(display_create_video_buffer(), 1);
  EXPECT_EQ(display_video_buffer(), nullptr);
}

// A 32 x 16 PNG: white at half alpha on the left, opaque red on the right.
std::string write_png(const TempDir& dir, const char* name) {
  // The new-bitmap flags are thread-wide state in Allegro. They are put back right after the
  // creation, or textures loaded later would become memory bitmaps too.
  int old = al_get_new_bitmap_flags();
  al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
  ALLEGRO_BITMAP* b = al_create_bitmap(32, 16);
  al_set_new_bitmap_flags(old);
  ALLEGRO_STATE state;
  al_store_state(&state, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_BLENDER);
  al_set_target_bitmap(b);
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
  al_clear_to_color(al_map_rgba(255, 255, 255, 128));
  for (int x = 16; x < 32; x++)
    for (int y = 0; y < 16; y++) al_put_pixel(x, y, al_map_rgba(255, 0, 0, 255));
  // The old target comes back before the bitmap is destroyed, so drawing is not left aimed at a
  // dead bitmap.
  al_restore_state(&state);
  std::string path = dir.file(name);
  EXPECT_TRUE(al_save_bitmap(path.c_str(), b));
  al_destroy_bitmap(b);
  return path;
}

TEST_F(DisplayTest, TextureLoadsOnFirstUseAsNonPremultipliedVideoBitmap) {
  TempDir dir;
  std::string path = write_png(dir, "font.png");
  texture_create_tables(4, 0);
  texture_register(TEXTURE_FONT25_LOW, path.c_str(), 0);
  T_GLYX_TEXTURE* t = texture_record(TEXTURE_FONT25_LOW);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->bitmap_flags, 1736);
  EXPECT_FALSE(t->loaded);  // registering loads nothing

  // The first get does the load, sets the flag on the record fetched earlier and makes this index
  // the current texture.
  ALLEGRO_BITMAP* b = texture_get(TEXTURE_FONT25_LOW);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(t->loaded);
  EXPECT_EQ(texture_current(), TEXTURE_FONT25_LOW);
  EXPECT_EQ(texture_get(TEXTURE_FONT25_LOW), b);  // loaded once
  EXPECT_TRUE(al_get_bitmap_flags(b) & ALLEGRO_VIDEO_BITMAP);
  EXPECT_EQ(al_get_bitmap_width(b), 32);
  unsigned char r, g, bl, a;
  // The picture changes at x = 16, so x = 4 samples the white half and x = 20 the red one. Alpha
  // may be off by one from rounding.
  al_unmap_rgba(al_get_pixel(b, 4, 4), &r, &g, &bl, &a);
  EXPECT_EQ(r, 255);  // a premultiplied load would give about 128
  EXPECT_NEAR(a, 128, 1);
  al_unmap_rgba(al_get_pixel(b, 20, 4), &r, &g, &bl, &a);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
}

TEST_F(DisplayTest, UnloadAllThenGetReloadsForANewDisplay) {
  TempDir dir;
  std::string path = write_png(dir, "font.png");
  texture_create_tables(4, 0);
  texture_register(0, path.c_str(), 2);
  T_GLYX_TEXTURE* t = texture_record(0);
  // A region starts as a rectangle with no bitmap. Loading fills in a sub-bitmap that shares the
  // parent's pixels, so it must be dropped together with the parent.
  t->regions[0] = {nullptr, 0, 0, 16, 16};
  t->regions[1] = {nullptr, 16, 0, 16, 16};
  ASSERT_NE(texture_get(0), nullptr);
  ASSERT_NE(t->regions[1].bitmap, nullptr);
  EXPECT_EQ(al_get_parent_bitmap(t->regions[1].bitmap), t->bitmap);
  EXPECT_EQ(al_get_bitmap_x(t->regions[1].bitmap), 16);

  // Unloading clears the bitmaps but keeps the path and the rectangles, which is all the later get
  // needs to rebuild them on the new display. It runs before the old display goes away.
  texture_unload_all();
  EXPECT_FALSE(t->loaded);
  EXPECT_EQ(t->bitmap, nullptr);
  EXPECT_EQ(t->regions[0].bitmap, nullptr);
  EXPECT_TRUE(t->registered);
  display_destroy();
  ASSERT_NE(test_display_create(640, 400, false), nullptr);
  ALLEGRO_BITMAP* b = texture_get(0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(al_get_bitmap_flags(b) & ALLEGRO_VIDEO_BITMAP);
  EXPECT_NE(t->regions[1].bitmap, nullptr);
}

TEST_F(DisplayTest, MissingOrUnregisteredTexturesGiveNothingEveryTime) {
  TempDir dir;
  texture_create_tables(4, 0);
  texture_register(1, dir.file("absent.png").c_str(), 0);
  texture_register(1, dir.file("other.png").c_str(), 0);  // first registration stays
  EXPECT_EQ(texture_record(1)->path, dir.file("absent.png"));
  // A failed load leaves the record unloaded, and repeated gets must keep returning null, not a
  // half-made bitmap.
  for (int i = 0; i < 3; i++) EXPECT_EQ(texture_get(1), nullptr);
  EXPECT_EQ(texture_record(1)->load(), TEXTURE_IMAGE_FAILED);
  EXPECT_FALSE(texture_record(1)->loaded);
  EXPECT_EQ(texture_record(2)->load(), TEXTURE_NOT_REGISTERED);
  EXPECT_EQ(texture_get(2), nullptr);
  EXPECT_EQ(texture_get(4), nullptr);  // outside the table
  EXPECT_EQ(texture_get(-1), nullptr);
}

// Thrown in place of ending the process. The sink puts the exit code in number and 0 in detail, so
// the error's own number and detail have to be read from g_last_text.
struct FatalRaised {
  int number, detail;
};
char g_last_text[ERROR_TEXT_MAX];
// Both ending callbacks throw, because returning would let the code after a fatal error run on.
const T_GLYX_ERROR_SINK g_throwing_sink = {
    [](const char*, const char* text, bool) { snprintf(g_last_text, sizeof g_last_text, "%s", text); },
    [](int code) {
      throw FatalRaised{code, 0};
    },
    [](int code) {
      throw FatalRaised{code, 0};
    },
};

TEST_F(DisplayTest, RequiredTextureThatCannotLoadIsFatalError8) {
  TempDir dir;
  std::string good = write_png(dir, "good.png");
  texture_create_tables(4, 0);
  texture_register(0, good.c_str(), 0);
  texture_register(1, dir.file("absent.png").c_str(), 0);
  error_set_sink(&g_throwing_sink);
  EXPECT_NE(texture_require(0), nullptr);
  struct Case {
    int index, detail;
  } cases[] = {{1, TEXTURE_IMAGE_FAILED}, {3, TEXTURE_NOT_REGISTERED}};
  for (const Case& c : cases) {
    // Cleared so that a case which shows nothing cannot pass on the text of the case before.
    g_last_text[0] = '\0';
    EXPECT_THROW(texture_require(c.index), FatalRaised);
    // rfind with position 0 matches only at the start, making this a prefix test. Index 3 lies
    // inside the table of four but was not registered, so its detail differs from that of the
    // absent file.
    EXPECT_EQ(std::string(g_last_text).rfind("ERROR 8:" + std::to_string(c.detail) + "\n", 0), 0u) << g_last_text;
  }
  error_set_sink(nullptr);
}

}  // namespace
