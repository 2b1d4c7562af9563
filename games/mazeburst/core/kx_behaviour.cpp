// The behaviour interpreter: parameters, jumps, the loop, actions, target
// choice, routes and movement of cyborgs and beasts.
#include <algorithm>
#include <cstdlib>

#include "engine/grid_colour.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_game.h"
#include "runtime/rng.h"

// Runs a bot's behaviour list as a small program that steers cyborgs and beasts. parse reads the
// opening parameters and action markers once; after that step executes instructions from pc until
// one of them ends the turn, usually by moving or waiting. What holds for one turn, such as the
// bot, its level, the coin and a fresh find, travels in this struct, while pc, the marks, the
// alert and the remembered cell last between turns. Junction tests and movement rely on open_count
// and blocked, which refresh must have filled for the bot's present cell.
struct T_KX_BEHAVIOUR_TURN {
  T_TBOT* bot;
  T_KXBOT_PLAYER* cyborg;
  T_KXBOT_BEAST* beast;
  T_KX_LEVEL* level;
  bool ign, pass;
  T_KX_WORLD* world;
  bool rivals;              // as the turn began
  bool coin = false;        // the last toss
  T_TBOT* found = nullptr;  // the find of the action that fired
  T_TBOT* held = nullptr;   // the target as the step began
  int32_t sx = 0, sy = 0;   // the cell as the step began

  // Exactly one of cyborg and beast is set by turn_of. The result is a reference, so writing to it
  // turns the bot itself.
  int32_t& dir() const { return cyborg ? cyborg->direction : beast->direction; }
  int32_t& wanted() const { return cyborg ? cyborg->wanted : beast->wanted; }
  // Sets both directions together, so no earlier wish to turn remains beside the new heading.
  void face(int32_t d) const { dir() = wanted() = d; }
  // The target is kept as the bot's first link, not in the behaviour, so it lasts from turn to
  // turn.
  T_TBOT* target() const { return bot->get_link(0); }
  void drop() const { bot->unlink_all(); }
  // The old links go first, which makes the new target link 0, where target() looks. Passing null
  // simply leaves the bot without a target.
  void set_target(T_TBOT* t) const {
    drop();
    if (t) bot->link(t);
  }
  // The rivals flag is passed in one of two arguments, chosen by whether the searcher is a beast
  // or a cyborg.
  T_TBOT* in_line(int32_t d, bool use_rivals) const {
    const bool is_beast = beast != nullptr;
    return world->find_target_in_line(bot->cell.x, bot->cell.y, d, true, is_beast && use_rivals,
                                      !is_beast && use_rivals, ign, pass);
  }
  // Takes the first find in the order of the direction numbers, which need not be the closest one;
  // nearest() is there for that.
  T_TBOT* all_around() const {
    for (int32_t d = 0; d < KX_DIRECTIONS; ++d)
      if (T_TBOT* t = in_line(d, rivals)) return t;
    return nullptr;
  }
  T_TBOT* nearest() const {
    const bool is_beast = beast != nullptr;
    return world->find_nearest_target(bot->cell.x, bot->cell.y, true, is_beast && rivals, !is_beast && rivals);
  }
};

