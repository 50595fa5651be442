/*
 * Cycle makes a probe, awaits Measure on it and pauses before the next round, so a meter has one
 * probe out at a time. The probe maker is static and shared by all meters.
 */
#include "framework/ui/get_wifi_signal.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/echo_probe.h"
#include "engine/ui/image.h"
#include "framework/config/deployment_settings.h"

namespace framework {
namespace {

GetWifiSignal::ProbeMaker& Maker() {
  static GetWifiSignal::ProbeMaker maker;
  return maker;
}

std::shared_ptr<engine::EchoProbe> MakeProbe(const std::string& address) {
  if (Maker()) return Maker()(address);
  return std::make_shared<engine::EchoProbe>(address);
}

}  // namespace

void GetWifiSignal::Bind(engine::Binder& binder) { binder.Bind("imgPercent", imgPercent); }

float GetWifiSignal::FillForLatency(int milliseconds) {
  // The limits are exclusive: 39 ms fills the image, 40 gives 0.6 and 80 gives 0.3.
  if (milliseconds < 40) return 1.0f;
  if (milliseconds < 80) return 0.6f;
  return 0.3f;
}

void GetWifiSignal::SetProbeMaker(ProbeMaker maker) { Maker() = std::move(maker); }

void GetWifiSignal::Start() { StartRoutine(Cycle()); }

engine::Routine GetWifiSignal::Cycle() {
  while (GetNode().ActiveInHierarchy()) {
    // The measurement runs to its end before the next probe goes out.
    co_await Measure(MakeProbe(DeploymentSettings::Game().ProbeAddress()));
    // The pause follows the measurement: a reply found at the first 2 s check puts the next probe
    // about 7 s after the last.
    co_await engine::Seconds(kCycleSeconds);
  }
}

engine::Routine GetWifiSignal::Measure(std::shared_ptr<engine::EchoProbe> probe) {
  while (!probe->IsDone()) co_await engine::Seconds(kCheckSeconds);
  imgPercent->SetFillAmount(FillForLatency(probe->Time()));
}

}  // namespace framework
