/*
 * Runs the mail popup: two category tabs, a list of rows and a detail pane. Choosing a tab sets
 * currentCategory and asks the controller for its list, which comes back through ShowMails, at
 * once from the cache or later from the server. ShowMails rebuilds the rows and selects the first
 * mail; selecting an unread mail lowers the shared unread counter and reports it as read. Row
 * indexes are shared with the controller's cached list, so both have to keep the same order.
 * Closing clears the controller's cache, so the next opening fetches afresh.
 */
#include "lobby/popups/popup_mail_script.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/core/instance_slot.h"
#include "framework/data/string_define.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/row_list.h"
#include "lobby/popups/mail_detail_view.h"
#include "lobby/popups/mail_item_view.h"
#include "lobby/popups/popup_mail_controller.h"
#include "lobby/popups/popup_motion.h"

namespace lobby {
namespace {

using framework::RuntimeCachedData;
using GameProtocol::ANN::ActionUpdate;
using GameProtocol::ANN::Announce;
using GameProtocol::ANN::AnnounceState;
using GameProtocol::ANN::AnnounceType;
using Ravok::Controller::StringDefine;

// The chosen tab's label: dark brown on the gold tab; the others' white.
constexpr engine::Color kChosenTabText = engine::Color::Hex(0x40170C);
// Positions in btnTabCategories, and the indexes BtnTabCategoriesClicked accepts.
constexpr int kSystemTab = 0, kPersonalTab = 1;

// Built on first use. InitGameScriptInAwake claims the slot and DestroyGameScript releases it,
// which is what Instance() relies on.
framework::InstanceSlot<PopupMailScript>& Slot() {
  static framework::InstanceSlot<PopupMailScript> slot;
  return slot;
}

// Gives nullptr for a tab without a "text" child or without a Label on it; the caller then leaves
// the label alone.
engine::Label* TextOf(engine::Button& button) {
  engine::Node* node = button.GetNode().Find("text");
  return node ? node->GetComponent<engine::Label>() : nullptr;
}

// Stops at zero, so a counter that lags behind the list never turns negative.
void Decrement(std::int16_t& counter) {
  if (counter > 0) --counter;
}

}  // namespace

PopupMailScript::PopupMailScript() = default;
PopupMailScript::~PopupMailScript() = default;

PopupMailScript* PopupMailScript::Instance() { return Slot().Get(); }

void PopupMailScript::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup).Bind("goLoading", goLoading);
  binder.Bind("btnClose", btnClose).Bind("btnDeleteAll", btnDeleteAll);
  binder.Bind("btnTabSystem", btnTabSystem).Bind("btnTabPersonal", btnTabPersonal);
  binder.Bind("scrollRect", scrollRect)
      .Bind("tranPopup/listFrame/scrollRect/viewport/content", transItemHolder);
  binder.Bind("_prfMailItem", _prfMailItem).Bind("_detailView", _detailView);
  binder.Field("sprTabActive", sprTabActive).Field("sprTabNormal", sprTabNormal);
  binder.Field("tabLabelWidthActive", tabLabelWidthActive).Field("tabLabelWidthNormal", tabLabelWidthNormal);
  // ShowMails uses each row's MailItemView without testing it, so the template has to carry one.
  if (!_prfMailItem->GetComponent<MailItemView>()) binder.Fail("_prfMailItem has no MailItemView");
  // The order must match kSystemTab and kPersonalTab, since the listeners pass on the position in
  // this array.
  btnTabCategories = {btnTabSystem, btnTabPersonal};
}

void PopupMailScript::InitGameScriptInAwake() {
  Slot().Claim(*this);
  // Needs the parts from Bind, and has to exist before the first ShowMails.
  rows_ = std::make_unique<framework::RowList>(*transItemHolder, _prfMailItem.Get(),
                                               framework::RowList::Policy::Rebuilt);
}

std::shared_ptr<framework::IController> PopupMailScript::CreateController() {
  _controller = std::make_shared<PopupMailController>(this);
  return _controller;
}

void PopupMailScript::InitGameScriptInStart() {
  btnClose->AddListener([this] { ShowPopup(false); });
  btnDeleteAll->AddListener([this] { OnDeleteAll(); });
  for (size_t i = 0; i < btnTabCategories.size(); ++i)
    btnTabCategories[i]->AddListener([this, i] { BtnTabCategoriesClicked(static_cast<int>(i)); });
}

void PopupMailScript::DestroyGameScript() {
  BaseView::DestroyGameScript();
  Slot().Release(*this);
}

