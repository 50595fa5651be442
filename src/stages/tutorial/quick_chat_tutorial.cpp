/*
 * Wires the emoji buttons, the phrases and the typed line to the two OnClickSendQuickChat
 * overloads, which hand their text to the tutorial's ShowChat and close the panel it came from.
 * Start numbers the emoji buttons and clones one button for each phrase. Each toggle also closes
 * the other panel, so the two are not left open together.
 */
#include "stages/tutorial/quick_chat_tutorial.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "stages/tutorial/ui_tutorial.h"

namespace Ravok::UI {

QuickChatTutorial::QuickChatTutorial()
    : _listQuickChat{"Đi cùng nhau",        "Tiến lên",       "Rút lui",
                     "Đối phương thấp máu", "Nhanh chiếm cờ", "Đợi tôi"} {}

void QuickChatTutorial::Bind(engine::Binder& binder) {
  binder.Bind("inputChat", _inputChat)
      .Bind("btnShowQuickChat", _btnShowQuickChat)
      .Bind("btnShowTextChat", _btnShowTextChat, true)
      .Bind("quickChatContainer", _quickChatContainer)
      .Bind("textChatContainer", _textChatContainer)
      .Bind("prfQuickChat", _prfQuickChat);
}

void QuickChatTutorial::Start() {
  if (!_quickChatContainer->Children().empty()) {
    int index = 0;
    // The panel is still hidden: the buttons count by their own switch.
    for (engine::Button* button :
         _quickChatContainer->Children().front()->GetComponentsInChildren<engine::Button>(true)) {
      // A button switched off in the layout takes no number: with the second of three off, the
      // other two send sprites 0 and 1.
      if (!button->GetNode().ActiveSelf()) continue;
      // The listener needs its own copy, since index goes on counting.
      const int sprite = index++;
      button->AddListener([this, sprite] { OnClickSendQuickChat(sprite); });
    }
  }
  _btnShowQuickChat->AddListener([this] { OnShowQuickChat(); });
  if (_btnShowTextChat) _btnShowTextChat->AddListener([this] { OnClickShowTextChat(); });
  _inputChat->EditEnded().Add([this](const std::string& text) { OnClickSendQuickChat(text); });
  // The template stays hidden as the pattern; each copy is switched on explicitly.
  _prfQuickChat->SetActive(false);
  for (std::size_t i = 0; i < _listQuickChat.size(); ++i) {
    engine::Node& copy = engine::LayoutLoader::Clone(*_prfQuickChat, *_prfQuickChat->Parent());
    copy.SetName(fmt::format("phrase{}", i));
    copy.SetActive(true);
    const std::string phrase = _listQuickChat[i];
    // Escaped for the label, so markup characters in a phrase show as text; the button sends the
    // phrase unescaped.
    if (auto* label = copy.GetComponentInChildren<engine::Label>(true))
      label->SetText(engine::Label::Escape(phrase));
    if (auto* button = copy.GetComponent<engine::Button>())
      button->AddListener([this, phrase] { OnClickSendQuickChat(phrase); });
  }
}

void QuickChatTutorial::OnClickSendQuickChat(int n) {
  if (UITutorial* tutorial = UITutorial::Instance()) tutorial->ShowChat(fmt::format("<sprite={}>", n));
  _quickChatContainer->SetActive(false);
}

void QuickChatTutorial::OnClickSendQuickChat(const std::string& mgs) {
  // Ending an edit with nothing typed shows no bubble and leaves the panel open.
  if (mgs.empty()) return;
  if (UITutorial* tutorial = UITutorial::Instance()) tutorial->ShowChat(mgs);
  _inputChat->SetText("");
  _textChatContainer->SetActive(false);
}

void QuickChatTutorial::OnShowQuickChat() {
  _quickChatContainer->SetActive(!_quickChatContainer->ActiveSelf());
  _textChatContainer->SetActive(false);
}

void QuickChatTutorial::OnClickShowTextChat() {
  _textChatContainer->SetActive(!_textChatContainer->ActiveSelf());
  _quickChatContainer->SetActive(false);
}

}  // namespace Ravok::UI
