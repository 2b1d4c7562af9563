/*
 * Damages otherwise good careers and checks what vorn_validate_career makes of them. A refusal
 * carries a step: 18 for the player, 19 for the block and 20 for the holdings. Some bad values are
 * put right instead, and records that are not in use may hold stale data. Most tests edit a
 * private career through check; the last two go through the live state, one validating a
 * tournament day by day, the other sending a broken career through the save file and the loader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../runtime/temp_dir.h"
#include "games/arenarch/core/vorn_headless_day.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_tables.h"
#include "vorn_career_fixture.h"
#include "vorn_fixture.h"

namespace {

// Each call starts from a new fixture career, so edits never carry over from one case to the next.
// The career is dropped on return, so a test that looks at repaired values has to build its own.
T_VORN_SAVE_RESULT check(const std::function<void(T_VORN_CAREER&)>& edit) {
  auto c = std::make_unique<T_VORN_CAREER>();
  fixture_new_career(*c);
  edit(*c);
  return vorn_validate_career(*c);
}

// A tournament under way at rank 0, the way accepting the offer leaves it.
void start_tournament(T_VORN_CAREER& c) {
  // The fields are filled by hand because vorn_accept_offer works on the live state, while this
  // career is a private one.
  T_VORN_GAME_BLOCK& b = c.block;
  b.tournament_running = 1;
  b.tournament_match.kind = VORN_MATCH_TOURNAMENT;
  b.tournament_match.fighters = 64;
  T_VORN_TOURNAMENT& t = b.tournament;
  t.day = 1;
  t.last_day = 4;
  t.field_size = 64;
  t.remaining = 64;
  // The fixed seed gives the same generated entries at each call, so a refusal can't depend on
  // chance.
  rng_seed_on(RNG_STREAM_DEFAULT, 5);
  // The player is entry 0, held as a copy: later edits to c.player do not reach the roster.
  t.roster[0] = c.player;
  for (int k = 1; k < 64; ++k) t.roster[k].generate(VORN_MATCH_TOURNAMENT, 0, 0);
}

// Day 2 of that tournament with the given number of entries still in
// (the player among them) and the day's 32 remaining.
void second_day(T_VORN_CAREER& c, int still_in) {
  // Needs start_tournament first, since it changes only the day, the count and the flags.
  T_VORN_TOURNAMENT& t = c.block.tournament;
  t.day = 2;
  t.remaining = 32;
  // The entries still in are the lowest ones: with 31, entries 0 to 30 are in and 31 to 63 are
  // out.
  for (int k = 0; k < 64; ++k) t.eliminated[k] = k < still_in ? 0 : 1;
}

// The career that ended the program at every load: a tournament under
// way, one fighter remaining, every entry flagged out.
void crash_at_load(T_VORN_CAREER& c) {
  start_tournament(c);
  T_VORN_TOURNAMENT& t = c.block.tournament;
  // The count says that one fighter is left while the flags say that none is, so there is no entry
  // to fill the day's battle from.
  t.remaining = 1;
  for (int32_t& e : t.eliminated) e = 1;
}

}  // namespace

TEST(VornValidate, ANewCareerIsAccepted) {
  EXPECT_TRUE(check([](T_VORN_CAREER&) {}).ok);
  EXPECT_TRUE(check(start_tournament).ok);
  EXPECT_TRUE(check([](T_VORN_CAREER& c) {
                start_tournament(c);
                second_day(c, 32);
              }).ok);
  // One entry more than the count still in: the day's battle still fills.
  EXPECT_TRUE(check([](T_VORN_CAREER& c) {
                start_tournament(c);
                second_day(c, 33);
              }).ok);
  // Zero and stale records a real game leaves: an unused current match, an
  // opponent of kind 0 that is all zeros, an unequipped player.
  EXPECT_TRUE(check([](T_VORN_CAREER& c) {
                c.block.offers[0].opponent = T_VORN_FIGHTER{};
                c.player.weapon_index = -1;
              }).ok);
}

TEST(VornValidate, SingleBrokenFieldsAreRefusedWithTheirStep) {
  using E = std::function<void(T_VORN_CAREER&)>;
  // Each case edits a career that would otherwise pass and names the step that must refuse it.
  // Where a record is checked only while in use, the edit also puts it in use, or the damage would
  // go unseen.
  struct Case {
    const char* name;
    E edit;
    int32_t step;
  } const cases[] = {
      {"player trait", [](T_VORN_CAREER& c) { c.player.traits[4] = -3; }, 18},
      {"player shield", [](T_VORN_CAREER& c) { c.player.shield = 7; }, 18},
      {"player rank", [](T_VORN_CAREER& c) { c.player.rank = 6; }, 18},
      {"player state", [](T_VORN_CAREER& c) { c.player.state = -1; }, 18},
      {"player miss reason", [](T_VORN_CAREER& c) { c.player.miss_reason = 3; }, 18},
      {"player AGI", [](T_VORN_CAREER& c) { c.player.stats[VORN_AGI] = -200; }, 18},
      {"player maximum HP", [](T_VORN_CAREER& c) { c.player.max_hp = 0; }, 18},
      {"player base HP", [](T_VORN_CAREER& c) { c.player.base_hp = 100001; }, 18},
      {"player popularity", [](T_VORN_CAREER& c) { c.player.popularity = -1; }, 18},
      {"weapon index past the list", [](T_VORN_CAREER& c) { c.player.weapon_index = 1; }, 18},
      {"weapon index below -1", [](T_VORN_CAREER& c) { c.player.weapon_index = -2; }, 18},
      {"equipped copy's speed", [](T_VORN_CAREER& c) { c.player.weapon.speed = 0; }, 18},
      {"block challenge level", [](T_VORN_CAREER& c) { c.block.challenge_level = 0; }, 19},
      {"tournament byte", [](T_VORN_CAREER& c) { c.block.tournament_running = 2; }, 19},
      {"offer kind", [](T_VORN_CAREER& c) { c.block.offers[0].kind = 10; }, 19},
      {"offer fighters", [](T_VORN_CAREER& c) { c.block.offers[0].fighters = 1; }, 19},
      {"offer of 65", [](T_VORN_CAREER& c) { c.block.offers[0].fighters = 65; }, 19},
      {"match rounds", [](T_VORN_CAREER& c) { c.block.current_match.rounds = 65; }, 19},
      {"match group size", [](T_VORN_CAREER& c) { c.block.current_match.group_size = 65; }, 19},
      {"offer group size",
       [](T_VORN_CAREER& c) {
         // The arithmetic of this bracket is right: 14 fighters in groups of 7 lose 2, which
         // leaves the final of 12. The refusal therefore comes from the shape itself and not from
         // a sum that fails.
         T_VORN_MATCH& m = c.block.offers[2];
         m.fighters = 14;
         m.rounds = 2;
         m.group_size = 7;
         m.eliminated_per_group = 1;
         m.final_size = 12;
       },
       19},
      {"match eliminated per group",
       [](T_VORN_CAREER& c) {
         // Eliminating three from a group of three would leave nobody to go on.
         c.block.current_match.group_size = 3;
         c.block.current_match.eliminated_per_group = 3;
       },
       19},
      {"match place", [](T_VORN_CAREER& c) { c.block.current_match.weapon_place = 4; }, 19},
      {"ingot material",
       [](T_VORN_CAREER& c) {
         // The place puts the ingot prize in use, so that its material is checked; 13 is the
         // highest material accepted.
         c.block.current_match.ingot_place = 1;
         c.block.current_match.ingot_material = 14;
       },
       19},
      {"prize enhancer type", [](T_VORN_CAREER& c) { c.block.current_match.prize_enhancer.type = -2; }, 19},
      {"prize weapon in use", [](T_VORN_CAREER& c) { c.block.offers[1].weapon_place = 1; }, 19},
      {"bracket that does not divide", [](T_VORN_CAREER& c) { c.block.offers[2].fighters = 18; }, 19},
      {"bracket with the wrong final", [](T_VORN_CAREER& c) { c.block.offers[2].final_size = 8; }, 19},
      {"bracket of one round", [](T_VORN_CAREER& c) { c.block.offers[2].rounds = 1; }, 19},
      {"tournament offer at Champion",
       [](T_VORN_CAREER& c) {
         // Tournaments exist for ranks 0 to 4 only, so a player at rank 5 can't be offered one.
         c.player.rank = 5;
         c.block.offers[3].kind = VORN_MATCH_TOURNAMENT;
       },
       19},
      {"challenger with maximum HP 0", [](T_VORN_CAREER& c) { c.block.offers[6].opponent.max_hp = 0; }, 19},
      {"stale opponent trait", [](T_VORN_CAREER& c) { c.block.offers[0].opponent.traits[0] = 5; }, 19},
      {"tournament last day",
       [](T_VORN_CAREER& c) {
         // A tournament at rank 0 lasts four days.
         start_tournament(c);
         c.block.tournament.last_day = 5;
       },
       19},
      {"tournament field",
       [](T_VORN_CAREER& c) {
         // The field is fixed by the rank, and rank 0 starts with 64.
         start_tournament(c);
         c.block.tournament.field_size = 32;
       },
       19},
      {"tournament remaining",
       [](T_VORN_CAREER& c) {
         start_tournament(c);
         c.block.tournament.remaining = 0;
       },
       19},
      {"tournament day",
       [](T_VORN_CAREER& c) {
         // Day 5 lies past the last day, 4.
         start_tournament(c);
         c.block.tournament.day = 5;
       },
       19},
      {"tournament eliminated",
       [](T_VORN_CAREER& c) {
         // The elimination flags hold 0 or 1 and nothing else.
         start_tournament(c);
         c.block.tournament.eliminated[9] = 2;
       },
       19},
      {"tournament match kind",
       [](T_VORN_CAREER& c) {
         start_tournament(c);
         c.block.tournament_match.kind = 2;
       },
       19},
      {"tournament at rank 5",
       [](T_VORN_CAREER& c) {
         start_tournament(c);
         c.player.rank = 5;
       },
       19},
      {"tournament entry",
       [](T_VORN_CAREER& c) {
         // Entry 63 is the last of the field, so this also shows that the check reaches the end of
         // the roster.
         start_tournament(c);
         c.block.tournament.roster[63].stats[0] = 0;
       },
       19},
      // What today's tournament battle and its bracket fill from the entries still in.
      {"every entry out, one remaining", crash_at_load, 19},
      {"player eliminated",
       [](T_VORN_CAREER& c) {
         // The player's own entry has to be in while the tournament is running.
         start_tournament(c);
         c.block.tournament.eliminated[0] = 1;
       },
       19},
      {"remaining off the day's field",
       [](T_VORN_CAREER& c) {
         // On day 1 nobody is out yet, so the count must still be the full 64.
         start_tournament(c);
         c.block.tournament.remaining = 63;
       },
       19},
      {"too few entries still in",
       [](T_VORN_CAREER& c) {
         // One flag set leaves 63 entries for a count of 64. Too many entries are accepted, too
         // few are not.
         start_tournament(c);
         c.block.tournament.eliminated[40] = 1;
       },
       19},
      {"day two with its field short",
       [](T_VORN_CAREER& c) {
         // Day 2 needs 32 fighters and only 31 entries are in.
         start_tournament(c);
         second_day(c, 31);
       },
       19},
      {"one-on-one offer of three", [](T_VORN_CAREER& c) { c.block.offers[6].fighters = 3; }, 19},
      {"Equal Footing prize off its type",
       [](T_VORN_CAREER& c) {
         T_VORN_MATCH& m = c.block.offers[1];
         // This kind of match puts the prize weapon in use, so its speed of 0 is refused. A
         // damaged prize in an offer that doesn't use it passes, as InUseRules shows.
         m.kind = VORN_MATCH_EQUAL_FOOTING;
         m.prize_weapon = fixture_weapon(3, 2, 4);
         m.prize_weapon.speed = 0;
       },
       19},
      {"owned weapon material", [](T_VORN_CAREER& c) { c.holdings.weapons[0].material = 14; }, 20},
      {"shelf weapon condition", [](T_VORN_CAREER& c) { c.holdings.cheap[0].condition = 6; }, 20},
      {"shelf weapon grip", [](T_VORN_CAREER& c) { c.holdings.standard[0].grip = 4; }, 20},
      {"shelf weapon flag byte", [](T_VORN_CAREER& c) { c.holdings.rare[0].blue_star = 2; }, 20},
      {"shelf weapon accuracy", [](T_VORN_CAREER& c) { c.holdings.rare[0].accuracy += 1; }, 20},
      {"timed enhancement days",
       [](T_VORN_CAREER& c) {
         T_VORN_WEAPON& w = c.holdings.standard[0];
         w.enhanced = 1;
         w.enhancer = VORN_ENH_FIRE;
         w.days_left = 8;
         // Stored stats that don't match the weapon are refused with the same code. Recomputing
         // them leaves the 8 days as the only thing wrong.
         w.recompute_stats();
       },
       20},
      {"enhanced with type 16",
       [](T_VORN_CAREER& c) {
         // The flag puts the enhancer type in use; 16 is refused as a type in the store too.
         c.holdings.cheap[0].enhanced = 1;
         c.holdings.cheap[0].enhancer = 16;
       },
       20},
      {"enhancer duration", [](T_VORN_CAREER& c) { c.holdings.enhancers[0].duration = 4; }, 20},
      {"store enhancer type", [](T_VORN_CAREER& c) { c.holdings.store_enhancers[0].type = 16; }, 20},
  };
  for (const Case& k : cases) {
    const T_VORN_SAVE_RESULT r = check(k.edit);
    EXPECT_FALSE(r.ok) << k.name;
    // The kind is the same for every refusal, so only the code tells which part of the career was
    // bad.
    EXPECT_EQ(r.kind, VORN_LOAD_ERR_READ) << k.name;
    EXPECT_EQ(r.code, k.step) << k.name;
  }
}

TEST(VornValidate, OutOfShapeFieldsArePutRight) {
  auto c = std::make_unique<T_VORN_CAREER>();
  fixture_new_career(*c);
  // Fills the whole buffer and leaves no terminating zero. The check must cut the name to 23
  // characters, or the strlen below would read past the end.
  std::memset(c->player.name, 'A', VORN_NAME_BYTES);
  c->player.fg.r = 7.0f;
  // NaN compares false with every number, so a plain clamp by comparison can let it through; it
  // needs a test of its own and becomes 0.
  c->player.bg.g = std::numeric_limits<float>::quiet_NaN();
  c->player.gauge = std::numeric_limits<float>::infinity();
  c->block.play_seconds = -5.0;
  c->block.battle_seconds = std::nan("");
  // This call makes the repairs as well as giving the verdict, so the values below can be read
  // only after it.
  ASSERT_TRUE(vorn_validate_career(*c).ok);
  EXPECT_EQ(c->player.name[23], 0);
  EXPECT_EQ(std::strlen(c->player.name), 23u);
  EXPECT_EQ(c->player.fg.r, 1.0f);
  EXPECT_EQ(c->player.bg.g, 0.0f);
  EXPECT_EQ(c->player.gauge, 0.0f);
  EXPECT_EQ(c->block.play_seconds, 0.0);
  EXPECT_EQ(c->block.battle_seconds, 0.0);
}

TEST(VornValidate, InUseRules) {
  // A zero opponent in a kind-0 offer passes; the same in a challenge does not.
  EXPECT_TRUE(check([](T_VORN_CAREER& c) { c.block.offers[0].opponent = T_VORN_FIGHTER{}; }).ok);
  EXPECT_EQ(check([](T_VORN_CAREER& c) { c.block.offers[6].opponent = T_VORN_FIGHTER{}; }).code, 19);
  // A weapon whose stored accuracy is off: refused in the owned list, but
  // passes as an unused prize record.
  EXPECT_EQ(check([](T_VORN_CAREER& c) { c.holdings.weapons[0].accuracy = 0; }).code, 20);
  EXPECT_TRUE(check([](T_VORN_CAREER& c) {
                T_VORN_WEAPON w = fixture_weapon(3, 2, 4);
                // The stats are spoiled after the weapon is built, so the stored accuracy no
                // longer agrees with its type and material.
                w.accuracy = 0;
                c.block.offers[0].prize_weapon = w;
              }).ok);
  // The player's weapon copy only matters while a weapon is equipped.
  EXPECT_TRUE(check([](T_VORN_CAREER& c) {
                // An index of -1 means no weapon is equipped, which takes the copy out of use.
                c.player.weapon_index = -1;
                c.player.weapon.damage = 0;
              }).ok);
  // Tournament entries past the field are not in use.
  EXPECT_TRUE(check([](T_VORN_CAREER& c) {
                start_tournament(c);
                c.block.tournament.roster[0].stats[0] = 0;
              }).ok);
}

// Tournaments of every rank played day by day: after each day the career
// as it would be saved passes the checks.
TEST(VornValidate, PlayedTournamentsPassAfterEveryDay) {
  for (int32_t rank = 0; rank < VORN_TOURNAMENT_RANKS; ++rank) {
    vorn_test_career(21u + static_cast<uint32_t>(rank), true, rank);
    vorn().block.offers[0].configure(VORN_MATCH_TOURNAMENT, rank, true);
    ASSERT_EQ(vorn_accept_offer(0), VORN_SUB_TOURNAMENT_BOARD);
    // The check runs before each day is played, so the first pass sees the tournament just as
    // accepting the offer left it. The day limit keeps a tournament that never ends from looping
    // for ever.
    for (int32_t day = 1; vorn().block.tournament_running != 0 && day <= 8; ++day) {
      auto c = std::make_unique<T_VORN_CAREER>();
      // Only these three parts make up the career; the running battle is left out.
      c->player = vorn().player;
      c->block = vorn().block;
      c->holdings = vorn().holdings;
      const T_VORN_SAVE_RESULT r = vorn_validate_career(*c);
      EXPECT_TRUE(r.ok) << "rank " << rank << " day " << day << " code " << r.code;
      vorn_headless_day(nullptr);
    }
  }
}

// The career that crashed at every load is refused by the file loader
// with the block's step, and the live career stays as it was.
TEST(VornValidate, CrashAtLoadCareerIsRefusedFromItsFile) {
  TempDir dir;
  const std::string path = dir.file("crash.sav");
  vorn_test_career(3, false);
  auto c = std::make_unique<T_VORN_CAREER>();
  fixture_new_career(*c);
  crash_at_load(*c);
  // vorn_save_write takes just a path and writes the live state, so the broken career has to be
  // put there first. The write succeeds, which leaves the refusal to the loader.
  vorn().player = c->player;
  vorn().block = c->block;
  vorn().holdings = c->holdings;
  ASSERT_TRUE(vorn_save_write(path.c_str()).ok);
  // A different career goes live before the load. Were the first one still there, a loader that
  // overwrote the state with the file's contents could go unnoticed.
  vorn_test_career(4, false);
  const std::vector<uint8_t> before = vorn_career_bytes();
  const T_VORN_SAVE_RESULT r = vorn_load_read(path.c_str());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.kind, VORN_LOAD_ERR_READ);
  EXPECT_EQ(r.code, VORN_STEP_BAD_BLOCK);
  // Comparing all the bytes shows that a refused load leaves no part of the file behind in the
  // live career.
  EXPECT_EQ(vorn_career_bytes(), before);
}
