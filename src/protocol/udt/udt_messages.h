/*
 * Declares two request and response pairs, each bound to one opcode and run code: 215 with "UDT0"
 * and 116 with "UDT1". QC_FIELDS ties each member to a numeric key, and both ends of the
 * connection must agree on that key.
 */
#pragma once
// The version handshake, first on every connection, with the server-side
// settings in its answer (every key optional), and the language switch.
#include "network/wire/message_base.h"

namespace GameProtocol::UDT {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct UDT0_Request : RequestBase {
  QC_MESSAGE(UDT0_Request, RequestBase, 215, "UDT0")
  wire::Text Version;
  wire::Text Platform;
  wire::Text Language;
  wire::Text DeviceID;
  // A key has meaning only within its message: 10 is the client's Version here and LatestVersion
  // in the answer.
  QC_FIELDS(QC_F(10, Version), QC_F(11, Platform), QC_F(14, Language), QC_F(12, DeviceID))
};

struct UDT0_Response : ResponseBase {
  QC_MESSAGE(UDT0_Response, ResponseBase, 215, "UDT0")
  wire::Text LatestVersion;
  wire::Text BundleUrl;
  std::int64_t RubyChangNickname = 0;
  float FeeGiveItem = 0;
  // Test single bits with a mask, not the whole value: 5 is binary 101, so bits 0 and 2 are set.
  std::int32_t OnOffFunction = 0;  // feature switch bits
  wire::Text RateAndroidUrl;
  wire::Text RateAppStoreUrl;
  wire::Text RateFacebookUrl;
  wire::Text FanpageFacebookUrl;
  wire::Text TimePublic;
  wire::Text EventUrl;
  float FeeSellWeapon = 0;
  float FeeGiveCash = 0;
  float FeeOtp = 0;
  std::int32_t MinLevelFriend = 0;
  wire::Array<std::string> StrPackage;
  QC_FIELDS(QC_F(10, LatestVersion), QC_F(13, BundleUrl), QC_F(16, RubyChangNickname), QC_F(17, FeeGiveItem),
            QC_F(18, OnOffFunction), QC_F(19, RateAndroidUrl), QC_F(20, RateAppStoreUrl),
            QC_F(21, RateFacebookUrl), QC_F(22, FanpageFacebookUrl), QC_F(23, TimePublic), QC_F(24, EventUrl),
            QC_F(25, FeeSellWeapon), QC_F(26, FeeGiveCash), QC_F(27, FeeOtp), QC_F(28, MinLevelFriend),
            QC_F(29, StrPackage))
};

struct UDT1_Language_Request : RequestBase {
  QC_MESSAGE(UDT1_Language_Request, RequestBase, 116, "UDT1")
  wire::Text Language;
  // Language keeps the key it has in UDT0_Request, 14.
  QC_FIELDS(QC_F(14, Language))
};

struct UDT1_Language_Response : ResponseBase {
  QC_MESSAGE(UDT1_Language_Response, ResponseBase, 116, "UDT1")
};

}  // namespace GameProtocol::UDT
