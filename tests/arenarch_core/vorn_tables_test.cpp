/*
 * Checks the constant game tables in two ways. The first tests walk whole tables and hold them to
 * rules: move numbers in range, modifier values that fit their code, joined names that fit their
 * buffer, and brackets whose arithmetic reaches the final. The last test pins single cells, so
 * that a shifted row or column shows up. The tests only read the tables and touch no career state,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/arenarch/core/vorn_tables.h"

TEST(VornTables, MoveTablesHold36MovesWithOneOfEachFumble) {
  for (int t = 0; t < VORN_WEAPON_TYPE_COUNT; ++t) {
    int fumbles[3] = {};
    for (int m : VORN_WEAPON_TYPES[t].moves) {
      ASSERT_GE(m, 0) << VORN_WEAPON_TYPES[t].name;
      ASSERT_LT(m, VORN_MOVE_COUNT) << VORN_WEAPON_TYPES[t].name;
      // Moves 19 to 21 are the fumbles, so move 20 is counted in fumbles[1]. The array has room
      // for these three only, so the index holds while VORN_MOVE_COUNT is at most 22; the ASSERT
      // above leaves the test before a larger move number gets here.
      if (m >= 19) ++fumbles[m - 19];
    }
    EXPECT_EQ(fumbles[0], 1) << VORN_WEAPON_TYPES[t].name;
    EXPECT_EQ(fumbles[1], 1) << VORN_WEAPON_TYPES[t].name;
    EXPECT_EQ(fumbles[2], 1) << VORN_WEAPON_TYPES[t].name;
  }
  // Spot checks of the decoding: the Dagger starts with seven Slashes, the
  // Omnistaff with Slash, Club, Thrust, Overhead.
  EXPECT_EQ(VORN_WEAPON_TYPES[0].moves[6], 0);
  // Index 6 is the last of the seven Slashes; a different move at index 7 shows that the run stops
  // there.
  EXPECT_EQ(VORN_WEAPON_TYPES[0].moves[7], 4);
  EXPECT_EQ(VORN_WEAPON_TYPES[25].moves[1], 3);
  EXPECT_EQ(VORN_WEAPON_TYPES[25].moves[3], 5);
}

TEST(VornTables, WordModifiersAreInRangeForTheirCode) {
  // Gives the inclusive range of values for a modifier code. Codes 7 and 8 keep the 0 to 0 set at
  // the top, so their value must be 0. An unknown code gets 1 to 0, a range no number fits, so at
  // least one of the caller's two bounds checks fails.
  auto range = [](int code, int& lo, int& hi) {
    lo = 0;
    hi = 0;
    switch (code) {
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 20:
        lo = 50;
        hi = 200;
        break;
      case 7:
      case 8: break;
      case 9: hi = 3; break;
      case 10: hi = 13; break;
      case 11: hi = 25; break;
      case 12:
      case 13:
      case 14:
        lo = 1;
        hi = 1000;
        break;
      case 15: hi = 5; break;
      case 16:
        lo = 1;
        hi = 3;
        break;
      case 17:
        lo = -1;
        hi = 15;
        break;
      case 18:
      case 19: hi = 13; break;
      case 21: hi = 6; break;
      case 22:
        lo = 1;
        hi = 100;
        break;
      default:
        lo = 1;
        hi = 0;
        break;  // no such code
    }
  };
  auto check = [&](const T_VORN_NAME_WORD* words, int n) {
    for (int w = 0; w < n; ++w) {
      EXPECT_LE(words[w].joins, 1);
      EXPECT_GE(words[w].colour, 0);
      EXPECT_LE(words[w].colour, 7);
      bool ended = false;
      for (const T_VORN_MODIFIER& m : words[w].modifiers) {
        // Code 0 ends a word's list, but the loop still reads the rest of the array to catch
        // entries left behind it: codes 10, 0, 18 fail at the third.
        if (m.code == 0) {
          ended = true;
          continue;
        }
        EXPECT_FALSE(ended) << words[w].text;  // nothing after the end
        int lo, hi;
        range(m.code, lo, hi);
        EXPECT_GE(m.value, lo) << words[w].text << " code " << m.code;
        EXPECT_LE(m.value, hi) << words[w].text << " code " << m.code;
      }
    }
  };
  check(VORN_FIRST_WORDS, VORN_FIRST_WORD_COUNT);
  check(VORN_SECOND_WORDS, VORN_SECOND_WORD_COUNT);
  // Spot values: Black gives Adamantite and STR 120 %, Nemesis Stealth -2.
  EXPECT_EQ(VORN_FIRST_WORDS[2].modifiers[0].code, 10);
  EXPECT_EQ(VORN_FIRST_WORDS[2].modifiers[0].value, 7);
  EXPECT_EQ(VORN_FIRST_WORDS[2].modifiers[1].value, 120);
  EXPECT_STREQ(VORN_SECOND_WORDS[29].text, "Nemesis");
  EXPECT_EQ(VORN_SECOND_WORDS[29].modifiers[0].code, 18);
  EXPECT_EQ(VORN_SECOND_WORDS[29].modifiers[0].value, VORN_TRAIT_STEALTH);
  EXPECT_EQ(VORN_SECOND_WORDS[29].modifiers[2].value, -1);
}

TEST(VornTables, EveryWordPairMakesANameThatFits) {
  size_t longest = 0;
  std::string longest_name;
  for (const T_VORN_NAME_WORD& a : VORN_FIRST_WORDS)
    for (const T_VORN_NAME_WORD& b : VORN_SECOND_WORDS) {
      // A word that stands in both lists is not paired with itself, so such a pair does not count
      // towards the longest name.
      if (std::strcmp(a.text, b.text) == 0) continue;
      // The space is dropped only when both words have joins set; one of them alone still gives
      // two separate words.
      const std::string name = std::string(a.text) + (a.joins && b.joins ? "" : " ") + b.text;
      if (name.size() > longest) {
        longest = name.size();
        longest_name = name;
      }
    }
  // One byte of the buffer is kept for the terminating zero.
  EXPECT_LE(longest, size_t(VORN_NAME_BYTES - 1));
  // Pins the exact length as well, so that any change to the longest name is noticed; the message
  // shows which pair made it.
  EXPECT_EQ(longest, 19u) << longest_name;
}

TEST(VornTables, BracketRowsEndAtTheirFinal) {
  int rows = 0;
  // Set g holds the brackets for groups of g + 2. Each round before the final must split into full
  // groups and loses out_per_group from each of them. With 16 fighters, groups of 4, 2 out per
  // group and 3 rounds, the loop runs twice: 16 - 8 = 8, then 8 - 4 = 4, which must equal
  // final_size.
  for (int g = 0; g < VORN_BRACKET_SETS; ++g)
    for (const T_VORN_BRACKET_SHAPE& s : VORN_BRACKETS[g]) {
      // A chance of 0 marks an unused row, which has no bracket to check.
      if (s.chance == 0) continue;
      ++rows;
      const int size = g + 2;
      int f = s.fighters;
      for (int r = 1; r < s.rounds; ++r) {
        ASSERT_EQ(f % size, 0) << "group " << size << " fighters " << s.fighters;
        f -= f / size * s.out_per_group;
      }
      EXPECT_EQ(f, s.final_size) << "group " << size << " fighters " << s.fighters;
    }
  // Without this count the test would also pass if every row were skipped.
  EXPECT_EQ(rows, 41);
}

TEST(VornTables, SpotValues) {
  EXPECT_STREQ(VORN_WEAPON_TYPES[20].name, "War Hammer");
  EXPECT_EQ(VORN_WEAPON_TYPES[20].two_handed, 1);
  EXPECT_EQ(VORN_WEAPON_TYPES[20].repair_ingots, 4);
  EXPECT_EQ(VORN_WEAPON_TYPES[15].price, 42000);
  EXPECT_EQ(VORN_MATERIALS[12].damage_pct, 250);
  EXPECT_EQ(VORN_MATERIALS[13].price_pct, 1600);
  EXPECT_EQ(VORN_ENHANCER_TYPES[12].permanent_price_pct, 400);
  EXPECT_EQ(VORN_ENHANCER_TYPES[14].animation, 3);
  EXPECT_STREQ(VORN_TRAIT_NAMES[VORN_TRAIT_STARGUIDED], "Starguided");
  EXPECT_STREQ(VORN_CONDITION_PREFIXES[3], "");
  EXPECT_EQ(VORN_CONDITION_COLOURS[1], 12);
  EXPECT_STREQ(VORN_STATE_WORDS[3], "Ashes!");
  EXPECT_EQ(VORN_MOVES[12].hit_pct, 10000);
  EXPECT_STREQ(VORN_MOVES[15].phrase, ", goes for a knockout...");
  EXPECT_EQ(VORN_STARS[5].value, 7500);
  EXPECT_STREQ(VORN_STARS[4].options[1], "- OR -");
  EXPECT_EQ(VORN_SHIELDS[4].rating, 60);
  EXPECT_EQ(std::strlen(VORN_SHIELDS[0].line), std::strlen(VORN_SHIELDS[6].line));
  EXPECT_EQ(VORN_PRIZE_MONEY[8][4][1], 100000);
  EXPECT_EQ(VORN_PRIZE_MONEY[9][0][0], 0);
  EXPECT_EQ(VORN_PRIZE_MONEY[5][5][3], 2500);
  // Rank 4 loses four fighters on day 4 and none on day 5; vorn_tournament_eliminations is held to
  // the same two numbers in the tournament tests.
  EXPECT_EQ(VORN_TOURNAMENT_ELIMINATED[4][4], 4);
  EXPECT_EQ(VORN_TOURNAMENT_ELIMINATED[4][5], 0);
  EXPECT_EQ(VORN_TOURNAMENT_POINTS[10], 1);
  EXPECT_EQ(VORN_NAMED_ODDS[3], 10);
  EXPECT_EQ(VORN_REEL_SPEED[0], 7);
  EXPECT_STREQ(VORN_AWARD_OPENINGS[10], "For participating in this tournament you receive");
  EXPECT_STREQ(VORN_NOTICES[2], "You're short so little that the shopkeeper's agreed to sell it to you!");
  EXPECT_STREQ(VORN_DEFENCES[3].name, "Parry");
  EXPECT_STREQ(VORN_SPECIALTY_WORDS[5], "Riskwit");
  EXPECT_STREQ(VORN_RANK_NAMES[5], "Champion");
  EXPECT_STREQ(VORN_CONDITION_WORDS[3], "OK");
  EXPECT_EQ(VORN_CONDITION_PRICE_PCT[1], 60);
  EXPECT_EQ(VORN_CONDITION_DAMAGE_PCT[4], 105);
  EXPECT_EQ(VORN_TOURNAMENT_DAYS[4], 5);
  EXPECT_EQ(VORN_TOURNAMENT_FIELD[1], 40);
  EXPECT_EQ(VORN_LEVEL_STAT_PCT[5], 300);
  EXPECT_STREQ(VORN_DEFENCES[5].help,
               "Rolling out of the way works very well, but will delay your next turn by a bit.");
  EXPECT_STREQ(VORN_STARS[7].caption, "(+200 Stat Points, +100 Max HP, +1 Trait)");
  // Set 4 is for groups of 6, so 36 fighters make six full groups in the first round.
  EXPECT_EQ(VORN_BRACKETS[4][10].fighters, 36);
  EXPECT_EQ(VORN_BRACKETS[1][5].chance, 0);
  EXPECT_EQ(VORN_CHAMPIONS[2].type, 20);
  EXPECT_EQ(VORN_CHAMPIONS[5].traits[VORN_TRAIT_STAVES], 2);
}
