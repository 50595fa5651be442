#pragma once
// The driver: runs one script command against a running game host and
// answers with one JSON object. Input takes the road a finger's does, hit
// testing included. Time is simulated: frames of 1/60 s, played as fast as
// they go, or no faster than the wall clock against a server that keeps its
// own time.
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine {
class GameHost;
class Node;
}  // namespace engine

namespace drive {

using Json = nlohmann::json;
inline constexpr double kFrame = 1.0 / 60.0;

// A command that cannot be done; its text is the answer's "error".
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(engine::GameHost& host) : host_(host) {}
  // Words of a command line; a "quoted text" is one word, kept with its
  // opening quote so that a TARGET tells text from #names.
  static std::vector<std::string> Tokenize(const std::string& line);
  // Runs one command; throws Failure.
  Json Run(const std::vector<std::string>& words);
  // Runs one line and answers it, failures included.
  Json Answer(const std::string& line);
  // Runs after every frame the driver plays (a server stepped on the same clock).
  void SetAfterFrame(std::function<void()> call) { after_frame_ = std::move(call); }
  // Each frame lasts at least its 1/60 s of real time (a server of its own
  // clock: its timers and the script's waits then agree).
  void SetRealTime(bool real_time) { real_time_ = real_time; }
  // Each frame lasts what it really took, with no wait between frames (a
  // benchmark); waits and time-outs then count real seconds too.
  void SetFreeRunning(bool free_running) { free_running_ = free_running; }
  // One frame while the script has no command for it.
  void Idle() { Step(); }
  // A command of the executable's own (one that needs the game's features);
  // it gets the command's words and throws Failure.
  using Command = std::function<Json(const std::vector<std::string>& words)>;
  void AddCommand(std::string name, Command run) { commands_[std::move(name)] = std::move(run); }
  // Lets the game run one frame; the seconds of game time it was given.
  double Step();
  // Wall-clock seconds the last frame took, the driver's own work aside.
  double LastFrameSeconds() const { return last_frame_seconds_; }
  // Shows a layout file alone on a canvas, in a scene named after the file.
  static void ShowLayout(engine::GameHost& host, const std::string& file);
  // Shows a layout file of the world (bodies, sprites, a camera) at the root
  // of a scene named after the file.
  static void ShowWorld(engine::GameHost& host, const std::string& file);

  engine::GameHost& Host() { return host_; }
  // The node's rectangle in window pixels.
  engine::Rect ScreenRect(engine::Node& node);
  // A finger's press and release on the node's centre, a frame each.
  Json TapNode(engine::Node& node);

 private:
  // The topmost drawn match, among the descendants of `within` when given.
  engine::Node* Find(const std::string& target, const engine::Node* within = nullptr);
  engine::Node& Reachable(const std::string& target);
  Json Wait(double seconds);
  Json Until(const std::string& target, double seconds);
  Json UntilScene(const std::string& name, double seconds);
  // Until a scene of that name is loaded, the active one or one added to it
  // (a match's map is added to the match scene).
  Json UntilLoaded(const std::string& name, double seconds);
  // Until nothing of the target shows: gone, hidden or scaled to nothing
  // (an overlay that ends, a popup scaled away).
  Json UntilGone(const std::string& target, double seconds);
  // Until the network client is ready on the master or the game server.
  Json UntilServer(const std::string& server, double seconds);
  Json Scene(const std::string& name);
  Json Tap(const std::string& target);
  Json TapInRow(const std::string& row, const std::string& target);
  Json Type(const std::string& target, const std::string& text);
  Json Clear(const std::string& target);
  Json Drag(const std::string& target, float dx, float dy);
  Json Wheel(const std::string& target, float steps);
  Json Touch(const std::vector<std::string>& words);
  Json Key(const std::vector<std::string>& words);
  Json Look();
  // Fails unless the drawn widgets of that #name are exactly `expected` many.
  Json Count(const std::string& target, const std::string& expected);
  Json Shot(const std::string& file);

  engine::GameHost& host_;
  std::function<void()> after_frame_;
  bool real_time_ = false;
  bool free_running_ = false;
  std::chrono::steady_clock::time_point next_frame_{};
  std::chrono::steady_clock::time_point last_frame_start_{};
  double last_frame_seconds_ = 0;
  std::map<std::string, Command> commands_;
};

}  // namespace drive
