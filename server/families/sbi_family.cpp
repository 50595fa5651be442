// The game modes and the player's rank band (SBI9). Ranks are bands of a
// hundred points. The modes are those matchmaking plays.
#include "protocol/sbi/sbi_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/game_modes.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::SBI::GameMode;
using GameProtocol::SBI::SBI9_GameMode_Request;
using GameProtocol::SBI::SBI9_GameMode_Response;

constexpr std::int32_t kPointsARank = 100;
constexpr std::int32_t kTopRank = 17;

// A mode as the mode list shows it; matchmaking plays the same map for it.
GameMode Mode(const server::GameModes::Mode& played) {
  GameMode mode;
  mode.JoinMode = played.join_mode;
  mode.Description = played.description;
  mode.MaxPlayer = played.players;
  mode.Icon = std::string();
  mode.Active = true;
  mode.MapId = played.map_id;
  mode.MapName = played.map_name;
  mode.TimePlay = played.minutes;
  mode.Note = played.note;
  return mode;
}

void ModeList(RequestContext& context) {
  context.database.Execute(
      "CREATE TABLE IF NOT EXISTS rank_points (account_id INTEGER PRIMARY KEY REFERENCES accounts(id), "
      "point INTEGER NOT NULL DEFAULT 0)");
  Database::Statement read(context.database, "SELECT point FROM rank_points WHERE account_id = ?1");
  std::int32_t point =
      read.Bind(1, *context.session.account_id).Step() ? static_cast<std::int32_t>(read.Integer(0)) : 0;
  const std::int32_t rank = std::min(point / kPointsARank, kTopRank);
  SBI9_GameMode_Response response;
  std::vector<GameMode> modes;
  for (const server::GameModes::Mode& played : server::GameModes::All()) modes.push_back(Mode(played));
  response.GameModes = std::move(modes);
  response.Point = point;
  response.MinPoint = rank * kPointsARank;
  response.MaxPoint = (rank + 1) * kPointsARank;
  response.Rankname = std::string();
  response.RankId = static_cast<std::uint8_t>(rank);
  context.Reply(response);
}

}  // namespace

void RegisterSbiFamily(Router& router) {
  router.Add(SBI9_GameMode_Request::kCodeRun, Router::Access::SignedIn, ModeList);
}

}  // namespace server
