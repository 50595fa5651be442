#pragma once
// Two-player teams formed in the lobby, and the invitations that form them.
// An invitation stays open until it is answered or either player leaves; a
// refusal with a block keeps the inviter's invitations away for a while.
// Accounts by id; times in the server's milliseconds.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace server {

class Teams {
 public:
  static constexpr std::int32_t kDialogSeconds = 15;  // the invite dialog's own countdown
  static constexpr std::int32_t kBlockMinutes = 5;

  struct Team {
    std::int32_t id = 0;
    std::int64_t master = 0;
    std::vector<std::int64_t> members;  // the master first
  };

  const Team* Of(std::int64_t account) const;
  const Team* Find(std::int32_t id) const;
  // Forms a team of two; neither may be in one.
  const Team& Form(std::int64_t master, std::int64_t mate);
  // The team the account was in, now gone.
  std::optional<Team> Dissolve(std::int64_t account);

  void Invite(std::int64_t inviter, std::int64_t invitee);
  bool IsInvited(std::int64_t inviter, std::int64_t invitee) const;
  // Closes one invitation; false when it was not open.
  bool Close(std::int64_t inviter, std::int64_t invitee);
  // Closes every invitation from or to the account.
  void CloseAllOf(std::int64_t account);
  void Block(std::int64_t invitee, std::int64_t inviter, std::chrono::milliseconds until);
  bool Blocks(std::int64_t invitee, std::int64_t inviter, std::chrono::milliseconds now) const;

 private:
  std::map<std::int32_t, Team> teams_;
  std::set<std::pair<std::int64_t, std::int64_t>> invitations_;                        // (inviter, invitee)
  std::map<std::pair<std::int64_t, std::int64_t>, std::chrono::milliseconds> blocks_;  // (invitee, inviter)
  std::int32_t next_id_ = 1;
};

}  // namespace server
