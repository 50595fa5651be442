#pragma once
// A network-quality meter: every 5 s it sends an echo probe to the
// deployment's probe address and, once the reply comes (checked every 2 s),
// fills its image by the latency: full below 40 ms, 0.6 below 80 ms, 0.3
// beyond. A probe that never completes leaves the meter as it was and holds
// up the next one. It starts when the component first starts and stops for
// good when the component is disabled. Layout name: imgPercent.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class EchoProbe;
class Image;
}  // namespace engine

namespace framework {

class GetWifiSignal : public engine::Component {
 public:
  QC_COMPONENT(GetWifiSignal)
  using ProbeMaker = std::function<std::shared_ptr<engine::EchoProbe>(const std::string& address)>;

  void Bind(engine::Binder& binder) override;

  // The fill of a latency in ms.
  static float FillForLatency(int milliseconds);
  // How probes are made; the real echo unless set (by a test). Empty: real.
  static void SetProbeMaker(ProbeMaker maker);

  static constexpr double kCycleSeconds = 5;
  static constexpr double kCheckSeconds = 2;

 protected:
  void Start() override;

 private:
  engine::Routine Cycle();
  engine::Routine Measure(std::shared_ptr<engine::EchoProbe> probe);

  engine::Handle<engine::Image> imgPercent;
};

}  // namespace framework
