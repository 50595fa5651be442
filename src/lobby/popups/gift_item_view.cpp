/*
 * Fills one reward cell from loose item values: SetGiftData turns the ids into sprite names
 * through ConfigLoader, and the RewardCellView on the same node draws the picture. Bind has to run
 * first, since the border, icon and cell handles are used without a check. Without a ConfigLoader
 * instance the amount and description still come through, but the border stays as it was.
 */
#include "lobby/popups/gift_item_view.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/config_loader.h"
#include "framework/ui/reward_cell_view.h"

namespace lobby {
namespace {

using Ravok::Controller::ConfigLoader;
using Ravok::Controller::EnumDefine;

// For these two item types the picture is looked up by CharacterId; for the others ItemId is the
// key.
constexpr std::int32_t kHeroCard = 11, kSkinCard = 12;
constexpr std::int32_t kFirstBadgeDay = 1, kLastBadgeDay = 9;

}  // namespace

void GiftItemView::Bind(engine::Binder& binder) {
  _imgBorder = GetNode().GetComponent<engine::Image>();
  if (!_imgBorder) binder.Fail("a gift cell is an image: its picture is the border");
  cell_ = GetNode().GetComponent<framework::RewardCellView>();
  if (!cell_) binder.Fail("a gift cell stands on a RewardCellView");
  binder.Bind("icon", _imgItem).Bind("mark", _imgMark).Bind("amount", _txtQuantity, true);
}

void GiftItemView::SetGiftData(std::int32_t itemType, std::int32_t ItemId, std::int32_t CharacterId,
                               std::int32_t DayExpirce, std::int32_t Level, std::int32_t quantity,
                               const std::string& mgs) {
  const ConfigLoader* config = ConfigLoader::Instance();
  // The badge shows for any short rental; only some lengths have a picture.
  _imgMark->GetNode().SetActive(DayExpirce >= kFirstBadgeDay && DayExpirce <= kLastBadgeDay);
  // Set even while the badge is hidden: 9 days shows it, 0 or 10 hides it.
  _imgMark->SetSprite(config ? config->GetSpriteDayExpire(static_cast<EnumDefine::DayExpire>(DayExpirce))
                             : "");

  std::string picture;
  if (config && (itemType == kHeroCard || itemType == kSkinCard))
    picture = config->GetAvatarCharacter(static_cast<EnumDefine::CHARACTER>(CharacterId));
  else if (config)
    picture = config->GetSpriteItemType(static_cast<EnumDefine::ItemType>(ItemId));

  // The framework's cell draws the picture and keeps the description; the
  // amount it would clear is put back unless a new one came.
  std::string kept_quantity = _txtQuantity ? _txtQuantity->Text() : std::string();
  _description = mgs;
  cell_->Show({.icon = picture, .name = {}, .description = mgs, .amount = 0});
  // The old text was read before Show, which clears it. With "5" on the label, quantity 0 leaves
  // "5" and quantity 3 writes "3".
  if (_txtQuantity) _txtQuantity->SetText(quantity > 0 ? std::to_string(quantity) : kept_quantity);

  // Level 2 looks up a new border, while 0 and 99 leave the one from the cell's last use.
  if (Level > 0 && Level != kKeepBorder && config)
    _imgBorder->SetSprite(config->GetSpriteBoder(static_cast<EnumDefine::BoderLevel>(Level)));
}

}  // namespace lobby
