// The arena's phases over the rules' turn steps.
#include "games/arenarch/vorn_arena.h"

#include <algorithm>

#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_arena_cursor.h"
#include "games/arenarch/vorn_arena_feedback.h"
#include "games/arenarch/vorn_sounds.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/ui_sound.h"

namespace {

// Runs a battle one frame at a time: input goes to the vorn_turn functions, and the step each
// returns becomes the next phase. vorn_arena_begin comes first; then vorn_arena_frame handles the
// current phase, with follow picking the next one during a turn and proceed after the result is
// shown. Both go through enter, which clears the per-phase flags. The arena record holds the turn
// under way, while the roster, the reel and automatic mode are in the shared vorn() state.
constexpr int32_t DEFENCE_DODGE = 4;

void play(T_VORN_SOUND slot) { vorn_sound(slot); }

void enter(T_VORN_ARENA& a, int32_t phase) {
  // The reel's loop never outlives the reel.
  if (a.phase == VORN_PHASE_REEL && phase != VORN_PHASE_REEL) vorn_sound_stop(VORN_SOUND_REEL);
  a.phase = phase;
  a.phase_started = false;
  a.released = false;
}

void start_reel(T_VORN_ARENA& a) {
  vorn_sound_play(VORN_SOUND_REEL, 0.9f, 0.0f, 1.0f, true);
  vorn().reel.pending_ticks = 0;
  enter(a, VORN_PHASE_REEL);
}

// Where a step of the rules leads.
void follow(T_VORN_ARENA& a, int32_t step) {
  switch (step) {
    case VORN_STEP_ATTACK: enter(a, VORN_PHASE_COMPUTER_ATTACK); break;
    case VORN_STEP_PLAYER_TARGET: {
      const T_VORN_TURN& t = a.turn;
      a.cursor = vorn_target_cursor_start(t.order, t.standing, t.target);
      ui_sound(UI_SOUND_WINDOW);
      enter(a, VORN_PHASE_TARGET);
      break;
    }
    case VORN_STEP_PLAYER_REEL: start_reel(a); break;
    case VORN_STEP_COMPUTER_DEFENCE: enter(a, VORN_PHASE_COMPUTER_DEFENCE); break;
    case VORN_STEP_PLAYER_DEFENCE:
      a.defence = DEFENCE_DODGE;
      ui_sound(UI_SOUND_WINDOW);
      enter(a, VORN_PHASE_DEFENCE);
      break;
    case VORN_STEP_RESOLVE: enter(a, VORN_PHASE_RESOLVE); break;
    case VORN_STEP_OVER: enter(a, VORN_PHASE_OVER); break;
    default: enter(a, VORN_PHASE_SHOW); break;
  }
}

void feedback(const T_VORN_EXCHANGE_REPORT& report) {
  const T_VORN_FEEDBACK f = vorn_exchange_feedback(report);
  if (!f.slot) return;
  play(*f.slot);
  for (int32_t i = 0; i < f.rumbles; ++i) ui_rumble(f.rumble[i].flags, f.rumble[i].seconds, f.rumble[i].strength);
}

void end_of_turn_sounds(const T_VORN_EXCHANGE_REPORT& r) {
  // At most five codes are read, whatever eot_count says. A code without its own case, such as
  // VORN_EOT_SPEED, gets the relief sound.
  for (int32_t n = 0; n < std::min(r.eot_count, 5); ++n) {
    switch (r.eot_codes[n]) {
      case VORN_EOT_WEAR: play(VORN_SOUND_CLANG); break;
      case VORN_EOT_POISON:
      case VORN_EOT_BURNING:
      case VORN_EOT_POISON_FAINT:
      case VORN_EOT_BURN_FAINT: play(VORN_SOUND_STING); break;
      default: play(VORN_SOUND_RELIEF); break;
    }
  }
}

// The wait of phases 7 and 8: true when the exchange may go on.
bool wait_over(T_VORN_ARENA& a, const T_VORN_ARENA_INPUT& in) {
  if (!a.display) return true;
  if (!vorn_arena_player_involved(a)) return in.confirm > 0 || vorn().auto_mode != 0;
  // Both buttons must be seen up before a press counts, so the press that chose a defence can't
  // also dismiss its result. The frame that sees the release still returns false, and enter clears
  // the flag, so each phase waits anew. Automatic mode doesn't shorten this wait.
  if (!a.released) {
    a.released = !in.confirm_held && !in.cancel_held;
    return false;
  }
  return in.confirm > 0;
}

void proceed(T_VORN_ARENA& a, bool from_show) {
  if (vorn_battle_over()) enter(a, VORN_PHASE_OVER);
  else if (from_show && a.events) enter(a, VORN_PHASE_END_OF_TURN);
  else enter(a, VORN_PHASE_CHOOSE);
}

bool player_down() { return vorn().battle.roster[0].state != VORN_STANDING; }

// The player has fallen in a shown exchange: the effect comes next.
bool effect_due(const T_VORN_ARENA& a) { return a.display && vorn_arena_player_involved(a) && player_down(); }

void apply_end_of_turn(T_VORN_ARENA& a) {
  // Marks the events as applied, so later frames of this phase only wait.
  a.phase_started = true;
  vorn_turn_apply_events(&a.turn);
  if (a.display && vorn_arena_player_involved(a)) end_of_turn_sounds(a.turn.report);
}

// Automatic mode toggles only where the player chooses or watches.
bool auto_key_phase(int32_t phase) {
  return phase == VORN_PHASE_TARGET || phase == VORN_PHASE_REEL || phase == VORN_PHASE_DEFENCE ||
         phase == VORN_PHASE_SHOW || phase == VORN_PHASE_END_OF_TURN;
}

}  // namespace

