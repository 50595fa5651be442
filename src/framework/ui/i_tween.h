#pragma once
// How a popup moves in and out: one of three interchangeable strategies
// (TweenMoveX, TweenScale, TweenMoveLocation). Each calls the finish
// callback that was set when its tween began, at the tween's end.
#include <functional>

#include "engine/anim/ease.h"

namespace engine {
class Node;
}

namespace framework {

class ITween {
 public:
  virtual ~ITween() = default;
  engine::Ease EaseTypeIn = engine::Ease::InBack;    // used when hiding
  engine::Ease EaseTypeOut = engine::Ease::OutBack;  // used when showing
  bool UseRectransform = false;                      // by anchored position rather than local position
  std::function<void()> ShowFinishCallback, HideFinishCallback;

  virtual void ShowDialog(engine::Node& target, float tweenTime) = 0;
  virtual void HideDialog(engine::Node& target, float tweenTime) = 0;
};

}  // namespace framework
