// World globals, the feedback seam, the status-bar record, the damage rule
// and the target searches.
#include "games/mazeburst/core/kx_world.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"

namespace {
// Not owned here. kx_world_create sets it, and kx_world_destroy clears it if it still points at
// the world being destroyed.
T_KX_WORLD* g_world = nullptr;
T_KX_SHAKE_FN g_shake = nullptr;
T_KX_RUMBLE_FN g_rumble = nullptr;
}  // namespace

T_KX_WORLD* kx_world() { return g_world; }
void kx_set_world(T_KX_WORLD* world) { g_world = world; }

void kx_set_feedback(T_KX_SHAKE_FN shake, T_KX_RUMBLE_FN rumble) { g_shake = shake, g_rumble = rumble; }
void kx_shake(float seconds) {
  if (g_shake) g_shake(seconds);
}
void kx_rumble(int32_t flags, float seconds, float strength) {
  if (g_rumble) g_rumble(flags, seconds, strength);
}

int32_t kx_clamp_i32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Armour can cut a hit to about an eighth of its unarmoured damage, and the result is at least 1.
// With power 100, armour 95 and divisor 50, full is 5 * 100 / 50 = 10 and least is 200 / 8 = 25,
// so the hit deals 25.
int32_t kx_damage_after_armour(int64_t power, int64_t divisor, int64_t armour) {
  if (divisor <= 0) divisor = 1;
  const int64_t full = (power - armour) * 100 / divisor;
  const int64_t least = std::max<int64_t>(power * 100 / divisor / 8, 1);
  return kx_clamp_i32(std::max(full, least));
}

// A null or dead bot leaves the current target in place. The bot and lair pointers exclude each
// other, and target_kind has to change with them.
void T_KX_HUD::set_bot(T_TBOT* bot) {
  if (!bot || bot->is_dead()) return;
  target_bot = bot, target_lair = nullptr, target_kind = 1;
}

void T_KX_HUD::set_lair(T_KX_LAIR* lair) {
  if (!lair || lair->life <= 0) return;
  target_lair = lair, target_bot = nullptr, target_kind = 2;
}

// Compares addresses without reading the bot. tracked_types stays as it is, so a tracker slot
// still knows its cyborg type after its pointer is cleared.
void T_KX_HUD::forget(const T_TBOT* bot) {
  if (target_bot == bot) target_bot = nullptr, target_kind = 0;
  for (T_TBOT*& t : tracked)
    if (t == bot) t = nullptr;
}

void T_KX_HUD::forget_lair(const T_KX_LAIR* lair) {
  if (target_lair == lair) target_lair = nullptr, target_kind = 0;
}

void T_KX_HUD::drop_dead() {
  if (target_bot && target_bot->is_dead()) target_bot = nullptr, target_kind = 0;
  if (target_lair && target_lair->life <= 0) target_lair = nullptr, target_kind = 0;
  for (T_TBOT*& t : tracked)
    if (t && t->is_dead()) t = nullptr;
}

// The counter cycles through 0 to 3 whatever the number of starts, and the result is folded into
// the starts the level has. With 3 starts, counters 0 to 3 give 0, 1, 2, 0. The minimum of 1 keeps
// the modulo from dividing by zero.
int32_t T_KX_WORLD::next_start() {
  const int32_t n = std::max(level->start_count, 1);
  const int32_t s = start_index % n;
  start_index = (start_index + 1) % 4;
  return s;
}

// game->watched points at a behaviour stored inside the bot, so it must be cleared before the bot
// goes away. The two casts find out which bot class holds that behaviour.
void T_KX_WORLD::bot_died(T_TBOT* bot) {
  hud.forget(bot);
  if (game && game->watched) {
    auto* p = dynamic_cast<T_KXBOT_PLAYER*>(bot);
    auto* b = dynamic_cast<T_KXBOT_BEAST*>(bot);
    if ((p && game->watched == &p->behaviour) || (b && game->watched == &b->behaviour)) game->watched = nullptr;
  }
}

