#include "framework/config/handshake.h"

#include "framework/config/client_language.h"
#include "framework/config/hard_ware.h"
#include "framework/config/server_data_config.h"
#include "framework/config/soft_ware.h"
#include "protocol/udt/udt_messages.h"

namespace framework {

GameProtocol::UDT::UDT0_Request HandshakeRequest() {
  GameProtocol::UDT::UDT0_Request request;
  request.Version = framework::ClientConfig::SoftWare::VERSION();
  request.Platform = framework::ClientConfig::HardWare::PLATFORM();
  request.Language = framework::ClientConfig::Language::LANG();
  request.DeviceID = framework::ClientConfig::HardWare::IMEI();
  return request;
}

void StoreServerSettings(const GameProtocol::UDT::UDT0_Response& answer, bool with_release) {
  using framework::ServerDataConfig;
  ServerDataConfig::LatestVersion = answer.LatestVersion.value_or("");
  ServerDataConfig::BundleUrl = answer.BundleUrl.value_or("");
  ServerDataConfig::RubyChangeNickname = answer.RubyChangNickname;
  ServerDataConfig::FeeGiveItem = answer.FeeGiveItem;
  ServerDataConfig::OnOffFunction = answer.OnOffFunction;
  ServerDataConfig::RateAndroidUrl = answer.RateAndroidUrl.value_or("");
  ServerDataConfig::RateAppStoreUrl = answer.RateAppStoreUrl.value_or("");
  ServerDataConfig::RateFacebookUrl = answer.RateFacebookUrl.value_or("");
  ServerDataConfig::FanpageFacebookUrl = answer.FanpageFacebookUrl.value_or("");
  if (with_release) ServerDataConfig::DateTimeRelease = answer.TimePublic.value_or("");
  if (with_release) ServerDataConfig::EventUrl = answer.EventUrl.value_or("");
  ServerDataConfig::FeeSellWeapon = answer.FeeSellWeapon;
  ServerDataConfig::FeeGiveCash = answer.FeeGiveCash;
  ServerDataConfig::FeeOtp = answer.FeeOtp;
  ServerDataConfig::MinLevelFriend = answer.MinLevelFriend;
}

}  // namespace framework
