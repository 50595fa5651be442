#pragma once
// Before a match, on the master server: game modes, matchmaking, creating
// and joining a waiting room, its players, leaving, and the hand-over to the
// game server. SBI3 and SBI4 answer in the shape of SBI2.
#include "network/wire/message_base.h"
#include "network/wire/vector.h"
#include "protocol/sbi/sbi_records.h"

namespace GameProtocol::SBI {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct SBI1_GetBlinds_Request : RequestBase {
  QC_MESSAGE(SBI1_GetBlinds_Request, RequestBase, 119, "SBI1")
};

struct SBI1_GetBlinds_Response : ResponseBase {
  QC_MESSAGE(SBI1_GetBlinds_Response, ResponseBase, 119, "SBI1")
  wire::Array<std::int32_t> Blinds;
  wire::Array<std::int32_t> MaxPlayers;
  QC_FIELDS(QC_F(12, Blinds), QC_F(23, MaxPlayers))
};

struct SBI2_JoinRoomMaster_Request : RequestBase {
  QC_MESSAGE(SBI2_JoinRoomMaster_Request, RequestBase, 207, "SBI2")
  std::int64_t RoomId = 0;
  wire::Text Password;      // the client sends the empty text
  std::int32_t TeamId = 0;  // when joining as a team
  QC_FIELDS(QC_F(11, RoomId), QC_F(22, Password), QC_F(41, TeamId))
};

struct SBI2_JoinRoomMaster_Response : ResponseBase {
  QC_MESSAGE(SBI2_JoinRoomMaster_Response, ResponseBase, 207, "SBI2")
  wire::Text Address;       // the game server; empty while the match is not ready
  std::int32_t GameId = 0;  // the match's room on the game server
  std::uint8_t JoinMode = 0;
  QC_FIELDS(QC_F(15, Address), QC_F(11, GameId), QC_F(14, JoinMode))
};

struct SBI2_Response : ResponseBase {
  QC_MESSAGE(SBI2_Response, ResponseBase, 207, "SBI2")
  wire::Text Address;
  wire::Text GameId;  // a text here
  QC_FIELDS(QC_F(15, Address), QC_F(11, GameId))
};

// A player joined the room.
struct SBI2_Push : PushBase {
  QC_MESSAGE(SBI2_Push, PushBase, 207, "SBI2")
  wire::Maybe<SBI::Player> Player;
  std::int32_t MaxPlayer = 0;
  std::int32_t TotalPlayer = 0;
  QC_FIELDS(QC_F(27, Player), QC_F(23, MaxPlayer), QC_F(33, TotalPlayer))
};

struct SBI3_CreateRoomMaster_Request : RequestBase {
  QC_MESSAGE(SBI3_CreateRoomMaster_Request, RequestBase, 208, "SBI3")
  std::int32_t Blind = 0;
  std::uint8_t JoinMode = 0;
  std::uint8_t MaxPlayer = 0;
  wire::Text Password;  // the client sends the empty text
  wire::Text RoomName;
  QC_FIELDS(QC_F(12, Blind), QC_F(14, JoinMode), QC_F(23, MaxPlayer), QC_F(22, Password), QC_F(30, RoomName))
};

struct SBI3_CreateRoomMaster_Response : SBI2_JoinRoomMaster_Response {
  QC_MESSAGE(SBI3_CreateRoomMaster_Response, SBI2_JoinRoomMaster_Response, 208, "SBI3")
};

// The match is ready on a game server.
struct SBI3_Push : PushBase {
  QC_MESSAGE(SBI3_Push, PushBase, 208, "SBI3")
  std::int32_t GameId = 0;
  wire::Text Address;
  QC_FIELDS(QC_F(10, GameId), QC_F(15, Address))
};

struct SBI4_Matching_Request : RequestBase {
  QC_MESSAGE(SBI4_Matching_Request, RequestBase, 206, "SBI4")
  std::uint8_t JoinMode = 0;
  std::uint8_t MaxPlayer = 0;
  std::int32_t TeamId = 0;  // when matching together with friends
  QC_FIELDS(QC_F(14, JoinMode), QC_F(23, MaxPlayer), QC_F(41, TeamId))
};

struct SBI4_Matching_Response : SBI2_JoinRoomMaster_Response {
  QC_MESSAGE(SBI4_Matching_Response, SBI2_JoinRoomMaster_Response, 206, "SBI4")
};

// Matchmaking state; run code "SBI4" on its own opcode.
struct SBI4GameStatePush : PushBase {
  QC_MESSAGE(SBI4GameStatePush, PushBase, 76, "SBI4")
  std::int32_t TimePrepare = 0;
  std::uint8_t GameState = 0;
  QC_FIELDS(QC_F(39, TimePrepare), QC_F(40, GameState))
};

struct SBI5_Request : RequestBase {
  QC_MESSAGE(SBI5_Request, RequestBase, 203, "SBI5")
};

struct SBI5_Response : ResponseBase {
  QC_MESSAGE(SBI5_Response, ResponseBase, 203, "SBI5")
  wire::Text MasterPlayer;  // the room master's nickname
  wire::Array<SBI::Player> Players;
  std::int32_t MaxPlayer = 0;
  std::int32_t Blind = 0;
  std::int32_t RoomId = 0;
  wire::Text RoomName;
  wire::Text Password;
  QC_FIELDS(QC_F(26, MasterPlayer), QC_F(27, Players), QC_F(23, MaxPlayer), QC_F(12, Blind), QC_F(11, RoomId),
            QC_F(30, RoomName), QC_F(22, Password))
};

struct SBI6_StartGame_Request : RequestBase {
  QC_MESSAGE(SBI6_StartGame_Request, RequestBase, 144, "SBI6")
};

struct SBI6_StartGame_Response : ResponseBase {
  QC_MESSAGE(SBI6_StartGame_Response, ResponseBase, 144, "SBI6")
};

struct SBI7_GetRooms_Request : RequestBase {
  QC_MESSAGE(SBI7_GetRooms_Request, RequestBase, 210, "SBI7")
  std::int32_t Blind = 0;
  std::uint8_t JoinMode = 0;
  QC_FIELDS(QC_F(12, Blind), QC_F(14, JoinMode))
};

struct SBI7_GetRooms_Response : ResponseBase {
  QC_MESSAGE(SBI7_GetRooms_Response, ResponseBase, 210, "SBI7")
  wire::Array<Game> Games;
  QC_FIELDS(QC_F(21, Games))
};

struct SBI8_Request : RequestBase {
  QC_MESSAGE(SBI8_Request, RequestBase, 139, "SBI8")
};

struct SBI8_Response : ResponseBase {
  QC_MESSAGE(SBI8_Response, ResponseBase, 139, "SBI8")
};

// A player left the room.
struct SBI8_Push : PushBase {
  QC_MESSAGE(SBI8_Push, PushBase, 139, "SBI8")
  std::int64_t UserId = 0;
  std::int32_t TotalPlayer = 0;
  wire::Text MasterPlayer;  // the room master afterwards
  QC_FIELDS(QC_F(29, UserId), QC_F(33, TotalPlayer), QC_F(26, MasterPlayer))
};

struct SBI9_GameMode_Request : RequestBase {
  QC_MESSAGE(SBI9_GameMode_Request, RequestBase, 103, "SBI9")
};

struct SBI9_GameMode_Response : ResponseBase {
  QC_MESSAGE(SBI9_GameMode_Response, ResponseBase, 103, "SBI9")
  wire::Array<GameMode> GameModes;
  std::int32_t Point = 0;  // the player's rank points
  std::int32_t MinPoint = 0;
  std::int32_t MaxPoint = 0;  // the band of the current rank
  wire::Text Rankname;
  std::uint8_t RankId = 0;
  QC_FIELDS(QC_F(34, GameModes), QC_F(42, Point), QC_F(46, MinPoint), QC_F(43, MaxPoint), QC_F(44, Rankname),
            QC_F(45, RankId))
};

struct SBI10_PlayerAction_Request : RequestBase {
  QC_MESSAGE(SBI10_PlayerAction_Request, RequestBase, 94, "SBI10")
  TarvicHive::Model::Vector Position;
  float DirectionView = 0;
  std::uint8_t Action = 0;
  std::uint8_t State = 0;
  QC_FIELDS(QC_F(35, Position), QC_F(36, DirectionView), QC_F(37, Action), QC_F(38, State))
};

struct SBI10_PlayerAction_Response : ResponseBase {
  QC_MESSAGE(SBI10_PlayerAction_Response, ResponseBase, 94, "SBI10")
};

// Another player's movement in the room scene.
struct SBI10_PlayerAction_Push : PushBase {
  QC_MESSAGE(SBI10_PlayerAction_Push, PushBase, 94, "SBI10")
  std::int64_t UserId = 0;
  TarvicHive::Model::Vector Position;
  float DirectionView = 0;
  std::uint8_t Action = 0;
  std::uint8_t State = 0;
  QC_FIELDS(QC_F(29, UserId), QC_F(35, Position), QC_F(36, DirectionView), QC_F(37, Action), QC_F(38, State))
};

}  // namespace GameProtocol::SBI
