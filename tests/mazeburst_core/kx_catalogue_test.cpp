/*
 * Checks the game's fixed data from two sides. The first tests compare chosen rows of the gear,
 * maker, variant, upgrade, beast and control tables with values written out here, and walk the
 * behaviour lists for the structure their interpreter needs. The later tests build a game through
 * KxGameScope, call load_catalogue and compare what the game then holds with the tables and the
 * page files. Two of those first choose where pages come from, a folder or an installed function,
 * which has to happen before load_catalogue reads them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/grid_draw.h"
#include "engine/page_file.h"
#include "games/mazeburst/core/kx_bots.h"
#include "games/mazeburst/core/kx_catalogue.h"
#include "games/mazeburst/core/kx_item_tables.h"
#include "kx_fixture.h"
#include "runtime/error_list.h"
#include "runtime/util.h"

namespace {

class KxCatalogueTest : public KxTest {};

// Expected values for one gear row. The rows are filled by position, so the order of these fields
// must match the order of the numbers in the test; two swapped int fields would still compile.
struct GearRow {
  int model;
  const char* name;
  int power, slots, armour, life, energy, weight, rating, maker, description, special, mount;
};

TEST_F(KxCatalogueTest, GearModelSpotRows) {
  const GearRow rows[] = {
      {0, "Gravitix HCP-200X", 20, 2, 40, 500, 10, 100, 230, 0, 0, 0, 0},
      {21, "Star Phasor X2000 Experimental", 120, 10, 50, 800, 15, 110, 475, 5, 8, 1, 1},
      {28, "??? (Serial# 74-ARM9001E)", 120, 5, 240, 1400, 10, 120, 613, 9, 13, 1, 0},
  };
  for (const GearRow& r : rows) {
    const T_KX_GEAR_MODEL& g = KX_GEAR_MODEL_TABLE[r.model];
    EXPECT_STREQ(g.name, r.name);
    EXPECT_EQ(g.power, r.power);
    EXPECT_EQ(g.upgrade_slots, r.slots);
    EXPECT_EQ(g.armour, r.armour);
    EXPECT_EQ(g.life, r.life);
    EXPECT_EQ(g.energy_rate, r.energy);
    EXPECT_EQ(g.weight, r.weight);
    EXPECT_EQ(g.rating, r.rating);
    EXPECT_EQ(g.maker, r.maker);
    EXPECT_EQ(g.description, r.description);
    EXPECT_EQ(g.special_model, r.special) << r.model;
    EXPECT_EQ(g.second_mount, r.mount) << r.model;
  }
  // Spot rows can't show a flag set on some other model, so the flagged models are gathered over
  // the whole table and compared as a set: a model that gains or loses the flag fails here.
  std::set<int> special;
  for (int m = 0; m < KX_GEAR_MODELS; ++m)
    if (KX_GEAR_MODEL_TABLE[m].special_model) special.insert(m);
  EXPECT_EQ(special, (std::set<int>{3, 7, 21, 26, 27, 28, 29}));
}

TEST_F(KxCatalogueTest, CyborgMakerVariantAndUpgradeSpotRows) {
  T_KX_CYBORG cyborgs[KX_CYBORG_TYPES];
  kx_cyborg_types(cyborgs);
  const T_KX_CYBORG& elemenie = cyborgs[KX_CYBORG_ELEMENIE];
  EXPECT_STREQ(elemenie.name, "Elemenie");
  EXPECT_TRUE(util_colour_equal(elemenie.fg, colour_from_rgb_bytes(255, 255, 255), true));
  EXPECT_TRUE(util_colour_equal(elemenie.bg, colour_from_rgb_bytes(80, 88, 96), true));
  // Alpha gets an exact check of its own; 1.0 has an exact float value, so no tolerance is needed.
  EXPECT_EQ(elemenie.bg.a, 1.0f);
  EXPECT_EQ(elemenie.first_level, 18);

  const T_KX_MAKER& lumi = KX_MAKER_TABLE[6];
  EXPECT_STREQ(lumi.name, "Luminessence");
  EXPECT_STREQ(lumi.abbr, "Lumi");
  EXPECT_STREQ(lumi.code, "LUM");
  EXPECT_EQ(lumi.rating, 17);
  EXPECT_EQ(lumi.weapon_pct[0], 150);
  EXPECT_EQ(lumi.weapon_pct[1], 50);
  EXPECT_EQ(lumi.special_effectiveness_pct, 200);
  EXPECT_EQ(lumi.special_cooldown_pct, 300);
  const T_KX_MAKER& hyp = KX_MAKER_TABLE[9];
  EXPECT_STREQ(hyp.name, "Hyperarmour");
  EXPECT_EQ(hyp.rating, 40);
  EXPECT_EQ(hyp.weapon_pct[2], 150);
  EXPECT_EQ(hyp.special_cooldown_pct, 180);

  EXPECT_STREQ(KX_VARIANT_TABLE[9].name, "Custom");
  EXPECT_EQ(KX_VARIANT_TABLE[9].rating, 29);
  EXPECT_STREQ(KX_VARIANT_TABLE[13].code, "A-B");
  EXPECT_EQ(KX_VARIANT_TABLE[13].rating, 60);
  EXPECT_EQ(KX_VARIANT_TABLE[13].pct[3], 80);

  // The table keeps the unformatted text: the %d is still in the name, to be filled in where an
  // upgrade is printed.
  EXPECT_STREQ(KX_UPGRADE_TABLE[3].name, "+%d Life");
  EXPECT_EQ(KX_UPGRADE_TABLE[3].weight, 8);
  EXPECT_EQ(KX_UPGRADE_TABLE[3].top_cap, 200);
  EXPECT_EQ(KX_UPGRADE_TABLE[3].worth, 15);
  EXPECT_EQ(KX_UPGRADE_TABLE[10].weight, 0);
  EXPECT_EQ(KX_UPGRADE_TABLE[10].sort_key, 120000);
  EXPECT_STREQ(KX_UPGRADE_TABLE[17].name, "Bio-Scanner");
  EXPECT_EQ(KX_UPGRADE_TABLE[17].sort_key, 30000);
}

// Compares the whole record byte by byte, so the unused steps after a list's end count too: two
// lists with the same live steps but different leftovers would differ.
bool same_steps(int a, int b) {
  return std::memcmp(&KX_BEHAVIOUR_TABLE[a], &KX_BEHAVIOUR_TABLE[b], sizeof(T_KX_BEHAVIOUR_LIST)) == 0;
}

TEST_F(KxCatalogueTest, BehaviourCopiesAndSpotSteps) {
  EXPECT_TRUE(same_steps(KX_BEAST_SEEKER, KX_BEAST_BOMBER));
  EXPECT_TRUE(same_steps(KX_BEAST_SHOOTER, KX_BEAST_BREEDER));
  EXPECT_TRUE(same_steps(KX_BEAST_BURNER, KX_BEAST_RELOCATOR));
  EXPECT_TRUE(same_steps(KX_BEAST_PIERCER, KX_BEAST_CHASER));
  // The counter-case: without a pair that must differ, a comparison that held for everything would
  // pass unnoticed.
  EXPECT_FALSE(same_steps(KX_BEAST_SEEKER, KX_BEAST_SHOCKER));
  // Shooter: 0 3:1 24 91 23 255.
  const T_KX_BEHAVIOUR_STEP* s = KX_BEHAVIOUR_TABLE[KX_BEAST_SHOOTER].steps;
  // The length takes in both the opening 0 and the closing 255, so these six steps sit at indexes
  // 0 to 5 and s[6] is the first unused slot, which must be 0.
  EXPECT_EQ(kx_behaviour_length(KX_BEAST_SHOOTER), 6);
  EXPECT_EQ(s[1].code, 3);
  EXPECT_EQ(s[1].arg, 1);
  EXPECT_EQ(s[5].code, 255);
  EXPECT_EQ(s[6].code, 0);
  // Harlequin's step 8 is 76:7.
  const T_KX_BEHAVIOUR_STEP& h = KX_BEHAVIOUR_TABLE[kx_cyborg_list(KX_CYBORG_HARLEQUIN)].steps[8];
  EXPECT_EQ(h.code, 76);
  EXPECT_EQ(h.arg, 7);
}

// Every beast kind and cyborg type runs the list its own row writes: the
// lists follow the kinds, then the types. Spot lists on either side of the
// seam between them, by name.
TEST_F(KxCatalogueTest, EachKindAndTypeHasItsOwnList) {
  const T_KX_BEHAVIOUR_STEP* blob = KX_BEHAVIOUR_TABLE[KX_BEAST_DEATH_BLOB].steps;
  EXPECT_EQ(blob[2].code, KX_BEH_TARGET_HUMAN);
  EXPECT_EQ(kx_behaviour_length(KX_BEAST_DEATH_BLOB), 11);
  const T_KX_BEHAVIOUR_STEP* scarlet = KX_BEHAVIOUR_TABLE[kx_cyborg_list(KX_CYBORG_SCARLET)].steps;
  EXPECT_EQ(scarlet[7].code, KX_BEH_PELLETS);
  EXPECT_EQ(kx_behaviour_length(kx_cyborg_list(KX_CYBORG_SCARLET)), 19);
  // One past the last list and one before the first: a list number out of range on either side
  // must give length 0.
  EXPECT_EQ(kx_behaviour_length(KX_BEHAVIOUR_LISTS), 0);
  EXPECT_EQ(kx_behaviour_length(-1), 0);
}

// What the screens read from a beast kind's row.
TEST_F(KxCatalogueTest, BeastRowsGiveNamesDescriptionsAndSounds) {
  std::set<std::string> names;
  for (int k = 0; k < KX_BEAST_ALL_KINDS; ++k) {
    SCOPED_TRACE(k);
    const T_KX_BEAST_KIND& row = KX_BEAST_KIND_TABLE[k];
    // insert reports false in second when the name is already in the set, so two kinds sharing a
    // name fail at the later one.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // Holds in both directions: the lair-bred kinds fill rows 0 to KX_BEAST_KINDS - 1 without a
    // gap, and no row after them is lair-bred. Loops that stop at KX_BEAST_KINDS rest on this.
    EXPECT_EQ(row.bred == KX_BRED, k < KX_BEAST_KINDS);
    // The showcase types a lair-bred kind's description centred on one row.
    if (row.bred == KX_BRED) {
      EXPECT_GT(std::strlen(row.description), 0u);
      EXPECT_LE(std::strlen(row.description), 78u);
    }
  }
  EXPECT_EQ(KX_BEAST_KIND_TABLE[KX_BEAST_BOMBER].death_sound, KX_SOUND_BOOM);
  EXPECT_EQ(KX_BEAST_KIND_TABLE[KX_BEAST_WALKER].death_sound, KX_SOUND_BEAST_DEATH);
  EXPECT_EQ(KX_BEAST_KIND_TABLE[KX_BEAST_PEL_PLACER].glyph, 9);
  EXPECT_EQ(KX_BEAST_KIND_TABLE[KX_BEAST_SCRAMBLER].glyph, 168);
  EXPECT_EQ(KX_BEAST_KIND_TABLE[KX_BEAST_DEATH_BLOB].glyph, 223);
}

// The codes a list may use, in ranges with gaps between them: 35 is known, 36 is not. Zero has to
// be here because each list opens with it. A new code must be added, and to jump_code as well if
// its argument is a step number.
bool known_code(int c) {
  return (c >= 0 && c <= 7) || (c >= 21 && c <= 35) || (c >= 51 && c <= 53) || (c >= 71 && c <= 82) ||
         (c >= 91 && c <= 95) || c == 254 || c == 255;
}

// Codes whose argument is checked as a step index in the same list. Neighbours such as 23, 24, 30
// and 33 are left out, so their arguments go unchecked.
bool jump_code(int c) {
  return c == 22 || c == 25 || c == 26 || c == 27 || c == 28 || c == 29 || c == 31 || c == 32 || c == 34 || c == 35 ||
         c == 94;
}

// What the interpreter relies on, list by list.
TEST_F(KxCatalogueTest, BehaviourListsAreSoundInterpreterInput) {
  for (int l = 0; l < KX_BEHAVIOUR_LISTS; ++l) {
    SCOPED_TRACE(l);
    const int n = kx_behaviour_length(l);
    const T_KX_BEHAVIOUR_STEP* s = KX_BEHAVIOUR_TABLE[l].steps;
    // These two bounds are asserts because the code below indexes by n: s[n - 1] needs a list that
    // isn't empty, and the loops must stay inside the steps array. A failure ends the test,
    // leaving later lists unchecked.
    ASSERT_GE(n, 2);
    ASSERT_LE(n, KX_BEHAVIOUR_STEPS);
    EXPECT_EQ(s[0].code, 0);
    int markers = 0, actions_before = 0;
    bool seen_marker = false;
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(known_code(s[i].code)) << "step " << i << " code " << s[i].code;
      if (jump_code(s[i].code)) {
        // An argument equal to n would already land past the last step; in a list of six steps the
        // highest allowed target is 5.
        EXPECT_LT(s[i].arg, n) << "step " << i;
      }
      if (s[i].code == 24) {
        ++markers;
        seen_marker = true;
      }
      // Counts codes 51 to 53 only until the first 24. The shooter's list, 0 3:1 24 91 23 255,
      // meets its 24 at index 2 and so counts none.
      if (!seen_marker && s[i].code >= 51 && s[i].code <= 53) ++actions_before;
    }
    EXPECT_EQ(markers, 1);
    EXPECT_LE(actions_before, 4);
    // A list may close in three ways: with 255, with the jump code 22, or with 21. Anything else
    // at the end would let a reader run on into the unused slots.
    EXPECT_TRUE(s[n - 1].code == 255 || s[n - 1].code == 22 || s[n - 1].code == 21);
    for (int i = n; i < KX_BEHAVIOUR_STEPS; ++i) EXPECT_EQ(s[i].code, 0);
  }
}

TEST_F(KxCatalogueTest, DefaultControlRows) {
  T_GLYX_CTLMAP_ROW rows[KX_CONTROL_ROWS];
  kx_default_control_rows(rows);
  EXPECT_STREQ(rows[0].name, "Movement");
  EXPECT_EQ(rows[0].first, 20);
  EXPECT_EQ(rows[0].group, 1);
  EXPECT_EQ(rows[0].key[2], 2);
  EXPECT_EQ(rows[0].pad[2], 2);
  EXPECT_STREQ(rows[2].name, "Use Special");
  EXPECT_EQ(rows[2].first, 25);
  EXPECT_EQ(rows[2].key[0], 215);
  EXPECT_EQ(rows[2].key[2], 37);
  EXPECT_EQ(rows[2].pad[0], 17);
  EXPECT_EQ(rows[2].pad[1], -1);
  EXPECT_STREQ(rows[3].name, "Swap Weapons");
  EXPECT_EQ(rows[3].key[0], 26);
  EXPECT_EQ(rows[3].key[1], -1);
  EXPECT_EQ(rows[3].pad[0], 15);
  // Rows 2 and 3 hold -1 in a slot, so this also shows that the validity check accepts -1 there.
  for (int i = 0; i < KX_CONTROL_ROWS; ++i) EXPECT_TRUE(ctlmap_row_valid(rows[i])) << i;
}

TEST_F(KxCatalogueTest, LoadsTheResidentPagesAndReadsBeastData) {
  KxGameScope game;
  game->load_catalogue();
  // Stops here on a null page, since the lines below read through these pointers.
  for (T_GLYX_TEXTGRID* p : game->pages) ASSERT_NE(p, nullptr);
  // Lower bounds, so a page file may grow without breaking the test, but may not lose pages.
  EXPECT_GE(game->pages[KX_PAGE_GEAR]->page_count, 30);
  EXPECT_GE(game->pages[KX_PAGE_COMBATITEMS]->page_count, 24);
  EXPECT_GE(game->pages[KX_PAGE_UPGRADES]->page_count, 22);
  EXPECT_GE(game->pages[KX_PAGE_POPUPS]->page_count, 3);

  int32_t code = 0;
  std::unique_ptr<T_GLYX_TEXTGRID> data(page_read_file(GLYX_BIN_DIR "/gxp/kx_beastdata.gxp", false, &code));
  ASSERT_EQ(code, 0);
  // The data page draws each lair-bred kind's glyph from its row.
  for (int k = 0; k < KX_BEAST_KINDS; ++k) {
    // Kind k has its glyph at (2, 2 + 2k): kind 0 at (2, 2), kind 5 at (2, 12). With the next
    // check, the game, the page and the table must all agree, so a glyph has to be changed in the
    // page and the table together.
    EXPECT_EQ(game->beast_glyphs[k], grid_get_char(data.get(), 2, 2 + 2 * k)) << k;
    EXPECT_EQ(game->beast_glyphs[k], KX_BEAST_KIND_TABLE[k].glyph) << KX_BEAST_KIND_TABLE[k].name;
  }
  // The two samples differ in both indexes and both coordinates, so swapped or shifted indexing
  // would read another cell.
  EXPECT_TRUE(util_colour_equal(game->beast_colours[0][3], grid_get_fg(data.get(), 17, 5), true));
  EXPECT_TRUE(util_colour_equal(game->beast_colours[3][5], grid_get_fg(data.get(), 29, 23), true));
  // A set drops duplicates, so its size reaches the number of kinds only if no two lair-bred kinds
  // share a glyph.
  std::set<int> glyphs(game->beast_glyphs, game->beast_glyphs + KX_BEAST_KINDS);
  EXPECT_EQ(glyphs.size(), size_t(KX_BEAST_KINDS));

  EXPECT_STREQ(game->gear_models[28].name, KX_GEAR_MODEL_TABLE[28].name);
  EXPECT_STREQ(game->cyborg_types[KX_CYBORG_AMBER].name, "Amber");
  EXPECT_EQ(std::memcmp(game->behaviour_lists, KX_BEHAVIOUR_TABLE.data(), sizeof game->behaviour_lists), 0);
  EXPECT_STREQ(game->control_rows[1].name, "Fire");
  EXPECT_EQ(game->control_rows[1].key[1], 75);
}

// A folder holding the pages named, copied from the build's page folder.
struct PageFolder {
  std::string path;
  // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer, here
  // templ's own. copy_file throws if a named page isn't in the build's folder.
  explicit PageFolder(std::initializer_list<const char*> names) {
    std::string templ = (std::filesystem::temp_directory_path() / "kx-pages-XXXXXX").string();
    path = mkdtemp(templ.data());
    for (const char* n : names)
      std::filesystem::copy_file(std::string(GLYX_BIN_DIR "/gxp/") + n + ".gxp", path + "/" + n + ".gxp");
  }
  ~PageFolder() { std::filesystem::remove_all(path); }
};

TEST_F(KxCatalogueTest, MissingPagesAreFatal27WithTheirBase) {
  struct Case {
    std::initializer_list<const char*> present;
    int detail;  // base + the reader's code for a missing file
  };
  // The reader's code for a missing file is taken from a real failed read, so the expected details
  // follow it if it changes. It must not be 0, or the details below would be the bare bases.
  int32_t missing_code = 0;
  delete page_read_file("/nonexistent/x.gxp", false, &missing_code);
  ASSERT_NE(missing_code, 0);
  // Each case leaves out a different page, and the base tells which load failed: nothing present
  // gives 1000, all but kx_popups of the six named gives 1500, and all six give 1100.
  const Case cases[] = {
      {{}, 1000 + missing_code},
      {{"kx_miscwindows", "kx_gear", "kx_combatitems", "kx_upgrades", "kx_bigmessages"}, 1500 + missing_code},
      {{"kx_miscwindows", "kx_gear", "kx_combatitems", "kx_upgrades", "kx_bigmessages", "kx_popups"},
       1100 + missing_code},
  };
  for (const Case& c : cases) {
    // Declared before the game, so the game is destroyed first and the folder is deleted after it.
    PageFolder folder(c.present);
    kx_set_page_folder(folder.path);
    KxGameScope game;  // unwinding frees what was loaded (sanitizer build)
    KxFatal f = kx_catch_fatal([&] { game->load_catalogue(); });
    EXPECT_EQ(f.number, ERROR_KX_PAGES);
    EXPECT_EQ(f.detail, c.detail);
  }
}

// Ignores its arguments and returns a newly allocated grid on each call, so no two pages share
// one. At 40 by 40 it covers the cells the tests above read glyphs and colours from, the farthest
// being (29, 23).
T_GLYX_TEXTGRID* tiny_page(const char*, bool, T_GLYX_PAGE_ERROR) {
  auto* g = new T_GLYX_TEXTGRID;
  g->create(40, 40, 1);
  grid_clear(g, 'a', colour_from_rgb_bytes(1, 2, 3), colour_from_rgb_bytes(0, 0, 0));
  return g;
}

TEST_F(KxCatalogueTest, InstalledLoaderReplacesTheFolder) {
  kx_set_page_loader(tiny_page);
  // The folder doesn't exist, so the load can succeed only if the installed function is used in
  // its place.
  kx_set_page_folder("/nonexistent");
  KxGameScope game;
  game->load_catalogue();
  EXPECT_EQ(game->pages[KX_PAGE_POPUPS]->width, 40);
  EXPECT_EQ(game->beast_glyphs[5], 'a');
  EXPECT_TRUE(util_colour_equal(game->beast_colours[2][1], colour_from_rgb_bytes(1, 2, 3), true));
}

}  // namespace
