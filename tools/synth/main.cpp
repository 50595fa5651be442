// qc-synth RECIPE OUTPUT.ogg|OUTPUT.wav: renders one sound recipe, written as
// Ogg Vorbis or 16-bit PCM by the output's extension. Used by the asset step;
// a broken recipe fails the build with its file and line.
#include <cstdio>
#include <exception>
#include <string_view>

#include "synth/ogg_writer.h"
#include "synth/recipe_error.h"
#include "synth/recipe_parser.h"
#include "synth/renderer.h"
#include "synth/wav_writer.h"

int main(int argc, char** argv) {
  std::string_view output = argc == 3 ? argv[2] : "";
  bool ogg = output.ends_with(".ogg"), wav = output.ends_with(".wav");
  if (argc != 3 || (!ogg && !wav)) {
    std::fprintf(stderr, "usage: qc-synth RECIPE OUTPUT.ogg|OUTPUT.wav\n");
    return 2;
  }
  try {
    auto sound = synth::Render(synth::LoadRecipe(argv[1]));
    if (ogg) {
      synth::WriteOgg(sound, argv[2]);
    } else {
      synth::WriteWav(sound, argv[2]);
    }
  } catch (const synth::RecipeError& error) {
    if (error.Line() > 0) {
      std::fprintf(stderr, "%s:%d: error: %s\n", error.File().c_str(), error.Line(), error.Message().c_str());
    } else {
      std::fprintf(stderr, "%s: error: %s\n", error.File().c_str(), error.Message().c_str());
    }
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: error: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
