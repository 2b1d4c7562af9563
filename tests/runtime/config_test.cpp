// The configuration record: defaults, video geometry and glyx.cfg.
#include <allegro5/allegro.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/config.h"
#include "runtime/display.h"
#include "temp_dir.h"
#include "test_user_files.h"

namespace {

// These are globals because the source table below holds plain function pointers, whose lambdas
// cannot capture anything.
int32_t g_desktop_w = 1920, g_desktop_h = 1080;
// One size comes at three rates, so a refresh choice has something to decide: 144 is the highest,
// and a cap at 60 leaves the first entry.
const std::vector<T_GLYX_DISPLAY_MODE> g_listed = {
    {1920, 1080, 0, 60},
    {1920, 1080, 0, 144},
    {1920, 1080, 0, 75},
    {1366, 768, 0, 60},
};
const T_GLYX_DISPLAY_SOURCE g_desktop = {
    [](int32_t* w, int32_t* h) {
      *w = g_desktop_w;
      *h = g_desktop_h;
    },
    []() { return (int32_t)g_listed.size(); },
    [](int32_t i, T_GLYX_DISPLAY_MODE* out) {
      *out = g_listed[i];
      return true;
    },
};

// Sets the size before the scan and frees the old mode list before the source changes, so no modes
// of an earlier scan remain. A record takes its defaults from the desktop, so call this before
// constructing one.
void use_desktop(int32_t w, int32_t h) {
  g_desktop_w = w;
  g_desktop_h = h;
  display_modes_free();
  display_set_source(&g_desktop);
  display_modes_scan();
}

// Gives each test a 1920x1080 desktop and a path for glyx.cfg, where no file exists until the test
// writes or saves one.
class ConfigTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path;
  static void SetUpTestSuite() { ASSERT_TRUE(al_init()); }
  void SetUp() override {
    use_desktop(1920, 1080);
    path = dir.file("glyx.cfg");
  }
  void TearDown() override {
    display_modes_free();
    display_set_source(nullptr);
  }
  // Loads text into a new record, so one case cannot lean on another's values. The result is
  // checked with EXPECT because the fatal ASSERT macros need a function returning void.
  T_GLYX_CONFIG load_text(const std::string& text) {
    write_all(path, text);
    T_GLYX_CONFIG c;
    EXPECT_EQ(c.load(path.c_str()), 1);
    return c;
  }
};

// Failures are reported at these lines and not at the caller's, which is why looping callers add
// SCOPED_TRACE.
void expect_rect(const T_GLYX_VIDEO_MODE& m, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(m.letterbox_x, x);
  EXPECT_FLOAT_EQ(m.letterbox_y, y);
  EXPECT_FLOAT_EQ(m.letterbox_w, w);
  EXPECT_FLOAT_EQ(m.letterbox_h, h);
}

TEST_F(ConfigTest, DefaultsFollowTheDesktopAndModeList) {
  T_GLYX_CONFIG c;
  EXPECT_EQ(c.lastgame_id, -1);
  EXPECT_EQ(c.windowed_mode, 0);
  EXPECT_EQ(&c.active_mode(), &c.fullscreen);
  EXPECT_EQ(c.fullscreen.xres, 1920);
  EXPECT_EQ(c.fullscreen.yres, 1080);
  EXPECT_EQ(c.fullscreen.refresh, 60);  // safe refresh caps the 144 Hz mode
  EXPECT_EQ(c.fullscreen.autorefresh, 1);
  // A 16:10 picture 1080 high is 1728 wide, and the 192 pixels left over make two bars of 96.
  expect_rect(c.fullscreen, 96, 0, 1728, 1080);
  // Window sizes are multiples of 640x400. Two steps give 1280x800; three would be 1920x1200,
  // taller than the desktop's 1080 lines.
  EXPECT_EQ(c.windowed.xres, 1280);
  EXPECT_EQ(c.windowed.yres, 800);
  EXPECT_EQ(c.windowed.autorefresh, 0);
  EXPECT_EQ(c.windowed.refresh, 0);
  expect_rect(c.windowed, 0, 0, 1280, 800);
  EXPECT_EQ(c.audio.volume, 80);
  EXPECT_FLOAT_EQ(c.audio.volume_scale, 0.8f);
  EXPECT_EQ(c.input.virtual_keypad_mode, 1);
  EXPECT_EQ(c.input.dinput_axises[3], 1);
  EXPECT_EQ(c.input.dinput_buttons[9], 9);
  c.windowed_mode = 1;
  EXPECT_EQ(&c.active_mode(), &c.windowed);
}

