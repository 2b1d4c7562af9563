// Feeds arbitrary bytes to the Arenarch payload decoder and the loader's
// checks through the memory reader. An accepted payload must survive an
// encode and a decode unchanged and be playable without a fatal error; a
// refused one must leave the live career as it was.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_headless_day.h"
#include "games/arenarch/core/vorn_items.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_store.h"
#include "games/arenarch/core/vorn_tournament.h"
#include "games/arenarch/core/vorn_training.h"
#include "games/arenarch/core/vorn_workshop.h"
#include "runtime/error.h"
#include "runtime/rng.h"

namespace {

std::vector<uint8_t> encode(const T_VORN_FIGHTER& p, const T_VORN_GAME_BLOCK& b, const T_VORN_HOLDINGS& h) {
  T_GLYX_SAVE_HEAD head;
  head.set_magic("VORN");
  std::vector<uint8_t> out;
  if (vorn_encode_payload(head, p, b, h, vorn_wire_out_buffer(&out)) != 0) __builtin_trap();
  return out;
}

std::vector<uint8_t> encode_state() { return encode(vorn().player, vorn().block, vorn().holdings); }

T_VORN_SAVE_RESULT load(const uint8_t* data, size_t size, T_VORN_CAREER& career) {
  T_VORN_BUFFER_IN buffer{data, size, 0};
  T_VORN_WIRE_IN in = vorn_wire_in_buffer(&buffer);
  T_VORN_SAVE_RESULT r = vorn_decode_payload(in, career);
  if (r.ok) r = vorn_validate_career(career);
  return r;
}

// The store's, workshop's and training's rules on the loaded lists: a trade
// at the head of each list, a repair and an enhancement of the first owned
// weapon, each ingot sold and bought back, each star sold, and each star's
// reward landing on the player.
void exercise_shops() {
  T_VORN_STATE& s = vorn();
  const T_VORN_HOLDINGS& h = s.holdings;
  vorn_workshop_repair_owned(0);
  vorn_workshop_apply_owned(0, 0);
  for (int32_t m = 0; m < VORN_MATERIAL_COUNT; ++m) {
    vorn_store_sell_ingot(m);
    vorn_store_buy_ingot(m);
  }
  for (int32_t c = 0; c < VORN_STAR_COUNT; ++c) vorn_store_sell_star(c);
  if (!h.rare.empty()) vorn_store_buy_weapon(2, 0, vorn_weapon_trade_price(h.rare[0].price, false, true));
  if (!h.store_enhancers.empty()) vorn_store_buy_enhancer(0, vorn_trade_price(h.store_enhancers[0].price, false));
  if (!h.weapons.empty())
    vorn_store_sell_weapon(int32_t(h.weapons.size()) - 1, vorn_weapon_trade_price(h.weapons.back().price, true, false));
  if (!h.enhancers.empty()) vorn_store_sell_enhancer(0, vorn_trade_price(h.enhancers[0].price, true));
  for (int32_t star = 0; star < VORN_STAR_COUNT; ++star) {
    const T_VORN_STAR_REWARD r = vorn_star_reward(star, star % 2);
    if (r.hp_gain > 0) vorn_train_raise_hp(s.player, r.hp_gain);
    vorn_train_place_points(s.player, star % VORN_STAT_COUNT, r.points);
  }
}

// The accepted career afresh in vorn(), on fresh streams.
void restart(const T_VORN_CAREER& career) {
  vorn_reset_state();
  auto copy = std::make_unique<T_VORN_CAREER>(career);
  vorn_commit_career(*copy);
  rng_reset_all();
}

// Set-up of today's tournament battle and its first group.
void tournament_setup() {
  vorn_tournament_day_match();
  vorn_tournament_audience();
  vorn_battle_setup();
  if (vorn().battle.kind == VORN_MATCH_BRACKET) vorn_bracket_next();
}

// Runs the rules over an accepted career, each from the loaded state: the
// shops' rules, the set-up of every offer the board would show (or of
// today's tournament battle), one whole career day, and a day advance
// followed by the battle of the eighth offer ("Initiate a Challenge") with
// its results and day end, when the player holds a weapon, as the board
// asks. A fatal error traps; a battle that never ends shows as the
// fuzzer's timeout.
void exercise_rules(const T_VORN_CAREER& career) {
  restart(career);
  exercise_shops();
  if (career.block.tournament_running != 0) {
    restart(career);
    tournament_setup();
  } else {
    for (int32_t i = 0; i < VORN_OFFER_COUNT; ++i) {
      restart(career);
      const int32_t next = vorn_accept_offer(i);
      if (next == VORN_SUB_TOURNAMENT_BOARD) {
        tournament_setup();
      } else if (next == VORN_SUB_BEGIN_COMBAT) {
        vorn_battle_setup();
        if (vorn().battle.kind == VORN_MATCH_BRACKET) vorn_bracket_next();
      }
    }
  }
  restart(career);
  vorn_headless_day(nullptr);

  restart(career);
  vorn_advance_day(false);
  if (!vorn_player_has_weapon()) return;  // the board sends no unarmed player into a challenge
  vorn_accept_offer(VORN_OFFER_COUNT - 1);
  vorn_battle_setup();
  vorn_battle_run_headless(vorn_automatic_policy());
  T_VORN_RESULTS results;
  vorn_results_prepare(&results);
  if (results.award_made) vorn_results_pay();
  vorn_results_finish(&results);
  vorn_day_end();
}

void trap_show(const char*, const char*, bool) {}
[[noreturn]] void trap_exit(int) { __builtin_trap(); }
const T_GLYX_ERROR_SINK TRAP_ON_FATAL = {trap_show, trap_exit, trap_exit};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  error_set_sink(&TRAP_ON_FATAL);
  vorn_reset_state();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> before = encode_state();
  auto career = std::make_unique<T_VORN_CAREER>();
  const T_VORN_SAVE_RESULT r = load(data, size, *career);
  if (!r.ok) {
    if (r.kind < VORN_LOAD_ERR_MAGIC || r.kind > VORN_LOAD_ERR_READ) __builtin_trap();
    if (encode_state() != before) __builtin_trap();
    return 0;
  }
  auto accepted = std::make_unique<T_VORN_CAREER>(*career);
  vorn_commit_career(*career);
  const std::vector<uint8_t> first = encode_state();
  auto again = std::make_unique<T_VORN_CAREER>();
  if (!load(first.data(), first.size(), *again).ok) __builtin_trap();
  if (encode(again->player, again->block, again->holdings) != first) __builtin_trap();
  exercise_rules(*accepted);
  vorn_reset_state();
  return 0;
}
