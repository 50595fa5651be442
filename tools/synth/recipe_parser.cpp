/*
 * Turns recipe text into a Recipe, or throws a RecipeError at the first mistake. Run takes the
 * text line by line, cuts the comment, splits words and hands them to ReadLine, which wants a
 * header first and then picks a reader by keyword and recipe kind. Order matters: the header's
 * tempo, bars and beats place the notes, and a voice must be declared before its notes. The value
 * readers build on one another, from Number through Ranged to Whole, Fraction, Pitch and Cutoffs,
 * so range errors share one wording. Finish makes the checks that need the whole recipe.
 */
#include "synth/recipe_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "synth/audio_buffer.h"
#include "synth/recipe_error.h"

namespace synth {
namespace {

constexpr double kHighestPitch = 20000.0;  // Hz; below half the sample rate
constexpr double kLongestSeconds = 600.0;  // a guard against typos such as hold=1000

// The words are views into `text`, so they last only as long as it does. Any whitespace separates
// them, including the carriage return that getline leaves on a line ending in CRLF.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // Trailing whitespace brings `end` and `at` together at the end of the text; without this test
    // it would add an empty word.
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A comment starts with a `#` that begins a word; inside a word it is a sharp (C#5).
size_t CommentStart(std::string_view line) {
  for (size_t at = 0; at < line.size(); ++at)
    if (line[at] == '#' && (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1])))) return at;
  return line.size();
}

class Parser {
 public:
  Parser(std::string_view text, const std::string& file) : text_(text) { recipe_.file = file; }

  // Good for one call, since it moves the finished recipe out of the parser.
  Recipe Run() {
    std::istringstream lines{std::string(text_)};
    std::string line;
    while (std::getline(lines, line)) {
      // Counted before blank and comment lines are skipped, so that messages match the line
      // numbers an editor shows.
      ++line_;
      std::string_view content = line;
      content = content.substr(0, CommentStart(content));
      auto words = SplitWords(content);
      if (words.empty()) continue;
      // `words` and `content` point into `line`, which the next getline overwrites. Whatever a
      // reader keeps beyond this call must be copied, as voice names are.
      ReadLine(words, content);
    }
    if (!header_seen_) Fail("the recipe is empty: it starts with `sound` or `music`");
    Finish();
    return std::move(recipe_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw RecipeError(recipe_.file, line_, message);
  }

  // `content` is the same line unsplit. Notes need it because their colon may touch its
  // neighbours, as in `lead:C4`, where splitting at spaces would hide it.
  void ReadLine(const std::vector<std::string_view>& words, std::string_view content) {
    std::string_view keyword = words.front();
    if (!header_seen_) {
      if (keyword == "sound") {
        recipe_.kind = Recipe::Kind::Sound;
      } else if (keyword == "music") {
        recipe_.kind = Recipe::Kind::Music;
      } else {
        Fail(fmt::format("expected `sound` or `music` first, found `{}`", keyword));
      }
      header_seen_ = true;
      ReadHeader({words.begin() + 1, words.end()});
      return;
    }
    bool music = recipe_.kind == Recipe::Kind::Music;
    if (keyword == "layer" && !music) {
      recipe_.layers.push_back(ReadLayer({words.begin() + 1, words.end()}, true));
    } else if (keyword == "voice" && music) {
      ReadVoice({words.begin() + 1, words.end()});
    } else if (keyword == "notes" && music) {
      ReadNotes(content);
    } else if (keyword == "sound" || keyword == "music") {
      Fail(fmt::format("a second `{}` header", keyword));
    } else {
      Fail(fmt::format("unknown line `{}` in a {}", keyword,
                       music ? "music recipe (voice, notes)" : "sound recipe (layer)"));
    }
  }

  // Splits at the first `=`. A word without one gets an empty value, which the number readers then
  // refuse, so a bare `gain` is an error and not a default.
  static std::pair<std::string_view, std::string_view> SplitSetting(std::string_view word) {
    auto equals = word.find('=');
    if (equals == std::string_view::npos) return {word, {}};
    return {word.substr(0, equals), word.substr(equals + 1)};
  }

  double Number(std::string_view key, std::string_view value) const {
    double number = 0.0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be used up, so `3s` fails although it starts with a number. from_chars
    // also reads `inf` and `nan`; the finite test stops them here, as a NaN would pass both
    // comparisons in Ranged.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
      Fail(fmt::format("`{}` wants a number, not `{}`", key, value));
    }
    return number;
  }

