// Which sound slot each event of play starts, on the recording device.
#include <gtest/gtest.h>

#include <functional>

#include "kx_world_fixture.h"

namespace {

constexpr int32_t NO_PAN = -100;

struct SoundCase {
  const char* name;
  std::function<void()> act;
  std::vector<T_KX_SOUND> want;
  int32_t pan_at;  // the column whose pan the first sound takes, or NO_PAN
};

class SoundEvents : public KxWorldFixture {
 protected:
  T_KX_ITEM weapon;
  T_KX_ITEM* own_weapon = nullptr;

  void TearDown() override {
    if (p && own_weapon) p->profile->weapons[0] = own_weapon;
    KxWorldFixture::TearDown();
  }
  void run(const std::vector<SoundCase>& cases) {
    KxSoundLog sounds;
    for (const SoundCase& c : cases) {
      SCOPED_TRACE(c.name);
      build(KX_CORRIDOR);
      sounds.clear();
      c.act();
      EXPECT_EQ(sounds.slots(), c.want);
      if (c.pan_at != NO_PAN && !sound_fake.played.empty()) {
        EXPECT_NEAR(sound_fake.played[0].pan, kx_pan(float(c.pan_at)), 1e-4);
        EXPECT_FLOAT_EQ(sound_fake.played[0].gain, 1.0f);
      }
    }
  }
  // The human at (2, 1) facing right fires a weapon of kind k.
  void human_fires(int32_t k) {
    if (!own_weapon) own_weapon = p->profile->weapons[0];
    weapon.set(KX_CLASS_WEAPON, k, 0, 0);
    p->profile->weapons[0] = &weapon;
    p->slot = 0, p->no_weapon = 0, p->readiness = 3000;
    p->set_direction(2);
    w->input.fire = 1;
    p->update();
    w->input = {};
  }
  // A beast at (10, 1) facing left fires its weapon wpn.
  void beast_fires(int32_t wpn) {
    T_KXBOT_BEAST* b = beast(KX_BEAST_SHOOTER, 10, 1, 3);
    b->weapon = wpn, b->readiness = 12000;
    b->behaviour.fire_request = 1;
    b->accumulator = -1000000000;  // no behaviour step this tick
    b->update();
  }
};

TEST_F(SoundEvents, PlayersAndBeasts) {
  const std::vector<SoundCase> cases = {
      {"pellet collected", [&] { p->move_cells(1, 0); }, {KX_SOUND_PELLET}, 3},
      {"star collected",
       [&] {
         game->level.cell(3, 1).flags |= KX_CELL_STAR;
         p->move_cells(1, 0);
       },
       {KX_SOUND_STAR},
       3},
      {"the human's active special ends",
       [&] {
         p->active = 1, p->active_time = 0.001f;
         p->update();
       },
       {KX_SOUND_REFUSE},
       NO_PAN},
      {"a beast dies", [&] { beast(KX_BEAST_WALKER, 10, 1, 3)->die(); }, {KX_SOUND_BEAST_DEATH}, 10},
      {"a Bomber dies", [&] { beast(KX_BEAST_BOMBER, 10, 1, 3)->die(); }, {KX_SOUND_BOOM}, 10},
      {"the human dies", [&] { p->die(); }, {KX_SOUND_PLAYER_DEATH}, 2},
      {"a cyborg dies", [&] { cyborg(0, 12, 1, 3)->die(); }, {KX_SOUND_PLAYER_DEATH}, 12},
      {"a mine blasts",
       [&] {
         T_KXBOT_BEAST* b = beast(KX_BEAST_WALKER, 8, 1, 3);
         kx_make_shot(w, KX_SHOT_MINE, 0, KX_CAT_HUMAN, 8, 1, 0, 0, 100, KX_MASK_HUMAN, KX_BITS_HUMAN)->collide(b);
       },
       {KX_SOUND_BLAST},
       NO_PAN},
      {"a rocket explodes",
       [&] {
         T_KXBOT_BEAST* b = beast(KX_BEAST_WALKER, 8, 1, 3);
         kx_make_shot(w, KX_SHOT_ROCKET, 0, KX_CAT_HUMAN, 8, 1, 2, 10, 100, KX_MASK_HUMAN, KX_BITS_HUMAN)->collide(b);
       },
       {KX_SOUND_BOOM},
       NO_PAN},
  };
  run(cases);
}

// The human's and the beasts' fire sounds by weapon kind; they differ for
// kind 8.
TEST_F(SoundEvents, FireByWeaponKind) {
  const T_KX_SOUND human[9] = {KX_SOUND_FIRE_BLASTER, KX_SOUND_FIRE_LASER,    KX_SOUND_FIRE_PLASMA,
                               KX_SOUND_FIRE_PLASMA,  KX_SOUND_FIRE_ROCKETS,  KX_SOUND_FIRE_PROTON,
                               KX_SOUND_FIRE_FUSION,  KX_SOUND_FIRE_MAGPULSE, KX_SOUND_FIRE_ROCKETS};
  const T_KX_SOUND beasts[9] = {KX_SOUND_FIRE_BLASTER, KX_SOUND_FIRE_LASER,    KX_SOUND_FIRE_PLASMA,
                                KX_SOUND_FIRE_PLASMA,  KX_SOUND_FIRE_ROCKETS,  KX_SOUND_FIRE_PROTON,
                                KX_SOUND_FIRE_FUSION,  KX_SOUND_FIRE_MAGPULSE, KX_SOUND_FIRE_PROTON};
  std::vector<SoundCase> cases;
  for (int32_t k = 0; k < 9; ++k) {
    cases.push_back({"human", [this, k] { human_fires(k); }, {human[k]}, 2});
    cases.push_back({"beast", [this, k] { beast_fires(k); }, {beasts[k]}, 10});
  }
  run(cases);
  // The Tesla Cannon picks one of five.
  KxSoundLog sounds;
  for (int32_t i = 0; i < 8; ++i) {
    build(KX_CORRIDOR);
    sounds.clear();
    if (i % 2) {
      beast_fires(9);
    } else {
      human_fires(9);
    }
    ASSERT_EQ(sound_fake.played.size(), 1u);
    EXPECT_GE(sound_fake.played[0].slot, int32_t(KX_SOUND_TESLA_FIRST));
    EXPECT_LE(sound_fake.played[0].slot, int32_t(KX_SOUND_TESLA_LAST));
  }
}

// Standing on goop: one of 58-62 with a rumble on the first and the 17th
// tick of contact.
TEST_F(SoundEvents, HazardContactEvery16thTick) {
  KxSoundLog sounds;
  KxFeedbackLog feedback;
  build(KX_CORRIDOR);
  game->level.cell(2, 1).flags |= KX_CELL_GOOP;
  for (int32_t i = 0; i < 32; ++i) p->update();
  const std::vector<T_KX_SOUND> slots = sounds.slots();
  ASSERT_EQ(slots.size(), 2u);
  for (T_KX_SOUND s : slots) {
    EXPECT_GE(s, KX_SOUND_HAZARD_FIRST);
    EXPECT_LE(s, KX_SOUND_HAZARD_LAST);
  }
  ASSERT_EQ(feedback.rumbles().size(), 2u);
  EXPECT_EQ(feedback.rumbles()[0].flags, 2);
  EXPECT_FLOAT_EQ(feedback.rumbles()[0].seconds, 0.1f);
  EXPECT_FLOAT_EQ(feedback.rumbles()[0].strength, 0.4f);
  // Two anti-goop upgrades make it no contact at all.
  sounds.clear();
  p->profile->anti_goop = 2;
  for (int32_t i = 0; i < 32; ++i) p->update();
  p->profile->anti_goop = 0;
  EXPECT_TRUE(sounds.slots().empty());
}

// A lair waits out a time stop, then breeds with its sound at the spawn's pan.
TEST_F(SoundEvents, BreedingWaitsForTheTimeStop) {
  KxSoundLog sounds;
  build(KX_CORRIDOR);
  T_KX_LAIR& lair = game->level.lairs[0];
  lair.spawn_x = 10, lair.spawn_y = 1, lair.direction = 3, lair.beast_kind = KX_BEAST_WALKER;
  lair.spawn_timer = 0.0f;
  game->level.time_stop = 3;
  tick(3);
  EXPECT_EQ(game->level.beasts_alive, 0);
  EXPECT_TRUE(sounds.slots().empty());
  tick(1);
  EXPECT_EQ(game->level.beasts_alive, 1);
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_BEASTS], 0);
  ASSERT_EQ(sounds.slots(), std::vector<T_KX_SOUND>{KX_SOUND_TELEPORT});
  EXPECT_NEAR(sound_fake.played[0].pan, kx_pan(10.0f), 1e-4);
  EXPECT_GT(lair.spawn_timer, 4.9f);  // 5-30 s times the rate
}

