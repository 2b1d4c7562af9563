// The owned event list and the event pause counter.
#include "shell/ui_event.h"

#include <vector>

#include "runtime/tick.h"

namespace {

struct T_EVENT_LIST {
  std::vector<T_GLYX_EVENT*> events;
  int32_t paused = 0;
  uint32_t generation = 0;  // bumped by every clear, so a pass can tell
};

T_EVENT_LIST g_events;

}  // namespace

T_GLYX_EVENT* event_add(T_GLYX_EVENT* event) {
  if (event) g_events.events.push_back(event);
  return event;
}

void event_update_all() {
  if (g_events.paused > 0) return;
  std::vector<T_GLYX_EVENT*>& list = g_events.events;
  const uint32_t generation = g_events.generation;
  // By index: events added during the pass are updated in the same pass.
  size_t i = 0;
  while (i < list.size()) {
    T_GLYX_EVENT* e = list[i];
    e->ticks += 1;
    e->seconds += 1.0f / TICK_RATE;
    e->update();
    // An update that cleared the list took this event with it.
    if (g_events.generation != generation) return;
    if (e->finished) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      delete e;
    } else {
      ++i;
    }
  }
}

void event_draw_all(T_GLYX_TEXTGRID* grid) {
  if (g_events.paused > 0) return;
  for (size_t i = 0; i < g_events.events.size(); ++i) g_events.events[i]->draw(grid);
}

int event_count() { return static_cast<int>(g_events.events.size()); }

void event_clear_all() {
  std::vector<T_GLYX_EVENT*> doomed;
  doomed.swap(g_events.events);
  ++g_events.generation;
  for (T_GLYX_EVENT* e : doomed) delete e;
}

void event_suspend() { ++g_events.paused; }

void event_resume() {
  if (g_events.paused > 0) --g_events.paused;
}

int event_pause_count() { return g_events.paused; }
