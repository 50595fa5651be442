/*
 * Moves one label to the left each frame and, once it is past the limit, gives it the next line
 * and puts it back on the right. Lines arrive through a framework hook that Awake installs and
 * OnDestroy clears, and only the component holding the slot does either. Start measures the width
 * that the later steps use.
 */
#include "lobby/lobby_panel/scroll_message_text.h"

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/instance_slot.h"

namespace lobby {
namespace {

framework::InstanceSlot<ScrollMessageText>& Slot() {
  static framework::InstanceSlot<ScrollMessageText> slot;
  return slot;
}

}  // namespace

ScrollMessageText* ScrollMessageText::Instance() { return Slot().Get(); }

void ScrollMessageText::Bind(engine::Binder& binder) { binder.Bind("_txtMessage", _txtMessage); }

void ScrollMessageText::Awake() {
  if (!Slot().Claim(*this)) return;
  // Captures nothing and looks the ticker up on each call; false tells the caller that nobody took
  // the messages.
  framework::FrameworkHooks::Current().show_ticker_messages = [](const std::vector<std::string>& messages) {
    ScrollMessageText* ticker = Instance();
    if (!ticker) return false;
    ticker->AddMessage(messages);
    return true;
  };
}

void ScrollMessageText::OnDestroy() {
  if (!Slot().Holds(*this)) return;
  Slot().Release(*this);
  framework::FrameworkHooks::Current().show_ticker_messages = nullptr;
}

void ScrollMessageText::Start() {
  _listMessage.clear();
  _widthMessage = GetNode().Size().x;
  _speedScroll = 1;
  // Half the view plus the whole text: a width of 800 and a text of 300 give 700, so the line is
  // replaced once x falls below -700.
  _maxRadius = _widthMessage * 0.5f + _txtMessage->PreferredSize().x;
  _txtMessage->GetNode().SetAnchoredPosition({_widthMessage * 0.5f, 0});
}

void ScrollMessageText::Update() {
  if (_listMessage.empty()) return;
  engine::Node& line = _txtMessage->GetNode();
  engine::Vec2 at = line.AnchoredPosition();
  at.x -= _speedScroll * kDesignPixelsPerUnit * engine::Clock::Current().DeltaTime();
  line.SetAnchoredPosition(at);
  if (at.x >= -_maxRadius) return;
  // Three lines run 0, 1, 2, 0. Testing with >= also catches a step left over from a longer list:
  // at step 4, a new list of two lines goes on at 0.
  _stepMessage = _stepMessage + 1 >= static_cast<int>(_listMessage.size()) ? 0 : _stepMessage + 1;
  // Announcements are the server's own text, shown as it wrote them.
  _txtMessage->SetText(engine::Label::Escape(_listMessage[_stepMessage]));
  _maxRadius = _txtMessage->PreferredSize().x + 50;
  line.SetAnchoredPosition({_widthMessage, 0});
}

// At step 0 the text is replaced at once and keeps its position; at a later step only the list
// changes and the shown line runs out first.
void ScrollMessageText::AddMessage(const std::vector<std::string>& mgs) {
  _listMessage = mgs;
  if (_stepMessage == 0 && !_listMessage.empty()) {
    _txtMessage->SetText(engine::Label::Escape(_listMessage[0]));
    _maxRadius = _widthMessage * 0.5f + _txtMessage->PreferredSize().x;
  }
}

}  // namespace lobby
