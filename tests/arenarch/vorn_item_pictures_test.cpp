// Item pictures without the shell: slot codes to colours, gold corners, the
// enhancer animation styles at fixed clocks, embers on a seeded stream and
// the weapon bars.
#include <string>

#include "vorn_item_fixture.h"

namespace {

// Draws weapon and enhancer pictures into a small grid and compares cell colours with the key
// colours of the fixture. A template cell's slot code decides which colour the matching picture
// cell takes; the first draw colours the fixed slots, and later draws animate the enhancer slots
// only. Pulse, cycle and sweep follow shell().clock, while embers follow the step counter and the
// current random stream, so a test sets these before it draws. The last test checks the weapon
// bars, which go to the shell's screen instead of the grid.
const unsigned ART = 0x0A141Eu;  // the fixture sheets' foreground (10, 20, 30)

class VornPictures : public VornItems {
 protected:
  T_GLYX_TEXTGRID pic;
  void SetUp() override {
    VornItems::SetUp();
    ASSERT_EQ(pic.create(20, 20, 1), 0);
    grid_clear(&pic, '.', colour_from_rgb_bytes(10, 20, 30), colour_from_rgb_bytes(1, 2, 3));
  }
  // Template page 0 of the enhancer templates with slot cells where mark is
  // true.
  template <class F>
  T_GLYX_TEXTGRID* slot_template(F mark) {
    // Rewrites the whole page, so the slot cell put there by the fixture is gone unless mark asks
    // for it. The grid still belongs to the resident record and must not be deleted by the caller.
    T_GLYX_TEXTGRID* t = vorn_resident().enhancer_templates;
    t->set_page(0);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) grid_set_char(t, x, y, mark(x, y) ? VORN_SLOT_ENHANCER : 0);
    return t;
  }
  unsigned fg(int x, int y) { return vorn_rgb(grid_get_fg(&pic, x, y)); }
  // Stamps the counter with the present clock, so the clock has to be set first; the animation
  // then finds a counter belonging to this frame and takes steps as given.
  void set_steps(int steps) {
    vorn_step_counter().frame_clock = shell().clock;
    vorn_step_counter().steps = steps;
  }
};

}  // namespace

