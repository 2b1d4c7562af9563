// The arena's message lines word for word, and lines cut at 80 columns.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/grid_draw.h"
#include "games/arenarch/vorn_arena_messages.h"

namespace {

// Turns exchange reports into message lines and compares them with the full sentences. Fighter 0,
// Rex, acts and fighter 1, Mora, defends; each case fills in only the report fields that its
// sentence depends on. An exchange gives three lines, for attack, defence and damage, while
// end-of-turn events give one line each. The last test prints both kinds onto a grid to check
// which rows they may touch.
T_VORN_BATTLE& battle() {
  // One battle serves all the tests in turn. The names are written again on every call, which
  // undoes the long names that one test puts in.
  static T_VORN_BATTLE b;
  std::snprintf(b.roster[0].name, sizeof b.roster[0].name, "Rex");
  std::snprintf(b.roster[1].name, sizeof b.roster[1].name, "Mora");
  // Shield 1 is the Buckler named in the expected block line.
  b.roster[1].shield = 1;
  return b;
}

T_VORN_EXCHANGE_REPORT report() {
  T_VORN_EXCHANGE_REPORT r{};
  r.actor = 0;
  r.defender = 1;
  // -1 marks a message that was not given, and its line must then come out empty. Zero would not
  // do, since defence_message 0 is the miss.
  r.fumble = -1;
  r.defence = -1;
  r.attack_message = -1;
  r.defence_message = -1;
  r.damage_message = -1;
  r.one_hit_move = -1;
  return r;
}

}  // namespace

TEST(VornArenaMessages, LinesWordForWord) {
  struct Case {
    void (*set)(T_VORN_EXCHANGE_REPORT&);
    const char *attack, *defence, *damage;
  } cases[] = {
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.attack_message = 4;
         r.defence_message = 0;
       },
       "Rex attacks Mora...", "It's a miss!", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) { r.attack_message = 2; }, "Rex misses a turn trying to get back up...", "", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_message = 1;
         // Defence message 1 takes its words from fumble: 20 breaks the weapon and 21 is a slip.
         // infinity_spared then changes how the broken line ends.
         r.fumble = 20;
         r.infinity_spared = 1;
       },
       "", "Broken! Fortunately, their weapon is protected from wear!", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_message = 1;
         r.fumble = 21;
       },
       "", "Slip! They'll need a turn to get themselves back up!", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_message = 8;
         // Defence message 8 is worded by the defence index together with its outcome: index 0
         // that held names the shield.
         r.defence = 0;
         r.defence_held = 1;
       },
       "", "Mora blocks the attack with their Buckler!", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_message = 8;
         r.defence = 0;
         // The same defence without defence_held, but with a broken shield, gives the failed block
         // instead.
         r.shield_broke = 1;
       },
       "", "Mora tries to block, but their shield breaks!", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_message = 8;
         r.defence = 1;
         r.defence_held = 1;
         r.weapon_damaged = 1;
       },
       "", "Mora blocks the attack, but damages their weapon!", ""},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.defence_message = 8;
         r.defence = 4;
         // One report can fill two lines: the failed dodge goes into the defence line, while the
         // hit, with its 12 points and the poison, goes into the damage line.
         r.damage_message = 3;
         r.damage = 12;
       },
       "", "Mora attempts to dodge, but gets hit!", "Mora takes 12 points of damage... and gets poisoned!"},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 8;
         // As with the sounds, message 8 needs enhancer_out and message 10 needs one_hit_move to
         // complete the sentence.
         r.enhancer_out = VORN_OUT_ICE;
       },
       "", "", "Mora is frozen solid by an ice enhancement!"},
      {[](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 9; }, "", "", "The white weapon incinerates Mora!"},
      {[](T_VORN_EXCHANGE_REPORT& r) {
         r.damage_message = 10;
         r.one_hit_move = 16;
       },
       "", "", "Mora has their head lopped off!"},
      {[](T_VORN_EXCHANGE_REPORT& r) { r.damage_message = 11; }, "", "", "Mora is protected by their Mithril weapon!"},
  };
  for (const Case& c : cases) {
    T_VORN_EXCHANGE_REPORT r = report();
    c.set(r);
    char lines[3][VORN_MESSAGE_BYTES];
    vorn_exchange_lines(r, battle(), lines);
    EXPECT_STREQ(lines[0], c.attack);
    EXPECT_STREQ(lines[1], c.defence);
    EXPECT_STREQ(lines[2], c.damage);
  }
}

