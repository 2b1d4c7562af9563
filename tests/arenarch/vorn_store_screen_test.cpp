// The store on the harness: trades from the main menu and back, the
// confirmation's judgement, the one-per-confirm trades and the notices.
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/format.h"
#include "vorn_shop_fixture.h"

namespace {

// Plays whole store visits from a key script and then checks the holdings, the money and the count
// of trade sounds. A test stocks the player and the shelves through vorn(), queues keys with
// tap_all and screen reads with vorn_grab_rows, and calls run_store last, since that is what plays
// the queue. The rows read along the way are therefore empty until run_store returns. Expected
// money comes from the game's own price functions, not from fixed numbers.
void run_store() {
  vorn().sub_state = VORN_SUB_STORE;
  harness_run(vorn_store_screen);
}

// The wait after the last key lets the screen redraw, so a read queued next sees the result of the
// whole sequence.
void tap_all(std::initializer_list<int> keys) {
  for (int key : keys) vorn_tap(key);
  harness_wait(2);
}

}  // namespace

TEST_F(VornScreens, StoreBuysAWeaponThenSellsOneBackWithOneTradeSoundEach) {
  vorn_load_data();
  vorn_fixture_career(5000);
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3), vorn_fixture_weapon(1, 1, 3)};
  // The second weapon is in hand and the first gets sold, so the index must drop from 1 to 0 for
  // the same weapon to stay in hand.
  s.player.weapon_index = 1;
  s.holdings.cheap = {vorn_fixture_weapon(2, 0, 3)};
  const int32_t price = s.holdings.cheap[0].price;
  // If the weapon cost more than the player has, the purchase below would be refused and the later
  // checks would mean nothing.
  ASSERT_LE(price, 5000);
  std::vector<std::string> confirm, bought;
  tap_all({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});  // Buy, Cheap Weapons, the weapon
  vorn_grab_rows(confirm);
  // The confirmation opens with the focus on going back, so Left is needed to reach the trade
  // before Enter.
  tap_all({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(bought);
  tap_all({ALLEGRO_KEY_SPACE});
  // Back out to the main menu, then Sell -> Weapons -> the first weapon.
  tap_all({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER,
           ALLEGRO_KEY_ENTER});
  std::vector<std::string> sell;
  vorn_grab_rows(sell);
  tap_all({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  tap_all({ALLEGRO_KEY_SPACE});  // the message box waits for any input
  tap_all({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  run_store();
  EXPECT_TRUE(vorn_rows_have(confirm, "Buying - Cheap Weapons"));
  EXPECT_TRUE(vorn_rows_have(confirm, "You can afford this weapon!"));
  EXPECT_TRUE(vorn_rows_have(bought, "You bought a new weapon!"));
  EXPECT_NE(sell[45].find("Sell"), std::string::npos);
  // The sold weapon has left the holdings by now, so its price comes from an identical one built
  // by the fixture.
  const int32_t sold = vorn_weapon_trade_price(vorn_fixture_weapon(0, 0, 3).price, true, false);
  EXPECT_EQ(s.block.money, 5000 - price + sold);
  EXPECT_EQ(s.holdings.weapons.size(), 2u);  // two, one bought, one sold
  EXPECT_EQ(s.player.weapon_index, 0);       // the sold one stood before it
  EXPECT_EQ(s.player.weapon.type, 1);
  // The purchase emptied the shelves, so the one weapon left is the one just sold. It may land on
  // either shelf, so the two are counted together.
  EXPECT_EQ(s.holdings.cheap.size() + s.holdings.standard.size(), 1u);
  // One sound for the purchase and one for the sale.
  EXPECT_EQ(vorn_sound_plays(16), 2);
  EXPECT_EQ(s.sub_state, VORN_SUB_GAME_MENU);
}

TEST_F(VornScreens, StoreConfirmationRefusesWhatItCannotSellOrTheBuyerCannotAfford) {
  vorn_load_data();
  // Ten credits are far below the rare weapon's price, and the single weapon owned cannot be sold.
  // Both confirmations must therefore refuse.
  vorn_fixture_career(10);
  T_VORN_STATE& s = vorn();
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3)};
  s.player.weapon_index = 0;
  s.holdings.rare = {vorn_fixture_weapon(10, 8, 4)};
  // Rare weapons are bought at a surcharge, which the last argument turns on. The screen must show
  // this price and not the weapon's plain one.
  const int32_t surcharged = vorn_weapon_trade_price(s.holdings.rare[0].price, false, true);
  std::vector<std::string> rare, only;
  unsigned first_bg = 0;
  // Buy -> Rare Weapons -> the weapon; Left does nothing, Enter goes back.
  tap_all(
      {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT});
  vorn_grab_rows(rare);
  // Read after Left was pressed. If the focus had moved, this cell of the first choice would have
  // the highlight colour 0xAB0000.
  harness_then([&] { first_bg = harness_bg(21, 45); });
  // Enter acts on the choice still in focus, which goes back without trading.
  tap_all({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  // Sell -> Weapons -> the only weapon.
  tap_all({ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_LEFT});
  vorn_grab_rows(only);
  tap_all({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  run_store();
  EXPECT_TRUE(vorn_rows_have(rare, "Buying - Rare Weapons"));
  EXPECT_TRUE(vorn_rows_have(rare, "This weapon is way out of your price range!"));
  EXPECT_NE(rare[13].find(std::string(format_thousands(surcharged)) + " cr"), std::string::npos);
  EXPECT_NE(first_bg, 0xAB0000u);  // the first choice cannot be reached
  EXPECT_TRUE(vorn_rows_have(only, "You cannot sell your only weapon!"));
  // Neither refusal may change anything: both weapons stay where they were, the money stays at 10
  // and no trade sound is heard.
  EXPECT_EQ(s.holdings.weapons.size(), 1u);
  EXPECT_EQ(s.holdings.rare.size(), 1u);
  EXPECT_EQ(s.block.money, 10);
  EXPECT_EQ(vorn_sound_plays(16), 0);
}

TEST_F(VornScreens, StoreIngotsAndStarsTradeOnePerConfirmAndTheLastBoxStays) {
  vorn_load_data();
  vorn_fixture_career(100000);
  T_VORN_STATE& s = vorn();
  // Two ingots in stock and one star owned, with more confirms queued than there are items, so the
  // counts must stop at 0.
  s.block.store_ingots[3] = 2;
  s.block.stars[0] = 1;
  std::vector<std::string> no_weapon, emptied;
  // Buy -> Ingots without any weapon: the notice, and nothing bought.
  tap_all(
      {ALLEGRO_KEY_ENTER, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(no_weapon);
  // Done inside the script, after the notice has been read, so the weapon appears while the store
  // is still open and the same section starts to sell.
  harness_then([] { vorn().holdings.weapons = {vorn_fixture_weapon(0, 0, 3)}; });
  // Three Enters meet a stock of two. Two ingots change hands and the count stops at x0.
  tap_all({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(emptied);
  // Back, Sell -> Stars -> the star, twice.
  tap_all({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_UP, ALLEGRO_KEY_UP,
           ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE,
           ALLEGRO_KEY_ESCAPE});
  run_store();
  const int32_t each = vorn_ingot_trade_price(3, false);
  EXPECT_TRUE(vorn_rows_have(no_weapon, "You must own at least one weapon before you can buy ingots!"));
  EXPECT_TRUE(vorn_rows_have(no_weapon, std::string("You currently do not have any ") + VORN_MATERIALS[3].name));
  EXPECT_EQ(s.block.ingots[3], 2);
  EXPECT_EQ(s.block.store_ingots[3], 0);
  EXPECT_TRUE(vorn_rows_have(emptied, "x0"));  // the box stays with a count of 0
  EXPECT_TRUE(vorn_rows_have(emptied, std::string("You currently have 2 ") + VORN_MATERIALS[3].name + " Ingots"));
  EXPECT_EQ(s.block.stars[0], 0);
  // Two ingots bought at the single price, and one star sold for its full value.
  EXPECT_EQ(s.block.money, 100000 - 2 * each + VORN_STARS[0].value);
  // Two ingots and one star make three trades. Enters that traded nothing stay silent.
  EXPECT_EQ(vorn_sound_plays(16), 3);
}

// Opens six sections with nothing in them. No case can trade, so the state set up once serves all
// six runs.
TEST_F(VornScreens, StoreSectionsSayWhenTheyAreEmpty) {
  vorn_load_data();
  vorn_fixture_career(0);
  struct Case {
    bool sell;
    int downs;
    const char* title;
    const char* text;
  } cases[] = {{false, 0, "Buying - Cheap Weapons", "Sorry! There's nothing available in this section!"},
               {false, 4, "Buying - Enhancers", "Sorry! There's nothing available in this section!"},
               {true, 0, "Selling - Weapons", "You have no weapons to sell!"},
               {true, 1, "Selling - Ingots", "You have no ingots to sell!"},
               {true, 2, "Selling - Enhancers", "You have no enhancers to sell!"},
               {true, 3, "Selling - Stars", "You have no stars to sell!"}};
  for (const Case& c : cases) {
    std::vector<std::string> rows;
    unsigned bottom = 0;
    // The main menu starts on Buy, and Right moves to Sell.
    if (c.sell) vorn_tap(ALLEGRO_KEY_RIGHT);
    vorn_tap(ALLEGRO_KEY_ENTER);
    // Counts the steps down from the first section: 4 reaches Enhancers under Buy, while 2 reaches
    // it under Sell, where the weapons have a single entry.
    for (int i = 0; i < c.downs; ++i) vorn_tap(ALLEGRO_KEY_DOWN);
    tap_all({ALLEGRO_KEY_ENTER});
    vorn_grab_rows(rows);
    harness_then([&] { bottom = harness_bg(33, 45); });
    // Enter leaves the empty section through Back, and the two Escapes close the section menu and
    // the store.
    tap_all({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
    run_store();
    EXPECT_NE(rows[8].find(c.title), std::string::npos) << c.title;
    EXPECT_NE(rows[13].find(c.text), std::string::npos) << c.title;
    EXPECT_EQ(bottom, 0xAB0000u) << c.title;  // the focus is on Back
  }
}

TEST_F(VornScreens, StoreEnhancerAndIngotTradesFromTheMenus) {
  vorn_load_data();
  vorn_fixture_career(0);
  T_VORN_STATE& s = vorn();
  s.block.money = 50000;
  s.holdings.weapons = {vorn_fixture_weapon(0, 0, 3)};
  s.holdings.store_enhancers = {vorn_fixture_enhancer(VORN_ENH_POWER, 0)};
  s.block.ingots[1] = 1;
  // Both prices are worked out before the run, while the enhancer is still on the shelf.
  const int32_t buy = vorn_trade_price(s.holdings.store_enhancers[0].price, false);
  const int32_t sell = vorn_trade_price(s.holdings.store_enhancers[0].price, true);
  // The Buy menu wraps: two Ups from its first entry reach Enhancers, which is four Downs away.
  std::vector<std::string> bought, sold;
  // Buy -> Enhancers -> the enhancer -> Buy.
  tap_all({ALLEGRO_KEY_ENTER, ALLEGRO_KEY_UP, ALLEGRO_KEY_UP, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});
  tap_all({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(bought);
  tap_all({ALLEGRO_KEY_SPACE});
  // Two Escapes lead back from the section to the main menu, where Right can switch to Sell.
  tap_all({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  // Sell -> Enhancers -> the enhancer -> Sell; then Sell -> Ingots -> the ingot.
  tap_all(
      {ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_DOWN, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});
  tap_all({ALLEGRO_KEY_LEFT, ALLEGRO_KEY_ENTER});
  vorn_grab_rows(sold);
  tap_all({ALLEGRO_KEY_SPACE});
  // The Sell menu keeps its place on Enhancers, so one Up is enough to reach Ingots.
  tap_all({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_UP, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER});
  tap_all({ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ESCAPE});
  run_store();
  EXPECT_TRUE(vorn_rows_have(bought, "You bought a new enhancer!"));
  EXPECT_TRUE(vorn_rows_have(sold, "You sold an enhancer!"));
  // The enhancer went to the player and back, so the shelf again holds one and the player none.
  EXPECT_EQ(s.holdings.store_enhancers.size(), 1u);
  EXPECT_TRUE(s.holdings.enhancers.empty());
  EXPECT_EQ(s.block.ingots[1], 0);
  EXPECT_EQ(s.block.store_ingots[1], 1);
  // Buying costs more or less than selling returns by the trade rules, so both enhancer prices
  // enter the sum, plus the sale of one ingot.
  EXPECT_EQ(s.block.money, 50000 - buy + sell + vorn_ingot_trade_price(1, true));
  EXPECT_EQ(vorn_sound_plays(16), 3);
}