TEST_F(VornPictures, WeaponSlotCodesTakeMaterialGripAndEnhancerColours) {
  struct Case {
    int material, grip;
    bool enhanced;
    int style;  // of the enhancer type, when enhanced
  } cases[] = {{0, 0, false, 0},
               {13, 1, false, 0},
               {5, 2, true, VORN_ANIM_SPARKLE},
               {7, 3, true, VORN_ANIM_PULSE},
               {2, 0, true, VORN_ANIM_CYCLE},
               {9, 1, true, VORN_ANIM_EMBERS},
               {4, 2, true, VORN_ANIM_SWEEP}};
  const T_VORN_KEY_COLOURS& k = vorn_key_colours();
  // The cycle style changes colour every 0.15 seconds, and 0.3 / 0.15 = 2.
  shell().clock = 0.3f;  // the cycle style's colour 2
  for (const Case& c : cases) {
    // Cells that a case leaves alone must show the art's colour, not one kept from the case
    // before.
    grid_clear(&pic, '.', colour_from_rgb_bytes(10, 20, 30), colour_from_rgb_bytes(1, 2, 3));
    T_VORN_WEAPON w = weapon(11, c.material, c.grip);
    w.enhanced = c.enhanced;
    w.enhancer = c.enhanced ? type_with_style(c.style) : 0;
    // The first flag marks the first draw of a picture, the second asks for the gold corners.
    vorn_draw_weapon_picture(&pic, w, true, true);
    const std::string label = std::to_string(c.material) + "/" + std::to_string(c.style);
    // Codes start at 1 and colours at 0. Material 13 with code 2 takes colour 1, which the fixture
    // made (200, 13, 51).
    for (int code = 1; code <= 3; ++code)
      EXPECT_EQ(fg(VORN_FIX_SLOT_X[code], VORN_FIX_Y), vorn_rgb(k.material[c.material][code - 1])) << label;
    EXPECT_EQ(fg(VORN_FIX_SLOT_X[4], VORN_FIX_Y), vorn_rgb(k.grip[c.grip])) << label;
    const unsigned slot = fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y);
    if (!c.enhanced) {
      EXPECT_EQ(slot, 0u) << label;
    } else if (c.style == VORN_ANIM_SPARKLE || c.style == VORN_ANIM_EMBERS) {
      // These two styles pick a random colour on the first draw, so any of the type's four is
      // accepted.
      bool one_of_four = false;
      for (int i = 0; i < 4; ++i) one_of_four |= slot == enhancer_rgb(w.enhancer, i);
      EXPECT_TRUE(one_of_four) << label;
    } else {
      EXPECT_EQ(slot, ART) << label;  // left for the first animated frame
    }
    // Unkeyed cells, characters and backgrounds stay as drawn.
    EXPECT_EQ(fg(VORN_FIX_SLOT_X[0], VORN_FIX_Y), ART);
    EXPECT_EQ(fg(10, 10), ART);
    // A template recolours the foreground only; the characters and backgrounds under its slots
    // must survive.
    for (int x = 2; x <= 7; ++x) EXPECT_EQ(grid_get_char(&pic, x, VORN_FIX_Y), '.');
    EXPECT_EQ(vorn_rgb(grid_get_bg(&pic, 2, VORN_FIX_Y)), 0x010203u);
    // The gold corners.
    const int corners[4][3] = {{0, 0, '/'}, {19, 19, '/'}, {19, 0, '\\'}, {0, 19, '\\'}};
    for (const auto& p : corners) {
      EXPECT_EQ(grid_get_char(&pic, p[0], p[1]), p[2]);
      EXPECT_EQ(fg(p[0], p[1]), 0xFFD000u);
      EXPECT_EQ(vorn_rgb(grid_get_bg(&pic, p[0], p[1])), 0u);
    }
    // A later frame animates only an enhanced weapon's slot cells.
    if (c.enhanced && c.style == VORN_ANIM_CYCLE) {
      vorn_draw_weapon_picture(&pic, w, false, false);
      EXPECT_EQ(fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y), enhancer_rgb(w.enhancer, 2));
      EXPECT_EQ(fg(VORN_FIX_SLOT_X[1], VORN_FIX_Y), vorn_rgb(k.material[c.material][0]));
    }
  }
}

TEST_F(VornPictures, AnUnenhancedWeaponIsNeverAnimated) {
  T_VORN_WEAPON w = weapon(3, 6, 1);
  w.enhancer = type_with_style(VORN_ANIM_CYCLE);  // a stale type of a lost enhancement
  vorn_draw_weapon_picture(&pic, w, true, false);
  EXPECT_EQ(fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y), 0u);
  EXPECT_EQ(grid_get_char(&pic, 0, 0), '.');  // no corners asked for
  // The cycle style would show colours 0, 1 and 3 at these times. None of the fixture's enhancer
  // colours is black, so any animation would be seen.
  for (float t : {0.0f, 0.2f, 0.5f}) {
    shell().clock = t;
    set_steps(2);
    vorn_draw_weapon_picture(&pic, w, false, false);
    EXPECT_EQ(fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y), 0u) << t;
  }
}

TEST_F(VornPictures, EnhancerPicturesColourOnlyTheirSlotCells) {
  T_VORN_ENHANCER e{type_with_style(VORN_ANIM_SPARKLE), 2, 0};
  vorn_draw_enhancer_picture(&pic, e, true, true);
  const unsigned slot = fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y);
  EXPECT_TRUE(slot == enhancer_rgb(e.type, 0) || slot == enhancer_rgb(e.type, 1) || slot == enhancer_rgb(e.type, 2) ||
              slot == enhancer_rgb(e.type, 3));
  EXPECT_EQ(grid_get_char(&pic, 19, 0), '\\');
  // A pulse enhancer waits for its first frame, then follows the clock.
  grid_clear(&pic, '.', colour_from_rgb_bytes(10, 20, 30), colour_from_rgb_bytes(1, 2, 3));
  e.type = type_with_style(VORN_ANIM_PULSE);
  vorn_draw_enhancer_picture(&pic, e, true, false);
  EXPECT_EQ(fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y), ART);
  shell().clock = 1.0f;  // P[4] = 0
  vorn_draw_enhancer_picture(&pic, e, false, false);
  EXPECT_EQ(fg(VORN_FIX_SLOT_X[5], VORN_FIX_Y), enhancer_rgb(e.type, 0));
  // Enhancer templates of the fixture hold code 5 alone, so the cell that is a grip slot on
  // weapons keeps the art's colour.
  EXPECT_EQ(fg(VORN_FIX_SLOT_X[4], VORN_FIX_Y), ART);  // not a slot of an enhancer template
}

