/*
 * Shows one exchange task and sends its claim through the base row. SetDataItem stores the task
 * first, then draws progress, both item lists and the button from it, so Restore can repeat the
 * same call with the stored values.
 */
#include "lobby/popups/item_mua_ban.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/data/string_define.h"
#include "lobby/popups/gift_item_view.h"

namespace lobby {
namespace {

using Ravok::Controller::StringDefine;

}  // namespace

void ItemMuaBan::Bind(engine::Binder& binder) {
  binder.Bind("_txtProgress", _txtProgress);
  BindButton(binder);
  _itemDieuKien = CellsUnder(binder, "_itemDieuKien");
  _itemKetQua = CellsUnder(binder, "_itemKetQua");
}

std::string ItemMuaBan::Progress() const { return _txtProgress->Text(); }

void ItemMuaBan::SetDataItem(const GameProtocol::LOB::Entiies::EventTask& evt, std::int32_t evtID,
                             ClaimAction action) {
  Keep(evt, evtID, std::move(action));
  // Two trades made of five allowed reads "2/5".
  _txtProgress->SetText(fmt::format("{}/{}", evt.YourTimes, evt.MaxTimes));
  FillCells(_itemDieuKien, evt.ItemReqs, true);
  FillCells(_itemKetQua, evt.ItemTargets, true);
  // Open and claimable rows carry the same label and differ in whether the button can be pressed.
  // A status outside these three leaves label and button untouched.
  switch (evt.Status) {
    case kOpen:
      SetButtonText(StringDefine::GetTernTranslate("EVENT_BUTTON_EXCHANGE"));
      _btnReceiv->SetInteractable(false);
      break;
    case kClaimable:
      SetButtonText(StringDefine::GetTernTranslate("EVENT_BUTTON_EXCHANGE"));
      _btnReceiv->SetInteractable(true);
      _btnReceiv->AddListener([this] { OnClickReceiv(); });
      break;
    case kDone:
      SetButtonText(StringDefine::GetTernTranslate("EVENT_BUTTON_EXCHANGE_DONE"));
      _btnReceiv->SetInteractable(false);
      break;
    default: break;
  }
}

// Passes the translated text, the same one the kDone case shows.
void ItemMuaBan::OnClickReceiv() { Claim(StringDefine::GetTernTranslate("EVENT_BUTTON_EXCHANGE_DONE")); }

}  // namespace lobby
