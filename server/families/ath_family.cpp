// Registration, sign-in and sign-out with a user name and password. Passwords are kept
// only as salted hashes; the session learns its account from a sign-in on
// its own connection, and an account is signed in at one place at a time.
// A sign-in hands out resume keys, which the resume login presents.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/services/password_hash.h"
#include "protocol/ath/ath_messages.h"
#include "server/database.h"
#include "server/families/families.h"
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

constexpr std::int16_t kRefused = -1;
constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 32;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 128;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

void Register(RequestContext& context) {
  ATH1_Request request(context.table);
  std::string username = request.Username.value_or("");
  std::string password = request.Password.value_or("");
  if (username.size() < kShortestName || username.size() > kLongestName) {
    return context.Fail(kRefused,
                        fmt::format("A user name has {} to {} characters.", kShortestName, kLongestName));
  }
  if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
    return context.Fail(kRefused, fmt::format("A password has at least {} characters.", kShortestPassword));
  }
  Database::Statement taken(context.database, "SELECT 1 FROM accounts WHERE username = ?1");
  // The resume login's name is never an account's.
  bool reserved = SameIgnoringCase(username, context.server.Options().resume_name);
  if (reserved || taken.Bind(1, username).Step()) return context.Fail(kRefused, "That user name is taken.");
  std::string nickname = request.Nickname.value_or("");
  Database::Statement insert(context.database,
                             "INSERT INTO accounts (username, password_hash, nickname) VALUES (?1, ?2, ?3)");
  insert.Bind(1, username)
      .Bind(2, engine::PasswordHash::Make(password))
      .Bind(3, nickname.empty() ? username : nickname);
  insert.Step();
  context.Reply(ATH1_Response());
}

// Signs the session in to `account_id` and answers with the account and its resume keys.
void Welcome(RequestContext& context, std::int64_t account_id, const ResumeKey& key) {
  Database::Statement account(context.database, "SELECT nickname, coin, ruby FROM accounts WHERE id = ?1");
  if (!account.Bind(1, account_id).Step()) return context.Fail(kRefused, "Wrong user name or password.");
  // One place at a time: an older session of the account is told and signed
  // out, and keeps its connection (the client goes home on the notice).
  for (Session* older : context.server.SessionsOf(account_id)) {
    if (older == &context.session) continue;
    ATH0_Push notice;
    notice.Message = "Your account was signed in on another device.";
    context.server.Push(*older, notice);
    older->account_id.reset();
  }
  context.session.account_id = account_id;
  ATH0_Response response;
  response.UserId = account_id;
  response.Nickname = account.Text(0);
  response.Coin = account.Integer(1);
  response.Ruby = account.Integer(2);
  response.Level = 1;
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
    if (!account_id) return context.Fail(kRefused, "Your session has ended. Please sign in again.");
    return Welcome(context, *account_id, {request.Token.value_or(""), request.Session.value_or("")});
  }
  Database::Statement account(context.database, "SELECT id, password_hash FROM accounts WHERE username = ?1");
  if (!account.Bind(1, username).Step() ||
      !engine::PasswordHash::Verify(account.Text(1), request.Password.value_or(""))) {
    return context.Fail(kRefused, "Wrong user name or password.");
  }
  std::int64_t account_id = account.Integer(0);
  Welcome(context, account_id, ResumeKeys::Issue(context.database, account_id));
}

void SignOut(RequestContext& context) {
  context.session.account_id.reset();
  context.Reply(ATH2_Response());
}

}  // namespace

void RegisterAthFamily(Router& router) {
  router.Add(ATH0_Request::kCodeRun, Router::Access::Anyone, SignIn);
  router.Add(ATH1_Request::kCodeRun, Router::Access::Anyone, Register);
  router.Add(ATH2_Request::kCodeRun, Router::Access::SignedIn, SignOut);
}

}  // namespace server
