// The list that owns cell sprites: ticking, reaping and drawing.
#include "engine/tbot.h"

#include <algorithm>
#include <limits>

#include "engine/grid_draw.h"

namespace {

int32_t board_coord(int32_t origin, int32_t v) {
  const int64_t s = int64_t(origin) + int64_t(v);
  return int32_t(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

T_TBOT_LIST::~T_TBOT_LIST() { delete_all(); }

void T_TBOT_LIST::add(T_TBOT* bot) {
  if (!bot) return;
  bots.push_back(bot);
  bot->owner = this;
}

void T_TBOT_LIST::tick() {
  size_t n = bots.size();  // bots added by update() wait for the next tick
  size_t j = 0;
  while (j < n && j < bots.size()) {  // update() may have emptied the list
    T_TBOT* bot = bots[j];
    if (!bot->is_dead()) {
      bot->tick_count++;
      bot->age += 1.0f / float(TBOT_TICKS_PER_SECOND);
      bot->update();
      ++j;
      continue;
    }
    if (bot->ref_count > 0 || (bot->flags & TBOT_KEEP)) {
      ++j;
      continue;
    }
    // A bot flagged dead without kill() may still hold links: release them
    // so that the bots it pointed at can be reaped in turn.
    bot->unlink_all();
    delete bot;
    const size_t last = bots.size() - 1;
    if (j != last) bots[j] = bots[last];
    bots.pop_back();
    // The filler came from the bots of this tick only when the last of them
    // was the last entry; one added during the tick leaves the count alone.
    if (last < n) --n;
  }
}

void T_TBOT_LIST::draw(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) {
  if (!grid) return;
  for (size_t i = 0; i < bots.size(); ++i) {
    T_TBOT* bot = bots[i];
    if (bot->flags & (TBOT_DEAD | TBOT_HIDDEN)) continue;
    const int32_t x = board_coord(ox, bot->box_origin.x), y = board_coord(oy, bot->box_origin.y);
    if (bot->flags & TBOT_CUSTOM_DRAW) {
      bot->draw(grid, ox, oy);
    } else if (bot->flags & TBOT_SPRITE) {
      if (!bot->sprite) continue;
      if (bot->flags & TBOT_ANIM_BY_AGE) {
        bot->sprite->set_anim_time(0.0f);
        bot->sprite->advance_anim(bot->age);
      } else if (bot->flags & TBOT_SPRITE_PAGE) {
        bot->sprite->set_page(bot->sprite_page);
      }
      grid_blit(bot->sprite, grid, x, y);
    } else {
      grid_set_cell(grid, x, y, bot->ch, bot->fg, bot->bg);
    }
  }
}

void T_TBOT_LIST::delete_all() {
  // Taken out first so that a destructor looking at the list finds it empty.
  std::vector<T_TBOT*> doomed;
  doomed.swap(bots);
  for (T_TBOT* bot : doomed) delete bot;
}
