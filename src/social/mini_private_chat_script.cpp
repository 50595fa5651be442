/*
 * Keeps the list of players with unread private messages and shows its size on the bubble.
 * UpdateNoti merges a batch, AppendNoti adds one sender and RemoveChatReaded drops one, and each
 * then calls ShowCount. The list is static and unique by UserId, so the number counts senders, not
 * messages.
 */
#include "social/mini_private_chat_script.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/core/instance_slot.h"

namespace social {
namespace {

framework::InstanceSlot<MiniPrivateChatScript>& Slot() {
  static framework::InstanceSlot<MiniPrivateChatScript> slot;
  return slot;
}

}  // namespace

MiniPrivateChatScript* MiniPrivateChatScript::Instance() { return Slot().Get(); }

std::vector<GameProtocol::FRI::Entities::Friend>& MiniPrivateChatScript::Unread() {
  static std::vector<GameProtocol::FRI::Entities::Friend> unread;
  return unread;
}

void MiniPrivateChatScript::Bind(engine::Binder& binder) {
  binder.Bind("txtCount", txtCount, true).Bind("bubble", bubble, true);
}

void MiniPrivateChatScript::Awake() { Slot().Claim(*this); }
// Shows at once what an earlier instance left in the list.
void MiniPrivateChatScript::Start() { ShowCount(); }
void MiniPrivateChatScript::OnDestroy() { Slot().Release(*this); }

void MiniPrivateChatScript::UpdateNoti(const std::vector<GameProtocol::FRI::Entities::Friend>& friends) {
  for (const auto& player : friends) {
    // A read player is only skipped here; one listed before stays until RemoveChatReaded.
    if (player.IsRead == 1) continue;
    // Of two unread friends with one already listed, only the other is added, and the listed
    // record is not refreshed.
    bool listed = std::any_of(Unread().begin(), Unread().end(),
                              [&](const auto& known) { return known.UserId == player.UserId; });
    if (!listed) Unread().push_back(player);
  }
  ShowCount();
}

void MiniPrivateChatScript::AppendNoti(const GameProtocol::FRI::Entities::Friend& friend_) {
  bool listed = std::any_of(Unread().begin(), Unread().end(),
                            [&](const auto& known) { return known.UserId == friend_.UserId; });
  if (!listed) Unread().push_back(friend_);
  ShowCount();
  // Runs for a repeated sender too; calling an empty std::function would throw.
  if (NewMgs) NewMgs();
}

void MiniPrivateChatScript::RemoveChatReaded(long long id) {
  std::erase_if(Unread(), [id](const auto& known) { return known.UserId == id; });
  ShowCount();
}

void MiniPrivateChatScript::ShowCount() {
  const auto count = Unread().size();
  if (bubble) bubble->SetActive(count > 0);
  if (txtCount) txtCount->SetText(std::to_string(count));
}

}  // namespace social