TEST_F(VornPictures, ClockStylesAtFixedTimes) {
  const T_GLYX_TEXTGRID* tpl = slot_template([](int, int y) { return y == 5; });
  const int pulse = type_with_style(VORN_ANIM_PULSE);
  // One entry per quarter second: at 0.5 the index is 2 and the colour 2, at 1.0 the index is 4
  // and the colour 0.
  const int expected_pulse[8] = {3, 3, 2, 1, 0, 0, 1, 2};
  for (int i = 0; i < 8; ++i) {
    shell().clock = 0.25f * float(i);
    vorn_animate_enhancer_cells(&pic, tpl, pulse);
    EXPECT_EQ(fg(0, 5), enhancer_rgb(pulse, expected_pulse[i])) << shell().clock;
    // The far end of the row matches the near end, since a pulse gives all slot cells the same
    // colour at once.
    EXPECT_EQ(fg(19, 5), enhancer_rgb(pulse, expected_pulse[i])) << shell().clock;
  }
  const int cycle = type_with_style(VORN_ANIM_CYCLE);
  const float cycle_times[5] = {0.0f, 0.15f, 0.3f, 0.45f, 0.6f};
  for (int i = 0; i < 5; ++i) {
    shell().clock = cycle_times[i];
    vorn_animate_enhancer_cells(&pic, tpl, cycle);
    // The fifth time, 0.6, is past the fourth colour and wraps to colour 0.
    EXPECT_EQ(fg(7, 5), enhancer_rgb(cycle, i % 4)) << cycle_times[i];
  }
  // Sweep: the pattern runs right to left from the step after the clock's.
  const int sweep = type_with_style(VORN_ANIM_SWEEP);
  // The colours fit the pulse table above, read at (19 - x + step + 1) % 8 with a step of 0.1
  // seconds. At 0.35 the step is 3, so column 19 reads entry 4, colour 0, and column 15 reads
  // entry 8 % 8 = 0, colour 3.
  struct Case {
    float t;
    int x, colour;
  } sweeps[] = {{0.0f, 19, 3},  {0.0f, 18, 2},  {0.0f, 16, 0},  {0.0f, 12, 3}, {0.0f, 11, 3},
                {0.35f, 19, 0}, {0.35f, 16, 2}, {0.35f, 15, 3}, {0.79f, 19, 3}};
  for (const Case& c : sweeps) {
    shell().clock = c.t;
    vorn_animate_enhancer_cells(&pic, tpl, sweep);
    EXPECT_EQ(fg(c.x, 5), enhancer_rgb(sweep, c.colour)) << c.t << " column " << c.x;
  }
  EXPECT_EQ(fg(4, 4), ART);  // no slot cell, never touched
}

