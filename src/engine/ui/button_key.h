#pragma once
// Lets a key press the button on its node as a finger would: the button
// shows pressed while the key is held, and clicks when the key goes down,
// so a jump comes at once. A button that is not interactable ignores it, and
// so does every button while a text field has the focus.
#include <string>

#include "engine/scene/component.h"

namespace engine {

class ButtonKey : public Component {
 public:
  QC_COMPONENT(ButtonKey)
  // An SDL key name: "Space", "F".
  void SetKey(std::string key) { key_ = std::move(key); }
  const std::string& Key() const { return key_; }
  void Bind(Binder& binder) override;

 protected:
  void Update() override;

 private:
  std::string key_;
  bool held_ = false;
};

}  // namespace engine