namespace {
// The cast relies on the caller having checked that the bot is a human or a cyborg.
bool visible_player(T_TBOT* bot) {
  auto* p = static_cast<T_KXBOT_PLAYER*>(bot);
  return !bot->is_dead() && !p->cloaked() && !p->dying;
}

// Shared filter of both searches. Players come before beasts, so with the strict comparisons in
// the callbacks a player wins a tie against a beast. Death blobs and dying beasts are passed over.
template <class F>
void for_candidates(T_KX_WORLD* w, bool human, bool cyborgs, bool beasts, F&& f) {
  for (T_TBOT* b : w->lists[KX_LIST_PLAYERS].bots) {
    const int32_t c = kx_category(b);
    if (c == KX_CAT_HUMAN && !human) continue;
    if (c == KX_CAT_CYBORG && !cyborgs) continue;
    if ((c == KX_CAT_HUMAN || c == KX_CAT_CYBORG) && visible_player(b)) f(b);
  }
  if (!beasts) return;
  for (T_TBOT* b : w->lists[KX_LIST_BEASTS].bots) {
    if (b->is_dead() || kx_category(b) != KX_CAT_BEAST || b->user_b == KX_BEAST_DEATH_BLOB) continue;
    if (static_cast<T_KXBOT_BEAST*>(b)->dying) continue;
    f(b);
  }
}
}  // namespace

T_TBOT* T_KX_WORLD::find_target_in_line(int32_t x, int32_t y, int32_t direction, bool human, bool cyborgs, bool beasts,
                                        bool ignore_arrows, bool pass_barriers) {
  // The map wraps, so a bot behind the start is also ahead of it by way of the edge. Going up from
  // y 10, a bot at y 12 gives d = -2, which becomes KX_MAP_H - 2 and counts as wrapped. The
  // nearest bot on each route is kept, and the direct one is tested first.
  if (!kx_is_direction(direction)) return nullptr;
  T_TBOT* near = nullptr;
  T_TBOT* far = nullptr;
  int32_t near_d = INT32_MAX, far_d = INT32_MAX;
  for_candidates(this, human, cyborgs, beasts, [&](T_TBOT* b) {
    const int32_t bx = b->cell.x, by = b->cell.y;
    int32_t d = 0;
    bool wrapped = false;
    switch (direction) {
      case KX_UP:
        if (bx != x) return;
        d = y - by, wrapped = d < 0, d += wrapped ? KX_MAP_H : 0;
        break;
      case KX_DOWN:
        if (bx != x) return;
        d = by - y, wrapped = d < 0, d += wrapped ? KX_MAP_H : 0;
        break;
      case KX_RIGHT:
        if (by != y) return;
        d = bx - x, wrapped = d < 0, d += wrapped ? KX_MAP_W : 0;
        break;
      default:
        if (by != y) return;
        d = x - bx, wrapped = d < 0, d += wrapped ? KX_MAP_W : 0;
        break;
    }
    if (d == 0) wrapped = false;
    if (!wrapped && d < near_d) near = b, near_d = d;
    if (wrapped && d < far_d) far = b, far_d = d;
  });
  if (near && !level->path_blocked(x, y, near->cell.x, near->cell.y, direction, ignore_arrows, pass_barriers))
    return near;
  if (far && !level->path_blocked(x, y, far->cell.x, far->cell.y, direction, ignore_arrows, pass_barriers)) return far;
  return nullptr;
}

// Distance is columns plus rows, with no regard for walls or for the shorter way round a map edge.
// Null means no candidate passed the filter.
T_TBOT* T_KX_WORLD::find_nearest_target(int32_t x, int32_t y, bool human, bool cyborgs, bool beasts) {
  T_TBOT* best = nullptr;
  int32_t best_d = INT32_MAX;
  for_candidates(this, human, cyborgs, beasts, [&](T_TBOT* b) {
    const int32_t d = std::abs(b->cell.x - x) + std::abs(b->cell.y - y);
    if (d < best_d) best = b, best_d = d;
  });
  return best;
}
