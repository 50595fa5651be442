// The game modes and the player's rank band (SBI9). Ranks are bands of a
// hundred points; matchmaking's own requests come with the match server.
#include "protocol/sbi/sbi_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::SBI::GameMode;
using GameProtocol::SBI::SBI9_GameMode_Request;
using GameProtocol::SBI::SBI9_GameMode_Response;

constexpr std::int32_t kPointsARank = 100;
constexpr std::int32_t kTopRank = 17;

GameMode Mode(std::uint8_t join_mode, const char* description, std::int32_t players, std::int16_t map,
              const char* map_name) {
  GameMode mode;
  mode.JoinMode = join_mode;
  mode.Description = description;
  mode.MaxPlayer = players;
  mode.Icon = std::string();
  mode.Active = true;
  mode.MapId = map;
  mode.MapName = map_name;
  return mode;
}

void GameModes(RequestContext& context) {
  context.database.Execute(
      "CREATE TABLE IF NOT EXISTS rank_points (account_id INTEGER PRIMARY KEY REFERENCES accounts(id), "
      "point INTEGER NOT NULL DEFAULT 0)");
  Database::Statement read(context.database, "SELECT point FROM rank_points WHERE account_id = ?1");
  std::int32_t point =
      read.Bind(1, *context.session.account_id).Step() ? static_cast<std::int32_t>(read.Integer(0)) : 0;
  const std::int32_t rank = std::min(point / kPointsARank, kTopRank);
  SBI9_GameMode_Response response;
  response.GameModes =
      std::vector<GameMode>{Mode(0, "1 vs 1", 2, 1, "Map1v1"), Mode(1, "2 vs 2", 4, 2, "Map2v2"),
                            Mode(2, "Death match", 4, 3, "DeathMap")};
  response.Point = point;
  response.MinPoint = rank * kPointsARank;
  response.MaxPoint = (rank + 1) * kPointsARank;
  response.Rankname = std::string();
  response.RankId = static_cast<std::uint8_t>(rank);
  context.Reply(response);
}

}  // namespace

void RegisterSbiFamily(Router& router) {
  router.Add(SBI9_GameMode_Request::kCodeRun, Router::Access::SignedIn, GameModes);
}

}  // namespace server