TEST_F(ConfigTest, SetDefaultsResetsOnlyItsGroup) {
  auto changed = [] {
    T_GLYX_CONFIG c;
    c.lastgame_id = 1;
    c.windowed_mode = 1;
    c.fullscreen.xres = 800;
    c.windowed.syncmode = 0;
    c.audio.volume = 10;
    c.input.selected_device = 6;
    return c;
  };
  // The flags name the groups expected back at their defaults: group 0 resets all four, 1 to 4 one
  // each.
  struct Case {
    int32_t group;
    bool general, video, audio, controls;
  } cases[] = {{0, true, true, true, true},
               {1, true, false, false, false},
               {2, false, true, false, false},
               {3, false, false, true, false},
               {4, false, false, false, true}};
  for (const Case& k : cases) {
    T_GLYX_CONFIG c = changed();
    c.set_defaults(k.group);
    EXPECT_EQ(c.lastgame_id == -1, k.general) << k.group;
    // windowed_mode goes with the video group here, although the file stores it under [General],
    // so group 2 has to restore it.
    EXPECT_EQ(c.windowed_mode == 0 && c.fullscreen.xres == 1920 && c.windowed.syncmode == 2, k.video) << k.group;
    EXPECT_EQ(c.audio.volume == 80, k.audio) << k.group;
    EXPECT_EQ(c.input.selected_device == 0, k.controls) << k.group;
  }
}

TEST_F(ConfigTest, FitWindowTakesWholeStepsAndNeverGivesZero) {
  struct Case {
    // dw and dh are the desktop, w and h the window wanted. At 1366x768 two steps would need 800
    // lines, so one is left. At 2560x1600 four steps would fill the desktop exactly, and three are
    // taken. A desktop too small for one step still gets 640x400.
    int32_t dw, dh, w, h;
  } cases[] = {
      {1920, 1080, 1280, 800}, {1366, 768, 640, 400}, {2560, 1600, 1920, 1200}, {3840, 1200, 1280, 800},
      {760, 480, 640, 400},    {700, 450, 640, 400},  {640, 400, 640, 400},     {0, 0, 640, 400},
  };
  for (const Case& c : cases) {
    T_GLYX_VIDEO_MODE m;
    m.xres = c.dw;
    m.yres = c.dh;
    m.fit_window();
    EXPECT_EQ(m.xres, c.w) << c.dw << "x" << c.dh;
    EXPECT_EQ(m.yres, c.h) << c.dw << "x" << c.dh;
    // The float size has to follow the new one, as fit_letterbox works from width and height and
    // not from xres and yres.
    EXPECT_FLOAT_EQ(m.width, (float)c.w);
    EXPECT_FLOAT_EQ(m.height, (float)c.h);
  }
  T_GLYX_VIDEO_MODE fixed;
  fixed.autores = 0;
  fixed.xres = 1000;
  fixed.yres = 700;
  fixed.fit_window();
  EXPECT_EQ(fixed.xres, 1000);  // only automatic sizes are fitted
  EXPECT_EQ(fixed.yres, 700);
}

