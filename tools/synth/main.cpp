// qc-synth RECIPE OUTPUT.wav: renders one sound recipe. Used by the asset step;
// a broken recipe fails the build with its file and line.
#include <cstdio>
#include <exception>

#include "synth/recipe_error.h"
#include "synth/recipe_parser.h"
#include "synth/renderer.h"
#include "synth/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qc-synth RECIPE OUTPUT.wav\n");
    return 2;
  }
  try {
    synth::WriteWav(synth::Render(synth::LoadRecipe(argv[1])), argv[2]);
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
