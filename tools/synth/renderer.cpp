#include "synth/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/envelope_shape.h"
#include "synth/filter.h"
#include "synth/oscillator.h"
#include "synth/recipe_error.h"

namespace synth {
namespace {

constexpr float kCeiling = 0.97f;         // the loudest sample an RMS target may reach
constexpr double kLongestRender = 600.0;  // seconds; a typo should not fill the memory

struct Placement {
  double start = 0.0;        // seconds
  double hold = 0.0;         // seconds
  double pitch_start = 0.0;  // Hz
  double pitch_end = 0.0;    // Hz
  uint32_t seed = 1;
};

// Adds one layer, played once, into `mix`. With `wrap_frames` set, samples
// past the end come round to the start, which is how a loop's tails ring on.
void AddLayer(const Layer& layer, const Placement& placement, int channels, size_t wrap_frames,
              std::vector<float>& mix) {
  EnvelopeShape envelope(layer.envelope, placement.hold);
  Oscillator oscillator(layer.wave, layer.duty, placement.seed);
  std::optional<Filter> low_pass, high_pass;
  if (layer.low_pass) low_pass.emplace(Filter::Kind::LowPass, *layer.low_pass);
  if (layer.high_pass) high_pass.emplace(Filter::Kind::HighPass, *layer.high_pass);

  double glide = layer.glide.value_or(envelope.Seconds());
  double sweep = placement.pitch_end / placement.pitch_start;
  double pitch = placement.pitch_start * std::pow(2.0, layer.detune / 1200.0);
  // Equal-power panning keeps a sound as loud wherever it sits.
  double angle = (layer.pan + 1.0) * std::numbers::pi / 4.0;
  double left = channels == 2 ? std::cos(angle) : 1.0;
  double right = std::sin(angle);

  size_t first = static_cast<size_t>(std::llround(placement.start * kSampleRate));
  size_t count = static_cast<size_t>(std::ceil(envelope.Seconds() * kSampleRate));
  size_t frames = mix.size() / channels;
  for (size_t index = 0; index < count; ++index) {
    double seconds = static_cast<double>(index) / kSampleRate;
    double frequency = pitch * std::pow(sweep, std::min(seconds / glide, 1.0));
    double value = oscillator.Next(frequency);
    if (low_pass) value = low_pass->Next(value);
    if (high_pass) value = high_pass->Next(value);
    value *= envelope.LevelAt(seconds) * layer.gain;
    size_t frame = first + index;
    if (wrap_frames > 0) frame %= wrap_frames;
    if (frame >= frames) break;
    mix[frame * channels] += static_cast<float>(value * left);
    if (channels == 2) mix[frame * channels + 1] += static_cast<float>(value * right);
  }
}

void Normalise(const Recipe& recipe, AudioBuffer& buffer) {
  float measured = recipe.loudness.measure == Loudness::Measure::Peak ? buffer.Peak() : buffer.Rms();
  if (measured <= 0.0f) throw RecipeError(recipe.file, 0, "the recipe renders silence");
  float gain = static_cast<float>(std::pow(10.0, recipe.loudness.decibels / 20.0)) / measured;
  float peak = buffer.Peak() * gain;
  if (peak > kCeiling) gain *= kCeiling / peak;
  for (float& sample : buffer.samples) sample *= gain;
}

uint32_t Seed(int line, size_t note) {
  return static_cast<uint32_t>(line) * 2654435761u + static_cast<uint32_t>(note) * 40503u + 1u;
}

void CheckLength(const Recipe& recipe, double seconds) {
  if (seconds > kLongestRender) {
    throw RecipeError(recipe.file, 0,
                      fmt::format("it would last {:.0f} s, longer than {:.0f} s", seconds, kLongestRender));
  }
}

}  // namespace

AudioBuffer Render(const Recipe& recipe) {
  AudioBuffer buffer;
  buffer.channels = recipe.channels;
  if (recipe.kind == Recipe::Kind::Sound) {
    double seconds = 0.0;
    for (const auto& layer : recipe.layers) {
      EnvelopeShape envelope(layer.envelope,
                             layer.hold.value_or(layer.envelope.attack + layer.envelope.decay));
      seconds = std::max(seconds, layer.start + envelope.Seconds());
    }
    CheckLength(recipe, seconds);
    // The small allowance keeps 0.3 s from rounding up to one frame more.
    buffer.samples.assign(static_cast<size_t>(std::ceil(seconds * kSampleRate - 1e-6)) * buffer.channels,
                          0.0f);
    for (const auto& layer : recipe.layers) {
      Placement placement{layer.start, layer.hold.value_or(layer.envelope.attack + layer.envelope.decay),
                          layer.pitch_start, layer.pitch_end, Seed(layer.line, 0)};
      AddLayer(layer, placement, buffer.channels, 0, buffer.samples);
    }
  } else {
    CheckLength(recipe, recipe.LoopSeconds());
    size_t frames = static_cast<size_t>(std::llround(recipe.LoopSeconds() * kSampleRate));
    buffer.samples.assign(frames * buffer.channels, 0.0f);
    for (const auto& voice : recipe.voices) {
      for (size_t index = 0; index < voice.notes.size(); ++index) {
        const Note& note = voice.notes[index];
        for (const auto& layer : voice.layers) {
          Placement placement{note.start, note.length, layer.pitch_start, layer.pitch_end,
                              Seed(layer.line, index)};
          if (note.frequency > 0.0) {
            // A played note keeps the layer's sweep as a ratio.
            placement.pitch_start = note.frequency;
            placement.pitch_end = note.frequency * layer.pitch_end / layer.pitch_start;
          }
          AddLayer(layer, placement, buffer.channels, frames, buffer.samples);
        }
      }
    }
  }
  Normalise(recipe, buffer);
  return buffer;
}

}  // namespace synth
