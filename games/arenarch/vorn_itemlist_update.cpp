// The item list's frame step: the cursor buttons, the selection with
// wrap-around, leaving the list and the carousel's easing.
#include <cmath>

#include "games/arenarch/vorn_itemlist.h"
#include "runtime/input.h"
#include "runtime/input_wait.h"
#include "shell/system.h"
#include "shell/ui_sound.h"

namespace {

// Moves the list on by one frame. update forces the selection into range, applies the cursor
// buttons, eases the carousel towards the result and then fills the outputs, so the caller gets
// the entry reached in this very frame. Left and Right step through entries, while Up and Down
// change rows among ingots and leave the other lists that read input.
constexpr float EASE_RATE = 10.0f;
constexpr float EASE_SNAP = 0.5f;

// Every taken press of LEFT and RIGHT, with wrap-around over count entries.
void step_left_right(T_VORN_ITEMLIST& list) {
  // Presses are taken until none is left, so several within one slow frame all count.
  while (input_button_take_press(BUTTON_LEFT) > 0) {
    ui_sound(UI_SOUND_MOVE);
    if (list.count > 0) list.selection = list.selection <= 0 ? list.count - 1 : list.selection - 1;
  }
  while (input_button_take_press(BUTTON_RIGHT) > 0) {
    ui_sound(UI_SOUND_MOVE);
    if (list.count > 0) list.selection = list.selection + 1 >= list.count ? 0 : list.selection + 1;
  }
}

bool up_or_down_leaves() {
  if (!input_button_pressed(BUTTON_UP) && !input_button_pressed(BUTTON_DOWN)) return false;
  ui_sound(UI_SOUND_MOVE);
  return true;
}

bool step_ingot_rows(T_VORN_ITEMLIST& list) {
  bool leave = false;
  for (const bool down : {false, true}) {
    while (input_button_take_press(down ? BUTTON_DOWN : BUTTON_UP) > 0) {
      ui_sound(UI_SOUND_MOVE);
      const int32_t next = vorn_ingot_step(list.count, list.selection, down);
      // A step off the grid keeps the selection, and leave stays set even if a later press in the
      // same frame moves it.
      if (next < 0) leave = true;
      else list.selection = next;
    }
  }
  return leave;
}

void ease(T_VORN_ITEMLIST& list) {
  const float target = vorn_itemlist_target(list);
  float& p = list.current_position;
  const float delta = shell().frame_delta;
  if (p > target) {
    // At 60 frames a second each frame covers a sixth of the distance: from 53 towards 29, p goes
    // to 49. A frame longer than a tenth of a second overshoots, but the difference is then
    // negative and the snap below puts p on the target.
    p -= (p - target) * delta * EASE_RATE;
    if (p - target < EASE_SNAP) p = target;
  } else if (p < target) {
    p += (target - p) * delta * EASE_RATE;
    if (target - p < EASE_SNAP) p = target;
  }
}

}  // namespace

bool T_VORN_ITEMLIST::update(T_VORN_WEAPON** weapon, T_VORN_ENHANCER** enhancer, int32_t* index, bool* leave) {
  if (leave) *leave = false;
  if (!built) {
    fetch(weapon, enhancer, index);
    return false;
  }
  // A selection set from outside stays within the list.
  if (selection < 0 || count == 0) selection = 0;
  else if (selection >= count) selection = count - 1;
  if (kind == ITEMLIST_BATTLE_ROSTER) {
    fetch(weapon, enhancer, index);
    return false;
  }
  bool left_list = false;
  step_left_right(*this);
  if (kind == ITEMLIST_OWNED_INGOTS || kind == ITEMLIST_STORE_INGOTS) {
    left_list = step_ingot_rows(*this);
  } else {
    left_list = up_or_down_leaves();
    if (kind != ITEMLIST_STARS) ease(*this);
  }
  if (leave) *leave = left_list;
  fetch(weapon, enhancer, index);
  if (!input_button_pressed(BUTTON_CONFIRM)) return false;
  // The outputs are already filled; waiting for the release keeps this press from also confirming
  // something on the next screen.
  input_wait_released();
  return true;
}
