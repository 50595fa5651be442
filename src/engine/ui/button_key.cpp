#include "engine/ui/button_key.h"

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace engine {

void ButtonKey::Update() {
  Button* button = GetNode().GetComponent<Button>();
  if (!button || key_.empty()) return;
  PointerEvent finger{};
  finger.pointer = -1;
  // A key typed into a text field is the field's, and lets go of the button.
  bool typing = Input::TextEntry();
  if (Input::KeyDown(key_) && !held_ && !typing) {
    held_ = true;
    button->OnPointerDown(finger);
    button->OnPointerClick(finger);
  } else if (held_ && (!Input::Key(key_) || typing)) {
    held_ = false;
    button->OnPointerUp(finger);
  }
}

void ButtonKey::Bind(Binder& binder) { binder.Field("key", key_); }

}  // namespace engine