TEST(VornArenaMessages, LongNamesAreCutAtTheScreensEdge) {
  T_VORN_BATTLE& b = battle();
  // The last byte stays untouched as the terminator, so each name is as long as its field allows.
  std::memset(b.roster[0].name, 'A', sizeof b.roster[0].name - 1);
  std::memset(b.roster[1].name, 'B', sizeof b.roster[1].name - 1);
  T_VORN_EXCHANGE_REPORT r = report();
  r.attack_message = 7;
  r.move = 14;
  char lines[3][VORN_MESSAGE_BYTES];
  vorn_exchange_lines(r, b, lines);
  // The grid is 80 columns wide, so a longer line would not fit on its row.
  EXPECT_LE(std::strlen(lines[0]), 80u);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // cut must come off the end and leave the actor's name and the verb whole.
  EXPECT_EQ(std::string(lines[0]).rfind(std::string(sizeof b.roster[0].name - 1, 'A') + " counters ", 0), 0u);
}

TEST(VornArenaMessages, EndOfTurnLines) {
  T_VORN_EXCHANGE_REPORT r = report();
  // eot_codes and eot_hp run side by side, and eot_count says how many entries of them are valid.
  r.eot_count = 3;
  r.eot_codes[0] = VORN_EOT_POISON;
  r.eot_hp[0] = 4;
  r.eot_codes[1] = VORN_EOT_FIRE_OUT;
  r.eot_hp[1] = 2;
  r.eot_codes[2] = VORN_EOT_BURN_FAINT;
  r.eot_hp[2] = 9;
  T_VORN_BATTLE& b = battle();
  std::snprintf(b.roster[0].name, sizeof b.roster[0].name, "Rex");
  char line[VORN_MESSAGE_BYTES];
  vorn_end_of_turn_line(r, b, 0, line);
  EXPECT_STREQ(line, "Rex loses 4 HP due to poison!");
  vorn_end_of_turn_line(r, b, 1, line);
  EXPECT_STREQ(line, "Rex finally puts the fire out! ...but loses another 2 HP!");
  vorn_end_of_turn_line(r, b, 2, line);
  EXPECT_STREQ(line, "Rex is on fire, loses 9 HP, and faints!");
  // Index 3 equals the count, so there is no such event. The buffer still holds the previous
  // sentence, and the call must empty it rather than leave it.
  vorn_end_of_turn_line(r, b, 3, line);
  EXPECT_STREQ(line, "");
}

TEST(VornArenaMessages, EveryEndOfTurnEventGetsItsRow) {
  T_VORN_BATTLE& b = battle();
  std::snprintf(b.roster[0].name, sizeof b.roster[0].name, "Rex");
  T_VORN_EXCHANGE_REPORT r = report();
  // Both kinds of message are present in one report, so the flag passed to the print call alone
  // decides which is shown.
  r.attack_message = 4;
  const int32_t codes[5] = {VORN_EOT_WEAR, VORN_EOT_POISON, VORN_EOT_FIRE_OUT, VORN_EOT_SIGHT, VORN_EOT_SPEED};
  for (int32_t n = 0; n < 5; ++n) {
    r.eot_codes[n] = codes[n];
    // Every event gets 3 HP, but only the poison and fire lines mention it; wear, sight and speed
    // have no use for it.
    r.eot_hp[n] = 3;
  }
  r.eot_count = 5;
  T_GLYX_TEXTGRID g;
  g.create(80, 50, 1);
  const auto row = [&g](int32_t y) {
    std::string s;
    for (int32_t x = 0; x < 80; ++x) s += static_cast<char>(grid_get_char(&g, x, y));
    // On a row of spaces the search returns npos, and adding 1 wraps that to 0, so a blank row
    // reads as an empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  };
  // Filling with '#' tells a row that was blanked from one that was never touched.
  grid_clear(&g, '#', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));
  vorn_print_arena_messages(&g, r, b, true);
  EXPECT_EQ(row(43), std::string(80, '#'));
  // Five events fill rows 44 to 48 in the order of their codes, and the rows on either side keep
  // their '#'.
  EXPECT_EQ(row(44), "Rex notices their weapon has worn down a bit.");
  EXPECT_EQ(row(45), "Rex loses 3 HP due to poison!");
  EXPECT_EQ(row(46), "Rex finally puts the fire out! ...but loses another 3 HP!");
  EXPECT_EQ(row(47), "Rex can finally see again!");
  EXPECT_EQ(row(48), "Rex returns to normal speed!");
  EXPECT_EQ(row(49), std::string(80, '#'));

  // The exchange's lines keep to rows 44 to 46: the reel is below them.
  grid_clear(&g, '#', al_map_rgb(255, 255, 255), al_map_rgb(0, 0, 0));
  vorn_print_arena_messages(&g, r, b, false);
  EXPECT_EQ(row(44), "Rex attacks Mora...");
  // A line without a message still clears its row, so text from an earlier exchange can't linger.
  EXPECT_EQ(row(45), "");
  EXPECT_EQ(row(46), "");
  EXPECT_EQ(row(47), std::string(80, '#'));
}
