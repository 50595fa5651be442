/*
 * Switches one pane between a text mail and a gift mail, and passes a press of the receive button
 * to PopupMailScript. Both show methods store the mail's index and set the visibility of both
 * bodies and of the button, so either can follow the other without ClearDetail in between. The
 * press uses whatever index was stored last.
 */
#include "lobby/popups/mail_detail_view.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/data/string_define.h"
#include "lobby/popups/popup_mail_script.h"
#include "protocol/ann/ann_messages.h"

namespace lobby {
namespace {

using GameProtocol::ANN::ActionUpdate;
using GameProtocol::ANN::AnnounceState;

// A button without a "text" child, or a child without a label, is passed over silently.
void SetButtonText(engine::Button& button, const std::string& text) {
  if (auto* node = button.GetNode().Find("text"))
    if (auto* label = node->GetComponent<engine::Label>()) label->SetText(text);
}

}  // namespace

void MailDetailView::Bind(engine::Binder& binder) {
  binder.Bind("txtTitle", txtTitle).Bind("txtTime", txtTime);
  binder.Bind("goMailText", goMailText).Bind("goMailText/txtContent", txtContent);
  binder.Bind("goMailImage", goMailImage).Bind("goMailImage/txtContent2", txtContent2);
  binder.Bind("btnReceive", btnReceive);
  // Mail comes from other people and from the server: shown as sent.
  for (auto* label : {txtTitle.Get(), txtTime.Get(), txtContent.Get(), txtContent2.Get()})
    label->SetLiteral(true);
}

void MailDetailView::Start() {
  // Added once for the life of the pane; the handler reads cachedIndex when pressed, so showing
  // another mail needs no new listener.
  btnReceive->AddListener([this] { OnClickReceive(); });
}

void MailDetailView::ShowMailText(int index, const std::string& title, const std::string& time,
                                  const std::string& content) {
  cachedIndex = index;
  goMailText->SetActive(true);
  goMailImage->SetActive(false);
  btnReceive->GetNode().SetActive(false);
  txtTitle->SetText(title);
  txtTime->SetText(time);
  txtContent->SetText(content);
}

void MailDetailView::ShowMailImage(int index, const std::string& title, const std::string& time,
                                   const std::string& content, std::uint8_t state, std::int16_t /*giftId*/) {
  cachedIndex = index;
  goMailText->SetActive(false);
  goMailImage->SetActive(true);
  btnReceive->GetNode().SetActive(true);
  const bool received = state == static_cast<std::uint8_t>(AnnounceState::Received);
  // Set both ways, because OnClickReceive or an earlier mail may have left the button off.
  btnReceive->SetInteractable(!received);
  SetButtonText(*btnReceive, Ravok::Controller::StringDefine::GetTernTranslate(
                                 received ? "COMMON_STATE_RECEIVED" : "COMMON_STATE_RECEIVE"));
  txtTitle->SetText(title);
  txtTime->SetText(time);
  txtContent2->SetText(content);
}

// Leaves cachedIndex at its last value; hiding the button is what withdraws the receive action.
void MailDetailView::ClearDetail() {
  btnReceive->GetNode().SetActive(false);
  txtTitle->SetText("");
  txtTime->SetText("");
  goMailText->SetActive(false);
  goMailImage->SetActive(false);
}

void MailDetailView::OnClickReceive() {
  // Turned off before the request goes out, so a second press cannot send it twice. ShowMailImage
  // turns it on again for a mail not yet received.
  btnReceive->SetInteractable(false);
  if (auto* popup = PopupMailScript::Instance())
    popup->Request_UpdateState(cachedIndex, ActionUpdate::Received);
}

}  // namespace lobby
