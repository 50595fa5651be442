#pragma once
// A popup strategy: in from the left, 1500 units off, by anchored or local
// position; always hidden by anchored position.
#include "framework/ui/i_tween.h"

namespace framework {

class TweenMoveX : public ITween {
 public:
  void ShowDialog(engine::Node& target, float tweenTime) override;
  void HideDialog(engine::Node& target, float tweenTime) override;
};

}  // namespace framework
