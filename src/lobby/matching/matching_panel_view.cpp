/*
 * Runs the play panel's online reward and the sending and loading of world chat. The server's
 * leave time decides the reward button's text and click action; a positive one is counted down in
 * Update, and at its end the server is asked again instead of the reward being opened locally. A
 * successful claim also asks for the status again, then refreshes the money and energy and shows
 * the rewards. The chat history routine makes the first status request, so StartHistoryChat sets
 * this cycle going.
 */
#include "lobby/matching/matching_panel_view.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/user_info.h"
#include "framework/core/balance_update.h"
#include "framework/core/instance_slot.h"
#include "framework/core/money_helper.h"
#include "framework/data/config_loader.h"
#include "framework/data/enum_define.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/reward_cell_view.h"
#include "lobby/coming_soon.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/matching/matching_panel_controller.h"
#include "network/client/network.h"
#include "protocol/lob/lob_messages.h"
#include "protocol/msg/msg_messages.h"

namespace lobby {
namespace {

using framework::ClientConfig;
using GameProtocol::LOB::Entiies::ItemReward;

constexpr engine::Color kClaimable{0.43f, 0.86f, 0.29f, 1};

// A function-local static is built on first use, so the slot does not depend on the order in which
// static objects are initialised.
framework::InstanceSlot<MatchingPanelView>& Slot() {
  static framework::InstanceSlot<MatchingPanelView> slot;
  return slot;
}

std::string Term(std::string_view key) { return ClientConfig::Language::Table().Term(std::string(key)); }

// What a reward cell shows of an item: its picture, and the amount.
framework::RewardCell CellOf(const ItemReward& item) {
  using Ravok::Controller::EnumDefine;
  // Without a config loader the cell keeps its default icon but still gets its name and amount.
  framework::RewardCell cell;
  if (auto* config = Ravok::Controller::ConfigLoader::Instance())
    cell.icon = config->GetSpriteItemType(static_cast<EnumDefine::ItemType>(item.ItemType));
  cell.name = item.Description.value_or("");
  cell.amount = item.RewardNumber;
  return cell;
}

}  // namespace

MatchingPanelView* MatchingPanelView::Instance() { return Slot().Get(); }
engine::Label* MatchingPanelView::StatusText() const { return onlineStatusText.Get(); }

void MatchingPanelView::Bind(engine::Binder& binder) {
  // These four widgets are used below without a null test, so the panel needs them; the ones bound
  // with true are tested in InitGameScriptInStart before they get listeners.
  binder.Bind("btnOnline", btnOnline).Bind("btnCloseOnlineReward", btnCloseOnlineReward);
  binder.Bind("onlineRewardPanel", onlineRewardPanel).Bind("listRewardParent", listRewardParent);
  binder.Bind("_inputMgs", _inputMgs, true);
  binder.Bind("_btnNormal", _btnNormal, true)
      .Bind("_btnRank", _btnRank, true)
      .Bind("_btnStory", _btnStory, true);
  binder.Bind("_btnPlay", _btnPlay, true);
}

void MatchingPanelView::InitGameScriptInAwake() { Slot().Claim(*this); }

std::shared_ptr<framework::IController> MatchingPanelView::CreateController() {
  // The panel keeps a shared pointer of its own beside the one it returns, so both refer to the
  // same controller.
  panel_controller_ = std::make_shared<MatchingPanelController>(this);
  return panel_controller_;
}

void MatchingPanelView::InitGameScriptInStart() {
  engine::Node& button = btnOnline->GetNode();
  // The status label is looked for under the button's last child, so a child added after it would
  // change which label is found. With no child the handle stays empty, which ApplyStatus and the
  // countdown allow for.
  if (button.ChildCount() > 0)
    onlineStatusText = button.Child(button.ChildCount() - 1).GetComponentInChildren<engine::Label>(true);
  btnCloseOnlineReward->AddListener([this] { CloseOnlineReward(); });
  // Matchmaking is not open yet: its buttons say so.
  for (engine::Button* play : {_btnNormal.Get(), _btnRank.Get(), _btnStory.Get(), _btnPlay.Get()})
    if (play) play->AddListener([] { ShowComingSoon(); });
  if (_inputMgs) _inputMgs->EditEnded().Add([this](const std::string& text) { OnSendMgsChat(text); });
}

void MatchingPanelView::DestroyGameScript() {
  BaseView::DestroyGameScript();
  Slot().Release(*this);
}

void MatchingPanelView::StartHistoryChat() { StartRoutine(IERequestHistoryChat()); }

// Waits frame by frame until the panel has its controller, then sends both requests; the status
// request does not wait for the history's answer.
engine::Routine MatchingPanelView::IERequestHistoryChat() {
  while (!Controller()) co_await engine::NextFrame();
  GameProtocol::MSG::MSG1_Request request;
  request.Type = 0;
  Network::Network::Request(
      request,
      [](const wire::Table& data) {
        const GameProtocol::MSG::MSG1_Response answer(data);
        // A failed answer or one without a list leaves the feed as it is, while an empty list
        // clears it.
        if (answer.ErrorCode != 0 || !answer.Chats) return;
        if (auto* lobby = LobbyView::Instance()) {
          // Clearing first keeps a repeated history request from adding the same lines twice.
          lobby->ClearWorldChat();
          for (const auto& chat : *answer.Chats) lobby->AttachMessage(chat, answer.Type);
        }
      },
      engine::Handle<engine::Object>(this));
  GetOnlineStatus();
}

void MatchingPanelView::OnSendMgsChat(const std::string& text) {
  if (text.empty()) return;
  GameProtocol::MSG::MSG0_Request request;
  request.Message = text;
  request.Type = 0;
  Network::Network::Request(
      request,
      [](const wire::Table& data) {
        const GameProtocol::MSG::MSG0_Response answer(data);
        // Only a refusal that carries a text is shown. A success does nothing here, not even
        // adding the message to the feed.
        if (answer.ErrorCode != 0 && answer.ErrorMsg && !answer.ErrorMsg->empty())
          if (auto* dialogs = framework::DialogExViewScript::Instance())
            dialogs->ShowNotification(*answer.ErrorMsg);
      },
      engine::Handle<engine::Object>(this));
  // The field is emptied as soon as the request is sent, so a refused message is not put back.
  _inputMgs->SetText("");
}

void MatchingPanelView::GetOnlineStatus() {
  GameProtocol::LOB::LOB100_OnlineTime_Request request;
  engine::Handle<MatchingPanelView> self(this);
  Network::Network::Request(
      request,
      [self](const wire::Table& data) {
        const GameProtocol::LOB::LOB100_OnlineTime_Response answer(data);
        // The panel may be destroyed before the answer comes, so the handle is tested before use.
        // A failed answer leaves the button unchanged.
        if (!self || answer.ErrorCode != 0) return;
        self->ApplyStatus(answer.LeaveTime);
      },
      engine::Handle<engine::Object>(this));
}

// Puts the button into one of three states: -1 for taken, 0 for ready to claim, and a positive
// number of seconds for waiting.
void MatchingPanelView::ApplyStatus(std::int32_t leaveTime) {
  // This runs for each successful status answer, so old listeners must go first; otherwise they
  // would pile up and one click would run several actions. The waiting state adds none, which
  // leaves the button without an action.
  btnOnline->RemoveAllListeners();
  // Below -1 nothing is left to wait for: as taken.
  if (leaveTime < -1) leaveTime = -1;
  if (leaveTime == -1) {
    if (onlineStatusText) {
      onlineStatusText->SetText("");
      onlineStatusText->SetColor(engine::Color::White());
    }
    btnOnline->AddListener([] {
      if (auto* dialogs = framework::DialogExViewScript::Instance())
        dialogs->ShowDialog(Term("ONLINE_REWARD_TAKEN_TODAY"));
    });
    canCountDown = false;
  } else if (leaveTime == 0) {
    if (onlineStatusText) {
      onlineStatusText->SetText(Term("COMMON_STATE_RECEIVED"));
      onlineStatusText->SetColor(kClaimable);
    }
    btnOnline->AddListener([this] { GetOnlineReward(); });
    canCountDown = false;
  } else {
    if (onlineStatusText) {
      // Blank only until the next Update writes the remaining time.
      onlineStatusText->SetText("");
      onlineStatusText->SetColor(engine::Color::White());
    }
    onlineCountDown = static_cast<float>(leaveTime);
    canCountDown = true;
  }
}

void MatchingPanelView::GetOnlineReward() {
  GameProtocol::LOB::LOB101_RevRwOnlineTime_Request request;
  engine::Handle<MatchingPanelView> self(this);
  Network::Network::Request(
      request,
      [self](const wire::Table& data) {
        const GameProtocol::LOB::LOB101_RevRwOnlineTime_Response answer(data);
        if (!self) return;
        // A refused claim shows the server's text and stops: status, money and energy stay as they
        // were.
        if (answer.ErrorCode != 0) {
          if (auto* dialogs = framework::DialogExViewScript::Instance())
            dialogs->ShowNotification(answer.ErrorMsg.value_or(""));
          return;
        }
        // Asking again moves the button out of the claimable state, with the server deciding what
        // comes next.
        self->GetOnlineStatus();
        framework::MoneyHelper::UpdateMoney(answer.CurrentCoin, answer.CurrentRubby, -1);
        // Stored before UpdateEnergy, which is given no value itself.
        ClientConfig::UserInfo::SetCURRENT_POWER(static_cast<std::int32_t>(answer.CurrentPower));
        if (auto* lobby = LobbyView::Instance()) lobby->UpdateEnergy();
        self->ShowListOnlineReward(answer.ItemRewards.value_or(std::vector<ItemReward>{}));
      },
      engine::Handle<engine::Object>(this));
}

// Minutes and seconds, each padded to two digits: 75 gives "01:15" and 600 gives "10:00". There is
// no hours part, so 3661 gives "61:01".
std::string MatchingPanelView::FormatTime(std::int32_t second) {
  const std::int32_t minutes = second / 60, seconds = second % 60;
  return fmt::format("{}{}:{}{}", second >= 600 ? "" : "0", minutes, seconds > 9 ? "" : "0", seconds);
}

void MatchingPanelView::ShowListOnlineReward(const std::vector<ItemReward>& list) {
  onlineRewardPanel->SetActive(true);
  const auto& cells = listRewardParent->Children();
  // The cells are reused between claims, so all are hidden first; otherwise a shorter list would
  // leave old rewards showing.
  for (const auto& cell : cells) cell->SetActive(false);
  // The smallest of the three bounds keeps both indexes below in range. With more rewards than
  // cells, the rest are not shown.
  const size_t shown = std::min({list.size(), cells.size(), static_cast<size_t>(kRewardCells)});
  for (size_t i = 0; i < shown; ++i) {
    cells[i]->SetActive(true);
    if (auto* view = cells[i]->GetComponentInChildren<framework::RewardCellView>(true))
      view->Show(CellOf(list[i]));
  }
}

void MatchingPanelView::CloseOnlineReward() { onlineRewardPanel->SetActive(false); }

void MatchingPanelView::Update() { UpdateTextCountDown(); }

void MatchingPanelView::UpdateTextCountDown() {
  if (!canCountDown) return;
  // The test comes before the subtraction, so the time drops below zero in one frame and the
  // server is asked in the next. The cast cuts fractions: 0.4 seconds left reads "00:00".
  if (onlineCountDown >= 0) {
    if (onlineStatusText) onlineStatusText->SetText(FormatTime(static_cast<std::int32_t>(onlineCountDown)));
    onlineCountDown -= engine::Clock::Current().DeltaTime();
  } else {
    GetOnlineStatus();
    // Stops the countdown so that the request goes out once, not on every frame; a positive leave
    // time in the answer starts it again.
    canCountDown = false;
  }
}

}  // namespace lobby
