// The training screen's cursor over the star panel and the leave button.
#include "games/arenarch/vorn_training_screen.h"
#include "shell/system.h"

int32_t vorn_train_star_move(int32_t star, int32_t button) {
  switch (button) {
    case BUTTON_UP:
      if (star == 0 || star == 4) return VORN_TRAIN_LEAVE;
      return star == VORN_TRAIN_LEAVE ? 3 : star - 1;
    case BUTTON_DOWN:
      if (star == 3) return VORN_TRAIN_LEAVE;
      return star == VORN_TRAIN_LEAVE ? 0 : star + 1;
    case BUTTON_LEFT:
    case BUTTON_RIGHT:
      // Both switch the column; the leave button stays where it is.
      if (star == VORN_TRAIN_LEAVE) return star;
      return star < 4 ? star + 4 : star - 4;
    default: return star;
  }
}
