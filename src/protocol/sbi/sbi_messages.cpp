/*
 * Supplies the definitions behind the SBI messages and records and gathers their descriptors into
 * one family. The headers declare each type with its numbers and fields, the QC_DEFINE lines here
 * define it, and CatalogueFamily then takes the address of what its Describe() returns. A type
 * added to the headers therefore needs two edits here: a define line and a catalogue entry.
 */
#include "protocol/sbi/sbi_messages.h"
#include "protocol/sbi/sbi_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::SBI {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.SBI";
}  // namespace

// Game's ToString works from QC_TEXT_FIELDS, not from the record list: Blind stands before
// TotalPlayer and MaxPlayer in the text but after them in the record. A field added to one list
// does not appear in the other.
QC_DEFINE_RECORD(Player)
QC_DEFINE_RECORD(GameMode)
QC_DEFINE_RECORD(Game)
std::string Game::ToString() const { return wire::RecordCodec<Game>::TextForm(*this, ","); }
// Opcode and run code together do not single out one type. SBI2_JoinRoomMaster_Response and
// SBI2_Response are both responses on 207 with "SBI2", yet key 11 is a 32-bit number in the first
// and a text in the second. Run code "SBI4" in turn spans opcodes 206 and 76.
QC_DEFINE_MESSAGE(SBI1_GetBlinds_Request)
QC_DEFINE_MESSAGE(SBI1_GetBlinds_Response)
QC_DEFINE_MESSAGE(SBI2_JoinRoomMaster_Request)
QC_DEFINE_MESSAGE(SBI2_JoinRoomMaster_Response)
QC_DEFINE_MESSAGE(SBI2_Response)
QC_DEFINE_MESSAGE(SBI2_Push)
QC_DEFINE_MESSAGE(SBI3_CreateRoomMaster_Request)
QC_DEFINE_MESSAGE(SBI3_CreateRoomMaster_Response)
QC_DEFINE_MESSAGE(SBI3_Push)
QC_DEFINE_MESSAGE(SBI4_Matching_Request)
QC_DEFINE_MESSAGE(SBI4_Matching_Response)
QC_DEFINE_MESSAGE(SBI4GameStatePush)
QC_DEFINE_MESSAGE(SBI5_Request)
QC_DEFINE_MESSAGE(SBI5_Response)
QC_DEFINE_MESSAGE(SBI6_StartGame_Request)
QC_DEFINE_MESSAGE(SBI6_StartGame_Response)
QC_DEFINE_MESSAGE(SBI7_GetRooms_Request)
QC_DEFINE_MESSAGE(SBI7_GetRooms_Response)
QC_DEFINE_MESSAGE(SBI8_Request)
QC_DEFINE_MESSAGE(SBI8_Response)
QC_DEFINE_MESSAGE(SBI8_Push)
QC_DEFINE_MESSAGE(SBI9_GameMode_Request)
QC_DEFINE_MESSAGE(SBI9_GameMode_Response)
QC_DEFINE_MESSAGE(SBI10_PlayerAction_Request)
QC_DEFINE_MESSAGE(SBI10_PlayerAction_Response)
QC_DEFINE_MESSAGE(SBI10_PlayerAction_Push)
}  // namespace GameProtocol::SBI

namespace GameProtocol::SBI {

// Built on the first call and shared by later ones; a function-local static is initialised once
// even when threads race to it.
const protocol::Family& CatalogueFamily() {
  // Messages fill the first list, records the second. The family receives addresses, so each
  // descriptor must live as long as the family does.
  static const protocol::Family family{"SBI",
                                       {&SBI1_GetBlinds_Request::Describe(),
                                        &SBI1_GetBlinds_Response::Describe(),
                                        &SBI2_JoinRoomMaster_Request::Describe(),
                                        &SBI2_JoinRoomMaster_Response::Describe(),
                                        &SBI2_Response::Describe(),
                                        &SBI2_Push::Describe(),
                                        &SBI3_CreateRoomMaster_Request::Describe(),
                                        &SBI3_CreateRoomMaster_Response::Describe(),
                                        &SBI3_Push::Describe(),
                                        &SBI4_Matching_Request::Describe(),
                                        &SBI4_Matching_Response::Describe(),
                                        &SBI4GameStatePush::Describe(),
                                        &SBI5_Request::Describe(),
                                        &SBI5_Response::Describe(),
                                        &SBI6_StartGame_Request::Describe(),
                                        &SBI6_StartGame_Response::Describe(),
                                        &SBI7_GetRooms_Request::Describe(),
                                        &SBI7_GetRooms_Response::Describe(),
                                        &SBI8_Request::Describe(),
                                        &SBI8_Response::Describe(),
                                        &SBI8_Push::Describe(),
                                        &SBI9_GameMode_Request::Describe(),
                                        &SBI9_GameMode_Response::Describe(),
                                        &SBI10_PlayerAction_Request::Describe(),
                                        &SBI10_PlayerAction_Response::Describe(),
                                        &SBI10_PlayerAction_Push::Describe()},
                                       {&Player::Describe(), &GameMode::Describe(), &Game::Describe()}};
  return family;
}

}  // namespace GameProtocol::SBI
