#pragma once
// The reward and item cell of every reward list: shows a RewardCell, and
// while a finger is down on it, the item's name and description above it
// through the dialog service.
//
// Parts (ui/reward_cell.xml): "icon" (an image) and "amount" (a label).
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_target.h"
#include "framework/ui/reward_cell.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace framework {

class RewardCellView : public engine::Component, public engine::PointerTarget {
 public:
  QC_COMPONENT(RewardCellView)

  void Show(const RewardCell& cell);
  const RewardCell& Cell() const { return cell_; }
  // The amount as shown: "x12", "x1,250"; empty at 1 or less.
  static std::string AmountText(int64_t amount);

  uint32_t PointerKinds() const override { return kDown | kUp; }
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;

  void Bind(engine::Binder& binder) override;

 protected:
  void OnDisable() override;

 private:
  engine::Handle<engine::Image> icon_;
  engine::Handle<engine::Label> amount_;
  RewardCell cell_;
  bool describing_ = false;
};

}  // namespace framework
