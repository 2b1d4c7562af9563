/*
 * Drives the recycler screen with queued keys, from the refusal for too few items through picking
 * and cancelling to a complete recycle, and then steps the particle table without the screen. The
 * fixture's stock fills the inventory, and an item's index in that sorted inventory is also its
 * entry in the list, so steer turns the difference of two indexes into key taps. Queued callbacks
 * record marks, texts and colours while the screen runs, and the asserts on them follow after
 * harness_run. Except in the recycle test, the screen must leave the inventory at its full size.
 */
#include <allegro5/keycodes.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/grid_draw.h"
#include "games/mazeburst/core/kx_save.h"
#include "games/mazeburst/kx_button.h"
#include "games/mazeburst/kx_recycler_particles.h"
#include "kx_fixture.h"
#include "runtime/rng.h"
#include "shell/ui_button.h"

namespace {

void run_recycler() { kx_game()->recycler_screen(); }

class KxRecycler : public KxScreens {
 protected:
  // The folder has to exist before a screen writes a save into it; the recycle test reads
  // kx_0003.sav back from there.
  void SetUp() override {
    KxScreens::SetUp();
    std::filesystem::create_directories(kx_documents());
  }
  // An equipped gear and unequipped items of several classes.
  std::vector<T_KX_ITEM*> stock(int unequipped) {
    game_->profile.equip(add(KX_CLASS_GEAR, 0), 0);
    // Class, kind and a third number, which is passed as the last argument for the upgrade and as
    // the third for the others. The upgrade is last, so only stock(5) contains one.
    const int32_t made[5][3] = {{KX_CLASS_GEAR, 3, 0},
                                {KX_CLASS_WEAPON, 1, 2},
                                {KX_CLASS_WEAPON, 4, 5},
                                {KX_CLASS_SPECIAL, 2, 1},
                                {KX_CLASS_UPGRADE, 0, 2}};
    std::vector<T_KX_ITEM*> items;
    // unequipped may be at most 5, the number of rows in made. The inventory ends up one larger
    // because of the equipped gear: stock(3) gives 4 items. The returned pointers are in the order
    // of creation, not in inventory order.
    for (int i = 0; i < unequipped; ++i)
      items.push_back(made[i][0] == KX_CLASS_UPGRADE ? add(made[i][0], made[i][1], 0, made[i][2])
                                                     : add(made[i][0], made[i][1], made[i][2]));
    return items;
  }
  // At most one of the loops runs: from 2 to 5 taps Down three times, from 5 to 2 taps Up three
  // times. The keys are queued before the screen runs, so callers keep track of the cursor
  // themselves.
  static void steer(int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) harness_tap(ALLEGRO_KEY_DOWN);
    for (int32_t i = to; i < from; ++i) harness_tap(ALLEGRO_KEY_UP);
  }
  // Picks of the selected button in the order they are stored, with negative entries skipped as
  // empty places. The cast gives null when no button or one of another type is selected, and the
  // result is then empty. It has to be called from a callback, while the screen is up.
  static std::vector<int32_t> marks() {
    std::vector<int32_t> m;
    if (auto* b = dynamic_cast<T_KX_BUTTON*>(button_selected()))
      for (int32_t e : b->marked)
        if (e >= 0) m.push_back(e);
    return m;
  }
};

TEST_F(KxRecycler, ThreeUnequippedItemsShowTheMessage) {
  stock(3);
  std::string row;
  harness_wait(2);
  harness_then([&] { row = harness_row(24); });
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_recycler).exited);
  EXPECT_NE(row.find("You don't have enough unequipped items to use the recycler!"), std::string::npos) << row;
  EXPECT_EQ(kx_sound_plays(KX_SOUND_REFUSE), 1);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  // Three unequipped items plus the equipped gear: the refusal takes nothing.
  EXPECT_EQ(game_->inventory.size(), 4);
}

