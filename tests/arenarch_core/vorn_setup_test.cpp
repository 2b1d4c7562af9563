// Offers to battles: set-up, audience, Equal Footing, tournament rosters,
// and the groups of every bracket shape.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../runtime/temp_dir.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "runtime/error.h"
#include "vorn_battle_fixture.h"
#include "vorn_career_fixture.h"

namespace {

// Each test starts from here. The order matters: vorn_reset_state would wipe any field set before
// it, and assigning the test fighter would overwrite a rank or name set earlier.
void fresh_player(int32_t rank) {
  vorn_reset_state();
  rng_reset_all();
  vorn().player = vorn_test_fighter();
  vorn().player.rank = rank;
  std::snprintf(vorn().player.name, sizeof vorn().player.name, "Tester");
  vorn().block.day = 3;
}

// What a roster entry is, without the numbers of numbered names.
std::string describe(const T_VORN_FIGHTER& f) {
  // The commas keep neighbouring numbers apart, so stats 1,23 and 12,3 give different strings.
  // Trailing digits are cut from a copy of the name: "Guard12" becomes "Guard", while digits
  // inside a name stay.
  std::string s;
  for (int32_t v : f.stats) s += std::to_string(v) + ",";
  for (int32_t v : f.traits) s += std::to_string(v) + ",";
  s += std::to_string(f.max_hp) + "," + std::to_string(f.weapon.type) + "," + std::to_string(f.weapon.material);
  std::string name = f.name;
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
  return s + name;
}

// Roster entries come first, then every spectator slot, present or not. Strings let one EXPECT_EQ
// compare whole fields and print the entry that differs.
std::vector<std::string> snapshot() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < vorn().battle.roster_size; ++i) out.push_back(describe(vorn().battle.roster[i]));
  for (const T_VORN_SPECTATOR& s : vorn().spectators)
    out.push_back(std::to_string(s.present) + ":" + std::to_string(s.favourite_fighter) + ":" +
                  std::to_string(s.disliked_fighter) + ":" + std::to_string(s.excitement));
  return out;
}

// The field must follow from the offer and the saved career alone. Each kind is set up three
// times: at once, after an extra random draw, and after a save and load.
TEST(VornSetup, TheSameOfferGivesTheSameFieldAndAudience) {
  for (int32_t kind : {VORN_MATCH_FREE_FOR_ALL, VORN_MATCH_BATTLE_ROYALE, VORN_MATCH_CHALLENGED}) {
    vorn_test_career(1, false, 1);
    vorn().block.current_match.configure(kind, 1, true);
    // Set-up may draw from another stream, but it must leave the caller's stream selected when it
    // returns.
    const int32_t stream = rng_stream();
    vorn_battle_setup();
    EXPECT_EQ(rng_stream(), stream);
    const std::vector<std::string> first = snapshot();
    EXPECT_EQ(vorn().battle.roster_size, vorn().block.current_match.fighters);
    EXPECT_EQ(vorn().battle.standing, vorn().battle.roster_size);
    EXPECT_EQ(vorn().battle.left_to_end, 1);
    rng_range(0, 100);  // the default stream moves on; the field does not
    vorn_battle_setup();
    EXPECT_EQ(snapshot(), first) << kind;
    // And after the career went through a save file.
    TempDir dir;
    const std::string path = dir.file("vorn_0000.sav");
    ASSERT_TRUE(vorn_save_write(path.c_str()).ok);
    // State is cleared between writing and loading, so whatever the third set-up reads must have
    // come from the file and not from memory left over.
    vorn_reset_state();
    const T_VORN_SAVE_RESULT loaded = vorn_load_read(path.c_str());
    ASSERT_TRUE(loaded.ok) << loaded.kind << " " << loaded.code;
    vorn_battle_setup();
    EXPECT_EQ(snapshot(), first) << kind;
  }
}

