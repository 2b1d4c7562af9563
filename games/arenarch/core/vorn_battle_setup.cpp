// The battle set-up of the current match and the start of a tournament.
#include <algorithm>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_fighter.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "runtime/error.h"
#include "runtime/rng.h"

namespace {
// Selects stream 10 at a match's seed and counter; returns the stream it
// replaced (rng_restore's one slot is shared with other code).
int32_t select_match_stream(const T_VORN_MATCH& match) {
  const int32_t prev = rng_stream();
  rng_select(RNG_STREAM_MATCH);
  rng_set_seed(match.roster_seed);
  rng_set_counter(match.roster_counter);
  return prev;
}
}  // namespace

// Copies the chosen offer into the game block and returns the VORN_SUB code to go to next. An
// index out of range is clamped to the nearest offer. A refused tournament returns before the
// block is changed.
int32_t vorn_accept_offer(int32_t index) {
  T_VORN_STATE& st = vorn();
  T_VORN_GAME_BLOCK& block = st.block;
  const T_VORN_MATCH& offer = block.offers[std::clamp(index, 0, VORN_OFFER_COUNT - 1)];
  if (offer.kind != VORN_MATCH_TOURNAMENT) {
    block.current_match = offer;
    return VORN_SUB_BEGIN_COMBAT;
  }
  // Only a tournament of the player's own rank: its field fits the tables.
  const int32_t rank = st.player.rank;
  // The two rank tests come first because the rank then indexes VORN_TOURNAMENT_FIELD.
  if (rank < 0 || rank >= VORN_TOURNAMENT_RANKS || offer.fighters != VORN_TOURNAMENT_FIELD[rank])
    return VORN_SUB_COMBAT_BOARD;

  block.tournament_match = offer;
  T_VORN_TOURNAMENT& t = block.tournament;
  t.roster[0] = st.player;
  t.roster[0].tournament_entry = 0;
  // The field is generated from the seed and counter stored in the offer, not from wherever the
  // caller's stream stands.
  const int32_t prev = select_match_stream(offer);
  for (int32_t i = 1; i < offer.fighters; ++i) {
    t.roster[i].generate(VORN_MATCH_TOURNAMENT, rank, VORN_GEN_RANDOM);
    t.roster[i].tournament_entry = i;
  }
  // The whole arrays are cleared, not only the first field_size entries, so nothing of an earlier
  // tournament stays in the unused tail.
  for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i) {
    t.eliminated[i] = t.day_points[i] = t.total_points[i] = t.day_wins[i] = t.damage[i] = 0;
    t.marker[i] = 99;
  }
  t.day = 1;
  t.last_day = VORN_TOURNAMENT_DAYS[rank];
  t.field_size = VORN_TOURNAMENT_FIELD[rank];
  t.remaining = t.field_size;
  block.tournament_running = 1;
  rng_select(prev);
  return VORN_SUB_TOURNAMENT_BOARD;
}

// Rebuilds st.battle from the current match. A running tournament supplies the fighters that are
// not eliminated, a one-on-one match its stored opponent, and other kinds generate theirs. The
// order of the draws matters: changing it gives other fighters and another audience for the same
// seed.
void vorn_battle_setup() {
  T_VORN_STATE& st = vorn();
  T_VORN_BATTLE& b = st.battle;
  const T_VORN_MATCH& m = st.block.current_match;
  b = T_VORN_BATTLE{};
  const int32_t prev = select_match_stream(m);

  b.kind = m.kind;
  b.roster[0] = st.player;
  b.roster[0].tournament_entry = 0;
  const int32_t rank = std::clamp(st.player.rank, 0, VORN_RANK_COUNT - 1);
  const int32_t size = std::clamp(m.fighters, 2, VORN_ROSTER_MAX);
  const bool one_on_one =
      m.kind == VORN_MATCH_CHALLENGED || m.kind == VORN_MATCH_CHALLENGE || m.kind == VORN_MATCH_CHAMPION;
  int32_t audience;
  b.roster_size = size;
  if (st.block.tournament_running != 0) {
    const T_VORN_TOURNAMENT& t = st.block.tournament;
    // filled counts battle slots and entry counts tournament slots. With size 4 and entry 2
    // eliminated, slots 1, 2 and 3 take entries 1, 3 and 4, and tournament_entry keeps the way
    // back. Running out of entries is fatal; size 8 stopped at slot 5 reports 8005.
    int32_t filled = 1, entry = 1;
    for (; filled < size; ++entry) {
      if (entry >= VORN_ROSTER_MAX) error_fatal(ERROR_VORN_TOURNAMENT, size * 1000 + filled);
      if (t.eliminated[entry] != 0) continue;
      b.roster[filled] = t.roster[entry];
      b.roster[filled].tournament_entry = entry;
      ++filled;
    }
    // No draw is made here: a tournament battle reuses the audience size already held in the
    // state.
    audience = st.audience_size;
  } else if (one_on_one) {
    b.roster[1] = m.opponent;
    // The two draws are separate statements because C++ does not fix the order of calls inside one
    // sum. At rank 3, draws of 30 and 10 give 100 spectators, or 200 for a champion match.
    audience = rng_range(20, 40) * rank;
    audience += rng_range(4, 25);
    if (m.kind == VORN_MATCH_CHAMPION) audience *= 2;
  } else {
    for (int32_t i = 1; i < size; ++i) b.roster[i].generate(m.kind, rank, VORN_GEN_RANDOM);
    audience = rng_range(10, 70) + 50 * rank;
  }
  audience = std::min(audience, VORN_SPECTATOR_COUNT);

  if (m.kind == VORN_MATCH_BRACKET) {
    // in_battle stays zero from the reset above; vorn_bracket_next gathers the group, starting at
    // group_cursor, and sets left_to_end.
    b.rounds = m.rounds;
    b.bracket_round = 1;
    b.group_cursor = 0;
  } else {
    b.left_to_end = 1;
    for (int32_t i = 0; i < size; ++i) b.in_battle[i] = 1;
    b.in_battle_count = size;
    b.standing = size;
    if (m.kind == VORN_MATCH_BERSERKER || m.kind == VORN_MATCH_ENDURANCE) {
      b.rounds = m.rounds;
      b.bracket_round = 1;
    }
    if (m.kind == VORN_MATCH_EQUAL_FOOTING) {
      // Everyone, the player included, fights with a copy of the prize weapon. two_handed is
      // stored apart from the weapon and has to change with it. Only the battle roster is altered,
      // so st.player keeps its own weapon.
      const uint8_t two_handed = VORN_WEAPON_TYPES[std::clamp(m.prize_weapon.type, 0, 25)].two_handed;
      for (int32_t i = 0; i < size; ++i) {
        b.roster[i].weapon = m.prize_weapon;
        b.roster[i].two_handed = two_handed;
      }
    }
  }
  st.audience_size = audience;
  vorn_place_audience(audience);
  // The former stream comes back only after vorn_place_audience, so that call still runs on the
  // match's stream.
  rng_select(prev);
}