// Presses in order, with the picks after each and the sound it played.
TEST_F(KxRecycler, PicksFollowTheirStateTable) {
  std::vector<T_KX_ITEM*> items = stock(4);
  const int32_t equipped = index_of(game_->profile.gear);
  std::vector<int32_t> at;
  // Indexes are read only after stock has inserted everything, since each sorted insert can move
  // the earlier items.
  for (T_KX_ITEM* i : items) at.push_back(index_of(i));
  struct Step {
    const char* what;
    int32_t to;  // entry to move to first, -1 stays
    int key;
    std::vector<int32_t> picks;
    int sound;
  };
  // Picks are compared in the order they were pressed, and Escape takes back the latest one. In
  // the last step the fourth pick opens the machine and Cancel drops it again, so three picks
  // remain and the last sound is the move sound.
  const std::vector<Step> steps = {
      {"pick the first", at[0], ALLEGRO_KEY_ENTER, {at[0]}, UI_SOUND_ACCEPT},
      {"the same again", -1, ALLEGRO_KEY_ENTER, {at[0]}, int32_t(KX_SOUND_REFUSE)},
      {"pick the second", at[1], ALLEGRO_KEY_ENTER, {at[0], at[1]}, UI_SOUND_ACCEPT},
      {"cancel drops the second", -1, ALLEGRO_KEY_ESCAPE, {at[0]}, UI_SOUND_MOVE},
      {"cancel drops the first", -1, ALLEGRO_KEY_ESCAPE, {}, UI_SOUND_MOVE},
      {"pick three", at[1], ALLEGRO_KEY_ENTER, {at[1]}, UI_SOUND_ACCEPT},
      {"", at[2], ALLEGRO_KEY_ENTER, {at[1], at[2]}, UI_SOUND_ACCEPT},
      {"", at[3], ALLEGRO_KEY_ENTER, {at[1], at[2], at[3]}, UI_SOUND_ACCEPT},
      {"the fourth opens the machine; No keeps three", at[0], ALLEGRO_KEY_ENTER, {at[1], at[2], at[3]}, UI_SOUND_MOVE},
  };
  struct Seen {
    std::vector<int32_t> picks;
    int sound = 0;
  };
  // Sized in advance, because the callbacks fill in seen[i] during the run. They capture i by
  // value, as the loop has long ended by then.
  std::vector<Seen> seen(steps.size());
  std::string refused;
  int32_t cursor = 0;
  harness_wait(2);
  // An equipped item is refused with its message.
  steer(cursor, equipped);
  cursor = equipped;
  harness_tap(ALLEGRO_KEY_ENTER);
  harness_wait(2);
  harness_then([&] { refused = harness_row(24); });
  harness_tap(ALLEGRO_KEY_SPACE);
  harness_wait(2);
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (s.to >= 0) {
      steer(cursor, s.to);
      cursor = s.to;
    }
    // sound first serves as a bookmark: the length of the sound log just before the key. It is
    // queued after steer, so the move sounds of the steering do not count towards the step.
    harness_then([&seen, i] { seen[i].sound = int(sound_fake.played.size()); });
    harness_tap(s.key);
    if (i + 1 == steps.size()) {
      harness_wait(75);  // the one-second pause, then the machine
      harness_tap(ALLEGRO_KEY_RIGHT);
      harness_tap(ALLEGRO_KEY_ENTER);  // Cancel
    }
    harness_wait(2);
    harness_then([&seen, i] {
      seen[i].picks = marks();
      // The last of the three sounds since the bookmark wins and replaces it; other sounds are
      // ignored, and -1 remains if none of the three was played.
      int last = -1;
      for (size_t k = size_t(seen[i].sound); k < sound_fake.played.size(); ++k)
        if (sound_fake.played[k].slot == UI_SOUND_MOVE || sound_fake.played[k].slot == UI_SOUND_ACCEPT ||
            sound_fake.played[k].slot == int32_t(KX_SOUND_REFUSE))
          last = sound_fake.played[k].slot;
      seen[i].sound = last;
    });
  }
  // Three picks are left, so three Escapes drop them and the fourth leaves the screen.
  for (int k = 0; k < 4; ++k) harness_tap(ALLEGRO_KEY_ESCAPE);
  ASSERT_FALSE(harness_run(run_recycler).exited);
  EXPECT_NE(refused.find("Unequip this item first before you recycle it!"), std::string::npos) << refused;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].what);
    EXPECT_EQ(seen[i].picks, steps[i].picks);
    EXPECT_EQ(seen[i].sound, steps[i].sound);
  }
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  EXPECT_EQ(game_->inventory.size(), 5);
  EXPECT_EQ(button_top_layer(), -1);
}

