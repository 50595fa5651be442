/*
 * Fills the gold and ruby halves of a price and hides a half whose amount is 0 or less.
 */
#include "framework/ui/price_pair.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/number_format.h"
#include "engine/ui/label.h"

namespace framework {

void PricePair::Bind(engine::Binder& binder) {
  binder.Bind("gold", gold_)
      .Bind("ruby", ruby_)
      .Bind("gold/value", gold_value_)
      .Bind("ruby/value", ruby_value_);
}

std::string PricePair::AmountText(int64_t amount) {
  // 1250 becomes "1,250"; the final 0 in the pattern keeps a zero as "0".
  return engine::NumberFormat::Format(amount, "#,##0", engine::NumberCulture::ByName("en-US"));
}

void PricePair::SetPrice(int64_t gold, int64_t ruby) {
  gold_->SetActive(gold > 0);
  ruby_->SetActive(ruby > 0);
  gold_value_->SetText(AmountText(gold));
  ruby_value_->SetText(AmountText(ruby));
  // Showing or hiding a half changes what the layout has to place.
  GetNode().MarkLayoutDirty();
}

}  // namespace framework
