// Selector steps and panels: character moves, palette moves, value and hue
// steps, bars and the panels built from the selector page.
#include "editor/edit_select.h"

#include "engine/grid_draw.h"

#include "edit_art.h"

#include <vector>

namespace {

// Holds one key for n frames of a value editor; the values seen after each.
std::vector<int> hold(T_EDIT_COLOUR_EDIT& e, bool right, int n) {
  std::vector<int> seen;
  for (int i = 0; i < n; ++i) {
    // One of left and right is down in each frame, so each call adds the value after one step. The
    // row stays put, so e.row must be a value row on entry: row 3 holds the step.
    editor_colour_edit_keys(e, false, false, !right, right);
    seen.push_back(e.value[e.row]);
  }
  return seen;
}

// A stand-in for the selector page: 57 x 39 of '.' on black.
std::unique_ptr<T_GLYX_TEXTGRID> selector_page() {
  auto g = std::make_unique<T_GLYX_TEXTGRID>();
  EXPECT_EQ(g->create(57, 39, 1), 0);
  grid_clear(g.get(), '.', rgb(171, 171, 171), BLACK);
  // Two marker cells, one in each panel's area. The panel tests read them back at (16, 8) and (4,
  // 3) of the work window, which shows that a panel is copied with its corner at the window's
  // origin.
  grid_set_char(g.get(), EDIT_PANEL_VALUES_X + 16, EDIT_PANEL_VALUES_Y + 8, '1');
  grid_set_char(g.get(), EDIT_PANEL_PALETTE_X + 4, EDIT_PANEL_PALETTE_Y + 3, 177);
  return g;
}

}  // namespace

// The table is 32 codes wide and 8 rows high, and a step acts like ch + dx + 32 * dy modulo 256.
// Up from 5 gives 5 - 32 + 256 = 229; right from 31 goes on to 32 in the next row instead of
// returning to 0.
TEST(CharSelect, StepsWrapThroughTheTable) {
  const struct {
    int ch, dx, dy, want;
  } cases[] = {
      {5, 0, -1, 229}, {229, 0, 1, 5}, {255, 1, 0, 0}, {0, -1, 0, 255}, {31, 1, 0, 32}, {100, 0, 1, 132},
  };
  for (const auto& c : cases) EXPECT_EQ(editor_char_step(uint8_t(c.ch), c.dx, c.dy), c.want) << c.ch;
}

TEST(CharSelect, TableHoldsEveryGlyphInTheBrushColours) {
  T_GLYX_TEXTGRID window;
  ASSERT_EQ(window.create(40, 12, 1), 0);
  grid_clear(&window, ' ', WHITE, BLACK);
  editor_charsel_fill(&window, rgb(255, 255, 87), rgb(0, 0, 171));
  for (int i = 0; i < 256; ++i) EXPECT_EQ(grid_get_char(&window, 4 + i % 32, 2 + i / 32), i);
  EXPECT_TRUE(same_rgb(grid_get_fg(&window, 35, 9), rgb(255, 255, 87)));
  EXPECT_TRUE(same_rgb(grid_get_bg(&window, 4, 2), rgb(0, 0, 171)));
  EXPECT_EQ(grid_get_char(&window, 3, 2), ' ');
  EXPECT_EQ(grid_get_char(&window, 36, 9), ' ');
  EXPECT_EQ(grid_get_char(&window, 4, 10), ' ');
}

TEST(ColourSteps, ValueRowsRunInStepsOfEightWithBothEnds) {
  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_RGB, false, rgb(255, 0, 0), BLACK);
  ASSERT_EQ(e.value[0], 255);
  ASSERT_EQ(e.step, 8);
  // From 255 the first step lands on 248, a multiple of 8, and not on 247. The 32 values from 248
  // to 0 leave two of the 34 frames, which stay at 0.
  std::vector<int> down = hold(e, false, 34);
  std::vector<int> want;
  for (int v = 248; v >= 0; v -= 8) want.push_back(v);
  want.push_back(0);
  want.push_back(0);
  EXPECT_EQ(down, want);
  // Up from 0 there are 31 values from 8 to 248; 248 + 8 would be 256, so the last three frames
  // hold at 255.
  std::vector<int> up = hold(e, true, 34);
  want.clear();
  for (int v = 8; v <= 248; v += 8) want.push_back(v);
  want.insert(want.end(), {255, 255, 255});
  EXPECT_EQ(up, want);
}

