#pragma once
// Offline stage records: a stage, a reward line, a chapter's star reward,
// an enemy kind's stats and one spawn entry.
#include "network/wire/record.h"

namespace GameProtocol::MOL {

struct OffMapInfo {
  QC_RECORD(OffMapInfo, 60)
  std::int32_t MapId = 0;
  wire::Text Name;
  std::int32_t Chapter = 0;
  std::uint8_t State = 0;  // 0 open and not won, 1 won, 2 not yet available
  std::uint8_t Star = 0;   // 0 to 3
  std::uint8_t MaxNumberPlay = 0;
  std::uint8_t NumberPlayedOnDay = 0;
  std::uint8_t NumberLeavePlayOnDay = 0;
  bool IsBoss = false;
  wire::Text Description;
  std::int32_t Exp = 0;
  std::int32_t Coin = 0;
  std::int32_t Ruby = 0;
  std::int32_t Power = 0;  // the energy a run costs
  std::int32_t Time = 0;   // time limit, seconds
  QC_RECORD_FIELDS(QC_R(MapId), QC_R(Name), QC_R(Chapter), QC_R(State), QC_R(Star), QC_R(MaxNumberPlay),
                   QC_R(NumberPlayedOnDay), QC_R(NumberLeavePlayOnDay), QC_R(IsBoss), QC_R(Description),
                   QC_R(Exp), QC_R(Coin), QC_R(Ruby), QC_R(Power), QC_R(Time))
};

struct OffRewardItem {
  QC_RECORD(OffRewardItem, 63)
  std::int32_t ItemId = 0;
  std::int32_t Amount = 0;
  std::int32_t ItemType = 0;
  std::int32_t CharacterId = 0;
  std::int32_t DayExpire = 0;
  std::int32_t Level = 0;
  std::int32_t Color = 0;
  wire::Text Description;
  QC_RECORD_FIELDS(QC_R(ItemId), QC_R(Amount), QC_R(ItemType), QC_R(CharacterId), QC_R(DayExpire),
                   QC_R(Level), QC_R(Color), QC_R(Description))
};

struct OffChapterReward {
  QC_RECORD(OffChapterReward, 64)
  std::int32_t Chapter = 0;
  std::int32_t YourCurrentStar = 0;
  std::int32_t NextStar = 0;  // stars the next reward needs
  std::uint8_t Status = 0;    // 1 when it can be claimed
  std::vector<OffRewardItem> Rewards;
  QC_RECORD_FIELDS(QC_R(Chapter), QC_R(YourCurrentStar), QC_R(NextStar), QC_R(Status), QC_R(Rewards))
};

}  // namespace GameProtocol::MOL

namespace GameProtocol::MOL::Entities {

struct OffMapEnemy {
  QC_RECORD(OffMapEnemy, 66)
  std::int32_t EnemyId = 0;
  wire::Text Name;
  std::int32_t Hp = 0;
  std::int32_t Atk = 0;
  std::int32_t Def = 0;
  std::int32_t AtkRange = 0;
  std::int32_t ShootCD = 0;
  float MoveSpeed = 0;
  float BulletSpeed = 0;
  float BulletDmg = 0;
  float BulletRange = 0;
  QC_RECORD_FIELDS(QC_R(EnemyId), QC_R(Name), QC_R(Hp), QC_R(Atk), QC_R(Def), QC_R(AtkRange), QC_R(ShootCD),
                   QC_R(MoveSpeed), QC_R(BulletSpeed), QC_R(BulletDmg), QC_R(BulletRange))
};

// One spawn entry: an enemy kind at a position.
struct OffMapConfig {
  QC_RECORD(OffMapConfig, 67)
  std::int32_t EnemyId = 0;
  float PosX = 0;
  float PosY = 0;
  QC_RECORD_FIELDS(QC_R(EnemyId), QC_R(PosX), QC_R(PosY))
};

}  // namespace GameProtocol::MOL::Entities
