/*
 * Turns a layout's attribute strings into settings and an ITween strategy, and drives that
 * strategy to animate the popup node. Bind parses the names, Tweener builds the strategy on demand
 * and refreshes its settings, and ShowDialog and HideDialog hang a completion lambda on it that
 * leads back to ShowComplete or HideComplete. The node is activated before the show animation
 * starts and deactivated only once the hide animation has finished.
 */
#include "framework/ui/ui_pop_up.h"

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "framework/ui/tween_move_location.h"
#include "framework/ui/tween_move_x.h"
#include "framework/ui/tween_scale.h"

namespace framework {

// Copies settings and names only. The node handles, the strategy and the pending callbacks start
// empty, so a copy has to go through Bind before ShowDialog or HideDialog can dereference
// dialogPopup.
UIPopUp::UIPopUp(const UIPopUp& other)
    : engine::Component(other),
      tweenType(other.tweenType),
      tweenTime(other.tweenTime),
      ShowWhenEnable(other.ShowWhenEnable),
      UseRectranform(other.UseRectranform),
      EaseTypeIn(other.EaseTypeIn),
      EaseTypeOut(other.EaseTypeOut),
      MoveFromPos(other.MoveFromPos),
      MoveToPos(other.MoveToPos),
      popup_name_(other.popup_name_),
      backdrop_name_(other.backdrop_name_),
      tween_name_(other.tween_name_),
      ease_in_(other.ease_in_),
      ease_out_(other.ease_out_) {}

void UIPopUp::Bind(engine::Binder& binder) {
  binder.Field("popup", popup_name_).Field("backdrop", backdrop_name_).Field("tween", tween_name_);
  binder.Field("time", tweenTime).Field("show-when-enable", ShowWhenEnable).Field("rect", UseRectranform);
  binder.Field("from", MoveFromPos)
      .Field("to", MoveToPos)
      .Field("ease-in", ease_in_)
      .Field("ease-out", ease_out_);
  if (popup_name_.empty()) binder.Fail("UIPopUp needs popup=\"name of the animated node\"");
  binder.Bind(popup_name_, dialogPopup);
  // The backdrop is optional: without a name its handle stays empty, which is why later uses test
  // it first.
  if (!backdrop_name_.empty()) binder.Bind(backdrop_name_, blackBackground);
  if (tween_name_ == "move-x")
    tweenType = TweenType::MoveX;
  else if (tween_name_ == "scale")
    tweenType = TweenType::Scale;
  else if (tween_name_ == "move-location")
    tweenType = TweenType::TweenMoveLocation;
  else
    binder.Fail("tween=\"" + tween_name_ + "\" is not move-x, scale or move-location");
  auto in = engine::EaseByName(ease_in_), out = engine::EaseByName(ease_out_);
  if (!in || !out) binder.Fail("ease-in and ease-out name eases such as OutBack");
  EaseTypeIn = *in;
  EaseTypeOut = *out;
  binder.Method("ShowDialog", [this](std::string_view) { ShowDialog(); });
  binder.Method("HideDialog", [this](std::string_view) { HideDialog(); });
}

void UIPopUp::OnEnable() {
  // Read before ShowDialog below moves the backdrop to the origin; in the other order the origin
  // would be stored as its resting place.
  if (blackBackground) OldBackgroundPos = blackBackground->LocalPosition();
  if (ShowWhenEnable) ShowDialog();
}

// The kind of strategy and its from and to positions are fixed when it is made, so changing
// tweenType or MoveFromPos after the first use has no effect. The eases and the position kind are
// copied on every call and may change between runs.
ITween& UIPopUp::Tweener() {
  if (!tween_) {
    switch (tweenType) {
      case TweenType::TweenMoveLocation:
        tween_ = std::make_unique<TweenMoveLocation>(MoveFromPos, MoveToPos);
        break;
      case TweenType::Scale: tween_ = std::make_unique<TweenScale>(); break;
      default: tween_ = std::make_unique<TweenMoveX>(); break;
    }
  }
  tween_->UseRectransform = UseRectranform;
  tween_->EaseTypeIn = EaseTypeIn;
  tween_->EaseTypeOut = EaseTypeOut;
  return *tween_;
}

void UIPopUp::ShowDialog(std::function<void()> showFinishCallback) {
  show_callback_ = std::move(showFinishCallback);
  if (blackBackground) blackBackground->SetLocalPosition({});
  GetNode().SetActive(true);
  ITween& tween = Tweener();
  // The strategy keeps this lambda until the animation ends, and the popup may be destroyed by
  // then; the handle tests false in that case, where a bare this would dangle.
  engine::Handle<UIPopUp> self(this);
  tween.ShowFinishCallback = [self] {
    if (self) self->ShowComplete();
  };
  tween.ShowDialog(*dialogPopup, tweenTime);
}

void UIPopUp::HideDialog(std::function<void()> hideFinishCallback) {
  // Stored before the check below, so a second hide during a running hide replaces the first one's
  // callback, even with an empty one, and HideComplete then runs the newer.
  hide_callback_ = std::move(hideFinishCallback);
  if (engine::Tweens::Has(*dialogPopup)) return;
  ITween& tween = Tweener();
  engine::Handle<UIPopUp> self(this);
  tween.HideFinishCallback = [self] {
    if (self) self->HideComplete();
  };
  tween.HideDialog(*dialogPopup, tweenTime);
}

void UIPopUp::ShowComplete() {
  if (show_callback_) show_callback_();
}

void UIPopUp::HideComplete() {
  // The node is hidden and the backdrop put back before the callback runs, so the callback finds
  // the popup fully closed. The callback is not cleared afterwards; the next HideDialog overwrites
  // it.
  GetNode().SetActive(false);
  if (blackBackground) blackBackground->SetLocalPosition(OldBackgroundPos);
  if (hide_callback_) hide_callback_();
}

}  // namespace framework