TEST_F(ConfigTest, SmallDesktopGetsTheSmallestWindow) {
  use_desktop(700, 450);
  T_GLYX_CONFIG c;
  EXPECT_EQ(c.windowed.xres, 640);
  EXPECT_EQ(c.windowed.yres, 400);
  expect_rect(c.windowed, 0, 0, 640, 400);
}

TEST_F(ConfigTest, LetterboxCentresTheSixteenByTenPicture) {
  struct Case {
    // The tighter side limits the picture. 1280x1024 is too tall: 1280 / 1.6 = 800 lines, and the
    // 224 spare ones make bars of 112 above and below.
    float w, h, lx, ly, lw, lh;
  } cases[] = {
      {1920, 1080, 96, 0, 1728, 1080},
      {1280, 1024, 0, 112, 1280, 800},
      {640, 400, 0, 0, 640, 400},
      {1280, 800, 0, 0, 1280, 800},
  };
  for (const Case& c : cases) {
    T_GLYX_VIDEO_MODE m;
    m.width = c.w;
    m.height = c.h;
    m.fit_letterbox();
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    expect_rect(m, c.lx, c.ly, c.lw, c.lh);
  }
}

TEST_F(ConfigTest, SelectedPadOfEachDevice) {
  // Indexed by device. Devices 6, 7 and 8 select pads 1, 2 and 3; the others give pad 0, including
  // 9, which is past the highest value load lets through.
  int32_t expected[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 0};
  for (int32_t device = 0; device < 10; device++) {
    T_GLYX_INPUT_CONFIG in;
    in.selected_device = device;
    EXPECT_EQ(in.selected_pad(), expected[device]) << device;
  }
}

TEST_F(ConfigTest, MissingFileLeavesTheRecordUntouched) {
  T_GLYX_CONFIG c;
  c.audio.volume = 33;
  // A successful load starts by going back to the defaults, but a failed one must not, so settings
  // already in memory survive a missing file or a null path.
  EXPECT_EQ(c.load(dir.file("absent.cfg").c_str()), 0);
  EXPECT_EQ(c.audio.volume, 33);
  EXPECT_EQ(c.load(nullptr), 0);
}

TEST_F(ConfigTest, ASettingsFileThatIsNoFileIsAMissingOne) {
  each_not_a_file(path, [&](NOT_A_FILE) {
    T_GLYX_CONFIG c;
    c.audio.volume = 33;
    EXPECT_EQ(c.load(path.c_str()), 0);
    EXPECT_EQ(c.audio.volume, 33);
  });
}

TEST_F(ConfigTest, AFileOverOneMegabyteIsAMissingOneUntilTheNextSave) {
  // Settings, then comment lines up to exactly 1 MB.
  std::string text = "[Audio]\nvolume=40\n";
  const std::string line = "#" + std::string(1022, '-') + "\n";
  while (text.size() + line.size() <= (1u << 20)) text += line;
  // The settings take 18 bytes and 1023 lines of 1024 bytes fit after them, which leaves 1006.
  // Less the hash and the newline, 1004 dashes bring the file to exactly 1048576 bytes.
  text += "#" + std::string((1u << 20) - text.size() - 2, '-') + "\n";
  ASSERT_EQ(text.size(), 1u << 20);
  EXPECT_EQ(load_text(text).audio.volume, 40);

  // One more byte passes the limit. The file is refused as a whole, so volume stays 33 and does
  // not become the 40 at its top.
  write_all(path, text + "\n");
  T_GLYX_CONFIG c;
  c.audio.volume = 33;
  EXPECT_EQ(c.load(path.c_str()), 0);
  EXPECT_EQ(c.audio.volume, 33);
  // Saving replaces the contents with what the record holds, so the filler lines go and the file
  // can be loaded again.
  ASSERT_EQ(c.save(path.c_str()), 1);
  EXPECT_LT(read_all(path).size(), 4096u);
  T_GLYX_CONFIG r;
  ASSERT_EQ(r.load(path.c_str()), 1);
  EXPECT_EQ(r.audio.volume, 33);
}

