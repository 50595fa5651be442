#pragma once
// A popup strategy: grows from nothing and shrinks back, on real time.
#include "framework/ui/i_tween.h"

namespace framework {

class TweenScale : public ITween {
 public:
  void ShowDialog(engine::Node& target, float tweenTime) override;
  void HideDialog(engine::Node& target, float tweenTime) override;
};

}  // namespace framework
