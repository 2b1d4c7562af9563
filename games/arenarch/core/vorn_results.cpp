// The results of one battle: standings, award, payment and what follows.
#include "games/arenarch/core/vorn_results.h"

#include <algorithm>
#include <cstdio>

#include "games/arenarch/core/vorn_audience.h"
#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_day.h"

namespace {
// Turns a finished battle into standings pages, an award, career totals and a next step.
// vorn_results_prepare ranks the fighters and fills the award held in vorn(), vorn_results_pay
// books that award and resets it, and vorn_results_finish carries weapon, HP and tournament damage
// over and picks what follows. Payment therefore has to come after preparation. All of them work
// on the shared battle record, where roster index 0 is the player.
bool standing(const T_VORN_FIGHTER& f) { return f.state == VORN_STANDING; }

// Fills a page with the fighters in battle (by roster index), sorted.
void fill_page(T_VORN_STANDINGS_PAGE& page, const char* title, int32_t layout, bool ascending, int32_t (*key)(int32_t),
               int32_t (*tie)(int32_t)) {
  const T_VORN_BATTLE& b = vorn().battle;
  std::snprintf(page.title, sizeof page.title, "%s", title);
  page.layout = layout;
  page.count = 0;
  // Tie keys only serve the sort, so they stay local while the keys are kept in the page for
  // display.
  int32_t ties[VORN_ROSTER_MAX];
  for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i) {
    if (b.in_battle[i] == 0) continue;
    page.rows[page.count] = i;
    page.keys[page.count] = key(i);
    ties[page.count] = tie(i);
    ++page.count;
  }
  // Rows hold roster indices, so the row of index 0 is the player's. The win marks are set after
  // this, because the sort does not move them along with the rows.
  page.player_row = vorn_sort_standings(page.rows, page.keys, ties, page.count, ascending);
  for (int32_t r = 0; r < page.count; ++r) page.win[r] = layout == VORN_TABLE_WINS && standing(b.roster[page.rows[r]]);
}

const T_VORN_FIGHTER& fighter(int32_t i) { return vorn().battle.roster[i]; }
int32_t key_place(int32_t i) { return fighter(i).place; }
int32_t key_damage(int32_t i) { return fighter(i).damage_dealt; }
int32_t key_hp(int32_t i) { return fighter(i).hp; }
int32_t key_standing(int32_t i) { return standing(fighter(i)) ? 1 : 0; }
// Turns a place into points, so that a higher figure is better: with 8 fighters, place 1 scores 8
// and place 8 scores 1.
int32_t key_endurance(int32_t i) { return vorn().battle.roster_size - fighter(i).place + 1; }
int32_t key_total(int32_t i) { return vorn().battle.round_totals[i]; }

bool player_stands() { return standing(vorn().battle.roster[0]); }
}  // namespace