TEST_F(ConfigTest, EveryKeyIsClampedOnReading) {
  struct Case {
    const char *section, *key, *value;
    int32_t expected;
    int32_t (*field)(const T_GLYX_CONFIG&);
  };
  auto volume = [](const T_GLYX_CONFIG& c) { return c.audio.volume; };
  auto frequency = [](const T_GLYX_CONFIG& c) { return c.audio.frequency; };
  auto fs_xres = [](const T_GLYX_CONFIG& c) { return c.fullscreen.xres; };
  auto fs_yres = [](const T_GLYX_CONFIG& c) { return c.fullscreen.yres; };
  auto win_xres = [](const T_GLYX_CONFIG& c) { return c.windowed.xres; };
  auto fs_font = [](const T_GLYX_CONFIG& c) { return c.fullscreen.font_style; };
  auto win_font = [](const T_GLYX_CONFIG& c) { return c.windowed.font_style; };
  auto fs_sync = [](const T_GLYX_CONFIG& c) { return c.fullscreen.syncmode; };
  auto win_sync = [](const T_GLYX_CONFIG& c) { return c.windowed.syncmode; };
  auto fs_refresh = [](const T_GLYX_CONFIG& c) { return c.fullscreen.refresh; };
  auto keypad = [](const T_GLYX_CONFIG& c) { return c.input.virtual_keypad_mode; };
  auto device = [](const T_GLYX_CONFIG& c) { return c.input.selected_device; };
  auto windowed = [](const T_GLYX_CONFIG& c) { return (int32_t)c.windowed_mode; };
  auto multi = [](const T_GLYX_CONFIG& c) { return (int32_t)c.audio.multichannel; };
  auto lastgame = [](const T_GLYX_CONFIG& c) { return c.lastgame_id; };
  // Numbers out of range go to the nearest limit, so device 12 becomes 8. Flags turn a nonzero
  // number into 1, even -2. lastgame_id is kept as written, -7 included.
  const Case cases[] = {
      {"Audio", "volume", "150", 100, volume},
      {"Audio", "volume", "-3", 0, volume},
      {"Audio", "volume", "99", 99, volume},
      {"Audio", "volume", "1", 1, volume},
      {"Audio", "frequency", "44100", 44100, frequency},
      {"Audio", "frequency", "100000", 96000, frequency},
      {"Audio", "frequency", "0", 0, frequency},
      {"Audio", "frequency", "-1", 0, frequency},
      {"Audio", "multichannel", "0", 0, multi},
      {"Audio", "multichannel", "7", 1, multi},
      {"General", "windowed_mode", "-2", 1, windowed},
      {"General", "lastgame_id", "1", 1, lastgame},
      {"General", "lastgame_id", "-7", -7, lastgame},
      {"Fullscreen", "xres", "320", 640, fs_xres},
      {"Fullscreen", "yres", "400", 400, fs_yres},
      {"Fullscreen", "xres", "1024", 1024, fs_xres},
      {"Windowed", "xres", "100", 640, win_xres},
      {"Fullscreen", "font_style", "5", 1, fs_font},
      {"Fullscreen", "font_style", "-1", 0, fs_font},
      {"Windowed", "font_style", "0", 0, win_font},
      {"Fullscreen", "syncmode", "7", 3, fs_sync},
      {"Fullscreen", "syncmode", "-4", 0, fs_sync},
      {"Windowed", "syncmode", "1", 1, win_sync},
      {"Windowed", "syncmode", "3", 3, win_sync},
      {"Fullscreen", "refresh", "75", 75, fs_refresh},
      {"Fullscreen", "refresh", "-60", 0, fs_refresh},
      {"Controls", "virtual_keypad_mode", "9", 2, keypad},
      {"Controls", "virtual_keypad_mode", "-1", 0, keypad},
      {"Controls", "selected_device", "3", 3, device},
      {"Controls", "selected_device", "12", 8, device},
      {"Controls", "selected_device", "-5", 0, device},
  };
  for (const Case& k : cases) {
    // Fixed sizes and refresh so the clamps are not overwritten by the automatic values.
    std::string text = std::string("[Fullscreen]\nautores=0\nautorefresh=0\n[Windowed]\nautores=0\n[") + k.section +
                       "]\n" + k.key + "=" + k.value + "\n";
    // For a video case the text opens the same section twice, and both parts must count: were
    // autores=0 lost, xres=320 would come back as the desktop's 1920 and not as 640.
    T_GLYX_CONFIG c = load_text(text);
    EXPECT_EQ(k.field(c), k.expected) << k.section << "/" << k.key << "=" << k.value;
  }
}

