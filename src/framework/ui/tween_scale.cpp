/*
 * Grows a target from scale 0 to 1, or shrinks it to 0 from its current scale, then calls the
 * finish callback.
 */
#include "framework/ui/tween_scale.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace framework {

void TweenScale::ShowDialog(engine::Node& target, float tweenTime) {
  target.SetDepth(0);
  target.SetScale(0);
  // Unscaled keeps the popup opening even while game time is slowed or stopped.
  engine::Tween::Scale(target, 1.0f, tweenTime)
      .Ease(EaseTypeOut)
      .Unscaled()
      .OnComplete([done = ShowFinishCallback] {
        if (done) done();
      });
}

void TweenScale::HideDialog(engine::Node& target, float tweenTime) {
  engine::Tween::Scale(target, 0.0f, tweenTime)
      .Ease(EaseTypeIn)
      .Unscaled()
      .OnComplete([done = HideFinishCallback] {
        if (done) done();
      });
}

}  // namespace framework
