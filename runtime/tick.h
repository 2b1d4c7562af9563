// The fixed-rate logic clock: real time turned into whole logic ticks and a
// running clock, plus the system timer resolution tied to the sync mode.
#pragma once
#include <cstdint>

constexpr int32_t TICK_RATE = 120;

// Seconds from some fixed start; al_get_time unless a test installed another.
using tick_time_fn = double (*)();
// Installs a time source; nullptr puts al_get_time back. Does not reset.
void tick_set_time_source(tick_time_fn source);
// The time source's seconds now.
double tick_time();

void tick_set_rate(int32_t ticks_per_second);  // 0 is ignored; else resets
void tick_reset();
void tick_update();  // once per presented frame
int32_t tick_due();
double tick_frame_delta();
double tick_clock();
void tick_set_clock(double seconds);
void tick_reset_clock();

// Sync modes of a video mode (Full Speed, Idle Sync, Vertical Sync, Low Power).
constexpr int32_t SYNC_FULL_SPEED = 0;
constexpr int32_t SYNC_IDLE = 1;
constexpr int32_t SYNC_VERTICAL = 2;
constexpr int32_t SYNC_LOW_POWER = 3;

// The frame sleep of a sync mode in ms: 5 Idle Sync, 25 Low Power, else 0.
uint32_t tick_sync_sleep_ms(int32_t syncmode);
// Ends the period in force (if any) and begins the one the active video
// mode's sync mode wants, raised to the device minimum.
void tick_update_timer_period(int32_t syncmode);
// Ends the period in force, if any (shutdown).
void tick_end_timer_period();
// The period in force in ms, 0 when none.
uint32_t tick_timer_period();
