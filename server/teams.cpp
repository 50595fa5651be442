/*
 * Keeps teams, open invitations and timed blocks in memory as three independent tables. Forming a
 * team closes no invitation, and neither does a block, so callers combine these steps themselves.
 */
#include "server/teams.h"

#include <algorithm>
#include <stdexcept>

namespace server {

const Teams::Team* Teams::Of(std::int64_t account) const {
  for (const auto& [id, team] : teams_) {
    if (std::ranges::find(team.members, account) != team.members.end()) return &team;
  }
  return nullptr;
}

const Teams::Team* Teams::Find(std::int32_t id) const {
  auto found = teams_.find(id);
  return found == teams_.end() ? nullptr : &found->second;
}

const Teams::Team& Teams::Form(std::int64_t master, std::int64_t mate) {
  // Of returns the first team it meets, which is the right one only because this check keeps an
  // account out of a second.
  if (Of(master) || Of(mate)) throw std::logic_error("a player in a team joins no other");
  std::int32_t id = next_id_++;
  return teams_[id] = Team{id, master, {master, mate}};
}

std::optional<Teams::Team> Teams::Dissolve(std::int64_t account) {
  const Team* team = Of(account);
  if (!team) return std::nullopt;
  // Copied first, since `team` points into the map entry that the erase destroys.
  Team gone = *team;
  teams_.erase(gone.id);
  return gone;
}

// The pair has a direction, and repeating an open invitation changes nothing.
void Teams::Invite(std::int64_t inviter, std::int64_t invitee) { invitations_.emplace(inviter, invitee); }

bool Teams::IsInvited(std::int64_t inviter, std::int64_t invitee) const {
  return invitations_.contains({inviter, invitee});
}

bool Teams::Close(std::int64_t inviter, std::int64_t invitee) {
  return invitations_.erase({inviter, invitee}) > 0;
}

void Teams::CloseAllOf(std::int64_t account) {
  std::erase_if(invitations_, [account](const auto& invitation) {
    return invitation.first == account || invitation.second == account;
  });
}

void Teams::Block(std::int64_t invitee, std::int64_t inviter, std::chrono::milliseconds until) {
  blocks_[{invitee, inviter}] = until;
}

// A block ends exactly at `until`: with 301000 it still holds at 300999 and no longer at 301000.
bool Teams::Blocks(std::int64_t invitee, std::int64_t inviter, std::chrono::milliseconds now) const {
  auto found = blocks_.find({invitee, inviter});
  return found != blocks_.end() && now < found->second;
}

}  // namespace server
