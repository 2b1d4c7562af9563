// Level build, after the cell pass: the lairs' beasts and areas, the
// cyborg types and the hazard re-roll.
#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_level_build_steps.h"
#include "games/mazeburst/core/kx_profile.h"
#include "runtime/rng.h"

namespace {

// Fills in what the cell pass left open: which beasts the lairs breed, how their areas look, which
// cyborg types appear and, at high levels, which hazards lie where. Beasts are bought from a
// budget of the level number less one, each lair spending its beast's rating before the next one
// chooses. The steps work on the lairs, cells and layout page that the cell pass filled, and their
// random choices depend on the order of draws.
constexpr uint32_t HAZARDS = KX_CELL_GOOP | KX_CELL_RADIATION | KX_CELL_CORRUPTION;

}  // namespace

// Draws a kind and tier until the rating lies between half the budget and the whole of it, then
// stores and returns that rating. The loop ends only if some combination fits the range.
int32_t T_KX_LAIR::pick_beast(int32_t budget) {
  // A budget below 0 (a level-0 save) has no rating to meet: 0 always can.
  if (budget < 0) budget = 0;
  // Caps the range at 12-25. A budget of 60 would otherwise demand a rating of at least 30.
  if (budget > 25) budget = 25;
  int32_t kind, tier, r;
  do {
    kind = rng_range(0, KX_BEAST_KINDS - 1);
    tier = rng_range(0, 3);
    // A kind first seen at level 4 in tier 2 rates 4 + 6 - 1 = 9, which a budget of 10 accepts
    // because its range is 5-10.
    r = KX_BEAST_FIRST_LEVEL[kind] + 3 * tier - 1;
  } while (r < budget / 2 || r > budget);
  beast_kind = kind;
  // Packs tier and colour into one number: tier 2 with colour 4 is 16, unpacked later as 16 / 6 =
  // 2 and 16 % 6 = 4.
  colour_variant = rng_range(0, 5) + 6 * tier;
  rating = r;
  return r;
}

void kx_level_breed_lairs(T_KX_LEVEL& lv, const T_KX_LEVEL_BUILD& b) {
  if (lv.lair_count == 0) return;
  int32_t budget = b.level - 1;
  // The first kind that makes its debut at this level, or -1 if none does.
  int32_t first = -1;
  for (int32_t k = 0; k < KX_BEAST_KINDS && first < 0; ++k)
    if (KX_BEAST_FIRST_LEVEL[k] == b.level) first = k;
  int32_t next = 1;
  T_KX_LAIR& l0 = lv.lairs[0];
  if (first < 0) {
    budget -= l0.pick_beast(budget);
  } else if (b.level == 1) {
    // Level 1 gives the first two lairs different kinds, 0 and 1 in random order. Both rate 0, so
    // the budget stays at 0.
    l0.beast_kind = rng_range(0, 1);
    l0.colour_variant = rng_range(0, 5);
    l0.rating = 0;
    if (lv.lair_count > 1) {
      T_KX_LAIR& l1 = lv.lairs[1];
      l1.beast_kind = 1 - l0.beast_kind;
      l1.colour_variant = rng_range(0, 5);
      l1.rating = 0;
      next = 2;
    }
  } else {
    int32_t kind =
        b.level == 2 ? rng_range(KX_BEAST_RACER, KX_BEAST_SHOOTER) : (b.level == 13 ? KX_BEAST_BREEDER : first);
    l0.beast_kind = kind;
    l0.colour_variant = rng_range(0, 5);
    // Both branches come to the level less one, which is the whole budget. After a debut the
    // remaining lairs therefore choose with 0.
    l0.rating = b.level == 13 ? 12 : b.level - 1;
    budget -= l0.rating;
  }
  // Each lair sees only what is left: with 10 to spend, a rating of 6 leaves 4, and the next must
  // rate 2-4.
  for (int32_t i = next; i < lv.lair_count; ++i) budget -= lv.lairs[size_t(i)].pick_beast(budget);
}

