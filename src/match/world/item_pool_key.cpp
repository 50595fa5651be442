/*
 * Turns an item's type byte into a pool key by a switch whose default covers every unlisted value,
 * so GetItemObject can ask the pool without checking the type.
 */
#include "match/world/item_pool_key.h"

namespace Ravok::Controller {

EnumDefine::ObjectName ItemPoolKey(uint8_t item_type) {
  using Item = EnumDefine::ITEM;
  using Key = EnumDefine::ObjectName;
  switch (static_cast<Item>(item_type)) {
    case Item::TANG_TOC: return Key::TANG_TOC;
    case Item::NHAY_CAO: return Key::NHAY_CAO;
    case Item::CHONG_DAY: return Key::CHONG_DAY;
    case Item::KHOA_NHAY: return Key::KHOA_NHAY;
    case Item::WOOD_BOX_TNT:
    case Item::WOOD_BOX: return Key::WOOB_BOX;
    default: return Key::HOI_MAU;
  }
}

}  // namespace Ravok::Controller
