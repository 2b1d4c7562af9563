// The behaviour interpreter: parameters, jumps, the loop, actions, target
// choice, routes and movement of cyborgs and beasts.
#include <algorithm>
#include <cstdlib>

#include "engine/grid_colour.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "runtime/rng.h"

namespace {
constexpr int32_t STEPS = KX_BEHAVIOUR_STEPS;

struct T_VIEW {
  T_TBOT* bot;
  T_KXBOT_PLAYER* cyborg;
  T_KXBOT_BEAST* beast;
  T_KX_LEVEL* level;
  bool ign, pass;
  int32_t& dir() const { return cyborg ? cyborg->direction : beast->direction; }
  int32_t& wanted() const { return cyborg ? cyborg->wanted : beast->wanted; }
};

T_VIEW view_of(T_TBOT* bot) {
  T_VIEW v{bot, nullptr, nullptr, nullptr, false, false};
  if (kx_category(bot) == KX_CAT_BEAST) {
    v.beast = static_cast<T_KXBOT_BEAST*>(bot);
    v.level = v.beast->level;
  } else {
    v.cyborg = static_cast<T_KXBOT_PLAYER*>(bot);
    v.level = v.cyborg->level;
    v.ign = v.cyborg->ignore_arrows();
    v.pass = v.cyborg->pass_barriers();
  }
  return v;
}

bool hidden_player(T_TBOT* t) {
  const int32_t c = kx_category(t);
  return (c == KX_CAT_HUMAN || c == KX_CAT_CYBORG) && static_cast<T_KXBOT_PLAYER*>(t)->cloaked();
}
bool dead(T_TBOT* t) {
  if (t->is_dead()) return true;
  const int32_t c = kx_category(t);
  if (c == KX_CAT_BEAST) return static_cast<T_KXBOT_BEAST*>(t)->dying != 0;
  if (c == KX_CAT_HUMAN || c == KX_CAT_CYBORG) return static_cast<T_KXBOT_PLAYER*>(t)->dying != 0;
  return false;
}

// Plain sight along a shared row or column, through teleporters.
bool walk(const T_VIEW& v, int32_t d, int32_t tx, int32_t ty) {
  int32_t x = v.bot->cell.x, y = v.bot->cell.y;
  for (int32_t i = 0; i < 4 * KX_MAP_CELLS; ++i) {
    x = T_KX_LEVEL::wrap_x(x + KX_DX[d]), y = T_KX_LEVEL::wrap_y(y + KX_DY[d]);
    const T_KX_CELL& c = v.level->cell(x, y);
    if (c.flags & KX_CELL_WALL) return false;
    if (c.blocks_move(d, v.ign, v.pass)) return false;
    if (x == tx && y == ty) return true;
    if (c.flags & KX_CELL_TELEPORTER) {
      const int32_t s = v.level->find_teleporter(x, y);
      if (s >= 0) {
        const T_KX_TELEPORTER& t = v.level->teleporters[size_t(s)];
        x = t.partner_x, y = t.partner_y;
        if (kx_is_direction(t.exit_direction)) d = t.exit_direction;
        if (x == tx && y == ty) return true;
      }
    }
  }
  return false;
}

bool in_sight(const T_VIEW& v, T_TBOT* t) {
  if (!t) return false;
  const int32_t x = v.bot->cell.x, y = v.bot->cell.y;
  if (t->cell.x == x && t->cell.y == y) return true;
  if (t->cell.x == x) return walk(v, 0, t->cell.x, t->cell.y) || walk(v, 1, t->cell.x, t->cell.y);
  if (t->cell.y == y) return walk(v, 2, t->cell.x, t->cell.y) || walk(v, 3, t->cell.x, t->cell.y);
  return false;
}
}  // namespace

void T_KX_BEHAVIOUR::parse(const T_KX_BEHAVIOUR_LIST* l) {
  list = l;
  speed = 100, range = 10;
  may_reverse = auto_aim = fire_request = alert = ignore_rivals = 0;
  counter = 0;
  for (int32_t i = 0; i < 4; ++i) action_codes[i] = -1, action_steps[i] = 0;
  loop_index = 0;
  int32_t actions = 0;
  for (int32_t i = 0; l && i < STEPS; ++i) {
    const int32_t code = l->steps[i].code, arg = l->steps[i].arg;
    if (code == KX_BEH_LOOP) {
      loop_index = i;
      break;
    }
    if (code == KX_BEH_MAY_REVERSE) may_reverse = arg != 0;
    if (code == KX_BEH_SPEED) speed = arg;
    if (code == KX_BEH_AUTO_AIM) auto_aim = arg != 0;
    if (code == KX_BEH_IGNORE_RIVALS) ignore_rivals = arg != 0;
    if (code == KX_BEH_RANGE) range = arg;
    if (code >= KX_BEH_ON_SIGHT_AHEAD && code <= KX_BEH_ON_LOSS && actions < 4)
      action_codes[actions] = code, action_steps[actions] = i, ++actions;
  }
  loop_mark = loop_index;
  pc = -1;
  in_action = 1;
}

