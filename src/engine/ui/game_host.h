#pragma once
// Runs the engine on a window, or off screen for the driver and tests: SDL
// set-up, the runtime, drawing, and input from the window's events. Each
// frame: events in, one runtime step, layout, draw. A minimised window is
// stepped but not drawn.
#include <memory>
#include <string>

#include "engine/input/finger_ids.h"
#include "engine/scene/math.h"
#include "engine/services/subscription.h"

namespace engine {

class Runtime;
class Renderer;
class Display;
class EventSystem;

struct HostOptions {
  std::string title = "Quill Crest";
  bool window = true;  // false: off screen, no display needed
  int width = 1280, height = 720;
  bool vsync = true;
  std::string asset_root;  // default: the assets folder beside the executable
  std::string profile;     // the player's folder; default under the XDG data folder
};

class GameHost {
 public:
  explicit GameHost(HostOptions options);
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;
  ~GameHost();

  // Sets up SDL, the window (or surface) and the runtime. On failure returns
  // false with a one-line reason (no display, for one).
  bool Open(std::string* error);
  // One frame of `seconds` (window events are read first when there is a window).
  void Frame(double seconds);
  // Frames in real time until the game quits; returns the exit code.
  int Run();

  Runtime& GetRuntime() { return *runtime_; }
  Renderer& GetRenderer() { return *renderer_; }
  Display& GetDisplay() { return *display_; }
  EventSystem& Events() { return *events_; }

 private:
  void PumpEvents();
  HostOptions options_;
  void* window_ = nullptr;
  bool minimised_ = false;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<EventSystem> events_;
  FingerIds fingers_;              // the system's finger ids to our pointer ids
  Subscription language_changes_;  // texts sized by their content lay out again
};

}  // namespace engine
