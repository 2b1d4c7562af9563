// The workshop on the harness: a repair, a refusal, an enhancer applied and
// the way back from an empty enhancer list.
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_shop_fixture.h"

namespace {

// Plays scripted workshop sessions and checks both the screen and the goods left behind. Each test
// stocks the shared vorn() state with weapons, ingots or enhancers, queues its keys and row
// captures, and calls run_workshop, after which the captured rows and the state are compared.
// Where a weapon is equipped, the change has to show on the fighter's weapon as well as on its
// entry in the holdings. The queued keys must end by backing out of the screens that are still
// open.
constexpr int32_t BROAD_SWORD = 2;  // two ingots to repair

void run_workshop() {
  // Leaving the workshop sets the sub-state back to the game menu, so it has to be set again
  // before each run, also when one test runs two sessions.
  vorn().sub_state = VORN_SUB_WORKSHOP;
  harness_run(vorn_workshop_screen);
}

}  // namespace

TEST_F(VornScreens, WorkshopRepairsWithExactlyTheIngotsNeeded) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  // Material 4 and condition 1. The repair is paid in ingots of the same material and brings the
  // condition to 3, the level at which the refusals test finds nothing more to gain.
  s.holdings.weapons = {vorn_fixture_weapon(BROAD_SWORD, 4, 1)};
  // Equipping the entry before the run lets the test check that the repair also reaches the
  // fighter's weapon.
  s.player.weapon_index = 0;
  s.player.refresh_equipped_weapon();
  // Exactly the price, which is the boundary: with 2 the line is yellow and the repair goes
  // through, leaving 0, while with 1 the refusals test expects red and no repair.
  s.block.ingots[4] = 2;
  std::vector<std::string> question;
  unsigned line_fg = 0;
  vorn_keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});  // Repair, the weapon
  vorn_grab_rows(question);
  // Column 40 lies within the message on row 41, so its foreground is the colour of that message.
  harness_then([&] { line_fg = harness_fg(40, 41); });
  vorn_keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  std::vector<std::string> done;
  vorn_grab_rows(done);
  vorn_keys({ALLEGRO_KEY_SPACE});
  vorn_keys({ALLEGRO_KEY_ESCAPE});
  run_workshop();
  EXPECT_TRUE(vorn_rows_have(question, "Select a Weapon to Repair"));
  EXPECT_TRUE(vorn_rows_have(
      question, std::string("You need 2 ") + VORN_MATERIALS[4].name + " Ingots to repair this weapon; You have 2"));
  EXPECT_EQ(line_fg, 0xFFFF57u);  // exactly as many: yellow
  EXPECT_TRUE(vorn_rows_have(done, "Weapon Repaired!"));
  EXPECT_EQ(s.holdings.weapons[0].condition, 3);
  EXPECT_EQ(s.player.weapon.condition, 3);
  EXPECT_EQ(s.block.ingots[4], 0);
  EXPECT_EQ(vorn_sound_plays(18), 1);
}

TEST_F(VornScreens, WorkshopRefusalsKeepTheFocusOnBack) {
  vorn_load_data();
  // The first three rows hold 9 ingots, so the price cannot be the reason. With smithing 0 a
  // weapon can be brought to condition 3: 4 would get worse and 3 would gain nothing. Condition 5
  // is the top even with smithing 2. In the last row a repair would help, but only 1 of the 2
  // ingots is there.
  struct Case {
    int32_t smithing, condition, ingots;
    const char* text;
    unsigned colour;
  } cases[] = {{0, 4, 9, "If you forged this weapon now, it would just end up worse!", 0xFF5757u},
               {2, 5, 9, "This weapon is as exceptional as it's gonna get!", 0xFF5757u},
               {0, 3, 9, "This weapon is currently as good as you could forge it", 0xFF5757u},
               {0, 1, 1, "You have 1", 0xFF5757u}};
  for (const Case& c : cases) {
    vorn_reset_state();
    vorn_fixture_career(0);
    T_VORN_STATE& s = vorn();
    s.player.traits[VORN_TRAIT_SMITHING] = c.smithing;
    s.holdings.weapons = {vorn_fixture_weapon(BROAD_SWORD, 4, c.condition)};
    s.block.ingots[4] = c.ingots;
    std::vector<std::string> rows;
    unsigned first = 0, fg = 0;
    // The closing Left is the key that reaches the repair button when a repair is possible. Here
    // it must have no effect, so the Enter queued after the capture takes Back and spends nothing.
    vorn_keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT});
    vorn_grab_rows(rows);
    harness_then([&] {
      // This cell belongs to the first button; its background must not be 0xAB0000, the mark of
      // the focus.
      first = harness_bg(21, 45);
      fg = harness_fg(40, 41);
    });
    vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
    run_workshop();
    EXPECT_NE(rows[41].find(c.text), std::string::npos) << c.text;
    EXPECT_EQ(fg, c.colour) << c.text;
    EXPECT_NE(first, 0xAB0000u) << c.text;
    EXPECT_EQ(s.holdings.weapons[0].condition, c.condition);
    EXPECT_EQ(s.block.ingots[4], c.ingots);
  }
}

