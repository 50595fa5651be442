#pragma once
// Animates a panel in and out with one of the ITween strategies, chosen by
// `tweenType`, and moves an optional backdrop into place while it shows. A
// hide asked for while the panel still moves is ignored (its callback is
// kept as the pending one). Panels wire ShowDialog and HideDialog to their
// buttons by name, or set ShowWhenEnable.
//
// In a layout:
//   <component type="UIPopUp" popup="Window" backdrop="Shade" tween="scale"
//              time="0.2" show-when-enable="true"/>
// with tween "move-x", "scale" or "move-location" (and "from", "to").
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "framework/ui/i_tween.h"

namespace framework {

class UIPopUp : public engine::Component {
 public:
  QC_COMPONENT(UIPopUp)
  enum class TweenType : int32_t { MoveX = 0, Scale = 1, TweenMoveLocation = 2 };

  UIPopUp() = default;
  // A copy makes its own strategy on first use.
  UIPopUp(const UIPopUp& other);

  void ShowDialog(std::function<void()> showFinishCallback = {});
  void HideDialog(std::function<void()> hideFinishCallback = {});
  // The strategy, made from `tweenType` on first use, with this popup's
  // eases and position kind copied in.
  ITween& Tweener();

  engine::Handle<engine::Node> dialogPopup, blackBackground;
  TweenType tweenType = TweenType::MoveX;
  float tweenTime = 0.2f;  // seconds
  bool ShowWhenEnable = false;
  bool UseRectranform = false;
  engine::Ease EaseTypeIn = engine::Ease::InBack;    // hiding
  engine::Ease EaseTypeOut = engine::Ease::OutBack;  // showing
  engine::Vec2 MoveFromPos, MoveToPos;
  engine::Vec2 OldBackgroundPos;

  void Bind(engine::Binder& binder) override;

 protected:
  void OnEnable() override;

 private:
  void ShowComplete();
  void HideComplete();
  std::unique_ptr<ITween> tween_;
  std::function<void()> show_callback_, hide_callback_;
  std::string popup_name_, backdrop_name_, tween_name_ = "move-x", ease_in_ = "InBack", ease_out_ = "OutBack";
};

}  // namespace framework