bool vorn_arena_player_involved(const T_VORN_ARENA& a) {
  const T_VORN_EXCHANGE_REPORT& r = a.turn.report;
  if (r.lost_turn && !r.player_actor) return false;
  return r.player_actor || r.player_defender;
}

void vorn_arena_begin(T_VORN_ARENA& a, bool display) {
  a = T_VORN_ARENA{};
  a.display = display;
  vorn_turn_reset(&a.turn);
  vorn().battle.elapsed = 0.0f;
  vorn_battle_start();
}

void vorn_arena_continue_unseen(T_VORN_ARENA& a) {
  if (a.phase == VORN_PHASE_REEL) vorn_sound_stop(VORN_SOUND_REEL);
  // With the display off, wait_over is true at once and effect_due is false, so the loop below
  // can't stall on input. phase_started is kept, so a turn already ended isn't ended twice.
  a.display = false;
  // The turn under way ends as it would on screen, its events applied once.
  while (a.phase == VORN_PHASE_SHOW || a.phase == VORN_PHASE_END_OF_TURN) vorn_arena_frame(a, T_VORN_ARENA_INPUT{});
  // A frame that reaches this phase has already called vorn_battle_finish.
  if (a.phase == VORN_PHASE_OVER) return;
  vorn_battle_continue_headless(nullptr, &a.turn);
  // Keeps a later frame from calling vorn_battle_finish after the headless run.
  a.finished = true;
  a.phase = VORN_PHASE_OVER;
}

