// The entry, the data load and the sub-state table.
#include "games/mazeburst/kx_run.h"

#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/core/kx_world.h"
#include "games/mazeburst/kx_descriptor.h"
#include "games/mazeburst/kx_event.h"
#include "runtime/ctlmap.h"
#include "shell/savemgr.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/system_games.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

constexpr int32_t KX_BIND_BUTTONS = 27;

// The rows of TABLE name free functions, so each screen method has a small wrapper that forwards
// to it.
void run_load_data(T_KX_GAME& g) { g.load_data(); }
void run_title(T_KX_GAME& g) { g.title_screen(); }
void run_next_level(T_KX_GAME& g) { g.next_level_state(); }

void run_new_game(T_KX_GAME& g) { g.new_game_screen(); }
void run_gear(T_KX_GAME& g) { g.gear_select_screen(); }
void run_weapon(T_KX_GAME& g) { g.weapon_select_screen(); }
void run_special(T_KX_GAME& g) { g.special_select_screen(); }
void run_upgrade(T_KX_GAME& g) { g.upgrade_select_screen(); }
void run_recycler(T_KX_GAME& g) { g.recycler_screen(); }
void run_keep_item(T_KX_GAME& g) { g.death_item_screen(); }
void run_continue(T_KX_GAME& g) { g.continue_state(); }

void run_prep(T_KX_GAME& g) { g.prep_screen(); }
void run_play(T_KX_GAME& g) { g.play_level(); }
void run_win(T_KX_GAME& g) { g.win_screen(); }

constexpr T_KX_SUBSTATE_ROW TABLE[] = {
    {KX_SUBSTATE_LOAD_DATA, run_load_data},
    {KX_SUBSTATE_TITLE, run_title},
    {KX_SUBSTATE_NEW_GAME, run_new_game},
    {KX_SUBSTATE_CONTINUE, run_continue},
    {KX_SUBSTATE_PREP, run_prep},
    {KX_SUBSTATE_GEAR, run_gear},
    {KX_SUBSTATE_WEAPON, run_weapon},
    {KX_SUBSTATE_SPECIAL, run_special},
    {KX_SUBSTATE_UPGRADE, run_upgrade},
    {KX_SUBSTATE_RECYCLER, run_recycler},
    {KX_SUBSTATE_PLAY, run_play},
    {KX_SUBSTATE_NEXT_LEVEL, run_next_level},
    {KX_SUBSTATE_WIN, run_win},
    {KX_SUBSTATE_KEEP_ITEM, run_keep_item},
};
// A new sub-state needs a row above, or the build stops here.
static_assert(kx_substate_table_complete(TABLE), "one row with a screen for each sub-state");

}  // namespace

T_KX_SUBSTATE_TABLE kx_substate_table() { return TABLE; }

void kx_run_game() {
  // Both hooks are set before the game object exists, so they are in place when its screens start
  // to load pages.
  kx_set_page_loader(ui_load_page);
  kx_set_feedback(screen_set_shake, ui_rumble);
  {
    auto game = std::make_unique<T_KX_GAME>();
    kx_set_current_game(game.get());
    // Locals are destroyed in reverse order, so this clears the current-game pointer before the
    // game itself is freed. It does so when run() leaves by an exception as well.
    struct T_CLEAR {
      ~T_CLEAR() { kx_set_current_game(nullptr); }
    } clear_current;
    game->run();
  }
  system_load_game_sounds(nullptr);
  ui_sound(UI_SOUND_MOVE);
  shell().program_state = PROGRAM_STATE_RETURN;
}

// Starts at the data load, whose method sets the exit hook. Once the sub-state loop ends the hook
// is cleared, and the resident pages are freed while the game still exists.
void T_KX_GAME::run() {
  sub_state = KX_SUBSTATE_LOAD_DATA;
  system_load_game_sounds(&KX_GAME);
  run_substates(TABLE);
  system_clear_exit_hook();
  free_resident_pages();
}

void T_KX_GAME::load_data() {
  kx_route_map_create();
  load_catalogue();
  // The game's mappings are installed first, then the control map is loaded, and the buttons are
  // bound last; keep this order.
  system_install_game_mappings(KX_CONTROL_ROWS, control_rows, control_defaults);
  ctlmap_load();
  system_bind_buttons(KX_BIND_BUTTONS);
  system_set_exit_hook(kx_exit_cleanup);
  sub_state = KX_SUBSTATE_TITLE;
  ui_sound(UI_SOUND_ACCEPT);
}

void T_KX_GAME::next_level_state() {
  prepare_level();
  grid_clear(shell().screen, 0, GRID_WHITE, GRID_BLACK);
  static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(KX_EVENT_BANNER);
  ui_wait_events(nullptr, SCREEN_QUIET, kx_tick_play_time);
  // A set skip leaves out the slices event for one level, as it is reset right after. The event is
  // added without a wait here, unlike the banner, which is played to its end.
  if (!skip) static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(KX_EVENT_SLICES);
  skip = 0;
  sub_state = KX_SUBSTATE_PREP;
}

void T_KX_GAME::continue_state() {
  int32_t slot = 0;
  // The load runs only when a slot was chosen. A cancel and a failed load both go back to the
  // title.
  if (!savemgr_run("Mazeburst", "kx_*.sav", &slot, "-KX-", BUTTON_LEFT, BUTTON_RIGHT, BUTTON_CONFIRM, BUTTON_CANCEL) ||
      !load_game(slot)) {
    sub_state = KX_SUBSTATE_TITLE;
    return;
  }
  // A finished run is not resumed. Skill 2 goes to the keep-item screen first; other skills start
  // a new run at once with the same skill and the play time so far.
  if (profile.game_over) {
    if (profile.skill == 2) {
      sub_state = KX_SUBSTATE_KEEP_ITEM;
      return;
    }
    new_run(profile.skill, profile.play_ticks, 1, nullptr);
    sub_state = KX_SUBSTATE_NEXT_LEVEL;
    return;
  }
  // Set only for a run still in progress; the new run above does not pass here.
  resume = 1;
  sub_state = KX_SUBSTATE_NEXT_LEVEL;
}
