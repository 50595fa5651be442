#pragma once
// A pooled digit toast: a whole number drawn in the HUD's own digit art at a
// world point, popping up and fading away, after which the toast goes back
// to the shared pool by itself. Odd counts of digits stand 0.5 apart;
// even counts sit 0.25 apart on each side, with a wider gap in the middle.
//
// Template: the shared pool's "ToastDamage" (key TOAST_DAMAGE); its
// renderers are the sprites under its child "digits", its animator plays
// "ToastDame_Show", whose last event calls TakeOffMe.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Ravok::Controller {

class ToastDamageView : public engine::Component {
 public:
  QC_COMPONENT(ToastDamageView)
  static constexpr float kOddStep = 0.5f, kEvenStep = 0.25f;  // local units

  // Shows the decimal digits of `dame`, most significant first; none when
  // it is 0 or less (the toast still plays, empty).
  void ToastDamage(std::int32_t dame);
  // Back to the shared pool (the animation's end calls it).
  void TakeOffMe();

  // The local x of each of `count` digits, most significant first.
  static std::vector<float> DigitPlaces(int count);
  // The digits shown, left to right, for the tests and the driver.
  std::string ShownDigits() const;

  void Bind(engine::Binder& binder) override;

 private:
  std::vector<std::string> _numbers;  // the sprite of each digit, by digit
  std::vector<engine::Handle<engine::SpriteRenderer>> _renders;
  engine::Handle<engine::Animator> _myAnim;
  std::string shown_;
};

}  // namespace Ravok::Controller
