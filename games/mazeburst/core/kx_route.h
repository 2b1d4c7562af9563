// The route table: junctions of the maze, the region of every cell and the
// first step from each junction toward every other, built once per level on
// a worker thread.
#pragma once
#include <atomic>
#include <cstdint>

#include "games/mazeburst/core/kx_level.h"

constexpr int32_t KX_ROUTE_JUNCTIONS = 512;
constexpr uint8_t KX_ROUTE_NONE = 255;

struct T_KX_ROUTEMAP {
  std::atomic<int32_t> junction_count{0};  // read by fatal ERROR_KX_ROUTES while a worker may run
  int16_t junction[KX_MAP_CELLS] = {};     // x * 41 + y: junction number or -1
  int16_t region[KX_MAP_CELLS] = {};       // junction whose region holds the cell, or -1
  int16_t jx[KX_ROUTE_JUNCTIONS] = {};
  int16_t jy[KX_ROUTE_JUNCTIONS] = {};
  uint8_t table[KX_ROUTE_JUNCTIONS][KX_ROUTE_JUNCTIONS] = {};  // [from][to]: direction or 255
  std::atomic<uint8_t> ready{1};  // release store by the worker, acquire load by the main thread
  uint8_t overflow = 0;           // more junctions than the table holds
};

// The builder's own copy of what it reads.
struct T_KX_ROUTE_INPUT {
  uint32_t flags[KX_MAP_CELLS] = {};
  T_KX_TELEPORTER teleporters[KX_TELEPORTERS] = {};
};

enum class T_KX_ROUTE_RUNNER {
  threaded,  // a worker thread per level
  inline_,   // built inside kx_route_start
  never,     // nothing runs; ready stays 0
};

// The direction a one-way cell may not be entered moving, or -1.
int32_t kx_arrow_blocks(uint32_t flags);

void kx_route_input_from(const T_KX_LEVEL& level, T_KX_ROUTE_INPUT& input);
// The whole build, synchronously; stores ready last.
void kx_route_build(const T_KX_ROUTE_INPUT& input, T_KX_ROUTEMAP& map);

// The game's route map (nullptr before kx_route_map_create).
T_KX_ROUTEMAP* kx_route_map();
// Allocates the map with ready = 1 (no worker has run).
T_KX_ROUTEMAP* kx_route_map_create();

void kx_route_set_runner(T_KX_ROUTE_RUNNER runner);
// Joins a previous worker, copies the level's cells and teleporters, clears
// ready and starts the build.
void kx_route_start(const T_KX_LEVEL& level);
void kx_route_join();
bool kx_route_ready();
int32_t kx_route_junctions();
// Before fatal ERROR_KX_ROUTES: the worker is detached and its map left to
// the process's end.
void kx_route_abandon();
// Joins the worker (unless abandoned) and deletes the map.
void kx_route_release();
