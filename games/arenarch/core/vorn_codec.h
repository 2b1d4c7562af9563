// The Arenarch save payload: records encoded field by field, the payload
// written and read step by step, and the checks a loaded career must pass.
#pragma once
#include <cstdint>

#include "games/arenarch/core/vorn_records.h"
#include "games/arenarch/core/vorn_save.h"
#include "games/arenarch/core/vorn_wire.h"
#include "runtime/save_head.h"

constexpr int32_t VORN_PAYLOAD_VERSION_AT = SAVE_HEAD_BYTES;  // 6570
constexpr int32_t VORN_PAYLOAD_PLAYER_AT = VORN_PAYLOAD_VERSION_AT + 4;
constexpr int32_t VORN_PAYLOAD_BLOCK_AT = VORN_PAYLOAD_PLAYER_AT + VORN_FIGHTER_BYTES;
constexpr int32_t VORN_PAYLOAD_LISTS_AT = VORN_PAYLOAD_BLOCK_AT + VORN_GAME_BLOCK_BYTES;  // 32486

// The steps in which the payload is written. A list takes two: its count,
// then its records one above it.
enum : int32_t {
  VORN_SAVE_STEP_MAGIC = 1,
  VORN_SAVE_STEP_LABEL = 2,
  VORN_SAVE_STEP_CELL_CHAR = 3,  // the preview cells, each in three writes
  VORN_SAVE_STEP_CELL_FG = 4,
  VORN_SAVE_STEP_CELL_BG = 5,
  VORN_SAVE_STEP_VERSION = 6,
  VORN_SAVE_STEP_PLAYER = 7,
  VORN_SAVE_STEP_BLOCK = 8,
  VORN_SAVE_STEP_WEAPONS = 9,
  VORN_SAVE_STEP_ENHANCERS = 11,
  VORN_SAVE_STEP_CHEAP = 13,
  VORN_SAVE_STEP_STANDARD = 15,
  VORN_SAVE_STEP_RARE = 17,
  VORN_SAVE_STEP_STORE_ENHANCERS = 19,
};

// The steps in which it is read back (with VORN_LOAD_ERR_READ); the lists
// as in writing.
enum : int32_t {
  VORN_LOAD_STEP_MAGIC = 1,
  VORN_LOAD_STEP_HEAD = 2,  // the rest of the head, skipped
  VORN_LOAD_STEP_VERSION = 3,
  VORN_LOAD_STEP_PLAYER = 4,
  VORN_LOAD_STEP_BLOCK = 5,
  VORN_LOAD_STEP_WEAPONS = 6,
  VORN_LOAD_STEP_ENHANCERS = 8,
  VORN_LOAD_STEP_CHEAP = 10,
  VORN_LOAD_STEP_STANDARD = 12,
  VORN_LOAD_STEP_RARE = 14,
  VORN_LOAD_STEP_STORE_ENHANCERS = 16,
};

// Validation step codes, after the read's.
constexpr int32_t VORN_STEP_BAD_PLAYER = 18;
constexpr int32_t VORN_STEP_BAD_BLOCK = 19;
constexpr int32_t VORN_STEP_BAD_LIST = 20;
constexpr int32_t VORN_STEP_CLOSE = 99999;

// A whole career as it is saved.
struct T_VORN_CAREER {
  T_VORN_FIGHTER player;
  T_VORN_GAME_BLOCK block;
  T_VORN_HOLDINGS holdings;
};

// One record to and from its bytes on file.
void vorn_encode_weapon(const T_VORN_WEAPON& w, uint8_t out[VORN_WEAPON_BYTES]);
void vorn_encode_enhancer(const T_VORN_ENHANCER& e, uint8_t out[VORN_ENHANCER_BYTES]);
void vorn_encode_fighter(const T_VORN_FIGHTER& f, uint8_t out[VORN_FIGHTER_BYTES]);
void vorn_decode_fighter(const uint8_t in[VORN_FIGHTER_BYTES], T_VORN_FIGHTER& f);
// The block is large: out and in hold VORN_GAME_BLOCK_BYTES bytes.
void vorn_encode_block(const T_VORN_GAME_BLOCK& b, uint8_t* out);
void vorn_decode_block(const uint8_t* in, T_VORN_GAME_BLOCK& b);

// Writes head and career in the save's steps; 0, or the failing step code.
int32_t vorn_encode_payload(const T_GLYX_SAVE_HEAD& head, const T_VORN_FIGHTER& player, const T_VORN_GAME_BLOCK& block,
                            const T_VORN_HOLDINGS& holdings, T_VORN_WIRE_OUT out);
// Reads a payload into career (head skipped); the result names the failing
// step. Nothing is validated beyond the magic and the two versions.
T_VORN_SAVE_RESULT vorn_decode_payload(T_VORN_WIRE_IN& in, T_VORN_CAREER& career);
// Checks every field used as an index, a count or a divisor, and puts the
// few fields that are merely out of shape (name end, colours, gauges,
// times) right. A refusal gives the read kind and step 18, 19 or 20.
T_VORN_SAVE_RESULT vorn_validate_career(T_VORN_CAREER& career);
// Moves an accepted career into vorn().
void vorn_commit_career(T_VORN_CAREER& career);
