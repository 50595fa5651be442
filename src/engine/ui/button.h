#pragma once
// A pressable widget. Click listeners run in the order they were added; a
// listener may remove all listeners, and `Click()` raises a click from code,
// also on a button that is not interactable. Pressing shows the pressed
// picture (or shrinks the button) and plays the theme's click sound.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class Button : public Component, public PointerTarget {
 public:
  QC_COMPONENT(Button)
  using Listener = std::function<void()>;
  Button() = default;
  // A copy keeps the looks and the layout's binding, not the listeners.
  Button(const Button& other);

  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners();
  void Click();
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool Pressed() const { return pressed_; }
  // Pictures of the states, by asset path; empty keeps the normal one.
  void SetStatePictures(std::string normal, std::string pressed, std::string disabled);
  void SetClickSound(std::string sound) { click_sound_ = std::move(sound); }
  // "Component.Method" to call on a click, looked up on this node and above.
  void SetOnClick(std::string call) { on_click_ = std::move(call); }
  // Plays interface sounds; the application installs its audio here.
  static void SetSoundPlayer(std::function<void(const std::string&)> play);

  uint32_t PointerKinds() const override { return kDown | kUp | kClick | kExit | kEnter; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  void Bind(Binder& binder) override;

 private:
  void ShowState();
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  int next_id_ = 1;
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  std::optional<Vec2> scale_before_press_;  // set while shrunk by a press
  std::string normal_, pressed_picture_, disabled_;
  std::string click_sound_ = "sounds/ui/click";
  std::string on_click_;  // "Component.Method" bound in the layout
};

}  // namespace engine
