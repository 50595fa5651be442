#pragma once
// What the invite-friends popup asks of its controller.
#include <cstdint>

namespace lobby {

class IInviteController {
 public:
  virtual ~IInviteController() = default;
  // The players one may invite (MAH7); a refusal leaves the list as it is.
  virtual void Request_GetFriend() = 0;
  // Invites one player into a team (MAH3); a refusal's text is a notice.
  virtual void Request_InviteFriend(std::int64_t id) = 0;
};

}  // namespace lobby
