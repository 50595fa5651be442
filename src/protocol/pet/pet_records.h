#pragma once
// The pet records; Pet also travels inside the match family's PlayerGameInfo.
#include "network/wire/record.h"

namespace GameProtocol::PET::Entities {

struct Pet {
  QC_RECORD(Pet, 65)
  std::int16_t PetId = 0;
  wire::Text PetName;
  std::int32_t Level = 0;  // 0 while the player has not received it, then 1 to 4
  bool Active = false;     // owned
  bool IsUsing = false;    // the pet taken into matches
  wire::Text Description;
  float TimeCoutDown = 0;  // cooldown of its skill in a match, seconds
  QC_RECORD_FIELDS(QC_R(PetId), QC_R(PetName), QC_R(Level), QC_R(Active), QC_R(IsUsing),
                   QC_R_EMPTY(Description), QC_R(TimeCoutDown))
};

struct PetSkill {
  QC_RECORD(PetSkill, 76)
  std::int16_t SkillId = 0;  // skill 1 is the passive one
  wire::Text SkillName;
  std::int32_t Level = 0;
  wire::Text Description;
  QC_RECORD_FIELDS(QC_R(SkillId), QC_R(SkillName), QC_R(Level), QC_R_EMPTY(Description))
};

}  // namespace GameProtocol::PET::Entities
