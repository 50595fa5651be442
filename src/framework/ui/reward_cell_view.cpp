/*
 * Draws a reward cell and shows its description while it is pressed. Show keeps a copy of the
 * record, which OnPointerDown later reads to build the text for the dialog service. A flag
 * remembers that this cell asked for a description, so release and disabling take back just its
 * own.
 */
#include "framework/ui/reward_cell_view.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/services/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/dialog_ex_view_script.h"

namespace framework {

void RewardCellView::Bind(engine::Binder& binder) { binder.Bind("icon", icon_).Bind("amount", amount_); }

std::string RewardCellView::AmountText(int64_t amount) {
  if (amount <= 1) return {};
  return fmt::format("x{}",
                     engine::NumberFormat::Format(amount, "#,###", engine::NumberCulture::ByName("en-US")));
}

void RewardCellView::Show(const RewardCell& cell) {
  cell_ = cell;
  icon_->SetSprite(cell.icon);
  icon_->GetNode().SetActive(!cell.icon.empty());
  amount_->SetText(AmountText(cell.amount));
}

void RewardCellView::OnPointerDown(const engine::PointerEvent&) {
  auto* service = DialogExViewScript::Instance();
  if (!service || (cell_.name.empty() && cell_.description.empty())) return;
  auto term = [](const std::string& text) {
    // "@TERM" is looked up without its "@"; a lone "@" is too short and stays plain text.
    if (text.size() > 1 && text[0] == '@')
      return engine::Localisation::Game().Term(std::string_view(text).substr(1));
    return text;
  };
  std::string text = term(cell_.name);
  if (!cell_.description.empty()) {
    if (!text.empty()) text += '\n';
    text += term(cell_.description);
  }
  engine::Rect rect = GetNode().LocalRect();
  // The anchor is the middle of the edge at y + height: a local rect at (-50, -50) sized 100 by
  // 100 gives (0, 50), then taken to world space.
  service->ShowItemDescription(
      text, GetNode().WorldMatrix().Apply({rect.x + rect.width / 2, rect.y + rect.height}));
  describing_ = true;
}

void RewardCellView::OnPointerUp(const engine::PointerEvent&) {
  if (!describing_) return;
  describing_ = false;
  if (auto* service = DialogExViewScript::Instance()) service->HideItemDescription();
}

// A cell that goes while described takes its description with it.
void RewardCellView::OnDisable() { OnPointerUp({}); }

}  // namespace framework
