/*
 * Runs the level-end rewards screen and the win screen under a scripted player and checks what
 * they show, what they pay and which screen follows. The harness_wait, harness_then and
 * harness_tap calls only queue steps; the steps play out inside harness_run while the blocking
 * screen function runs, so a script must be complete before that call. fixture_level puts the
 * shared game into a known state, and record_row_39 samples the reward line into g_rows and
 * g_row_frames, which both rewards tests clear beforehand.
 */
#include <allegro5/keycodes.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_save.h"
#include "games/mazeburst/kx_rewards.h"
#include "kx_fixture.h"

namespace {

T_KX_ITEM item(int32_t cls, int32_t kind, int32_t maker, int32_t variant) {
  T_KX_ITEM x;
  x.set(cls, kind, maker, variant);
  return x;
}

// Rewards 0-2 for the challenges, 3 the weapon, 4-7 one of each kind of
// paying at once: life, a revive, power and the recycler.
void fixture_level(T_KX_GAME& g, int32_t level, int32_t k, int32_t c, bool met0, bool met1, bool met2) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  g.new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
  g.profile.level = level;
  T_KX_LEVEL& lv = g.level;
  lv.rewards[0] = item(KX_CLASS_GEAR, 1, 0, 0);
  lv.rewards[1] = item(KX_CLASS_SPECIAL, 0, 0, 0);
  lv.rewards[2] = item(KX_CLASS_UPGRADE, 1, 0, 5);
  lv.rewards[3] = item(KX_CLASS_WEAPON, 1, 0, 0);
  lv.rewards[4] = item(KX_CLASS_PLAIN, 18, 0, 0);
  lv.rewards[5] = item(KX_CLASS_PLAIN, KX_UPGRADE_REVIVE, 0, 0);
  lv.rewards[6] = item(KX_CLASS_PLAIN, 20, 0, 0);
  lv.rewards[7] = item(KX_CLASS_RECYCLER, 0, 0, 0);
  // The ids index challenge_flags, and reward j depends on the flag at challenge_ids[j]: met1
  // false leaves flag 3 at 0, so reward 1 is missed.
  lv.challenge_ids = {1, 3, 5};
  lv.challenge_flags.fill(0);
  lv.challenge_flags[1] = met0, lv.challenge_flags[3] = met1, lv.challenge_flags[5] = met2;
  lv.kills_player = k, lv.kills_cyborgs = c;
  lv.energy_target = 2000, lv.beast_target = 20, lv.accuracy_target = 60, lv.weapon_target = 1;
}

void run_rewards() { kx_game()->rewards_screen(); }

// Row 39 each frame, consecutive repeats dropped.
std::vector<std::string> g_rows;
// Frame at which the row of the same index in g_rows was first seen; the two vectors must be
// cleared together.
std::vector<int> g_row_frames;
void record_row_39(int frames) {
  for (int i = 0; i < frames; ++i) {
    harness_then([] {
      std::string row = harness_row(39);
      // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string
      // is erased and the row is skipped below.
      row.erase(row.find_last_not_of(' ') + 1);
      row.erase(0, row.find_first_not_of(' '));
      if (!row.empty() && (g_rows.empty() || g_rows.back() != row)) {
        g_rows.push_back(row);
        g_row_frames.push_back(harness_frames());
      }
    });
    harness_wait(1);
  }
}

struct T_REWARD_CASE {
  int32_t k, c;
  bool earned[4];  // rewards 4-7
};

