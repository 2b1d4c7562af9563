// Feeds arbitrary bytes to the Arenarch payload decoder and the loader's
// checks through the memory reader. An accepted payload must survive an
// encode and a decode unchanged; a refused one must leave the live career
// as it was.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "games/arenarch/core/vorn_battle_turn.h"
#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_results.h"
#include "games/arenarch/core/vorn_setup.h"
#include "games/arenarch/core/vorn_state.h"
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

// Runs the rules over an accepted career: a day advance, then the battle of
// the eighth offer ("Initiate a Challenge", a one-on-one) with the automatic
// player, its results and the day end. A battle that never ends shows as
// the fuzzer's timeout.
void exercise_rules() {
  rng_reset_all();
  vorn_advance_day(false);
  vorn_accept_offer(VORN_OFFER_COUNT - 1);
  vorn_battle_setup();
  vorn_battle_run_headless(vorn_automatic_policy());
  T_VORN_RESULTS results;
  vorn_results_prepare(&results);
  if (results.award_made) vorn_results_pay();
  vorn_results_finish(&results);
  vorn_day_end();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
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
  vorn_commit_career(*career);
  const std::vector<uint8_t> first = encode_state();
  auto again = std::make_unique<T_VORN_CAREER>();
  if (!load(first.data(), first.size(), *again).ok) __builtin_trap();
  if (encode(again->player, again->block, again->holdings) != first) __builtin_trap();
  exercise_rules();
  vorn_reset_state();
  return 0;
}
