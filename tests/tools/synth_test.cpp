/*
 * Feeds recipe text to the parser and checks either the error it reports or the notes and layers
 * it reads, then renders recipes and measures the resulting samples. Most sound checks compare two
 * stretches of one buffer, or two buffers, because the renderer scales its output to a level and
 * absolute values would say little about a single effect. Roughness stands in for pitch and
 * brightness, Rms for loudness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "synth/recipe_error.h"
#include "synth/recipe_parser.h"
#include "synth/renderer.h"

namespace {

struct BrokenRecipe {
  const char* text;
  int line;
  const char* fragment;
};

TEST(RecipeParser, NamesTheFileAndLineOfEachMistake) {
  const BrokenRecipe cases[] = {
      {"", 0, "empty"},
      {"# only a comment\nlayer sine\n", 2, "expected `sound` or `music`"},
      {"sound\nlayer wobble\n", 2, "unknown wave `wobble`"},
      {"sound\n\nlayer sine pitch=loud\n", 3, "frequency in Hz or a note"},
      {"sound\nlayer sine adsr=0.1,0.1,0.5\n", 2, "4 values"},
      {"sound\nlayer sine adsr=0.1,0.1,1.5,0.1\n", 2, "`sustain` must be from 0 to 1"},
      {"sound peak=3\nlayer sine\n", 1, "`peak` must be from -60 to 0"},
      {"sound\nlayer sine gain=0.5x\n", 2, "wants a number"},
      {"sound\n", 1, "without any layer"},
      {"sound\nlayer sine\nsound\n", 3, "second `sound`"},
      {"music bars=2\n", 1, "needs tempo= and bars="},
      {"music tempo=120 bars=1\nvoice bass saw\nnotes lead : C4\n", 3, "no voice `lead`"},
      {"music tempo=120 bars=1\nvoice bass saw\nnotes bass : C4 H4\n", 3, "`H4` is not a note"},
      {"music tempo=120 bars=1\nvoice bass saw\nnotes bass step=1/4 : C4 C4 C4 C4 C4\n", 3,
       "past the last bar"},
      {"music tempo=120 bars=2\nvoice bass saw\nnotes bass step=1/4 : C4 C4 C4 | C4\n", 3, "bar line"},
      {"music tempo=120 bars=1\nvoice bass saw\nnotes bass : - C4\n", 3, "none is sounding"},
      {"music tempo=120 bars=1\nvoice bass saw\nlayer sine\n", 3, "unknown line `layer`"},
      {"sound rate=32000\nlayer sine\n", 1, "`rate` is 44100 or 22050"},
      {"sound\nlayer sine vibrato=6\n", 2, "2 values"},
      {"sound\nlayer sine tremolo=6,1.5\n", 2, "`tremolo depth` must be from 0 to 1"},
      {"sound\nlayer noise lowpass=200>fast\n", 2, "`lowpass` wants a number"},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.text);
    try {
      synth::ParseRecipe(broken.text, "sounds/ui/test.synth");
      // Reached only when no exception came. An exception of another type isn't caught here and
      // fails the test through gtest.
      ADD_FAILURE() << "parsed without error";
    } catch (const synth::RecipeError& error) {
      EXPECT_EQ(error.File(), "sounds/ui/test.synth");
      EXPECT_EQ(error.Line(), broken.line);
      EXPECT_NE(error.Message().find(broken.fragment), std::string::npos) << error.Message();
    }
  }
}

TEST(RecipeParser, ReadsNotesOnTheGrid) {
  auto recipe = synth::ParseRecipe(
      "music tempo=120 bars=2  # a beat is half a second\n"
      "voice pad saw\n"
      "notes pad step=1/4 : C4+E4 - . A4 |\n"
      "notes pad step=1/2 : x .\n",
      "test.synth");
  // At 120 beats a minute a beat lasts 0.5 s and a bar 2 s, so step=1/4 is 0.5 s. The chord starts
  // at 0 and `-` extends it to 1.0, `.` rests until 1.5, and A4 fills the last step. Each chord
  // tone is a note of its own, which makes A4 the third and `x` the fourth.
  const auto& notes = recipe.voices.at(0).notes;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[0].start, 0.0);
  EXPECT_DOUBLE_EQ(notes[0].length, 1.0);  // held for a second step
  EXPECT_DOUBLE_EQ(notes[1].length, 1.0);  // the whole chord is held
  EXPECT_NEAR(notes[2].frequency, 440.0, 1e-9);
  EXPECT_DOUBLE_EQ(notes[2].start, 1.5);
  EXPECT_DOUBLE_EQ(notes[3].start, 2.0);  // the next line goes on in the second bar
  // `x` is a hit without a pitch, stored as frequency 0.
  EXPECT_EQ(notes[3].frequency, 0.0);
  // Flats and sharps in equal temperament from A4 = 440: Bb2 is 23 semitones below it and F#3 is
  // 15 below.
  EXPECT_NEAR(*synth::NoteFrequency("Bb2"), 116.5409, 1e-3);
  EXPECT_NEAR(*synth::NoteFrequency("F#3"), 184.9972, 1e-3);
}

TEST(RecipeParser, ASharpInsideAWordIsANoteAndACommentStartsAWord) {
  // The `#` in C#5 and F#5 follows a letter and belongs to the note, while `#the` begins a word
  // and so starts a comment even without a space after it.
  auto recipe = synth::ParseRecipe("sound # a bell\nlayer sine pitch=C#5>F#5 #the top\n", "test.synth");
  ASSERT_EQ(recipe.layers.size(), 1u);
  EXPECT_NEAR(recipe.layers[0].pitch_start, 554.365, 1e-3);
  EXPECT_NEAR(recipe.layers[0].pitch_end, 739.989, 1e-3);
}

TEST(Renderer, ASoundLastsItsLayersAndMeetsItsPeakWithSoftEdges) {
  auto recipe = synth::ParseRecipe(
      "sound peak=-6\n"
      "layer square pitch=A4>A3 adsr=0,0.05,0.5,0.1 hold=0.2\n"
      "layer noise at=0.1 adsr=0.01,0.02,0,0.03 lowpass=2000 gain=0.3\n",
      "test.synth");
  auto buffer = synth::Render(recipe);
  EXPECT_EQ(buffer.channels, 1);
  // `hold` runs from the layer's start to its release, attack and decay included: 0.2 + 0.1 = 0.3
  // s. The noise layer starts at 0.1 and must not make the sound longer.
  EXPECT_NEAR(buffer.Seconds(), 0.3, 1.0 / synth::kSampleRate);
  // -6 dB is a peak of about 0.501.
  EXPECT_NEAR(buffer.Peak(), std::pow(10.0, -6.0 / 20.0), 1e-4);
  // A square wave with an attack of 0 would start at full swing and click, so the renderer has to
  // soften the edges itself.
  EXPECT_LT(std::fabs(buffer.samples.front()), 0.01f);
  EXPECT_LT(std::fabs(buffer.samples.back()), 0.01f);
}

TEST(Renderer, AMusicLoopIsExactlyItsBarsAndItsTailsWrapToTheStart) {
  auto recipe = synth::ParseRecipe(
      "music tempo=120 bars=1 channels=2 rms=-20\n"
      "voice bell sine pan=-1 adsr=0.001,0.1,0.5,1.0\n"
      "notes bell step=1/4 : . . . E5\n",
      "test.synth");
  // One bar at 120 is 2 s. E5 sounds from 1.5 to 2.0 and its release of 1.0 s would run to 3.0;
  // the loop keeps its length and that tail is mixed into the first second.
  auto buffer = synth::Render(recipe);
  EXPECT_EQ(buffer.channels, 2);
  EXPECT_EQ(buffer.Frames(), static_cast<size_t>(2.0 * synth::kSampleRate));
  // -20 dB is an RMS of 0.1.
  EXPECT_NEAR(buffer.Rms(), std::pow(10.0, -20.0 / 20.0), 1e-3);
  // The last note rings on past the loop's end, into its first samples, left only.
  float start_left = 0.0f, start_right = 0.0f;
  // Left is at even indexes and right at odd ones; with pan=-1 the right side must stay almost
  // silent.
  for (size_t frame = 0; frame < 2000; ++frame) {
    start_left = std::max(start_left, std::fabs(buffer.samples[frame * 2]));
    start_right = std::max(start_right, std::fabs(buffer.samples[frame * 2 + 1]));
  }
  EXPECT_GT(start_left, 0.05f);
  EXPECT_LT(start_right, 1e-3f);
}

// The mean size of the step from one sample to the next: how much high
// frequency a stretch holds.
double Roughness(const synth::AudioBuffer& buffer, double from, double to) {
  // Seconds become frame numbers that index the samples directly, so the times are right only for
  // a mono buffer.
  auto first = static_cast<size_t>(from * buffer.rate), last = static_cast<size_t>(to * buffer.rate);
  double sum = 0.0;
  for (size_t frame = first + 1; frame < last; ++frame)
    sum += std::fabs(buffer.samples[frame] - buffer.samples[frame - 1]);
  // A stretch of n frames has n - 1 steps, so it needs at least two frames or this divides by
  // zero.
  return sum / static_cast<double>(last - first - 1);
}

// The root mean square of a stretch, with the same mono indexing as Roughness; the stretch must
// hold at least one frame.
double Rms(const synth::AudioBuffer& buffer, double from, double to) {
  auto first = static_cast<size_t>(from * buffer.rate), last = static_cast<size_t>(to * buffer.rate);
  double sum = 0.0;
  for (size_t frame = first; frame < last; ++frame)
    sum += double(buffer.samples[frame]) * buffer.samples[frame];
  return std::sqrt(sum / static_cast<double>(last - first));
}

TEST(Renderer, TremoloSwingsTheLevelAndASweptFilterOpensUp) {
  auto swung = synth::Render(synth::ParseRecipe(
      "sound\nlayer sine pitch=440 adsr=0.001,0,1,0.01 hold=0.5 tremolo=5,1\n", "test.synth"));
  // Five swings a second: full at 0 and 0.2 s, silent at 0.1 s.
  EXPECT_GT(Rms(swung, 0.18, 0.22), 20 * Rms(swung, 0.09, 0.11));

  // Noise holds all frequencies, so the filter alone decides how rough it sounds. Both stretches
  // come from one buffer, so scaling to a peak cancels out of the ratio.
  auto opening = synth::Render(
      synth::ParseRecipe("sound\nlayer noise adsr=0.001,0,1,0.01 hold=1 lowpass=200>8000\n", "test.synth"));
  EXPECT_GT(Roughness(opening, 0.85, 0.95), 5 * Roughness(opening, 0.05, 0.15));

  // 1200 cents is an octave, so 440 Hz swings between 880 at 0.0625 s and 220 at 0.1875 s. A
  // sine's steps grow with its frequency, which makes the ratio nearly 4 around those two moments;
  // 3 leaves room for the width of the stretches.
  auto wavering = synth::Render(synth::ParseRecipe(
      "sound\nlayer sine pitch=440 adsr=0.001,0,1,0.01 hold=0.5 vibrato=4,1200\n", "test.synth"));
  // An octave up a sixteenth of a second in, an octave down three sixteenths in.
  EXPECT_GT(Roughness(wavering, 0.055, 0.07), 3 * Roughness(wavering, 0.18, 0.195));
}

TEST(Renderer, HalfRateKeepsTheLengthAndDropsWhatItCannotHold) {
  auto low = synth::Render(synth::ParseRecipe(
      "sound peak=-6 rate=22050\nlayer sine pitch=1000 adsr=0.001,0,1,0.01 hold=0.29\n", "test.synth"));
  EXPECT_EQ(low.rate, synth::kHalfSampleRate);
  EXPECT_NEAR(low.Seconds(), 0.3, 2.0 / synth::kHalfSampleRate);
  EXPECT_NEAR(low.Peak(), std::pow(10.0, -6.0 / 20.0), 1e-3);

  // A tone above the half rate's limit would fold back as a false note; it is
  // filtered away before the samples are dropped. Both tones are brought to
  // the same peak, so compare them before that: the high one is rendered beside
  // a low one of the same level.
  auto mixed =
      synth::Render(synth::ParseRecipe("sound peak=-6 rate=22050\n"
                                       "layer sine pitch=500 adsr=0.001,0,1,0.01 hold=0.29\n"
                                       "layer sine pitch=15000 adsr=0.001,0,1,0.01 hold=0.29\n",
                                       "test.synth"));
  auto alone = synth::Render(synth::ParseRecipe(
      "sound peak=-6 rate=22050\nlayer sine pitch=500 adsr=0.001,0,1,0.01 hold=0.29\n", "test.synth"));
  // The half rate holds up to 11025 Hz, so an unfiltered 15000 Hz tone would fold back to 7050.
  // The peak also has to be set after filtering: set before, it would leave the 500 Hz tone in
  // `mixed` at about half its level in `alone`, far more than 0.02 apart.
  double difference = 0.0;
  for (size_t index = 0; index < alone.samples.size(); ++index)
    difference = std::max(difference, double(std::fabs(mixed.samples[index] - alone.samples[index])));
  EXPECT_LT(difference, 0.02);

  auto loop =
      synth::Render(synth::ParseRecipe("music tempo=120 bars=1 rate=22050\nvoice bell sine "
                                       "adsr=0.001,0.1,0.5,1.0\nnotes bell step=1/4 : . . . E5\n",
                                       "test.synth"));
  // Two seconds at the halved rate; the wrapped tail must not add frames here either.
  EXPECT_EQ(loop.Frames(), static_cast<size_t>(2.0 * synth::kHalfSampleRate));
  EXPECT_GT(Rms(loop, 0.0, 0.05), 0.05);  // the last note still rings into the start
}

}  // namespace