// Must run once per battle or round: a second call would add the round's scores to the running
// totals again.
void vorn_results_prepare(T_VORN_RESULTS* r) {
  T_VORN_STATE& st = vorn();
  T_VORN_BATTLE& b = st.battle;
  const T_VORN_MATCH& m = st.block.current_match;
  *r = T_VORN_RESULTS{};
  st.award.reset();
  for (T_VORN_STANDINGS_PAGE& p : r->pages) p.player_row = -1;

  // Clearing the flag here makes vorn_results_finish treat the battle as outside a tournament, so
  // no tournament damage is booked for it.
  if (b.forfeit != 0) {
    st.block.tournament_running = 0;
    r->forfeited = 1;
    return;
  }
  if (b.kind == VORN_MATCH_BRACKET) {
    // Places count back from the final. With 3 rounds, a loser of round 1 gets 4, a loser of round
    // 2 gets 3, and the final gives 1 to the winner and 2 to the loser.
    for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i)
      if (b.in_battle[i] != 0) b.roster[i].place = b.rounds - b.bracket_round + (standing(b.roster[i]) ? 1 : 2);
  }
  r->player_in_battle = b.in_battle[0];
  // Without the player there is no page and no award, but the bracket places above are already set
  // for the group.
  if (r->player_in_battle == 0) return;

  const bool in_tournament = st.block.tournament_running != 0;
  const int32_t award_footer = in_tournament ? VORN_FOOTER_TOURNAMENT : VORN_FOOTER_NEXT_DAY;
  T_VORN_STANDINGS_PAGE& first = r->pages[0];
  r->page_count = 1;
  switch (b.kind) {
    case VORN_MATCH_BRACKET:
      fill_page(first, "Combat Standings", VORN_TABLE_WINS, false, key_standing, key_damage);
      // A player who wins before the final is still in the running, so the award stays reset and
      // award_made stays 0.
      if (player_stands() && b.bracket_round < b.rounds) {
        first.footer = VORN_FOOTER_VIEW_BRACKET;
        return;
      }
      r->award_made = 1;
      // A fall in round 1 gives 999 instead of a real place; a later fall gives the same place as
      // the roster, such as 3 for round 2 of 3.
      if (player_stands()) r->award_place = 1;
      else if (b.bracket_round == 1) r->award_place = 999;
      else r->award_place = b.rounds - b.bracket_round + 2;
      first.footer = award_footer;
      break;
    case VORN_MATCH_BERSERKER:
    case VORN_MATCH_ENDURANCE: {
      const bool berserker = b.kind == VORN_MATCH_BERSERKER;
      char title[48];
      std::snprintf(title, sizeof title, "Round %d of %d", b.bracket_round, b.rounds);
      if (berserker) fill_page(first, title, VORN_TABLE_SCORES, false, key_damage, key_hp);
      else fill_page(first, title, VORN_TABLE_SCORES, false, key_endurance, key_damage);
      first.footer = VORN_FOOTER_CONTINUE;
      // The totals must grow before the second page is filled, since key_total reads them. The
      // keys are the points of this round: damage for Berserker, place points for Endurance.
      for (int32_t row = 0; row < first.count; ++row) b.round_totals[first.rows[row]] += first.keys[row];
      const bool last = b.bracket_round >= b.rounds;
      T_VORN_STANDINGS_PAGE& second = r->pages[1];
      fill_page(second, last ? "Final Standings" : "Current Standings", VORN_TABLE_SCORES, false, key_total,
                key_damage);
      r->page_count = 2;
      if (!last) {
        second.footer = VORN_FOOTER_NEXT_ROUND;
        return;
      }
      // The order by total replaces the places of the last round, so that the award is computed
      // from a roster ranked over all rounds.
      for (int32_t row = 0; row < second.count; ++row) b.roster[second.rows[row]].place = row + 1;
      r->award_made = 1;
      r->award_place = second.player_row + 1;
      second.footer = award_footer;
      break;
    }
    case VORN_MATCH_CHALLENGED:
    case VORN_MATCH_CHALLENGE:
    case VORN_MATCH_CHAMPION:
      fill_page(first, "Challenge Standings", VORN_TABLE_WINS, false, key_standing, key_damage);
      r->award_made = 1;
      // The place is the row in the standings: a fighter still standing sorts above the fallen,
      // and damage decides between equals.
      r->award_place = first.player_row + 1;
      first.footer = award_footer;
      break;
    default:
      fill_page(first, "Combat Standings", VORN_TABLE_PLACES, true, key_place, key_damage);
      r->award_made = 1;
      r->award_place = first.player_row + 1;
      first.footer = award_footer;
      break;
  }
  // Reached only by the branches that set award_made; the early returns leave the award reset.
  st.award.compute(m, b.roster, r->award_place);
}

void vorn_pay_award(const T_VORN_MATCH& m, const T_VORN_AWARD& award) {
  T_VORN_STATE& st = vorn();
  T_VORN_GAME_BLOCK& block = st.block;
  // Widened before the addition, so that money and tribute together cannot overflow 32 bits.
  const int64_t paid = int64_t{award.money} + award.tribute;
  vorn_add_total(block.money, paid);
  vorn_add_total(block.winnings, paid);
  if (award.won_weapon) {
    st.holdings.weapons.push_back(m.prize_weapon);
    vorn_add_total(block.weapons_won, 1);
  }
  if (award.won_enhancer) {
    st.holdings.enhancers.push_back(m.prize_enhancer);
    vorn_add_total(block.enhancers_won, 1);
  }
  if (award.won_ingots) {
    // The clamp keeps the material inside the ingot array: -1 would count as material 0.
    vorn_add_total(block.ingots[std::clamp(m.ingot_material, 0, VORN_MATERIAL_COUNT - 1)], m.ingot_count);
    vorn_add_total(block.ingots_won, m.ingot_count);
  }
  for (int32_t c = 0; c < VORN_STAR_COUNT; ++c) {
    vorn_add_total(block.stars[c], award.stars[c]);
    vorn_add_total(block.stars_won, award.stars[c]);
  }
}