TEST(ColourSteps, SingleStepsRowsAndTheStepToggle) {
  // Steps stop at 0 and 255 instead of wrapping: 3 - 8 gives 0 and 250 + 8 gives 255. With a step
  // of 1, 255 goes to a plain 254, so the landing on 248 belongs to the step of 8.
  const struct {
    int v, step;
    bool up;
    int want;
  } cases[] = {{255, 1, false, 254}, {254, 1, true, 255}, {3, 8, false, 0},    {250, 8, true, 255},
               {0, 1, false, 0},     {255, 8, true, 255}, {200, 8, false, 192}};
  for (const auto& c : cases)
    EXPECT_EQ(editor_value_step(uint8_t(c.v), uint8_t(c.step), c.up), c.want) << c.v << " " << c.step;

  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_RGB, true, WHITE, rgb(0, 171, 171));
  EXPECT_EQ(e.value[1], 171);
  editor_colour_edit_keys(e, true, false, false, false);  // up from row 0 wraps to the step row
  EXPECT_EQ(e.row, 3);
  // On the step row right goes from 8 to 1 and left from 1 back to 8, although the panel shows 1
  // to the left of 8.
  editor_colour_edit_keys(e, false, false, false, true);
  EXPECT_EQ(e.step, 1);
  editor_colour_edit_keys(e, false, false, true, false);
  EXPECT_EQ(e.step, 8);
  editor_colour_edit_keys(e, false, true, false, false);  // down from the step row wraps to 0
  editor_colour_edit_keys(e, false, true, false, false);
  EXPECT_EQ(e.row, 1);
  editor_colour_edit_keys(e, false, false, false, true);
  EXPECT_EQ(e.value[1], 179);
  EXPECT_TRUE(same_rgb(editor_colour_edit_result(e), rgb(0, 179, 171)));
  EXPECT_EQ(editor_colour_edit_result(e).a, 1.0f);
}

// Hue runs on a circle of 240 and wraps where the other values clamp: 5 - 8 = -3 becomes 237, and
// 237 + 8 = 245 becomes 5.
TEST(ColourSteps, HueWrapsWithinItsCircle) {
  EXPECT_EQ(editor_hue_step(5, -8), 237);
  EXPECT_EQ(editor_hue_step(237, 8), 5);
  EXPECT_EQ(editor_hue_step(239, 1), 0);
  EXPECT_EQ(editor_hue_step(240, 8), 8);  // a hue the conversion can give
  EXPECT_EQ(editor_hue_step(100, -80), 20);

  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_HSV, false, rgb(255, 0, 0), BLACK);
  EXPECT_EQ(e.value[0], 0);
  EXPECT_EQ(e.value[1], 255);
  EXPECT_EQ(e.value[2], 255);
  editor_colour_edit_keys(e, false, false, true, false);
  EXPECT_EQ(e.value[0], 232);
  for (int i = 0; i < 10; ++i) editor_colour_edit_keys(e, false, false, false, true);
  EXPECT_EQ(e.value[0], 72);
  e.value[0] = 80;
  EXPECT_TRUE(same_rgb(editor_colour_edit_result(e), rgb(0, 255, 0)));
}

