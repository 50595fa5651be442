/*
 * Shared base of the event task rows: it keeps a row's task, fills its gift cells and sends its
 * claim. Binding must come first, since it finds the button and saves the designed caption that is
 * restored later. Keep then has to run before a claim, because the claim sends the ids and action
 * stored there.
 */
#include "lobby/popups/event_task_row.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/popups/gift_item_view.h"

namespace lobby {

void EventTaskRow::BindButton(engine::Binder& binder) {
  binder.Bind("_btnReceiv", _btnReceiv).Bind("_btnReceiv/text", button_text_);
  // Read before any SetButtonText call, which would overwrite the caption made in the layout.
  designed_text_ = button_text_->Text();
}

std::vector<engine::Handle<GiftItemView>> EventTaskRow::CellsUnder(engine::Binder& binder,
                                                                   std::string_view name) {
  engine::Handle<engine::Node> holder;
  binder.Bind(name, holder);
  std::vector<engine::Handle<GiftItemView>> cells;
  for (const auto& child : holder->Children())
    if (auto* cell = child->GetComponent<GiftItemView>()) cells.emplace_back(cell);
  // A row without gift cells is reported as a binding failure here, rather than showing up later
  // as a task without rewards.
  if (cells.empty()) binder.Fail("'" + std::string(name) + "' holds no gift cells");
  return cells;
}

engine::Button& EventTaskRow::ClaimButton() const { return *_btnReceiv; }

std::string EventTaskRow::ButtonText() const { return button_text_->ShownText(); }

void EventTaskRow::Keep(const GameProtocol::LOB::Entiies::EventTask& task, std::int32_t evtID,
                        ClaimAction action) {
  task_ = task;
  _myTaskID = task.TaskId;
  _evtID = evtID;
  action_ = std::move(action);
  // Drops the previous task's listener, so the claim listener has to be added after Keep, not
  // before.
  _btnReceiv->RemoveAllListeners();
}

void EventTaskRow::SetButtonText(const std::string& text) { button_text_->SetText(text); }
void EventTaskRow::SetDesignedText() { button_text_->SetText(designed_text_); }

void EventTaskRow::FillCells(const std::vector<engine::Handle<GiftItemView>>& cells,
                             const std::vector<GameProtocol::LOB::Entiies::EventItem>& items,
                             bool show_numbers) {
  // A task with more items than the row has cells shows the first ones.
  for (size_t i = 0; i < cells.size(); ++i) {
    engine::Node& node = cells[i]->GetNode();
    // Cells are switched on again as well as off, because a reused row may have shown fewer items
    // before. Four cells and two items leave cells 2 and 3 hidden.
    node.SetActive(i < items.size());
    if (i >= items.size()) continue;
    const auto& item = items[i].Item;
    cells[i]->SetGiftData(static_cast<std::uint8_t>(item.ItemType), item.ItemId, item.CharacterId,
                          item.DayExpire, GiftItemView::kKeepBorder, 0, {});
    // An amount of 1 or less writes no number; 5 writes "5" into the cell's "number" label, if it
    // has one.
    if (!show_numbers || item.RewardNumber <= 1) continue;
    if (engine::Node* number = node.Find("number"))
      if (auto* label = number->GetComponent<engine::Label>())
        label->SetText(std::to_string(item.RewardNumber));
  }
}

void EventTaskRow::Claim(const std::string& done_term) {
  // Done on screen first: a claim that cannot go out puts the row back at once.
  SetButtonText(done_term);
  // Blocks a second press while the claim is under way. It comes before the action, so that a row
  // put back by the action is not disabled again afterwards.
  _btnReceiv->SetInteractable(false);
  if (action_) action_(_evtID, _myTaskID);
}

}  // namespace lobby
