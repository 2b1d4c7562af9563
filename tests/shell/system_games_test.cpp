// The game table the program installs: the launcher's rows, the way back
// from a program state to its game, each game's sound bank, manual and
// icons, and the checks that hold the table together.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/grid_draw.h"
#include "engine/page_file.h"
#include "games/arenarch/vorn_sounds.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "program/main_programs.h"
#include "shell/system_games.h"
#include "shell/ui_wait.h"

namespace {

std::unique_ptr<T_GLYX_TEXTGRID> read_built_page(const std::string& name, int32_t& code) {
  code = 0;
  return std::unique_ptr<T_GLYX_TEXTGRID>(
      page_read_file((std::string(GLYX_BIN_DIR) + "/gxp/" + name + ".gxp").c_str(), true, &code));
}

// Some cell of the page is drawn (neither blank nor space).
bool drawn(T_GLYX_TEXTGRID* sheet, int32_t page) {
  sheet->set_page(page);
  for (int32_t y = 0; y < sheet->height; ++y)
    for (int32_t x = 0; x < sheet->width; ++x)
      if (grid_get_char(sheet, x, y) != 0 && grid_get_char(sheet, x, y) != ' ') return true;
  return false;
}

TEST(GameTable, PlayableGamesComeFirstAndMapBackFromTheirStates) {
  int32_t rows = 0;
  while (system_game(rows)) ++rows;
  ASSERT_EQ(rows, GAME_COUNT);
  ASSERT_GT(system_playable_game_count(), 0);
  std::set<int32_t> states;
  std::set<std::string> ctlmaps;
  for (int32_t id = 0; id < rows; ++id) {
    const T_GLYX_GAME* game = system_game(id);
    if (game->announced) {
      // An announced game has a manual but no program and no launcher row.
      EXPECT_GE(id, system_playable_game_count()) << id;
      EXPECT_EQ(system_playable_game(id), nullptr) << id;
      EXPECT_NE(game->manual, nullptr) << id;
      continue;
    }
    EXPECT_LT(id, system_playable_game_count()) << id;
    EXPECT_EQ(system_playable_game(id), game) << id;
    EXPECT_NE(game->run, nullptr) << id;
    EXPECT_GT(game->sounds.count, 0) << id;
    EXPECT_NE(game->manual, nullptr) << id;
    EXPECT_EQ(system_game_of_state(game->program_state), id);
    states.insert(game->program_state);
    ctlmaps.insert(game->ctlmap_name);
  }
  EXPECT_EQ(states.size(), size_t(system_playable_game_count()));
  EXPECT_EQ(ctlmaps.size(), size_t(system_playable_game_count()));
  EXPECT_EQ(system_game_of_state(0), -1);
  for (int32_t id : {-1, rows}) EXPECT_EQ(system_game(id), nullptr) << id;
  // Spot checks by name.
  EXPECT_STREQ(system_game(GAME_VORN)->title, "Arenarch");
  EXPECT_STREQ(system_game(GAME_KX)->title, "Mazeburst");
  EXPECT_TRUE(system_game(GAME_TIDE)->announced);
}

TEST(GameTable, EveryBankFileIsBuilt) {
  for (int32_t id = 0; id < system_playable_game_count(); ++id) {
    const T_GLYX_SOUND_BANK& bank = system_game(id)->sounds;
    for (int32_t i = 0; i < bank.count; ++i)
      EXPECT_TRUE(std::filesystem::exists(std::string(GLYX_BIN_DIR) + "/sound/" + bank.files[i].file + ".wav"))
          << bank.files[i].file;
  }
}

// A game without its manual page or its launcher icons fails here, not
// when F1 is pressed on its card.
TEST(GameTable, EveryManualAndLauncherIconIsBuilt) {
  for (int32_t id = 0; system_game(id); ++id) {
    const char* manual = system_game(id)->manual;
    if (!manual) continue;
    int32_t code = 0;
    std::unique_ptr<T_GLYX_TEXTGRID> pages = read_built_page(manual, code);
    EXPECT_EQ(code, 0) << manual;
    if (code == 0) {
      EXPECT_GE(pages->page_count, 1) << manual;
    }
  }
  int32_t code = 0;
  std::unique_ptr<T_GLYX_TEXTGRID> icons = read_built_page("glyx_gameicons", code);
  ASSERT_EQ(code, 0);
  for (int32_t id = 0; id < system_playable_game_count(); ++id)
    for (int32_t page : {id, id + 64}) {
      ASSERT_LT(page, icons->page_count) << system_game(id)->title;
      EXPECT_TRUE(drawn(icons.get(), page)) << system_game(id)->title << " icon page " << page;
    }
}

void play() {}

TEST(GameTable, ChecksRefuseAnnouncedRowsFirstAndSharedStates) {
  constexpr T_GLYX_GAME a = {.program_state = 101, .run = play};
  constexpr T_GLYX_GAME b = {.program_state = 102, .run = play};
  constexpr T_GLYX_GAME b_again = {.program_state = 102, .run = play};
  constexpr T_GLYX_GAME editor_state = {.program_state = PROGRAM_STATE_EDITOR, .run = play};
  constexpr T_GLYX_GAME announced = {.announced = true, .manual = "m"};
  constexpr T_GLYX_GAME announced_with_state = {.announced = true, .program_state = 104};
  struct {
    std::vector<const T_GLYX_GAME*> rows;
    bool first, unique;
  } cases[] = {
      {{&a, &b, &announced}, true, true},
      {{&a, &announced, &b}, false, true},  // a playable row after an announced one
      {{&a, &b_again, &b}, true, false},
      {{&a, &editor_state}, true, false},
      {{&a, &announced_with_state}, true, false},
      {{}, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(system_games_playable_first(c.rows), c.first) << c.rows.size();
    EXPECT_EQ(system_games_states_unique(c.rows), c.unique) << c.rows.size();
  }
}

// Each game's sound slots are a type of its own; a page's base travels with
// its owner's error.
template <class SLOT>
concept kx_plays = requires(SLOT s) {
  kx_sound(s);
};
template <class SLOT>
concept vorn_plays = requires(SLOT s) {
  vorn_sound(s);
};
template <class... ARGS>
concept loads_page = requires(ARGS... args) {
  ui_load_page(args...);
};
static_assert(kx_plays<T_KX_SOUND> && !kx_plays<T_VORN_SOUND> && !kx_plays<int32_t>);
static_assert(vorn_plays<T_VORN_SOUND> && !vorn_plays<T_KX_SOUND> && !vorn_plays<int32_t>);
static_assert(loads_page<const char*, bool, T_GLYX_PAGE_ERROR>);
static_assert(!loads_page<const char*, bool, T_GLYX_ERROR, int32_t>);

}  // namespace
