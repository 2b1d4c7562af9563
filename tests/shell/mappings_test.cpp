/*
 * Follows a control mapping from its number to the cells on screen: codes become short names, a
 * cursor state edits the rows, and a window built from a stored page shows them. The state works
 * on the caller's rows in place, and mappings_begin has to come first because it places the cursor
 * and keeps the copy that Revert restores. Building lays out the static text once, and drawing
 * then adds the slot texts and the highlight for the current state. Slots 0 to 2 are keys and 3 to
 * 5 pad inputs throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/page_file.h"
#include "platform/pad.h"
#include "runtime/input.h"
#include "shell/system.h"
#include "shell/ui_mappings.h"

namespace {

// Both ends are included, so 17 to 24 yields eight characters.
std::string cells(const T_GLYX_TEXTGRID* g, int x0, int x1, int y) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += static_cast<char>(grid_get_char(g, x, y));
  return s;
}

// The comparison is exact, so a dimmed or blended shade close to the expected colour does not
// pass.
bool is_rgb(ALLEGRO_COLOR c, int r, int g, int b) {
  return c.r == r / 255.0f && c.g == g / 255.0f && c.b == b / 255.0f;
}

TEST(MappingNames, KeyTableFollowsTheKeyCodes) {
  struct {
    int key;
    const char* name;
  } cases[] = {{0, "-"},        {1, "A"},      {26, "Z"},    {27, "0"},      {36, "9"},       {37, "Kpd 0"},
               {46, "Kpd 9"},   {47, "F1"},    {58, "F12"},  {59, "Escape"}, {63, "BkSpac"},  {68, "Semi ;"},
               {70, "\\"},      {75, "Space"}, {82, "Left"}, {85, "Down"},   {89, "Kpd +"},   {90, "Kpd ."},
               {91, "KpdEnt"},  {106, "Cmd"},  {107, "???"}, {214, "???"},   {215, "LShift"}, {220, "RAlt"},
               {226, "CapLck"}, {227, "???"},  {-1, "???"}};
  for (const auto& c : cases) EXPECT_STREQ(ui_mapping_key_name(c.key), c.name) << c.key;
  // A slot on screen is six cells wide, so a longer name would run into the gap or the slot before
  // it.
  for (int k = 0; k <= INPUT_KEY_LAST; ++k) EXPECT_LE(std::string(ui_mapping_key_name(k)).size(), 6u) << k;
}

TEST(MappingNames, PadCodesAndSchemes) {
  EXPECT_STREQ(ui_mapping_pad_name(0), "LSUp");
  EXPECT_STREQ(ui_mapping_pad_name(3), "LSRght");
  EXPECT_STREQ(ui_mapping_pad_name(9), "RTrig");
  EXPECT_STREQ(ui_mapping_pad_name(14), "(A)");
  EXPECT_STREQ(ui_mapping_pad_name(23), "RS-Btn");
  EXPECT_STREQ(ui_mapping_pad_name(24), "");
  EXPECT_STREQ(ui_mapping_pad_name(-1), "");
  EXPECT_STREQ(ui_mapping_key_scheme_name(3), "P;L'");
  EXPECT_STREQ(ui_mapping_pad_scheme_name(2), "D-Pad");
  EXPECT_STREQ(ui_mapping_pad_scheme_name(4), "");

  // The last argument of set decides how the same numbers are read: in a single row they are key
  // or pad codes, in a group row scheme numbers. Key value 2 is therefore "WSAD" in the group,
  // while a single row would show the key with code 2.
  T_GLYX_CTLMAP_ROW single, group;
  single.set(20, "Fire", false);
  single.key[0] = 75;
  single.key[1] = 0;  // 0 shows as empty, like -1
  // Zero is special for single keys only. As a pad code it is a real input, the left stick pushed
  // up.
  single.pad[0] = 0;
  group.set(21, "Move", true);
  group.key[0] = 2;
  group.pad[1] = 1;
  EXPECT_STREQ(ui_mapping_slot_text(single, 0), "Space");
  EXPECT_STREQ(ui_mapping_slot_text(single, 1), "");
  EXPECT_STREQ(ui_mapping_slot_text(single, 2), "");
  EXPECT_STREQ(ui_mapping_slot_text(single, 3), "LSUp");
  EXPECT_STREQ(ui_mapping_slot_text(group, 0), "WSAD");
  EXPECT_STREQ(ui_mapping_slot_text(group, 4), "RStick");
  // This pad slot was never assigned, so set must have left it empty. Slot 6 lies past the last
  // slot and also gives an empty text.
  EXPECT_STREQ(ui_mapping_slot_text(group, 3), "");
  EXPECT_STREQ(ui_mapping_slot_text(group, 6), "");
}

// Each stick direction has a code of its own, chosen by the sign: LX with +1 is 3 and with -1 is
// 2. On the vertical axes -1 is up. The keyboard case carries 14, which is also the pad code of
// (A), so the result must depend on the device and not on the number alone.
TEST(MappingNames, CaughtPadInputsBecomePadCodes) {
  auto axis = [](int control, int dir) { return T_GLYX_INPUT_BINDING{-1, INPUT_DEVICE_XINPUT, 0, control, 0, dir, 0}; };
  auto button = [](int mask) {
    return T_GLYX_INPUT_BINDING{-1, INPUT_DEVICE_XINPUT, 2, INPUT_PAD_BUTTONS, mask, 0, 0};
  };
  struct {
    T_GLYX_INPUT_BINDING b;
    int code;
  } cases[] = {
      {axis(INPUT_PAD_LX, 1), 3},
      {axis(INPUT_PAD_LX, -1), 2},
      {axis(INPUT_PAD_LY, 1), 1},
      {axis(INPUT_PAD_LY, -1), 0},
      {axis(INPUT_PAD_LT, 1), 8},
      {axis(INPUT_PAD_RX, 1), 7},
      {axis(INPUT_PAD_RX, -1), 6},
      {axis(INPUT_PAD_RY, 1), 5},
      {axis(INPUT_PAD_RY, -1), 4},
      {axis(INPUT_PAD_RT, 1), 9},
      {button(PAD_BUTTON_DPAD_UP), 10},
      {button(PAD_BUTTON_DPAD_RIGHT), 13},
      {button(PAD_BUTTON_START), 19},
      {button(PAD_BUTTON_BACK), 18},
      {button(PAD_BUTTON_LEFT_THUMB), 22},
      {button(PAD_BUTTON_RIGHT_SHOULDER), 21},
      {button(PAD_BUTTON_A), 14},
      {button(PAD_BUTTON_Y), 17},
      {button(0x0400), -1},  // no such button
      {T_GLYX_INPUT_BINDING{-1, INPUT_DEVICE_KEYBOARD, 0, 0, 14, 0, 0}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ui_mapping_pad_code(c.b), c.code) << c.b.control << " " << c.b.code;
}

// A game's rows: one direction group and singles.
struct Rows {
  // Twenty rows are more than the 16 the window handles, which the overflow test needs. The
  // constructor does not check n against this size.
  T_GLYX_CTLMAP_ROW rows[20], defaults[20];
  explicit Rows(int n) {
    for (int i = 0; i < n; ++i) {
      std::string name = "Action " + std::to_string(i);
      defaults[i].set(20 + i, name.c_str(), i == 0);
      // Row 0 is the group, so its 0 and 2 are schemes, shown as "Arrows" and "D-Pad". The single
      // rows get distinct keys, such as 2 for row 1 and 3 for row 2, so a mixed-up row is noticed.
      defaults[i].key[0] = i == 0 ? 0 : 1 + i;
      defaults[i].pad[0] = i == 0 ? 2 : 14;
      rows[i] = defaults[i];
    }
  }
};

TEST(MappingsState, CursorWrapsOverRowsItemsAndSlots) {
  Rows r(3);
  T_MAPPINGS_STATE st;
  // Row -1 stands for the menu line, and with three rows the cursor cycles through -1, 0, 1, 2.
  mappings_begin(&st, 3, r.rows, r.defaults);
  EXPECT_EQ(st.row, -1);
  EXPECT_EQ(st.item, MAPPINGS_ITEM_DONE);
  mappings_up(&st);
  EXPECT_EQ(st.row, 2);  // from the menu line to the last row
  mappings_down(&st);
  EXPECT_EQ(st.row, -1);
  // Right from Done reaches Help, so Done is the last item and Help the first. On the menu line
  // left and right move between items, on a row between slots.
  mappings_right(&st);
  EXPECT_EQ(st.item, MAPPINGS_ITEM_HELP);
  mappings_left(&st);
  EXPECT_EQ(st.item, MAPPINGS_ITEM_DONE);
  mappings_down(&st);
  EXPECT_EQ(st.row, 0);
  mappings_left(&st);
  EXPECT_EQ(st.slot, 5);
  mappings_right(&st);
  EXPECT_EQ(st.slot, 0);
  EXPECT_EQ(st.item, MAPPINGS_ITEM_DONE);  // the menu item stays
}

TEST(MappingsState, ConfirmStepsSchemesOrAsksForACapture) {
  Rows r(2);
  T_MAPPINGS_STATE st;
  mappings_begin(&st, 2, r.rows, r.defaults);
  st.row = 0;  // the group row
  st.slot = 1;
  int seen[6];
  // The slot starts empty at -1, so six confirms give 0, 1, 2, 3, -1, 0: the four schemes, then
  // empty, then round again.
  for (int& v : seen) {
    EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_CHANGED);
    v = r.rows[0].key[1];
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[3], 3);
  EXPECT_EQ(seen[4], -1);
  EXPECT_EQ(seen[5], 0);
  st.row = 1;
  st.slot = 2;
  // A single row is not changed by Confirm. The caller catches the input and hands its code to
  // mappings_store, which writes it to the slot under the cursor; slot 3 is therefore pad[0].
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_CAPTURE_KEY);
  st.slot = 3;
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_CAPTURE_PAD);
  mappings_store(&st, 17);
  EXPECT_EQ(r.rows[1].pad[0], 17);
  st.row = -1;
  st.item = MAPPINGS_ITEM_HELP;
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_HELP);
  st.item = MAPPINGS_ITEM_DONE;
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_CLOSE);
}

TEST(MappingsState, CancelDefaultsAndRevert) {
  Rows r(3);
  T_MAPPINGS_STATE st;
  // Edited before mappings_begin, so the opening state and the defaults differ and Revert cannot
  // be confused with Defaults.
  r.rows[1].key[2] = 40;  // differs from the default when the window opens
  mappings_begin(&st, 3, r.rows, r.defaults);
  st.row = 1;
  st.slot = 0;
  // False means the window stays open.
  EXPECT_FALSE(mappings_cancel(&st));  // unbinds the slot
  EXPECT_EQ(r.rows[1].key[0], -1);
  st.slot = 4;
  EXPECT_FALSE(mappings_cancel(&st));
  EXPECT_EQ(r.rows[1].pad[1], -1);

  st.row = -1;
  st.item = MAPPINGS_ITEM_DEFAULTS;
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_CHANGED);
  EXPECT_EQ(r.rows[1].key[0], r.defaults[1].key[0]);
  // The default leaves this slot empty, so resetting has to clear the 40 and not just fill in the
  // slots that have a default.
  EXPECT_EQ(r.rows[1].key[2], -1);
  st.item = MAPPINGS_ITEM_REVERT;
  // Revert also undoes the Defaults just applied, since the copy is taken once on opening and not
  // renewed by later edits.
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_CHANGED);
  EXPECT_EQ(r.rows[1].key[2], 40);  // as it was when the window opened

  r.rows[2].key[0] = 9;
  EXPECT_TRUE(mappings_cancel(&st));  // on the menu line: revert, then close
  EXPECT_EQ(r.rows[2].key[0], r.defaults[2].key[0]);
}

TEST(MappingsState, MoreRowsThanTheRevertCopyHolds) {
  Rows r(20);
  T_MAPPINGS_STATE st;
  mappings_begin(&st, 20, r.rows, r.defaults);
  EXPECT_EQ(st.count, MAPPINGS_MAX_ROWS);
  mappings_up(&st);
  EXPECT_EQ(st.row, MAPPINGS_MAX_ROWS - 1);  // rows past 16 are not reachable
  // Row 15 is the last one the window owns and row 18 lies beyond it, so the two edits test both
  // sides of the limit.
  r.rows[15].key[0] = 50;
  r.rows[18].key[0] = 51;  // not the window's: neither reverted nor reset
  mappings_revert(&st);
  EXPECT_EQ(r.rows[15].key[0], r.defaults[15].key[0]);
  EXPECT_EQ(r.rows[18].key[0], 51);
  mappings_defaults(&st);
  EXPECT_EQ(r.rows[18].key[0], 51);
  // The cursor is forced to a row that the moves cannot reach, so each editing call has to check
  // the range itself.
  st.row = 19;  // out of range: no edit lands anywhere
  mappings_store(&st, 5);
  EXPECT_FALSE(mappings_cancel(&st));
  EXPECT_EQ(mappings_confirm(&st), MAPPINGS_ACT_NONE);
  EXPECT_EQ(r.rows[19].key[0], r.defaults[19].key[0]);
}

class MappingsWindow : public ::testing::Test {
 protected:
  std::unique_ptr<T_GLYX_TEXTGRID> page;
  void SetUp() override {
    int32_t code = -1;
    // The fixture takes ownership of the grid that is read and frees it after each test.
    page.reset(page_read_file((std::string(GLYX_BIN_DIR) + "/gxp/glyx_mappingswindow.gxp").c_str(), false, &code));
    // A fatal failure in SetUp keeps the test body from running, so the tests never use a page
    // that failed to load.
    ASSERT_EQ(code, 0);
  }
};

TEST_F(MappingsWindow, AssembledFromThePage) {
  Rows r(3);
  T_MAPPINGS_STATE st;
  mappings_begin(&st, 3, r.rows, r.defaults);
  T_GLYX_TEXTGRID win;
  ASSERT_EQ(mappings_build_window(page.get(), st, "Arenarch", false, &win), 0);
  EXPECT_EQ(win.width, 74);
  // Thirteen lines of frame plus one for each of the three rows.
  EXPECT_EQ(win.height, 16);
  EXPECT_EQ(cells(&win, 3, 15, 2), "Current Game:");
  EXPECT_EQ(cells(&win, 17, 24, 2), "Arenarch");
  EXPECT_EQ(cells(&win, 3, 10, 5), "Action 0");
  // The built window holds only dashes, one at the right end of each slot, eight cells apart. The
  // names are put over them by mappings_draw.
  EXPECT_EQ(cells(&win, 30, 70, 7), "-       -       -       -       -       -");
  EXPECT_EQ(grid_get_char(&win, 0, 7), grid_get_char(page.get(), 0, 1));  // the blank line's border
  // The footer's menu line is the window's row count + 11.
  EXPECT_NE(cells(&win, 3, 10, 14).find("Help"), std::string::npos);
  EXPECT_NE(cells(&win, 63, 70, 14).find("Done"), std::string::npos);
  // The page's last footer line, row 16, moves to row 15 in a window with three mapping rows.
  EXPECT_EQ(cells(&win, 0, 73, 15), cells(page.get(), 0, 73, 16));

  // The same grid is built into again, so the second build has to replace a window of another
  // height.
  ASSERT_EQ(mappings_build_window(page.get(), st, "Arenarch", true, &win), 0);
  EXPECT_EQ(win.height, 8 + 13);  // room for the whole help text
  EXPECT_EQ(cells(&win, 0, 73, 5), cells(page.get(), 0, 73, 19));
  EXPECT_EQ(cells(&win, 0, 73, 12), cells(page.get(), 0, 73, 26));
  // The menu stays on the second line from the bottom: row 19 of 21 here, row 14 of 16 without
  // help.
  EXPECT_NE(cells(&win, 3, 10, 5 + 8 + 6).find("Help"), std::string::npos);
}

TEST_F(MappingsWindow, SlotsRightAlignedAndTheCursorHighlighted) {
  Rows r(2);
  r.rows[0].key[1] = 3;  // the group row's key scheme 3
  r.rows[1].key[0] = 75;
  r.rows[1].pad[2] = 9;
  T_MAPPINGS_STATE st;
  mappings_begin(&st, 2, r.rows, r.defaults);
  T_GLYX_TEXTGRID win, screen;
  ASSERT_EQ(mappings_build_window(page.get(), st, "Mazeburst", false, &win), 0);
  ASSERT_EQ(screen.create(80, 50, 1), 0);
  // Two different offsets, neither of them zero, expose a missing origin or swapped axes.
  const int W = 3, Z = 10;
  st.row = 1;
  st.slot = 5;
  mappings_draw(st, &win, &screen, W, Z);
  EXPECT_EQ(cells(&screen, W + 26, W + 30, Z + 6), "Space");
  EXPECT_EQ(cells(&screen, W + 66, W + 70, Z + 6), "RTrig");
  EXPECT_EQ(cells(&screen, W + 35, W + 38, Z + 5), "P;L'");
  EXPECT_EQ(cells(&screen, W + 50, W + 54, Z + 5), "D-Pad");  // pad scheme 2
  EXPECT_EQ(cells(&screen, W + 25, W + 30, Z + 5), "Arrows");
  EXPECT_EQ(cells(&screen, W + 41, W + 46, Z + 5), "     -");  // an empty slot keeps its dash
  // The highlight covers all six cells of the slot, including the blank one before "RTrig".
  for (int x = W + 65; x <= W + 70; ++x) {
    EXPECT_TRUE(is_rgb(grid_get_bg(&screen, x, Z + 6), 171, 0, 0)) << x;
    EXPECT_TRUE(is_rgb(grid_get_fg(&screen, x, Z + 6), 255, 255, 255)) << x;
  }
  EXPECT_FALSE(is_rgb(grid_get_bg(&screen, W + 64, Z + 6), 171, 0, 0));
  st.row = -1;
  st.item = MAPPINGS_ITEM_REVERT;
  shell().clock = 0.2f;  // the second half of the blink: red on red
  mappings_draw(st, &win, &screen, W, Z);
  // The clock is shared by the whole program, so it is set back before the next test.
  shell().clock = 0.0f;
  for (int x = W + 34; x <= W + 49; ++x) {
    EXPECT_TRUE(is_rgb(grid_get_bg(&screen, x, Z + 2 + 11), 171, 0, 0)) << x;
    EXPECT_TRUE(is_rgb(grid_get_fg(&screen, x, Z + 2 + 11), 171, 0, 0)) << x;
  }
  EXPECT_FALSE(is_rgb(grid_get_bg(&screen, W + 66, Z + 6), 171, 0, 0));  // the old highlight is gone
}

}  // namespace
