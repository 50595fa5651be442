/*
 * Fills one check-in row from a reward record and, only for a day that can be made up, wires its
 * button to the owner's action. Rows can be refilled: each fill drops the old listener before
 * choosing the new state, so a click reports the current id once.
 */
#include "lobby/popups/daily_item_view.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/data/string_define.h"
#include "protocol/lob/lob_records.h"

namespace lobby {
namespace {

using Ravok::Controller::StringDefine;

// Status colours, on the row's dark ground.
constexpr engine::Color kMakeUp{0.25f, 1, 0.8f, 1};
constexpr engine::Color kReceived{0.5f, 1, 0.25f, 1};
constexpr engine::Color kDone{1, 0.72f, 0.25f, 1};

enum Status : std::uint8_t { kOpen = 0, kMakeUpOffered = 1, kGot = 2, kGotAndDone = 3 };

}  // namespace

void DailyItemView::Bind(engine::Binder& binder) {
  binder.Bind("txtDate", _txtDate).Bind("txtReward", _txtReward).Bind("txtStatus", _txtStatus);
  binder.Bind("btnSelect", _btnSelect, true);
}

// Listeners add up, so without this a refilled row would run its action several times on one
// click, or stay clickable after its day was received.
void DailyItemView::ClearClicks() {
  if (_btnSelect) _btnSelect->RemoveAllListeners();
}

void DailyItemView::SetDataInfo(const GameProtocol::LOB::Entiies::DailyReward& item, MakeUpAction action) {
  _txtDate->SetText(item.Date.value_or(""));
  _txtReward->SetText(item.Rewards.value_or(""));
  ClearClicks();
  switch (item.Status) {
    case kOpen: _txtStatus->SetText(""); break;
    case kMakeUpOffered:
      _txtStatus->SetText(StringDefine::GetTernTranslate("DAILY_REWARD_IMPLEMENT_LOWER"));
      _txtStatus->SetColor(kMakeUp);
      if (_btnSelect) _btnSelect->AddListener([this] { OnClickBoSung(); });
      break;
    case kGot:
      _txtStatus->SetText(StringDefine::GetTernTranslate("QUEST_ITEM_RECEVED"));
      _txtStatus->SetColor(kReceived);
      break;
    case kGotAndDone:
      _txtStatus->SetText(StringDefine::GetTernTranslate("QUEST_ITEM_RECEVED_DONE"));
      _txtStatus->SetColor(kDone);
      break;
    default: break;
  }
  _myID = item.Id;
  ActionClickBoSung = std::move(action);
}

void DailyItemView::OnClickBoSung() {
  // The id and action are read at click time, so the listener may be added before SetDataInfo
  // stores them.
  if (ActionClickBoSung) ActionClickBoSung(_myID, GetNode());
}

void DailyItemView::ChangeStatus(std::int32_t id) {
  // The owner can pass the same id to every row; those with another id ignore it.
  if (id != _myID) return;
  ClearClicks();
  _txtStatus->SetText(StringDefine::GetTernTranslate("QUEST_ITEM_RECEVED_DONE"));
  _txtStatus->SetColor(kDone);
}

}  // namespace lobby
