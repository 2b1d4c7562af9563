// The player's death: the wipe, then a revive and the same level again, or
// the game-over message and its choice.
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_event.h"
#include "resources/pages/mazeburst/kx_popups_layout.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Carries the game from the player's death to its next state. player_died first records the death
// in the profile and saves, then plays its animations through run_event, which adds one event and
// waits before returning. A revive loads the same level again from the values stored in the
// profile; a game over asks game_over_choice whether to start again or go to the title. The
// outcome is left in sub_state, and the screen is blanked on the way out.
void run_event(int32_t kind) {
  static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()))->set_kind(kind);
  ui_wait_events(nullptr, SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT, nullptr);
}

constexpr int32_t GAME_OVER_ROW = 37;  // the window's top row on the screen

// A button of the game-over window over its label.
T_KX_BUTTON* add_plain(int32_t id, const T_PAGE_BUTTON& button, int32_t nav_x) {
  auto* b = static_cast<T_KX_BUTTON*>(button_add(new T_KX_BUTTON()));
  if (!b) return nullptr;
  b->id = id;
  const int32_t y = GAME_OVER_ROW + button.y;
  b->set_geometry(button.label0, y, button.label1, y, nav_x, 0);
  return b;
}

// game_over_choice adds its buttons by hand, so a layout with another number of them has to stop
// the build.
static_assert(KX_POPUP_GAME_OVER_BUTTON_COUNT == 2, "the game-over choices are Start Over and Quit to Title");

// Start Over (0) or Quit to Title (1) over the screen as it is.
int32_t game_over_choice(T_KX_GAME& game) {
  std::unique_ptr<T_GLYX_TEXTGRID> window(ui_copy_grid(shell().screen));
  if (T_GLYX_TEXTGRID* popups = game.pages[KX_PAGE_POPUPS]; popups && window && popups->page_count > 1) {
    // The popups page is shared, so its frame is put back to 0 after the copy.
    popups->set_page(1);
    grid_blit(popups, window.get(), 0, GAME_OVER_ROW);
    popups->set_page(0);
  }
  button_push_layer(true);
  if (T_KX_BUTTON* start_over = add_plain(0, KX_POPUP_START_OVER, 0)) start_over->select();
  add_plain(1, KX_POPUP_QUIT_TO_TITLE, 1);
  const T_GLYX_BUTTON* chosen = ui_wait_button(window.get(), SCREEN_QUIET, nullptr);
  // The id is read before the layer is popped, as chosen points to a button of that layer. No
  // choice counts as Quit to Title.
  const int32_t id = chosen ? chosen->id : 1;
  button_pop_layer();
  return id;
}

}  // namespace

void T_KX_GAME::player_died(bool game_over) {
  if (game_over) {
    profile.game_over = 1;
  } else {
    profile.revives -= 1;
  }
  // The save comes before the animations, so leaving during them does not undo the death.
  save_game(save_slot);
  kx_sound(KX_SOUND_DEATH_WIPE);
  run_event(game_over ? KX_EVENT_DEATH_WIPE_FULL : KX_EVENT_DEATH_WIPE);
  if (!game_over) {
    run_event(KX_EVENT_REVIVING);
    const int32_t pos = profile.cycle_pos;
    // The position indexes three profile arrays; outside the cycle the level is left unloaded.
    if (pos >= 0 && pos < KX_CYCLE_LENGTH)
      level.load(profile.level, profile.layout[pos], profile.theme[pos], profile.cyborgs[pos], profile.level_seed);
    sub_state = KX_SUBSTATE_PREP;
  } else {
    kx_sound(KX_SOUND_GAME_OVER);
    run_event(KX_EVENT_GAME_OVER);
    if (game_over_choice(*this) == 0) {
      // Skill 2 goes to the item-keeping state first; the other skills start a new run here,
      // carrying over skill, play time and highest level.
      if (profile.skill == 2) {
        sub_state = KX_SUBSTATE_KEEP_ITEM;
      } else {
        new_run(profile.skill, profile.play_ticks, profile.highest_level, nullptr);
        sub_state = KX_SUBSTATE_NEXT_LEVEL;
      }
      ui_sound(UI_SOUND_ACCEPT);
    } else {
      sub_state = KX_SUBSTATE_TITLE;
      ui_sound(UI_SOUND_MOVE);
    }
  }
  grid_clear(shell().screen, 0, GRID_BLACK, GRID_BLACK);
}