void kx_level_mark_lairs(T_KX_LEVEL& lv, const T_KX_LEVEL_BUILD& b) {
  T_GLYX_TEXTGRID* page = lv.layout_page.get();
  for (int32_t i = 0; i < lv.lair_count; ++i) {
    T_KX_LAIR& l = lv.lairs[size_t(i)];
    // Areas near an edge wrap, like every map access.
    for (int32_t ax = l.left; ax <= l.right; ++ax) {
      for (int32_t ay = l.top; ay <= l.bottom; ++ay) {
        int32_t x = T_KX_LEVEL::wrap_x(ax), y = T_KX_LEVEL::wrap_y(ay);
        T_KX_CELL& c = lv.cell(x, y);
        // Only cells that are already wall get the flag, so the mouth and floor inside the area
        // stay passable.
        if (c.flags & KX_CELL_WALL) c.flags |= KX_CELL_LAIR_WALL;
        uint8_t ch = grid_get_char(page, x, y + 1);
        if (ch == KX_GLYPH_LAIR_SPAWN) {
          int32_t v = l.colour_variant;
          grid_set_cell(page, x, y + 1, b.beast_glyphs[l.beast_kind], b.beast_colours[v / 6][v % 6], GRID_BLACK);
        } else if (ch == KX_GLYPH_SUPER_LAIR || ch == KX_GLYPH_LAIR_DECOR) {
          // Each such cell shows its own random beast. Separate statements keep the three draws in
          // a fixed order.
          uint8_t glyph = b.beast_glyphs[rng_range(0, KX_BEAST_KINDS - 1)];
          int32_t row = rng_range(0, 3);
          int32_t col = rng_range(0, 5);
          grid_set_cell(page, x, y + 1, glyph, b.beast_colours[row][col], GRID_BLACK);
        } else if (ch == KX_GLYPH_LAIR) {
          grid_set_cell(page, x, y + 1, 0, GRID_WHITE, GRID_BLACK);
        }
      }
    }
    if (b.skill == KX_SKILL_EASY) l.life /= 2;
    // Multiplies before dividing to keep integer precision: 1200 becomes 1800, while easy skill
    // makes it 600.
    if (b.skill == KX_SKILL_HARDCORE) l.life = l.life * 3 / 2;
    // Taken after the skill scaling, so it matches the life the lair really starts with.
    l.life_start = l.life;
    // Every lair, super ones too, starts with its kind's rate and its timer.
    l.spawn_rate = KX_BEAST_SPAWN_RATE[l.beast_kind];
    // Staggers the lairs: the first starts at 0 and the fourth at 0.6.
    l.spawn_timer = float(i) * 0.2f;
  }
}

void kx_level_pick_cyborgs(T_KX_LEVEL& lv, const T_KX_LEVEL_BUILD& b, T_KX_LEVEL_REPORT& report) {
  int32_t listed = 0;
  // Types that debut at this level take the first places, in table order.
  for (int32_t t = 0; t < KX_CYBORG_TYPES && listed < lv.cyborg_count; ++t)
    if (b.cyborg_first_level[t] == b.level) lv.cyborg_types[size_t(listed++)] = t;
  // The draw below needs as many types as cyborgs that may appear.
  int32_t eligible = 0;
  for (int32_t t = 0; t < KX_CYBORG_TYPES; ++t) eligible += b.cyborg_first_level[t] <= b.level;
  // The draw below wants distinct types and would never end with too few. Three cyborgs with two
  // eligible types become two, and one is reported dropped.
  if (lv.cyborg_count > eligible) {
    report.cyborgs_dropped += lv.cyborg_count - eligible;
    lv.cyborg_count = lv.cyborgs_alive = eligible;
  }
  while (listed < lv.cyborg_count) {
    int32_t t = rng_range(0, KX_CYBORG_TYPES - 1);
    if (b.cyborg_first_level[t] > b.level) continue;
    // Comparing with the first two entries is enough, because reset_record allows at most three
    // cyborgs.
    if (listed >= 1 && t == lv.cyborg_types[0]) continue;
    if (listed >= 2 && t == lv.cyborg_types[1]) continue;
    lv.cyborg_types[size_t(listed++)] = t;
  }
}

void kx_level_reroll_hazards(T_KX_LEVEL& lv, std::vector<uint8_t>& scratch) {
  auto marked = [&](int32_t x, int32_t y) { return scratch[size_t(x * KX_MAP_H + y)] != 0; };
  for (int32_t x = 0; x < KX_MAP_W; ++x) {
    for (int32_t y = 0; y < KX_MAP_H; ++y) {
      if (!marked(x, y)) continue;
      // The top row and left column set the rectangle: three marked cells across and two down give
      // a 3 x 2 block.
      int32_t x1 = x, y1 = y;
      while (x1 + 1 < KX_MAP_W && marked(x1 + 1, y)) ++x1;
      while (y1 + 1 < KX_MAP_H && marked(x, y1 + 1)) ++y1;
      const uint32_t hazard[3] = {KX_CELL_GOOP, KX_CELL_RADIATION, KX_CELL_CORRUPTION};
      // One draw for the whole rectangle, so it gets a single kind of hazard.
      uint32_t h = hazard[rng_range(0, 2)];
      for (int32_t cx = x; cx <= x1; ++cx) {
        for (int32_t cy = y; cy <= y1; ++cy) {
          // Clearing the mark keeps the scan from rolling this cell again as part of another
          // rectangle.
          scratch[size_t(cx * KX_MAP_H + cy)] = 0;
          T_KX_CELL& c = lv.cell(cx, cy);
          // Drops any earlier hazard but keeps the other bits, such as wall or pellet.
          c.flags = (c.flags & ~HAZARDS) | h;
          grid_set_bg(lv.layout_page.get(), cx, cy + 1, c.hazard_colour());
        }
      }
    }
  }
}