// What is paid equals what the reveal shows, and no upgrade reward comes
// without a kill.
TEST_F(KxScreens, RewardsPaidAreTheRewardsShown) {
  // No player kill pays nothing; otherwise k kills pay k + 1 rewards. Kills of 1 to 3 still pay
  // life and a revive, although the cyborgs are ahead.
  const T_REWARD_CASE cases[] = {
      {0, 0, {false, false, false, false}}, {0, 1, {false, false, false, false}}, {1, 3, {true, true, false, false}},
      {2, 1, {true, true, true, false}},    {3, 0, {true, true, true, true}},
  };
  for (const T_REWARD_CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "k " << c.k << " c " << c.c);
    fixture_level(*game_, 3, c.k, c.c, true, false, true);
    bool earned[KX_REWARDS];
    kx_rewards_earned(game_->level, earned);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(earned[4 + j], c.earned[j]) << "reward " << 4 + j;

    // A copy, because the screen pays into game_->profile and the checks below compare
    // differences.
    const T_KX_PROFILE before = game_->profile;
    const int32_t items = game_->inventory.size();
    g_rows.clear(), g_row_frames.clear();
    // Without this the last reward line of the previous case could be recorded as the first row of
    // this one.
    grid_clear(shell().screen, 0, al_map_rgb(0, 0, 0), al_map_rgb(0, 0, 0));
    // 900 frames are 15 s, enough for eight rewards at 1 s each. The key is queued after them so
    // that it cannot hasten the reveal.
    record_row_39(900);
    harness_tap(ALLEGRO_KEY_SPACE);
    ASSERT_FALSE(harness_run(run_rewards).exited);

    const T_KX_PROFILE& p = game_->profile;
    EXPECT_EQ(game_->inventory.size(), items + 3);  // gear, valued upgrade, weapon
    EXPECT_EQ(p.life - before.life, c.earned[0] ? 5 : 0);
    EXPECT_EQ(p.bonus_life - before.bonus_life, c.earned[0] ? 5 : 0);
    EXPECT_EQ(p.revives - before.revives, c.earned[1] ? 1 : 0);
    EXPECT_EQ(p.power - before.power, c.earned[2] ? 1 : 0);
    EXPECT_EQ(p.recycler_unlocked, c.earned[3] ? 1 : 0);
    EXPECT_EQ(game_->sub_state, KX_SUBSTATE_NEXT_LEVEL);

    std::vector<std::string> expected = {
        std::string("Challenging Reward - ") + game_->level.rewards[0].name,
        std::string("Simple Reward - ") + game_->level.rewards[1].name + " (Missed)",
        std::string("Simple Reward - ") + game_->level.rewards[2].name,
        std::string("Weapon Reward - ") + game_->level.rewards[3].name,
    };
    // An unearned upgrade reward gets no row, while a missed challenge keeps its row with a
    // suffix. Stopping at the first unearned one works because the earned flags in the table have
    // no gaps: kills of 1 to 3 give 4 + 2 = 6 rows.
    for (int j = 0; j < 4 && c.earned[j]; ++j)
      expected.push_back(std::string("Upgrade Reward - ") + game_->level.rewards[size_t(4 + j)].name);
    EXPECT_EQ(g_rows, expected);
    game_->inventory.delete_all();
  }
}

// Confirm shows the rest at 0.1 s steps; level 20 leads to the win screen.
TEST_F(KxScreens, ConfirmSpeedsTheRevealAndLevel20Wins) {
  fixture_level(*game_, 20, 3, 0, true, true, true);
  g_rows.clear(), g_row_frames.clear();
  record_row_39(320);  // the dissolve and the first two rewards at 1 s
  harness_tap(ALLEGRO_KEY_ENTER);
  record_row_39(200);
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_rewards).exited);
  // Stops the test here on a short list, since index 7 is read next. Three kills earn all four
  // upgrade rewards, which with the four fixed rows make 8.
  ASSERT_EQ(g_rows.size(), 8u);
  EXPECT_GE(g_row_frames[1] - g_row_frames[0], 55);  // 1 s is 60 frames
  EXPECT_LE(g_row_frames[7] - g_row_frames[6], 7);   // 0.1 s is 6
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_WIN);
}

void run_win() { kx_game()->win_screen(); }

struct T_WIN_CASE {
  int32_t skill;
  const char* prompt;
  int32_t sub_state;
  uint8_t game_over;
};

// The skill's picture, then the prompt; an Easy win ends the run and is
// saved as over.
TEST_F(KxScreens, WinScreenShowsThePictureThenThePrompt) {
  const T_WIN_CASE cases[] = {
      {KX_SKILL_EASY, "Press any Key to Return to the Title Screen", KX_SUBSTATE_TITLE, 1},
      {KX_SKILL_NORMAL, "Press any Key to Continue", KX_SUBSTATE_NEXT_LEVEL, 0},
  };
  for (const T_WIN_CASE& c : cases) {
    SCOPED_TRACE(c.prompt);
    fixture_level(*game_, 20, 1, 0, true, true, true);
    game_->profile.skill = c.skill;
    // The slot fixes the file name read back below, kx_0007.sav.
    game_->save_slot = 7;
    std::string top, prompt, below;
    harness_wait(30);
    // Sampled after 30 frames, or 0.5 s, when the lower part of the picture must still be blank.
    harness_then([&] { below = harness_row(30); });
    harness_wait(260);
    harness_then([&] { prompt = harness_row(43), top = harness_row(5); });
    harness_tap(ALLEGRO_KEY_SPACE);
    ASSERT_FALSE(harness_run(run_win).exited);
    EXPECT_NE(prompt.find(c.prompt), std::string::npos) << prompt;
    EXPECT_NE(top.find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(below.find_first_not_of(' '), std::string::npos) << below;  // rows 20-38 after 1.2 s
    EXPECT_EQ(game_->sub_state, c.sub_state);
    EXPECT_EQ(game_->profile.game_over, c.game_over);
    EXPECT_GE(kx_sound_plays(KX_SOUND_WIN), 1);

    T_KX_SAVE_DATA data;
    const T_KX_SAVE_RESULT read = kx_save_read_file(system_documents_file("kx_0007.sav"), &data);
    // Reports the text of any message box the screen raised before the assertion below can end the
    // test.
    for (const auto& m : harness_messages()) ADD_FAILURE() << m.title << ": " << m.text;
    ASSERT_TRUE(read.ok()) << read.step << " " << read.code;
    EXPECT_EQ(data.profile.game_over, c.game_over);
  }
}

}  // namespace