// Handles one phase per call, with two shortcuts: stopping the reel also runs the attack, and
// leaving the show phase applies the end-of-turn events in the same frame. The phase is read again
// after the switch, so a battle that ends here is finished and reported without another frame.
int32_t vorn_arena_frame(T_VORN_ARENA& a, const T_VORN_ARENA_INPUT& in) {
  T_VORN_STATE& s = vorn();
  T_VORN_TURN& t = a.turn;
  if (in.auto_pressed && auto_key_phase(a.phase)) s.auto_mode = !s.auto_mode;
  a.glance = -1;
  if (s.battle.forfeit && a.phase != VORN_PHASE_OVER) enter(a, VORN_PHASE_OVER);
  switch (a.phase) {
    case VORN_PHASE_CHOOSE: follow(a, vorn_turn_begin(&t)); break;
    case VORN_PHASE_COMPUTER_ATTACK: follow(a, vorn_turn_attack(&t)); break;
    case VORN_PHASE_TARGET: {
      // Opposite presses cancel out in the step but still sound: two down and one up move one
      // place with three sounds.
      a.cursor = vorn_target_cursor_step(t.order, t.standing, a.cursor, in.down - in.up);
      for (int32_t n = 0; n < in.up + in.down; ++n) ui_sound(UI_SOUND_MOVE);
      // The cursor is a display position; order turns it into the roster index that the rules
      // take.
      const int32_t index = t.order[std::clamp(a.cursor, 0, VORN_ROSTER_MAX - 1)];
      if (in.glance_held) a.glance = index;
      if (in.confirm > 0) {
        const int32_t step = vorn_turn_set_target(&t, index);
        if (step == VORN_STEP_PLAYER_REEL) start_reel(a);
        else follow(a, step);
      }
      break;
    }
    case VORN_PHASE_REEL:
      // The stop takes the reel as last drawn, and its attack is resolved at once.
      if (in.confirm > 0) {
        const int32_t step = vorn_turn_stop_reel(&t);
        follow(a, step == VORN_STEP_ATTACK ? vorn_turn_attack(&t) : step);
      } else {
        vorn_scroll_attack_reel(s.battle.roster[t.actor]);
      }
      break;
    case VORN_PHASE_COMPUTER_DEFENCE: follow(a, vorn_turn_computer_defence(&t)); break;
    case VORN_PHASE_DEFENCE: {
      const T_VORN_FIGHTER& player = s.battle.roster[t.target];
      a.defence = vorn_defence_cursor_step(player, a.defence, in.down - in.up);
      for (int32_t n = 0; n < in.up + in.down; ++n) ui_sound(UI_SOUND_MOVE);
      if (in.glance_held) a.glance = t.actor;
      int32_t chosen = -1;
      // A direct pick wins over the cursor; one that isn't offered falls through to confirm.
      if (in.defence_pick >= 0 && vorn_defence_offered(player, in.defence_pick)) chosen = in.defence_pick;
      else if (in.confirm > 0) chosen = a.defence;
      if (chosen >= 0) {
        a.defence = chosen;
        follow(a, vorn_turn_player_defence(&t, chosen));
      }
      break;
    }
    case VORN_PHASE_RESOLVE: follow(a, vorn_turn_resolve(&t)); break;
    case VORN_PHASE_SHOW:
      if (!a.phase_started) {
        a.phase_started = true;
        if (a.display && vorn_arena_player_involved(a)) feedback(t.report);
        // Ends the turn once per exchange. The result is kept because proceed needs it on a later
        // frame, when the wait is over.
        a.events = vorn_turn_end(&t);
      }
      // Comes before the wait and repeats each frame while the display is on, so a press can't
      // skip the effect.
      if (effect_due(a)) return VORN_ARENA_REQUEST_EFFECT;
      if (wait_over(a, in)) {
        proceed(a, true);
        if (a.phase == VORN_PHASE_END_OF_TURN) apply_end_of_turn(a);
      }
      break;
    case VORN_PHASE_END_OF_TURN:
      if (!a.phase_started) apply_end_of_turn(a);
      else if (effect_due(a)) return VORN_ARENA_REQUEST_EFFECT;
      else if (wait_over(a, in)) proceed(a, false);
      break;
    default: break;
  }
  if (a.phase != VORN_PHASE_OVER) return 0;
  if (!a.finished) {
    vorn_battle_finish();
    a.finished = true;
  }
  return VORN_ARENA_REQUEST_OVER;
}
