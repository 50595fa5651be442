/*
 * Pairs each client request with its response under the same number and MOL name; MOL5 is the one
 * push and has no request. QC_FIELDS ties a member to the key it travels under, so both ends must
 * agree on the keys. A key has meaning only within its message: 20 is CurPower wherever it
 * appears, but 23 is the sweep flag in MOL1, the chapter in MOL2 and the card count in MOL3.
 */
#pragma once
// Offline stages: starting a run with its spawn table, reporting its stars,
// chapters, stage detail, chapter star rewards, energy and play turns.
#include "network/wire/message_base.h"
#include "protocol/gam/gam_records.h"
#include "protocol/mol/mol_records.h"

namespace GameProtocol::MOL {

using Protocol::PushBase;
using Protocol::RequestBase;
using Protocol::ResponseBase;

struct MOL0_StartGame_Request : RequestBase {
  QC_MESSAGE(MOL0_StartGame_Request, RequestBase, 58, "MOL0")
  std::int32_t MapId = 0;
  std::uint8_t CharacterType = 0;  // never set by the client
  QC_FIELDS(QC_F(10, MapId), QC_F(28, CharacterType))
};

// Enemy stats and placement arrive apart and are tied by EnemyId. Three spawns of kind 5 are three
// OffMapConfig entries with EnemyId 5, each with its own position, while Hp, speeds and bullet
// values sit in the OffMapEnemy entry for kind 5.
struct MOL0_StartGame_Response : ResponseBase {
  QC_MESSAGE(MOL0_StartGame_Response, ResponseBase, 58, "MOL0")
  std::int32_t MapId = 0;
  wire::Array<Entities::OffMapEnemy> OffMapEnemy;
  wire::Array<Entities::OffMapConfig> OffMapConfig;  // the spawn table
  wire::Maybe<GAM::PlayerGameInfo> PlayerGameInfo;
  float CameraMinX = 0;
  float CameraMaxX = 0;
  std::int32_t Time = 0;  // optional: the run's time limit, seconds
  QC_FIELDS(QC_F(10, MapId), QC_F(25, OffMapEnemy), QC_F(26, OffMapConfig), QC_F(27, PlayerGameInfo),
            QC_F(29, CameraMinX), QC_F(30, CameraMaxX), QC_F(11, Time))
};

// Sweeping stage 12 sends MapId 12, Star 3 and IsQuickPlay true; losing a played run there sends
// Star 0 with the flag false.
struct MOL1_EndGame_Request : RequestBase {
  QC_MESSAGE(MOL1_EndGame_Request, RequestBase, 57, "MOL1")
  std::int32_t MapId = 0;
  std::int32_t Star = 0;     // 0 for a loss, 3 for a sweep
  bool IsQuickPlay = false;  // a sweep
  QC_FIELDS(QC_F(10, MapId), QC_F(11, Star), QC_F(23, IsQuickPlay))
};

struct MOL1_EndGame_Response : ResponseBase {
  QC_MESSAGE(MOL1_EndGame_Response, ResponseBase, 57, "MOL1")
  wire::Array<OffRewardItem> OffLineRewards;
  std::int32_t ExpReward = 0;
  std::int32_t CoinReward = 0;
  std::int32_t RubyReward = 0;
  // Coin and ruby totals are 64-bit while the reward amounts above are 32-bit, so a total must not
  // be narrowed to a reward's type.
  std::int64_t CurCoin = 0;
  std::int64_t CurRuby = 0;
  std::int32_t CurLevel = 0;
  std::int32_t CurPower = 0;
  QC_FIELDS(QC_F(13, OffLineRewards), QC_F(14, ExpReward), QC_F(15, CoinReward), QC_F(16, RubyReward),
            QC_F(18, CurCoin), QC_F(19, CurRuby), QC_F(17, CurLevel), QC_F(20, CurPower))
};

struct MOL2_Chapter_Request : RequestBase {
  QC_MESSAGE(MOL2_Chapter_Request, RequestBase, 56, "MOL2")
  std::int32_t Chapter = 0;
  QC_FIELDS(QC_F(23, Chapter))
};

struct MOL2_Chapter_Response : ResponseBase {
  QC_MESSAGE(MOL2_Chapter_Response, ResponseBase, 56, "MOL2")
  wire::Array<OffMapInfo> ListMap;
  wire::Maybe<OffChapterReward> ChapterRewardByTotalStar;
  std::int32_t CurPower = 0;
  wire::Text ChapterDes;
  std::int32_t MaxChapter = 0;
  QC_FIELDS(QC_F(12, ListMap), QC_F(21, ChapterRewardByTotalStar), QC_F(20, CurPower), QC_F(24, ChapterDes),
            QC_F(22, MaxChapter))
};

struct MOL3_MapDetail_Request : RequestBase {
  QC_MESSAGE(MOL3_MapDetail_Request, RequestBase, 49, "MOL3")
  std::int32_t MapId = 0;
  QC_FIELDS(QC_F(10, MapId))
};

// Key 12 holds a single OffMapInfo here but an array of them in MOL2, so its shape depends on the
// message being read.
struct MOL3_MapDetail_Response : ResponseBase {
  QC_MESSAGE(MOL3_MapDetail_Response, ResponseBase, 49, "MOL3")
  wire::Maybe<OffMapInfo> MapDetail;
  wire::Array<OffRewardItem> OffLineRewards;
  std::int32_t QuickPlayCardAmount = 0;  // optional: sweep cards held
  std::int32_t CurPower = 0;             // optional
  QC_FIELDS(QC_F(12, MapDetail), QC_F(13, OffLineRewards), QC_F(23, QuickPlayCardAmount), QC_F(20, CurPower))
};

// The chapter travels under key 10 here, under 23 in MOL2.
struct MOL4_RevChapterReaward_Request : RequestBase {
  QC_MESSAGE(MOL4_RevChapterReaward_Request, RequestBase, 48, "MOL4")
  std::int32_t Chapter = 0;
  QC_FIELDS(QC_F(10, Chapter))
};

struct MOL4_RevChapterReward_Response : ResponseBase {
  QC_MESSAGE(MOL4_RevChapterReward_Response, ResponseBase, 48, "MOL4")
  wire::Array<OffRewardItem> OffLineRewards;
  // Same record type and key 21 as ChapterRewardByTotalStar in MOL2, under another member name.
  wire::Maybe<OffChapterReward> MapRewardByTotalStar;
  std::int64_t CurCoin = 0;  // optional from here on
  std::int64_t CurRuby = 0;
  std::int32_t CurPower = 0;
  QC_FIELDS(QC_F(13, OffLineRewards), QC_F(21, MapRewardByTotalStar), QC_F(18, CurCoin), QC_F(19, CurRuby),
            QC_F(20, CurPower))
};

// Comes without a request. Key 20 matches CurPower in the MOL1 to MOL4 responses.
struct MOL5_Power_Push : PushBase {
  QC_MESSAGE(MOL5_Power_Push, PushBase, 42, "MOL5")
  std::int32_t CurPower = 0;
  QC_FIELDS(QC_F(20, CurPower))
};

// MapId decides what is bought. MapId 7 with PlayTurnAmount 2 orders two turns of stage 7. With
// MapId 0 it is energy, and as PowerAmount stays 0 the request states no energy quantity there.
struct MOL6_Buy_Request : RequestBase {
  QC_MESSAGE(MOL6_Buy_Request, RequestBase, 28, "MOL6")
  std::int32_t MapId = 0;  // 0 buys energy, else play turns of that stage
  std::int32_t PlayTurnAmount = 0;
  std::int32_t PowerAmount = 0;  // never set by the client
  QC_FIELDS(QC_F(10, MapId), QC_F(31, PlayTurnAmount), QC_F(32, PowerAmount))
};

struct MOL6_Buy_Response : ResponseBase {
  QC_MESSAGE(MOL6_Buy_Response, ResponseBase, 28, "MOL6")
  std::int32_t PricePlayTurn = 0;
  std::int32_t PricePower = 0;
  std::int32_t PlayTurnAmount = 0;
  std::int32_t PowerAmount = 0;
  std::int64_t CurCoin = 0;
  std::int64_t CurRuby = 0;
  QC_FIELDS(QC_F(16, PricePlayTurn), QC_F(15, PricePower), QC_F(31, PlayTurnAmount), QC_F(32, PowerAmount),
            QC_F(18, CurCoin), QC_F(19, CurRuby))
};

struct MOL7_Price_Request : RequestBase {
  QC_MESSAGE(MOL7_Price_Request, RequestBase, 21, "MOL7")
  std::int32_t MapId = 0;  // 0: the price of energy
  QC_FIELDS(QC_F(10, MapId))
};

// One Price under key 16 answers for both goods. MOL6 keeps them apart, with 16 for play turns and
// 15 for energy, so an energy price is read from 16 here and from 15 there.
struct MOL7_Price_Response : ResponseBase {
  QC_MESSAGE(MOL7_Price_Response, ResponseBase, 21, "MOL7")
  std::int32_t Price = 0;
  QC_FIELDS(QC_F(16, Price))
};

}  // namespace GameProtocol::MOL
