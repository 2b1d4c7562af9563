// Mazeburst's screens on the shell harness: the 80 x 50 mode, Mazeburst as
// the current game with its data loaded, seeded streams.
#pragma once
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "games/mazeburst/core/kx_game.h"
#include "games/mazeburst/core/kx_page.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "program/main_programs.h"
#include "runtime/rng.h"
#include "runtime/sound_backend_fake.h"
#include "shell/launcher.h"
#include "shell/shell_harness.h"
#include "shell/system.h"
#include "shell/ui_sound.h"
#include "shell/ui_wait.h"

class KxScreens : public ::testing::Test {
 protected:
  std::unique_ptr<T_KX_GAME> game_;
  virtual T_HARNESS_OPTIONS harness_options() const { return {}; }

  void SetUp() override {
    harness_start(harness_options());
    screen_set_text_mode(0, 0);
    launcher_set_current_game(GAME_KX);
    system_load_sound_bank(1);
    kx_set_page_loader(ui_load_page);
    game_ = std::make_unique<T_KX_GAME>();
    kx_set_current_game(game_.get());
    game_->load_catalogue();
    for (int32_t stream = 0; stream < 16; ++stream) rng_seed_on(stream, 4321u + uint32_t(stream));
    rng_select(0);
    sound_fake.played.clear();
  }
  void TearDown() override {
    kx_route_join();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    kx_set_current_game(nullptr);
    game_.reset();
    harness_stop();
  }

 public:
  // A new item of the catalogue, sorted into the inventory.
  T_KX_ITEM* add(int32_t cls, int32_t kind, int32_t maker = 0, int32_t variant = 0) {
    auto* item = new T_KX_ITEM();
    item->set(cls, kind, maker, variant);
    game_->inventory.insert_sorted(item);
    return item;
  }
  int32_t index_of(const T_KX_ITEM* item) const {
    for (int32_t i = 0; i < game_->inventory.size(); ++i)
      if (game_->inventory.items[i] == item) return i;
    return -1;
  }
};

// A new run of the skill on its first level, named name, with the route
// table built inline and the documents folder in place for its saves.
inline void kx_prepare_first_level(T_KX_GAME& g, int32_t skill, const char* name) {
  std::filesystem::create_directories(al_path_cstr(shell().documents_path, '/'));
  kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
  kx_route_map_create();
  g.new_run(skill, 0, 1, nullptr);
  std::snprintf(g.profile.name, sizeof g.profile.name, "%s", name);
  g.prepare_level();
  g.save_slot = 0;
}

inline std::string kx_documents() { return al_path_cstr(shell().documents_path, '/'); }

inline int kx_sound_plays(int slot) {
  int n = 0;
  for (const T_SOUND_FAKE_PLAY& p : sound_fake.played) n += p.slot == slot;
  return n;
}
inline int kx_sound_plays(T_KX_SOUND slot) { return kx_sound_plays(int32_t(slot)); }
