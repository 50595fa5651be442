// The settings' two invitation locks (ACC6): the team-invitation lock and
// the player-invitation lock. Invitations are only ever to a team, so either
// lock turns every invitation to the player away. Kept with the account.
#include "protocol/acc/acc_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::ACC::SettingRequest_ACC6;
using GameProtocol::ACC::SettingResponse_ACC6;

void EnsureTable(Database& database) {
  database.Execute(
      "CREATE TABLE IF NOT EXISTS invite_locks (account_id INTEGER PRIMARY KEY REFERENCES accounts(id), "
      "team INTEGER NOT NULL, player INTEGER NOT NULL)");
}

void SetLocks(RequestContext& context) {
  SettingRequest_ACC6 request(context.table);
  EnsureTable(context.database);
  Database::Statement keep(context.database,
                           "INSERT INTO invite_locks (account_id, team, player) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (account_id) DO UPDATE SET team = ?2, player = ?3");
  keep.Bind(1, *context.session.account_id)
      .Bind(2, std::int64_t{request.RefuseInvite})
      .Bind(3, std::int64_t{request.RefuseInviteFromGuest})
      .Step();
  context.Reply(SettingResponse_ACC6());
}

}  // namespace

bool RefusesInvitations(Database& database, std::int64_t account) {
  EnsureTable(database);
  Database::Statement locks(database, "SELECT team OR player FROM invite_locks WHERE account_id = ?1");
  return locks.Bind(1, account).Step() && locks.Integer(0) != 0;
}

void RegisterInviteSettingsFamily(Router& router) {
  router.Add(SettingRequest_ACC6::kCodeRun, Router::Access::SignedIn, SetLocks);
}

}  // namespace server
