// Sound recipes: the parser's messages for broken recipes and what the
// synthesiser makes of a few small ones.
#include "resources/tools/sound_recipe.h"
#include "resources/tools/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

std::vector<int16_t> render(const std::string& text) {
  std::vector<SOUND_RECIPE> r;
  std::string error;
  EXPECT_TRUE(recipe_parse(text, r, error)) << error;
  std::vector<int16_t> pcm;
  if (r.size() == 1) {
    EXPECT_TRUE(synth_render(r[0], pcm, error)) << error;
  }
  return pcm;
}

int peak(const std::vector<int16_t>& x, size_t from = 0, size_t to = SIZE_MAX) {
  int p = 0;
  for (size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::abs(static_cast<int>(x[i])));
  return p;
}

TEST(SoundRecipe, BrokenRecipesNameTheLineAndTheFault) {
  struct CASE {
    const char *text, *message;
  } cases[] = {
      {"sine pitch 440\n", "line 1: a layer before the first sound"},
      {"sound a\n  sine\n", "line 1: a sound needs a length"},
      {"sound a length 0.1\n", "line 1: a has no layers"},
      {"sound a length 0.1\n  sine pitch 440\nsound a length 0.2\n  sine\n", "line 3: two sounds are named a"},
      {"sound a length 0.1\n  sine pitch -3\n", "line 2: bad value for \"pitch\""},
      {"sound a length 0.1\n  square duty 1.5\n", "line 2: bad value for \"duty\""},
      {"sound a length 0.1\n  sine notes 440 660\n", "line 2: bad value for \"notes\""},
      {"sound a length 0.1\n  sine wobble 3\n", "line 2: unknown word \"wobble\""},
      {"sound a length 0.1 gain 2\n  sine\n", "line 1: bad \"gain\" in the sound line"},
      {"sound A length 0.1\n  sine\n", "line 1: a sound name is lower-case letters, digits and '_'"},
      {"sound a length 0.1\n  organ\n", "line 2: expected \"sound\" or a waveform"},
  };
  for (const CASE& c : cases) {
    std::vector<SOUND_RECIPE> r;
    std::string error;
    EXPECT_FALSE(recipe_parse(c.text, r, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(SoundRecipe, CommentsAndLayoutAreFree) {
  std::vector<SOUND_RECIPE> r;
  std::string error;
  ASSERT_TRUE(
      recipe_parse("# heading\nsound one length 0.2 loop # the reel\n\n   noise pitch 300 900 at 0.05\n"
                   "sound two length 0.1 gain 0.4\nsquare notes 440 0 660 each 0.03 duty 0.25\n",
                   r, error))
      << error;
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(r[0].loop);
  EXPECT_EQ(r[0].layers[0].wave, WAVE_NOISE);
  EXPECT_TRUE(r[0].layers[0].pitched);
  EXPECT_DOUBLE_EQ(r[0].layers[0].pitch1, 900);
  EXPECT_DOUBLE_EQ(r[0].layers[0].at, 0.05);
  EXPECT_DOUBLE_EQ(r[1].gain, 0.4);
  EXPECT_EQ(r[1].layers[0].notes, (std::vector<double>{440, 0, 660}));
  EXPECT_NEAR(r[1].layers[0].length, 0.09, 1e-12);  // the notes' own length
}

TEST(SoundSynth, PeakIsTheSoundsGainAndNothingClicks) {
  std::vector<int16_t> x = render("sound a length 0.1 gain 0.5\n  square pitch 300 attack 0.005\n");
  ASSERT_EQ(x.size(), 4410u);
  EXPECT_NEAR(peak(x), 0.5 * 32767, 2);
  EXPECT_EQ(x.front(), 0);
  EXPECT_LE(std::abs(x.back()), 50);
}

TEST(SoundSynth, LayersStartWhereTheySayAndTheLastNoteHolds) {
  // A note list shorter than its layer holds the last note to the end; a
  // rest is silent; `at` delays a layer.
  std::vector<int16_t> x = render("sound a length 0.3\n  sine notes 440 0 660 each 0.05 for 0.25 at 0.05\n");
  ASSERT_EQ(x.size(), 13230u);
  EXPECT_EQ(peak(x, 0, 2205), 0);           // before `at`
  EXPECT_GT(peak(x, 2205, 4410), 10000);    // the first note
  EXPECT_LE(peak(x, 4500, 6500), 1);        // the rest
  EXPECT_GT(peak(x, 11000, 13000), 10000);  // the last note, held
}

TEST(SoundSynth, LoopedSoundRunsOnIntoItsStart) {
  // 0.123 s of 100 Hz is not a whole number of cycles; the loop still
  // steps from its last frame to its first as from one frame to the next.
  std::vector<int16_t> x = render("sound a length 0.123 loop\n  sine pitch 100 attack 0 release 0\n");
  ASSERT_FALSE(x.empty());
  int widest = 0;
  for (size_t i = 1; i < x.size(); ++i) widest = std::max(widest, std::abs(x[i] - x[i - 1]));
  EXPECT_LE(std::abs(x.front() - x.back()), widest + 1);
  EXPECT_GT(std::abs(x.front()), 1000);  // not faded to silence
}

TEST(SoundSynth, NoiseIsFixedByTheSoundsName) {
  std::string layer = " length 0.05\n  noise release 0\n";
  std::vector<int16_t> a = render("sound a" + layer), again = render("sound a" + layer), b = render("sound b" + layer);
  EXPECT_EQ(a, again);
  EXPECT_NE(a, b);
}

}  // namespace
