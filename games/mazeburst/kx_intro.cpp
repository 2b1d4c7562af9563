// The level intro before play: dissolve in, the level's message, the
// triple flash, then the opening flash left running over the first frames.
#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_event.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_draw.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

constexpr int32_t LAST_MESSAGE_LEVEL = 21;

T_KX_EVENT* add_event(int32_t kind, T_GLYX_TEXTGRID* page) {
  auto* e = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
  e->set_kind(kind);
  e->page = page;
  return e;
}

void wait_events() { ui_wait_events(nullptr, SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT, kx_tick_play_time); }

}  // namespace

T_KX_EVENT* T_KX_GAME::play_level_intro(int32_t level_number) {
  T_GLYX_TEXTGRID* messages = ui_load_page("kx_levelmessages", true, KX_PAGES_LEVEL_MESSAGES);
  T_GLYX_TEXTGRID* screen = shell().screen;
  T_GLYX_TEXTGRID* snapshot = ui_copy_grid(screen);
  grid_clear(screen, 0, GRID_WHITE, GRID_WHITE);

  add_event(KX_EVENT_DISSOLVE_IN, snapshot);
  kx_sound(KX_SOUND_DISSOLVE);
  wait_events();
  if (level_number <= LAST_MESSAGE_LEVEL) {
    add_event(KX_EVENT_MESSAGE, messages);
    wait_events();
    ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
    add_event(KX_EVENT_MESSAGE_CLOSE, snapshot);
    wait_events();
  }
  add_event(KX_EVENT_TRIPLE_FLASH, nullptr);
  wait_events();
  if (snapshot) grid_blit(snapshot, screen, 0, 0);
  // The opening flash draws from the resident big-message page only.
  T_KX_EVENT* flash = add_event(KX_EVENT_OPENING_FLASH, nullptr);
  delete messages;
  delete snapshot;
  return flash;
}