void PopupMailScript::ShowPopup(bool isShow) {
  if (isShow) {
    shown_ = true;
    GrowPopupIn(goBackground.Get(), *tranPopup);
    ShowLoading(true);
    // A popup the registry has just made gets its controller at its start.
    WhenReady(0.1, [this] {
      // The popup may have been closed during the wait; going on would request a list for a hidden
      // popup.
      if (!shown_) return;
      BtnTabCategoriesClicked(kSystemTab);
      ShowTabCounters();
    });
    return;
  }
  shown_ = false;
  // Reading mail lowers the shared unread counters, so the lobby's badges are brought up to date
  // on closing, if anyone has set the callback.
  if (refresh_lobby_badges) refresh_lobby_badges();
  if (_controller) _controller->ClearData();
  ShrinkPopupOut(goBackground.Get(), *tranPopup);
}

// Stays on the tab the player had open. A list already cached is simply drawn again; one whose
// answer never came is requested once more.
void PopupMailScript::RefreshAfterReconnect() {
  if (!shown_ || !_controller) return;
  BtnTabCategoriesClicked(currentCategory == EMailCategory::PERSONAL ? kPersonalTab : kSystemTab);
  ShowTabCounters();
}

void PopupMailScript::ShowTabCounters() {
  ShowUnreadNumber(*btnTabSystem, RuntimeCachedData::UnReadNumberAnnounceSystem);
  ShowUnreadNumber(*btnTabPersonal, RuntimeCachedData::UnReadNumberAnnouncePerson);
}

// At 0 the dot is hidden, and at 5 it shows with "5". A tab without a dot is skipped.
void PopupMailScript::ShowUnreadNumber(engine::Button& button, int number) {
  engine::Node* dot = button.GetNode().Find("dot");
  if (!dot) return;
  dot->SetActive(number > 0);
  if (engine::Node* count = dot->Find("count"))
    if (auto* label = count->GetComponent<engine::Label>()) label->SetText(std::to_string(number));
}

void PopupMailScript::ShowLoading(bool isShow) { goLoading->SetActive(isShow); }

void PopupMailScript::BtnTabCategoriesClicked(int index) {
  ShowLoading(true);
  for (size_t i = 0; i < btnTabCategories.size(); ++i) {
    engine::Button& tab = *btnTabCategories[i];
    const bool chosen = static_cast<int>(i) == index;
    if (auto* image = tab.GetNode().GetComponent<engine::Image>())
      image->SetSprite(chosen ? sprTabActive : sprTabNormal);
    tab.SetStatePictures(chosen ? sprTabActive : sprTabNormal, "", "");
    if (auto* label = TextOf(tab)) {
      label->SetColor(chosen ? kChosenTabText : engine::Color::White());
      engine::Node& node = label->GetNode();
      // Only the width changes with the choice; the label keeps its present height.
      node.SetSize({chosen ? tabLabelWidthActive : tabLabelWidthNormal, node.LocalRect().height});
    }
  }
  if (index == kPersonalTab) {
    // The category must be set before the request at the end. A cached list is drawn during that
    // call, and ShowMails reads currentCategory to decide whether rows can be deleted; later
    // answers are drawn only if they match it.
    currentCategory = EMailCategory::PERSONAL;
    btnDeleteAll->GetNode().SetActive(true);
    btnDeleteAll->SetInteractable(true);
  } else if (index == kSystemTab) {
    currentCategory = EMailCategory::SYSTEM;
    btnDeleteAll->GetNode().SetActive(false);
  } else {
    return;
  }
  if (_controller) _controller->Request_GetMailANN1(CurrentCategory());
}

void PopupMailScript::ShowMails(const std::vector<Announce>& Announces) {
  ShowLoading(false);
  // A copy of its own, so marking a mail as read in OnSelectMail does not touch the controller's
  // list, which is updated separately.
  cachedAnnounces = Announces;
  listItemView.clear();
  const bool deletable = currentCategory != EMailCategory::SYSTEM;
  rows_->Bind(cachedAnnounces, [&](engine::Node& row, const Announce& mail, size_t i) {
    auto* item = row.GetComponent<MailItemView>();
    const int index = static_cast<int>(i);
    item->ShowInfor(index, mail.Title.value_or(""), mail.State, false);
    item->dlgItemClickHandler = [this](int chosen) { OnSelectMail(chosen); };
    // Cleared first, so that rows of the system tab are left without a delete handler.
    item->dlgItemDeleteHandler = nullptr;
    if (deletable) item->dlgItemDeleteHandler = [this](int chosen) { OnDeleteMail(chosen); };
    listItemView.emplace_back(item);
  });
  _detailView->ClearDetail();
  scrollRect->ScrollToTop();
  // With no mails there is nothing to select: the detail stays cleared and delete-all is disabled.
  if (cachedAnnounces.empty()) {
    btnDeleteAll->SetInteractable(false);
    return;
  }
  OnSelectMail(0);
  // On the system tab this has no visible effect, as the button itself is hidden there.
  btnDeleteAll->SetInteractable(true);
}

