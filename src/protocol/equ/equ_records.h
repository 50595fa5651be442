#pragma once
// Treasure records: categories, treasures and piece stacks (also the hero
// sheet's treasure slots), and materials (also a dungeon level's rewards).
#include "network/wire/record.h"

namespace GameProtocol::EQU::Entities {

struct PreciousCate {
  QC_RECORD(PreciousCate, 61)
  std::int32_t CateId = 0;
  wire::Text CateName;
  QC_RECORD_FIELDS(QC_R(CateId), QC_R(CateName))
};

// One treasure or piece stack of the player. MinExp is declared after
// NumberStar but travels after TotalFusionPieces, in both directions.
struct Precious {
  QC_RECORD(Precious, 62)
  std::int32_t PreciousId = 0;  // the treasure kind
  wire::Text PreciousName;
  std::uint8_t Cate = 0;  // its category, which is also the hero slot it fits
  std::uint8_t Type = 0;  // 0 whole, 1 piece
  bool IsBoost = false;
  std::int32_t IdEquip = 0;  // negative when in no hero slot
  std::int32_t Level = 0;
  std::int32_t NumberStar = 0;
  std::int32_t MinExp = 0;  // bounds of the current enhance level's experience
  std::int32_t CurrentExp = 0;
  std::int32_t MaxExp = 0;
  std::int32_t BoostPrice = 0;
  std::int32_t IncrHp = 0;
  std::int32_t IncrDefence = 0;
  std::int32_t IncrJump = 0;
  std::int32_t IncrArmor = 0;
  std::int32_t DecrTime = 0;
  std::int32_t DecrPush = 0;
  std::int32_t Color = 0;  // rarity colour
  std::int32_t TotalPieces = 0;
  std::int32_t TotalFusionPieces = 0;  // pieces one whole treasure needs
  std::int32_t IncrUpId = 0;           // this treasure's own id
  bool IsUpgradeStar = false;
  bool HaveEquip = false;
  wire::Text Description;
  wire::Text Note;
  float EffectiveIncrCurrentBoost = 0;
  float EffectiveIncrNextBoost = 0;
  float EffectiveIncrCurrentStar = 0;
  float EffectiveIncrNextStar = 0;
  std::int32_t IncrAttack = 0;
  std::int32_t IncrPush = 0;
  std::int32_t IncrDistance = 0;
  std::int32_t IncrSpeedBullet = 0;
  QC_RECORD_FIELDS(QC_R(PreciousId), QC_R(PreciousName), QC_R(Cate), QC_R(Type), QC_R(IsBoost), QC_R(IdEquip),
                   QC_R(Level), QC_R(NumberStar), QC_R(CurrentExp), QC_R(MaxExp), QC_R(BoostPrice),
                   QC_R(IncrHp), QC_R(IncrDefence), QC_R(IncrJump), QC_R(IncrArmor), QC_R(DecrTime),
                   QC_R(DecrPush), QC_R(Color), QC_R(TotalPieces), QC_R(TotalFusionPieces), QC_R(MinExp),
                   QC_R(IncrUpId), QC_R(IsUpgradeStar), QC_R(HaveEquip), QC_R(Description), QC_R(Note),
                   QC_R(EffectiveIncrCurrentBoost), QC_R(EffectiveIncrNextBoost),
                   QC_R(EffectiveIncrCurrentStar), QC_R(EffectiveIncrNextStar), QC_R(IncrAttack),
                   QC_R(IncrPush), QC_R(IncrDistance), QC_R(IncrSpeedBullet))
};

struct Material {
  QC_RECORD(Material, 73)
  std::int32_t MaterialId = 0;
  wire::Text MaterialName;
  std::uint8_t Cate = 0;
  std::uint8_t Type = 0;
  std::int32_t AmountUpgrade = 0;  // how many one upgrade spends
  std::int32_t Total = 0;          // how many the player holds
  std::int32_t Color = 0;
  wire::Text Description;
  std::int32_t SuccessRate = 0;  // percent it adds
  QC_RECORD_FIELDS(QC_R(MaterialId), QC_R(MaterialName), QC_R(Cate), QC_R(Type), QC_R(AmountUpgrade),
                   QC_R(Total), QC_R(Color), QC_R(Description), QC_R(SuccessRate))
};

}  // namespace GameProtocol::EQU::Entities
