// Specials: what each kind does for the human and which sound it plays, the
// Lair Eliminator's countdown to a lairblast, and when cyborgs use theirs.
#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <functional>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_game.h"
#include "kx_world_fixture.h"

namespace {

class Specials : public KxWorldFixture {
 public:  // the case table reads the world through the fixture
  using KxWorldFixture::game;
  using KxWorldFixture::p;
  using KxWorldFixture::w;

 protected:
  T_KX_ITEM item;
  // Gives the human special kind k, ready, and presses the button for one update.
  bool use(int32_t k) {
    item.set(KX_CLASS_SPECIAL, k, 0, 0);
    p->profile->special = &item;
    p->no_special = 0, p->effectiveness = 100;
    p->cooldown = 1000, p->cooldown_counter = 1000;
    T_KX_INPUT in;
    in.special = 1;
    w->input = in;
    p->update();
    w->input = {};
    return p->cooldown_counter < 1000;
  }
  void TearDown() override {
    if (p) p->profile->special = nullptr;
    KxWorldFixture::TearDown();
  }
  // Lair 0 made of the wall cells (1-3, 0) just above the human at (2, 1);
  // the far lair moves to slot 1 and keeps the level going.
  void lair_above(bool super_lair) {
    T_KX_LEVEL& lv = game->level;
    lv.lairs[1] = lv.lairs[0];
    lv.lair_count = lv.lairs_alive = 2;
    T_KX_LAIR& lair = lv.lairs[0];
    lair.left = 1, lair.right = 3, lair.top = 0, lair.bottom = 0;
    lair.super_lair = super_lair;
    for (int32_t x = 1; x <= 3; ++x) lv.cell(x, 0).flags |= KX_CELL_LAIR_WALL;
  }
};

struct SpecialCase {
  int32_t kind;
  const char* name;
  std::optional<T_KX_SOUND> sound;  // none: refunded, nothing plays
  std::function<void(Specials&)> arrange;
  std::function<void(Specials&)> check;
};

TEST_F(Specials, EachKindWithItsSound) {
  KxSoundLog sounds;
  auto active_for = [](int32_t k, float seconds) {
    return [k, seconds](Specials& t) {
      EXPECT_EQ(t.p->active, k);
      EXPECT_NEAR(t.p->active_time, seconds, 1e-3);
    };
  };
  int32_t pellets = 0, energy = 0, damage = 0, shots = 0;
  int64_t cost = 0;
  const SpecialCase cases[] = {
      {0, "Chronosphere Generator", KX_SOUND_CHRONOSPHERE, nullptr,
       [](Specials& t) { EXPECT_EQ(t.game->level.time_stop, 600); }},
      {1, "Hypershield", KX_SOUND_HYPERSHIELD, nullptr, active_for(1, 5.0f)},
      {2, "Energizing Coil", KX_SOUND_ENERGIZING_COIL, nullptr, active_for(2, 10.0f)},
      {3, "Magnetizer", KX_SOUND_MAGNETIZER,
       [&](Specials& t) { pellets = t.game->level.pellets_on_map, energy = t.p->energy; },
       [&](Specials& t) {
         T_KX_LEVEL& lv = t.game->level;
         int32_t near = 0;
         for (int32_t x = 1; x <= 10; ++x) near += (lv.cell(x, 1).flags & KX_CELL_PELLET) != 0;
         EXPECT_LT(lv.pellets_on_map, pellets);
         EXPECT_EQ(pellets - lv.pellets_on_map, 9 - near);  // pellets at x 1 and 3-10 lie within reach
         EXPECT_GT(t.p->energy, energy);
         for (int32_t x = 11; x <= 20; ++x) EXPECT_TRUE(lv.cell(x, 1).flags & KX_CELL_PELLET) << x;
         for (int32_t x = 3; x <= 10; ++x)
           if (!(lv.cell(x, 1).flags & KX_CELL_PELLET)) {
             EXPECT_EQ(grid_get_char(lv.layout_page.get(), x, 2), 0);
           }
       }},
      {4, "Armour Breaker", KX_SOUND_ARMOUR_BREAKER, nullptr, active_for(4, 10.0f)},
      {5, "Megashot", KX_SOUND_MEGASHOT, [&](Specials& t) { damage = t.p->shot_damage[t.p->slot]; },
       [&](Specials& t) {
         EXPECT_EQ(t.p->active, 5);
         EXPECT_EQ(t.p->shot_damage[t.p->slot], damage * 4);
       }},
      {6, "Lair Eliminator with no lair beside", std::nullopt, nullptr,
       [](Specials& t) { EXPECT_EQ(t.game->level.lairs[0].charging, 0); }},
      {7, "Turbothruster", KX_SOUND_TURBOTHRUSTER, [&](Specials& t) { cost = t.p->compute_step_cost(); },
       [&](Specials& t) {
         EXPECT_EQ(t.p->active, 7);
         EXPECT_EQ(t.p->compute_step_cost(), cost / 2);
       }},
      {8, "Electromed at full life", std::nullopt, nullptr, nullptr},
      {8, "Electromed below full life", KX_SOUND_ELECTROMED, [](Specials& t) { t.p->life = t.p->max_life / 2; },
       [](Specials& t) { EXPECT_EQ(t.p->life, t.p->max_life / 2 + t.p->max_life * 30 / 100); }},
      {8, "Electromed stops at max life", KX_SOUND_ELECTROMED, [](Specials& t) { t.p->life = t.p->max_life - 1; },
       [](Specials& t) { EXPECT_EQ(t.p->life, t.p->max_life); }},
      {9, "Supercharger", KX_SOUND_SUPERCHARGER, nullptr, active_for(9, 5.0f)},
      {10, "Deathmine", KX_SOUND_DEATHMINE, [&](Specials& t) { shots = t.w->lists[KX_LIST_SHOTS].count(); },
       [&](Specials& t) {
         ASSERT_EQ(t.w->lists[KX_LIST_SHOTS].count(), shots + 1);
         auto* m = static_cast<T_KXBOT_SHOT*>(t.w->lists[KX_LIST_SHOTS].bots.back());
         EXPECT_EQ(m->kind(), KX_SHOT_MINE);
         EXPECT_EQ(m->cell.x, 2);
         EXPECT_EQ(m->cell.y, 1);
         EXPECT_EQ(m->divisor, 100);  // never a division by zero when it blasts
         EXPECT_EQ(m->owner_category, KX_CAT_HUMAN);
         EXPECT_EQ(m->mask, KX_MASK_HUMAN);
         EXPECT_EQ(m->category, KX_BITS_HUMAN);
       }},
      {11, "Stealth Cloak", KX_SOUND_STEALTH_CLOAK, nullptr, [](Specials& t) { EXPECT_TRUE(t.p->cloaked()); }},
      {12, "Vengeance Flash at full life", std::nullopt, nullptr, nullptr},
      {12, "Vengeance Flash below full life", KX_SOUND_VENGEANCE_FLASH,
       [&](Specials& t) {
         t.p->life = t.p->max_life - 10;
         shots = t.w->lists[KX_LIST_SHOTS].count();
       },
       [&](Specials& t) {
         ASSERT_GT(t.w->lists[KX_LIST_SHOTS].count(), shots);
         auto* f = static_cast<T_KXBOT_SHOT*>(t.w->lists[KX_LIST_SHOTS].bots.back());
         EXPECT_EQ(f->kind(), KX_SHOT_AREA);
         EXPECT_EQ(f->damage, 20);  // twice the life lost
         EXPECT_EQ(f->divisor, 100);
         EXPECT_EQ(f->owner_category, KX_CAT_HUMAN);
         EXPECT_EQ(f->mask, KX_MASK_HUMAN);
       }},
  };
  build(KX_CORRIDOR);
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE(c.name);
    p->active = -1, p->active_time = 0.0f, p->life = p->max_life;
    game->level.time_stop = 0;
    p->update_weapon_damage();
    if (c.arrange) c.arrange(*this);
    sounds.clear();
    const bool used = use(c.kind);
    EXPECT_EQ(used, c.sound.has_value());
    if (c.sound) {
      ASSERT_EQ(sounds.slots(), std::vector<T_KX_SOUND>{*c.sound});
      EXPECT_NEAR(sound_fake.played[0].pan, (2 - 39.5f) / 65.0f, 1e-4);
    } else {
      EXPECT_TRUE(sounds.slots().empty());
    }
    if (c.check) c.check(*this);
  }
  EXPECT_EQ(game->level.challenge_flags[KX_CH_NO_SPECIALS], 0);
}