void T_KX_BEHAVIOUR::refresh(T_TBOT* bot) {
  const T_VIEW v = view_of(bot);
  open_count =
      v.level->open_directions(bot->cell.x, bot->cell.y, blocked[0], blocked[1], blocked[2], blocked[3], v.ign, v.pass);
}

void T_KX_BEHAVIOUR::step(T_TBOT* bot) {
  if (!list) return;
  T_KX_WORLD* w = kx_world();
  if (!w) return;
  const T_VIEW v = view_of(bot);
  const bool is_beast = v.beast != nullptr;
  const bool rivals = !ignore_rivals;
  counter = std::max(counter - 1, 0);
  bool coin = false;
  T_TBOT* found = nullptr;
  auto target = [&]() { return bot->get_link(0); };
  auto drop = [&]() { bot->unlink_all(); };
  auto set_target = [&](T_TBOT* t) {
    drop();
    if (t) bot->link(t);
  };
  auto in_line = [&](int32_t d, bool use_rivals) {
    return w->find_target_in_line(bot->cell.x, bot->cell.y, d, true, is_beast && use_rivals, !is_beast && use_rivals,
                                  v.ign, v.pass);
  };
  auto all_around = [&]() {
    for (int32_t d = 0; d < 4; ++d)
      if (T_TBOT* t = in_line(d, rivals)) return t;
    return static_cast<T_TBOT*>(nullptr);
  };
  auto nearest = [&]() {
    return w->find_nearest_target(bot->cell.x, bot->cell.y, true, is_beast && rivals, !is_beast && rivals);
  };
  auto jump = [&](int32_t s, bool clears) {
    pc = s - 1;
    if (clears) in_action = 0;
  };
  auto few_ways = [&]() {
    const int32_t d = v.dir();
    if (open_count == 2) {
      if (kx_is_direction(d) && !blocked[d]) return d;
      for (int32_t k = 0; k < 4; ++k)
        if (!blocked[k] && (!kx_is_direction(d) || k != KX_REVERSE[d])) return k;
      return d;
    }
    if (open_count == 1)
      for (int32_t k = 0; k < 4; ++k)
        if (!blocked[k]) return k;
    return d;
  };
  auto random_way = [&]() {
    const int32_t d = v.dir();
    for (int32_t i = 0; i < 256; ++i) {
      const int32_t k = rng_range(0, 3);
      if (blocked[k]) continue;
      if (!may_reverse && kx_is_direction(d) && k == KX_REVERSE[d]) continue;
      return k;
    }
    return few_ways();
  };
  // Returns false when the bot died on the move.
  auto move = [&](int32_t d) {
    if (!kx_is_direction(d)) return true;
    v.dir() = v.wanted() = d;
    if (!is_beast) return true;
    bot->move_cells(KX_DX[d], KX_DY[d]);
    if (dead(bot)) return false;
    refresh(bot);
    return true;
  };
  for (int32_t n = 0; n < STEPS; ++n) {
    pc += 1;
    if (pc < 0 || pc >= STEPS) pc = loop_index, loop_mark = loop_index, in_action = 0;
    fire_request = 0;
    if (T_TBOT* t = target()) {
      if (hidden_player(t)) drop();
      else if (!dead(t)) mem_x = t->cell.x, mem_y = t->cell.y;
    }
    if (auto_aim && kx_is_direction(v.dir()) && in_line(v.dir(), true)) fire_request = 1;
    if (!in_action) {
      for (int32_t a = 0; a < 4; ++a) {
        const int32_t code = action_codes[a];
        if (code < 0) continue;
        bool fires = false;
        if (code == KX_BEH_ON_SIGHT_AHEAD && !target() && kx_is_direction(v.dir()))
          fires = (found = in_line(v.dir(), rivals)) != nullptr;
        if (code == KX_BEH_ON_SIGHT && !target()) fires = (found = all_around()) != nullptr;
        if (code == KX_BEH_ON_LOSS && target() && dead(target())) fires = true;
        if (fires) {
          pc = action_steps[a];
          in_action = 1;
          break;
        }
      }
    }
    const int32_t code = list->steps[pc].code, arg = list->steps[pc].arg;
    const int32_t sx = bot->cell.x, sy = bot->cell.y;
    T_TBOT* t = target();
    switch (code) {
      case KX_BEH_BEGIN:
        return_mark = 0;
        refresh(bot);
        if (arg && kx_game()) kx_game()->watched = this;
        loop_mark = loop_index, jump(loop_index, true);
        break;
      case KX_BEH_MAY_REVERSE: may_reverse = arg != 0; break;
      case KX_BEH_SPEED: speed = arg; break;
      case KX_BEH_AUTO_AIM: auto_aim = arg != 0; break;
      case KX_BEH_IGNORE_RIVALS: ignore_rivals = arg != 0; break;
      case KX_BEH_RANGE: range = arg; break;
      case KX_BEH_TRUE_LOOK:
        if (is_beast) {
          T_KX_GAME* g = kx_game();
          const int32_t k = std::clamp(bot->user_b, 0, KX_BEAST_KINDS - 1), cv = v.beast->variant;
          if (g) bot->set_look(g->beast_glyphs[k], g->beast_colours[cv / 6][cv % 6], GRID_BLACK);
        }
        break;
      case KX_BEH_REVERSE:
        if (kx_is_direction(v.dir())) v.dir() = v.wanted() = KX_REVERSE[v.dir()];
        break;
      case KX_BEH_RESTART: loop_mark = loop_index, jump(loop_index, true); break;
      case KX_BEH_JUMP: jump(arg, true); break;
      case KX_BEH_JUMP_RETURN: jump(return_mark, false); break;
      case KX_BEH_LOOP: loop_mark = pc; break;
      case KX_BEH_IF_HUNTING:
        if (t && dead(t)) drop();
        else if (alert || t) jump(arg, true);
        break;
      case KX_BEH_IF_IDLE:
        if (t && dead(t)) drop(), jump(arg, true);
        else if (!t && !alert) jump(arg, true);
        break;
      case KX_BEH_IF_JUNCTION:
        if (open_count >= 3) jump(arg, true);
        break;
      case KX_BEH_IF_BLOCKED:
        if (!kx_is_direction(v.dir()) || blocked[v.dir()]) jump(arg, true);
        break;
      case KX_BEH_UNLESS_IN_SIGHT:
        if (!in_sight(v, t)) jump(arg, true);
        break;
      case KX_BEH_SET_COUNTER: counter = arg; break;
      case KX_BEH_IF_COUNTER_ZERO:
        if (counter == 0) jump(arg, true);
        break;
      case KX_BEH_IF_IN_RANGE: {
        int32_t px = 0, py = 0;
        bool have = true;
        if (alert) px = mem_x, py = mem_y;
        else if (t) px = t->cell.x, py = t->cell.y;
        else have = false;
        if (have && std::max(std::abs(px - sx), std::abs(py - sy)) <= range) jump(arg, true);
        break;
      }
      case KX_BEH_TOSS: coin = rng_range(1, 100) <= arg; break;
      case KX_BEH_IF_COIN:
        if (coin) jump(arg, true);
        break;
      case KX_BEH_UNLESS_COIN:
        if (!coin) jump(arg, true);
        break;
      case KX_BEH_ON_SIGHT_AHEAD:
      case KX_BEH_ON_SIGHT:
      case KX_BEH_ON_LOSS: in_action = 1, loop_mark = pc; break;
      case KX_BEH_TARGET_FOUND: alert = 0, set_target(found); break;
      case KX_BEH_TARGET_IN_LINE:
        alert = 0, set_target(kx_is_direction(v.dir()) ? in_line(v.dir(), rivals) : nullptr);
        break;
      case KX_BEH_TARGET_AROUND: alert = 0, set_target(all_around()); break;
      case KX_BEH_TARGET_NEAREST: alert = 0, set_target(nearest()); break;
      case KX_BEH_TARGET_HUMAN: {
        alert = 0;
        T_TBOT* h = w->player;
        set_target(h && !dead(h) && !hidden_player(h) ? h : nullptr);
        break;
      }
      case KX_BEH_ALERT_NEAR_HUMAN: {
        drop(), alert = 0;
        T_KXBOT_PLAYER* h = w->player;
        if (!h || dead(h) || h->cloaked()) break;
        int32_t x = 0, y = 0;
        bool ok = false;
        for (int32_t i = 0; i < 4096 && !ok; ++i) {
          x = std::clamp(h->cell.x + rng_range(-arg, arg), 0, 79),
          y = std::clamp(h->cell.y + rng_range(-arg, arg), 0, 40);
          ok = !(v.level->cell(x, y).flags & KX_CELL_WALL);
        }
        if (!ok) x = h->cell.x, y = h->cell.y;
        mem_x = x, mem_y = y, alert = 1;
        break;
      }
      case KX_BEH_ALERT_PELLET_SPOT: {
        drop(), alert = 0;
        int32_t x = 0, y = 0;
        if (kx_random_pellet_spot(*v.level, x, y)) mem_x = x, mem_y = y, alert = 1;
        break;
      }
      case KX_BEH_ROUTE:
        if (t || alert) {
          const int32_t tx = t ? t->cell.x : mem_x, ty = t ? t->cell.y : mem_y;
          const int32_t d = v.level->pick_route_direction(sx, sy, tx, ty, v.dir(), may_reverse, v.ign, v.pass);
          if (kx_is_direction(d)) v.dir() = v.wanted() = d;
        } else {
          v.wanted() = v.dir();
        }
        break;
      case KX_BEH_FLEE:
        if (t || alert) {
          const int32_t tx = t ? t->cell.x : mem_x, ty = t ? t->cell.y : mem_y;
          const int32_t d = v.level->pick_random_direction(sx, sy, tx, ty, v.ign, v.pass);
          if (kx_is_direction(d)) v.dir() = v.wanted() = d;
        }
        break;
      case KX_BEH_DROP: drop(), alert = 0; break;
      case KX_BEH_TURN_TO_ALERT:
        if ((t || alert) && (mem_x != sx || mem_y != sy)) {
          // The directions 0-3 that face the alert.
          const bool up = mem_y < sy;
          const bool down = mem_y > sy;
          const bool right = mem_x > sx;
          const bool left = mem_x < sx;
          const bool ok[4] = {up, down, right, left};
          for (int32_t i = 0; i < 256; ++i) {
            const int32_t k = rng_range(0, 3);
            if (ok[k]) {
              v.dir() = v.wanted() = k;
              break;
            }
          }
        }
        break;
      case KX_BEH_ALERT_ON_TARGET:
        if (t) mem_x = t->cell.x, mem_y = t->cell.y, alert = 1, drop();
        break;
      case KX_BEH_WANDER:
        if (is_beast) v.beast->pass_through = 0;
        return_mark = pc;
        move(open_count >= 3 ? random_way() : few_ways());
        return;
      case KX_BEH_STEP_AHEAD:
        if (is_beast) v.beast->pass_through = 0;
        return_mark = pc;
        if (open_count < 3) {
          move(few_ways());
          return;
        }
        if (kx_is_direction(v.dir()) && !blocked[v.dir()]) {
          move(v.dir());
          return;
        }
        break;
      case KX_BEH_PELLETS: {
        if (is_beast) v.beast->pass_through = 0;
        return_mark = pc;
        uint8_t p[4] = {};
        v.level->pellet_neighbours(sx, sy, p[0], p[1], p[2], p[3]);
        const int32_t d = v.dir();
        if (!may_reverse && kx_is_direction(d)) p[KX_REVERSE[d]] = 0;
        if (p[0] || p[1] || p[2] || p[3]) {
          int32_t k = 0;
          do k = rng_range(0, 3);
          while (!p[k]);
          move(k);
        } else {
          move(open_count >= 3 ? random_way() : few_ways());
        }
        return;
      }
      case KX_BEH_PASS_THROUGH: {
        if (!is_beast || !kx_is_direction(v.dir())) break;
        const int32_t d = v.dir();
        const T_KX_CELL& two = v.level->cell_at(sx + 2 * KX_DX[d], sy + 2 * KX_DY[d]);
        if (!two.blocks_move(d, false, false)) {
          return_mark = pc;
          v.beast->pass_through = 1;
          move(d);
          return;
        }
        jump(arg, true);
        break;
      }
      case KX_BEH_WAIT: return_mark = pc; return;
      case KX_BEH_NOTHING: break;
      case KX_BEH_LOOP_BACK: jump(loop_mark, false); break;
      default: return;
    }
  }
}
