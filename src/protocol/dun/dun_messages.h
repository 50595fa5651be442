#pragma once
// The dungeon screen: the dungeons, one dungeon's levels with their boss and
// rewards, and buying more attempts at a level.
#include "network/wire/message_base.h"
#include "protocol/equ/equ_records.h"

namespace GameProtocol::DUN::Entities {

struct DunCate {
  QC_RECORD(DunCate, 77)
  std::int32_t DunId = 0;
  wire::Text DunName;
  wire::Text Description;
  bool Active = false;  // open
  QC_RECORD_FIELDS(QC_R(DunId), QC_R(DunName), QC_R(Description), QC_R(Active))
};

struct DunLevel {
  QC_RECORD(DunLevel, 78)
  std::int32_t LevelId = 0;  // also the stage id it is played under
  wire::Text LevelName;
  std::int32_t MinLevel = 0;  // the player level it requires
  std::int32_t TimePlay = 0;  // time limit
  std::int32_t BossHp = 0;
  std::int32_t BossAttack = 0;
  std::int32_t BossDefence = 0;
  std::int32_t TimesRemain = 0;  // attempts left
  std::vector<EQU::Entities::Material> Rewards;
  QC_RECORD_FIELDS(QC_R(LevelId), QC_R(LevelName), QC_R(MinLevel), QC_R(TimePlay), QC_R(BossHp),
                   QC_R(BossAttack), QC_R(BossDefence), QC_R(TimesRemain), QC_R(Rewards))
};

}  // namespace GameProtocol::DUN::Entities

namespace GameProtocol::DUN {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct DUN0_GetDunCateRequest : RequestBase {
  QC_MESSAGE(DUN0_GetDunCateRequest, RequestBase, 26, "DUN0")
};

struct DUN0_GetDunCateResponse : ResponseBase {
  QC_MESSAGE(DUN0_GetDunCateResponse, ResponseBase, 26, "DUN0")
  wire::Array<Entities::DunCate> Cates;
  QC_FIELDS(QC_F(10, Cates))
};

struct DUN1_GetDunLevelRequest : RequestBase {
  QC_MESSAGE(DUN1_GetDunLevelRequest, RequestBase, 25, "DUN1")
  std::int32_t DunId = 0;
  QC_FIELDS(QC_F(15, DunId))
};

struct DUN1_GetDunLevelResponse : ResponseBase {
  QC_MESSAGE(DUN1_GetDunLevelResponse, ResponseBase, 25, "DUN1")
  wire::Array<Entities::DunLevel> Levels;
  std::int32_t Price = 0;  // ruby price of one more attempt
  wire::Text BossName;
  wire::Text BossSkillName;
  wire::Text BossSkillDescription;
  QC_FIELDS(QC_F(14, Levels), QC_F(11, Price), QC_F(17, BossName), QC_F(18, BossSkillName),
            QC_F(19, BossSkillDescription))
};

struct DUN2_BuyTimesRequest : RequestBase {
  QC_MESSAGE(DUN2_BuyTimesRequest, RequestBase, 24, "DUN2")
  std::int32_t DunId = 0;
  std::int32_t Level = 0;  // the LevelId
  QC_FIELDS(QC_F(15, DunId), QC_F(14, Level))
};

struct DUN2_BuyTimesResponse : ResponseBase {
  QC_MESSAGE(DUN2_BuyTimesResponse, ResponseBase, 24, "DUN2")
  std::int64_t Coin = 0;
  std::int64_t Ruby = 0;
  std::int32_t TimesRemain = 0;
  QC_FIELDS(QC_F(12, Coin), QC_F(13, Ruby), QC_F(16, TimesRemain))
};

}  // namespace GameProtocol::DUN
