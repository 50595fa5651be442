#pragma once
// The records of rooms and matchmaking: a player in a waiting room, a
// playable game mode and a room of the room list.
#include "network/wire/record.h"

namespace GameProtocol::SBI {

struct Player {
  QC_RECORD(Player, 32)
  wire::Text Nickname;
  wire::Text Avatar;
  std::int32_t Index = 0;
  std::int64_t UserId = 0;
  bool IsFriend = false;
  std::int16_t CharacterId = 0;  // selected hero
  std::uint8_t Level = 0;
  std::uint8_t State = 0;
  std::int16_t CosmeticId = 0;  // selected skin
  std::uint8_t Rank = 0;
  std::int32_t TeamId = 0;
  QC_RECORD_FIELDS(QC_R_EMPTY(Nickname), QC_R(Avatar), QC_R(Index), QC_R(UserId), QC_R(IsFriend),
                   QC_R(CharacterId), QC_R(Level), QC_R(State), QC_R(CosmeticId), QC_R(Rank), QC_R(TeamId))
};

struct GameMode {
  QC_RECORD(GameMode, 51)
  std::uint8_t JoinMode = 0;  // the mode id sent back in SBI3 and SBI4
  wire::Text Description;     // shown on the mode button
  std::int32_t MaxPlayer = 0;
  wire::Text Icon;
  bool Active = false;
  std::int16_t MapId = 0;
  wire::Text MapName = std::string();
  std::int32_t TimePlay = 5;  // match length shown in the mode guide
  wire::Text Note = std::string();
  QC_RECORD_FIELDS(QC_R(JoinMode), QC_R(Description), QC_R(MaxPlayer), QC_R(Icon), QC_R(Active), QC_R(MapId),
                   QC_R(MapName), QC_R(TimePlay), QC_R(Note))
};

// One room of the room list; its text form leaves MasterPlayer out.
struct Game {
  QC_RECORD(Game, 31)
  std::int32_t RoomId = 0;
  wire::Text RoomName;
  bool IsPassword = false;
  std::uint8_t Mode = 0;
  std::int32_t TotalPlayer = 0;
  std::int32_t MaxPlayer = 0;
  std::int32_t Blind = 0;
  wire::Text MasterPlayer;
  QC_RECORD_FIELDS(QC_R(RoomId), QC_R(RoomName), QC_R(IsPassword), QC_R(Mode), QC_R(TotalPlayer),
                   QC_R(MaxPlayer), QC_R(Blind), QC_R(MasterPlayer))
  QC_TEXT_FIELDS(QC_R(RoomId), QC_R(RoomName), QC_R(IsPassword), QC_R(Mode), QC_R(Blind), QC_R(TotalPlayer),
                 QC_R(MaxPlayer))
  std::string ToString() const;
};

}  // namespace GameProtocol::SBI
