#pragma once
// A debugging overlay: the smoothed frame rate and the room layer's latency,
// "fps:{0} | ping:{1}", in red across the bottom of the screen in a strip
// 4 % of the screen's height tall, with a font of that size. The frame time
// is smoothed by a tenth of each new frame's real time. Layout: on a node
// with a Label, under a canvas.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace framework {

class FPSDisplay : public engine::Component {
 public:
  QC_COMPONENT(FPSDisplay)

  void Bind(engine::Binder& binder) override;

  // The strip's height and font size for a screen `height` pixels tall.
  static int StripSize(int height);
  // The overlay's text for a smoothed frame time and a latency in ms; a
  // frame time of 0 (before the first frame) reads as 0 frames a second.
  static std::string Text(float delta_time, int ping_ms);
  // The room layer's latency in ms; 0 until one is set.
  static void SetPingSource(std::function<int()> source);

  // Probes `ip` once a second while the node is active, keeping the latency
  // in `_pingServer`.
  engine::Routine PingServer(std::string ip);
  static int32_t PingServerMs();

  float DeltaTime() const { return deltaTime; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  float deltaTime = 0;        // seconds, smoothed
  float placed_height_ = -1;  // the parent's height the strip was last placed for, design pixels
  engine::Handle<engine::Label> label_;
};

}  // namespace framework