  double Ranged(std::string_view key, std::string_view value, double lowest, double highest) const {
    double number = Number(key, value);
    if (number < lowest || number > highest) {
      Fail(fmt::format("`{}` must be from {} to {}, not {}", key, lowest, highest, number));
    }
    return number;
  }

  int Whole(std::string_view key, std::string_view value, int lowest, int highest) const {
    // The range check comes before the cast, so the number is known to fit an int.
    double number = Ranged(key, value, lowest, highest);
    if (number != std::floor(number)) Fail(fmt::format("`{}` wants a whole number, not `{}`", key, value));
    return static_cast<int>(number);
  }

  // A fraction of a whole note such as 1/8, or a plain number of whole notes.
  double Fraction(std::string_view key, std::string_view value) const {
    auto slash = value.find('/');
    if (slash == std::string_view::npos) return Ranged(key, value, 1e-3, 64);
    // Both parts may have decimals, and `under` starts at 1, so there is no division by zero. 3/8
    // gives 0.375, and the smallest fraction is 1/256, so a step always moves forward.
    double over = Ranged(key, value.substr(0, slash), 1, 64);
    double under = Ranged(key, value.substr(slash + 1), 1, 256);
    return over / under;
  }

  double Pitch(std::string_view key, std::string_view value) const {
    // Note names skip the range check below because they cannot leave it: a single octave digit
    // keeps them between about 15 Hz (Cb0) and 16744 Hz (B#9).
    if (auto note = NoteFrequency(value)) return *note;
    // Catches a misspelt note such as `H4` before Number does, so that the message mentions notes
    // as well as Hz.
    if (value.empty() || !(std::isdigit(static_cast<unsigned char>(value.front())) || value.front() == '.')) {
      Fail(fmt::format("`{}` wants a frequency in Hz or a note such as A4, not `{}`", key, value));
    }
    // The lower limit also matters to the renderer, which divides the end pitch by the start
    // pitch.
    return Ranged(key, value, 1.0, kHighestPitch);
  }

  // HZ, or HZ>HZ for a sweep.
  std::pair<double, std::optional<double>> Cutoffs(std::string_view key, std::string_view value) const {
    auto arrow = value.find('>');
    // Without an arrow, substr takes the whole value. The limit of 10 Hz keeps the start above
    // zero, as the renderer raises the ratio of end to start to a power.
    double from = Ranged(key, value.substr(0, arrow), 10, kHighestPitch);
    if (arrow == std::string_view::npos) return {from, std::nullopt};
    return {from, Ranged(key, value.substr(arrow + 1), 10, kHighestPitch)};
  }