// The fourth pick is drawn in its box before the one-second pause that
// follows it, and stays there through the pause.
TEST_F(KxRecycler, FourthPickShowsInItsBoxThroughThePause) {
  std::vector<T_KX_ITEM*> items = stock(4);
  std::vector<int32_t> at;
  for (T_KX_ITEM* i : items) at.push_back(index_of(i));
  ASSERT_NE(items[3]->item_class, KX_CLASS_UPGRADE);  // its picture at (x + 2, 32)
  T_GLYX_TEXTGRID expected;
  ASSERT_EQ(expected.create(80, 50, 1), 0);
  // The item draws its own reference picture at the place where the screen should show it. The
  // fourth box starts at column x = 57, so the picture is at column 59 and the marker starts at
  // 61.
  items[3]->draw_picture(&expected, 59, 32, false, false);
  int32_t cursor = 0;
  harness_wait(2);
  for (int i = 0; i < 4; ++i) {
    steer(cursor, at[size_t(i)]);
    cursor = at[size_t(i)];
    harness_tap(ALLEGRO_KEY_ENTER);
  }
  // One look at the box: two colours, the picture on the screen and the picture expected there.
  struct T_LOOK {
    unsigned marker = 0, frame = 0;
    std::string picture, wanted;
  };
  std::vector<T_LOOK> looks;
  for (int n = 0; n < 2; ++n) {
    // The first look comes straight after the fourth Enter, the second 25 frames later, so a box
    // that is filled late or cleared early fails one of them.
    harness_then([&] {
      T_LOOK l;
      l.marker = harness_fg(61, 30);  // light green over columns x + 4 to x + 6 of row 30
      l.frame = harness_fg(57, 40);   // white over the rest of the box
      // Both strings are built row by row from the same 7 by 7 cells, columns 59 to 65 and rows 32
      // to 38, so they can be compared whole. Empty cells of the reference count as spaces.
      for (int y = 32; y < 39; ++y) {
        l.picture += harness_text(59, y, 7);
        for (int x = 59; x < 66; ++x)
          l.wanted += char(grid_get_char(&expected, x, y) ? grid_get_char(&expected, x, y) : ' ');
      }
      looks.push_back(l);
    });
    harness_wait(25);  // into the pause, then near its end
  }
  // With the two waits of 25 this makes 80 frames since the press, so that the pause is over
  // before Right and Enter are meant for the machine.
  harness_wait(30);
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_ENTER);  // Cancel on the machine
  harness_wait(2);
  for (int k = 0; k < 4; ++k) harness_tap(ALLEGRO_KEY_ESCAPE);
  ASSERT_FALSE(harness_run(run_recycler).exited);
  ASSERT_EQ(looks.size(), 2u);
  for (const T_LOOK& l : looks) {
    EXPECT_EQ(l.marker, 0x57FF57u);
    EXPECT_EQ(l.frame, 0xFFFFFFu);
    EXPECT_EQ(l.picture, l.wanted);
  }
  EXPECT_EQ(game_->inventory.size(), 5);
}

// The fourth pick's Return, held about 0.12 s, opens the machine but never
// answers it, however slow the frames: after the pause it still waits, and
// Cancel then drops the fourth pick.
class KxRecyclerAtFrameRate : public KxRecycler, public ::testing::WithParamInterface<int> {
 protected:
  // Only the length of a frame changes: 5 frames per second gives 0.2 s, 60 gives about 0.017 s.
  T_HARNESS_OPTIONS harness_options() const override {
    T_HARNESS_OPTIONS o;
    o.frame_seconds = 1.0f / float(GetParam());
    return o;
  }
};

TEST_P(KxRecyclerAtFrameRate, APicksPressNeverAnswersTheConfirmation) {
  const int fps = GetParam();
  std::vector<T_KX_ITEM*> items = stock(4);
  std::vector<int32_t> at;
  for (T_KX_ITEM* i : items) at.push_back(index_of(i));
  int32_t cursor = 0;
  harness_wait(2);
  for (int i = 0; i < 4; ++i) {
    steer(cursor, at[size_t(i)]);
    cursor = at[size_t(i)];
    // The first three picks are held for one frame, the fourth for about 0.12 s: 60 * 12 / 100 = 7
    // frames. At 5 frames per second the division gives 0, so max raises it to one frame.
    // Multiplying first matters, as 12 / 100 alone would be 0.
    harness_tap(ALLEGRO_KEY_ENTER, i < 3 ? 1 : std::max(1, fps * 12 / 100));
  }
  harness_wait(3 * fps);  // the pause and two seconds more, no input
  bool waiting = false;
  std::vector<int32_t> shown;
  harness_then([&] {
    const T_GLYX_BUTTON* b = button_selected();
    // A selected plain button with id 0 is taken as the sign that the machine still waits for an
    // answer. With no button selected, b is null and waiting becomes false before the cast is
    // reached.
    waiting = b && static_cast<const T_KX_BUTTON*>(b)->type == KX_BUTTON_PLAIN && b->id == 0;
  });
  harness_tap(ALLEGRO_KEY_RIGHT);
  harness_tap(ALLEGRO_KEY_ENTER);  // Cancel
  harness_wait(2);
  harness_then([&] { shown = marks(); });
  for (int k = 0; k < 4; ++k) harness_tap(ALLEGRO_KEY_ESCAPE);
  ASSERT_FALSE(harness_run(run_recycler).exited);
  EXPECT_TRUE(waiting);
  EXPECT_EQ(shown, std::vector<int32_t>(at.begin(), at.begin() + 3));
  EXPECT_EQ(game_->inventory.size(), 5);
  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
}

