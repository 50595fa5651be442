/*
 * Draws one mail row and reports presses by index through two replaceable callbacks. Start
 * attaches the button listeners once, and they read the index and the callbacks at the moment of
 * the press, so ShowInfor can give the row another mail without attaching anything again.
 */
#include "lobby/popups/mail_item_view.h"

#include "engine/anim/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "protocol/ann/ann_messages.h"

namespace lobby {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kSelectedAlpha = 0.6f;

}  // namespace

void MailItemView::Bind(engine::Binder& binder) {
  binder.Bind("btnItem", btnItem).Bind("txtTitle", txtTitle).Bind("imgSelected", imgSelected);
  binder.Bind("goNoti", goNoti).Bind("btnDelete", btnDelete).Bind("icon", icon_, true);
  // A title is another player's or the server's words: shown as sent.
  txtTitle->SetLiteral(true);
}

void MailItemView::Start() {
  btnItem->AddListener([this] {
    // The callback may be unset, as it is after DisableRow, and the press then does nothing.
    if (dlgItemClickHandler) dlgItemClickHandler(cachedIndex);
  });
  btnDelete->AddListener([this] {
    if (dlgItemDeleteHandler) dlgItemDeleteHandler(cachedIndex);
  });
}

std::string MailItemView::ShownTitle(const std::string& title) {
  // A title of length 36 stays whole; one of 37 becomes its first 33 plus three dots, which is 36
  // again.
  if (engine::Utf8::Length(title) <= kLongestTitle) return title;
  return engine::Utf8::Left(title, kCutTitle) + "...";
}

void MailItemView::ShowInfor(int index, const std::string& title, std::uint8_t state, bool /*canDelete*/) {
  cachedIndex = index;
  txtTitle->SetText(ShownTitle(title));
  const bool unread = state == static_cast<std::uint8_t>(GameProtocol::ANN::AnnounceState::UnRead);
  goNoti->SetActive(unread);
  if (icon_) icon_->SetSprite(unread ? "ui/mail/unread" : "ui/mail/read");
  // The selection highlight is not reset here; OnDeSelect fades it out.
  btnDelete->GetNode().SetActive(false);
}

// Changes the row's look to read and sends nothing itself.
void MailItemView::OnSelect() {
  engine::Tween::Fade(*imgSelected, kSelectedAlpha, kFadeSeconds);
  goNoti->SetActive(false);
  if (icon_) icon_->SetSprite("ui/mail/read");
  btnDelete->GetNode().SetActive(true);
}

void MailItemView::OnDeSelect() {
  engine::Tween::Fade(*imgSelected, 0, kFadeSeconds);
  btnDelete->GetNode().SetActive(false);
}

void MailItemView::DisableRow() {
  cachedIndex = -1;
  dlgItemClickHandler = nullptr;
  dlgItemDeleteHandler = nullptr;
}

bool MailItemView::UnreadShown() const { return goNoti->ActiveSelf(); }

}  // namespace lobby
