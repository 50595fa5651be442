#pragma once
// An exchange row of the events popup: the items a trade needs, the items it
// gives (each with its number when above 1), how often it was made of how
// often it may be, and the button that makes it.
//
// Parts: "_txtProgress", "_btnReceiv" (with a "text" label), "_itemDieuKien"
// and "_itemKetQua" (gift cells, each with a "number" label).
#include <cstdint>
#include <vector>

#include "lobby/popups/event_task_row.h"

namespace lobby {

class ItemMuaBan : public EventTaskRow {
 public:
  QC_COMPONENT(ItemMuaBan)

  void SetDataItem(const GameProtocol::LOB::Entiies::EventTask& evt, std::int32_t evtID, ClaimAction action);
  void OnClickReceiv();
  void Restore() override { SetDataItem(task_, _evtID, action_); }

  std::string Progress() const;

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Label> _txtProgress;
  std::vector<engine::Handle<GiftItemView>> _itemDieuKien, _itemKetQua;
};

}  // namespace lobby
