/*
 * Shows and hides a popup's node in the style its layout names, and calls back when the change is
 * over. Bind turns the style name into the enum, and Show and Hide switch on it: the animator and
 * scale styles pass the callback on to a routine or a tween, while the other two leave the switch
 * and run it before returning. The shown flag follows the request, so it changes before an
 * animation has ended.
 */
#include "framework/ui/popup_show_hide.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace framework {
namespace {

constexpr float kScaleFrom = 0.6f, kShowSeconds = 0.25f, kHideSeconds = 0.2f;

}  // namespace

void PopupShowHide::Bind(engine::Binder& binder) {
  binder.Field("style", style_name_);
  if (style_name_ == "animator")
    style_ = Style::Animator;
  else if (style_name_ == "scale")
    style_ = Style::Scale;
  else if (style_name_ == "instant")
    style_ = Style::Instant;
  else if (style_name_ == "active")
    style_ = Style::Active;
  else
    binder.Fail("style=\"" + style_name_ + "\" is not animator, scale, instant or active");
  // Show and Hide use the Animator without testing for it, so its absence is reported here.
  if (style_ == Style::Animator && !GetNode().GetComponent<engine::Animator>())
    binder.Fail("style=\"animator\" needs an Animator with ShowPopup and HidePopup on the popup");
}

engine::Routine PopupShowHide::AfterAnimation(std::function<void()> done) {
  engine::Handle<engine::Animator> animator(GetNode().GetComponent<engine::Animator>());
  // The name is copied so that the wait is for this one state. An emptied handle ends the wait
  // too, and the callback still runs.
  std::string state(animator->CurrentState());
  while (animator && animator->IsPlaying(state)) co_await engine::NextFrame();
  if (done) done();
}

void PopupShowHide::Show(std::function<void()> done) {
  shown_ = true;
  engine::Node& node = GetNode();
  node.SetActive(true);
  switch (style_) {
    case Style::Animator:
      node.GetComponent<engine::Animator>()->Play("ShowPopup");
      StartRoutine(AfterAnimation(std::move(done)));
      return;
    case Style::Scale:
      // A hide still shrinking the node would otherwise work against the new tween.
      engine::Tweens::Kill(node);
      node.SetScale(kScaleFrom);
      engine::Tween::Scale(node, 1.0f, kShowSeconds).Ease(engine::Ease::OutBack).OnComplete(std::move(done));
      return;
    case Style::Instant: node.SetScale(1); break;
    case Style::Active: break;
  }
  if (done) done();
}

void PopupShowHide::Hide(std::function<void()> done) {
  shown_ = false;
  engine::Node& node = GetNode();
  switch (style_) {
    case Style::Animator:
      node.GetComponent<engine::Animator>()->Play("HidePopup");
      StartRoutine(AfterAnimation(std::move(done)));
      return;
    case Style::Scale:
      engine::Tweens::Kill(node);
      engine::Tween::Scale(node, 0.0f, kHideSeconds).Ease(engine::Ease::InBack).OnComplete(std::move(done));
      return;
    case Style::Instant: node.SetScale(0); break;
    case Style::Active: node.SetActive(false); break;
  }
  if (done) done();
}

}  // namespace framework
