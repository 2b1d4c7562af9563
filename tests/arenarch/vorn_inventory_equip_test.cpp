// The inventory and the equip screen on the harness, and the inventory's
// summary figures on their own.
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_inventory.h"
#include "vorn_shop_fixture.h"

namespace {

// Checks the sums of vorn_inventory_summary directly, then walks the inventory and equip screens
// with scripted keys. A test fills the holdings and the player's weapon_index, queues keys mixed
// with calls that copy the screen's text rows, and runs the screen once; the rows are filled only
// during that run, so they are examined after it. The key sequences depend on where the selection
// stands, so a key added or taken out shifts the meaning of those behind it.
constexpr int32_t CLAYMORE = 6;  // two-handed

// The sub-state is set before the screen starts, so a change made by the screen on leaving can be
// told from the starting value.
void run(void (*screen)(), int32_t sub_state) {
  vorn().sub_state = sub_state;
  harness_run(screen);
}

}  // namespace

TEST(VornInventorySummary, FiguresOfAFixtureCareerAndSumsPastThe32BitRange) {
  vorn_reset_state();
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3), vorn_fixture_weapon(2, 3, 2)};
  s.holdings.enhancers = {vorn_fixture_enhancer(VORN_ENH_ICE, 1)};
  s.block.ingots[1] = 3;
  s.block.ingots[5] = 2;
  T_VORN_INVENTORY_SUMMARY f = vorn_inventory_summary();
  EXPECT_EQ(f.weapons, 2);
  EXPECT_EQ(f.enhancers, 1);
  EXPECT_EQ(f.ingots, 5);
  EXPECT_EQ(f.stars, 0);
  EXPECT_EQ(f.star_value, 0);
  // Ingots count by the piece, not by the material: 2 weapons + 1 enhancer + (3 + 2) ingots = 8.
  EXPECT_EQ(f.items, 8);
  EXPECT_EQ(f.weapon_value, s.holdings.weapons[0].price + s.holdings.weapons[1].price);
  // An ingot is worth its material's price_pct, taken once per piece.
  EXPECT_EQ(f.ingot_value, 3 * VORN_MATERIALS[1].price_pct + 2 * VORN_MATERIALS[5].price_pct);
  EXPECT_EQ(f.total_value, f.weapon_value + f.enhancer_value + f.ingot_value);
  s.block.stars[7] = 2;
  EXPECT_EQ(vorn_inventory_summary().star_value, 2 * VORN_STARS[7].value);

  T_VORN_WEAPON dear;
  dear.price = 4727500;
  // 500 weapons at 4,727,500 make 2,363,750,000, above the 32-bit limit of 2,147,483,647. The
  // summary keeps the full 64-bit sum and only vorn_inventory_shown cuts it to the limit. The cast
  // in the expectation keeps the product from overflowing int.
  s.holdings.weapons.assign(500, dear);
  f = vorn_inventory_summary();
  EXPECT_EQ(f.weapon_value, int64_t(500) * 4727500);
  EXPECT_EQ(vorn_inventory_shown(f.weapon_value), 2147483647);
  EXPECT_EQ(vorn_inventory_shown(f.total_value), 2147483647);
  EXPECT_EQ(vorn_inventory_shown(1234), 1234);
}

TEST_F(VornScreens, InventorySummaryTabsAndDetails) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3), vorn_fixture_weapon(2, 3, 3)};
  s.player.weapon_index = 0;
  s.block.ingots[2] = 4;
  std::vector<std::string> summary, weapons, details, ingots, stars;
  unsigned bottom_after_up = 0;
  harness_wait(2);
  vorn_grab_rows(summary);
  vorn_keys({ALLEGRO_KEY_ENTER});  // Weapons
  vorn_grab_rows(weapons);
  vorn_keys({ALLEGRO_KEY_ENTER});  // the equipped weapon's details
  vorn_grab_rows(details);
  // The first Escape closes the details, the second leaves the weapon list for the row of tabs.
  vorn_keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  vorn_keys(
      {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});  // Ingots; confirm opens nothing
  vorn_grab_rows(ingots);
  vorn_keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_UP});  // the empty Stars tab
  vorn_grab_rows(stars);
  harness_then([&] { bottom_after_up = harness_bg(33, 45); });
  // Enter acts on the bottom button, which takes the selection back to the tabs, and Escape then
  // leaves the screen.
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE});
  run(vorn_inventory_screen, VORN_SUB_INVENTORY);
  // The figures are right-aligned in five columns from column 36, so the leading spaces belong to
  // the expected text.
  const std::string count = summary[23].substr(36, 5), zero = summary[29].substr(36, 5);
  EXPECT_EQ(count, "    2");
  EXPECT_EQ(summary[27].substr(36, 5), "    4");
  EXPECT_EQ(zero, "    0");
  // The item total: 2 weapons and 4 ingots.
  EXPECT_EQ(summary[33].substr(36, 5), "    6");
  EXPECT_NE(weapons[17].find(" Equipped "), std::string::npos);
  EXPECT_NE(details[17].find(" Equipped "), std::string::npos);
  EXPECT_TRUE(vorn_rows_have(details, "Dagger"));
  EXPECT_TRUE(vorn_rows_have(ingots, std::string(VORN_MATERIALS[2].name) + " Ingot"));
  EXPECT_TRUE(vorn_rows_have(ingots, "cr/each"));
  EXPECT_NE(stars[13].find("You don't have any stars!"), std::string::npos);
  EXPECT_EQ(bottom_after_up, 0xAB0000u);  // Up does nothing on an empty tab
  EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
}