// At 5 a single frame outlasts the intended hold; at 60 the hold spans seven frames.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, KxRecyclerAtFrameRate, ::testing::Values(5, 60));

// Four picks recycled: saved before the show, three items fewer, the result
// at its sorted place.
TEST_F(KxRecycler, RecycleSavesFirstAndKeepsTheInventorySorted) {
  std::vector<T_KX_ITEM*> items = stock(5);
  game_->save_slot = 3;
  const std::string file = kx_documents() + "kx_0003.sav";
  // Removed first, so a successful read below can only come from a save made in this run.
  std::filesystem::remove(file);
  const int32_t seed = game_->profile.recycler_seed;
  int32_t cursor = 0;
  harness_wait(2);
  for (int i = 0; i < 4; ++i) {
    const int32_t to = index_of(items[i]);
    steer(cursor, to);
    cursor = to;
    harness_tap(ALLEGRO_KEY_ENTER);
  }
  harness_wait(75);
  harness_tap(ALLEGRO_KEY_ENTER);  // Recycle
  harness_wait(30);
  T_KX_SAVE_DATA during;
  bool read = false;
  int sounds_16_early = 0;
  // Runs 30 frames after Recycle is chosen, while the show is still on. The result is kept in read
  // and asserted after the run, before during.items is used.
  harness_then([&] {
    read = kx_save_read_file(file, &during).ok();
    sounds_16_early = kx_sound_plays(KX_SOUND_BLIP);
  });
  // The machine's lights flicker: new characters and colours every frame.
  std::vector<std::string> lights(2);
  std::vector<unsigned> colours[2];
  // Two looks one frame apart at 4 columns by 10 rows: each gives 40 characters and 80 colours, a
  // foreground and a background per cell.
  for (int f = 0; f < 2; ++f) {
    harness_then([&lights, &colours, f] {
      for (int32_t y = 16; y <= 25; ++y)
        for (int32_t x : {18, 19, 60, 61}) {
          lights[size_t(f)] += harness_text(x, y, 1);
          colours[f].push_back(harness_fg(x, y));
          colours[f].push_back(harness_bg(x, y));
        }
    });
    harness_wait(1);
  }
  // Has to outlast the whole show, because the result line is read right after it and Space then
  // closes the screen.
  harness_wait(360 + 240 + 30);
  std::string obtained;
  harness_then([&] { obtained = harness_row(34); });
  harness_tap(ALLEGRO_KEY_SPACE);
  ASSERT_FALSE(harness_run(run_recycler).exited);

  EXPECT_EQ(game_->sub_state, KX_SUBSTATE_PREP);
  EXPECT_EQ(game_->profile.recycler_seed, kx_seed_add(seed, 1111));
  // Six items less the four picks plus the one result leaves three. The save read during the show
  // already holds three as well, so it was written after the exchange.
  ASSERT_EQ(game_->inventory.size(), 6 - 3);
  ASSERT_TRUE(read);
  EXPECT_EQ(during.items.size(), 3u);
  EXPECT_GE(sounds_16_early, 1);
  EXPECT_NE(lights[0], lights[1]);
  EXPECT_NE(colours[0], colours[1]);
  for (unsigned c : colours[0]) EXPECT_GE(c >> 16, 128u);  // red 128-255
  EXPECT_NE(obtained.find("You Obtained:"), std::string::npos) << obtained;
  EXPECT_GE(kx_sound_plays(KX_SOUND_REWARD), 1);
  // Sorted: inserting the items again in any order gives the same order.
  T_KX_INVENTORY again;
  // Copies are inserted, so the two inventories share no items. The names must agree position by
  // position with the game's inventory and also with the items read from the save.
  for (const T_KX_ITEM* i : game_->inventory.items) again.insert_sorted(new T_KX_ITEM(*i));
  for (int32_t i = 0; i < again.size(); ++i) {
    EXPECT_STREQ(again.items[i]->name, game_->inventory.items[i]->name);
    EXPECT_STREQ(during.items[size_t(i)].name, game_->inventory.items[i]->name);
  }
  // The fifth item was not picked and must still be listed. The pointers to the four picked ones
  // are not used again after the run.
  EXPECT_EQ(index_of(items[4]) >= 0, true);
}

