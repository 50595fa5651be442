/*
 * Copies a sign-in answer into the process-wide user settings, field by field. The two power
 * setters also write preferences, unsaved; the other values change memory only.
 */
#include "framework/config/login_answer.h"

#include "framework/config/user_info.h"
#include "protocol/ath/ath_messages.h"

namespace framework {

void StoreLoginAnswer(const GameProtocol::ATH::ATH0_Response& answer) {
  using User = ClientConfig::UserInfo;
  User::SetCURRENT_CHARACTER(answer.Character);
  User::SetCURRENT_COSMETIC(answer.CosmeticId);
  // The cosmetic id serves as the skin too, so both settings move together.
  User::SetCURRENT_SKIN(answer.CosmeticId);
  User::SetCURRENT_PRIMARY_WEAPON(answer.CurrentWeapon);
  User::SetLEVEL(answer.Level);
  User::SetCOIN(answer.Coin);
  User::SetRUBY(answer.Ruby);
  User::SetEXP(answer.Exp);
  User::SetMIN_EXP(answer.MinExp);
  User::SetMAX_EXP(answer.MaxExp);
  // An absent token empties the setting instead of leaving an earlier sign-in's in place.
  User::SetTOKEN(answer.Token.value_or(""));
  User::SetCURRENT_POWER(answer.Power);
  User::SetMAX_POWER(answer.MaxPower);
  User::SetPET(answer.PetId);
  User::SetTIME_VIP(answer.TimeExpireMember.value_or(""));
}

}  // namespace framework
