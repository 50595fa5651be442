#pragma once
// The pet screen: the list, one pet's skills and upgrade cost, unlocking,
// upgrading and choosing the pet taken into matches.
#include "network/wire/message_base.h"
#include "protocol/pet/pet_records.h"

namespace GameProtocol::PET {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct PET0_GetPetsRequest : RequestBase {
  QC_MESSAGE(PET0_GetPetsRequest, RequestBase, 47, "PET0")
};

struct PET0_GetPetsResponse : ResponseBase {
  QC_MESSAGE(PET0_GetPetsResponse, ResponseBase, 47, "PET0")
  wire::Array<Entities::Pet> Pets;
  QC_FIELDS(QC_F(11, Pets))
};

struct PET1_GetPetDetailRequest : RequestBase {
  QC_MESSAGE(PET1_GetPetDetailRequest, RequestBase, 46, "PET1")
  std::int16_t PetId = 0;
  QC_FIELDS(QC_F(12, PetId))
};

struct PET1_GetPetDetailResponse : ResponseBase {
  QC_MESSAGE(PET1_GetPetDetailResponse, ResponseBase, 46, "PET1")
  wire::Array<Entities::PetSkill> PetSkills;
  std::int32_t CardUpgradeId = 0;      // the card the next upgrade needs
  std::int32_t CardUpgradeNumber = 0;  // how many of it
  std::int32_t CoinUpgrade = 0;
  std::int32_t TotalCard = 0;  // how many of it the player holds
  QC_FIELDS(QC_F(15, PetSkills), QC_F(16, CardUpgradeId), QC_F(17, CardUpgradeNumber), QC_F(18, CoinUpgrade),
            QC_F(19, TotalCard))
};

struct PET2_UnlockPetRequest : RequestBase {
  QC_MESSAGE(PET2_UnlockPetRequest, RequestBase, 45, "PET2")
  std::int16_t PetId = 0;
  QC_FIELDS(QC_F(12, PetId))
};

struct PET2_UnlockPetResponse : ResponseBase {
  QC_MESSAGE(PET2_UnlockPetResponse, ResponseBase, 45, "PET2")
};

struct PET3_UpgradePetRequest : RequestBase {
  QC_MESSAGE(PET3_UpgradePetRequest, RequestBase, 44, "PET3")
  std::int16_t PetId = 0;
  QC_FIELDS(QC_F(12, PetId))
};

struct PET3_UpgradePetResponse : ResponseBase {
  QC_MESSAGE(PET3_UpgradePetResponse, ResponseBase, 44, "PET3")
  std::int64_t CurrentCash = 0;  // coin afterwards
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(13, CurrentCash), QC_F(14, CurrentRuby))
};

struct PET4_UsePetRequest : RequestBase {
  QC_MESSAGE(PET4_UsePetRequest, RequestBase, 43, "PET4")
  std::int16_t PetId = 0;
  QC_FIELDS(QC_F(12, PetId))
};

struct PET4_UsePetResponse : ResponseBase {
  QC_MESSAGE(PET4_UsePetResponse, ResponseBase, 43, "PET4")
};

}  // namespace GameProtocol::PET
