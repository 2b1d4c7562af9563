// Careers for the tournament, calendar and soak tests.
#pragma once
#include <cstdio>
#include <vector>

#include "games/arenarch/core/vorn_codec.h"
#include "games/arenarch/core/vorn_day.h"
#include "games/arenarch/core/vorn_state.h"
#include "runtime/rng.h"

// A new career for a plain fighter; strong makes it far above any field.
inline void vorn_test_career(uint32_t seed, bool strong, int32_t rank = 0) {
  vorn_reset_state();
  rng_reset_all();
  rng_seed(seed);
  T_VORN_FIGHTER& p = vorn().player;
  for (int32_t& s : p.stats) s = strong ? 3000 : 220;
  std::snprintf(p.name, sizeof p.name, "Tester");
  p.fg = al_map_rgb(255, 255, 255);
  p.bg = al_map_rgb(0, 0, 0);
  vorn_new_career();
  p.rank = rank;
  T_VORN_WEAPON w;
  if (strong) {
    // An Exceptional Mithril Deathblade, and every skill it needs.
    w.type = 10;
    w.material = 4;
    w.condition = 5;
    for (int32_t t :
         {VORN_TRAIT_BLADES, VORN_TRAIT_BLOCKING, VORN_TRAIT_NIMBLENESS, VORN_TRAIT_STEALTH, VORN_TRAIT_INTUITION})
      p.traits[t] = 2;
    p.base_hp = p.max_hp = p.hp = 60000;
  } else {
    w.type = 0;  // an Iron Dagger
    w.condition = 3;
  }
  w.recompute_stats();
  vorn().holdings.weapons.push_back(w);
  p.weapon_index = 0;
  p.refresh_equipped_weapon();
}

// The saved bytes of the player, the block and the six lists.
inline std::vector<uint8_t> vorn_career_bytes() {
  const T_VORN_STATE& st = vorn();
  std::vector<uint8_t> out(VORN_FIGHTER_BYTES + VORN_GAME_BLOCK_BYTES);
  vorn_encode_fighter(st.player, out.data());
  vorn_encode_block(st.block, out.data() + VORN_FIGHTER_BYTES);
  auto weapons = [&](const std::vector<T_VORN_WEAPON>& list) {
    out.push_back(static_cast<uint8_t>(list.size()));
    for (const T_VORN_WEAPON& w : list) {
      uint8_t b[VORN_WEAPON_BYTES];
      vorn_encode_weapon(w, b);
      out.insert(out.end(), b, b + VORN_WEAPON_BYTES);
    }
  };
  auto enhancers = [&](const std::vector<T_VORN_ENHANCER>& list) {
    out.push_back(static_cast<uint8_t>(list.size()));
    for (const T_VORN_ENHANCER& e : list) {
      uint8_t b[VORN_ENHANCER_BYTES];
      vorn_encode_enhancer(e, b);
      out.insert(out.end(), b, b + VORN_ENHANCER_BYTES);
    }
  };
  weapons(st.holdings.weapons);
  enhancers(st.holdings.enhancers);
  weapons(st.holdings.cheap);
  weapons(st.holdings.standard);
  weapons(st.holdings.rare);
  enhancers(st.holdings.store_enhancers);
  return out;
}
