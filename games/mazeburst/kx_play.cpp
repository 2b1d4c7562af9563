// The play screen (KX_SUBSTATE_PLAY): the route wait, the world of the level
// each frame, the surrender question, and what follows a win or a death.
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/core/kx_world.h"
#include "games/mazeburst/kx_play.h"
#include "runtime/error.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Plays one level, from the wait for its routes to the screen that follows its win or loss.
// play_level creates the world once the routes are ready, then repeats a frame: input goes into
// the world, ticks run until one reports an end, and draw_frame paints the state they left. Weapon
// swaps and the surrender question act on the player before that frame's ticks. The flags won and
// died, cleared on entry, decide what comes after the loop.
constexpr double ROUTE_WAIT_SECONDS = 10.0;
constexpr int32_t BUTTON_SWAP_WEAPONS = 26;

// Nothing is drawn while the worker builds the level's route table.
void wait_for_routes() {
  // Restarted here so that the ten seconds count from this wait alone.
  tick_reset_clock();
  while (!kx_route_ready()) {
    if (tick_clock() > ROUTE_WAIT_SECONDS) {
      kx_route_abandon();  // the exit hook must neither wait for it nor free its map
      error_fatal(ERROR_KX_ROUTES, kx_route_junctions());
    }
    screen_service_frame();
  }
  const T_KX_ROUTEMAP* map = kx_route_map();
  // A table that is ready may still have overflowed, and the level is not played with such a map.
  if (map && map->overflow) error_fatal(ERROR_KX_ROUTES, kx_route_junctions());
}

// Sampled once per frame, so when several ticks run in a frame they start from the same held
// buttons.
void read_input(T_KX_INPUT& in) {
  in.up = input_button_held(20), in.down = input_button_held(21);
  in.left = input_button_held(22), in.right = input_button_held(23);
  in.fire = input_button_held(24), in.special = input_button_held(25);
}

void swap_weapons(T_KXBOT_PLAYER* p) {
  if (!p || p->is_dead() || p->no_weapon || !p->profile) return;
  const int32_t to = p->slot == 0 ? 1 : 0;
  // With nothing in the other mount the current weapon stays in hand and no sound is played.
  if (!p->profile->weapons[to]) return;
  p->slot = to;
  kx_sound(KX_SOUND_SWAP);
}

void ask_surrender(T_KX_GAME& game, T_KXBOT_PLAYER* p) {
  const bool revives = game.profile.revives > 0;
  const bool yes = revives
                       ? game.ask_yes_no(" Surrender? (You will lose a life!) ", GRID_YELLOW, false, -1)
                       : game.ask_yes_no(" Surrender? (This will result in a Game Over!) ", GRID_LIGHT_RED, false, -1);
  // Checked after the answer: a yes changes nothing if the player is already dead or the level is
  // already decided.
  if (!yes || !p || p->is_dead() || game.won || game.died) return;
  p->life = 0;
  p->die();
}

struct T_PLAY_VIEW {
  // Borrowed: the unique_ptr in play_level owns the page and outlives the loop.
  T_GLYX_TEXTGRID* status_page = nullptr;
  bool flashed = false;  // the super-lair win's white flash has begun
};

