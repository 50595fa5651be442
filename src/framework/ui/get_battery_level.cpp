/*
 * Start launches a routine that takes a level from a replaceable static source or the device,
 * updates the two images and sleeps until the next reading.
 */
#include "framework/ui/get_battery_level.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/device.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"

namespace framework {
namespace {

std::function<float()>& Source() {
  static std::function<float()> source;
  return source;
}

// The source is looked up at each reading, so one set while a meter is running takes effect at its
// next reading.
float ReadLevel() { return Source() ? Source()() : engine::Device::BatteryLevel(); }

}  // namespace

void GetBatteryLevel::Bind(engine::Binder& binder) {
  binder.Bind("imgBattery", imgBattery).Bind("imgRemain", imgRemain);
}

void GetBatteryLevel::SetLevelSource(std::function<float()> source) { Source() = std::move(source); }

void GetBatteryLevel::Start() { StartRoutine(Watch()); }

engine::Routine GetBatteryLevel::Watch() {
  while (GetNode().ActiveInHierarchy()) {
    float level = ReadLevel();
    if (level < 0) {
      // A warning, not an error: a desktop without a battery is no fault.
      engine::Log::Warning("GetBatteryLevel", "Battery level is not available on this target platform!");
      co_return;
    }
    engine::Color colour = level <= kLowLevel ? LOW_BATTERY : NORMAL_BATTERY;
    imgBattery->SetColor(colour);
    imgRemain->SetColor(colour);
    imgRemain->SetFillAmount(level);
    // The node's active state and the level are both looked at again only after this wait, so a
    // change can take up to 300 s to show.
    co_await engine::Seconds(kReadSeconds);
  }
}

}  // namespace framework
