// The release wait: polls until every input held at its start is let go,
// and after three seconds names the stuck ones on a bar across the middle
// of the screen.
#include <string>

#include "engine/grid_draw.h"
#include "runtime/input.h"
#include "runtime/input_keys.h"
#include "runtime/input_wait.h"

namespace {

T_GLYX_WAIT_HOOKS g_hooks;
std::string g_stuck;

// Shift, Ctrl, the Windows keys and Menu may stay down.
bool ignored_key(int key) { return (key >= 215 && key <= 218) || (key >= 221 && key <= 223); }

bool pad_held() { return input_detect_any(INPUT_DEVICE_XINPUT, nullptr, false, true); }

void draw_bar(T_GLYX_TEXTGRID* screen, const char* names) {
  int y = screen->height / 2;
  grid_fill_rect(screen, 0, y, screen->width - 1, y + 1, 0, GRID_WHITE, GRID_RED);
  grid_print(screen, 40, y, "The following inputs may be sticking - Try pressing them:", GRID_WHITE, GRID_RED,
             GRID_ALIGN_CENTRE);
  grid_print(screen, 40, y + 1, names, GRID_YELLOW, GRID_RED, GRID_ALIGN_CENTRE);
}

float frame_seconds() { return g_hooks.frame_seconds ? g_hooks.frame_seconds() : 0.0f; }

// The names of the inputs held now; with waited, only of the keys it marks.
const char* held_names(const uint8_t* waited) {
  g_stuck.clear();
  auto add = [](const char* name) {
    if (!g_stuck.empty()) g_stuck += ", ";
    g_stuck += name;
  };
  for (int key = INPUT_KEY_FIRST; key <= INPUT_KEY_LAST; ++key)
    if (input_key_down(key) && (!waited || waited[key]) && !ignored_key(key)) add(input_key_name(key));
  if (pad_held()) add("One or more buttons/axises on an XInput controller");
  return g_stuck.c_str();
}

// The keys held at the first poll of a wait are waited for; a later poll
// lets one go when it finds it up, or down again (a key-down since the poll
// before: it was up in between). Keys that go down during the wait are not
// stuck ones.
void watch_keys(uint8_t* waited, bool first) {
  for (int key = 0; key < INPUT_KEY_SLOTS; ++key)
    if (first) waited[key] = input_key_held(key) ? 1 : 0;
    else if (!input_key_held(key) || input_key_fresh(key)) waited[key] = 0;
}

}  // namespace

void input_set_wait_hooks(const T_GLYX_WAIT_HOOKS& hooks) { g_hooks = hooks; }

void input_wait_released() {
  T_GLYX_TEXTGRID* screen = g_hooks.screen ? g_hooks.screen() : nullptr;
  if (!g_hooks.present || !screen || !screen->created) {
    input_poll(frame_seconds());  // nothing to present: a wait could never end
    return;
  }
  T_GLYX_TEXTGRID saved;
  bool kept = saved.create(screen->width, 2, 1) == 0;
  int y = screen->height / 2;
  if (kept) grid_blit_rect(screen, &saved, 0, y, screen->width, 2, 0, 0, true, true, true);
  g_hooks.present();
  int ticks = 0;
  uint8_t waited[INPUT_KEY_SLOTS];
  for (bool first = true;; first = false) {
    // The frame service may rebuild the screen grid (full-screen toggle):
    // never keep the old one across a frame.
    screen = g_hooks.screen();
    const bool usable = screen && screen->created && screen->width == saved.width && screen->height / 2 == y;
    input_poll(frame_seconds());
    watch_keys(waited, first);
    const char* names = held_names(waited);
    if (!*names) break;
    if (g_hooks.take_ticks && ticks <= INPUT_WAIT_WARN_TICKS) ticks += g_hooks.take_ticks();
    if (kept && usable && ticks > INPUT_WAIT_WARN_TICKS) draw_bar(screen, names);
    g_hooks.present();
  }
  screen = g_hooks.screen();
  if (kept && screen && screen->created && screen->width == saved.width && screen->height / 2 == y)
    grid_blit_rect(&saved, screen, 0, 0, screen->width, 2, 0, y, true, true, true);
  // The key-downs of the poll that ended the wait and of this last one
  // belong to the screen after it (no frame service has seen them; those
  // of the polls before went through the wait's frames).
  input_carry_key_downs();
  input_poll(frame_seconds());
  input_carry_key_downs();
}
