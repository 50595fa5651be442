/*
 * Names the signed 16-bit results an operation can return: 0 for success, small negative numbers
 * for general failures, and a block counting down from 32767 for specific ones. Since failures lie
 * on both sides of zero, success has to be tested against Ok and not by sign.
 */
#pragma once
// The library's return codes.
#include <cstdint>

namespace Tarvic::LoadBalancingPeer {

struct ErrorCode {
  static constexpr std::int16_t Ok = 0;
  static constexpr std::int16_t OperationNotAllowedInCurrentState = -3;
  static constexpr std::int16_t InvalidOperationCode = -2;
  // The same value as InvalidOperationCode, so the two cannot be told apart on receipt, nor both
  // be cases of one switch.
  static constexpr std::int16_t InvalidOperation = -2;
  static constexpr std::int16_t InternalServerError = -1;
  static constexpr std::int16_t InvalidAuthentication = 32767;
  static constexpr std::int16_t GameIdAlreadyExists = 32766;
  static constexpr std::int16_t GameFull = 32765;
  static constexpr std::int16_t GameClosed = 32764;
  static constexpr std::int16_t AlreadyMatched = 32763;
  static constexpr std::int16_t ServerFull = 32762;
  static constexpr std::int16_t UserBlocked = 32761;
  static constexpr std::int16_t NoRandomMatchFound = 32760;
  // The block has holes: 32759, 32754 and 32743 have no name here, so a lookup by number needs a
  // fallback.
  static constexpr std::int16_t GameDoesNotExist = 32758;
  static constexpr std::int16_t MaxCcuReached = 32757;
  static constexpr std::int16_t InvalidRegion = 32756;
  static constexpr std::int16_t CustomAuthenticationFailed = 32755;
  static constexpr std::int16_t AuthenticationTicketExpired = 32753;
  static constexpr std::int16_t PluginReportedError = 32752;
  static constexpr std::int16_t PluginMismatch = 32751;
  static constexpr std::int16_t JoinFailedPeerAlreadyJoined = 32750;
  static constexpr std::int16_t JoinFailedFoundInactiveJoiner = 32749;
  static constexpr std::int16_t JoinFailedWithRejoinerNotFound = 32748;
  static constexpr std::int16_t JoinFailedFoundExcludedUserId = 32747;
  static constexpr std::int16_t JoinFailedFoundActiveJoiner = 32746;
  static constexpr std::int16_t HttpLimitReached = 32745;
  static constexpr std::int16_t ExternalHttpCallFailed = 32744;
  static constexpr std::int16_t SlotError = 32742;
  static constexpr std::int16_t InvalidEncryptionParameters = 32741;
};

}  // namespace Tarvic::LoadBalancingPeer
