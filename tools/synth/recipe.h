#pragma once
// A sound recipe as the parser reads it: what to play, not yet samples. A
// recipe is either a one-shot sound (layers placed in seconds) or a music loop
// (voices played by note lines on a grid of bars and beats).
#include <optional>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;
  double release = 0.05;
};

// A slow periodic swing of a layer's pitch (depth in cents) or of its
// loudness (depth from 0 to 1, the share taken away at the swing's bottom).
struct Wobble {
  double rate = 0.0;  // swings a second
  double depth = 0.0;
};

// One oscillator with its envelope and filters. In a sound it is placed by
// `start` and `hold`; in a music voice those come from the notes.
struct Layer {
  Wave wave = Wave::Sine;
  double pitch_start = 440.0;   // Hz
  double pitch_end = 440.0;     // Hz; equal to pitch_start when nothing sweeps
  std::optional<double> glide;  // seconds to reach pitch_end; the whole note when unset
  Envelope envelope;
  double gain = 1.0;                // linear
  double pan = 0.0;                 // -1 left to 1 right
  double detune = 0.0;              // cents, for thickening a layer against its twin
  double duty = 0.5;                // share of a square wave's period spent high
  std::optional<double> low_pass;   // cut-off in Hz
  std::optional<double> high_pass;  // cut-off in Hz
  // Cut-offs to sweep to, along the same curve and time as the pitch.
  std::optional<double> low_pass_end;
  std::optional<double> high_pass_end;
  std::optional<Wobble> vibrato;  // depth in cents
  std::optional<Wobble> tremolo;  // depth from 0 to 1
  double start = 0.0;             // seconds, sounds only
  std::optional<double> hold;     // seconds the note is held before release; attack + decay when unset
  int line = 0;                   // where the recipe wrote it, for messages
};

// One note (or hit) of a music voice, on the grid, already in seconds.
struct Note {
  double start = 0.0;      // seconds from the loop's start
  double length = 0.0;     // seconds held before release
  double frequency = 0.0;  // Hz; 0 plays the voice at its own pitch (a drum hit)
};

struct Voice {
  std::string name;
  std::vector<Layer> layers;  // all sound together for every note
  std::vector<Note> notes;
};

struct Loudness {
  enum class Measure { Peak, Rms };
  Measure measure = Measure::Peak;
  double decibels = -3.0;  // target relative to full scale
};

struct Recipe {
  enum class Kind { Sound, Music };
  std::string file;
  Kind kind = Kind::Sound;
  int channels = 1;
  // Hz of the file: 44100, or 22050 for a clip whose highs can go (half the
  // bytes; the render itself always runs at the full rate).
  int rate = 44100;
  Loudness loudness;
  std::vector<Layer> layers;  // sounds
  // Music: the loop is exactly bars * beats beats long; tails that ring past
  // its end are folded back onto its start so that it loops seamlessly.
  double tempo = 120.0;  // beats a minute
  int bars = 0;
  int beats = 4;  // a bar
  std::vector<Voice> voices;

  double BeatSeconds() const { return 60.0 / tempo; }
  double LoopSeconds() const { return bars * beats * BeatSeconds(); }
};

}  // namespace synth