TEST_F(ConfigTest, ValuesThatDoNotParseKeepTheirDefaults) {
  // The whole text must be a decimal number that fits: 12abc, 4.5, 0x10 and 1 2 start with digits
  // but are refused, and 99999999999 is too large for 32 bits.
  const char* bad[] = {"abc", "12abc", "", "4.5", "99999999999", "0x10", "1 2"};
  for (const char* v : bad) {
    std::string s(v);
    T_GLYX_CONFIG c = load_text("[Audio]\nvolume=" + s + "\nfrequency=" + s + "\n[General]\nlastgame_id=" + s +
                                "\n[Controls]\nselected_device=" + s + "\nxinput=" + s + ",1,0,0\n");
    EXPECT_EQ(c.audio.volume, 80) << v;
    EXPECT_EQ(c.audio.frequency, 0) << v;
    EXPECT_EQ(c.lastgame_id, -1) << v;
    EXPECT_EQ(c.input.selected_device, 0) << v;
    // battery_warnings is the third xinput number, and the file gives it 0. Still finding 1 shows
    // that one bad number drops the whole list, good numbers included.
    EXPECT_EQ(c.input.battery_warnings, 1) << v;
  }
}

TEST_F(ConfigTest, ListKeysNeedEveryNumber) {
  T_GLYX_CONFIG c = load_text("[Controls]\nxinput=1,0,0,1\ndinput_axises=1,2,3\ndinput_buttons=9,8,7,6,5,4,3,2,1,0\n");
  EXPECT_EQ(c.input.swap_sticks, 1);
  EXPECT_EQ(c.input.swap_dpad_face, 0);
  EXPECT_EQ(c.input.battery_warnings, 0);
  EXPECT_EQ(c.input.vibration, 1);
  const int32_t axes[8] = {0, 0, 0, 1, 1, 0, 1, 1};  // a short list keeps them all
  for (int i = 0; i < 8; i++) EXPECT_EQ(c.input.dinput_axises[i], axes[i]);
  for (int i = 0; i < 10; i++) EXPECT_EQ(c.input.dinput_buttons[i], 9 - i);

  // Too few, too many, an empty place, wrong separators and a trailing comma. Each starts with 1
  // while swap_sticks defaults to 0, so a list taken in part would show.
  const char* bad_lists[] = {"1,1,1", "1,1,1,1,1", "1,,1,1", "1;1;1;1", "1,1,1,1,"};
  for (const char* v : bad_lists) {
    T_GLYX_CONFIG d = load_text(std::string("[Controls]\nxinput=") + v + "\n");
    EXPECT_EQ(d.input.swap_sticks, 0) << v;
    EXPECT_EQ(d.input.battery_warnings, 1) << v;
  }
  T_GLYX_CONFIG e = load_text("[Controls]\nxinput= 5 , 0 ,0, -1\n");
  EXPECT_EQ(e.input.swap_sticks, 1);  // blanks around numbers are fine, flags become 0 or 1
  EXPECT_EQ(e.input.vibration, 1);
}