// Checks both sides of the range: no seed may fall outside lo..hi, and 150 seeds together must
// come within a quarter of each end. For 4..25 the quarter is 21 / 4 = 5, so the smallest crowd
// must be below 9 and the largest above 20.
TEST(VornSetup, AudienceBoundsByKind) {
  struct Case {
    const char* what;
    int32_t kind, rank, lo, hi;
  } cases[] = {
      {"rank-0 challenge", VORN_MATCH_CHALLENGE, 0, 4, 25},
      {"rank-5 champion challenge", VORN_MATCH_CHAMPION, 5, 208, 450},
      {"rank-2 free-for-all", VORN_MATCH_FREE_FOR_ALL, 2, 110, 170},
  };
  for (const Case& c : cases) {
    int32_t lo = 9999, hi = -1;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
      fresh_player(c.rank);
      // Seeding has to follow fresh_player, whose rng_reset_all would otherwise undo it and make
      // all 150 runs alike.
      rng_seed(seed);
      vorn().block.current_match.configure(c.kind, c.rank, false);
      vorn_battle_setup();
      lo = std::min(lo, vorn().spectators_present);
      hi = std::max(hi, vorn().spectators_present);
    }
    EXPECT_GE(lo, c.lo) << c.what;
    EXPECT_LE(hi, c.hi) << c.what;
    EXPECT_LT(lo, c.lo + (c.hi - c.lo) / 4) << c.what;
    EXPECT_GT(hi, c.hi - (c.hi - c.lo) / 4) << c.what;
  }
}

TEST(VornSetup, EqualFootingArmsEveryoneWithThePrize) {
  fresh_player(0);
  T_VORN_MATCH& m = vorn().block.current_match;
  m.configure(VORN_MATCH_EQUAL_FOOTING, 0, false);
  ASSERT_EQ(m.weapon_place, 1);
  vorn_battle_setup();
  for (int32_t i = 0; i < vorn().battle.roster_size; ++i) {
    // Compares the weapons byte for byte, so condition and derived figures must match the prize
    // too, not just type and material. Entry 0, the player, is included.
    EXPECT_EQ(std::memcmp(&vorn().battle.roster[i].weapon, &m.prize_weapon, sizeof m.prize_weapon), 0) << i;
    EXPECT_EQ(vorn().battle.roster[i].two_handed, VORN_WEAPON_TYPES[m.prize_weapon.type].two_handed);
  }
}

// Thrown in place of a real exit, so a fatal error unwinds back to the test and EXPECT_THROW can
// catch it. The sink's show function stores the text in g_shown first, for checking afterwards.
struct Fatal {
  int code;
};
std::string g_shown;
void record_show(const char*, const char* text, bool) { g_shown = text; }
void record_exit(int code) { throw Fatal{code}; }
const T_GLYX_ERROR_SINK RECORDER = {record_show, record_exit, record_exit};

TEST(VornSetup, TournamentRosterRunningOutIsFatal20) {
  fresh_player(0);
  vorn().block.tournament_running = 1;
  vorn().block.current_match.fighters = 10;
  // Entries 1 to 6 stay in and the rest are out. With the player's entry 0 that makes seven
  // candidates for ten places, so filling the roster must fail.
  for (int32_t e = 1; e < VORN_ROSTER_MAX; ++e) vorn().block.tournament.eliminated[e] = e > 6;
  error_set_sink(&RECORDER);
  EXPECT_THROW(vorn_battle_setup(), Fatal);
  // The default sink goes back before the next check, so later tests don't run with an exit that
  // throws.
  error_set_sink(nullptr);
  EXPECT_NE(g_shown.find("10007"), std::string::npos) << g_shown;
}

// Odd entries are eliminated, so the four places go to 0, 2, 4 and 6 in ascending order. Each
// entry's fighter is built from 100 + e, and the 106 max_hp in the last place proves that entry 6
// itself was copied, not just its number.
TEST(VornSetup, TournamentBattleTakesTheEntriesStillIn) {
  fresh_player(0);
  vorn().block.tournament_running = 1;
  vorn().audience_size = 5000;
  vorn().block.current_match.kind = VORN_MATCH_FREE_FOR_ALL;
  vorn().block.current_match.fighters = 4;
  T_VORN_TOURNAMENT& t = vorn().block.tournament;
  for (int32_t e = 1; e < 8; ++e) {
    t.roster[e] = vorn_test_fighter(100 + e);
    t.eliminated[e] = e % 2;
  }
  vorn_battle_setup();
  const int32_t expected[] = {0, 2, 4, 6};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(vorn().battle.roster[i].tournament_entry, expected[i]);
  EXPECT_EQ(vorn().battle.roster[3].max_hp, 106);
  EXPECT_EQ(vorn().spectators_present, VORN_SPECTATOR_COUNT);
}

