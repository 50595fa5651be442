#pragma once
// The reward and item cell as every reward list fills it: the item's picture
// (a hero card's shows the hero), its rarity border, its rental badge and its
// amount, and the description that shows while a finger rests on it. It
// stands on the framework's reward cell, which draws the picture and owns the
// description; what this adds keeps the border and the amount of the cell's
// last use when the new data gives none, which reused cells rely on.
//
// Parts (ui/gift_item.xml): the cell's own image (the border), "icon",
// "mark" (the rental badge) and, optionally, "amount" (the quantity).
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace framework {
class RewardCellView;
}

namespace lobby {

class GiftItemView : public engine::Component {
 public:
  QC_COMPONENT(GiftItemView)

  // Keeps the cell's border.
  static constexpr std::int32_t kKeepBorder = 99;

  // `Level` 1 to 4 sets the border (99, 0 or below keeps it); a `quantity`
  // above 0 sets the amount (0 keeps it); `mgs` empty: no description.
  void SetGiftData(std::int32_t itemType, std::int32_t ItemId, std::int32_t CharacterId,
                   std::int32_t DayExpirce, std::int32_t Level, std::int32_t quantity,
                   const std::string& mgs);

  const std::string& Description() const { return _description; }

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Image> _imgBorder, _imgItem, _imgMark;
  engine::Handle<engine::Label> _txtQuantity;
  engine::Handle<framework::RewardCellView> cell_;
  std::string _description;
};

}  // namespace lobby
