#pragma once
// What the game server tells the client during an online match, and the
// request to leave it. GAM20, GAM24 and RaiseEvent arrive as room events
// (93, 91, 253) whose tables are read with the table constructor.
#include "network/wire/message_base.h"
#include "network/wire/value.h"
#include "protocol/gam/gam_records.h"

namespace GameProtocol::GAM {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct GAM1_Request : RequestBase {
  QC_MESSAGE(GAM1_Request, RequestBase, 142, "GAM1")
};

struct GAM1_Response : ResponseBase {
  QC_MESSAGE(GAM1_Response, ResponseBase, 142, "GAM1")
};

struct GAM3_Request : RequestBase {
  QC_MESSAGE(GAM3_Request, RequestBase, 198, "GAM3")
  std::int32_t ItemId = 0;
  std::uint8_t Cate = 0;
  QC_FIELDS(QC_F(11, ItemId), QC_F(25, Cate))
};

struct GAM3_Response : ResponseBase {
  QC_MESSAGE(GAM3_Response, ResponseBase, 198, "GAM3")
  std::int32_t ItemId = 0;
  QC_FIELDS(QC_F(11, ItemId))
};

struct GAM3_Push : PushBase {
  QC_MESSAGE(GAM3_Push, PushBase, 198, "GAM3")
  wire::Value Item;  // any value
  std::int16_t CurrentWeapon = 0;
  QC_FIELDS(QC_F(12, Item), QC_F(13, CurrentWeapon))
};

// End of match and its rewards.
struct GAM8_Push : PushBase {
  QC_MESSAGE(GAM8_Push, PushBase, 137, "GAM8")
  std::uint8_t Mode = 0;
  std::uint8_t MatchStatus = 0;  // 0 defeat, 2 victory
  std::int64_t TimeRemain = 0;   // seconds
  wire::Array<Reward> StatisticPlayers;
  std::int32_t ExpInc = 0;
  std::int32_t ExpCur = 0;
  std::int32_t ExpStep = 0;
  std::uint8_t OldLvl = 0;
  std::uint8_t Lvl = 0;
  std::uint8_t PrvLvl = 0;
  std::uint8_t NxtLvl = 0;
  std::int32_t ExpRankInc = 0;
  std::uint8_t OldRank = 0;
  std::uint8_t Rank = 0;
  float ExpRankCurStar = 0;
  float ExpRankStep = 0;
  std::uint8_t OldStar = 0;
  std::uint8_t Star = 0;
  wire::Text PrvStarStr;
  wire::Text NxtStarStr;
  std::int32_t ExpertPointInc = 0;
  std::int32_t Expert = 0;
  std::int32_t CurExpertPoint = 0;
  std::int32_t ExpertPointStep = 0;
  std::int32_t MoneyReward = 0;
  std::int32_t RankPointInc = 0;
  float NewStar = 0;  // fill of the star bar
  QC_FIELDS(QC_F(26, Mode), QC_F(45, MatchStatus), QC_F(67, TimeRemain), QC_F(18, StatisticPlayers),
            QC_F(46, ExpInc), QC_F(47, ExpCur), QC_F(48, ExpStep), QC_F(49, OldLvl), QC_F(50, Lvl),
            QC_F(51, PrvLvl), QC_F(52, NxtLvl), QC_F(53, ExpRankInc), QC_F(54, OldRank), QC_F(21, Rank),
            QC_F(55, ExpRankCurStar), QC_F(56, ExpRankStep), QC_F(57, OldStar), QC_F(58, Star),
            QC_F(59, PrvStarStr), QC_F(60, NxtStarStr), QC_F(61, ExpertPointInc), QC_F(62, Expert),
            QC_F(63, CurExpertPoint), QC_F(64, ExpertPointStep), QC_F(65, MoneyReward),
            QC_F(66, RankPointInc), QC_F(69, NewStar))
};

struct GAM9_Request : RequestBase {
  QC_MESSAGE(GAM9_Request, RequestBase, 157, "GAM9")
  std::int16_t ItemId = 0;
  std::uint8_t ItemCate = 0;
  QC_FIELDS(QC_F(12, ItemId), QC_F(25, ItemCate))
};

struct GAM9_Response : ResponseBase {
  QC_MESSAGE(GAM9_Response, ResponseBase, 157, "GAM9")
};

// Leave the match for the lobby.
struct GAM11_Request : RequestBase {
  QC_MESSAGE(GAM11_Request, RequestBase, 112, "GAM11")
};

struct GAM11_Response : ResponseBase {
  QC_MESSAGE(GAM11_Response, ResponseBase, 112, "GAM11")
};

struct GAM13_Push : PushBase {
  QC_MESSAGE(GAM13_Push, PushBase, 95, "GAM13")
  wire::Array<Reward> Rewards;
  QC_FIELDS(QC_F(18, Rewards))
};

// Room event 93: the state of every character.
struct GAM20_Push : PushBase {
  QC_MESSAGE(GAM20_Push, PushBase, 93, "GAM20")
  wire::Array<PlayerUpdate> Players;
  QC_FIELDS(QC_F(12, Players))
};

// A player joined.
struct GAM22_Push : PushBase {
  QC_MESSAGE(GAM22_Push, PushBase, 226, "GAM22")
  wire::Maybe<GAM::PlayerGameInfo> PlayerGameInfo;
  QC_FIELDS(QC_F(34, PlayerGameInfo))
};

// Room event 91: items on the map and bullet-path boxes.
struct GAM24_Push : PushBase {
  QC_MESSAGE(GAM24_Push, PushBase, 91, "GAM24")
  wire::Array<ItemData> ItemDatas;
  QC_FIELDS(QC_F(12, ItemDatas))
};

// A flag is placed.
struct GAM25_Push : PushBase {
  QC_MESSAGE(GAM25_Push, PushBase, 90, "GAM25")
  TarvicHive::Model::Vector Position;
  std::int32_t Radius = 0;  // of its capture circle
  QC_FIELDS(QC_F(35, Position), QC_F(41, Radius))
};

// Flag capture progress.
struct GAM26_Push : PushBase {
  QC_MESSAGE(GAM26_Push, PushBase, 89, "GAM26")
  std::int32_t ActorNr = 0;        // the capturing player
  std::uint8_t CharacterType = 0;  // that player's hero
  wire::Text Nickname;             // that player's name, or the notice text when State is 4
  std::int32_t TotalFlag = 0;
  std::int64_t TimeInCircleFlag = 0;
  std::int64_t TotalTime = 0;  // capture time, milliseconds
  std::uint8_t State = 0;      // 1 started, 2 broken off, 3 captured, 4 notice
  QC_FIELDS(QC_F(11, ActorNr), QC_F(33, CharacterType), QC_F(39, Nickname), QC_F(27, TotalFlag),
            QC_F(42, TimeInCircleFlag), QC_F(43, TotalTime), QC_F(37, State))
};

// A kill; actor numbers.
struct GAM27_Push : PushBase {
  QC_MESSAGE(GAM27_Push, PushBase, 68, "GAM27")
  std::int32_t KillerID = 0;
  std::int32_t BeKilledID = 0;
  std::uint8_t Type = 0;  // 0 shot, 1 pushed to death, 2 fell
  std::uint8_t NumKill = 0;
  std::uint8_t NumDie = 0;
  std::int32_t Damage = 0;
  std::uint8_t NumDieOfBeKiller = 0;
  QC_FIELDS(QC_F(19, KillerID), QC_F(20, BeKilledID), QC_F(44, Type), QC_F(36, NumKill), QC_F(32, NumDie),
            QC_F(23, Damage), QC_F(69, NumDieOfBeKiller))
};

// Room event 253: another player's snapshot.
struct RaiseEvent : PushBase {
  QC_MESSAGE(RaiseEvent, PushBase, 253, "REP")
  std::int32_t CharId = 0;
  wire::Maybe<Ravok::Controller::CharactersRequest> Data;
  QC_FIELDS(QC_F(33, CharId), QC_F(27, Data))
};

}  // namespace GameProtocol::GAM

namespace GameProtocol::GameServerOperations {

// A push despite its name: every player of the match, after joining it.
struct JoinResponse : Protocol::PushBase {
  QC_MESSAGE(JoinResponse, Protocol::PushBase, 92, "GAM23")
  std::int32_t ActorNr = 0;  // the receiving client's own actor number
  wire::Array<GAM::PlayerGameInfo> PlayerGameInfoes;
  std::int64_t TotalTimePlay = 0;
  QC_FIELDS(QC_F(11, ActorNr), QC_F(13, PlayerGameInfoes), QC_F(43, TotalTimePlay))
};

}  // namespace GameProtocol::GameServerOperations
