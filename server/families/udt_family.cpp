// The version handshake, first on every connection, and the language switch.
// The local server takes every version as the latest, so the client never
// asks to update; of the feature switches only the social one is on, since
// the shop, clan, pets, arcana, treasure and dungeon are not served yet.
#include <fmt/format.h>

#include <ctime>

#include "protocol/udt/udt_messages.h"
#include "server/families/families.h"
#include "server/nickname_rule.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::UDT::UDT0_Request;
using GameProtocol::UDT::UDT0_Response;
using GameProtocol::UDT::UDT1_Language_Request;
using GameProtocol::UDT::UDT1_Language_Response;

constexpr std::int32_t kSocialOnly = 1;  // bit 0
// Released long ago, unless the server was told otherwise.
constexpr const char* kReleasedLongAgo = "2024-01-01T00:00:00Z";

// "YYYY-MM-DDTHH:MM:SSZ", UTC.
std::string UtcText(std::int64_t utc_milliseconds) {
  std::time_t seconds = static_cast<std::time_t>(utc_milliseconds / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1,
                     parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

void Handshake(RequestContext& context) {
  UDT0_Request request(context.table);
  context.session.device_id = request.DeviceID.value_or("");
  context.session.language = request.Language.value_or("en");
  UDT0_Response response;
  response.LatestVersion = request.Version;
  response.OnOffFunction = kSocialOnly;
  response.RubyChangNickname = NicknameRule::kRenameRuby;
  const auto& release = context.server.Options().release_in_seconds;
  response.TimePublic =
      release ? UtcText(context.server.StartedAt() + *release * 1000) : std::string(kReleasedLongAgo);
  response.EventUrl = context.server.HttpAddress() + "/";
  context.Reply(response);
}

}  // namespace

void RegisterUdtFamily(Router& router) {
  router.Add(UDT0_Request::kCodeRun, Router::Access::Anyone, Handshake);
  // Accepted signed in or not; the server's texts follow the language.
  router.Add(UDT1_Language_Request::kCodeRun, Router::Access::Anyone, [](RequestContext& context) {
    context.session.language = UDT1_Language_Request(context.table).Language.value_or("en");
    context.Reply(UDT1_Language_Response());
  });
}

}  // namespace server