// The start follows the edited plane, 15 for the foreground and 0 for the background, and the
// brush's (171, 0, 0) is not looked up. Steps work modulo 16 on four columns: up from 0 is 0 - 4 +
// 16 = 12, and right from 3 is 4, the start of the next row.
TEST(ColourSteps, PaletteStartsAtWhiteOrBlackAndWrapsOnItsGrid) {
  EXPECT_EQ(editor_colour_edit_start(EDIT_COLOUR_PALETTE, false, rgb(171, 0, 0), BLACK).selection, 15);
  EXPECT_EQ(editor_colour_edit_start(EDIT_COLOUR_PALETTE, true, WHITE, rgb(171, 0, 0)).selection, 0);
  const struct {
    int sel, dx, dy, want;
  } cases[] = {{0, 0, -1, 12}, {13, 0, 1, 1}, {3, 1, 0, 4}, {0, -1, 0, 15}, {15, 1, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(editor_palette_step(c.sel, c.dx, c.dy), c.want) << c.sel;
  // The editor's own greys: 7 light, 8 dark.
  EXPECT_TRUE(same_rgb(editor_palette_colour(7), rgb(171, 171, 171)));
  EXPECT_TRUE(same_rgb(editor_palette_colour(8), rgb(87, 87, 87)));
  EXPECT_TRUE(same_rgb(editor_palette_colour(6), rgb(171, 87, 0)));
  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_PALETTE, false, BLACK, BLACK);
  editor_colour_edit_keys(e, true, false, false, true);  // up then right: 11, 12
  EXPECT_EQ(e.selection, 12);
  EXPECT_TRUE(same_rgb(editor_colour_edit_result(e), rgb(255, 87, 87)));
}

// A bar has 16 cells worth 16 units each. A cell's brightness is 32 when empty and grows by 14 a
// unit: 100 puts 100 - 96 = 4 units in cell 6, giving 32 + 4 * 14 = 88. A full cell is held to
// 255, and the value 255 also fills cell 15, whose 15 units would otherwise give 242.
TEST(ColourSteps, BarBrightness) {
  const struct {
    int v, i, want;
  } cases[] = {{0, 0, 32},   {8, 0, 144},    {16, 0, 255},  {16, 1, 32},
               {100, 6, 88}, {254, 15, 228}, {255, 0, 255}, {255, 15, 255}};
  for (const auto& c : cases) EXPECT_EQ(editor_bar_brightness(uint8_t(c.v), c.i), c.want) << c.v << " " << c.i;
}

TEST(ColourPanels, PaletteSwatchesRecolourTheEditedPlane) {
  auto page = selector_page();
  T_GLYX_TEXTGRID work;
  ASSERT_EQ(work.create(28, 19, 1), 0);
  const ALLEGRO_COLOR fg = rgb(255, 255, 87), bg = rgb(0, 0, 171);
  for (const bool background : {false, true}) {
    T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_PALETTE, background, fg, bg);
    editor_colour_edit_panel(e, page.get(), &work, fg, bg, false);
    EXPECT_EQ(grid_get_char(&work, 4, 3), 177);  // the panel's own cells
    for (int k = 0; k < 16; ++k) {
      const int c = k % 4, r = k / 4;
      // Swatches are 4 cells wide and 3 high, 6 columns and 4 rows apart; two opposite corners
      // stand for each of them.
      for (const auto& [x, y] : {std::pair{3 + 6 * c, 2 + 4 * r}, std::pair{6 + 6 * c, 4 + 4 * r}}) {
        EXPECT_TRUE(
            same_rgb(background ? grid_get_bg(&work, x, y) : grid_get_fg(&work, x, y), editor_palette_colour(k)));
        // The plane that isn't edited keeps its brush colour, so a swatch shows how the pair would
        // look together.
        EXPECT_TRUE(same_rgb(background ? grid_get_fg(&work, x, y) : grid_get_bg(&work, x, y), background ? fg : bg));
      }
    }
    EXPECT_EQ(grid_get_char(&work, 2, 1), '.');  // no box while the blink is off
    // With the blink on, a box around the selection.
    editor_colour_edit_panel(e, page.get(), &work, fg, bg, true);
    // The box lies one cell outside the swatch. The foreground starts at 15, so c = 3, r = 3 and
    // the corners are (20, 13) and (25, 17); the background starts at 0, with corners (2, 1) and
    // (7, 5).
    const int c = e.selection % 4, r = e.selection / 4;
    EXPECT_EQ(grid_get_char(&work, 2 + 6 * c, 1 + 4 * r), 218);
    EXPECT_EQ(grid_get_char(&work, 7 + 6 * c, 5 + 4 * r), 217);
    EXPECT_EQ(
        grid_get_char(&work, 4 + 6 * c, 3 + 4 * r),
        grid_get_char(page.get(), EDIT_PANEL_PALETTE_X + 4 + 6 * c, EDIT_PANEL_PALETTE_Y + 3 + 4 * r));  // not filled
  }
}

