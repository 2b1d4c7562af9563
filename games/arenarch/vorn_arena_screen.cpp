// VORN_SUB_ARENA: the arena. Polls, fills the frame's input record, runs the
// phase machine and draws; a battle without the player is fought unseen.
#include <algorithm>
#include <cstdio>

#include "engine/grid_draw.h"
#include "games/arenarch/core/vorn_combat.h"
#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/core/vorn_tables.h"
#include "games/arenarch/vorn_arena.h"
#include "games/arenarch/vorn_arena_draw.h"
#include "games/arenarch/vorn_arena_messages.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_itemlist.h"
#include "games/arenarch/vorn_page_errors.h"
#include "games/arenarch/vorn_sounds.h"
#include "runtime/input.h"
#include "runtime/sound_slots.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_wait.h"

namespace {

// Runs a battle as a frame loop when roster slot 0 takes part, and otherwise hands it straight to
// the unseen path. A frame gathers input, advances the phase machine, stamps any new marks, runs
// the time ticks and then draws. The arena page lasts for the whole battle: fighters and marks are
// put into it as they occur and stay there, while windows, messages and the weapon list are laid
// over the screen after the page has been copied. The screen function owns the pages and the list,
// and these structs only point to them.
struct T_ARENA_PAGES {
  T_GLYX_TEXTGRID* arena = nullptr;
  T_GLYX_TEXTGRID* windows = nullptr;
  T_VORN_ITEMLIST* weapons = nullptr;  // the fighters' weapons, for the glance
};

T_VORN_ARENA_INPUT poll() {
  T_VORN_ARENA_INPUT in;
  in.confirm = input_button_take_press(BUTTON_CONFIRM);
  in.cancel = input_button_take_press(BUTTON_CANCEL);
  in.confirm_held = input_button_held(BUTTON_CONFIRM);
  in.cancel_held = input_button_held(BUTTON_CANCEL);
  in.up = input_button_take_press(BUTTON_UP);
  in.down = input_button_take_press(BUTTON_DOWN);
  // The press is taken before defence_pick is tested, so the lowest button wins and the others are
  // still used up. With buttons 2 and 4 down in one frame the pick is 2, and 4 does not turn up in
  // the next frame.
  for (int32_t d = 0; d < 6; ++d)
    if (input_button_take_press(VORN_BUTTON_DEFENCE + d) > 0 && in.defence_pick < 0) in.defence_pick = d;
  in.glance_held = input_button_held(VORN_BUTTON_GLANCE);
  in.auto_pressed = input_button_take_press(VORN_BUTTON_AUTO) > 0;
  return in;
}

// Called once before the loop; the arena page keeps these cells from frame to frame.
void place_fighters(T_GLYX_TEXTGRID* page) {
  const T_VORN_BATTLE& b = vorn().battle;
  for (int32_t i = 0; i < std::clamp(b.roster_size, 0, VORN_ROSTER_MAX); ++i)
    if (b.in_battle[i]) grid_set_cell(page, b.roster[i].cell_x, b.roster[i].cell_y, 2, b.roster[i].fg, b.roster[i].bg);
}

// Blood and bodies of the exchange just shown, and of end-of-turn losses.
void mark_exchange(T_GLYX_TEXTGRID* page, const T_VORN_ARENA& a, int32_t previous) {
  const T_VORN_BATTLE& b = vorn().battle;
  const T_VORN_EXCHANGE_REPORT& r = a.turn.report;
  if (a.phase == VORN_PHASE_SHOW && previous != VORN_PHASE_SHOW && !r.lost_turn) {
    const T_VORN_FIGHTER& d = b.roster[std::clamp(r.defender, 0, VORN_ROSTER_MAX - 1)];
    // The one-hit case is tested first, so such a blow is not also drawn as an ordinary damaging
    // hit.
    if (r.one_hit_move >= 0 && r.damage_message == 10) vorn_draw_arena_fighter(page, d, false);
    else if (r.hit && !r.defended && r.damage > 0) vorn_draw_arena_fighter(page, d, true);
  }
  if (a.phase != VORN_PHASE_END_OF_TURN || previous == VORN_PHASE_END_OF_TURN) return;
  const T_VORN_FIGHTER& actor = b.roster[std::clamp(r.actor, 0, VORN_ROSTER_MAX - 1)];
  // End-of-turn events belong to the actor, not the defender. Only the poison and burning codes
  // leave a mark; other codes are passed over.
  for (int32_t n = 0; n < std::min(r.eot_count, 5); ++n) {
    const int32_t code = r.eot_codes[n];
    if (code == VORN_EOT_POISON || code == VORN_EOT_BURNING || code == VORN_EOT_FIRE_OUT ||
        code == VORN_EOT_POISON_FAINT || code == VORN_EOT_BURN_FAINT)
      vorn_draw_arena_fighter(page, actor, false);
  }
}

void draw_target_window(T_GLYX_TEXTGRID* screen, const T_ARENA_PAGES& pages, const T_VORN_ARENA& a) {
  grid_blit_rect(pages.windows, screen, 30, 28, 30, 7, 10, 18, true, true, true);
  // Row 2 and columns 51 to 79 repeat the roster panel's list position, so the two must change
  // together. Only the background is filled, over a row already drawn.
  grid_fill_rect_bg(screen, 51, 2 + a.cursor, 79, 2 + a.cursor, GRID_RED);
}

void draw(const T_ARENA_PAGES& pages, const T_VORN_ARENA& a, const int32_t* order) {
  T_VORN_STATE& s = vorn();
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_VORN_TURN& t = a.turn;
  // While a target is being picked the cursor bar shows the choice, so -1, which matches no roster
  // index, turns off the target colour.
  const int32_t target = a.phase == VORN_PHASE_TARGET ? -1 : t.target;
  // The list and the crowd go into the arena page, so they must be drawn before the copy to the
  // screen; what follows the copy is laid on top.
  vorn_draw_roster_panel(pages.arena, order, t.actor, target);
  vorn_draw_arena_crowd(pages.arena, s.spectators.data(), static_cast<int32_t>(s.spectators.size()));
  grid_blit(pages.arena, screen, 0, 0);
  vorn_draw_fighter_status(screen, s.battle.roster[0]);
  // A range test, so it depends on the order of the phase constants from REEL to SHOW.
  if (a.phase >= VORN_PHASE_REEL && a.phase <= VORN_PHASE_SHOW) vorn_draw_attack_reel(screen, s.reel);
  if (a.phase == VORN_PHASE_TARGET || a.phase == VORN_PHASE_REEL) draw_target_window(screen, pages, a);
  if (a.phase == VORN_PHASE_DEFENCE) vorn_draw_defence_window(screen, pages.windows, s.battle.roster[0], a.defence);
  vorn_print_arena_messages(screen, t.report, s.battle, a.phase == VORN_PHASE_END_OF_TURN);
  if (a.glance >= 0 && pages.weapons) {
    pages.weapons->selection = a.glance;
    pages.weapons->draw_compact(14, 11, false, true);
  }
  if (s.auto_mode) grid_print(screen, 70, 35, " [AUTO] ", GRID_LIGHT_MAGENTA, GRID_BLACK, GRID_ALIGN_LEFT);
}

}  // namespace

