#include "framework/platform/social_sdk.h"

#include "framework/platform/unavailable_social_sdk.h"

namespace Vantor::Utilities::Facebook {
namespace {

std::unique_ptr<SocialSdk>& Slot() {
  static std::unique_ptr<SocialSdk> sdk;
  return sdk;
}

}  // namespace

void SocialSdk::ReportActivation() {
  if (IsInitialized()) {
    ActivateApp();
    return;
  }
  // Through Current(): the back end may have been replaced by the time the service has started.
  Init([] { Current().ActivateApp(); }, {});
}

SocialSdk& SocialSdk::Current() {
  if (!Slot()) Slot() = std::make_unique<UnavailableSocialSdk>();
  return *Slot();
}

void SocialSdk::SetCurrent(std::unique_ptr<SocialSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace Vantor::Utilities::Facebook
