#pragma once
// The tutorial's chat panel, the match's chat without a room: the emoji
// buttons, the ready phrases and the typed line all become the tutorial
// player's speech bubble, and nothing is sent.
//
// Widgets: `btnShowQuickChat` and (optional) `btnShowTextChat` toggle
// `quickChatContainer` (its first child holds the emoji buttons, numbered
// from 0 in their order: button n says "<sprite=n>") and
// `textChatContainer` (the input `inputChat` and the phrase template
// `prfQuickChat`, copied once for each ready phrase).
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class InputField;
class Node;
}  // namespace engine

namespace Ravok::UI {

class QuickChatTutorial : public engine::Component {
 public:
  QC_COMPONENT(QuickChatTutorial)

  QuickChatTutorial();

  // Emoji n as the bubble; the emoji panel closes.
  void OnClickSendQuickChat(int n);
  // A phrase or a typed line as the bubble (nothing when empty); the input
  // empties and the text panel closes.
  void OnClickSendQuickChat(const std::string& mgs);
  void OnShowQuickChat();
  void OnClickShowTextChat();

  const std::vector<std::string>& Phrases() const { return _listQuickChat; }

 protected:
  void Bind(engine::Binder& binder) override;
  void Start() override;

 private:
  engine::Handle<engine::InputField> _inputChat;
  engine::Handle<engine::Button> _btnShowQuickChat, _btnShowTextChat;
  engine::Handle<engine::Node> _quickChatContainer, _textChatContainer;
  engine::Handle<engine::Node> _prfQuickChat;
  std::vector<std::string> _listQuickChat;
};

}  // namespace Ravok::UI
