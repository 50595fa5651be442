/*
 * Runs the events popup: opening it asks for the event list, the list fills the tabs, and a press
 * on a tab asks for that event's detail, from which the task rows are built. A row's claim goes
 * through OnClickRewardTask to the controller and comes back as ShowClaimResult or RestoreTask.
 * The type and id of the event on screen are remembered, so that a late claim answer can be
 * matched to the rows. Tabs are made once and reused, while rows are destroyed and cloned again
 * for each detail.
 */
#include "lobby/popups/popup_event_view.h"

#include <sstream>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/balance_update.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "lobby/popups/item_mua_ban.h"
#include "lobby/popups/item_nap_tich_luy.h"
#include "lobby/popups/popup_event_controller.h"
#include "lobby/popups/popup_motion.h"
#include "protocol/lob/lob_messages.h"

namespace lobby {
namespace {

using GameProtocol::LOB::Entiies::Event;
using GameProtocol::LOB::Entiies::EventTask;
using Ravok::Controller::EnumDefine;

enum class RowKind { None, Claim, Exchange };

// Picks the row template: type 3 gives claim rows, type 5 exchange rows, type 4 none. The claim
// types need a matching title term in item_nap_tich_luy.cpp.
RowKind KindOf(std::uint8_t type) {
  switch (type) {
    case 1:
    case 3:
    case 8:
    case 9: return RowKind::Claim;
    case 2:
    case 5:
    case 6:
    case 7: return RowKind::Exchange;
    default: return RowKind::None;  // announcements and types this client does not know
  }
}

void Play(EnumDefine::LobbySound sound) {
  if (auto* player = Ravok::Controller::LobbySoundController::Instance()) player->PlaySound(sound);
}

engine::Label* TextOf(engine::Button& button) {
  engine::Node* node = button.GetNode().Find("text");
  return node ? node->GetComponent<engine::Label>() : nullptr;
}

}  // namespace

PopupEventView::PopupEventView() = default;
PopupEventView::~PopupEventView() = default;

void PopupEventView::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup);
  binder.Bind("_prfCategoryBtn", _prfCategoryBtn).Bind("_objSelected", _objSelected);
  binder.Bind("_txtTime", _txtTime).Bind("_txtDescription", _txtDescription);
  binder.Bind("tranPopup/taskFrame/tasks/viewport/content", _container)
      .Bind("_prfNapTichLuy", _prfNapTichLuy)
      .Bind("_prfMuaBan", _prfMuaBan);
  binder.Bind("_btnClose", _btnClose);
  std::string banners;
  binder.Field("_bannerCates", banners);
  // The layout field is one string of picture names split at white space, so a name cannot contain
  // a space.
  std::istringstream words(banners);
  _bannerCates.clear();
  for (std::string picture; words >> picture;) _bannerCates.push_back(picture);
  // The three templates are checked here because their clones' components are later used without a
  // null check.
  if (!_prfCategoryBtn->GetComponent<engine::Button>()) binder.Fail("_prfCategoryBtn is not a button");
  if (!_prfNapTichLuy->GetComponent<ItemNapTichLuy>()) binder.Fail("_prfNapTichLuy has no ItemNapTichLuy");
  if (!_prfMuaBan->GetComponent<ItemMuaBan>()) binder.Fail("_prfMuaBan has no ItemMuaBan");
  // Texts from the server are shown as sent.
  _txtTime->SetLiteral(true);
  _txtDescription->SetLiteral(true);
}

void PopupEventView::InitGameScriptInAwake() {
  // Read before a tab is pressed, while the marker still has the place the layout gave it;
  // OnClickCategory puts it back there after each move.
  marker_place_ = _objSelected->Layout().anchored_position;
  // The templates stay hidden and serve just for cloning, which is why row clones are switched on
  // after they are made.
  _prfCategoryBtn->SetActive(false);
  _prfNapTichLuy->SetActive(false);
  _prfMuaBan->SetActive(false);
  engine::Node& parent = *_prfCategoryBtn->Parent();
  _btnCategories.clear();
  // The number of tabs is fixed here, so events past kTabs get no tab.
  for (std::size_t i = 0; i < kTabs; ++i) {
    engine::Node& tab = engine::LayoutLoader::Clone(*_prfCategoryBtn, parent);
    tab.SetName("tab_" + std::to_string(i));
    _btnCategories.emplace_back(tab.GetComponent<engine::Button>());
  }
}