namespace {
constexpr int32_t STEPS = KX_BEHAVIOUR_STEPS;

// Anything that is not a beast is cast to T_KXBOT_PLAYER, so only beasts and players may be passed
// in. A beast keeps ign and pass false. The world stays null until step fills it in; refresh
// manages without it.
T_KX_BEHAVIOUR_TURN turn_of(T_TBOT* bot) {
  T_KX_BEHAVIOUR_TURN v{bot, nullptr, nullptr, nullptr, false, false, nullptr, false};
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
// A bot counts as dead as soon as its dying value is set, even before is_dead() says so. The
// category is checked first because each cast is valid for its own kind only.
bool dead(T_TBOT* t) {
  if (t->is_dead()) return true;
  const int32_t c = kx_category(t);
  if (c == KX_CAT_BEAST) return static_cast<T_KXBOT_BEAST*>(t)->dying != 0;
  if (c == KX_CAT_HUMAN || c == KX_CAT_CYBORG) return static_cast<T_KXBOT_PLAYER*>(t)->dying != 0;
  return false;
}

// Plain sight along a shared row or column, through teleporters.
bool walk(const T_KX_BEHAVIOUR_TURN& v, int32_t d, int32_t tx, int32_t ty) {
  int32_t x = v.bot->cell.x, y = v.bot->cell.y;
  // The bound ends the walk when map wrapping or teleporters lead it round in a circle that never
  // meets the target.
  for (int32_t i = 0; i < 4 * KX_MAP_CELLS; ++i) {
    x = T_KX_LEVEL::wrap_x(x + KX_DX[d]), y = T_KX_LEVEL::wrap_y(y + KX_DY[d]);
    const T_KX_CELL& c = v.level->cell(x, y);
    if (c.flags & KX_CELL_WALL) return false;
    if (c.blocks_move(d, v.ign, v.pass)) return false;
    // The target is compared before the teleporter is followed and again after it, so a target
    // standing on either end is seen.
    if (x == tx && y == ty) return true;
    if (c.flags & KX_CELL_TELEPORTER) {
      const int32_t s = v.level->find_teleporter(x, y);
      if (s >= 0) {
        const T_KX_TELEPORTER& t = v.level->teleporters[size_t(s)];
        x = t.partner_x, y = t.partner_y;
        // An exit direction bends the line of sight, and the walk goes on that way.
        if (kx_is_direction(t.exit_direction)) d = t.exit_direction;
        if (x == tx && y == ty) return true;
      }
    }
  }
  return false;
}

// A shared row or column is required, but both ways along it are tried, because the map wraps and
// the target may be visible across the edge when the direct way is walled.
bool in_sight(const T_KX_BEHAVIOUR_TURN& v, T_TBOT* t) {
  if (!t) return false;
  const int32_t x = v.bot->cell.x, y = v.bot->cell.y;
  if (t->cell.x == x && t->cell.y == y) return true;
  if (t->cell.x == x) return walk(v, KX_UP, t->cell.x, t->cell.y) || walk(v, KX_DOWN, t->cell.x, t->cell.y);
  if (t->cell.y == y) return walk(v, KX_RIGHT, t->cell.x, t->cell.y) || walk(v, KX_LEFT, t->cell.x, t->cell.y);
  return false;
}
}  // namespace

// Parameters before the loop marker take effect here; those after it wait until run reaches them.
// Without a loop marker loop_index stays 0 and the whole list repeats. A null list leaves the
// defaults, and step then does nothing.
void T_KX_BEHAVIOUR::parse(const T_KX_BEHAVIOUR_LIST* l) {
  list = l;
  speed = 100, range = 10;
  may_reverse = auto_aim = fire_request = alert = ignore_rivals = 0;
  counter = 0;
  // A code of -1 marks an empty slot, which fire_actions skips.
  for (int32_t i = 0; i < 4; ++i) action_codes[i] = -1, action_steps[i] = 0;
  loop_index = 0;
  int32_t actions = 0;
  for (int32_t i = 0; l && i < STEPS; ++i) {
    const int32_t code = l->steps[i].code, arg = l->steps[i].arg;
    if (code == KX_BEH_LOOP) {
      loop_index = i;
      break;
    }
    set_parameter(code, arg);
    // The comparison needs the three action codes to be neighbours in their enum. Markers beyond
    // the fourth are not entered.
    if (code >= KX_BEH_ON_SIGHT_AHEAD && code <= KX_BEH_ON_LOSS && actions < 4)
      action_codes[actions] = code, action_steps[actions] = i, ++actions;
  }
  loop_mark = loop_index;
  // next_step adds one before reading, so -1 makes step 0 the first instruction. in_action starts
  // at 1 to keep actions from firing during the opening steps.
  pc = -1;
  in_action = 1;
}

// The results describe the cell the bot stood on at this call and go stale when it moves. move
// calls this again after a beast's step.
void T_KX_BEHAVIOUR::refresh(T_TBOT* bot) {
  const T_KX_BEHAVIOUR_TURN v = turn_of(bot);
  open_count =
      v.level->open_directions(bot->cell.x, bot->cell.y, blocked[0], blocked[1], blocked[2], blocked[3], v.ign, v.pass);
}

void T_KX_BEHAVIOUR::step(T_TBOT* bot) {
  if (!list) return;
  T_KX_WORLD* w = kx_world();
  if (!w) return;
  T_KX_BEHAVIOUR_TURN turn = turn_of(bot);
  turn.world = w;
  turn.rivals = !ignore_rivals;
  // Counts down once per turn, not per instruction, and stops at zero, where
  // KX_BEH_IF_COUNTER_ZERO holds.
  counter = std::max(counter - 1, 0);
  // At most STEPS instructions run in one turn, so a list that loops without moving cannot hang
  // the game; it carries on from pc next turn.
  for (int32_t n = 0; n < STEPS; ++n) {
    next_step(turn);
    const T_KX_BEHAVIOUR_STEP& s = list->steps[pc];
    // The cell and target are noted before the instruction runs, and handlers that read sx, sy and
    // held work from this state even if they drop the target midway.
    turn.sx = bot->cell.x, turn.sy = bot->cell.y;
    turn.held = turn.target();
    if (!run(turn, s.code, s.arg)) return;
  }
}

// Moves on to the next step: wraps into the loop, remembers where the target
// stands, aims, and lets an action marker take over.
void T_KX_BEHAVIOUR::next_step(T_TURN& turn) {
  pc += 1;
  if (pc < 0 || pc >= STEPS) pc = loop_index, loop_mark = loop_index, in_action = 0;
  // Cleared and decided again for every instruction, so what remains after the turn comes from the
  // last one executed.
  fire_request = 0;
  if (T_TBOT* t = turn.target()) {
    // A cloaked target is lost, but mem_x and mem_y keep the cell where it was last noted. A dead
    // one stays linked, so that the loss action and the conditions can react to it.
    if (hidden_player(t)) turn.drop();
    else if (!dead(t)) mem_x = t->cell.x, mem_y = t->cell.y;
  }
  // Aiming passes true for rivals, whatever ignore_rivals says.
  if (auto_aim && kx_is_direction(turn.dir()) && turn.in_line(turn.dir(), true)) fire_request = 1;
  if (!in_action) fire_actions(turn);
}

// Tests the markers in the order they stand in the list, and the first that fits wins. Both sight
// actions need the bot to have no target. The find is left in turn.found, which
// KX_BEH_TARGET_FOUND can take up within the same turn.
void T_KX_BEHAVIOUR::fire_actions(T_TURN& turn) {
  for (int32_t a = 0; a < 4; ++a) {
    const int32_t code = action_codes[a];
    if (code < 0) continue;
    bool fires = false;
    if (code == KX_BEH_ON_SIGHT_AHEAD && !turn.target() && kx_is_direction(turn.dir()))
      fires = (turn.found = turn.in_line(turn.dir(), turn.rivals)) != nullptr;
    if (code == KX_BEH_ON_SIGHT && !turn.target()) fires = (turn.found = turn.all_around()) != nullptr;
    if (code == KX_BEH_ON_LOSS && turn.target() && dead(turn.target())) fires = true;
    if (fires) {
      // Puts pc on the marker itself, which step then executes at once: a marker at step 20 sets
      // loop_mark to 20, so KX_BEH_LOOP_BACK repeats the action from there.
      pc = action_steps[a];
      in_action = 1;
      return;
    }
  }
}

// Returns true to go on with the next instruction in this turn and false to end the turn. An
// unknown code ends it.
bool T_KX_BEHAVIOUR::run(T_TURN& turn, int32_t code, int32_t arg) {
  switch (code) {
    case KX_BEH_BEGIN: begin(turn, arg); return true;
    case KX_BEH_MAY_REVERSE:
    case KX_BEH_SPEED:
    case KX_BEH_AUTO_AIM:
    case KX_BEH_IGNORE_RIVALS:
    case KX_BEH_RANGE: set_parameter(code, arg); return true;
    case KX_BEH_TRUE_LOOK: true_look(turn); return true;
    case KX_BEH_REVERSE: reverse(turn); return true;
    case KX_BEH_RESTART: loop_mark = loop_index, jump(loop_index, true); return true;
    case KX_BEH_JUMP: jump(arg, true); return true;
    case KX_BEH_JUMP_RETURN: jump(return_mark, false); return true;
    case KX_BEH_LOOP: loop_mark = pc; return true;
    case KX_BEH_IF_HUNTING:
    case KX_BEH_IF_IDLE:
    case KX_BEH_IF_JUNCTION:
    case KX_BEH_IF_BLOCKED:
    case KX_BEH_UNLESS_IN_SIGHT:
    case KX_BEH_IF_COUNTER_ZERO:
    case KX_BEH_IF_IN_RANGE:
    case KX_BEH_IF_COIN:
    case KX_BEH_UNLESS_COIN:
      if (condition(turn, code)) jump(arg, true);
      return true;
    case KX_BEH_SET_COUNTER: counter = arg; return true;
    // An arg of 30 gives true in 30 of 100 cases. The coin belongs to the turn, so its test has to
    // follow before the turn ends.
    case KX_BEH_TOSS: turn.coin = rng_range(1, 100) <= arg; return true;
    case KX_BEH_ON_SIGHT_AHEAD:
    case KX_BEH_ON_SIGHT:
    case KX_BEH_ON_LOSS: in_action = 1, loop_mark = pc; return true;
    case KX_BEH_TARGET_FOUND:
    case KX_BEH_TARGET_IN_LINE:
    case KX_BEH_TARGET_AROUND:
    case KX_BEH_TARGET_NEAREST:
    case KX_BEH_TARGET_HUMAN: choose_target(turn, code); return true;
    case KX_BEH_ALERT_NEAR_HUMAN: alert_near_human(turn, arg); return true;
    case KX_BEH_ALERT_PELLET_SPOT: alert_pellet_spot(turn); return true;
    case KX_BEH_ROUTE: route(turn); return true;
    case KX_BEH_FLEE: flee(turn); return true;
    case KX_BEH_DROP: turn.drop(), alert = 0; return true;
    case KX_BEH_TURN_TO_ALERT: turn_to_alert(turn); return true;
    case KX_BEH_ALERT_ON_TARGET: alert_on_target(turn); return true;
    case KX_BEH_WANDER: wander(turn); return false;
    // step_ahead reports whether it dealt with the move, hence the negation: a junction it cannot
    // cross passes control to the next instruction.
    case KX_BEH_STEP_AHEAD: return !step_ahead(turn);
    case KX_BEH_PELLETS: follow_pellets(turn); return false;
    case KX_BEH_PASS_THROUGH: return !pass_through(turn, arg);
    case KX_BEH_WAIT: return_mark = pc; return false;
    case KX_BEH_NOTHING: return true;
    case KX_BEH_LOOP_BACK: jump(loop_mark, false); return true;
    default: return false;
  }
}

// Goes straight to the loop. With the loop marker at step 12, pc becomes 11 and next_step lands on
// 12; the parameters skipped in between were already applied by parse.
void T_KX_BEHAVIOUR::begin(T_TURN& turn, int32_t arg) {
  return_mark = 0;
  refresh(turn.bot);
  if (arg && kx_game()) kx_game()->watched = this;
  loop_mark = loop_index, jump(loop_index, true);
}

// Codes that are not parameters fall through without effect, so parse can hand over each step it
// meets unsorted.
void T_KX_BEHAVIOUR::set_parameter(int32_t code, int32_t arg) {
  if (code == KX_BEH_MAY_REVERSE) may_reverse = arg != 0;
  if (code == KX_BEH_SPEED) speed = arg;
  if (code == KX_BEH_AUTO_AIM) auto_aim = arg != 0;
  if (code == KX_BEH_IGNORE_RIVALS) ignore_rivals = arg != 0;
  if (code == KX_BEH_RANGE) range = arg;
}

void T_KX_BEHAVIOUR::true_look(T_TURN& turn) {
  T_KX_GAME* g = kx_game();
  if (!turn.beast || !g) return;
  const int32_t k = std::clamp(turn.bot->user_b, 0, KX_BEAST_KINDS - 1), cv = turn.beast->variant;
  // The variant is split into a row and one of six columns: variant 8 gives row 1, column 2.
  turn.bot->set_look(g->beast_glyphs[k], g->beast_colours[cv / 6][cv % 6], GRID_BLACK);
}

void T_KX_BEHAVIOUR::reverse(T_TURN& turn) {
  if (kx_is_direction(turn.dir())) turn.face(KX_REVERSE[turn.dir()]);
}

// Stores one less than the destination because next_step adds one: a jump to 7 sets pc to 6. With
// clears set, actions may fire again, and one can take over before the destination runs.
void T_KX_BEHAVIOUR::jump(int32_t step, bool clears) {
  pc = step - 1;
  if (clears) in_action = 0;
}

// Whether a conditional jump is taken; a dead target is dropped on the way.
bool T_KX_BEHAVIOUR::condition(T_TURN& turn, int32_t code) {
  // Judges the target held when the instruction began, not one changed since.
  T_TBOT* t = turn.held;
  switch (code) {
    case KX_BEH_IF_HUNTING:
      if (t && dead(t)) return turn.drop(), false;
      return alert || t;
    case KX_BEH_IF_IDLE:
      if (t && dead(t)) return turn.drop(), true;
      return !t && !alert;
    case KX_BEH_IF_JUNCTION: return open_count >= 3;
    // A bot without a heading counts as blocked; the test also keeps an invalid direction from
    // indexing the array.
    case KX_BEH_IF_BLOCKED: return !kx_is_direction(turn.dir()) || blocked[turn.dir()];
    case KX_BEH_UNLESS_IN_SIGHT: return !in_sight(turn, t);
    case KX_BEH_IF_COUNTER_ZERO: return counter == 0;
    case KX_BEH_IF_IN_RANGE: {
      if (!alert && !t) return false;
      // An alert outranks the target here. The distance is the larger of the two offsets, without
      // map wrapping: 3 across and 7 down is 7, within the default range of 10.
      const int32_t px = alert ? mem_x : t->cell.x, py = alert ? mem_y : t->cell.y;
      return std::max(std::abs(px - turn.sx), std::abs(py - turn.sy)) <= range;
    }
    case KX_BEH_IF_COIN: return turn.coin;
    default: return !turn.coin;  // KX_BEH_UNLESS_COIN
  }
}

// Choosing a target always ends an alert, and a search that finds nothing still drops the old
// target, leaving the bot idle.
void T_KX_BEHAVIOUR::choose_target(T_TURN& turn, int32_t code) {
  alert = 0;
  const int32_t d = turn.dir();
  switch (code) {
    case KX_BEH_TARGET_FOUND: turn.set_target(turn.found); break;
    case KX_BEH_TARGET_IN_LINE: turn.set_target(kx_is_direction(d) ? turn.in_line(d, turn.rivals) : nullptr); break;
    case KX_BEH_TARGET_AROUND: turn.set_target(turn.all_around()); break;
    case KX_BEH_TARGET_NEAREST: turn.set_target(turn.nearest()); break;
    default: {  // KX_BEH_TARGET_HUMAN
      T_TBOT* h = turn.world->player;
      turn.set_target(h && !dead(h) && !hidden_player(h) ? h : nullptr);
      break;
    }
  }
}

// An alert at a random open cell within arg cells of the human.
void T_KX_BEHAVIOUR::alert_near_human(T_TURN& turn, int32_t arg) {
  // The old goal goes first, so a dead or cloaked human leaves the bot with nothing to chase.
  turn.drop(), alert = 0;
  T_KXBOT_PLAYER* h = turn.world->player;
  if (!h || dead(h) || h->cloaked()) return;
  int32_t x = 0, y = 0;
  bool ok = false;
  // Draws again while the cell is a wall. The tries are limited because a small area may hold
  // nothing else; the human's own cell is then used. Cells off the map are clamped to its edge,
  // not wrapped.
  for (int32_t i = 0; i < 4096 && !ok; ++i) {
    x = std::clamp(h->cell.x + rng_range(-arg, arg), 0, KX_MAP_W - 1),
    y = std::clamp(h->cell.y + rng_range(-arg, arg), 0, KX_MAP_H - 1);
    ok = !(turn.level->cell(x, y).flags & KX_CELL_WALL);
  }
  if (!ok) x = h->cell.x, y = h->cell.y;
  mem_x = x, mem_y = y, alert = 1;
}

void T_KX_BEHAVIOUR::alert_pellet_spot(T_TURN& turn) {
  turn.drop(), alert = 0;
  int32_t x = 0, y = 0;
  if (kx_random_pellet_spot(*turn.level, x, y)) mem_x = x, mem_y = y, alert = 1;
}

// Only turns the bot; a movement instruction must follow to take the step. The target's cell is
// preferred to the remembered one, and if no valid direction comes back the old heading stays.
void T_KX_BEHAVIOUR::route(T_TURN& turn) {
  T_TBOT* t = turn.held;
  if (!t && !alert) {
    turn.wanted() = turn.dir();
    return;
  }
  const int32_t tx = t ? t->cell.x : mem_x, ty = t ? t->cell.y : mem_y;
  const int32_t d =
      turn.level->pick_route_direction(turn.sx, turn.sy, tx, ty, turn.dir(), may_reverse, turn.ign, turn.pass);
  if (kx_is_direction(d)) turn.face(d);
}

// Needs a target or an alert, as route does, and likewise turns without stepping.
void T_KX_BEHAVIOUR::flee(T_TURN& turn) {
  T_TBOT* t = turn.held;
  if (!t && !alert) return;
  const int32_t tx = t ? t->cell.x : mem_x, ty = t ? t->cell.y : mem_y;
  const int32_t d = turn.level->pick_random_direction(turn.sx, turn.sy, tx, ty, turn.ign, turn.pass);
  if (kx_is_direction(d)) turn.face(d);
}

// A random one of the directions that face the alert.
void T_KX_BEHAVIOUR::turn_to_alert(T_TURN& turn) {
  const int32_t sx = turn.sx, sy = turn.sy;
  // On the alert's own cell no direction would qualify and the draws below would be wasted. A held
  // target is enough without an alert, because next_step keeps its cell in memory while it lives.
  if ((!turn.held && !alert) || (mem_x == sx && mem_y == sy)) return;
  bool ok[KX_DIRECTIONS] = {};
  // Walls play no part here. From (9, 7) toward (12, 4) up and right both qualify, and one of them
  // is drawn with equal chance.
  ok[KX_UP] = mem_y < sy;
  ok[KX_DOWN] = mem_y > sy;
  ok[KX_RIGHT] = mem_x > sx;
  ok[KX_LEFT] = mem_x < sx;
  for (int32_t i = 0; i < 256; ++i) {
    const int32_t k = rng_range(0, KX_DIRECTIONS - 1);
    if (ok[k]) return turn.face(k);
  }
}

void T_KX_BEHAVIOUR::alert_on_target(T_TURN& turn) {
  // Turns a moving target into a fixed spot; the cell has to be read before the link is dropped.
  if (T_TBOT* t = turn.held) mem_x = t->cell.x, mem_y = t->cell.y, alert = 1, turn.drop();
}

void T_KX_BEHAVIOUR::wander(T_TURN& turn) {
  start_move(turn);
  move(turn, open_count >= 3 ? random_way(turn) : few_ways(turn));
}

// Below three open ways it simply follows the corridor. At a junction it goes on only if the way
// ahead is free, and otherwise returns false without moving.
bool T_KX_BEHAVIOUR::step_ahead(T_TURN& turn) {
  start_move(turn);
  if (open_count < 3) return move(turn, few_ways(turn)), true;
  const int32_t d = turn.dir();
  if (kx_is_direction(d) && !blocked[d]) return move(turn, d), true;
  return false;
}

// Toward a neighbouring pellet, or wandering when none is there.
void T_KX_BEHAVIOUR::follow_pellets(T_TURN& turn) {
  start_move(turn);
  uint8_t p[KX_DIRECTIONS] = {};
  turn.level->pellet_neighbours(turn.sx, turn.sy, p[KX_UP], p[KX_DOWN], p[KX_RIGHT], p[KX_LEFT]);
  const int32_t d = turn.dir();
  // Unless reversing is allowed, a pellet behind the bot is ignored, so a bot with no other pellet
  // beside it wanders on.
  if (!may_reverse && kx_is_direction(d)) p[KX_REVERSE[d]] = 0;
  if (!p[KX_UP] && !p[KX_DOWN] && !p[KX_RIGHT] && !p[KX_LEFT])
    return move(turn, open_count >= 3 ? random_way(turn) : few_ways(turn));
  int32_t k = 0;
  // Ends because at least one entry is set; the test above has already returned when none is.
  do k = rng_range(0, KX_DIRECTIONS - 1);
  while (!p[k]);
  move(turn, k);
}

// A beast steps through the wall ahead when the cell beyond it is open.
bool T_KX_BEHAVIOUR::pass_through(T_TURN& turn, int32_t arg) {
  const int32_t d = turn.dir();
  if (!turn.beast || !kx_is_direction(d)) return false;
  // Looks two cells ahead: at column 5 heading right it tests column 7, while the move goes only
  // to column 6, the wall itself.
  const T_KX_CELL& two = turn.level->cell_at(turn.sx + 2 * KX_DX[d], turn.sy + 2 * KX_DY[d]);
  if (!two.blocks_move(d, false, false)) {
    return_mark = pc;
    turn.beast->pass_through = 1;
    move(turn, d);
    return true;
  }
  // When the far cell is closed too, the list continues at arg within the same turn.
  jump(arg, true);
  return false;
}

// Must come before every ordinary move: it ends a beast's passage through a wall and marks this
// instruction as the place KX_BEH_JUMP_RETURN goes back to.
void T_KX_BEHAVIOUR::start_move(T_TURN& turn) {
  if (turn.beast) turn.beast->pass_through = 0;
  return_mark = pc;
}

// With two open ways the one that is not back; with one, that one.
int32_t T_KX_BEHAVIOUR::few_ways(const T_TURN& turn) const {
  const int32_t d = turn.dir();
  if (open_count == 2) {
    // Straight on is preferred. At a corner, heading up with right and down open, the way back is
    // left out and right is chosen.
    if (kx_is_direction(d) && !blocked[d]) return d;
    for (int32_t k = 0; k < KX_DIRECTIONS; ++k)
      if (!blocked[k] && (!kx_is_direction(d) || k != KX_REVERSE[d])) return k;
    return d;
  }
  // In a dead end the single open way is taken even when it leads back and may_reverse is off, or
  // the bot would be stuck.
  if (open_count == 1)
    for (int32_t k = 0; k < KX_DIRECTIONS; ++k)
      if (!blocked[k]) return k;
  return d;
}

int32_t T_KX_BEHAVIOUR::random_way(const T_TURN& turn) const {
  const int32_t d = turn.dir();
  // Drawing again on a blocked or backward way gives the remaining ones an equal chance. Should
  // 256 draws all fail, few_ways decides.
  for (int32_t i = 0; i < 256; ++i) {
    const int32_t k = rng_range(0, KX_DIRECTIONS - 1);
    if (blocked[k]) continue;
    if (!may_reverse && kx_is_direction(d) && k == KX_REVERSE[d]) continue;
    return k;
  }
  return few_ways(turn);
}

// Faces d; a beast also takes the step (a cyborg moves in its own update).
void T_KX_BEHAVIOUR::move(T_TURN& turn, int32_t d) {
  // An invalid direction leaves the bot where it is, so callers may pass on a heading that was
  // never set.
  if (!kx_is_direction(d)) return;
  turn.face(d);
  if (!turn.beast) return;
  turn.bot->move_cells(KX_DX[d], KX_DY[d]);
  // A beast found dead after its step gets no new look at its surroundings.
  if (dead(turn.bot)) return;
  refresh(turn.bot);
}