MailDetailView& PopupMailScript::Detail() const { return *_detailView; }

// Rows whose handle has gone empty are left out, so the result can be shorter than the list of
// mails.
std::vector<MailItemView*> PopupMailScript::Rows() const {
  std::vector<MailItemView*> rows;
  for (const auto& row : listItemView)
    if (row) rows.push_back(row.Get());
  return rows;
}

void PopupMailScript::OnSelectMail(int index) {
  if (index < 0 || static_cast<size_t>(index) >= cachedAnnounces.size()) return;
  for (size_t i = 0; i < listItemView.size(); ++i) {
    if (!listItemView[i]) continue;
    if (static_cast<int>(i) == index)
      listItemView[i]->OnSelect();
    else
      listItemView[i]->OnDeSelect();
  }
  // A reference, so the new state below is kept in cachedAnnounces.
  Announce& mail = cachedAnnounces[static_cast<size_t>(index)];
  switch (static_cast<AnnounceType>(mail.Type)) {
    case AnnounceType::System:
    case AnnounceType::MailAddFriend:
    case AnnounceType::MailNormal:
      _detailView->ShowMailText(index, mail.Title.value_or(""), mail.StartTime.value_or(""),
                                mail.Content.value_or(""));
      break;
    case AnnounceType::MailReward:
      _detailView->ShowMailImage(index, mail.Title.value_or(""), mail.StartTime.value_or(""),
                                 mail.Content.value_or(""), mail.State, mail.ItemId);
      break;
    default: break;  // a kind of mail this client does not know: no detail of its own
  }
  // Only the first look at an unread mail goes further. With 3 unread, opening one makes it 2;
  // clicking it again finds it read and changes nothing. Mails of an unknown type are marked as
  // read too.
  if (mail.State != static_cast<std::uint8_t>(AnnounceState::UnRead)) return;
  mail.State = static_cast<std::uint8_t>(AnnounceState::Read);
  Decrement(currentCategory == EMailCategory::PERSONAL ? RuntimeCachedData::UnReadNumberAnnouncePerson
                                                       : RuntimeCachedData::UnReadNumberAnnounceSystem);
  ShowTabCounters();
  Request_UpdateState(index, ActionUpdate::Read);
}

void PopupMailScript::Request_UpdateState(int index, ActionUpdate action) {
  if (_controller) _controller->Request_UpdateStateANN2(CurrentCategory(), index, action);
}

void PopupMailScript::OnDeleteMail(int index) {
  auto* service = framework::DialogExViewScript::Instance();
  if (!service) return;
  // The dialog can outlive this popup, so the confirm callback checks a handle. If the popup was
  // merely closed meanwhile, the controller's lists are cleared and the request ends without
  // sending anything.
  engine::Handle<PopupMailScript> self(this);
  service->ShowFullPopup(
      StringDefine::GetTernTranslate("MAIL_MSG_CONFIRM_DELETE"),
      [self, index] {
        if (self) self->Request_UpdateState(index, ActionUpdate::Delete);
      },
      {}, "popup_tittle_thongbao", "@COMMON_OK", "@COMMON_CANCEL", true,
      framework::DialogExViewScript::depth::nomarl, -1);
}

void PopupMailScript::OnDeleteAll() {
  auto* service = framework::DialogExViewScript::Instance();
  if (!service) return;
  engine::Handle<PopupMailScript> self(this);
  service->ShowFullPopup(
      StringDefine::GetTernTranslate("MAIL_MSG_CONFIRM_DELETE_ALL"),
      [self] {
        // Index 0 only has to pass the controller's range check, which an empty list would not;
        // the request then carries the first mail's id with the DeleteAll action.
        if (self) self->Request_UpdateState(0, ActionUpdate::DeleteAll);
      },
      {}, "popup_tittle_thongbao", "@COMMON_OK", "@COMMON_CANCEL", true,
      framework::DialogExViewScript::depth::nomarl, -1);
}

void PopupMailScript::ShowNotifyMessage(const std::string& msg) {
  // The controller turns a missing server text into an empty string, so an answer without a
  // message shows nothing.
  if (msg.empty()) return;
  if (auto* service = framework::DialogExViewScript::Instance()) service->ShowNotification(msg);
}

void PopupMailScript::ShowErrorDialog(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* service = framework::DialogExViewScript::Instance())
    service->ShowDialog(msg, {}, "popup_tittle_thongbao", "@COMMON_OK", true,
                        framework::DialogExViewScript::depth::nomarl, -1);
}

}  // namespace lobby