// The particle table on its own: dense and sparse chambers both end within
// 6 s, never hold more than 200 particles, land the result inside the
// chamber and play sound 16 on the first and every fourth tick.
TEST_F(KxRecycler, ParticlesEndAndLandInsideTheChamber) {
  // lo and hi are inclusive and count from the chamber's corner at column 32, row 13. With 1 and
  // 14 the targets lie in columns 33 to 46 and rows 14 to 27; the upgrade's 3 and 12 narrow that
  // to columns 35 to 44 and rows 16 to 25.
  struct Case {
    const char* what;
    int cls, kind;  // the result
    bool dense;
    int32_t lo, hi;  // target columns and rows, offset from the chamber
  } cases[] = {
      {"dense chamber, gear result", KX_CLASS_GEAR, 27, true, 1, 14},
      {"sparse chamber, gear result", KX_CLASS_GEAR, 29, false, 1, 14},
      {"sparse chamber, upgrade result", KX_CLASS_UPGRADE, 2, false, 3, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T_GLYX_TEXTGRID screen, background;
    ASSERT_EQ(screen.create(80, 50, 1), 0);
    ASSERT_EQ(background.create(80, 50, 1), 0);
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), white = al_map_rgb(255, 255, 255);
    grid_clear(&screen, 0, black, black);
    if (c.dense) {
      // Fills the 16 by 16 chamber, 256 characters, which is more than the table may hold, so this
      // case tests the limit.
      grid_fill_rect(&screen, 32, 13, 47, 28, 'x', white, black);
    } else {
      // Just four characters, at columns 33 and 40 of rows 14 and 21.
      for (int i = 0; i < 4; ++i) grid_set_cell(&screen, 33 + 7 * (i % 2), 14 + 7 * (i / 2), 'o', white, black);
    }
    T_KX_ITEM result;
    result.set(c.cls, c.kind, 0, c.cls == KX_CLASS_UPGRADE ? 4 : 0);
    auto particles = std::make_unique<T_KX_PARTICLES>();
    kx_particles_build(*particles, &screen, &background, result);
    EXPECT_LE(particles->count, KX_PARTICLES_MAX);
    EXPECT_EQ(particles->count >= 200, c.dense);
    int targeted = 0;
    for (int32_t i = 0; i < particles->count; ++i) {
      const T_KX_PARTICLE& q = particles->table[i];
      if (!q.targeted) continue;
      ++targeted;
      EXPECT_GE(q.target_x, 32 + c.lo);
      EXPECT_LE(q.target_x, 32 + c.hi);
      EXPECT_GE(q.target_y, 13 + c.lo);
      EXPECT_LE(q.target_y, 13 + c.hi);
    }
    EXPECT_GT(targeted, 4);
    // Forgets the sounds of earlier cases, so that the count below covers these ticks alone.
    sound_fake.played.clear();
    // Counts the calls that returned true; the final call, which returns false, is not included.
    // The limit of 2000 ends the loop if the particles never settle, and the check after it then
    // fails.
    int ticks = 0;
    while (kx_particles_tick(*particles) && ticks < 2000) ++ticks;
    EXPECT_LE(ticks, 6 * 120 + 1);
    // The first tick, then every tick whose number is a multiple of 4.
    EXPECT_EQ(kx_sound_plays(KX_SOUND_BLIP), 1 + (ticks + 1) / 4);
    for (int32_t i = 0; i < particles->count; ++i) EXPECT_TRUE(particles->table[i].landed);
    kx_particles_draw(*particles, &screen);
    // The corner lies outside the chamber and was cleared to 0, so drawing the landed particles
    // must leave it alone.
    EXPECT_EQ(grid_get_char(&screen, 0, 0), 0);
  }
}

}  // namespace