// Beside a normal lair the special starts its countdown; 3.2 s later the
// lairblast shakes, rumbles, plays its sound and catches whoever is near.
TEST_F(Specials, LairEliminatorCountsDownToALairblast) {
  KxSoundLog sounds;
  KxFeedbackLog feedback;
  build(KX_CORRIDOR);
  lair_above(false);
  T_KX_LEVEL& lv = game->level;
  T_KX_LAIR& lair = lv.lairs[0];
  game->profile.life = 40;  // the blast deals 3/4 of the life rating
  p->life = p->max_life = 1000000;
  T_KXBOT_PLAYER* c = cyborg(0, 6, 1, 3);
  c->life = c->max_life = 1000000;
  c->armour = 0, c->no_special = 1;
  c->behaviour.parse(nullptr);  // it stands where it is
  c->direction = c->wanted = -1;
  T_KXBOT_BEAST* near = beast(KX_BEAST_WALKER, 8, 1, 2);  // in the blast's box (-1..9, -2..8)
  T_KXBOT_BEAST* far = beast(KX_BEAST_WALKER, 15, 1, 2);
  near->speed = far->speed = 1;  // they keep their cells
  const int32_t beast_life = near->life;
  ASSERT_TRUE(use(6));
  EXPECT_EQ(lair.charging, 1);
  EXPECT_FLOAT_EQ(lair.blast_countdown, 3.2f);
  EXPECT_EQ(lair.life, 1000);
  int32_t ticks = 0;
  while (lair.life > 0 && ticks < 1000) tick(1), ++ticks;
  EXPECT_NEAR(ticks, 384, 2);
  EXPECT_EQ(lair.life, -9999);
  EXPECT_EQ(lv.lairs_alive, 1);
  EXPECT_FALSE(lv.cell(2, 0).flags & KX_CELL_LAIR_WALL);
  EXPECT_TRUE(sounds.played(KX_SOUND_BLAST));
  ASSERT_EQ(feedback.shakes().size(), 1u);
  EXPECT_FLOAT_EQ(feedback.shakes()[0], 1.0f);
  ASSERT_FALSE(feedback.rumbles().empty());
  EXPECT_EQ(feedback.rumbles().back().flags, 3);
  EXPECT_FLOAT_EQ(feedback.rumbles().back().seconds, 0.75f);
  tick(2);  // the blast's single tick of contact
  EXPECT_EQ(lv.challenge_flags[KX_CH_SURVIVE_LAIRBLAST], 1);
  EXPECT_EQ(lv.challenge_flags[KX_CH_LAIRBLAST_CYBORG], 1);
  EXPECT_EQ(c->life, 1000000 - 30);
  EXPECT_LT(near->life, beast_life);
  EXPECT_EQ(far->life, beast_life);
}

