/*
 * Spells a whole number with one sprite renderer per digit and then starts the pop-up clip. Bind
 * gathers the digit sprites and the renderers, ToastDamage lays out and shows the number, and the
 * clip's event calls TakeOffMe to give the node back. Since the node is reused, each ToastDamage
 * call first clears what the last one left.
 */
#include "match/hud/toast_damage_view.h"

#include <sstream>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "match/world/general_pools.h"

namespace Ravok::Controller {

void ToastDamageView::Bind(engine::Binder& binder) {
  std::string numbers;
  binder.Field("numbers", numbers);
  // The field lists sprites separated by whitespace, and a word's position is the digit it draws.
  // When the field is empty the current list is kept.
  if (!numbers.empty()) {
    _numbers.clear();
    std::istringstream words(numbers);
    for (std::string word; words >> word;) _numbers.push_back(word);
    if (_numbers.size() != 10) binder.Fail("a digit toast needs ten digit sprites");
  }
  engine::Handle<engine::Node> digits;
  binder.Bind("digits", digits);
  _renders.clear();
  // The order found here is the order in which digits are filled, the most significant one first.
  for (engine::SpriteRenderer* render : digits->GetComponentsInChildren<engine::SpriteRenderer>(true))
    _renders.emplace_back(render);
  _myAnim.Reset();  // found on first use: the animator may come after this element
  binder.Method("TakeOffMe", [this](std::string_view) { TakeOffMe(); });
}

// Places are centred on 0. Three digits give -0.5, 0, 0.5; four give -0.5, -0.25, 0.25, 0.5. A
// count of 0 or less gives an empty list.
std::vector<float> ToastDamageView::DigitPlaces(int count) {
  std::vector<float> places;
  if (count <= 0) return places;
  if (count % 2 == 1) {
    for (int i = 0; i < count; ++i) places.push_back(kOddStep * (static_cast<float>(i) - (count - 1) / 2.0f));
    return places;
  }
  // Skipping k = 0 leaves the middle gap twice as wide as the others.
  for (int k = -count / 2; k <= count / 2; ++k)
    if (k != 0) places.push_back(kEvenStep * static_cast<float>(k));
  return places;
}

void ToastDamageView::ToastDamage(std::int32_t dame) {
  // A shorter number must not keep digits of the longer one shown before it.
  for (auto& render : _renders)
    if (render) render->GetNode().SetActive(false);
  shown_ = dame > 0 ? std::to_string(dame) : std::string();
  // A number too long becomes nines: with three renderers 12345 shows as 999. This also keeps the
  // index into _renders below in range.
  if (shown_.size() > _renders.size()) {
    engine::Log::Warning("ToastDamageView", "{} has more digits than the toast can show", dame);
    shown_ = std::string(_renders.size(), '9');
  }
  const std::vector<float> places = DigitPlaces(static_cast<int>(shown_.size()));
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (!_renders[i]) continue;
    engine::Node& node = _renders[i]->GetNode();
    node.SetLocalPosition({places[i], node.LocalPosition().y});
    // shown_ holds only the characters 0 to 9, because negative numbers were turned into an empty
    // string, so the difference is the digit itself.
    _renders[i]->SetSprite(_numbers.at(static_cast<std::size_t>(shown_[i] - '0')));
    node.SetActive(true);
  }
  if (!_myAnim) _myAnim = GetNode().GetComponent<engine::Animator>();
  if (_myAnim) {
    _myAnim->Play("ToastDame_Show");
  } else {
    engine::Log::Warning("ToastDamageView", "no animator: the toast goes back at once");
    // With no clip there is no end event, so the toast has to go back from here.
    TakeOffMe();
  }
}

std::string ToastDamageView::ShownDigits() const {
  std::string digits;
  for (std::size_t i = 0; i < shown_.size() && i < _renders.size(); ++i)
    if (_renders[i] && _renders[i]->GetNode().ActiveSelf()) digits += shown_[i];
  return digits;
}

void ToastDamageView::TakeOffMe() {
  // Outside a scene with the shared pool the toast is just hidden.
  if (GeneralPools* pool = GeneralPools::Instance()) {
    pool->TakeOffToPool(GetNode());
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace Ravok::Controller