  // Empty parts are kept and counted: `0.1,,0.5,0.2` yields four parts, and the empty one then
  // fails as a number. The views point into `value`.
  std::vector<std::string_view> List(std::string_view key, std::string_view value, size_t count) const {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (true) {
      auto comma = value.find(',', at);
      parts.push_back(
          value.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
      if (comma == std::string_view::npos) break;
      at = comma + 1;
    }
    if (parts.size() != count) Fail(fmt::format("`{}` wants {} values separated by commas", key, count));
    return parts;
  }

  void ReadHeader(const std::vector<std::string_view>& settings) {
    bool music = recipe_.kind == Recipe::Kind::Music;
    bool has_tempo = false;
    for (auto word : settings) {
      auto [key, value] = SplitSetting(word);
      if (key == "peak") {
        // Peak and rms fill the same field, so when a header gives both, the later one counts.
        recipe_.loudness = {Loudness::Measure::Peak, Ranged(key, value, -60, 0)};
      } else if (key == "rms") {
        recipe_.loudness = {Loudness::Measure::Rms, Ranged(key, value, -60, 0)};
      } else if (key == "channels") {
        recipe_.channels = Whole(key, value, 1, 2);
      } else if (key == "rate") {
        recipe_.rate = Whole(key, value, 1, 1000000);
        if (recipe_.rate != kSampleRate && recipe_.rate != kHalfSampleRate)
          Fail(fmt::format("`rate` is {} or {}, not {}", kSampleRate, kHalfSampleRate, recipe_.rate));
      } else if (key == "tempo" && music) {
        recipe_.tempo = Ranged(key, value, 20, 400);
        has_tempo = true;
      } else if (key == "bars" && music) {
        recipe_.bars = Whole(key, value, 1, 256);
      } else if (key == "beats" && music) {
        recipe_.beats = Whole(key, value, 1, 16);
      } else {
        Fail(fmt::format("unknown setting `{}` for `{}`", key, music ? "music" : "sound"));
      }
    }
    // The tempo has a usable default, so only a flag can tell that it was left out. For bars, 0
    // can stand for unset because the setting starts at 1.
    if (music && (!has_tempo || recipe_.bars == 0)) Fail("`music` needs tempo= and bars=");
  }

  static std::optional<Wave> WaveNamed(std::string_view name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
  }

  // `placed` layers belong to a sound and take at= and hold=.
  Layer ReadLayer(const std::vector<std::string_view>& words, bool placed) {
    if (words.empty()) Fail("a layer needs a wave: sine, square, triangle, saw or noise");
    auto wave = WaveNamed(words.front());
    if (!wave) Fail(fmt::format("unknown wave `{}`: sine, square, triangle, saw or noise", words.front()));
    Layer layer;
    layer.wave = *wave;
    layer.line = line_;
    // Settings may come in any order, and a repeated one replaces the earlier value.
    for (size_t index = 1; index < words.size(); ++index) {
      auto [key, value] = SplitSetting(words[index]);
      if (key == "pitch") {
        auto arrow = value.find('>');
        layer.pitch_start = Pitch(key, value.substr(0, arrow));
        layer.pitch_end =
            arrow == std::string_view::npos ? layer.pitch_start : Pitch(key, value.substr(arrow + 1));
      } else if (key == "glide") {
        // The renderer divides by the glide time, so zero is not accepted.
        layer.glide = Ranged(key, value, 1e-4, kLongestSeconds);
      } else if (key == "adsr") {
        auto parts = List(key, value, 4);
        layer.envelope = {Ranged("attack", parts[0], 0, kLongestSeconds),
                          Ranged("decay", parts[1], 0, kLongestSeconds), Ranged("sustain", parts[2], 0, 1),
                          Ranged("release", parts[3], 0, kLongestSeconds)};
      } else if (key == "gain") {
        layer.gain = Ranged(key, value, 0, 16);
      } else if (key == "pan") {
        layer.pan = Ranged(key, value, -1, 1);
      } else if (key == "detune") {
        layer.detune = Ranged(key, value, -1200, 1200);
      } else if (key == "duty") {
        layer.duty = Ranged(key, value, 0.01, 0.99);
      } else if (key == "lowpass") {
        // Both halves are assigned together, so a later `lowpass=800` also clears the end of an
        // earlier sweep.
        std::tie(layer.low_pass, layer.low_pass_end) = Cutoffs(key, value);
      } else if (key == "highpass") {
        std::tie(layer.high_pass, layer.high_pass_end) = Cutoffs(key, value);
      } else if (key == "vibrato") {
        auto parts = List(key, value, 2);
        layer.vibrato =
            Wobble{Ranged("vibrato rate", parts[0], 0.1, 200), Ranged("vibrato depth", parts[1], 0, 1200)};
      } else if (key == "tremolo") {
        auto parts = List(key, value, 2);
        layer.tremolo =
            Wobble{Ranged("tremolo rate", parts[0], 0.1, 200), Ranged("tremolo depth", parts[1], 0, 1)};
      } else if (key == "at" && placed) {
        layer.start = Ranged(key, value, 0, kLongestSeconds);
      } else if (key == "hold" && placed) {
        layer.hold = Ranged(key, value, 0, kLongestSeconds);
      } else {
        Fail(fmt::format("unknown setting `{}` for a {}", key, placed ? "layer" : "voice"));
      }
    }
    return layer;
  }

  // The pointer leads into the voices vector and is good only until another voice is added.
  Voice* FindVoice(std::string_view name) {
    auto found = std::find_if(recipe_.voices.begin(), recipe_.voices.end(),
                              [&](const Voice& voice) { return voice.name == name; });
    return found == recipe_.voices.end() ? nullptr : &*found;
  }

  void ReadVoice(const std::vector<std::string_view>& words) {
    if (words.empty()) Fail("a voice needs a name and a wave");
    // A further `voice` line with a known name adds a layer to that voice, so `voice lead saw` and
    // then `voice lead square` sound together on each note. The pointer stays good through
    // ReadLayer, which does not touch the voices.
    Voice* voice = FindVoice(words.front());
    if (!voice) {
      recipe_.voices.push_back({std::string(words.front()), {}, {}});
      voice = &recipe_.voices.back();
    }
    voice->layers.push_back(ReadLayer({words.begin() + 1, words.end()}, false));
  }

  // notes NAME [bar=N] [step=1/8] [repeat=N] : tokens
  void ReadNotes(std::string_view content) {
    auto colon = content.find(':');
    if (colon == std::string_view::npos) Fail("a notes line is `notes VOICE [settings] : notes`");
    auto head = SplitWords(content.substr(0, colon));
    auto tokens = SplitWords(content.substr(colon + 1));
    if (head.size() < 2) Fail("a notes line names its voice");
    Voice* voice = FindVoice(head[1]);
    if (!voice) Fail(fmt::format("no voice `{}` (declare it with `voice` first)", head[1]));

    std::string name(head[1]);
    double step = 1.0 / 8.0;  // of a whole note
    int repeat = 1;
    // A line without bar= goes on where this voice's previous line stopped, and a voice's first
    // line starts at bar 0.
    double bar = next_bar_.count(name) ? next_bar_[name] : 0.0;
    for (size_t index = 2; index < head.size(); ++index) {
      auto [key, value] = SplitSetting(head[index]);
      if (key == "step") {
        step = Fraction(key, value);
      } else if (key == "bar") {
        // Recipes count bars from 1 and the grid from 0. With four beats a bar, bar=3 becomes 2
        // and starts at beat 8.
        bar = Whole(key, value, 1, recipe_.bars) - 1;
      } else if (key == "repeat") {
        repeat = Whole(key, value, 1, 256);
      } else {
        Fail(fmt::format("unknown setting `{}` for notes", key));
      }
    }
    // This holds whatever `beats` says, so a step of 1/8 is half a beat in a bar of three as well.
    const double step_beats = step * 4.0;  // a whole note is four beats
    if (tokens.empty()) Fail("a notes line without notes");

    double beat = bar * recipe_.beats;
    const double end_beat = static_cast<double>(recipe_.bars) * recipe_.beats;
    constexpr double kSlack = 1e-9;
    // Indexes, not pointers, because adding a note may move the vector's storage. Bar lines leave
    // the list alone, so a held note can cross them.
    std::vector<size_t> sounding_notes;  // indexes of the chord that a `-` extends
    for (int round = 0; round < repeat; ++round) {
      for (auto token : tokens) {
        if (token == "|") {
          double into_bar = std::fmod(beat, recipe_.beats);
          // Both sides need slack: twelve steps of a third of a beat may add up to just under 4,
          // where fmod gives almost a whole bar instead of almost zero. A bar line takes no time,
          // so `beat` stays put.
          if (into_bar > kSlack && recipe_.beats - into_bar > kSlack) {
            Fail(fmt::format("bar line {} beats into a bar", into_bar));
          }
          continue;
        }
        // The step's end is tested, not its start, so a note may finish exactly on the loop's end
        // but not beyond. Rests and holds count too.
        if (beat + step_beats > end_beat + kSlack)
          Fail(fmt::format("notes run past the last bar ({})", recipe_.bars));
        // At tempo 120 a beat lasts 0.5 s, so with a step of 1/8 a token at beat 8 starts at 4 s
        // and lasts 0.25 s.
        double seconds = beat * recipe_.BeatSeconds();
        double length = step_beats * recipe_.BeatSeconds();
        if (token == "-") {
          if (sounding_notes.empty()) Fail("`-` holds a note, but none is sounding");
          // Every note of the chord grows by one step: `C4+E4 - -` leaves two notes, each three
          // steps long.
          for (size_t note : sounding_notes) voice->notes[note].length += length;
        } else if (token == ".") {
          sounding_notes.clear();
        } else {
          sounding_notes.clear();
          size_t at = 0;
          // The `<=` lets a trailing plus through: `C4+` gives an empty last part, which is then
          // reported as not a note.
          while (at <= token.size()) {
            auto plus = token.find('+', at);
            auto part = token.substr(at, plus == std::string_view::npos ? std::string_view::npos : plus - at);
            double frequency = 0.0;
            // An `x` leaves the frequency at 0, which makes the renderer play each layer at its
            // own pitch.
            if (part != "x") {
              auto note = NoteFrequency(part);
              if (!note)
                Fail(fmt::format("`{}` is not a note (such as C4, F#3, Bb2), `x`, `-`, `.` or `|`", part));
              frequency = *note;
            }
            voice->notes.push_back({seconds, length, frequency});
            sounding_notes.push_back(voice->notes.size() - 1);
            if (plus == std::string_view::npos) break;
            at = plus + 1;
          }
        }
        // Advances once per token, so the notes of a chord share a start.
        beat += step_beats;
      }
    }
    // Stored in bars and possibly fractional: six half-beat tokens from the start of a four-beat
    // bar leave 0.75, and the voice's next line fills the last beat.
    next_bar_[name] = beat / recipe_.beats;
  }

  // Runs after the last line, so its messages carry that line's number. A voice without notes is
  // accepted as long as another one has some.
  void Finish() {
    if (recipe_.kind == Recipe::Kind::Sound && recipe_.layers.empty()) Fail("a sound without any layer");
    if (recipe_.kind == Recipe::Kind::Music) {
      if (recipe_.voices.empty()) Fail("music without any voice");
      bool any = std::any_of(recipe_.voices.begin(), recipe_.voices.end(),
                             [](const Voice& v) { return !v.notes.empty(); });
      if (!any) Fail("music without any notes");
    }
  }

  // A view only, so the caller's text must outlive the parser.
  std::string_view text_;
  Recipe recipe_;
  // Counts from 1 once reading starts. Each layer keeps a copy, from which the renderer derives
  // its noise seed.
  int line_ = 0;
  bool header_seen_ = false;
  std::map<std::string, double> next_bar_;  // where each voice's next notes line starts, in bars
};

}  // namespace

// Accepts a capital letter, one optional sharp or flat and a single octave digit, nothing else.
// The accidental may leave the octave: Cb4 is semitone -1 and comes out as B3.
std::optional<double> NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
  int semitone = kSemitones[name.front() - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // The length is compared first, so `A#`, which has no digit, is turned down before name[at]
  // would read past its end.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return std::nullopt;
  int octave = name[at] - '0';
  // A4 gives 12 * 5 + 9 = 69, the reference at 440 Hz. Bb2 gives 12 * 3 + 10 = 46, 23 semitones
  // lower, or about 116.5 Hz.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe ParseRecipe(std::string_view text, const std::string& file) { return Parser(text, file).Run(); }

Recipe LoadRecipe(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  if (!input) throw RecipeError(path, 0, "cannot open the file");
  std::stringstream content;
  content << input.rdbuf();
  return ParseRecipe(content.str(), path);
}

}  // namespace synth
