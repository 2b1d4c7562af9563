// A small maze world for the core tests: a level built from fixture rows
// with one lair far away, the route table ready, the world created, and
// helpers that add shots, beasts and cyborgs. Also a recording sound device
// with every slot loaded, and the recording feedback seam.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_route.h"
#include "games/mazeburst/core/kx_sounds.h"
#include "kx_fixture.h"
#include "kx_test_map.h"
#include "runtime/sound_backend_fake.h"
#include "runtime/sound_slots.h"

// A corridor row 1 from x 1 to 20 with the start at x 2; the lair block far
// away keeps the level from being won.
inline const std::vector<std::string> KX_CORRIDOR = {
    "#######################",
    "#.S..................##",
    "#######################",
};

// Row 1 is a corridor with a T at (11, 1); column 11 leads down to row 4,
// where (11, 4) is a bend between up and left.
inline const std::vector<std::string> KX_CROSS = {
    "#######################", "#.S........ ..........#", "########### ###########",
    "########### ###########", "#.......... #.........#", "#######################",
};

// Every slot of the maze bank loaded on the recording device.
struct KxSoundLog {
  KxSoundLog() {
    sound_fake_install();
    EXPECT_EQ(sound_init(68, 0, false, 1.0f), 0);
    // The fake loads any file that exists.
    for (int32_t s = 0; s < 68; ++s) sound_load(s, GLYX_SOURCE_DIR "/CMakeLists.txt");
    clear();
  }
  ~KxSoundLog() { sound_fake_remove(); }
  void clear() {
    sound_fake.played.clear();
    std::fill(std::begin(sound_fake.playing), std::end(sound_fake.playing), false);
  }
  std::vector<T_KX_SOUND> slots() const {
    std::vector<T_KX_SOUND> out;
    for (const T_SOUND_FAKE_PLAY& p : sound_fake.played) out.push_back(T_KX_SOUND(p.slot));
    return out;
  }
  bool played(T_KX_SOUND slot) const {
    const std::vector<T_KX_SOUND> s = slots();
    return std::find(s.begin(), s.end(), slot) != s.end();
  }
};

// The feedback calls of a test.
struct KxFeedbackLog {
  struct Rumble {
    int32_t flags;
    float seconds, strength;
  };
  static std::vector<float>& shakes() {
    static std::vector<float> v;
    return v;
  }
  static std::vector<Rumble>& rumbles() {
    static std::vector<Rumble> v;
    return v;
  }
  KxFeedbackLog() {
    shakes().clear(), rumbles().clear();
    kx_set_feedback([](float s) { shakes().push_back(s); },
                    [](int32_t f, float s, float k) {
                      rumbles().push_back({f, s, k});
                    });
  }
  ~KxFeedbackLog() { kx_set_feedback(nullptr, nullptr); }
};

class KxWorldFixture : public KxTest {
 protected:
  KxGameScope game;
  T_KX_WORLD* w = nullptr;
  T_KXBOT_PLAYER* p = nullptr;

  void SetUp() override {
    KxTest::SetUp();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::inline_);
    kx_route_map_create();
    game->load_catalogue();
    game->new_run(KX_SKILL_NORMAL, 0, 1, nullptr);
    game->profile.level = 3;
  }
  void TearDown() override {
    kx_world_destroy(w);
    w = nullptr;
    kx_route_release();
    kx_route_set_runner(T_KX_ROUTE_RUNNER::threaded);
    KxTest::TearDown();
  }
  // Builds rows as level 3 with no cyborgs and the lair at (60-66, 30-36).
  void build(const std::vector<std::string>& rows) {
    kx_world_destroy(w);
    w = nullptr;
    T_KX_LEVEL& lv = game->level;
    kx_test_level(lv, rows, kx_test_build(3, 1, 0));
    lv.cyborg_count = 0;
    lv.special_spawns = 0;
    lv.lair_count = lv.lairs_alive = 1;
    T_KX_LAIR& lair = lv.lairs[0];
    lair = T_KX_LAIR{};
    lair.left = 60, lair.top = 30, lair.right = 66, lair.bottom = 36;
    lair.life = 1000, lair.armour = 0, lair.spawn_timer = 1.0e9f, lair.spawn_rate = 1.0f;
    for (int32_t x = 60; x <= 66; ++x)
      for (int32_t y = 30; y <= 36; ++y) lv.cell(x, y).flags |= KX_CELL_WALL | KX_CELL_LAIR_WALL;
    kx_route_start(lv);
    ASSERT_TRUE(kx_route_ready());
    w = kx_world_create(*game, 0);
    p = w->player;
    p->energy = 1000;
    p->energy_per_shot[0] = p->energy_per_shot[1] = 0;
  }
  void tick(int32_t n, T_KX_INPUT in = {}) {
    for (int32_t i = 0; i < n; ++i) {
      w->input = in;
      kx_world_tick(w);
    }
  }
  T_KXBOT_SHOT* shot(int32_t kind, int32_t owner, int32_t x, int32_t y, int32_t dir, float speed,
                     int32_t damage = 100) {
    const bool human = owner == KX_CAT_HUMAN;
    T_KXBOT_SHOT* s = kx_make_shot(w, kind, 0, owner, x, y, dir, damage, 100, human ? KX_MASK_HUMAN : KX_MASK_BEAST,
                                   human ? KX_BITS_HUMAN : KX_BITS_BEAST);
    s->add_layer(&w->lists[KX_LIST_PLAYERS]);
    if (human) s->add_layer(&w->lists[KX_LIST_BEASTS]);
    s->set_look();
    s->launch(speed);
    return s;
  }
  T_KXBOT_BEAST* beast(int32_t kind, int32_t x, int32_t y, int32_t dir, int32_t variant = 10) {
    auto* b = new T_KXBOT_BEAST;
    w->lists[KX_LIST_BEASTS].add(b);
    b->init(x, y, dir, kind, variant, &game->level);
    b->add_layer(&w->lists[KX_LIST_PLAYERS]);
    b->add_layer(&w->lists[KX_LIST_SHOTS]);
    b->behaviour.refresh(b);
    game->level.beasts_alive += 1;
    return b;
  }
  // A cyborg of type t as the world's set-up makes one, at (x, y).
  T_KXBOT_PLAYER* cyborg(int32_t t, int32_t x, int32_t y, int32_t dir) {
    auto* c = new T_KXBOT_PLAYER;
    w->lists[KX_LIST_PLAYERS].add(c);
    c->own_profile = std::make_unique<T_KX_PROFILE>();
    c->own_profile->owns_items = 1;
    c->own_profile->build_cyborg_loadout(t, game->profile.level);
    c->init_from_profile(c->own_profile.get(), &game->level, KX_CAT_CYBORG);
    c->behaviour.parse(&game->behaviour_lists[kx_cyborg_list(t)]);
    c->user_b = t;
    c->set_direction(dir);
    c->wanted = dir;
    c->set_cell_pos(x, y);
    c->behaviour.refresh(c);
    c->set_collision_bits(KX_MASK_CYBORG, KX_BITS_CYBORG);
    c->add_layer(&w->lists[KX_LIST_SHOTS]);
    c->add_layer(&w->lists[KX_LIST_BEASTS]);
    game->level.cyborgs_alive += 1;
    return c;
  }
};