// The refill's sound plays each time the count left reaches a multiple of 40.
TEST_F(SoundEvents, RefillSoundsAtMultiplesOf40) {
  KxSoundLog sounds;
  build(KX_CORRIDOR);
  T_KX_LEVEL& lv = game->level;
  int32_t spots = 0;
  for (T_KX_CELL& c : lv.cells) {
    if (c.flags & KX_CELL_PELLET) c.flags &= ~KX_CELL_PELLET, lv.pellets_on_map -= 1;
    spots += (c.flags & KX_CELL_PELLET_SPOT) != 0;
  }
  ASSERT_LT(spots, 40);
  lv.pellet_refill = 41;  // passes 40 once, then runs out of free spots
  tick(3000);             // 20 random cells a tick find every free spot
  EXPECT_EQ(lv.pellet_refill, 41 - spots);
  ASSERT_EQ(sounds.slots(), std::vector<T_KX_SOUND>{KX_SOUND_BLIP});
  EXPECT_FLOAT_EQ(sound_fake.played[0].gain, 0.75f);
  EXPECT_GE(sound_fake.played[0].speed, 8.0f);
  EXPECT_LE(sound_fake.played[0].speed, 16.0f);
}

// A destroyed super lair erupts every 20-30 ticks through play and the first
// 3 s of the win's 8, each time with a shake, a rumble and the boom.
TEST_F(SoundEvents, DestroyedSuperLairErupts) {
  KxSoundLog sounds;
  KxFeedbackLog feedback;
  build(KX_CORRIDOR);
  T_KX_LAIR& lair = game->level.lairs[0];
  lair.super_lair = 1, lair.life = 0;
  game->level.lairs_alive = 0;
  int32_t eruptions = 0, ticks = 0;
  T_KX_PLAY r = T_KX_PLAY::playing;
  while (r != T_KX_PLAY::over_won && ticks < 2000) {
    const float before = w->end_timer;
    const size_t played = sound_fake.played.size();
    r = kx_world_tick(w), ++ticks;
    for (size_t i = played; i < sound_fake.played.size(); ++i) {
      if (sound_fake.played[i].slot != int32_t(KX_SOUND_BOOM)) continue;
      ++eruptions;
      EXPECT_LT(before, -5.0f) << "tick " << ticks;
    }
  }
  EXPECT_EQ(r, T_KX_PLAY::over_won);
  EXPECT_GE(eruptions, 360 / 30);
  EXPECT_LE(eruptions, 361 / 20 + 1);
  EXPECT_EQ(int32_t(feedback.shakes().size()), eruptions);
  ASSERT_EQ(int32_t(feedback.rumbles().size()), eruptions);
  EXPECT_EQ(feedback.rumbles()[0].flags, 3);
  EXPECT_FLOAT_EQ(feedback.rumbles()[0].strength, 0.6f);
}

}  // namespace