TEST_F(VornPictures, EmbersCoolEachStepAndSparkOnTheCurrentStream) {
  // Slot cells on the left half only, so sparks may miss.
  const T_GLYX_TEXTGRID* tpl = slot_template([](int x, int) { return x < 10; });
  const int type = type_with_style(VORN_ANIM_EMBERS);
  const ALLEGRO_COLOR c0 = vorn_key_colours().enhancer[type][0];
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) grid_set_fg(&pic, x, y, (x + y) % 3 ? c0 : colour_from_rgb_bytes(10, 20, 30));
  // The expected frame: three steps of cooling then 40 sparks, on the same
  // stream drawn x then y.
  int colour[20][20];
  // Mirrors the picture just filled: 0 stands for c0 and -1 for cells in the art's colour, which
  // match no enhancer colour.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) colour[y][x] = (x + y) % 3 ? 0 : -1;  // -1: the art's colour
  rng_seed_on(0, 4242u);
  rng_select(0);
  for (int step = 0; step < 3; ++step) {
    // Cooling goes 0, 1, 2, 3 and stays at 3; a slot cell still in the art's colour also drops
    // straight to 3. It runs before the sparks, so a spark of the last step stays at 0 while one
    // of the first step has cooled to 2.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 10; ++x) colour[y][x] = colour[y][x] == 0 ? 1 : colour[y][x] == 1 ? 2 : 3;
    for (int i = 0; i < 40; ++i) {
      // Separate declarators fix the order of the two draws; as arguments of one call their order
      // would be open. A spark that misses the slots still uses up both numbers.
      const int x = rng_range(0, 19), y = rng_range(0, 19);
      if (x < 10) colour[y][x] = 0;
    }
  }
  // Seeded again so that the animation draws the same numbers as the model above.
  rng_seed_on(0, 4242u);
  set_steps(3);
  vorn_animate_enhancer_cells(&pic, tpl, type);
  int sparks = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      // Columns from 10 on have no slot, so they must keep exactly what they held before.
      const unsigned want = colour[y][x] < 0 ? ART : enhancer_rgb(type, colour[y][x]);
      ASSERT_EQ(fg(x, y), want) << x << "," << y;
      // Three coolings leave no slot cell at 0 by themselves, so those counted here were lit by
      // the last step. The count proves that the comparison covered sparks at all.
      sparks += x < 10 && colour[y][x] == 0;
    }
  EXPECT_GT(sparks, 0);
  // No step in this frame: nothing changes.
  set_steps(0);
  const unsigned before = fg(3, 3);
  vorn_animate_enhancer_cells(&pic, tpl, type);
  EXPECT_EQ(fg(3, 3), before);
}

TEST_F(VornPictures, WeaponBarsByFullScale) {
  // The full scales are 600, 200 and 100 for 34 cells, rounded down: 599 * 34 / 600 gives 33 and 2
  // * 34 / 100 gives 0. Larger values stop at 34 cells and negative ones draw none, but the text
  // still shows the real number.
  struct Case {
    int damage, speed, accuracy;
    int lengths[3];
    const char* texts[3];
  } cases[] = {{0, 0, 0, {0, 0, 0}, {"0", "0", "0"}},
               {599, 100, 2, {33, 17, 0}, {"599", "100", "2"}},
               {600, 200, 100, {34, 34, 34}, {"600", "200", "100"}},
               {12345, 999, -5, {34, 34, 0}, {"12,345", "999", "-5"}}};
  const unsigned colours[3] = {0xFF5757u, 0x57FF57u, 0x40A0FFu};
  for (const Case& c : cases) {
    grid_clear(&screen, ' ', colour_from_rgb_bytes(0, 0, 0), colour_from_rgb_bytes(0, 0, 0));
    T_VORN_WEAPON w;
    w.damage = c.damage;
    w.speed = c.speed;
    w.accuracy = c.accuracy;
    vorn_draw_weapon_bars(w);
    for (int r = 0; r < 3; ++r) {
      const int y = 34 + 2 * r;
      int length = 0;
      // Counts the bar's cells from column 36; the run ends at a blank or at the first character
      // of the number.
      while (grid_get_char(&screen, 36 + length, y) == 254) {
        EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 36 + length, y)), colours[r]);
        ++length;
      }
      EXPECT_EQ(length, c.lengths[r]) << c.damage << " row " << y;
      const std::string text = c.texts[r];
      std::string shown;
      for (int x = 76 - int(text.size()); x <= 75; ++x) shown += char(grid_get_char(&screen, x, y));
      EXPECT_EQ(shown, text);
      // The cell left of the number is blank unless the bar reaches it. For "12,345" that is
      // column 69, the last cell of a 34-cell bar, so bar and number touch.
      EXPECT_EQ(grid_get_char(&screen, 75 - int(text.size()), y), length >= 40 - int(text.size()) ? 254 : ' ');
      EXPECT_EQ(vorn_rgb(grid_get_fg(&screen, 75, y)), colours[r]);
    }
  }
}
