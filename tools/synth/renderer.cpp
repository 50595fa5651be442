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
constexpr size_t kSweepStride = 16;       // samples between two cut-offs of a sweep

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
  constexpr double kTurn = 2.0 * std::numbers::pi;
  for (size_t index = 0; index < count; ++index) {
    double seconds = static_cast<double>(index) / kSampleRate;
    double progress = std::min(seconds / glide, 1.0);
    double frequency = pitch * std::pow(sweep, progress);
    if (layer.vibrato)
      frequency *=
          std::pow(2.0, layer.vibrato->depth * std::sin(kTurn * layer.vibrato->rate * seconds) / 1200.0);
    // A swept cut-off follows the pitch's curve; new coefficients every
    // few samples are smooth enough and keep long sweeps cheap.
    if (index % kSweepStride == 0) {
      if (low_pass && layer.low_pass_end)
        low_pass->SetCutoff(*layer.low_pass * std::pow(*layer.low_pass_end / *layer.low_pass, progress));
      if (high_pass && layer.high_pass_end)
        high_pass->SetCutoff(*layer.high_pass * std::pow(*layer.high_pass_end / *layer.high_pass, progress));
    }
    double value = oscillator.Next(frequency);
    if (low_pass) value = low_pass->Next(value);
    if (high_pass) value = high_pass->Next(value);
    value *= envelope.LevelAt(seconds) * layer.gain;
    // The swing starts at full level, so a tremolo never mutes a layer's attack.
    if (layer.tremolo)
      value *= 1.0 - layer.tremolo->depth * 0.5 * (1.0 - std::cos(kTurn * layer.tremolo->rate * seconds));
    size_t frame = first + index;
    if (wrap_frames > 0) frame %= wrap_frames;
    if (frame >= frames) break;
    mix[frame * channels] += static_cast<float>(value * left);
    if (channels == 2) mix[frame * channels + 1] += static_cast<float>(value * right);
  }
}

// Halves the rate: a windowed-sinc low-pass below the new rate's limit, read
// at every other frame. A loop is filtered round its seam, so that it still
// joins without a click.
void HalveRate(AudioBuffer& buffer, bool loop) {
  constexpr int kTaps = 95;            // odd, so the filter is centred on a frame
  constexpr double kCutoff = 10000.0;  // Hz, under 11025 with room for the slope
  static const std::vector<double> kernel = [] {
    std::vector<double> taps(kTaps);
    double sum = 0.0;
    for (int index = 0; index < kTaps; ++index) {
      double offset = index - (kTaps - 1) / 2.0;
      double fraction = 2.0 * kCutoff / kSampleRate;
      double sinc = offset == 0.0
                        ? fraction
                        : std::sin(std::numbers::pi * fraction * offset) / (std::numbers::pi * offset);
      double turn = 2.0 * std::numbers::pi * index / (kTaps - 1);
      taps[index] = sinc * (0.42 - 0.5 * std::cos(turn) + 0.08 * std::cos(2.0 * turn));  // Blackman
      sum += taps[index];
    }
    for (double& tap : taps) tap /= sum;
    return taps;
  }();
  const auto frames = static_cast<std::ptrdiff_t>(buffer.Frames());
  const int channels = buffer.channels;
  std::vector<float> halved(static_cast<size_t>((frames + 1) / 2) * channels, 0.0f);
  for (std::ptrdiff_t out = 0; out * 2 < frames; ++out) {
    for (int channel = 0; channel < channels; ++channel) {
      double sum = 0.0;
      for (int index = 0; index < kTaps; ++index) {
        std::ptrdiff_t frame = out * 2 + index - (kTaps - 1) / 2;
        if (loop) {
          frame = ((frame % frames) + frames) % frames;
        } else if (frame < 0 || frame >= frames) {
          continue;
        }
        sum += kernel[index] * buffer.samples[static_cast<size_t>(frame * channels + channel)];
      }
      halved[static_cast<size_t>(out * channels + channel)] = static_cast<float>(sum);
    }
  }
  buffer.samples = std::move(halved);
  buffer.rate = kHalfSampleRate;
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
  if (recipe.rate == kHalfSampleRate) HalveRate(buffer, recipe.kind == Recipe::Kind::Music);
  Normalise(recipe, buffer);
  return buffer;
}

}  // namespace synth
