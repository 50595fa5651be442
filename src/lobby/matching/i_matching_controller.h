#pragma once
// What the play panel asks of its controller on the PvP side: the mode list,
// leaving a team, and the invitation locks.
namespace lobby {

class IMatchingController {
 public:
  virtual ~IMatchingController() = default;
  // SBI9: the answer's modes fill the mode list.
  virtual void Request_GameMode() = 0;
  // MAH4: the panel changes on the cancel push, not on the answer.
  virtual void Request_CancelTeam() = 0;
  // ACC6: `lockFriend` refuses every invitation, `lockAll` those of guests.
  virtual void Request_LockInvite(bool lockAll, bool lockFriend) = 0;
};

}  // namespace lobby