TEST_F(ConfigTest, OneKeyFileLoadsEverythingElseAtDefaults) {
  T_GLYX_CONFIG c;
  // Both are off their defaults and absent from the file, so they must come back as -1 and 0: load
  // resets the record and then applies the keys it finds.
  c.lastgame_id = 1;
  c.input.swap_sticks = 1;
  write_all(path, "[Audio]\nvolume=40\n");
  ASSERT_EQ(c.load(path.c_str()), 1);
  EXPECT_EQ(c.audio.volume, 40);
  EXPECT_FLOAT_EQ(c.audio.volume_scale, 0.4f);
  EXPECT_EQ(c.lastgame_id, -1);
  EXPECT_EQ(c.input.swap_sticks, 0);
  EXPECT_EQ(c.windowed.xres, 1280);
  EXPECT_EQ(c.fullscreen.refresh, 60);
}

TEST_F(ConfigTest, AutomaticValuesReplaceStoredOnesOnLoad) {
  T_GLYX_CONFIG c = load_text(
      "[Fullscreen]\nautores=1\nxres=800\nyres=600\nrefresh=30\nsaferefresh=0\n"
      "[Windowed]\nautores=0\nxres=1000\nyres=700\n");
  // autores=1 makes the stored 800x600 give way to the desktop size. autorefresh is not in the
  // file and defaults to 1, so the stored 30 Hz gives way too.
  EXPECT_EQ(c.fullscreen.xres, 1920);
  EXPECT_EQ(c.fullscreen.refresh, 144);  // no 60 Hz cap without safe refresh
  EXPECT_EQ(c.windowed.xres, 1000);
  EXPECT_EQ(c.windowed.yres, 700);
  // 1000 / 1.6 = 625 lines of picture, and the other 75 are halved into bars of 37.5.
  expect_rect(c.windowed, 0, 37.5f, 1000, 625);
  EXPECT_EQ(c.windowed.refresh, 0);
}

// A typed window the desktop cannot hold falls back to the automatic size
// before a display is made; one that fits, and the automatic size, stay.
TEST_F(ConfigTest, WindowLargerThanTheDesktopFallsBackToTheAutomaticSize) {
  struct Case {
    const char* xres;
    const char* yres;
    // The result wanted from bound_to_desktop. One side too long by a single pixel is enough, 1921
    // wide or 1081 high, while a window exactly as large as the desktop fits. 2147483647 is the
    // largest int32_t, so it still parses as a size.
    bool bounded;
    int32_t w, h;
    float lx, ly, lw, lh;  // the letterbox that goes with the size
  } cases[] = {
      {"32767", "32767", true, 1280, 800, 0, 0, 1280, 800},
      {"2147483647", "2147483647", true, 1280, 800, 0, 0, 1280, 800},
      {"1921", "600", true, 1280, 800, 0, 0, 1280, 800},
      {"800", "1081", true, 1280, 800, 0, 0, 1280, 800},
      {"1920", "1080", false, 1920, 1080, 96, 0, 1728, 1080},
      {"1000", "700", false, 1000, 700, 0, 37.5f, 1000, 625},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.xres) + "x" + k.yres);
    T_GLYX_CONFIG c = load_text(std::string("[Windowed]\nautores=0\nxres=") + k.xres + "\nyres=" + k.yres + "\n");
    // This call changes the mode, so it comes before the size checks. When it bounds the window it
    // also turns autores back on and fits the letterbox to the new size.
    EXPECT_EQ(c.windowed.bound_to_desktop(), k.bounded);
    EXPECT_EQ(c.windowed.autores, k.bounded ? 1 : 0);
    EXPECT_EQ(c.windowed.xres, k.w);
    EXPECT_EQ(c.windowed.yres, k.h);
    expect_rect(c.windowed, k.lx, k.ly, k.lw, k.lh);
  }
  // The automatic window of a small desktop is never bounded away.
  use_desktop(700, 450);
  T_GLYX_CONFIG small;
  EXPECT_FALSE(small.windowed.bound_to_desktop());
  EXPECT_EQ(small.windowed.xres, 640);
  // Nothing is known of a desktop that reports no size: nothing is bounded.
  use_desktop(0, 0);
  T_GLYX_VIDEO_MODE typed;
  // Compared with a 0x0 desktop, any positive size would count as too large, so the unknown size
  // has to be told apart first.
  typed.autores = 0;
  typed.xres = 5000;
  typed.yres = 4000;
  EXPECT_FALSE(typed.bound_to_desktop());
  EXPECT_EQ(typed.xres, 5000);
}

