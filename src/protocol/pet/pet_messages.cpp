/*
 * Defines the pet records and the five request and response pairs of the pet screen, then lists
 * them as the PET family. The records are defined in Entities and the messages in PET, each beside
 * a constant holding its namespace's name.
 */
#include "protocol/pet/pet_messages.h"
#include "protocol/pet/pet_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::PET::Entities {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.PET.Entities";
}  // namespace

QC_DEFINE_RECORD(Pet)
QC_DEFINE_RECORD(PetSkill)
}  // namespace GameProtocol::PET::Entities

namespace GameProtocol::PET {
namespace {
constexpr std::string_view kNamespace = "GameProtocol.PET";
}  // namespace

QC_DEFINE_MESSAGE(PET0_GetPetsRequest)
QC_DEFINE_MESSAGE(PET0_GetPetsResponse)
QC_DEFINE_MESSAGE(PET1_GetPetDetailRequest)
QC_DEFINE_MESSAGE(PET1_GetPetDetailResponse)
QC_DEFINE_MESSAGE(PET2_UnlockPetRequest)
QC_DEFINE_MESSAGE(PET2_UnlockPetResponse)
QC_DEFINE_MESSAGE(PET3_UpgradePetRequest)
QC_DEFINE_MESSAGE(PET3_UpgradePetResponse)
QC_DEFINE_MESSAGE(PET4_UsePetRequest)
QC_DEFINE_MESSAGE(PET4_UsePetResponse)
}  // namespace GameProtocol::PET

namespace GameProtocol::PET {

const protocol::Family& CatalogueFamily() {
  // Initialised once, on the first call, and shared by later callers through a const reference.
  // Pet is listed here although the match family's PlayerGameInfo carries it too, since its
  // definition belongs to this family.
  static const protocol::Family family{
      "PET",
      {&PET0_GetPetsRequest::Describe(), &PET0_GetPetsResponse::Describe(),
       &PET1_GetPetDetailRequest::Describe(), &PET1_GetPetDetailResponse::Describe(),
       &PET2_UnlockPetRequest::Describe(), &PET2_UnlockPetResponse::Describe(),
       &PET3_UpgradePetRequest::Describe(), &PET3_UpgradePetResponse::Describe(),
       &PET4_UsePetRequest::Describe(), &PET4_UsePetResponse::Describe()},
      {&Entities::Pet::Describe(), &Entities::PetSkill::Describe()}};
  return family;
}

}  // namespace GameProtocol::PET
