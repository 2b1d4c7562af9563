// Screen events: start values, per-tick updates and end times.
#include "games/mazeburst/core/kx_sounds.h"
#include "games/mazeburst/kx_event.h"

#include <climits>

#include "games/mazeburst/core/kx_game.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

// Prepares, advances and ends the scripted screen events. set_kind fills the fields a kind needs;
// update then runs per tick, adding to the counters that drawing spends, playing timed sounds and
// setting finished. A timed kind ends only when its time is up and its settled picture has been
// drawn, so update depends on the time recorded by draw. The rectangles have inclusive corners and
// are reached through the shuffled order.
const int32_t KX_SLICE_RECTS[KX_SLICES][4] = {
    {0, 7, 49, 17},   {0, 19, 49, 23}, {52, 7, 79, 23},  {0, 25, 23, 32}, {26, 25, 49, 32},
    {52, 25, 79, 32}, {0, 34, 58, 43}, {61, 34, 79, 43}, {0, 45, 79, 49},
};

namespace {

// Seconds after which each kind ends by itself; 0 for kinds that end
// otherwise or never.
float end_time(int32_t kind) {
  switch (kind) {
    case KX_EVENT_BANNER: return 3.75f;
    case KX_EVENT_SLICES: return 1.125f;
    case KX_EVENT_TO_WHITE:
    case KX_EVENT_DISSOLVE_IN:
    case KX_EVENT_TRIPLE_FLASH:
    case KX_EVENT_WON: return 3.0f;
    case KX_EVENT_MESSAGE_CLOSE: return 2.0f;
    case KX_EVENT_OPENING_FLASH: return 0.5f;
    case KX_EVENT_DEATH_WIPE:
    case KX_EVENT_REVIVING:
    case KX_EVENT_GAME_OVER: return 2.5f;
    case KX_EVENT_PAUSE: return 1.0f;
    default: return 0.0f;
  }
}

// Seconds from which a kind's picture no longer changes, for the kinds whose
// last picture must be seen before they end: a frame that jumps past the end
// draws it once more first. -1 for kinds that leave nothing behind.
float settled_time(int32_t kind) {
  switch (kind) {
    case KX_EVENT_BANNER: return 3.5f;
    // The ninth slice turns white at 8 x 0.125 = 1.0 s and stays so for 0.0625 s.
    case KX_EVENT_SLICES: return 1.0625f;
    case KX_EVENT_TO_WHITE:
    case KX_EVENT_DISSOLVE_IN:
    case KX_EVENT_WON: return 1.25f;
    case KX_EVENT_MESSAGE_CLOSE: return 0.0625f;
    // Two phases of about 0.1333 s, then a fade of 1 s to black.
    case KX_EVENT_DEATH_WIPE: return 0.2667f + 1.0f;
    case KX_EVENT_REVIVING:
    // 0 asks for one drawing at any time, since drawn_seconds starts at -1.
    case KX_EVENT_GAME_OVER: return 0.0f;
    default: return -1.0f;
  }
}

bool released_any() { return input_any_released(); }

// The limit is tested by subtraction, so an overflowing signed sum is never formed; n must not be
// negative.
void add_saturated(int32_t& counter, int32_t n) { counter = counter > INT32_MAX - n ? INT32_MAX : counter + n; }

}  // namespace

void T_KX_EVENT::set_kind(int32_t k) {
  for (uint8_t& f : once) f = 1;
  kind = k;
  switch (k) {
    case KX_EVENT_SHOWCASE: {
      beast = rng_range(0, KX_BEAST_KINDS - 1);
      const int32_t r = rng_range(0, 2);
      const int32_t c = rng_range(0, 5);
      if (const T_KX_GAME* g = kx_game()) colour = g->beast_colours[r][c];
      break;
    }
    case KX_EVENT_BANNER: row = 22; break;
    case KX_EVENT_SLICES:
      for (int32_t i = 0; i < KX_SLICES; ++i) order[i] = i;
      // The swaps only touch places 0 to 7, so the bottom strip in place 8 always goes last.
      for (int32_t n = 0; n < 200; ++n) {
        const int32_t a = rng_range(0, 7);
        const int32_t b = rng_range(0, 7);
        const int32_t t = order[a];
        order[a] = order[b];
        order[b] = t;
      }
      break;
    case KX_EVENT_TO_WHITE:
    case KX_EVENT_DISSOLVE_IN:
    case KX_EVENT_WON: counter = 0; break;
    case KX_EVENT_MESSAGE:
      prompt_delay = 1.0f;
      column = 3;
      row = 2;
      counter = 0;
      characters = 0;
      started = typed = 0;
      break;
    case KX_EVENT_DEATH_WIPE: band_top = 1, band_end = 41, band_bottom = 41, band_centre = 21; break;
    case KX_EVENT_DEATH_WIPE_FULL:
      // Stored as the plain death wipe, so updating, ending and drawing need no second case; only
      // the band differs.
      kind = KX_EVENT_DEATH_WIPE;
      band_top = 0, band_end = 50, band_bottom = 49, band_centre = 25;
      break;
    default: break;
  }
}

void T_KX_EVENT::update() {
  switch (kind) {
    case KX_EVENT_TWINKLE:
      // Each tick tries 20 random cells and moves those in the cycle 250, 249, 7, 9 one step on;
      // other characters stay.
      for (int32_t n = 0; n < 20; ++n) {
        const int32_t x = rng_range(0, 79);
        const int32_t y = rng_range(4, 35);
        if (!page) continue;
        const uint8_t ch = grid_get_char(page, x, y);
        const uint8_t next = ch == 250 ? 249 : ch == 249 ? 7 : ch == 7 ? 9 : ch == 9 ? 250 : ch;
        if (next != ch) grid_set_char(page, x, y, next);
      }
      break;
    case KX_EVENT_BANNER:
    case KX_EVENT_SLICES:
      if (released_any()) {
        finished = 1;
        if (T_KX_GAME* g = kx_game()) g->skip = 1;
        return;
      }
      if (kind == KX_EVENT_BANNER) {
        if (once[0] && seconds >= 1.0f) {
          once[0] = 0;
          kx_sound(KX_SOUND_BANNER_IN);
        }
        if (once[1] && seconds >= 3.0f) {
          once[1] = 0;
          kx_sound(KX_SOUND_BANNER_UP);
        }
      }
      break;
    case KX_EVENT_TO_WHITE:
    case KX_EVENT_DISSOLVE_IN:
    case KX_EVENT_WON: add_saturated(counter, 1); break;
    case KX_EVENT_MESSAGE:
      // At two credits a character this pays for 49999 of them, so held input types the rest in
      // one drawing.
      if (ui_any_input_held()) add_saturated(counter, 99999);
      if (seconds >= 0.75f) add_saturated(counter, 1);
      if (typed) prompt_delay -= 1.0f / 120.0f;
      break;
    default: break;
  }
  const float end = end_time(kind);
  // If slices were last drawn at 1.0 s and the time is now 1.2 s, the event waits for one more
  // drawing.
  if (end > 0.0f && seconds >= end && drawn_seconds >= settled_time(kind)) finished = 1;
}
