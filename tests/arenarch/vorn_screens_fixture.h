// Arenarch's screens on the shell harness: the long text mode, Arenarch as
// the current game, its sound bank, seeded streams and small helpers.
#pragma once
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "games/arenarch/core/vorn_state.h"
#include "games/arenarch/vorn_game.h"
#include "games/arenarch/vorn_resident.h"
#include "games/arenarch/vorn_sounds.h"
#include "runtime/input_keys_script.h"
#include "runtime/rng.h"
#include "runtime/sound_backend_fake.h"
#include "shell/launcher.h"
#include "shell/system.h"
#include "shell/shell_harness.h"

class VornScreens : public ::testing::Test {
 protected:
  // A fixture that plays at another frame rate says so here.
  virtual T_HARNESS_OPTIONS harness_options() const { return {}; }
  void SetUp() override {
    harness_start(harness_options());
    screen_set_text_mode(0, 0);
    launcher_set_current_game(0);
    system_load_sound_bank(0);
    for (int32_t stream = 0; stream < 16; ++stream) rng_seed_on(stream, 1234u + uint32_t(stream));
    rng_select(0);
    vorn_reset_state();
    sound_fake.played.clear();
  }
  void TearDown() override {
    vorn_unload_data();
    system_clear_bind_hook();
    harness_stop();
  }
};

inline void vorn_tap(int key) { harness_tap(key); }

// Taps the keys in order, then lets two frames pass.
inline void vorn_keys(std::initializer_list<int> list) {
  for (int key : list) vorn_tap(key);
  harness_wait(2);
}

inline void vorn_type(const std::string& text) {
  for (char c : text) {
    harness_then([c] { input_script_type(static_cast<unsigned char>(c), 0); });
    harness_wait(1);
  }
}

inline int vorn_sound_plays(int slot) {
  int n = 0;
  for (const T_SOUND_FAKE_PLAY& p : sound_fake.played) n += p.slot == slot;
  return n;
}
inline int vorn_sound_plays(T_VORN_SOUND slot) { return vorn_sound_plays(int32_t(slot)); }

inline std::string vorn_documents() { return al_path_cstr(shell().documents_path, '/'); }

inline bool vorn_save_exists(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "vorn_%04d.sav", number);
  return std::filesystem::exists(vorn_documents() + name);
}

// Keys from the title to the game menu of a new career named name:
// New Career, the name, Roll, Continue, Done.
inline void vorn_script_new_career(const std::string& name) {
  vorn_tap(ALLEGRO_KEY_ENTER);  // New Career
  harness_wait(2);
  vorn_type(name);
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_ENTER);  // Roll
  vorn_tap(ALLEGRO_KEY_LEFT);   // to Continue
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  vorn_tap(ALLEGRO_KEY_DOWN);
  vorn_tap(ALLEGRO_KEY_DOWN);  // Done
  vorn_tap(ALLEGRO_KEY_ENTER);
  harness_wait(3);
}