void draw_frame(T_KX_GAME& game, T_KX_WORLD* w, T_PLAY_VIEW& view) {
  T_GLYX_TEXTGRID* screen = shell().screen;
  T_KX_LEVEL& lv = game.level;
  if (lv.layout_page) grid_blit_rect(lv.layout_page.get(), screen, 0, 0, 80, 42, 0, 0, true, true, true);
  w->draw_bots(screen, 0, 1);
  // Lit for the first 0.075 of every 0.3 seconds, a quarter of the time.
  if (game.profile.bio_scanners > 0 && std::fmod(shell().clock, 0.3f) < 0.075f) w->flash_trackers(screen, 0, 1);
  for (int32_t i = 0; i < lv.lair_count; ++i) {
    const T_KX_LAIR& lair = lv.lairs[size_t(i)];
    if (lair.life > 0 && lair.charging) kx_draw_lairblast_marker(screen, lair);
  }
  // Recolours rows 1 to 41 before the top line and status bar are drawn, so those two keep their
  // own colours.
  if (lv.time_stop > 0) grid_fill_rect_colours(screen, 0, 1, 79, 41, GRID_BLACK, GRID_BROWN);
  kx_draw_top_line(screen, game.profile);
  game.draw_status_bar(screen, view.status_page, w->player);
  if (game.won) {
    // From -5 on, the screen is cleared to white in each frame, but the sound and rumble start
    // once, guarded by flashed. The message from -2 on is drawn after the clear, or the white
    // would wipe it out.
    if (lv.lairs[0].super_lair && w->end_timer >= -5.0f) {
      grid_clear(screen, 0, GRID_WHITE, GRID_WHITE);
      if (!view.flashed) {
        view.flashed = true;
        kx_sound(KX_SOUND_BLAST);
        ui_rumble(3, 1.0f, 1.0f);
      }
    }
    if (w->end_timer >= -2.0f && game.pages[KX_PAGE_BIGMESSAGES])
      grid_blit_rect(game.pages[KX_PAGE_BIGMESSAGES], screen, 0, 12, 50, 13, 15, 15, true, true, true);
  }
  if (const T_KX_BEHAVIOUR* watched = game.watched) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", watched->pc);
    grid_print(screen, 79, 49, text, GRID_YELLOW, GRID_GREEN, GRID_ALIGN_RIGHT);
  }
}

}  // namespace

void T_KX_GAME::play_level() {
  died = won = 0;
  watched = nullptr;
  // Stays installed until the end of this method, so the hook must be cleared on the way out.
  system_set_menu_redraw_hook(kx_draw_challenge_panel);
  T_PLAY_VIEW view;
  std::unique_ptr<T_GLYX_TEXTGRID> status_page(ui_load_page("kx_statusbar", false, KX_PAGES_STATUS_BAR));
  view.status_page = status_page.get();
  char name[KX_NAME_BYTES + 3];
  std::snprintf(name, sizeof name, " %s ", profile.name);
  grid_print(status_page.get(), 17, 0, name, GRID_LIGHT_CYAN, GRID_BLUE, GRID_ALIGN_LEFT);

  wait_for_routes();
  const int32_t start_index = rng_range(0, 3);
  // Hands the world to kx_world_destroy when the method returns. It therefore still exists while
  // the rewards or death screen runs.
  struct T_DESTROY {
    void operator()(T_KX_WORLD* world) const { kx_world_destroy(world); }
  };
  std::unique_ptr<T_KX_WORLD, T_DESTROY> world(kx_world_create(*this, start_index));
  T_KX_WORLD* w = world.get();
  screen_push_mode(SCREEN_SYSTEM_MENU | SCREEN_NO_RELEASE_WAIT);

  bool first = true, over = false;
  while (!over) {
    screen_begin_frame();
    read_input(w->input);
    if (input_button_pressed(BUTTON_SWAP_WEAPONS)) swap_weapons(w->player);
    if (shell().quit_request) {
      // Reset before asking, so one request raises one question.
      shell().quit_request = 0;
      ask_surrender(*this, w->player);
    }
    if (first) {
      screen_run_ticks(nullptr);
    } else {
      // One tick at a time, so the loop stops on the very tick that decides the level.
      while (!over && screen_run_one_tick(kx_tick_play_time)) {
        const T_KX_PLAY outcome = kx_world_tick(w);
        over = outcome == T_KX_PLAY::over_won || outcome == T_KX_PLAY::over_lost;
      }
    }
    draw_frame(*this, w, view);
    // Must follow draw_frame: the intro copies the screen and dissolves that picture in. The first
    // frame runs no world ticks, so the picture shows the level in its starting state.
    if (first) play_level_intro(profile.level);
    first = false;
    screen_end_frame();
  }

  screen_pop_mode();
  if (won) {
    rewards_screen();
  } else if (died) {
    // The argument is true when no revive is left.
    player_died(profile.revives <= 0);
  } else {
    error_fatal(ERROR_KX_PLAY_STATE, 1);
  }
  system_clear_menu_redraw_hook();
}