TEST_F(ConfigTest, SaveWritesTheHeaderAndEveryKeyInOrder) {
  T_GLYX_CONFIG c;
  ASSERT_EQ(c.save(path.c_str()), 1);
  std::string text = read_all(path);
  EXPECT_EQ(text.rfind("# Glyphdeck Configuration File\n# ----", 0), 0u) << text;
  EXPECT_NE(text.find("# adjustments unless absolutely necessary.\n# ---"), std::string::npos);
  const char* in_order[] = {"[General]",
                            "lastgame_id=-1",
                            "windowed_mode=0",
                            "[Audio]",
                            "volume=80",
                            "frequency=0",
                            "multichannel=1",
                            "[Fullscreen]",
                            "autores=1",
                            "xres=1920",
                            "yres=1080",
                            "font_style=1",
                            "syncmode=2",
                            "autorefresh=1",
                            "saferefresh=1",
                            "refresh=60",
                            "[Windowed]",
                            "xres=1280",
                            "yres=800",
                            "[Controls]",
                            "virtual_keypad_mode=1",
                            "selected_device=0",
                            "dinput_axises=0,0,0,1,1,0,1,1",
                            "dinput_buttons=0,1,2,3,4,5,6,7,8,9",
                            "xinput=0,0,1,1"};
  // Each search resumes at the previous hit, which proves the order and also tells the sections
  // apart: xres=1280 counts only after [Windowed] has been found.
  size_t at = 0;
  for (const char* item : in_order) {
    size_t found = text.find(item, at);
    ASSERT_NE(found, std::string::npos) << item << " after " << at << "\n" << text;
    at = found;
  }
  size_t windowed = text.find("[Windowed]");
  // The bare word also matches autorefresh and saferefresh, so none of the three may follow the
  // [Windowed] header.
  EXPECT_EQ(text.find("refresh", windowed), std::string::npos);  // no refresh keys there
}

