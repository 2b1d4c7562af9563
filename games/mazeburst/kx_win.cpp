// The win screen after level 20: the skill's picture, then the prompt.
#include <cstdio>
#include <memory>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page_errors.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_event.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

// Reveals the picture in two steps, waits for input, then saves and picks the next sub-state: the
// title after an Easy win, the next level otherwise.
void T_KX_GAME::win_screen() {
  static const char* const win_pages[3] = {"kx_easywin", "kx_normalwin", "kx_hardcorewin"};
  // An unknown skill is treated as normal, which keeps the index into win_pages valid.
  const int32_t skill = profile.skill >= 0 && profile.skill <= 2 ? profile.skill : KX_SKILL_NORMAL;
  // Each skill has its own code, 100 apart: skill 2 passes KX_PAGES_WIN + 200.
  std::unique_ptr<T_GLYX_TEXTGRID> page(ui_load_page(win_pages[skill], false, KX_PAGES_WIN + 100 * skill));
  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_clear(screen, 0, GRID_BLACK, GRID_BLACK);
  grid_blit_rect(page.get(), screen, 0, 0, 80, 17, 0, 0, true, true, true);
  kx_sound(KX_SOUND_WIN);
  ui_wait_seconds(nullptr, 1.2f, SCREEN_QUIET, nullptr);
  // The lower part, from row 20 on, follows 1.2 s after the top 17 rows.
  grid_blit_rect(page.get(), screen, 0, 20, 80, 19, 0, 20, true, true, true);
  ui_wait_seconds(nullptr, 2.8f, SCREEN_QUIET, nullptr);

  const bool easy = skill == KX_SKILL_EASY;
  auto* prompt = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
  prompt->set_kind(KX_EVENT_PROMPT);
  prompt->column = 40, prompt->row = 43;
  const char* what = ui_prompt_style() == 2 ? "Button" : "Key";
  std::snprintf(prompt->text, sizeof prompt->text,
                easy ? "Press any %s to Return to the Title Screen" : "Press any %s to Continue", what);
  // Set before save_game runs, so the ended run is what gets saved.
  if (easy) profile.game_over = 1;  // an Easy win ends the run
  ui_wait_any_input(nullptr, SCREEN_QUIET, nullptr);
  event_clear_all();
  save_game(save_slot);
  sub_state = easy ? KX_SUBSTATE_TITLE : KX_SUBSTATE_NEXT_LEVEL;
}