std::shared_ptr<framework::IController> PopupEventView::CreateController() {
  _controller = std::make_shared<PopupEventController>(this);
  return _controller;
}

void PopupEventView::InitGameScriptInStart() {
  _btnClose->AddListener([this] { ShowPopup(false); });
}

void PopupEventView::ShowPopup(bool isShow) {
  // Set before anything else, as the delayed request below and RefreshAfterReconnect both go by
  // it.
  shown_ = isShow;
  if (!isShow) {
    ShrinkPopupOut(goBackground.Get(), *tranPopup);
    Play(EnumDefine::LobbySound::UI_CLOSE_HEAVY);
    return;
  }
  GrowPopupIn(goBackground.Get(), *tranPopup);
  // A popup the registry has just made gets its controller at its start.
  WhenReady(0, [this] {
    // Checked again because the popup may have been closed while it waited to be ready.
    if (shown_) _controller->Request_GetListEventsLOB50();
  });
}

void PopupEventView::RefreshAfterReconnect() {
  // Without a controller the first request is still waiting in ShowPopup, so there is nothing to
  // repeat.
  if (shown_ && _controller) _controller->Request_GetListEventsLOB50();
}

void PopupEventView::ShowListCategory(const std::vector<Event>& events) {
  // Walks the tabs rather than the events, so that tabs left over from a longer list are hidden
  // too.
  for (std::size_t i = 0; i < _btnCategories.size(); ++i) {
    engine::Button& tab = *_btnCategories[i];
    tab.GetNode().SetActive(i < events.size());
    // A reused tab would otherwise also open the event it stood for before.
    tab.RemoveAllListeners();
    if (i >= events.size()) continue;
    const Event& event = events[i];
    if (auto* label = TextOf(tab)) {
      label->SetLiteral(true);
      label->SetText(event.Title.value_or(""));
    }
    // Copied for the listener, which runs after this call when the events vector may be gone.
    const std::int32_t id = event.Id;
    const int index = static_cast<int>(i);
    tab.AddListener([this, id, index] { OnClickCategory(id, index); });
    if (!_bannerCates.empty()) {
      // Pictures repeat when there are fewer than tabs: with three, tab index 4 takes picture 1.
      const std::string& picture = _bannerCates[i % _bannerCates.size()];
      if (auto* image = tab.GetNode().GetComponent<engine::Image>()) image->SetSprite(picture);
      tab.SetStatePictures(picture, "", "");
    }
  }
  // Runs the listener just added, which moves the marker and asks for the first event's detail. A
  // refresh therefore returns to the first tab. With no events nothing is pressed, and the detail
  // and rows stay as they were.
  if (!events.empty()) _btnCategories.front()->Click();
}

void PopupEventView::OnClickCategory(std::int32_t id, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _btnCategories.size()) return;
  _objSelected->SetActive(true);
  _objSelected->SetParent(&_btnCategories[static_cast<std::size_t>(index)]->GetNode(), false);
  // At its designed place on the tab, whichever tab it moves to.
  _objSelected->SetAnchoredPosition(marker_place_);
  _objSelected->SetScale(1);
  _controller->Request_GetDetailEvent(id);
  Play(EnumDefine::LobbySound::CLICK_2);
}

void PopupEventView::ShowDetailEvent(const Event& evt) {
  // A missing date leaves its side of the " ~ " blank.
  _txtTime->SetText(evt.Start.value_or("") + " ~ " + evt.End.value_or(""));
  _txtDescription->SetText(evt.Content.value_or(""));
  ShowEventTask(evt.Id, evt.Type, evt.EventTasks);
}

