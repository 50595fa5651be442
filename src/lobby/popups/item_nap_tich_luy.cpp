/*
 * Shows one claim task: a title built from the event type and a number, the reward cells, and a
 * button set by the task's status. SetDataItem stores the task, event id, callback and type before
 * it draws, and Restore feeds those same values back in to draw the row again.
 */
#include "lobby/popups/item_nap_tich_luy.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/game_config.h"
#include "framework/data/string_define.h"
#include "lobby/popups/gift_item_view.h"

namespace lobby {
namespace {

using Ravok::Controller::StringDefine;

// The title's term by event type.
std::string_view TitleTerm(std::uint8_t type) {
  // These are the four types that KindOf in popup_event_view.cpp gives claim rows. A type added
  // there but not here gets rows with an empty title.
  switch (type) {
    case 1: return "EVENT_TASK_TOPUP";
    case 3: return "EVENT_TASK_SPEND_RUBY";
    case 8: return "EVENT_TASK_LOGIN_DAYS";
    case 9: return "EVENT_TASK_LEVEL";
    default: return {};
  }
}

}  // namespace

void ItemNapTichLuy::Bind(engine::Binder& binder) {
  binder.Bind("_txtTitle", _txtTitle);
  BindButton(binder);
  _listItemReward = CellsUnder(binder, "_listItemReward");
}

std::string ItemNapTichLuy::TitleOf(std::uint8_t type, std::int32_t number) {
  std::string_view term = TitleTerm(type);
  // Leaves before the translation lookup, so an unknown type gives an empty title.
  if (term.empty()) return {};
  std::string format = StringDefine::GetTernTranslate(term);
  try {
    // The pattern is known only at run time, hence fmt::runtime and the catch. A translation
    // "Reach {}" with number 10 gives "Reach 10".
    return fmt::format(fmt::runtime(format), number);
  } catch (const fmt::format_error&) {
    return format;  // a translation with a broken placeholder still reads
  }
}

std::string ItemNapTichLuy::Title() const { return _txtTitle->Text(); }

void ItemNapTichLuy::SetDataItem(const GameProtocol::LOB::Entiies::EventTask& evt, std::int32_t evtID,
                                 ClaimAction action, std::uint8_t type) {
  Keep(evt, evtID, std::move(action));
  // Kept beside the base row's data because Restore needs it to rebuild the title.
  type_ = type;
  // A task without a requirement has nothing to put in its title.
  _txtTitle->SetText(evt.ItemReqs.empty() ? std::string()
                                          : TitleOf(type, evt.ItemReqs.front().Item.RewardNumber));
  FillCells(_listItemReward, evt.ItemTargets, false);
  switch (evt.Status) {
    case kOpen:
      SetButtonText(StringDefine::GetTernTranslate("EVENT_BUTTON_RECEIVED"));
      _btnReceiv->SetInteractable(false);
      break;
    case kClaimable:
      SetDesignedText();
      _btnReceiv->SetInteractable(true);
      _btnReceiv->AddListener([this] { OnClickReceived(); });
      break;
    case kDone:
      SetButtonText(StringDefine::GetTernTranslate("EVENT_BUTTON_REECEIVED_DONE"));
      _btnReceiv->SetInteractable(false);
      break;
    default: break;
  }
}

void ItemNapTichLuy::OnClickReceived() {
  Claim(StringDefine::GetTernTranslate("EVENT_BUTTON_REECEIVED_DONE"));
}

}  // namespace lobby
