// The world of one played level: the five bot lists, the status-bar record,
// the input snapshot and feedback seams, and the bots that live in it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/grid_colour.h"
#include "engine/tbot.h"
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_level.h"
#include "games/mazeburst/core/kx_profile.h"

struct T_KX_GAME;

// Game category of a bot (T_TBOT::user_a); its type lives in user_b.
enum : int32_t {
  KX_CAT_HUMAN = 0,
  KX_CAT_CYBORG = 1,
  KX_CAT_SHOT = 2,
  KX_CAT_EFFECT = 3,  // trails and damage numbers
  KX_CAT_BEAST = 4,
  KX_CAT_PARTICLE = 5,  // particles and flashes
};

enum : int32_t {
  KX_LIST_UNDER = 0,
  KX_LIST_SHOTS = 1,
  KX_LIST_BEASTS = 2,
  KX_LIST_PLAYERS = 3,
  KX_LIST_OVER = 4,
  KX_WORLD_LISTS = 5,
};

// Shot kinds.
enum : int32_t {
  KX_SHOT_BLASTER = 0,
  KX_SHOT_LASER = 1,
  KX_SHOT_PLASMA = 2,
  KX_SHOT_FLAME = 3,
  KX_SHOT_ROCKET = 4,
  KX_SHOT_PROTON = 5,
  KX_SHOT_FUSION = 6,
  KX_SHOT_MAGPULSE = 7,
  KX_SHOT_MISSILE = 8,
  KX_SHOT_TESLA = 9,
  KX_SHOT_FLUX = 10,
  KX_SHOT_AREA = 11,
  KX_SHOT_MINE = 12,
};

// Effect types.
enum : int32_t {
  KX_FX_FADE = 0,
  KX_FX_NUMBER = 1,
  KX_FX_PARTICLE = 2,
  KX_FX_EXPLOSION = 3,
  KX_FX_SPIN = 4,
  KX_FX_STILL = 5,
  KX_FX_RECT = 6,
};

// Challenge numbers of the level's flags.
enum : int32_t {
  KX_CH_ENERGY_BEFORE_FIRING = 0,
  KX_CH_DESTROY_CYBORGS = 1,
  KX_CH_NO_UPGRADES = 2,
  KX_CH_NO_DAMAGE = 3,
  KX_CH_SURVIVE_LAIRBLAST = 4,
  KX_CH_CLEAR_PELLETS = 5,
  KX_CH_DEFEAT_BEASTS = 6,
  KX_CH_NO_SPECIALS = 7,
  KX_CH_ACCURACY = 8,
  KX_CH_ONE_SHOT = 9,
  KX_CH_LAIRBLAST_CYBORG = 10,
  KX_CH_CYBORG_FIRST = 11,
  KX_CH_NO_BEASTS = 12,
  KX_CH_EQUIP = 13,
};

// Collision bits (mask, category) of the movers.
constexpr uint32_t KX_MASK_HUMAN = 1, KX_BITS_HUMAN = 6;
constexpr uint32_t KX_MASK_CYBORG = 2, KX_BITS_CYBORG = 5;
constexpr uint32_t KX_MASK_BEAST = 4, KX_BITS_BEAST = 3;
constexpr uint32_t KX_BITS_BLOB = 1;
constexpr uint32_t KX_MASK_ALL = 7;

constexpr float KX_TICK = 1.0f / 120.0f;
constexpr int32_t KX_TESLA_STEPS = 4 * 3280;

inline float kx_pan(float x) { return (x - 39.5f) / 65.0f; }
inline int32_t kx_category(const T_TBOT* bot) { return bot->user_a; }

// The larger of (power - armour) x 100 / divisor and power x 100 / divisor
// / 8 (at least 1), in 64 bits and clamped to INT32_MAX.
int32_t kx_damage_after_armour(int64_t power, int64_t divisor, int64_t armour);
int32_t kx_clamp_i32(int64_t v);

// Held state of the logical buttons 20-25 for one tick.
struct T_KX_INPUT {
  uint8_t up = 0, down = 0, left = 0, right = 0, fire = 0, special = 0;
};

