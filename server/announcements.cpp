/*
 * Serves one fixed list of lines two ways: in its written order to whoever asks for it, and turned
 * one line further with each timed push to the signed-in lobbies.
 */
#include "server/announcements.h"

#include <string>
#include <vector>

#include "server/server.h"

namespace server {
namespace {

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines{
      "Welcome to Quill Crest! Claim your online gift from the play panel every day.",
      "Double coins this weekend in every normal match.",
      "Be kind in the world chat: the crest watches over every word.",
  };
  return lines;
}

}  // namespace

GameProtocol::ANN::ANN10_Push Announcements::Current() {
  GameProtocol::ANN::ANN10_Push push;
  push.Cate = 0;
  push.Message = Lines();
  return push;
}

void Announcements::Tick(Server& server, std::chrono::milliseconds now) {
  if (now - last_ < kEvery) return;
  last_ = now;
  // Each round starts the list at the next line, so the ticker moves on.
  std::vector<std::string> lines = Lines();
  ++turn_;
  // The remainder wraps the offset: with three lines, turn_ 1 and turn_ 4 both start at the second
  // line, and turn_ 3 at the first.
  std::rotate(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(turn_ % lines.size()), lines.end());
  GameProtocol::ANN::ANN10_Push push;
  push.Cate = 0;
  push.Message = lines;
  for (Session* session : server.SignedInSessions(Role::Master)) server.Push(*session, push);
}

}  // namespace server
