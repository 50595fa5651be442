/*
 * Blends each frame's unscaled time into a running average in Update, then writes the text in
 * LateUpdate, which also lays the label out again when the height it depends on has changed. The
 * latency in the text comes from a static source function shared by all instances. PingServer is a
 * separate loop with its own static result, read through PingServerMs.
 */
#include "framework/ui/fps_display.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/echo_probe.h"
#include "engine/ui/label.h"

namespace framework {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr engine::Color kRed{1, 0, 0, 1};

std::function<int()>& PingSource() {
  static std::function<int()> source;
  return source;
}

int32_t& PingServerValue() {
  static int32_t ping = 0;
  return ping;
}

}  // namespace

void FPSDisplay::Bind(engine::Binder& /*binder*/) {
  label_ = GetNode().GetComponent<engine::Label>();
  if (!label_) throw engine::LayoutError("FPSDisplay wants a label on its node");
}

// Integer arithmetic drops the fraction: 720 gives 28 and 1080 gives 43.
int FPSDisplay::StripSize(int height) { return height * 4 / 100; }

std::string FPSDisplay::Text(float delta_time, int ping_ms) {
  // nearbyint rounds halves to the even neighbour.
  double fps = delta_time > 0 ? std::nearbyint(1.0 / delta_time) : 0;
  return fmt::format("fps:{} | ping:{}", static_cast<int64_t>(fps), ping_ms);
}

void FPSDisplay::SetPingSource(std::function<int()> source) { PingSource() = std::move(source); }

int32_t FPSDisplay::PingServerMs() { return PingServerValue(); }

void FPSDisplay::Update() {
  float frame = engine::Clock::Current().UnscaledDeltaTime();
  // Moves a tenth of the way to the new frame: from 0.016 s, a single 0.116 s frame raises the
  // average only to 0.026 s.
  deltaTime += (frame - deltaTime) * kSmoothing;
}

void FPSDisplay::LateUpdate() {
  // The strip spans the bottom of the node's parent (the canvas, whose
  // height is the screen's in design pixels).
  engine::Node& node = GetNode();
  float height = node.Parent() != nullptr ? node.Parent()->LocalRect().height : node.LocalRect().height;
  // The initial -1 matches no real height, so the first pass places the strip; later passes do so
  // only after a change.
  if (height != placed_height_) {
    placed_height_ = height;
    auto strip = static_cast<float>(StripSize(static_cast<int>(height)));
    node.SetAnchors({0, 0}, {1, 0});
    node.SetPivot({0, 0});
    node.SetAnchoredPosition({0, 0});
    // The anchors span the parent's full width, so a width delta of 0 keeps the strip exactly that
    // wide.
    node.SetSizeDelta({0, strip});
    label_->SetSize(strip);
    label_->SetColor(kRed);
    label_->SetAlign(engine::Label::Align::Left, engine::Label::VerticalAlign::Top);
  }
  // The source is tested before the call because an empty std::function throws; without one the
  // text shows 0.
  label_->SetText(Text(deltaTime, PingSource() ? PingSource()() : 0));
}

engine::Routine FPSDisplay::PingServer(std::string ip) {
  while (GetNode().ActiveInHierarchy()) {
    auto probe = std::make_shared<engine::EchoProbe>(ip);
    while (!probe->IsDone()) co_await engine::NextFrame();
    PingServerValue() = probe->Time();
    // The second counts from the end of the probe, so a round lasts as long as the probe plus 1 s.
    co_await engine::Seconds(1);
  }
}

}  // namespace framework