std::string PopupEventView::Period() const { return _txtTime->Text(); }

void PopupEventView::ShowEventTask(std::int32_t evtID, std::uint8_t type,
                                   const std::vector<EventTask>& tasks) {
  // Rows returns its own vector, so destroying nodes does not disturb the loop. They go at once,
  // before the new rows join the same container.
  for (EventTaskRow* row : Rows()) row->GetNode().DestroyNow();
  auto claim = [this](std::int32_t event, std::int32_t task) { OnClickRewardTask(event, task); };
  switch (KindOf(type)) {
    case RowKind::Claim:
      for (const EventTask& task : tasks) {
        engine::Node& row = engine::LayoutLoader::Clone(*_prfNapTichLuy, *_container);
        row.SetActive(true);
        row.GetComponent<ItemNapTichLuy>()->SetDataItem(task, evtID, claim, type);
      }
      break;
    case RowKind::Exchange:
      for (const EventTask& task : tasks) {
        engine::Node& row = engine::LayoutLoader::Clone(*_prfMuaBan, *_container);
        row.SetActive(true);
        row.GetComponent<ItemMuaBan>()->SetDataItem(task, evtID, claim);
      }
      break;
    case RowKind::None: break;
  }
  // Kept for ShowClaimResult, which rebuilds the rows with this type if the answer is for this
  // event. Also set when the type has no rows, so answers for the previous event no longer match.
  _cacheType = type;
  shown_event_ = evtID;
}

std::vector<EventTaskRow*> PopupEventView::Rows() const {
  std::vector<EventTaskRow*> rows;
  for (const auto& child : _container->Children()) {
    // The templates may sit in this container and carry the same components. Counted as rows, they
    // would be destroyed by ShowEventTask and leave nothing to clone.
    if (child.get() == _prfNapTichLuy.Get() || child.get() == _prfMuaBan.Get()) continue;
    if (auto* row = child->GetComponent<ItemNapTichLuy>())
      rows.push_back(row);
    else if (auto* exchange = child->GetComponent<ItemMuaBan>())
      rows.push_back(exchange);
  }
  return rows;
}

void PopupEventView::OnClickRewardTask(std::int32_t evtID, std::int32_t taskID) {
  _controller->Request_ClaimRewardLOB51(evtID, taskID);
  Play(EnumDefine::LobbySound::CLICK_2);
}

void PopupEventView::ShowClaimResult(const GameProtocol::LOB::LOB51_Response& response) {
  // Applied before the event is compared, so the balances are updated even if the player has moved
  // to another tab.
  framework::BalanceUpdate{.coin = response.CurrentCoin, .ruby = response.CurrentRuby}.Apply();
  // Rows of another event, or an answer without the tasks, are left alone.
  if (response.EventId == shown_event_ && response.UpdateEventTasks)
    ShowEventTask(response.EventId, _cacheType, *response.UpdateEventTasks);
  Play(EnumDefine::LobbySound::SFX_BUTTON_CLICK_EXCITED);
}

void PopupEventView::RestoreTask(std::int32_t eventId, std::int32_t taskId) {
  // Both ids must match. If the rows were rebuilt for another event during the wait, nothing
  // matches and nothing changes.
  for (EventTaskRow* row : Rows())
    if (row->EventId() == eventId && row->TaskId() == taskId) row->Restore();
}

void PopupEventView::ShowNotifyMessage(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* service = framework::DialogExViewScript::Instance()) service->ShowNotification(msg);
}

void PopupEventView::ShowErrorDialog(const std::string& msg) {
  // The controller passes on the text of successful claims as well, so an empty one must not open
  // a dialog.
  if (msg.empty()) return;
  if (auto* service = framework::DialogExViewScript::Instance())
    service->ShowDialog(msg, {}, "popup_tittle_thongbao", "@COMMON_OK", true,
                        framework::DialogExViewScript::depth::nomarl, -1);
}

}  // namespace lobby
