/*
 * Holds the user's values in one in-memory state, which the getters read. InitUserInfo fills it
 * from the plain preferences and, for the password and the session, from the protected store; it
 * should run before the getters are relied on, since until then they give the defaults of
 * UserState. Setters change the state first, and some then write through to storage. ClearUserInfo
 * empties part of it for a logout, while Forget resets all of it without touching storage.
 */
#include "framework/config/user_info.h"

#include <cmath>

#include "engine/services/credential_store.h"
#include "engine/services/letter_case.h"
#include "engine/services/preferences.h"

namespace framework {
namespace {

using LoginType = ClientConfig::UserInfo::LoginType;

// The defaults seen before InitUserInfo and again after Forget. An id of -1 means none was read or
// set, as 0 could be a real id; current_skin alone among the ids starts at 0.
struct UserState {
  int64_t user_id = 0;
  std::string uname, display_name, phone, email, session, password, avatar, token, mark_id;
  int64_t coin = 0, ruby = 0, gem = 0;
  LoginType login_type = LoginType::TRYAL;
  int32_t current_character = -1, current_cosmetic = -1;
  int16_t current_primary_weapon = -1;
  int32_t level = 0;
  std::string level_name;
  int32_t exp = 0, min_exp = 0, max_exp = 0;
  std::string facebook_id;
  int32_t is_first_time_login_facebook = 0;
  bool is_logged_in = false;
  int32_t rank = 0, current_power = 0, max_power = 0, pet = -1;
  std::string time_vip;
  int32_t current_skin = 0;
  int32_t tutorial_finished = 0;
  uint8_t mission = 0;
  int32_t use_facebook_avatar = 0;
};

// Built at the first call and kept for the process, so references into it stay valid; Forget
// assigns over the object rather than replacing it.
UserState& State() {
  static UserState state;
  return state;
}

engine::Preferences& Stored() { return engine::Preferences::Player(); }

// A float preference truncated to a whole number; a hand-edited value beyond
// the 64-bit range or not a number reads as 0 rather than as undefined.
int64_t Truncate(float value) {
  // Converting a float outside the int64_t range is undefined in C++, and that range ends near
  // 9.22e18, just above this limit. Not-a-number needs the first test, since it compares false
  // with any limit. So 12.9 gives 12, -12.9 gives -12 and 1e19 gives 0.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return 0;
  return static_cast<int64_t>(value);
}

// Takes `key` from the protected store, moving a plain copy of an earlier
// version there first. The plain key goes only once the protected copy is on
// disk; until then this run uses the plain value.
std::string ReadProtected(std::string_view key) {
  auto& preferences = Stored();
  auto& protected_store = engine::CredentialStore::Player();
  if (preferences.Has(key)) {
    std::string plain = preferences.GetText(key);
    // Returning here leaves the plain key in place, so the next start tries the move again.
    if (!protected_store.Set(key, plain)) return plain;
    // Comes after the protected write, so that a stop between the two leaves two copies rather
    // than none; the move then simply repeats.
    preferences.Delete(key);
    preferences.Save();
    return plain;
  }
  return protected_store.Get(key);
}

// With `save` false the value waits for the next Save on the same preferences, whichever setter
// makes it.
void StoreInt(std::string_view key, int32_t value, bool save) {
  Stored().SetInt(key, value);
  if (save) Stored().Save();
}

}  // namespace

void ClientConfig::UserInfo::InitUserInfo() {
  auto& state = State();
  const auto& preferences = Stored();
  // Ids and balances are kept as floats, hence the truncation; a missing key gives 0.
  state.user_id = Truncate(preferences.GetFloat("user_id", 0));
  state.uname = engine::LetterCase::Lower(preferences.GetText("uname"));
  state.display_name = preferences.GetText("disp_name");
  state.phone = preferences.GetText("phone");
  state.email = preferences.GetText("email");
  state.avatar = preferences.GetText("avatar_url");
  state.mark_id = preferences.GetText("markid");
  state.coin = Truncate(preferences.GetFloat("money_coin", 0));
  state.ruby = Truncate(preferences.GetFloat("money_ruby", 0));
  state.gem = Truncate(preferences.GetFloat("money_gem", 0));
  // A missing key gives -1, which is TRYAL. Another number is kept as it is, even one that names
  // no enumerator, so a switch over the type can meet it.
  state.login_type = static_cast<LoginType>(preferences.GetInt("login_type", -1));
  state.current_character = preferences.GetInt("current_character", -1);
  state.current_cosmetic = preferences.GetInt("current_cosmetic", -1);
  // Only the low 16 bits survive: a stored 70000 would come back as 4464.
  state.current_primary_weapon = static_cast<int16_t>(preferences.GetInt("current_primary_weapon", -1));
  state.level = preferences.GetInt("level", 0);
  state.level_name = preferences.GetText("level_name");
  state.facebook_id = preferences.GetText("facebook_id");
  state.is_first_time_login_facebook = preferences.GetInt("is_first_time_login_facebook", 0);
  state.rank = preferences.GetInt("player_rank", 0);
  state.current_power = preferences.GetInt("current_power", 0);
  state.max_power = preferences.GetInt("max_power", 0);
  state.pet = preferences.GetInt("pet", -1);
  state.time_vip = preferences.GetText("timeExpireMember");
  state.tutorial_finished = preferences.GetInt("tutorial_finished", 0);
  // Keeps the low 8 bits, so a stored 300 would read as 44.
  state.mission = static_cast<uint8_t>(preferences.GetInt("current_mission", 0));
  state.use_facebook_avatar = preferences.GetInt("use_facebook_avatar", 0);
  // The token, the experience range and the signed-in flag have no preference to come from. They
  // are reset explicitly so that a second InitUserInfo does not carry over those of an earlier
  // sign-in.
  state.token.clear();
  state.exp = state.min_exp = state.max_exp = 0;
  state.is_logged_in = false;
  // Unlike the reads above, these two may write: moving a plain copy deletes its key and saves the
  // preferences.
  state.password = ReadProtected("password");
  state.session = ReadProtected("session");
}

// The id, the password and the rank go through their setters, so storage changes with them; the
// direct assignments below touch memory only. The login type, the social id, the experience, the
// power, the pet and the skin keep their values.
void ClientConfig::UserInfo::ClearUserInfo() {
  auto& state = State();
  SetUSER_ID(0);
  state.display_name.clear();
  SetPASSWORD("");
  state.mark_id.clear();
  state.phone.clear();
  state.email.clear();
  state.coin = state.ruby = state.gem = 0;
  state.current_character = state.current_cosmetic = -1;
  state.current_primary_weapon = -1;
  state.level = 0;
  state.level_name.clear();
  state.is_logged_in = false;
  SetRANK(0);
  state.time_vip.clear();
}

// Back to the defaults of UserState in memory; the preferences and the protected store keep theirs
// for the next InitUserInfo.
void ClientConfig::UserInfo::Forget() { State() = UserState(); }

int64_t ClientConfig::UserInfo::USER_ID() { return State().user_id; }
void ClientConfig::UserInfo::SetUSER_ID(int64_t value) {
  State().user_id = value;
  // Memory keeps the exact id for this run, while the preference holds the nearest float:
  // 16,777,217 would read back as 16,777,216 at the next start.
  Stored().SetFloat("user_id", static_cast<float>(value));
  Stored().Save();
}

// Returned by value, since lowering makes a new string, unlike the other text getters.
std::string ClientConfig::UserInfo::UNAME() { return engine::LetterCase::Lower(State().uname); }
void ClientConfig::UserInfo::SetUNAME(std::string_view value) {
  State().uname = engine::LetterCase::Lower(value);
  // Stores the lowered text from the state, not `value`, so memory and preference agree.
  Stored().SetText("uname", State().uname);
  Stored().Save();
}

// The text getters return references into the shared state: a caller that keeps one sees later
// changes, and needs a copy to hold on to the old text.
const std::string& ClientConfig::UserInfo::DISPLAY_NAME() { return State().display_name; }
void ClientConfig::UserInfo::SetDISPLAY_NAME(std::string_view value) { State().display_name = value; }
const std::string& ClientConfig::UserInfo::PHONE() { return State().phone; }
void ClientConfig::UserInfo::SetPHONE(std::string_view value) { State().phone = value; }
const std::string& ClientConfig::UserInfo::EMAIL() { return State().email; }
void ClientConfig::UserInfo::SetEMAIL(std::string_view value) { State().email = value; }

const std::string& ClientConfig::UserInfo::SESSION() { return State().session; }
void ClientConfig::UserInfo::SetSESSION(std::string_view value) {
  State().session = value;
  // Must not go to the plain preferences: ReadProtected would take a plain "session" key for an
  // earlier version's copy and move it at the next start.
  engine::CredentialStore::Player().Set("session", value);
}

const std::string& ClientConfig::UserInfo::PASSWORD() { return State().password; }
void ClientConfig::UserInfo::SetPASSWORD(std::string_view value) {
  State().password = value;
  // The same rule as for the session holds for the "password" key.
  engine::CredentialStore::Player().Set("password", value);
}

const std::string& ClientConfig::UserInfo::AVATAR() { return State().avatar; }
void ClientConfig::UserInfo::SetAVATAR(std::string_view value) { State().avatar = value; }
const std::string& ClientConfig::UserInfo::TOKEN() { return State().token; }
void ClientConfig::UserInfo::SetTOKEN(std::string_view value) { State().token = value; }
const std::string& ClientConfig::UserInfo::MARK_ID() { return State().mark_id; }
int64_t ClientConfig::UserInfo::COIN() { return State().coin; }
void ClientConfig::UserInfo::SetCOIN(int64_t value) { State().coin = value; }
int64_t ClientConfig::UserInfo::RUBY() { return State().ruby; }
void ClientConfig::UserInfo::SetRUBY(int64_t value) { State().ruby = value; }
int64_t ClientConfig::UserInfo::GEM() { return State().gem; }
void ClientConfig::UserInfo::SetGEM(int64_t value) { State().gem = value; }
LoginType ClientConfig::UserInfo::LOGIN_TYPE() { return State().login_type; }
void ClientConfig::UserInfo::SetLOGIN_TYPE(LoginType value) { State().login_type = value; }
int32_t ClientConfig::UserInfo::CURRENT_CHARACTER() { return State().current_character; }
void ClientConfig::UserInfo::SetCURRENT_CHARACTER(int32_t value) { State().current_character = value; }
int32_t ClientConfig::UserInfo::CURRENT_COSMETIC() { return State().current_cosmetic; }
void ClientConfig::UserInfo::SetCURRENT_COSMETIC(int32_t value) { State().current_cosmetic = value; }
int16_t ClientConfig::UserInfo::CURRENT_PRIMARY_WEAPON() { return State().current_primary_weapon; }
void ClientConfig::UserInfo::SetCURRENT_PRIMARY_WEAPON(int16_t value) {
  State().current_primary_weapon = value;
}
int32_t ClientConfig::UserInfo::LEVEL() { return State().level; }
void ClientConfig::UserInfo::SetLEVEL(int32_t value) { State().level = value; }
const std::string& ClientConfig::UserInfo::LEVEL_NAME() { return State().level_name; }
void ClientConfig::UserInfo::SetLEVEL_NAME(std::string_view value) { State().level_name = value; }
int32_t ClientConfig::UserInfo::EXP() { return State().exp; }
void ClientConfig::UserInfo::SetEXP(int32_t value) { State().exp = value; }
int32_t ClientConfig::UserInfo::MIN_EXP() { return State().min_exp; }
void ClientConfig::UserInfo::SetMIN_EXP(int32_t value) { State().min_exp = value; }
int32_t ClientConfig::UserInfo::MAX_EXP() { return State().max_exp; }
void ClientConfig::UserInfo::SetMAX_EXP(int32_t value) { State().max_exp = value; }
const std::string& ClientConfig::UserInfo::FACEBOOK_ID() { return State().facebook_id; }
void ClientConfig::UserInfo::SetFACEBOOK_ID(std::string_view value) { State().facebook_id = value; }

int32_t ClientConfig::UserInfo::IS_FIRST_TIME_LOGIN_FACEBOOK() {
  return State().is_first_time_login_facebook;
}
void ClientConfig::UserInfo::SetIS_FIRST_TIME_LOGIN_FACEBOOK(int32_t value) {
  State().is_first_time_login_facebook = value;
  StoreInt("is_first_time_login_facebook", value, true);
}

// Kept for this run only: InitUserInfo sets it to false, so a start begins signed out even when a
// session was read.
bool ClientConfig::UserInfo::IS_LOGGED_IN() { return State().is_logged_in; }
void ClientConfig::UserInfo::SetIS_LOGGED_IN(bool value) { State().is_logged_in = value; }

int32_t ClientConfig::UserInfo::RANK() { return State().rank; }
void ClientConfig::UserInfo::SetRANK(int32_t value) {
  State().rank = value;
  StoreInt("player_rank", value, true);
}

int32_t ClientConfig::UserInfo::CURRENT_POWER() { return State().current_power; }
void ClientConfig::UserInfo::SetCURRENT_POWER(int32_t value) {
  State().current_power = value;
  // Left unsaved, as is the maximum below, so a sign-in answer that sets both causes no save of
  // its own; a later saving setter, such as SetRANK, writes them out.
  StoreInt("current_power", value, false);
}
int32_t ClientConfig::UserInfo::MAX_POWER() { return State().max_power; }
void ClientConfig::UserInfo::SetMAX_POWER(int32_t value) {
  State().max_power = value;
  StoreInt("max_power", value, false);
}

int32_t ClientConfig::UserInfo::PET() { return State().pet; }
void ClientConfig::UserInfo::SetPET(int32_t value) { State().pet = value; }
const std::string& ClientConfig::UserInfo::TIME_VIP() { return State().time_vip; }
void ClientConfig::UserInfo::SetTIME_VIP(std::string_view value) { State().time_vip = value; }
int32_t ClientConfig::UserInfo::CURRENT_SKIN() { return State().current_skin; }
void ClientConfig::UserInfo::SetCURRENT_SKIN(int32_t value) { State().current_skin = value; }

// These three have no setter: they change only through InitUserInfo and Forget.
int32_t ClientConfig::UserInfo::tutorial_finished() { return State().tutorial_finished; }
uint8_t ClientConfig::UserInfo::mission() { return State().mission; }
int32_t ClientConfig::UserInfo::use_facebook_avatar() { return State().use_facebook_avatar; }

}  // namespace framework
