#pragma once
// One row of the daily check-in list: the day, its reward text and its
// status; a day missed can be made up, and the row's button then hands its
// id and its own node to the list owner (who places an effect on it).
//
// Parts: "txtDate", "txtReward", "txtStatus" (labels) and, optionally,
// "btnSelect".
#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine
namespace GameProtocol::LOB::Entiies {
struct DailyReward;
}

namespace lobby {

class DailyItemView : public engine::Component {
 public:
  QC_COMPONENT(DailyItemView)
  using MakeUpAction = std::function<void(std::int32_t id, engine::Node& row)>;

  // Status 0 open, 1 can be made up, 2 received, 3 received and done; any
  // other status leaves the status text as it was.
  void SetDataInfo(const GameProtocol::LOB::Entiies::DailyReward& item, MakeUpAction action);
  // Marks the row received and done when `id` is its own.
  void ChangeStatus(std::int32_t id);
  void OnClickBoSung();

  std::int32_t Id() const { return _myID; }

  void Bind(engine::Binder& binder) override;

 private:
  void ClearClicks();

  engine::Handle<engine::Label> _txtDate, _txtReward, _txtStatus;
  engine::Handle<engine::Button> _btnSelect;
  std::int32_t _myID = 0;
  MakeUpAction ActionClickBoSung;
};

}  // namespace lobby