TEST_F(VornScreens, EquipWithoutWeaponsShowsTheEmptySlot) {
  vorn_load_data();
  vorn_fixture_career(0);
  std::vector<std::string> list;
  unsigned slot = 0, empty_slot = 0, bottom = 0;
  harness_wait(2);
  harness_then([&] {
    slot = harness_fg(20, 24);
    // The expected colour comes from the shield sheet itself. Cell reads use the grid's current
    // page, so page 0 has to be chosen first.
    T_GLYX_TEXTGRID* shields = vorn_resident().shields;
    shields->set_page(0);
    empty_slot = harness_rgb(grid_get_fg(shields, 5, 6));
  });
  vorn_keys({ALLEGRO_KEY_ENTER});
  vorn_grab_rows(list);
  harness_then([&] { bottom = harness_bg(33, 45); });
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE});
  run(vorn_equip_screen, VORN_SUB_EQUIP);
  EXPECT_EQ(slot, empty_slot);
  EXPECT_NE(list[13].find("You don't have any weapons!"), std::string::npos);
  EXPECT_EQ(bottom, 0xAB0000u);
}

TEST_F(VornScreens, EquipChoosesAnotherWeaponAndRefusesTheEquippedOne) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3), vorn_fixture_weapon(2, 3, 3)};
  s.player.weapon_index = 0;
  // Needed after setting weapon_index by hand: player.weapon and two_handed are held apart from
  // the list and follow it through this call.
  s.player.refresh_equipped_weapon();
  std::vector<std::string> same, other;
  unsigned first = 0;
  // Enter opens the list, Enter picks the equipped weapon, and Left tries to reach the Equip
  // button, which must refuse the selection.
  vorn_keys({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT});  // the equipped one
  vorn_grab_rows(same);
  harness_then([&] { first = harness_bg(21, 45); });
  vorn_keys({ALLEGRO_KEY_ENTER});  // Back to the list
  vorn_keys({ALLEGRO_KEY_RIGHT});
  // Gives the list time to move to the second weapon before it is confirmed.
  harness_wait(30);
  vorn_keys({ALLEGRO_KEY_ENTER});
  vorn_grab_rows(other);
  vorn_keys({ALLEGRO_KEY_ENTER});  // Equip!
  vorn_keys({ALLEGRO_KEY_ESCAPE});
  run(vorn_equip_screen, VORN_SUB_EQUIP);
  EXPECT_NE(same[41].find("You have already equipped this weapon!"), std::string::npos);
  EXPECT_NE(first, 0xAB0000u);
  EXPECT_NE(other[41].find("Equip this weapon and bring it into battle?"), std::string::npos);
  EXPECT_EQ(s.player.weapon_index, 1);
  // The index alone is not enough; the player's own weapon record must have been refreshed to type
  // 2 as well.
  EXPECT_EQ(s.player.weapon.type, 2);
}

TEST_F(VornScreens, EquipShieldBesideATwoHandedWeaponAndAStaleIndex) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(CLAYMORE, 0, 3)};
  s.player.weapon_index = 0;
  s.player.refresh_equipped_weapon();
  // The messages checked below depend on this flag, so the test stops if the chosen type is not
  // two-handed.
  ASSERT_EQ(s.player.two_handed, 1);
  std::vector<std::string> main_view, shields, after;
  harness_wait(2);
  vorn_grab_rows(main_view);
  vorn_keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(shields);
  vorn_keys({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_RIGHT});
  harness_wait(30);
  vorn_keys({ALLEGRO_KEY_ENTER});
  vorn_grab_rows(after);
  vorn_keys({ALLEGRO_KEY_ESCAPE});
  run(vorn_equip_screen, VORN_SUB_EQUIP);
  EXPECT_NE(main_view[41].find("Two-Handed Weapon is Equipped"), std::string::npos);
  EXPECT_NE(shields[8].find("Select a Shield to Prep when Using a One-Handed Weapon"), std::string::npos);
  EXPECT_NE(shields[13].find(VORN_SHIELDS[0].name), std::string::npos);
  // Two moves from shield 0 give shield 2. The choice is stored even though the two-handed weapon
  // keeps it out of use, and the notice stays.
  EXPECT_EQ(s.player.shield, 2);
  EXPECT_NE(after[41].find("Two-Handed Weapon is Equipped"), std::string::npos);

  // An index past the list (after a sale): the list starts at its first weapon.
  s.holdings.weapons.push_back(vorn_fixture_weapon(2, 3, 3));
  // Only indices 0 and 1 exist now. The second weapon makes the check meaningful, since the list
  // could also have opened on that one.
  s.player.weapon_index = 7;
  std::vector<std::string> list;
  vorn_keys({ALLEGRO_KEY_ENTER});
  vorn_grab_rows(list);
  vorn_keys({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  run(vorn_equip_screen, VORN_SUB_EQUIP);
  EXPECT_NE(list[13].find("Claymore"), std::string::npos);
}
