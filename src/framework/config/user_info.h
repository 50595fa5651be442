#pragma once
// The signed-in user as last known: identity, credentials, balances, level and
// choices. A "stored" setter writes its preference and saves at once; "stored,
// unsaved" writes it for the next save; the others change memory only.
// InitUserInfo reads them all back at start. The password and the session live
// in the protected credential store, never among the plain preferences: a
// plain copy an earlier version left is moved there at start, and its plain
// key removed once the protected copy is written. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/config/client_config.h"

namespace framework {

class ClientConfig::UserInfo {
 public:
  enum class LoginType : int32_t { TRYAL = -1, GAME = 0, FACEBOOK = 1 };

  // Reads every value from the preferences (defaults where absent), the
  // password and the session from the protected store, and empties the token,
  // the experience values and the signed-in flag.
  static void InitUserInfo();
  // Logout: empties the identity, the password, the balances, the choices and
  // the level; keeps the user name, the session, the token and the avatar.
  static void ClearUserInfo();

  // Stored "user_id", as a 32-bit float: exact up to 16,777,216.
  static int64_t USER_ID();
  static void SetUSER_ID(int64_t value);
  // Stored "uname", lower-cased.
  static std::string UNAME();
  static void SetUNAME(std::string_view value);
  static const std::string& DISPLAY_NAME();
  static void SetDISPLAY_NAME(std::string_view value);
  static const std::string& PHONE();
  static void SetPHONE(std::string_view value);
  static const std::string& EMAIL();
  static void SetEMAIL(std::string_view value);
  // Protected "session".
  static const std::string& SESSION();
  static void SetSESSION(std::string_view value);
  // Protected "password".
  static const std::string& PASSWORD();
  static void SetPASSWORD(std::string_view value);
  // An avatar address or a numeric avatar id.
  static const std::string& AVATAR();
  static void SetAVATAR(std::string_view value);
  static const std::string& TOKEN();
  static void SetTOKEN(std::string_view value);
  static const std::string& MARK_ID();
  static int64_t COIN();
  static void SetCOIN(int64_t value);
  static int64_t RUBY();
  static void SetRUBY(int64_t value);
  static int64_t GEM();
  static void SetGEM(int64_t value);
  static LoginType LOGIN_TYPE();
  static void SetLOGIN_TYPE(LoginType value);
  static int32_t CURRENT_CHARACTER();  // hero id
  static void SetCURRENT_CHARACTER(int32_t value);
  static int32_t CURRENT_COSMETIC();
  static void SetCURRENT_COSMETIC(int32_t value);
  static int16_t CURRENT_PRIMARY_WEAPON();
  static void SetCURRENT_PRIMARY_WEAPON(int16_t value);
  static int32_t LEVEL();
  static void SetLEVEL(int32_t value);
  static const std::string& LEVEL_NAME();
  static void SetLEVEL_NAME(std::string_view value);
  // Experience now, at the start of this level and of the next.
  static int32_t EXP();
  static void SetEXP(int32_t value);
  static int32_t MIN_EXP();
  static void SetMIN_EXP(int32_t value);
  static int32_t MAX_EXP();
  static void SetMAX_EXP(int32_t value);
  // The social-login user id.
  static const std::string& FACEBOOK_ID();
  static void SetFACEBOOK_ID(std::string_view value);
  // Stored "is_first_time_login_facebook".
  static int32_t IS_FIRST_TIME_LOGIN_FACEBOOK();
  static void SetIS_FIRST_TIME_LOGIN_FACEBOOK(int32_t value);
  static bool IS_LOGGED_IN();
  static void SetIS_LOGGED_IN(bool value);
  // Stored "player_rank".
  static int32_t RANK();
  static void SetRANK(int32_t value);
  // Energy; stored, unsaved "current_power" and "max_power".
  static int32_t CURRENT_POWER();
  static void SetCURRENT_POWER(int32_t value);
  static int32_t MAX_POWER();
  static void SetMAX_POWER(int32_t value);
  static int32_t PET();  // the active pet's id
  static void SetPET(int32_t value);
  static const std::string& TIME_VIP();  // when the VIP status ends
  static void SetTIME_VIP(std::string_view value);
  static int32_t CURRENT_SKIN();
  static void SetCURRENT_SKIN(int32_t value);

  // Read at start, never written.
  static int32_t tutorial_finished();
  static uint8_t mission();
  static int32_t use_facebook_avatar();

 private:
  friend class ClientConfig;
  static void Forget();
};

}  // namespace framework
