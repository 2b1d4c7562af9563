// One career day without a screen.
#include "games/arenarch/core/vorn_headless_day.h"

#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tournament.h"

namespace {
// Plays one career day from offer to day end and returns a summary. It accepts an offer or
// continues a running tournament, then fights battles until the results no longer ask for another
// bracket group. Awards are paid between preparing and finishing the results, and the day is
// closed even if no fight took place.
bool may_enter(int32_t kind) { return vorn_player_has_weapon() || kind == VORN_MATCH_EQUAL_FOOTING; }

int32_t first_enterable_offer() {
  for (int32_t i = 0; i < VORN_OFFER_COUNT; ++i)
    if (may_enter(vorn().block.offers[i].kind)) return i;
  return -1;
}
}  // namespace

T_VORN_DAY_RESULT vorn_headless_day(const T_VORN_CAREER_POLICY* policy) {
  T_VORN_STATE& st = vorn();
  T_VORN_DAY_RESULT day{};
  day.kind = -1;
  const int64_t money_before = st.block.money;
  const T_VORN_PLAYER_POLICY* player = policy != nullptr ? policy->player : nullptr;

  bool fight = true;
  if (st.block.tournament_running == 0) {
    int32_t index = policy != nullptr && policy->offer != nullptr ? policy->offer() : first_enterable_offer();
    // An index from the policy that is out of range or can't be entered is replaced by the first
    // offer that can.
    if (index < 0 || index >= VORN_OFFER_COUNT || !may_enter(st.block.offers[index].kind))
      index = first_enterable_offer();
    if (index < 0 || vorn_accept_offer(index) == VORN_SUB_COMBAT_BOARD) fight = false;
  }
  // Reads the flag again after the accept, so a tournament that was already running and one that
  // is running only now both take this path.
  if (fight && st.block.tournament_running != 0) {
    day.tournament = 1;
    vorn_tournament_day_match();
    vorn_tournament_audience();
    fight = may_enter(st.block.current_match.kind);
  }

  if (fight) {
    day.kind = st.block.current_match.kind;
    vorn_battle_setup();
    // A bracket needs its first group before the first battle; the loop brings in the later ones.
    if (st.battle.kind == VORN_MATCH_BRACKET) vorn_bracket_next();
    T_VORN_NEXT next;
    for (;;) {
      const bool player_fights = st.battle.in_battle[0] != 0;
      // The policy is passed on only when the player, slot 0, is in this battle; other groups run
      // without it.
      vorn_battle_run_headless(player_fights ? player : nullptr);
      ++day.battles;
      T_VORN_RESULTS results;
      vorn_results_prepare(&results);
      if (results.award_made) {
        day.place = results.award_place;
        ++day.awards;
        vorn_results_pay();
      }
      next = vorn_results_finish(&results);
      if (next.step != VORN_NEXT_GROUP) break;
      vorn_bracket_next();
    }
    if (next.step == VORN_NEXT_TOURNAMENT_DAY) {
      T_VORN_TOURNAMENT_PAGES pages;
      vorn_tournament_day_end(&pages);
      // Replaces any place from the battle itself: 99 for an elimination, otherwise the zero-based
      // position plus 1.
      if (pages.award_made) day.place = pages.eliminated ? 99 : pages.total_position + 1;
      day.champion = vorn_tournament_pay(&pages) ? 1 : 0;
    }
  }
  vorn_day_end();
  // The net change over the whole day, so it is negative when more was spent than won.
  day.money_won = static_cast<int32_t>(st.block.money - money_before);
  day.rank = st.player.rank;
  return day;
}
