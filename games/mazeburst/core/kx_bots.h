// The maze's cell sprites: shots, effects, the player and cyborgs, beasts,
// and the behaviour that drives cyborgs and beasts.
#pragma once
#include <memory>

#include "engine/grid_colour.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "games/mazeburst/core/kx_world.h"

class T_KXBOT_SHOT : public T_TBOT {
 public:
  T_KX_LEVEL* level = nullptr;
  int32_t damage = 0;
  int32_t divisor = 100;
  int32_t direction = 0;
  int32_t owner_category = 0;
  int32_t variant = 0;
  int32_t armour_break = 0;
  float life = 0.0f;
  uint8_t area = 0;
  uint8_t just_teleported = 0;

  int32_t kind() const { return user_b; }
  void set_look();
  void launch(float speed);
  void update() override;
  void after_step() override;
  void moved() override;
  void collide(T_TBOT* other) override;
  void step_check() override;

 private:
  void glyph_for_direction();
  void explode(int32_t radius, int32_t dmg, int32_t div, T_KX_SOUND slot, float flash);
  void burst_star(int32_t x, int32_t y);
  void hit_wall(int32_t x, int32_t y);
  void fly_bolt();
};

// Shot fields before launch; the shot is added to list 1.
T_KXBOT_SHOT* kx_make_shot(T_KX_WORLD* world, int32_t kind, int32_t variant, int32_t owner, int32_t x, int32_t y,
                           int32_t direction, int32_t damage, int32_t divisor, uint32_t mask, uint32_t category);

class T_KXBOT_FX : public T_TBOT {
 public:
  ALLEGRO_COLOR colour_a = GRID_WHITE;
  ALLEGRO_COLOR colour_b = GRID_BLACK;
  int32_t number = 0;
  float life = 1.0f;

  void update() override;
  void moved() override;
  void draw(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) override;
};

T_KXBOT_FX* kx_make_fx(T_KX_WORLD* world, int32_t list, int32_t category, int32_t type, float x, float y, float life);

// One call of T_KX_BEHAVIOUR::step: the bot, its world and what the steps
// of this turn found (kx_behaviour.cpp).
struct T_KX_BEHAVIOUR_TURN;

struct T_KX_BEHAVIOUR {
  const T_KX_BEHAVIOUR_LIST* list = nullptr;
  int32_t action_codes[4] = {-1, -1, -1, -1};
  int32_t action_steps[4] = {};
  int32_t loop_index = 0;
  int32_t pc = -1;
  int32_t loop_mark = 0;
  int32_t return_mark = 0;
  int32_t open_count = 0;
  int32_t speed = 100;
  int32_t range = 10;
  int32_t mem_x = 0, mem_y = 0;
  int32_t counter = 0;
  uint8_t blocked[4] = {};
  uint8_t in_action = 1;
  uint8_t may_reverse = 0;
  uint8_t auto_aim = 0;
  uint8_t fire_request = 0;
  uint8_t alert = 0;
  uint8_t ignore_rivals = 0;

  void parse(const T_KX_BEHAVIOUR_LIST* l);
  // One decision for the bot (a cyborg or a beast).
  void step(T_TBOT* bot);
  void refresh(T_TBOT* bot);

 private:
  using T_TURN = T_KX_BEHAVIOUR_TURN;
  void next_step(T_TURN& turn);
  void fire_actions(T_TURN& turn);
  // Runs one step code; false ends the turn.
  bool run(T_TURN& turn, int32_t code, int32_t arg);
  void begin(T_TURN& turn, int32_t arg);
  void set_parameter(int32_t code, int32_t arg);
  void true_look(T_TURN& turn);
  void reverse(T_TURN& turn);
  void jump(int32_t step, bool clears);
  bool condition(T_TURN& turn, int32_t code);
  void choose_target(T_TURN& turn, int32_t code);
  void alert_near_human(T_TURN& turn, int32_t arg);
  void alert_pellet_spot(T_TURN& turn);
  void route(T_TURN& turn);
  void flee(T_TURN& turn);
  void turn_to_alert(T_TURN& turn);
  void alert_on_target(T_TURN& turn);
  // The movement codes; those that return true have ended the turn.
  void wander(T_TURN& turn);
  bool step_ahead(T_TURN& turn);
  void follow_pellets(T_TURN& turn);
  bool pass_through(T_TURN& turn, int32_t arg);
  void start_move(T_TURN& turn);
  int32_t few_ways(const T_TURN& turn) const;
  int32_t random_way(const T_TURN& turn) const;
  void move(T_TURN& turn, int32_t d);
};

