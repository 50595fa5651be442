#pragma once
// The records of an online match: each player's starting state, each
// character's running state, the items on the map and the result lines.
#include "network/wire/record.h"
#include "network/wire/vector.h"
#include "protocol/match/match_records.h"
#include "protocol/pet/pet_records.h"

namespace GameProtocol::GAM {

struct PlayerGameInfo {
  QC_RECORD(PlayerGameInfo, 36)
  std::int32_t ActorNbr = 0;  // actor number in the room
  wire::Text Nickname;
  std::int16_t CurrentWeaponId = 0;
  TarvicHive::Model::Vector Position;  // spawn point
  std::int16_t HP = 0;
  std::uint8_t CharacterType = 0;  // the hero
  std::uint8_t NumFlag = 0;
  std::uint8_t TeamId = 0;
  std::uint8_t Life = 0;
  float MoveSpeed = 0;
  float JumpForce = 0;
  std::int32_t JumpCount = 0;
  Ravok::Controller::PropertiesGun GunProperties;
  std::uint8_t Skin = 0;
  bool IsOfflineMode = false;
  PET::Entities::Pet Pet;
  bool hasMemberCard = false;
  float Def = 0;
  std::int32_t DecrDamage = 0;
  QC_RECORD_FIELDS(QC_R(ActorNbr), QC_R(Nickname), QC_R(CurrentWeaponId), QC_R(Position), QC_R(HP),
                   QC_R(CharacterType), QC_R(NumFlag), QC_R(TeamId), QC_R(Life), QC_R(MoveSpeed),
                   QC_R(JumpForce), QC_R(JumpCount), QC_R(GunProperties), QC_R(Skin), QC_R(IsOfflineMode),
                   QC_R(Pet), QC_R(hasMemberCard), QC_R(Def), QC_R(DecrDamage))
};

struct PlayerUpdate {
  QC_RECORD(PlayerUpdate, 35)
  std::int32_t CharacterID = 0;  // actor number
  std::int16_t RemainHp = 0;
  std::uint8_t RemainLife = 0;
  std::uint8_t PickupItemTypes = 0;
  std::uint8_t CharacterStatus = 0;
  float TimeEffect = 0;
  float Speed = 0;
  float Jump = 0;
  TarvicHive::Model::Vector Direction;
  float Force = 0;
  std::uint8_t StatusByCharType = 0;
  QC_RECORD_FIELDS(QC_R(CharacterID), QC_R(RemainHp), QC_R(RemainLife), QC_R(PickupItemTypes),
                   QC_R(CharacterStatus), QC_R(TimeEffect), QC_R(Speed), QC_R(Jump), QC_R(Direction),
                   QC_R(Force), QC_R(StatusByCharType))
};

struct ItemData {
  QC_RECORD(ItemData, 37)
  std::int32_t ItemId = 0;
  TarvicHive::Model::Vector Position;
  TarvicHive::Model::Vector Size;
  std::uint8_t State = 0;
  std::uint8_t ItemType = 0;  // 253: a bullet-path box drawn for debugging
  std::int32_t Value = 0;
  float Hp = 0;
  QC_RECORD_FIELDS(QC_R(ItemId), QC_R(Position), QC_R(Size), QC_R(State), QC_R(ItemType), QC_R(Value),
                   QC_R(Hp))
};

// One player's line in the match result; Avatar travels between IsMVP and Rank.
struct Reward {
  QC_RECORD(Reward, 38)
  std::int32_t CharacterId = 0;
  std::int64_t UserId = 0;
  wire::Text Nickname;
  std::uint8_t Top = 0;
  std::int32_t NumFlag = 0;
  std::int32_t TotalKill = 0;
  std::int32_t TotalDie = 0;
  bool IsMVP = false;
  wire::Text Avatar;
  std::uint8_t Rank = 0;
  bool IsWin = false;
  std::uint8_t MVP_Cosmetic = 0;  // the skin shown for the best player
  QC_RECORD_FIELDS(QC_R(CharacterId), QC_R(UserId), QC_R(Nickname), QC_R(Top), QC_R(NumFlag), QC_R(TotalKill),
                   QC_R(TotalDie), QC_R(IsMVP), QC_R(Avatar), QC_R(Rank), QC_R(IsWin), QC_R(MVP_Cosmetic))
};

}  // namespace GameProtocol::GAM
