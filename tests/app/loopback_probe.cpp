// Every test of the game keeps its traffic on this machine: the signal meter
// of a layout under test probes loopback, not the deployment's address.
#include <memory>
#include <string>

#include "engine/services/echo_probe.h"
#include "framework/ui/get_wifi_signal.h"

namespace {

const bool kProbesLoopback = [] {
  framework::GetWifiSignal::SetProbeMaker(
      [](const std::string&) { return std::make_shared<engine::EchoProbe>("127.0.0.1"); });
  return true;
}();

}  // namespace
