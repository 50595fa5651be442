/*
 * Pins the numeric codes of the room layer. Most are checked by static_assert, so a changed value
 * stops the build; the last two, an enum cast and a text constant, are checked when the test runs.
 */
#include <gtest/gtest.h>

#include "network/room/class_define.h"
#include "network/room/error_code.h"
#include "network/room/event_code.h"
#include "network/room/operation_code.h"
#include "network/room/parameter_code.h"
#include "network/room/room_code_tables.h"
#include "network/room/room_events.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/udt/udt_messages.h"

namespace {

namespace Peer = Tarvic::LoadBalancingPeer;

// Names that share one value are all members of their table, and the tables
// agree with the messages' own opcodes.
TEST(RoomCodeTables, NameTheBytesTheMessagesUse) {
  // Two names may share one value here, so a switch over these constants cannot have a case for
  // both.
  static_assert(Peer::ParameterCode::IsComingBack == Peer::ParameterCode::IsInactive);
  static_assert(Peer::ParameterCode::CustomEventContent == Peer::ParameterCode::Data);
  static_assert(Peer::EventCode::PropertiesChanged == Peer::EventCode::SetProperties);
  static_assert(Peer::ErrorCode::InvalidOperationCode == Peer::ErrorCode::InvalidOperation);
  // Compares with the opcode the message type itself carries, so neither side can be renumbered
  // alone.
  static_assert(Peer::OperationCode::Config == GameProtocol::UDT::UDT0_Request::kOpCode);
  static_assert(Peer::OperationCode::Authenticate == GameProtocol::ATH::ATH0_Request::kOpCode);
  static_assert(Peer::ClassDefine::CharacterRequest == 33);
  static_assert(Peer::LoadBalancingPeer::RoomOptionBit::DeleteNullProps == 16);
  static_assert(Tarvic::QelEvent::UpdateCharacterProperties == 215);
  EXPECT_EQ(static_cast<int>(Tarvic::TarvicNetworkingMessage::OnOwnershipTransfered), 28);
  EXPECT_EQ(Tarvic::QelPlayerScores::PlayerScoreProp, "score");
}

}  // namespace
