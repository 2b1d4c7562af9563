// Random streams: 32 reproducible streams, each a seed and a counter.
#pragma once
#include <cstdint>

constexpr int RNG_STREAM_COUNT = 32;
constexpr int RNG_STREAM_DEFAULT = 0;
constexpr int RNG_STREAM_SHAKE = 1;
constexpr int RNG_STREAM_MAZE = 2;
constexpr int RNG_STREAM_MAZE_LOOKS = 3;  // draw-only randomness of the maze game
constexpr int RNG_STREAM_MATCH = 10;
constexpr int RNG_STREAM_SAVE = 30;  // the save keystream; nothing else uses it

void rng_select(int32_t stream);  // previous := current; current := clamp(stream)
void rng_restore();               // swaps current and previous
int32_t rng_stream();

void rng_seed_time();          // current: seed := seconds since 1970, counter := 0
void rng_seed(uint32_t seed);  // current: seed, counter := 0
void rng_set_seed(uint32_t seed);
void rng_set_counter(uint32_t counter);
uint32_t rng_get_seed();
uint32_t rng_get_counter();

// lo..hi inclusive (swapped when hi < lo); advances the counter.
int32_t rng_range(int32_t lo, int32_t hi);
// a + rng_range(0, steps) * (b - a) / steps; a when steps is 0.
float rng_range_float(float a, float b, int32_t steps);

// The same draws on a named stream, leaving the current stream alone.
int32_t rng_range_on(int32_t stream, int32_t lo, int32_t hi);
void rng_seed_on(int32_t stream, uint32_t seed);
void rng_set_counter_on(int32_t stream, uint32_t counter);

// The 32-bit value a stream gives for seed and counter.
uint32_t rng_mix(uint32_t seed, uint32_t counter);

// Resets every stream and the selection to the start-of-program state.
void rng_reset_all();