class T_KXBOT_PLAYER : public T_TBOT {
 public:
  T_KX_PROFILE* profile = nullptr;
  T_KX_LEVEL* level = nullptr;
  T_KX_BEHAVIOUR behaviour;
  std::unique_ptr<T_KX_PROFILE> own_profile;  // a cyborg's
  int32_t life = 0, max_life = 0;
  int32_t energy = 0, max_energy = 0, energy_peak = 0;
  int32_t armour = 0, armour_start = 0;
  int32_t slot = 0;
  int32_t readiness = 3000, readiness_rate = 0;
  int32_t shot_damage[2] = {}, energy_per_second[2] = {}, energy_per_shot[2] = {};
  int32_t direction = -1, wanted = -1;
  int64_t accumulator = 0;
  int64_t step_cost = 1;
  int32_t speed_factor = 10;
  int32_t effectiveness = 100;
  int64_t cooldown_counter = 0, cooldown = 0;
  int32_t active = -1;
  float burn = 0.0f, slow = 0.0f, active_time = 0.0f;
  uint8_t no_weapon = 0, no_special = 0, just_teleported = 0, has_fired = 0, dying = 0;

  bool human() const { return user_a == KX_CAT_HUMAN; }
  bool cloaked() const { return active == KX_SPECIAL_STEALTH_CLOAK; }
  bool ignore_arrows() const { return profile && profile->inversion_fields > 0; }
  bool pass_barriers() const { return profile && profile->barrier_passthroughs > 0; }
  void init_from_profile(T_KX_PROFILE* p, T_KX_LEVEL* l, int32_t category);
  void update_weapon_damage();
  void collect_pellet(const T_KX_CELL& c);
  int64_t compute_step_cost() const;
  void update() override;
  void moved() override;
  void collide(T_TBOT* other) override;
  void step_check() override;
  void draw(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy) override;
  void die();
  void set_direction(int32_t d);  // direction with its glyph

 private:
  bool use_special();
  void fire();
  void hazards();
  bool want_special() const;
};

// Damage a shot does to a player bot, before effects.
int32_t kx_player_shot_damage(const T_KXBOT_PLAYER& victim, const T_KXBOT_SHOT& shot);

struct T_KX_BEAST_KIND {
  const char* name;
  int32_t life, armour, speed, attack, fire_rate, weapon;
  T_KX_BREEDING bred;
  uint8_t glyph;  // a lairless kind's; the data page gives the lair-bred ones'
  T_KX_SOUND death_sound;
  const char* description;  // the title's showcase's
};
extern const T_KX_BEAST_KIND KX_BEAST_KIND_TABLE[KX_BEAST_ALL_KINDS];

class T_KXBOT_BEAST : public T_TBOT {
 public:
  T_KX_LEVEL* level = nullptr;
  T_KX_BEHAVIOUR behaviour;
  int32_t life = 0, max_life = 0;
  int32_t variant = 0;
  int32_t direction = 0, wanted = 0;
  int64_t accumulator = 0, step_cost = 1;
  int32_t speed_factor = 10;
  int32_t relocations = 0;
  int32_t armour = 0, speed = 100, weapon = -1, attack = 0, fire_rate = 100, readiness = 0;
  float burn = 0.0f, slow = 0.0f;
  uint8_t immune_goop = 0, immune_burn = 0, immune_break = 0, immune_slow = 0;
  uint8_t uncounted = 0, pass_through = 0, just_teleported = 0, dying = 0;

  int32_t kind() const { return user_b; }
  void init(int32_t x, int32_t y, int32_t dir, int32_t kind, int32_t var, T_KX_LEVEL* l);
  void init_special(int32_t x, int32_t y, int32_t dir, int32_t kind, T_KX_LEVEL* l);
  void update() override;
  void moved() override;
  void collide(T_TBOT* other) override;
  void step_check() override;
  void die();
  void set_direction(int32_t d) { direction = wanted = d; }

 private:
  void shoot();
  void relocate();
};

// The beast weapon's shot kind, or -1.
int32_t kx_beast_shot_kind(int32_t weapon);
// Jump search helpers shared by the beasts and the interpreter.
bool kx_random_pellet_spot(const T_KX_LEVEL& level, int32_t& x, int32_t& y);
// Brings a mover that stepped off an edge back onto the wrapping map (its
// position follows the cell) and its collision box to its cell.
void kx_wrap_mover(T_TBOT* bot);
// Teleports a mover on a teleporter cell; returns the new direction or -2.
int32_t kx_teleport(T_KX_WORLD* world, T_TBOT* bot, uint8_t& just_teleported, bool rumble);
