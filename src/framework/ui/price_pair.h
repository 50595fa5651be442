#pragma once
// A price in gold, in rubies, or both: each half shows only when its price
// is above 0, with its amount grouped in thousands.
//
// Parts (ui/price_pair.xml): "gold" and "ruby", each with a label "value".
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
}

namespace framework {

class PricePair : public engine::Component {
 public:
  QC_COMPONENT(PricePair)

  void SetPrice(int64_t gold, int64_t ruby);
  static std::string AmountText(int64_t amount);

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Node> gold_, ruby_;
  engine::Handle<engine::Label> gold_value_, ruby_value_;
};

}  // namespace framework