void vorn_results_pay() {
  T_VORN_STATE& st = vorn();
  T_VORN_GAME_BLOCK& block = st.block;
  T_VORN_AWARD& award = st.award;
  const T_VORN_MATCH& m = block.current_match;
  const T_VORN_FIGHTER& fought = st.battle.roster[0];
  const bool won = fought.state == VORN_STANDING;
  // The cooldown is set before the win below takes one off, so a won champion match leaves 2 and a
  // lost one 3.
  if (m.kind == VORN_MATCH_CHAMPION) {
    block.challenge_cooldown = 3;
    if (won) vorn_add_total(block.challenge_level, 1);
  }
  if (won) {
    vorn_add_total(block.wins, 1);
    vorn_add_total(block.challenge_cooldown, -1);
  } else {
    vorn_add_total(block.losses, 1);
    vorn_add_total(fought.state == VORN_KNOCKED_OUT ? block.times_knocked_out : block.times_out_otherwise, 1);
  }
  vorn_pay_award(m, award);
  // Popularity stops at zero: 5 with a change of -8 gives 0.
  st.player.popularity = std::max(st.player.popularity + award.popularity_delta, 0);
  award.reset();
}

T_VORN_NEXT vorn_results_finish(const T_VORN_RESULTS* r) {
  T_VORN_STATE& st = vorn();
  T_VORN_BATTLE& b = st.battle;
  T_VORN_NEXT next{};
  // In an equal-footing match the fighter's weapon is not written back. Otherwise both the
  // player's copy and the owned weapon are updated, so they stay alike; an index outside the list
  // skips both.
  if (b.kind != VORN_MATCH_EQUAL_FOOTING) {
    const int32_t index = st.player.weapon_index;
    if (index >= 0 && index < static_cast<int32_t>(st.holdings.weapons.size())) {
      st.player.weapon = b.roster[0].weapon;
      st.holdings.weapons[static_cast<size_t>(index)] = b.roster[0].weapon;
    }
  }
  st.player.hp = st.player.max_hp;
  const bool in_tournament = st.block.tournament_running != 0;
  if (in_tournament) {
    T_VORN_TOURNAMENT& t = st.block.tournament;
    for (int32_t i = 0; i < VORN_ROSTER_MAX; ++i) {
      if (b.in_battle[i] == 0) continue;
      // Damage is added per tournament entry, not per roster index, because the two numberings
      // differ; an entry out of range is passed over.
      const int32_t entry = b.roster[i].tournament_entry;
      if (entry >= 0 && entry < VORN_ROSTER_MAX) vorn_add_total(t.damage[entry], b.roster[i].damage_dealt);
    }
  }
  // A forfeit ends the day at once, whatever the match.
  if (r->forfeited != 0) return next;
  if (b.bracket_round < b.rounds) {
    const bool bracket = b.kind == VORN_MATCH_BRACKET;
    // With rounds left, play goes on when the player sat this one out, won a bracket group, fell
    // in a tournament bracket, or is in a Berserker or Endurance match. A player who falls in a
    // bracket outside a tournament drops through to the end of the day.
    const bool goes_on = r->player_in_battle == 0 || (bracket && player_stands()) || (bracket && in_tournament) ||
                         b.kind == VORN_MATCH_BERSERKER || b.kind == VORN_MATCH_ENDURANCE;
    if (goes_on) {
      next.step = VORN_NEXT_GROUP;
      next.processing_box = bracket ? 1 : 0;
      return next;
    }
  }
  // Without a tournament the zeroed step stands, which is VORN_NEXT_DAY_END.
  if (in_tournament) next.step = VORN_NEXT_TOURNAMENT_DAY;
  return next;
}

void vorn_day_end() {
  vorn_free_audience();
  vorn_advance_day(false);
}