TEST_F(VornScreens, WorkshopAppliesAnEnhancerThenRefusesASecond) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  // The weapon to be enhanced is the second one, so the test also shows that the entry picked in
  // the carousel is changed and not simply the first.
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3), vorn_fixture_weapon(BROAD_SWORD, 2, 3)};
  s.player.weapon_index = 1;
  s.player.refresh_equipped_weapon();
  s.holdings.weapons[1].days_left = 4;
  s.holdings.enhancers = {vorn_fixture_enhancer(VORN_ENH_FIRE, 3), vorn_fixture_enhancer(VORN_ENH_ICE, 0)};
  std::vector<std::string> apply, again;
  // Enhance -> the second weapon -> Select -> the first enhancer -> Apply!
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_RIGHT});
  harness_wait(30);  // the carousel eases onto it
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(apply);
  vorn_keys({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  vorn_keys({ALLEGRO_KEY_SPACE});
  // Again on the same weapon: it is already enhanced.
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_RIGHT});
  harness_wait(30);
  vorn_keys({ALLEGRO_KEY_ENTER});
  vorn_grab_rows(again);
  vorn_keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  run_workshop();
  EXPECT_TRUE(vorn_rows_have(apply, "Now select an Enhancer to Apply to your Weapon"));
  EXPECT_TRUE(vorn_rows_have(apply, "Apply to your "));
  const T_VORN_WEAPON& w = s.holdings.weapons[1];
  EXPECT_EQ(w.enhanced, 1);
  EXPECT_EQ(w.permanent, 1);
  EXPECT_EQ(w.days_left, 4);  // a permanent one keeps the days
  EXPECT_EQ(w.enhancer, VORN_ENH_FIRE);
  EXPECT_EQ(s.player.weapon.enhanced, 1);
  // The applied enhancer leaves the holdings and the ice one moves up to index 0. The ASSERT keeps
  // the next line from reading an empty list.
  ASSERT_EQ(s.holdings.enhancers.size(), 1u);
  EXPECT_EQ(s.holdings.enhancers[0].type, VORN_ENH_ICE);
  // One play for two attempts: the second ends in the refusal and never reaches an apply.
  EXPECT_EQ(vorn_sound_plays(17), 1);
  EXPECT_TRUE(vorn_rows_have(again, "This weapon is already enhanced!"));
}

TEST_F(VornScreens, WorkshopEmptyListsAndTheWayBack) {
  vorn_load_data();
  vorn_fixture_career(0);
  vorn().holdings.weapons = {vorn_fixture_weapon(0, 0, 3)};
  std::vector<std::string> empty, back;
  // Enhance -> the weapon -> Select: no enhancers, the focus on Back.
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(empty);
  vorn_keys({ALLEGRO_KEY_ENTER});
  vorn_grab_rows(back);
  vorn_keys({ALLEGRO_KEY_ESCAPE});
  run_workshop();
  EXPECT_NE(empty[13].find("You don't have any enhancers!"), std::string::npos);
  EXPECT_NE(back[23].find("Enhance"), std::string::npos);  // the main menu, not the weapon list
  EXPECT_EQ(vorn().sub_state, VORN_SUB_GAME_MENU);

  // A second session, now without weapons: Right and Enter open Repair, and after the capture
  // Enter takes Back from the empty list.
  vorn().holdings.weapons.clear();
  vorn_keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER});
  // The vector from the first session is used again, so the check of row 13 relies on this capture
  // replacing the old rows instead of adding to them.
  vorn_grab_rows(empty);
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE});
  run_workshop();
  EXPECT_NE(empty[13].find("You don't have any weapons!"), std::string::npos);
}

// After an apply the weapons list shows the weapon's enhancer slot coloured,
// not the black of the picture made before it was enhanced.
TEST_F(VornScreens, WorkshopWeaponPictureIsColouredAnewAfterAnApply) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(BROAD_SWORD, 2, 3)};
  s.holdings.enhancers = {vorn_fixture_enhancer(VORN_ENH_DEATH, 3)};  // the sparkle style
  // The -1 can't come out of a count, so a capture that never ran fails the comparisons at the
  // end.
  int before = -1, after = -1, slots = 0;
  auto black_slots = [&slots](int& out) {
    harness_then([&slots, &out] {
      // Cells holding character 5 in the weapon's template are its enhancer slots. The capture
      // counts them and how many of the matching screen cells have a black foreground.
      const T_GLYX_TEXTGRID* templates = vorn_resident().weapon_templates;
      const int32_t was = templates->page;
      const_cast<T_GLYX_TEXTGRID*>(templates)->set_page(BROAD_SWORD);
      out = 0;
      slots = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
          if (grid_get_char(templates, x, y) == 5) {
            ++slots;
            out += harness_fg(30 + x, 18 + y) == 0u;  // the one frame of a lone entry stands at column 29
          }
      // The template grid is shared with the running screen, so the page found on entry is put
      // back before the screen goes on drawing.
      const_cast<T_GLYX_TEXTGRID*>(templates)->set_page(was);
    });
  };
  // The list has to be shown once before the apply; otherwise there is no earlier picture that
  // could wrongly be kept.
  vorn_keys({ALLEGRO_KEY_ENTER});
  black_slots(before);
  // In order: pick the weapon, Left and Enter for Select, pick the enhancer, Left and Enter to
  // apply it.
  vorn_keys(
      {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  vorn_keys({ALLEGRO_KEY_SPACE});
  vorn_keys({ALLEGRO_KEY_ENTER});  // Enhance: the weapons list again
  black_slots(after);
  vorn_keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  run_workshop();
  ASSERT_EQ(s.holdings.weapons[0].enhancer, VORN_ENH_DEATH);
  // With no slot cells at all, the two counts below would match trivially at 0.
  ASSERT_GT(slots, 0);
  EXPECT_EQ(before, slots);
  EXPECT_EQ(after, 0);
}
