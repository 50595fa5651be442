#pragma once
// The benchmark's runs of the real game in a window, without vsync, against
// a local server in another process: the in-game run that measures the
// floor, the lobby, its popups and a match, and the two start-up runs that
// a fresh process times (an empty window's first frame, the home screen).
#include <string>

#include "figures.h"

namespace bench {

struct RunOptions {
  int width = 1280, height = 720;
  double match_seconds = 30;  // of play measured in the match
  std::string server;         // HOST:PORT of the local server
};

// Plays the floor, the lobby with its popups and a match of four; fills in
// the frame, update, popup, traffic, bullet and memory figures. Throws
// std::runtime_error with what it was waiting for when the game did not get there.
void RunGame(const RunOptions& options, Figures& figures);

// The start-up runs, each in a fresh process of the benchmark: print
// "ready" on standard output once the first frame of an empty window is
// shown, or once the home screen takes input. Return the exit code.
int ShowEmptyWindow(const RunOptions& options);
int ShowHome(const RunOptions& options);

// A scene in the window on the game's simulated clock, seeded, for `frames`
// frames, its last frame saved as PNG as the window drew it: the same scene
// gives the same picture, so a drawing change can be compared before and
// after. Returns the exit code.
int SaveShot(const RunOptions& options, const std::string& scene, int frames, const std::string& file);

}  // namespace bench
