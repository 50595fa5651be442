#pragma once
// A popup strategy: from one point to another, by anchored or local
// position; always hidden back to the first by local position.
#include "engine/scene/math.h"
#include "framework/ui/i_tween.h"

namespace framework {

class TweenMoveLocation : public ITween {
 public:
  TweenMoveLocation(engine::Vec2 from, engine::Vec2 to) : FromPos(from), ToPos(to) {}
  void ShowDialog(engine::Node& target, float tweenTime) override;
  void HideDialog(engine::Node& target, float tweenTime) override;
  engine::Vec2 FromPos, ToPos;
};

}  // namespace framework
