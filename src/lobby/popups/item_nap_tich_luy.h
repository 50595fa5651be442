#pragma once
// A claim row of the events popup: a top-up, spending, login or level task,
// titled with the number its first requirement asks for, its rewards in
// cells, and a button to claim them once the task is complete.
//
// Parts: "_txtTitle", "_btnReceiv" (with a "text" label: its designed text
// is the claim label), "_listItemReward" (gift cells).
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/popups/event_task_row.h"

namespace lobby {

class ItemNapTichLuy : public EventTaskRow {
 public:
  QC_COMPONENT(ItemNapTichLuy)

  // The title of a task of event type `type` whose first requirement asks
  // for `number`; empty for other types.
  static std::string TitleOf(std::uint8_t type, std::int32_t number);

  void SetDataItem(const GameProtocol::LOB::Entiies::EventTask& evt, std::int32_t evtID, ClaimAction action,
                   std::uint8_t type);
  void OnClickReceived();
  void Restore() override { SetDataItem(task_, _evtID, action_, type_); }

  std::string Title() const;

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Label> _txtTitle;
  std::vector<engine::Handle<GiftItemView>> _listItemReward;
  std::uint8_t type_ = 0;
};

}  // namespace lobby
