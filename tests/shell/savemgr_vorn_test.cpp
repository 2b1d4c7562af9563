// The saved-games manager lists an Arenarch save written by the game's core.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_state.h"
#include "runtime/save.h"
#include "runtime/temp_dir.h"
#include "runtime/util.h"
#include "shell/savemgr_list.h"

TEST(SaveManagerVorn, ListsACareerWithItsLabelAndPreview) {
  TempDir docs;
  // The game's state is shared by the whole program, so it is reset here and again at the end, to
  // keep this career out of other tests.
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  std::strcpy(s.player.name, "Brannoc the Bold");
  s.player.max_hp = 320;
  s.player.fg = al_map_rgb(255, 87, 87);
  s.player.bg = al_map_rgb(0, 0, 171);
  s.block.version = 1;
  s.block.day = 9;
  s.block.money = 4500;
  s.block.challenge_level = 1;
  // The path made for number 3 has to fit the manager's pattern, and the listing has to get the 3
  // back.
  ASSERT_TRUE(vorn_save_write(vorn_save_path(docs.path.c_str(), 3)).ok);

  T_SAVEMGR_LIST list;
  savemgr_list_build(&list, docs.path.c_str(), "vorn_*.sav", "VORN");
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.unreadable, 0);
  EXPECT_EQ(list.entries[0].number, 3);
  EXPECT_STREQ(list.entries[0].label, "Brannoc the Bold");
  T_GLYX_TEXTGRID want;
  ASSERT_EQ(want.create(18, 11, 1), 0);
  // The expected preview is built from the live state, so this must come before the final reset.
  // Characters and both colours are then compared in all 18 by 11 cells.
  vorn_build_preview(&want);
  const T_GLYX_TEXTGRID* got = list.entries[0].preview.get();
  ASSERT_NE(got, nullptr);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 18; ++x) {
      EXPECT_EQ(grid_get_char(got, x, y), grid_get_char(&want, x, y)) << x << "," << y;
      EXPECT_TRUE(util_colour_equal(grid_get_fg(got, x, y), grid_get_fg(&want, x, y), true));
      EXPECT_TRUE(util_colour_equal(grid_get_bg(got, x, y), grid_get_bg(&want, x, y), true));
    }
  vorn_reset_state();
}
