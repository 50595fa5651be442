#pragma once
// A seeded monkey: taps, drags, types and presses keys at random on whatever
// screen shows, through the same roads as a script's commands. The longer it
// stays on one screen, the more it leans towards that screen's ways out and
// on (close, back, skip, play), so that a long run passes through every
// screen. It stops at the first error logged, at an input that takes too
// long (a hang), and on a screen it cannot leave.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver.h"

namespace engine {
class Node;
}

namespace drive {

struct MonkeyOptions {
  int inputs = 1000;
  std::uint32_t seed = 1;
  // Inputs on one screen, its ways out tried all along, before it counts as stuck.
  int stuck_after = 600;
  // Whether a logged error ends the run: off while a lying server is on,
  // whose lies the game refuses by logging them.
  bool errors_fail = true;
  // Wall-clock seconds one input may take before it counts as a hang.
  double hang_seconds = 20;
  // When set, the monkey now and then takes the lobby straight into a match
  // room (computer players in the other seats), where the server's pushes
  // are many; it answers false when the lobby cannot go (nobody signed in).
  std::function<bool()> enter_match;
};

class Monkey {
 public:
  Monkey(Driver& driver, MonkeyOptions options);
  // Plays the inputs; the answer says what it saw and, on a failure, the
  // input that found it and the ones before it.
  Json Run();

 private:
  struct Widget {
    engine::Node* node;
    std::string path;
    std::string text;
    double way_out;  // 0, or how strongly it leads out or on
  };
  std::vector<Widget> Pressable();
  // The scene and the parts of it that take presses: a popup over the lobby
  // is another screen than the lobby.
  std::string ScreenOf(const std::vector<Widget>& widgets);
  // One random input; its description for the trace.
  std::string Input(const std::vector<Widget>& widgets, int inputs_here, int inputs_in_scene);
  std::string TapWidget(const Widget& widget);
  std::string PressKey();
  std::string TypeText();
  std::string DragWidget(const Widget& widget);
  void Frames(int count);
  int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }
  bool Chance(double probability) { return std::uniform_real_distribution<>(0, 1)(random_) < probability; }

  Driver& driver_;
  MonkeyOptions options_;
  std::mt19937 random_;
  std::map<std::string, int> taps_;  // by screen and widget path
  std::map<std::string, int> scenes_;
  std::set<std::string> screens_;
};

}  // namespace drive