TEST_F(ConfigTest, SavedFileRoundTrips) {
  T_GLYX_CONFIG c;
  // The values differ from the defaults, so a key lost in saving or loading would show up in r as
  // its default.
  c.lastgame_id = 1;
  c.windowed_mode = 1;
  c.audio.volume = 55;
  c.audio.frequency = 48000;
  c.audio.multichannel = 0;
  // The automatic switches have to be off, or load would replace 1366x768 at 75 Hz with values
  // from the desktop and the mode list.
  c.fullscreen.autores = 0;
  c.fullscreen.xres = 1366;
  c.fullscreen.yres = 768;
  c.fullscreen.autorefresh = 0;
  c.fullscreen.refresh = 75;
  c.fullscreen.saferefresh = 0;
  c.fullscreen.font_style = 0;
  c.fullscreen.syncmode = 3;
  c.windowed.autores = 0;
  c.windowed.xres = 1000;
  c.windowed.yres = 640;
  c.windowed.syncmode = 1;
  c.input.virtual_keypad_mode = 2;
  c.input.selected_device = 7;
  c.input.dinput_axises[0] = -4;
  c.input.dinput_buttons[9] = 42;
  c.input.swap_sticks = 1;
  c.input.swap_dpad_face = 1;
  c.input.battery_warnings = 0;
  c.input.vibration = 0;
  ASSERT_EQ(c.save(path.c_str()), 1);

  T_GLYX_CONFIG r;
  ASSERT_EQ(r.load(path.c_str()), 1);
  EXPECT_EQ(r.lastgame_id, 1);
  EXPECT_EQ(r.windowed_mode, 1);
  EXPECT_EQ(r.audio.volume, 55);
  EXPECT_FLOAT_EQ(r.audio.volume_scale, 0.55f);
  EXPECT_EQ(r.audio.frequency, 48000);
  EXPECT_EQ(r.audio.multichannel, 0);
  EXPECT_EQ(r.fullscreen.autores, 0);
  EXPECT_EQ(r.fullscreen.xres, 1366);
  EXPECT_EQ(r.fullscreen.yres, 768);
  EXPECT_EQ(r.fullscreen.autorefresh, 0);
  EXPECT_EQ(r.fullscreen.refresh, 75);
  EXPECT_EQ(r.fullscreen.saferefresh, 0);
  EXPECT_EQ(r.fullscreen.font_style, 0);
  EXPECT_EQ(r.fullscreen.syncmode, 3);
  EXPECT_EQ(r.windowed.autores, 0);
  EXPECT_EQ(r.windowed.xres, 1000);
  EXPECT_EQ(r.windowed.yres, 640);
  EXPECT_EQ(r.windowed.syncmode, 1);
  EXPECT_EQ(r.input.virtual_keypad_mode, 2);
  EXPECT_EQ(r.input.selected_device, 7);
  EXPECT_EQ(r.input.selected_pad(), 2);
  EXPECT_EQ(r.input.dinput_axises[0], -4);
  EXPECT_EQ(r.input.dinput_buttons[9], 42);
  EXPECT_EQ(r.input.swap_sticks, 1);
  EXPECT_EQ(r.input.swap_dpad_face, 1);
  EXPECT_EQ(r.input.battery_warnings, 0);
  EXPECT_EQ(r.input.vibration, 0);
  EXPECT_EQ(&r.active_mode(), &r.windowed);
}

TEST_F(ConfigTest, SaveCreatesTheSettingsFolder) {
  // Neither settings nor Glyphdeck exists yet, so save has to create two levels of folders before
  // it can write.
  std::string nested = dir.path + "/settings/Glyphdeck/glyx.cfg";
  T_GLYX_CONFIG c;
  c.audio.volume = 12;
  ASSERT_EQ(c.save(nested.c_str()), 1);
  T_GLYX_CONFIG r;
  ASSERT_EQ(r.load(nested.c_str()), 1);
  EXPECT_EQ(r.audio.volume, 12);
  EXPECT_EQ(count_entries(dir.path + "/settings/Glyphdeck"), 1);  // no temporary left behind
}

// A glyx.cfg no one may read is refused on reading; rewritten, its owner
// can read it again, so the settings persist.
TEST_F(ConfigTest, SaveOverALockedFileGivesItsOwnerReadAndWrite) {
  T_GLYX_CONFIG c;
  c.audio.volume = 7;
  ASSERT_EQ(c.save(path.c_str()), 1);
  // With mode 0000 an ordinary user can neither read nor write the old file, so save cannot depend
  // on opening it.
  ASSERT_EQ(chmod(path.c_str(), 0000), 0);
  c.audio.volume = 9;
  ASSERT_EQ(c.save(path.c_str()), 1);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  T_GLYX_CONFIG r;
  ASSERT_EQ(r.load(path.c_str()), 1);
  EXPECT_EQ(r.audio.volume, 9);
}

TEST_F(ConfigTest, SaveWhereNoFileCanBeMadeReportsZero) {
  // blocker is a regular file, so no folder can be made at that path, whatever rights the user
  // running the test has.
  write_all(dir.file("blocker"), "x");
  T_GLYX_CONFIG c;
  EXPECT_EQ(c.save(dir.file("blocker/glyx.cfg").c_str()), 0);  // its folder is a file
  EXPECT_EQ(c.save(""), 0);
}

}  // namespace
