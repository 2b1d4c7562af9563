/*
 * Produces repeatable random numbers: a draw depends only on its stream's seed and counter, so
 * setting both returns to any point in a sequence. The plain calls work on the selected stream,
 * while the _on calls name theirs and leave the selection alone. Both kinds end in rng_draw, which
 * mixes the pair, fits the result to the range and advances the counter.
 */
#include "runtime/rng.h"

#include <ctime>

struct T_GLYX_RNG_STREAM {
  uint32_t seed;
  uint32_t counter;
};

static T_GLYX_RNG_STREAM g_streams[RNG_STREAM_COUNT];
static int32_t g_current = 0;
static int32_t g_previous = 0;

// Out-of-range streams go to the nearest end: -5 becomes 0 and 40 becomes 31.
static int32_t rng_clamp(int32_t stream) {
  if (stream < 0) return 0;
  if (stream >= RNG_STREAM_COUNT) return RNG_STREAM_COUNT - 1;
  return stream;
}

uint32_t rng_mix(uint32_t seed, uint32_t counter) {
  // 64-bit finaliser over seed and counter together; every counter bit,
  // the lowest included, reaches every output bit.
  uint64_t z = ((uint64_t)seed << 32 | counter) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return (uint32_t)(z >> 32);
}

static int32_t rng_draw(T_GLYX_RNG_STREAM& s, int32_t lo, int32_t hi) {
  if (hi < lo) {
    int32_t t = lo;
    lo = hi;
    hi = t;
  }
  int64_t span = (int64_t)hi - lo + 1;  // 1 .. 2^32, never 0
  // The mixed value is read as signed, so the remainder may be negative and its sign is dropped.
  // For 10..13 the span is 4; a value of -7 leaves -3, which becomes 3 and gives 13.
  int64_t r = (int64_t)(int32_t)rng_mix(s.seed, s.counter) % span;
  if (r < 0) r = -r;
  s.counter++;
  return (int32_t)(lo + r);
}

void rng_select(int32_t stream) {
  g_previous = g_current;
  g_current = rng_clamp(stream);
}

// Only one earlier selection is remembered, so nested rng_select calls cannot be unwound by
// repeated restores; a second restore undoes the first.
void rng_restore() {
  int32_t t = g_current;
  g_current = rng_clamp(g_previous);
  g_previous = t;
}

int32_t rng_stream() { return g_current; }

void rng_seed_time() { rng_seed((uint32_t)(uint64_t)std::time(nullptr)); }

void rng_seed(uint32_t seed) { g_streams[g_current] = {seed, 0}; }
void rng_set_seed(uint32_t seed) { g_streams[g_current].seed = seed; }
void rng_set_counter(uint32_t counter) { g_streams[g_current].counter = counter; }
uint32_t rng_get_seed() { return g_streams[g_current].seed; }
uint32_t rng_get_counter() { return g_streams[g_current].counter; }

int32_t rng_range(int32_t lo, int32_t hi) { return rng_draw(g_streams[g_current], lo, hi); }

float rng_range_float(float a, float b, int32_t steps) {
  // Drawn before the test for 0 steps, so the counter advances in that case too.
  int32_t r = rng_range(0, steps);
  if (steps == 0) return a;
  return a + (float)r * (b - a) / (float)steps;
}

int32_t rng_range_on(int32_t stream, int32_t lo, int32_t hi) { return rng_draw(g_streams[rng_clamp(stream)], lo, hi); }
void rng_seed_on(int32_t stream, uint32_t seed) { g_streams[rng_clamp(stream)] = {seed, 0}; }
void rng_set_counter_on(int32_t stream, uint32_t counter) { g_streams[rng_clamp(stream)].counter = counter; }

void rng_reset_all() {
  for (T_GLYX_RNG_STREAM& s : g_streams) s = {0, 0};
  g_current = 0;
  g_previous = 0;
}