void vorn_arena_screen() {
  T_VORN_STATE& s = vorn();
  T_VORN_ARENA arena;
  const bool display = s.battle.in_battle[0] != 0;
  vorn_arena_begin(arena, display);
  // Set before the split so that the early return for an unseen battle leads to the results as
  // well.
  s.sub_state = VORN_SUB_RESULTS;
  if (!display) {
    vorn_arena_continue_unseen(arena);
    return;
  }
  T_VORN_ITEMLIST weapons;
  weapons.setup(ITEMLIST_BATTLE_ROSTER);
  T_ARENA_PAGES pages;
  pages.weapons = &weapons;
  pages.arena = ui_load_page("vorn_arenascreen", false, VORN_PAGES_ARENA);
  pages.windows = ui_load_page("vorn_miscwindows", false, VORN_PAGES_ARENA_WINDOWS);
  place_fighters(pages.arena);
  // Comes after the early return, so that path has no mode to pop.
  screen_push_mode(SCREEN_SYSTEM_MENU);
  for (bool over = false; !over;) {
    screen_begin_frame();
    // A quit request here becomes a question that starts on No. Answering No writes 0 to forfeit.
    if (vorn_take_quit_request()) s.battle.forfeit = vorn_confirm_box("Forfeit this battle?", false, -1) ? 1 : 0;
    const int32_t previous = arena.phase;
    const int32_t request = vorn_arena_frame(arena, poll());
    if (arena.display) mark_exchange(pages.arena, arena, previous);
    screen_run_ticks(vorn_tick_battle_time);
    // The effect takes over the display: this frame ends without a draw, the animation plays, and
    // the rest of the battle is fought unseen before the loop is left.
    if (request & VORN_ARENA_REQUEST_EFFECT) {
      screen_end_frame();
      vorn_effect_animation(s.battle.roster[0].state);
      vorn_arena_continue_unseen(arena);
      break;
    }
    int32_t order[VORN_ROSTER_MAX];
    vorn_order_battle_roster(order);
    draw(pages, arena, order);
    screen_end_frame();
    // Tested after drawing, so the final frame is still shown.
    over = (request & VORN_ARENA_REQUEST_OVER) != 0;
  }
  // The loop has two exits, and stopping the reel here covers both.
  vorn_sound_stop(VORN_SOUND_REEL);
  screen_pop_mode();
  weapons.release();
  delete pages.windows;
  delete pages.arena;
}
