/*
 * Adds the platform components to the given registry, which has to happen before a layout or clone
 * that uses one of them is built.
 */
#include "framework/platform/register_platform_components.h"

#include "engine/scene/component_registry.h"
#include "framework/platform/facebook_helper.h"
#include "framework/platform/one_signal_manager.h"
#include "framework/platform/viber_email_android.h"

namespace framework {

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
  registry.Add<Vantor::Utilities::Facebook::FacebookHelper>();
  registry.Add<OneSignalManager>();
  registry.Add<ViberEmailAndroid>();
}

}  // namespace framework