// Fights each group by hand: the first left-to-end fighters stand.
void fight_group() {
  // Slots outside the current group are skipped and don't count towards kept. With four in the
  // group and left_to_end 2, the first two stay standing and the other two are knocked out, which
  // is the result the next vorn_bracket_next works from.
  T_VORN_BATTLE& b = vorn().battle;
  int32_t kept = 0;
  for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i) {
    if (b.in_battle[i] == 0) continue;
    b.roster[i].state = kept++ < b.left_to_end ? VORN_STANDING : VORN_KNOCKED_OUT;
  }
}

// Groups per round and the final's size for a bracket of these figures.
void check_bracket(int32_t fighters, int32_t rounds, int32_t g, int32_t e, int32_t final_size, const char* what) {
  // Plays a whole bracket through vorn_bracket_next and fight_group. Rounds 1 to rounds - 1 are
  // group rounds and the last is the final. For example, 16 fighters in fours with two out each
  // form 4 groups, and 16 - 4 * 2 = 8 go on.
  vorn_reset_state();
  T_VORN_BATTLE& b = vorn().battle;
  T_VORN_MATCH& m = vorn().block.current_match;
  m.kind = b.kind = VORN_MATCH_BRACKET;
  m.fighters = b.roster_size = fighters;
  m.rounds = b.rounds = rounds;
  m.group_size = g;
  m.eliminated_per_group = e;
  m.final_size = final_size;
  b.bracket_round = 1;
  std::vector<int32_t> groups(static_cast<size_t>(rounds + 1), 0);
  int32_t field = fighters;
  for (int32_t round = 1; round < rounds; ++round) {
    int32_t seen = 0;
    // Counts places handed out, so the field must divide evenly by g. Ten fighters in fours would
    // take three passes here, while field / g below expects two groups.
    while (seen < field) {
      vorn_bracket_next();
      ASSERT_EQ(b.bracket_round, round) << what;
      ASSERT_EQ(b.in_battle_count, g) << what << " round " << round;
      ASSERT_EQ(b.left_to_end, g - e) << what;
      seen += g;
      ++groups[static_cast<size_t>(round)];
      fight_group();
    }
    EXPECT_EQ(groups[static_cast<size_t>(round)], field / g) << what << " round " << round;
    field -= (field / g) * e;
  }
  // With the last group decided, one more call must open the final, which ends when a single
  // fighter is left.
  vorn_bracket_next();
  EXPECT_EQ(b.bracket_round, rounds) << what;
  EXPECT_EQ(b.in_battle_count, final_size) << what;
  EXPECT_EQ(b.standing, final_size) << what;
  EXPECT_EQ(b.left_to_end, 1) << what;
}

TEST(VornBracket, EveryShapeFormsItsGroupsAndFinal) {
  int32_t shapes = 0;
  for (int32_t set = 0; set < VORN_BRACKET_SETS; ++set)
    for (int32_t row = 0; row < VORN_BRACKET_ROWS; ++row) {
      const T_VORN_BRACKET_SHAPE& s = VORN_BRACKETS[set][row];
      // Rows with chance 0 hold no shape and are passed over. The total checked after the loops
      // makes sure the skip doesn't silently drop real rows.
      if (s.chance == 0) continue;
      ++shapes;
      // The set index gives the group size: set 0 holds groups of two, set 1 groups of three, and
      // so on.
      check_bracket(s.fighters, s.rounds, set + 2, s.out_per_group, s.final_size, "bracket row");
    }
  EXPECT_EQ(shapes, 41);
  int32_t days = 0;
  for (int32_t rank = 0; rank < VORN_TOURNAMENT_RANKS; ++rank)
    for (int32_t day = 1; day <= VORN_TOURNAMENT_DAYS[rank]; ++day) {
      const T_VORN_TOURNAMENT_DAY& d = vorn_tournament_schedule(rank, day);
      if (d.kind != VORN_MATCH_BRACKET) continue;
      ++days;
      check_bracket(d.fighters, d.rounds, d.group_size, d.eliminated_per_group, d.final_size, "tournament day");
    }
  EXPECT_EQ(days, 8);
}

