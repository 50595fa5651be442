#pragma once
// A battery meter: every 300 s it fills its charge image by the device's
// battery level (0 to 1) and tints both images red at 0.2 and below, white
// above. A device that reports no battery gets one warning line and a meter
// that stops for good; so does a disable. Layout names: imgBattery (the
// case) and imgRemain (the charge).
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Image;
}

namespace framework {

class GetBatteryLevel : public engine::Component {
 public:
  QC_COMPONENT(GetBatteryLevel)

  static constexpr engine::Color NORMAL_BATTERY{1, 1, 1, 1};
  static constexpr engine::Color LOW_BATTERY{1, 0, 0, 1};
  static constexpr float kLowLevel = 0.2f;
  static constexpr double kReadSeconds = 300;

  void Bind(engine::Binder& binder) override;

  // Where the level comes from; the device's unless set (by a test). Empty:
  // the device's.
  static void SetLevelSource(std::function<float()> source);

 protected:
  void Start() override;

 private:
  engine::Routine Watch();

  engine::Handle<engine::Image> imgBattery, imgRemain;
};

}  // namespace framework
