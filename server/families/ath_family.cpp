// Registration, sign-in and sign-out, the captcha, quick play and the social
// shortcut, which a local server refuses. Passwords are kept only as salted
// hashes, so that quick play hands out a fresh password each time it is
// asked and keeps the account; names ignore letter case. The session learns its
// account from a sign-in on its own connection, and an account is signed in
// at one place at a time. A sign-in hands out resume keys, which the resume
// login presents.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/services/letter_case.h"
#include "engine/services/password_hash.h"
#include "engine/services/utf8.h"
#include "protocol/ath/ath_messages.h"
#include "server/captcha_picture.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/http_side.h"
#include "server/nickname_rule.h"
#include "server/player_text.h"
#include "server/resume_keys.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::ATH::ATH0_Push;
using GameProtocol::ATH::ATH0_Request;
using GameProtocol::ATH::ATH0_Response;
using GameProtocol::ATH::ATH1_Request;
using GameProtocol::ATH::ATH1_Response;
using GameProtocol::ATH::ATH2_Request;
using GameProtocol::ATH::ATH2_Response;
using GameProtocol::ATH::ATH4_LoginFacebook_Request;
using GameProtocol::ATH::ATH5_TryUser_Request;
using GameProtocol::ATH::ATH5_TryUser_Response;
using GameProtocol::ATH::ATH6_Request;
using GameProtocol::ATH::ATH6_Response;

constexpr std::int16_t kRefused = -1;
// In characters, as the client counts them: it refuses to sign in with a shorter name.
constexpr std::size_t kShortestName = 6;
constexpr std::size_t kLongestName = 32;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 128;
constexpr std::int64_t kStartingCoin = 0;
constexpr std::int64_t kStartingRuby = 0;
constexpr std::int32_t kExpPerLevel = 100;
constexpr std::size_t kHandedPasswordLength = 16;

std::string RandomText(std::mt19937_64& random, std::size_t length, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(random)];
  return text;
}