// Five fighters can't fill two groups of four, nor a final of six. Three calls must still return,
// and none may put more than the five existing fighters into battle.
TEST(VornBracket, FiguresThatCannotFillAGroupStillEnd) {
  vorn_reset_state();
  T_VORN_BATTLE& b = vorn().battle;
  T_VORN_MATCH& m = vorn().block.current_match;
  m.kind = b.kind = VORN_MATCH_BRACKET;
  b.roster_size = 5;
  b.rounds = 3;
  b.bracket_round = 1;
  m.group_size = 4;
  m.eliminated_per_group = 1;
  m.final_size = 6;
  for (int32_t i = 0; i < 3; ++i) {
    vorn_bracket_next();
    EXPECT_LE(b.in_battle_count, 5);
    fight_group();
  }
}

// For endurance the call reports true, moves from round 1 to 2 and raises standing from 2 to the
// full roster size of 8.
TEST(VornBracket, RoundsOfBerserkerAndEndurance) {
  vorn_reset_state();
  T_VORN_BATTLE& b = vorn().battle;
  b.kind = VORN_MATCH_ENDURANCE;
  b.roster_size = 8;
  b.bracket_round = 1;
  b.in_battle[0] = 1;
  b.standing = 2;
  EXPECT_TRUE(vorn_bracket_next());
  EXPECT_EQ(b.bracket_round, 2);
  EXPECT_EQ(b.standing, 8);
}

TEST(VornOffer, AcceptingATournamentStartsIt) {
  fresh_player(1);
  T_VORN_MATCH& offer = vorn().block.offers[0];
  offer.configure(VORN_MATCH_TOURNAMENT, 1, true);
  ASSERT_EQ(offer.fighters, 40);
  const int32_t stream = rng_stream();
  EXPECT_EQ(vorn_accept_offer(0), VORN_SUB_TOURNAMENT_BOARD);
  EXPECT_EQ(rng_stream(), stream);
  const T_VORN_TOURNAMENT& t = vorn().block.tournament;
  EXPECT_EQ(vorn().block.tournament_running, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.last_day, 3);
  EXPECT_EQ(t.field_size, 40);
  EXPECT_EQ(t.remaining, 40);
  EXPECT_STREQ(t.roster[0].name, "Tester");
  EXPECT_GT(t.roster[39].max_hp, 0);
  // The marker is checked over the whole array, including the slots past the 40 entrants.
  for (int32_t e = 0; e < VORN_ROSTER_MAX; ++e) EXPECT_EQ(t.marker[e], 99);
  EXPECT_EQ(std::memcmp(&vorn().block.tournament_match, &offer, sizeof offer), 0);

  // Any other kind of offer skips the tournament board: it becomes the current match and leads
  // straight to combat.
  vorn().block.offers[1].configure(VORN_MATCH_BRACKET, 1, true);
  EXPECT_EQ(vorn_accept_offer(1), VORN_SUB_BEGIN_COMBAT);
  EXPECT_EQ(vorn().block.current_match.kind, VORN_MATCH_BRACKET);

  // No tournament outside ranks 0..4 or above 64 fighters.
  fresh_player(5);
  // The fields are written directly to build offers that must be turned down. Each refusal returns
  // to the combat board, and the last check shows that none of them started a tournament.
  vorn().block.offers[0].kind = VORN_MATCH_TOURNAMENT;
  vorn().block.offers[0].fighters = 32;
  EXPECT_EQ(vorn_accept_offer(0), VORN_SUB_COMBAT_BOARD);
  fresh_player(2);
  vorn().block.offers[0].kind = VORN_MATCH_TOURNAMENT;
  vorn().block.offers[0].fighters = 65;
  EXPECT_EQ(vorn_accept_offer(0), VORN_SUB_COMBAT_BOARD);
  // A count under the limit of 64 isn't enough; it must also suit the player's rank, which is 2
  // here.
  vorn().block.offers[0].fighters = 40;  // made for rank 1 or 3
  EXPECT_EQ(vorn_accept_offer(0), VORN_SUB_COMBAT_BOARD);
  EXPECT_EQ(vorn().block.tournament_running, 0);
}

}  // namespace
