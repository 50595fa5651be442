/*
 * Turns pointer events into a pressed look and into clicks. The pointer handlers and the setters
 * change the state fields and then call ShowState(), which alone picks the picture and the scale.
 * A click plays the sound, runs the listeners in the order they were added, and then calls the
 * method named in the on-click text on the nearest component that binds it. The sound player is
 * one function shared by all buttons.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

std::function<void(const std::string&)>& SoundPlayer() {
  static std::function<void(const std::string&)> play;
  return play;
}

constexpr float kPressedScale = 0.96f;  // without a pressed picture, a press shrinks the button a little

}  // namespace

void Button::SetSoundPlayer(std::function<void(const std::string&)> play) { SoundPlayer() = std::move(play); }

// Listeners, pointer state and the remembered scale are left out, so a copy starts unpressed and
// without listeners. Its on-click text still works, since it is looked up from the copy's own
// node.
Button::Button(const Button& other)
    : Component(other),
      interactable_(other.interactable_),
      normal_(other.normal_),
      pressed_picture_(other.pressed_picture_),
      disabled_(other.disabled_),
      click_sound_(other.click_sound_),
      on_click_(other.on_click_) {}

int Button::AddListener(Listener listener) {
  listeners_.push_back({next_id_, std::move(listener)});
  // Ids only count up and are not reused, so an old id cannot remove a newer listener.
  return next_id_++;
}

void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
  // A listener may destroy this button; the handle is tested before each call and again before the
  // on-click part, so that no member is touched afterwards.
  Handle<Component> self(this);
  // A copy, so a listener may add or remove listeners (all of them, too).
  auto listeners = listeners_;
  for (auto& entry : listeners) {
    if (!self) return;
    // Looked up in the live list, so a listener removed by an earlier one in the same click is not
    // called. One added meanwhile is not in the copy and waits for the next click.
    bool still_there =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == entry.id; });
    if (!still_there) continue;
    try {
      entry.call();
    } catch (const std::exception& error) {
      // The failure is logged and the loop goes on, so one failing listener does not stop the
      // others.
      Log::Error("Button", "a click on '{}' failed: {}", HasNode() ? GetNode().Name() : "?", error.what());
    }
  }
  if (self && !on_click_.empty()) {
    // "Component.Method" on this node or above, bound by that component.
    auto dot = on_click_.find('.');
    // "Menu.Open" gives type "Menu" and method "Open"; without a dot the whole text is the type
    // and the method is empty.
    std::string type = on_click_.substr(0, dot),
                method = dot == std::string::npos ? "" : on_click_.substr(dot + 1);
    // Climbs towards the root and stops at the first component that has the type name and accepts
    // the call; one that refuses does not end the search.
    for (Node* n = &GetNode(); n; n = n->Parent())
      for (const auto& c : n->Components())
        if (c->TypeName() == type && c->Invoke(method)) return;
    Log::Error("Button", "'{}' calls {}, which nothing above it binds", GetNode().Name(), on_click_);
  }
}

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Otherwise a button disabled during a press would look pressed again once enabled.
  if (!interactable) pressed_ = false;
  ShowState();
}

void Button::SetStatePictures(std::string normal, std::string pressed, std::string disabled) {
  normal_ = std::move(normal);
  pressed_picture_ = std::move(pressed);
  disabled_ = std::move(disabled);
  ShowState();
}

void Button::ShowState() {
  if (!HasNode()) return;
  Image* image = GetNode().GetComponent<Image>();
  // Both are needed: dragging off the button shows it released, and coming back with the press
  // still held shows it pressed again.
  bool down = pressed_ && hovered_;
  if (image && !normal_.empty()) {
    // Disabled comes before pressed, and a state without its own picture falls back to the normal
    // one.
    const std::string& picture = !interactable_ && !disabled_.empty() ? disabled_
                                 : down && !pressed_picture_.empty()  ? pressed_picture_
                                                                      : normal_;
    image->SetSprite(picture);
  }
  // Without a pressed picture a press shrinks the button from whatever scale
  // it has, and the release gives that scale back, unless something else
  // (a tween, a hide by scale 0) has set the scale in the meantime.
  Node& node = GetNode();
  // The remembered scale also marks that the shrink is done; without that test a second call
  // during one press would shrink 0.96 again to 0.9216.
  if (pressed_picture_.empty() && down && !scale_before_press_) {
    scale_before_press_ = node.Scale();
    node.SetScale(node.Scale() * kPressedScale);
  } else if (!down && scale_before_press_) {
    // The exact comparison works because it repeats the very multiplication that set the scale;
    // any other value was set by something else and is left alone.
    if (node.Scale() == *scale_before_press_ * kPressedScale) node.SetScale(*scale_before_press_);
    scale_before_press_.reset();
  }
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = hovered_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ShowState();
}

void Button::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  // Tested again here, because the button may have been disabled between the press and the click.
  if (!interactable_ || !IsActiveAndEnabled()) return;
  if (SoundPlayer() && !click_sound_.empty()) SoundPlayer()(click_sound_);
  Click();
}

void Button::Bind(Binder& binder) {
  binder.Field("on-click", on_click_);
  binder.Field("sound", click_sound_);
}

}  // namespace engine
