// The records of a battle in progress, held only in memory: the audience,
// the award, the battle roster and the attack reel.
#pragma once
#include <cstdint>

#include "engine/grid_colour.h"
#include "games/arenarch/core/vorn_records.h"

constexpr int32_t VORN_SPECTATOR_COUNT = 616;
constexpr int32_t VORN_REEL_ENTRIES = 6;
constexpr int32_t VORN_AWARD_TEXT_BYTES = 1024;

// One member of the audience.
struct T_VORN_SPECTATOR {
  ALLEGRO_COLOR colour = {0, 0, 0, 0};
  int32_t favourite_fighter = 0;  // roster index
  int32_t favourite_move = 0;     // 0..18
  int32_t favourite_defence = 0;  // 0..5
  int32_t disliked_fighter = 0;
  int32_t disliked_move = 0;
  int32_t disliked_defence = 0;
  int32_t excitement = 0;  // 0..400
  int32_t bonus = 0;       // 2..6
  int32_t cheered = 0;     // cheered fighter
  int32_t mode = 0;        // 0..2
  uint8_t present = 0;

  // The audience (the rules).
  void init(const T_VORN_FIGHTER* roster, int32_t count);
  void react(int32_t attacker, int32_t defender, int32_t move, int32_t defence, bool hit, bool defended,
             bool knocked_out, bool down);
  void update_colour();
};

// The player's award for one battle or tournament.
struct T_VORN_AWARD {
  char sentence[VORN_AWARD_TEXT_BYTES] = {};
  int32_t opening = 0;  // 0..10
  int32_t money = 0;
  int32_t tribute = 0;
  int32_t reserved = 0;
  int32_t popularity_delta = 0;  // -1, 0, +1
  int32_t stars[VORN_STAR_COUNT] = {};
  uint8_t won_weapon = 0;
  uint8_t won_enhancer = 0;
  uint8_t won_ingots = 0;
  uint8_t won_stars = 0;
  uint8_t tribute_paid = 0;  // some spectator paid tribute

  // Awards (the rules).
  void reset();
  void compute(const T_VORN_MATCH& match, const T_VORN_FIGHTER* roster, int32_t place);
};

// The battle in progress.
struct T_VORN_BATTLE {
  int32_t kind = 0;
  int32_t roster_size = 0;
  int32_t left_to_end = 0;  // the battle ends when standing is no longer above it
  int32_t standing = 0;
  int32_t in_battle_count = 0;
  int32_t bracket_round = 0;
  int32_t rounds = 0;
  int32_t group_cursor = 0;
  int32_t unused[VORN_ROSTER_MAX] = {};        // cleared at the start, not otherwise used
  int32_t round_totals[VORN_ROSTER_MAX] = {};  // Berserker and Endurance scores
  float elapsed = 0.0f;                        // sum of the turn advances; feeds the damage rate
  uint8_t out_of_bracket[VORN_ROSTER_MAX] = {};
  uint8_t in_battle[VORN_ROSTER_MAX] = {};
  uint8_t forfeit = 0;
  T_VORN_FIGHTER roster[VORN_ROSTER_MAX];  // entry 0 a copy of the player
};

// The actor's attack reel: six (power, move) entries and its scroll.
struct T_VORN_REEL {
  int32_t power[VORN_REEL_ENTRIES] = {};
  int32_t move[VORN_REEL_ENTRIES] = {};
  int32_t offset = 0;         // scroll offset, 0 .. -64
  int32_t pending_ticks = 0;  // raised once per logic tick, spent by the scroll
};
