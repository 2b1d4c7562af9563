// Drawing the arena: fighters and blood, the crowd, the attack reel and
// the HP colour. Pure functions of the records and the grids they draw in.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "games/arenarch/core/vorn_battle.h"

struct T_GLYX_TEXTGRID;

constexpr int32_t VORN_BLOOD_TRIES = 64;  // cells tried per blood cell before it is skipped

// The fighter's cell by its state, and its blood or ash around it.
void vorn_draw_arena_fighter(T_GLYX_TEXTGRID* page, const T_VORN_FIGHTER& fighter, bool bleed);
// Seats of rows 0..21, columns 0..49: the n-th seat shows spectator n, and
// the audience figure at (25, 2). Returns the seats found.
int32_t vorn_draw_arena_crowd(T_GLYX_TEXTGRID* page, const T_VORN_SPECTATOR* spectators, int32_t count);
// Red at 0 through yellow at half to green at the maximum.
ALLEGRO_COLOR vorn_hp_colour(int32_t hp, int32_t max_hp);
// Rows 47..49: the reel's six entries at its offset and the marker.
void vorn_draw_attack_reel(T_GLYX_TEXTGRID* screen, const T_VORN_REEL& reel);
// Rows 37..41 of the screen: HP, time gauge, weapon, shield and statuses
// of the fighter (the player's roster entry).
void vorn_draw_fighter_status(T_GLYX_TEXTGRID* screen, const T_VORN_FIGHTER& fighter);
// The combatant list of the battle under way: one row from row 2 per
// display position below the in-battle count; stores each standing
// fighter's damage rate.
void vorn_draw_roster_panel(T_GLYX_TEXTGRID* page, const int32_t* order, int32_t actor, int32_t target);
// Damage per 100 s of battle, capped at 999; 0 while no time has passed.
int32_t vorn_damage_rate(int32_t damage, float battle_time);
// The defence window from the windows page at (10, 11): each offered
// defence on row 17 + its index, the chosen one on dark red, its help.
void vorn_draw_defence_window(T_GLYX_TEXTGRID* screen, const T_GLYX_TEXTGRID* windows, const T_VORN_FIGHTER& player,
                              int32_t chosen);
// The colours of the fall effect by the fallen player's state 0..5.
void vorn_effect_colours(int32_t state, ALLEGRO_COLOR& fg, ALLEGRO_COLOR& bg);
// The fall effect on the screen: about three seconds of frames.
void vorn_effect_animation(int32_t state);
