/*
 * Slides a target from x -1500 to 0 and back, then calls the finish callback copied when the slide
 * began.
 */
#include "framework/ui/tween_move_x.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace framework {
namespace {

constexpr float kOffscreenX = -1500;

}  // namespace

void TweenMoveX::ShowDialog(engine::Node& target, float tweenTime) {
  target.SetScale(1);
  engine::Tween tween;
  if (UseRectransform) {
    // Only x jumps; y is kept, so a target at y 40 ends at (0, 40).
    target.SetAnchoredPosition({kOffscreenX, target.AnchoredPosition().y});
    tween = engine::Tween::AnchoredX(target, 0, tweenTime);
  } else {
    target.SetLocalPosition({kOffscreenX, target.LocalPosition().y});
    // This path moves both axes: a target at y 40 starts at (-1500, 40) and ends at (0, 0).
    tween = engine::Tween::Move(target, {0, 0}, tweenTime);
  }
  tween.Snap().Ease(EaseTypeOut).OnComplete([done = ShowFinishCallback] {
    if (done) done();
  });
}

void TweenMoveX::HideDialog(engine::Node& target, float tweenTime) {
  engine::Tween::AnchoredX(target, kOffscreenX, tweenTime)
      .Snap()
      .Ease(EaseTypeIn)
      .OnComplete([done = HideFinishCallback] {
        if (done) done();
      });
}

}  // namespace framework