TEST(ColourPanels, RgbEditorShowsBarsValuesStepAndBothSwatches) {
  auto page = selector_page();
  T_GLYX_TEXTGRID work;
  ASSERT_EQ(work.create(28, 19, 1), 0);
  const ALLEGRO_COLOR fg = rgb(255, 255, 255);
  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_RGB, true, fg, rgb(40, 0, 255));
  // Step and row are set directly, so no keys are needed to get there. Value row n is drawn at y =
  // 2 + 2 * n, which puts row 2 at y = 6, and the step row is at y = 8.
  e.step = 1;
  e.row = 2;
  editor_colour_edit_panel(e, page.get(), &work, fg, rgb(40, 0, 255), true);
  EXPECT_EQ(grid_get_char(&work, 3, 2), 'R');
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 3, 6), rgb(0, 0, 255)));
  // Red 40: cells 0 and 1 full, cell 2 at 8/16, cell 3 empty.
  EXPECT_EQ(grid_get_char(&work, 5, 2), 219);
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 5, 2), rgb(255, 0, 0)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 7, 2), rgb(144, 0, 0)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 8, 2), rgb(32, 0, 0)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 20, 6), rgb(0, 0, 255)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 20, 4), rgb(0, 32, 0)));
  EXPECT_EQ(row_text_of(work, 2, 22, 3), " 40");
  EXPECT_EQ(row_text_of(work, 6, 22, 3), "255");
  // Step 1 marks cells 14-18, the middle one yellow.
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 14, 8), rgb(0, 0, 171)));
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 18, 8), rgb(0, 0, 171)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 16, 8), rgb(255, 255, 87)));
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 20, 8), BLACK));
  EXPECT_EQ(grid_get_char(&work, 16, 8), '1');  // the panel's text stays
  // Arrows on the selected row.
  EXPECT_EQ(grid_get_char(&work, 2, 6), 16);
  EXPECT_EQ(grid_get_char(&work, 25, 6), 17);
  EXPECT_EQ(grid_get_char(&work, 2, 2), '.');
  // Before: the brush as it is; after: the edited background replaced.
  e.value[0] = 0;
  editor_colour_edit_panel(e, page.get(), &work, fg, rgb(40, 0, 255), false);
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 8, 10), rgb(40, 0, 255)));
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 24, 12), rgb(40, 0, 255)));
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 8, 14), rgb(0, 0, 255)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 24, 16), fg));
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 25, 16), BLACK));
  EXPECT_EQ(grid_get_char(&work, 2, 6), '.');
}

TEST(ColourPanels, HsvEditorShowsTheHueRibbonAndTintedRows) {
  auto page = selector_page();
  T_GLYX_TEXTGRID work;
  ASSERT_EQ(work.create(28, 19, 1), 0);
  T_EDIT_COLOUR_EDIT e = editor_colour_edit_start(EDIT_COLOUR_HSV, false, rgb(255, 0, 0), BLACK);
  e.value[0] = 40;  // yellow
  e.value[1] = 128;
  editor_colour_edit_panel(e, page.get(), &work, rgb(255, 0, 0), BLACK, false);
  EXPECT_EQ(grid_get_char(&work, 3, 2), 'H');
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 3, 2), rgb(255, 255, 0)));
  EXPECT_EQ(grid_get_char(&work, 3, 6), 'L');
  // The ribbon centres on the edited hue: the six middle cells show 40 itself, and the ends lie 80
  // away on either side, 40 + 80 = 120 on the right.
  for (int x = 10; x <= 15; ++x) EXPECT_TRUE(same_rgb(grid_get_bg(&work, x, 2), rgb(255, 255, 0))) << x;
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 5, 2), colour_from_hsv240(200, 255, 255)));  // 40 - 80 wraps
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 20, 2), colour_from_hsv240(120, 255, 255)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 20, 2), WHITE));
  // Along the saturation bar the tint's saturation runs from 0 in the first cell to 255 in the
  // last, while its value follows the bar's fill. 128 = 8 * 16 fills eight cells, so the last one,
  // at column 20, has the empty brightness of 32.
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 5, 4), colour_from_hsv240(40, 0, 255)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 20, 4), colour_from_hsv240(40, 255, 32)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 20, 6), colour_from_hsv240(40, 128, 255)));
  EXPECT_EQ(row_text_of(work, 4, 22, 3), "128");
  // Step 8 marks cells 20-24.
  EXPECT_TRUE(same_rgb(grid_get_bg(&work, 22, 8), rgb(0, 0, 171)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 22, 8), rgb(255, 255, 87)));
  EXPECT_TRUE(same_rgb(grid_get_fg(&work, 8, 14), colour_from_hsv240(40, 128, 255)));
}