TEST_F(Specials, LairEliminatorLeavesASuperLairAlone) {
  KxSoundLog sounds;
  build(KX_CORRIDOR);
  lair_above(true);
  EXPECT_FALSE(use(6));
  EXPECT_EQ(game->level.lairs[0].charging, 0);
  EXPECT_TRUE(sounds.slots().empty());
}

// The policy reads the fire request the last behaviour step left: an
// offensive special waits for the tick after the step that saw the human.
TEST_F(Specials, CyborgMegashotFollowsASightingStep) {
  build(KX_CORRIDOR);
  T_KX_BEHAVIOUR_LIST aim;
  aim.steps[0] = {3, 1}, aim.steps[1] = {24, 0}, aim.steps[2] = {95, 0};
  for (const int32_t dir : {3, 2}) {
    SCOPED_TRACE(dir);
    T_KXBOT_PLAYER* c = cyborg(0, 12, 1, dir);
    T_KX_ITEM mega;
    mega.set(KX_CLASS_SPECIAL, 5, 0, 0);
    T_KX_ITEM* own = c->profile->special;
    c->profile->special = &mega;
    c->no_special = 0, c->no_weapon = 1;
    c->cooldown = 1000, c->cooldown_counter = 1000;
    c->behaviour.parse(&aim);
    c->behaviour.refresh(c);
    c->accumulator = c->compute_step_cost();  // exactly one step in the first update
    c->update();
    EXPECT_EQ(c->behaviour.fire_request, dir == 3);
    EXPECT_EQ(c->cooldown_counter, 1000);  // not in the tick of the sighting
    c->update();
    EXPECT_EQ(c->cooldown_counter < 1000, dir == 3);
    EXPECT_EQ(c->active == 5, dir == 3);
    c->profile->special = own;
    c->kill();
  }
}

}  // namespace
