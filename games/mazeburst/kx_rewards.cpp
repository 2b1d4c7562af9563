// The rewards screen after a won level: pay, then reveal one by one.
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_rewards.h"

#include <cstdio>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/kx_event.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/tick.h"
#include "shell/screen.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

namespace {

// Winning this level leads to the win screen instead of the next level.
constexpr int32_t LAST_LEVEL = 20;
constexpr int32_t REVEAL_ROW = 39;

const char* label(int32_t j) {
  if (j == 0) return "Challenging Reward";
  if (j <= 2) return "Simple Reward";
  return j == 3 ? "Weapon Reward" : "Upgrade Reward";
}

// Decides the space and the row of a picture in rewards_screen: 9 columns from row 31, or 5
// columns from row 33.
bool big_picture(const T_KX_ITEM& item) {
  return item.item_class != KX_CLASS_UPGRADE && item.item_class != KX_CLASS_PLAIN;
}

// Plain items are used up on the spot, raising the lasting bonus and the current value together,
// so life gains 5 in both. A plain item of another kind pays nothing. The recycler sets a flag,
// and the rest enter the inventory as copies, because reveal() still reads the level's own
// rewards.
void pay(T_KX_GAME& g, const T_KX_ITEM& item) {
  T_KX_PROFILE& p = g.profile;
  switch (item.item_class) {
    case KX_CLASS_PLAIN:
      if (item.kind == KX_UPGRADE_PERMANENT_LIFE) p.bonus_life += 5, p.life += 5;
      else if (item.kind == KX_UPGRADE_PERMANENT_ENERGY_RATE) p.bonus_energy_rate += 1, p.energy_rate += 1;
      else if (item.kind == KX_UPGRADE_PERMANENT_POWER) p.bonus_power += 1, p.power += 1;
      else if (item.kind == KX_UPGRADE_REVIVE) p.revives += 1;
      break;
    case KX_CLASS_RECYCLER: p.recycler_unlocked = 1; break;
    default: g.inventory.insert_sorted(new T_KX_ITEM(item)); break;
  }
}

// One reward on row 39; false when the reveal is over.
bool reveal(T_KX_GAME& g, int32_t j, const bool earned[KX_REWARDS], const int32_t xs[KX_REWARDS],
            const int32_t ys[KX_REWARDS]) {
  // Rewards 0 to 3 are shown even when missed. The upgrades 4 to 7 each need what the one before
  // needs and more, so the first one not earned ends the reveal without hiding a later one.
  if (j >= KX_REWARDS || (j >= 4 && !earned[j])) return false;
  T_GLYX_TEXTGRID* screen = shell().screen;
  const T_KX_ITEM& item = g.level.rewards[size_t(j)];
  grid_fill_rect(screen, 0, REVEAL_ROW, 79, REVEAL_ROW, 0, GRID_BLACK, GRID_BLACK);
  char text[128];
  if (earned[j]) {
    std::snprintf(text, sizeof text, "%s - %.48s", label(j), item.name);
    grid_print(screen, 40, REVEAL_ROW, text, item.text_colour(true), GRID_BLACK, GRID_ALIGN_CENTRE);
    item.draw_picture(screen, xs[j], ys[j], true, false);
    kx_sound(KX_SOUND_REWARD);
  } else {
    // The longest text is 18 + 3 + 48 + 9 = 78 characters, which fits both the buffer and the 80
    // columns.
    std::snprintf(text, sizeof text, "%s - %.48s (Missed)", label(j), item.name);
    grid_print(screen, 40, REVEAL_ROW, text, item.text_colour(false), GRID_BLACK, GRID_ALIGN_CENTRE);
    kx_sound(KX_SOUND_REFUSE);
  }
  return true;
}

void wait_any_release() {
  screen_push_mode(0);
  for (;;) {
    screen_begin_frame();
    // The release is read at the start of the frame but acted on at its end, so each begun frame
    // is also ended.
    const bool released = input_any_released();
    screen_run_ticks(nullptr);
    const char* prompt = ui_prompt_style() == 2 ? " Press Any Button to Continue " : " Press Any Key to Continue ";
    const int32_t red = rng_range(0, 255), green = rng_range(0, 255), blue = rng_range(0, 255);
    const ALLEGRO_COLOR c = colour_from_rgb_bytes(red, green, blue);
    grid_print(shell().screen, 40, 44, prompt, c, GRID_BLACK, GRID_ALIGN_CENTRE);
    screen_end_frame();
    if (released) break;
  }
  screen_pop_mode();
}

}  // namespace

