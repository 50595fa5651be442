#pragma once
// What the two task rows of the events popup share: the task they show, the
// event it belongs to, the claim callback, and the button whose label says
// where the task stands. A claim shows the row done at once; a refused one
// puts the row back as the task was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "protocol/lob/lob_records.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace lobby {

class GiftItemView;

class EventTaskRow : public engine::Component {
 public:
  using ClaimAction = std::function<void(std::int32_t eventId, std::int32_t taskId)>;
  enum Status : std::uint8_t { kOpen = 0, kClaimable = 1, kDone = 2 };

  std::int32_t TaskId() const { return _myTaskID; }
  std::int32_t EventId() const { return _evtID; }
  const GameProtocol::LOB::Entiies::EventTask& Task() const { return task_; }
  engine::Button& ClaimButton() const;
  std::string ButtonText() const;

  // Shows the task again as it was before its claim.
  virtual void Restore() = 0;

 protected:
  void BindButton(engine::Binder& binder);
  void Keep(const GameProtocol::LOB::Entiies::EventTask& task, std::int32_t evtID, ClaimAction action);
  void SetButtonText(const std::string& text);
  void SetDesignedText();
  // Fills each cell from the items: cell i shows item i, the rest are hidden.
  static void FillCells(const std::vector<engine::Handle<GiftItemView>>& cells,
                        const std::vector<GameProtocol::LOB::Entiies::EventItem>& items, bool show_numbers);
  static std::vector<engine::Handle<GiftItemView>> CellsUnder(engine::Binder& binder, std::string_view name);
  void Claim(const std::string& done_term);

  engine::Handle<engine::Button> _btnReceiv;
  std::int32_t _myTaskID = 0, _evtID = 0;
  ClaimAction action_;
  GameProtocol::LOB::Entiies::EventTask task_;

 private:
  engine::Handle<engine::Label> button_text_;
  std::string designed_text_;
};

}  // namespace lobby