std::string NewPassword(Server& server) {
  return RandomText(server.Random(), kHandedPasswordLength,
                    "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// A user name as it is kept: lower case in every script, since the client
// keeps and sends it that way (the column's own collation folds only A to Z).
std::string NameKey(std::string_view username) { return engine::LetterCase::Lower(username); }

// An account made before names were kept in lower case is found as typed.
constexpr const char* kByName = "username = ?1 OR username = ?2";

bool NameTaken(Database& database, std::string_view username) {
  Database::Statement taken(database, fmt::format("SELECT 1 FROM accounts WHERE {}", kByName));
  return taken.Bind(1, NameKey(username)).Bind(2, username).Step();
}

// A new account, with the starting money and the server's starting pet.
std::int64_t MakeAccount(RequestContext& context, std::string_view username, std::string_view password,
                         std::string_view nickname, std::string_view email) {
  Database::Statement insert(
      context.database,
      "INSERT INTO accounts (username, password_hash, nickname, email, coin, ruby, pet) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  insert.Bind(1, username)
      .Bind(2, engine::PasswordHash::Make(password))
      .Bind(3, nickname)
      .Bind(4, email)
      .Bind(5, kStartingCoin)
      .Bind(6, kStartingRuby)
      .Bind(7, static_cast<std::int64_t>(context.server.Options().starter_pet))
      .Step();
  return context.database.LastInsertId();
}

void SetPassword(Database& database, std::int64_t account_id, std::string_view password) {
  Database::Statement update(database, "UPDATE accounts SET password_hash = ?2 WHERE id = ?1");
  update.Bind(1, account_id).Bind(2, engine::PasswordHash::Make(password)).Step();
}

std::string UsernameOf(Database& database, std::int64_t account_id) {
  Database::Statement name(database, "SELECT username FROM accounts WHERE id = ?1");
  return name.Bind(1, account_id).Step() ? name.Text(0) : std::string();
}

// A new account under a free name made of `prefix` and digits.
std::int64_t MakeHandedAccount(RequestContext& context, std::string_view prefix, std::string_view nickname,
                               std::string& username, const std::string& password) {
  do {
    username = std::string(prefix) + RandomText(context.server.Random(), 6, "0123456789");
  } while (NameTaken(context.database, username));
  return MakeAccount(context, username, password, nickname, "");
}

// The captcha this connection was shown, compared ignoring case; the answer
// stays valid after a wrong guess, since the client does not ask for a new
// picture by itself.
bool CaptchaMatches(const Session& session, std::string_view answer) {
  return !session.captcha_code.empty() && Upper(answer) == Upper(session.captcha_code);
}

void Register(RequestContext& context) {
  ATH1_Request request(context.table);
  std::string username = request.Username.value_or("");
  std::string password = request.Password.value_or("");
  std::string nickname = NicknameRule::Trimmed(request.Nickname.value_or(""));
  if (!CaptchaMatches(context.session, request.Captcha.value_or(""))) {
    return context.Fail(kRefused, PlayerText(context.session, "The code does not match the picture.",
                                             "Mã không khớp với hình."));
  }
  const std::size_t name_length = engine::Utf8::Length(username);
  if (!engine::Utf8::IsValid(username) || name_length < kShortestName || name_length > kLongestName) {
    return context.Fail(
        kRefused, fmt::format(fmt::runtime(PlayerText(context.session, "A user name has {} to {} characters.",
                                                      "Tên đăng nhập có từ {} đến {} ký tự.")),
                              kShortestName, kLongestName));
  }
  const std::size_t password_length = engine::Utf8::Length(password);
  if (!engine::Utf8::IsValid(password) || password_length < kShortestPassword ||
      password_length > kLongestPassword) {
    return context.Fail(
        kRefused,
        fmt::format(fmt::runtime(PlayerText(context.session, "A password has at least {} characters.",
                                            "Mật khẩu có ít nhất {} ký tự.")),
                    kShortestPassword));
  }
  // No nickname is fine: the lobby asks for one.
  if (!nickname.empty()) {
    if (auto refusal = NicknameRule::Refusal(context.database, context.session, nickname, std::nullopt))
      return context.Fail(kRefused, *refusal);
  }
  // The resume login's name is never an account's.
  if (SameIgnoringCase(username, context.server.Options().resume_name) ||
      NameTaken(context.database, username))
    return context.Fail(kRefused, PlayerText(context.session, "That user name is taken.",
                                             "Tên đăng nhập này đã có người dùng."));
  MakeAccount(context, NameKey(username), password, nickname, request.Email.value_or(""));
  context.session.captcha_code.clear();
  context.Reply(ATH1_Response());
}

// Signs the session in to `account_id` and answers with the account and its resume keys.
void Welcome(RequestContext& context, std::int64_t account_id, const ResumeKey& key) {
  Database::Statement account(
      context.database,
      "SELECT id, password_hash, nickname, coin, ruby, avatar, level, exp, gems, rank, "
      "character, cosmetic, weapon, power, max_power, pet, phone, vip_until "
      "FROM accounts WHERE id = ?1");
  if (!account.Bind(1, account_id).Step()) {
    return context.Fail(kRefused, PlayerText(context.session, "Wrong user name or password.",
                                             "Sai tên đăng nhập hoặc mật khẩu."));
  }
  // One place at a time: an older session of the account is told and signed
  // out, and keeps its connection (the client goes home on the notice).
  for (Session* older : context.server.SessionsOf(account_id)) {
    if (older == &context.session) continue;
    ATH0_Push notice;
    notice.Message = PlayerText(*older, "Your account was signed in on another device.",
                                "Tài khoản của bạn vừa đăng nhập trên một thiết bị khác.");
    context.server.Push(*older, notice);
    older->account_id.reset();
  }
  context.session.account_id = account_id;
  auto level = static_cast<std::int32_t>(std::clamp<std::int64_t>(account.Integer(6), 1, 255));
  ATH0_Response response;
  response.UserId = account_id;
  response.Nickname = account.Text(2);
  response.Coin = account.Integer(3);
  response.Ruby = account.Integer(4);
  response.Avatar = account.Text(5);
  response.Level = static_cast<std::uint8_t>(level);
  response.MinExp = (level - 1) * kExpPerLevel;
  response.MaxExp = level * kExpPerLevel;
  response.Exp = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(account.Integer(7), response.MinExp, response.MaxExp - 1));
  response.Gems = account.Integer(8);
  response.Rank = static_cast<std::uint8_t>(account.Integer(9));
  response.Character = static_cast<std::int16_t>(account.Integer(10));
  response.CosmeticId = static_cast<std::int16_t>(account.Integer(11));
  response.CurrentWeapon = static_cast<std::int16_t>(account.Integer(12));
  response.Power = static_cast<std::int32_t>(account.Integer(13));
  response.MaxPower = static_cast<std::int32_t>(account.Integer(14));
  response.PetId = static_cast<std::int32_t>(account.Integer(15));
  response.Phone = account.Text(16);
  response.TimeExpireMember = account.Text(17);
  response.Token = key.token;
  response.Session = key.session;
  context.Reply(response);
}

void SignIn(RequestContext& context) {
  ATH0_Request request(context.table);
  const ServerOptions& options = context.server.Options();
  std::string username = request.Username.value_or("");
  if (username == options.resume_name) {
    // The resume login: the game's own name and password, and then the
    // token and session of an earlier sign-in, which say whose it is.
    std::optional<std::int64_t> account_id;
    if (ResumeKeys::SameSecret(request.Password.value_or(""), options.resume_password)) {
      account_id =
          ResumeKeys::Find(context.database, request.Token.value_or(""), request.Session.value_or(""));
    }
    if (!account_id) {
      return context.Fail(kRefused,
                          PlayerText(context.session, "Your session has ended. Please sign in again.",
                                     "Phiên đăng nhập đã hết. Hãy đăng nhập lại."));
    }
    return Welcome(context, *account_id, {request.Token.value_or(""), request.Session.value_or("")});
  }
  Database::Statement account(
      context.database, fmt::format("SELECT id, password_hash FROM accounts WHERE {} LIMIT 1", kByName));
  if (!account.Bind(1, NameKey(username)).Bind(2, username).Step() ||
      !engine::PasswordHash::Verify(account.Text(1), request.Password.value_or(""))) {
    return context.Fail(kRefused, PlayerText(context.session, "Wrong user name or password.",
                                             "Sai tên đăng nhập hoặc mật khẩu."));
  }
  std::int64_t account_id = account.Integer(0);
  Welcome(context, account_id, ResumeKeys::Issue(context.database, account_id));
}

void SignOut(RequestContext& context) {
  context.session.account_id.reset();
  context.Reply(ATH2_Response());
}

void NewCaptcha(RequestContext& context) {
  Session& session = context.session;
  const std::string& fixed = context.server.Options().captcha_code;
  session.captcha_code = fixed.empty() ? CaptchaPicture::NewCode(context.server.Random()) : fixed;
  HttpSide& http = context.server.Http();
  if (!session.captcha_file.empty()) http.Withdraw(session.captcha_file);
  session.captcha_file =
      "captcha-" + RandomText(context.server.Random(), 24, "abcdefghijklmnopqrstuvwxyz0123456789") + ".png";
  http.Publish(session.captcha_file, CaptchaPicture::Draw(session.captcha_code, context.server.Random()),
               "image/png");
  ATH6_Response response;
  response.Url = context.server.HttpAddress() + "/files/" + session.captcha_file;
  context.Reply(response);
}

// One device keeps one guest: asking again hands out a new password for it.
void QuickPlay(RequestContext& context) {
  const std::string& device = context.session.device_id;
  std::string password = NewPassword(context.server);
  std::string username;
  Database::Statement guest(context.database, "SELECT account_id FROM guests WHERE device_id = ?1");
  if (!device.empty() && guest.Bind(1, device).Step() &&
      !(username = UsernameOf(context.database, guest.Integer(0))).empty()) {
    SetPassword(context.database, guest.Integer(0), password);
  } else {
    // Without a device id from the handshake there is nobody to keep it for: a new guest.
    std::int64_t account_id = MakeHandedAccount(context, "guest", "", username, password);
    if (!device.empty()) {
      Database::Statement keep(context.database,
                               "INSERT OR REPLACE INTO guests (device_id, account_id) VALUES (?1, ?2)");
      keep.Bind(1, device).Bind(2, account_id).Step();
    }
  }
  ATH5_TryUser_Response response;
  response.Username = username;
  response.Password = password;
  context.Reply(response);
}

// Only the social network can tell whether a token belongs to the id it
// comes with, and a local server cannot ask it: taking the id on trust would
// let anyone sign in as any social account, so the shortcut is refused.
void SocialSignIn(RequestContext& context) {
  context.Fail(kRefused, PlayerText(context.session, "Social sign-in is not available on this server.",
                                    "Máy chủ này không hỗ trợ đăng nhập mạng xã hội."));
}

}  // namespace

void RegisterAthFamily(Router& router) {
  router.Add(ATH0_Request::kCodeRun, Router::Access::Anyone, SignIn);
  router.Add(ATH1_Request::kCodeRun, Router::Access::Anyone, Register);
  router.Add(ATH2_Request::kCodeRun, Router::Access::SignedIn, SignOut);
  router.Add(ATH4_LoginFacebook_Request::kCodeRun, Router::Access::Anyone, SocialSignIn);
  router.Add(ATH5_TryUser_Request::kCodeRun, Router::Access::Anyone, QuickPlay);
  router.Add(ATH6_Request::kCodeRun, Router::Access::Anyone, NewCaptcha);
}

}  // namespace server
