/*
 * Presents one team invitation at a time and sends the player's answer. Show fills the dialog and
 * starts the countdown; a button or the end of the countdown leads to Answer, which sends the
 * reply and hides the dialog; OnDismissed then brings up the next waiting invitation. The static
 * queue keeps the invitation on screen at its front until the dialog is dismissed, which is how
 * Show knows that a new one has to wait.
 */
#include "lobby/invite/popup_invite.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/core/typed_request.h"
#include "framework/data/string_define.h"
#include "framework/ui/avatar_slot.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "protocol/fri/fri_messages.h"

namespace lobby {
namespace {

using GameProtocol::FRI::FRI0_AddFriend_Request;
using GameProtocol::FRI::FRI0_AddFriend_Response;
using GameProtocol::MAH::MAH8_AcceptInvite_Request;
using GameProtocol::MAH::MAH8_AcceptInvite_Response;

constexpr std::int16_t kAgree = 1, kDeny = 0, kDenyAndBlock = -1;

// Puts the minutes into the translated text: "Block for {} min" with 15 gives "Block for 15 min".
// The pattern is only known at run time, so a malformed one throws; it is then logged and shown
// unformatted rather than ending the showing.
std::string BlockText(std::int32_t minutes) {
  std::string format = Ravok::Controller::StringDefine::GetTernTranslate("INVITE_BLOCK_MINUTES");
  try {
    return fmt::format(fmt::runtime(format), minutes);
  } catch (const fmt::format_error& error) {
    engine::Log::Warning("Lobby", "PopupInvite: the block format '{}' is broken: {}", format, error.what());
    return format;
  }
}

}  // namespace

void PopupInvite::Bind(engine::Binder& binder) {
  UIDialog::Bind(binder);
  binder.Bind("txtNickname", txtNickname).Bind("txtRankname", txtRankname).Bind("txtLevel", txtLevel);
  binder.Bind("txtMessage", txtMessage).Bind("txtTimeLeft", txtTimeLeft);
  binder.Bind("imgAvatar", imgAvatar).Bind("toggleBlock", toggleBlock).Bind("iconIsFriend", iconIsFriend);
  binder.Bind("btnRequestFriend", btnRequestFriend).Bind("btnAgree", btnAgree).Bind("btnDeny", btnDeny);
  // The inviter's own words and names: drawn as sent, never as markup.
  for (auto* label : {txtNickname.Get(), txtRankname.Get(), txtMessage.Get()}) label->SetLiteral(true);
}

void PopupInvite::Start() {
  btnAgree->AddListener([this] { ActAgree(); });
  btnDeny->AddListener([this] { ActDeny(); });
  btnRequestFriend->AddListener([this] { ActRequestFriend(); });
}

void PopupInvite::OnDestroy() {
  // Nobody is left to answer what waits: the next lobby starts with none.
  queueInvite.clear();
}

void PopupInvite::Show(const Invite& push, bool addQueue) {
  // With A on screen the queue is [A]; B makes it [A, B] and returns here. Once A is denied and
  // dismissed, A is popped and B comes back with addQueue false, so it is not queued twice.
  if (addQueue) {
    queueInvite.push_back(push);
    if (queueInvite.size() > 1) return;  // waits behind the one on screen
  }
  // The same dialog serves every invitation, so the flag must be reset, or the buttons and the
  // countdown would ignore the new one.
  answered_ = false;
  // A negative time counts as zero, which hides the time label and leaves the invitation without
  // an automatic denial.
  timeAutoDeny = static_cast<float>(std::max(0, push.HideInviteDialogTime));
  playerId = push.UserId;
  // Keeps a block chosen for the previous inviter from applying to this one.
  toggleBlock->SetIsOnWithoutNotify(false);
  txtNickname->SetText(push.Nickname.value_or(""));
  txtRankname->SetText(push.Rankname.value_or(""));
  txtLevel->SetText(std::to_string(push.Level));
  txtMessage->SetText(push.Message.value_or(""));
  txtTimeLeft->GetNode().SetActive(timeAutoDeny > 0);
  txtTimeLeft->SetText(std::to_string(static_cast<int>(timeAutoDeny)));
  imgAvatar->Show(push.Avatar.value_or(""));
  iconIsFriend->SetActive(push.IsFriend);
  btnRequestFriend->GetNode().SetActive(!push.IsFriend);
  // A new inviter may be asked to be a friend, whatever the last one was.
  btnRequestFriend->SetInteractable(true);
  toggleBlock->SetText(BlockText(push.RefuseInviteTime));
  UIDialog::Show(true);
}

void PopupInvite::Update() {
  // Zero means either no countdown or one that has already ended, so the denial below fires once
  // at most.
  if (timeAutoDeny <= 0 || answered_) return;
  timeAutoDeny = std::max(0.0f, timeAutoDeny - engine::Clock::Current().DeltaTime());
  // Rounded down: a countdown from 10 reads 9 after the first frame, and 0 during its last second.
  txtTimeLeft->SetText(std::to_string(static_cast<int>(std::floor(timeAutoDeny))));
  if (timeAutoDeny <= 0) ActDeny();
}

void PopupInvite::ActAgree() {
  if (answered_) return;
  // Every invitation still waiting is dropped unanswered.
  queueInvite.clear();
  Answer(kAgree);
}

void PopupInvite::ActDeny() {
  if (answered_) return;
  // The countdown comes through here too, so a ticked toggle also blocks the inviter when time
  // runs out.
  Answer(toggleBlock->IsOn() ? kDenyAndBlock : kDeny);
}

void PopupInvite::Answer(std::int16_t acceptState) {
  // An answer ends the countdown: a late agree is never followed by a denial.
  answered_ = true;
  timeAutoDeny = 0;
  MAH8_AcceptInvite_Request request;
  request.UserId = playerId;
  request.AcceptState = acceptState;
  // No handlers are given: the dialog closes at once, whatever the server replies.
  framework::SendRequest<MAH8_AcceptInvite_Response>(*this, request,
                                                     {.server_text = framework::ServerText::Never});
  UIDialog::Show(false);
}

void PopupInvite::ActRequestFriend() {
  // One request for each showing; Show enables the button again.
  btnRequestFriend->SetInteractable(false);
  FRI0_AddFriend_Request request;
  request.PlayerId = playerId;
  // Success and failure are reported alike, by showing the server's text if there is any.
  auto notify = [](PopupInvite&, const FRI0_AddFriend_Response& answer, const FRI0_AddFriend_Request&) {
    const std::string text = answer.ErrorMsg.value_or("");
    if (text.empty()) return;
    if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowNotification(text);
  };
  framework::SendRequest<FRI0_AddFriend_Response>(
      *this, request,
      {.on_success = notify, .on_error = notify, .server_text = framework::ServerText::Never});
}

void PopupInvite::OnDismissed() {
  UIDialog::OnDismissed();
  // Empty after an agree, which clears the queue, so nothing follows it.
  if (queueInvite.empty()) return;
  queueInvite.pop_front();  // the invitation just answered
  if (!queueInvite.empty()) Show(queueInvite.front(), false);
}

}  // namespace lobby