// Feedback without a shell: both null by default.
using T_KX_SHAKE_FN = void (*)(float seconds);
using T_KX_RUMBLE_FN = void (*)(int32_t flags, float seconds, float strength);
void kx_set_feedback(T_KX_SHAKE_FN shake, T_KX_RUMBLE_FN rumble);
void kx_shake(float seconds);
void kx_rumble(int32_t flags, float seconds, float strength);

// The status-bar record.
struct T_KX_HUD {
  T_TBOT* target_bot = nullptr;
  T_TBOT* tracked[3] = {};
  T_KX_LAIR* target_lair = nullptr;
  int32_t tracked_types[3] = {-1, -1, -1};
  int32_t target_kind = 0;  // 0 none, 1 bot, 2 lair

  void set_bot(T_TBOT* bot);
  void set_lair(T_KX_LAIR* lair);
  // Clears every reference to bot (called when it dies).
  void forget(const T_TBOT* bot);
  void forget_lair(const T_KX_LAIR* lair);
  // Drops a dead target bot or a lair at 0 life or below.
  void drop_dead();
  // Columns 54-79 of rows 43-49 (defined with the status bar).
  void draw_target_panel(T_GLYX_TEXTGRID* screen) const;
};

class T_KXBOT_PLAYER;

// Outcome of one tick.
enum class T_KX_PLAY { playing, won, lost, over_won, over_lost };

struct T_KX_WORLD {
  T_TBOT_LIST lists[KX_WORLD_LISTS];  // destroyed 4 down to 0
  T_KX_GAME* game = nullptr;
  T_KX_LEVEL* level = nullptr;
  T_KXBOT_PLAYER* player = nullptr;
  T_KX_HUD hud;
  T_KX_INPUT input;
  int32_t start_index = 0;
  float corruption_timer = 0.0f;
  float end_timer = -1000000.0f;
  int32_t eruption_countdown = 0;
  int32_t hazard_ticks = 0;

  T_KX_WORLD() = default;
  T_KX_WORLD(const T_KX_WORLD&) = delete;
  T_KX_WORLD& operator=(const T_KX_WORLD&) = delete;

  T_TBOT_LIST* list(int32_t i) { return &lists[i]; }
  int32_t next_start();

  T_TBOT* find_target_in_line(int32_t x, int32_t y, int32_t direction, bool human, bool cyborgs, bool beasts,
                              bool ignore_arrows, bool pass_barriers);
  T_TBOT* find_nearest_target(int32_t x, int32_t y, bool human, bool cyborgs, bool beasts);
  // The five lists in order, the human last: nothing that shares its cell
  // hides it.
  void draw_bots(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy);
  void flash_trackers(T_GLYX_TEXTGRID* grid, int32_t ox, int32_t oy);

  void spawn_fire_spark(int32_t x, int32_t y);
  void spawn_fading_ghost(int32_t x, int32_t y, uint8_t glyph, ALLEGRO_COLOR colour);
  void spawn_heart_burst(int32_t x, int32_t y);
  void spawn_flash(int32_t x, int32_t y);  // spinning flash of 0.6 s in list 4
  void spawn_particles(int32_t x, int32_t y, int32_t count, float speed, float life_lo, float life_hi,
                       ALLEGRO_COLOR colour, int32_t list_index);
  void spawn_area_blast(int32_t x, int32_t y, int32_t width, int32_t height, int32_t damage, int32_t divisor,
                        int32_t owner, uint32_t mask, uint32_t category, float flash_time, bool white);
  void area_blast_wrapped(int32_t x, int32_t y, int32_t radius, int32_t damage, int32_t divisor, int32_t owner,
                          uint32_t mask, uint32_t category, float flash_time, bool white);
  // The lairblast of a lair whose life fell to 0.
  void blast_lair(T_KX_LAIR& lair);
  void bot_died(T_TBOT* bot);  // HUD and watched behaviour forget it
};

T_KX_WORLD* kx_world();
void kx_set_world(T_KX_WORLD* world);

// Set-up steps of the play screen after the route table is ready; the start
// index is drawn before.
T_KX_WORLD* kx_world_create(T_KX_GAME& game, int32_t start_index);
T_KX_PLAY kx_world_tick(T_KX_WORLD* world);
void kx_world_destroy(T_KX_WORLD* world);

// Adds the damage number of the bot's hit to list 4.
void kx_spawn_damage_number(T_TBOT* bot, int32_t amount);
