/*
 * Puts the target at FromPos and tweens it to ToPos; hiding tweens it back from wherever it
 * stands.
 */
#include "framework/ui/tween_move_location.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace framework {

void TweenMoveLocation::ShowDialog(engine::Node& target, float tweenTime) {
  // A target left at scale 0 would otherwise move in unseen.
  target.SetScale(1);
  engine::Tween tween;
  if (UseRectransform) {
    target.SetAnchoredPosition(FromPos);
    tween = engine::Tween::Anchored(target, ToPos, tweenTime);
  } else {
    target.SetLocalPosition(FromPos);
    tween = engine::Tween::Move(target, ToPos, tweenTime);
  }
  // The callback is copied as the tween starts, so replacing ShowFinishCallback later does not
  // affect a running one.
  tween.Snap().Ease(EaseTypeOut).OnComplete([done = ShowFinishCallback] {
    if (done) done();
  });
}

void TweenMoveLocation::HideDialog(engine::Node& target, float tweenTime) {
  engine::Tween::Move(target, FromPos, tweenTime)
      .Snap()
      .Ease(EaseTypeIn)
      .OnComplete([done = HideFinishCallback] {
        if (done) done();
      });
}

}  // namespace framework