void kx_rewards_earned(const T_KX_LEVEL& lv, bool earned[KX_REWARDS]) {
  for (int32_t i = 0; i < KX_CHALLENGE_SLOTS; ++i) {
    const int32_t id = lv.challenge_ids[size_t(i)];
    // An id outside the table, such as a negative one, counts as not earned and is not used as an
    // index.
    earned[i] = id >= 0 && id < KX_CHALLENGES && lv.challenge_flags[size_t(id)];
  }
  const int32_t k = lv.kills_player, c = lv.kills_cyborgs;
  earned[3] = true;
  earned[4] = k > 0;
  // Whole-number division: with 5 cyborg kills, 2 by the player are enough.
  earned[5] = k > 0 && k >= c / 2;
  // Widened to 64 bits so that doubling a large count cannot overflow.
  earned[6] = k > 0 && int64_t(k) >= int64_t(c) * 2;
  earned[7] = k > 0 && c == 0;
}

void T_KX_GAME::rewards_screen() {
  bool earned[KX_REWARDS];
  kx_rewards_earned(level, earned);
  int32_t xs[KX_REWARDS] = {}, ys[KX_REWARDS] = {}, x = 0;
  for (int32_t j = 0; j < KX_REWARDS; ++j) {
    if (!earned[j]) continue;
    const T_KX_ITEM& item = level.rewards[size_t(j)];
    const bool big = big_picture(item);
    xs[j] = x, ys[j] = big ? 31 : 33;
    x += big ? 9 : 5;
    // Everything earned is paid in this loop, before the fade; the reveal further down just shows
    // it.
    pay(*this, item);
  }
  // Centres the row on column 40; the 2 is the gap after the last picture. One big and one small
  // give x = 14, a shift of 40 - 6 = 34 and pictures starting at 34 and 43.
  for (int32_t& rx : xs) rx += 40 - (x - 2) / 2;

  auto* fade = static_cast<T_KX_EVENT*>(event_add(new T_KX_EVENT()));
  fade->set_kind(KX_EVENT_WON);
  fade->counter = 0;
  kx_sound(KX_SOUND_DISSOLVE);
  ui_wait_events(nullptr, SCREEN_QUIET | SCREEN_NO_RELEASE_WAIT, nullptr);

  T_GLYX_TEXTGRID* screen = shell().screen;
  grid_print(screen, 40, 29, "Your Rewards:", GRID_WHITE, GRID_BLACK, GRID_ALIGN_CENTRE);
  ui_sound(UI_SOUND_ACCEPT);
  tick_reset_clock();
  screen_push_mode(SCREEN_NO_RELEASE_WAIT);
  float timer = 1.0f;
  bool fast = false, done = false;
  for (int32_t j = 0; !done;) {
    screen_begin_frame();
    // A press shortens the gaps set from now on to 0.1 seconds; the one already running keeps its
    // length.
    if (input_button_pressed(BUTTON_CONFIRM) || input_button_pressed(BUTTON_CANCEL)) fast = true;
    while (!done && screen_run_one_tick(nullptr)) {
      timer -= 1.0f / 120.0f;
      while (!done && timer <= 0.0f) {
        done = !reveal(*this, j, earned, xs, ys);
        // Added rather than assigned, so the time overshot by a tick counts towards the next gap.
        // The call that ends the reveal also waits for its gap, leaving the last reward on show.
        timer += fast ? 0.1f : 1.0f;
        j += 1;
      }
    }
    screen_end_frame();
  }
  screen_pop_mode();
  wait_any_release();
  sub_state = profile.level == LAST_LEVEL ? KX_SUBSTATE_WIN : KX_SUBSTATE_NEXT_LEVEL;
}
