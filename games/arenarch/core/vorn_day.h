// The calendar: the day advance and a new career.
#pragma once
#include <cstdint>

// Day + 1, expiring enhancements, the store's turnover and ingots, the
// eight offers; restock (a new game only) fills the store first.
void vorn_advance_day(bool restock);
// A new career for the player as rolled: the career reset, day 1 with a
// full store, the story flag set. The caller chooses and writes the file.
void vorn_new_career();
