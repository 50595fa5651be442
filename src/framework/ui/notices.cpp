/*
 * Puts the same test before each message and forwards it to the dialog service; the callbacks of a
 * refused message are dropped uncalled.
 */
#include "framework/ui/notices.h"

#include "framework/ui/dialog_ex_view_script.h"

namespace framework {

bool Notices::Notify(const std::string& text) {
  auto* service = DialogExViewScript::Instance();
  if (text.empty() || !service) return false;
  service->ShowNotification(text);
  return true;
}

bool Notices::Alert(const std::string& text, std::function<void()> on_ok) {
  auto* service = DialogExViewScript::Instance();
  if (text.empty() || !service) return false;
  // ShowDialog returns nullptr when the template fails, which is reported here as nothing shown.
  return service->ShowDialog(text, std::move(on_ok)) != nullptr;
}

bool Notices::Confirm(const std::string& text, std::function<void()> on_ok, std::function<void()> on_cancel,
                      const std::string& ok_label, const std::string& cancel_label) {
  auto* service = DialogExViewScript::Instance();
  if (text.empty() || !service) return false;
  // The empty title has no effect; depth and time keep their defaults, the normal layer and no
  // time-out.
  return service->ShowFullPopup(text, std::move(on_ok), std::move(on_cancel), "", ok_label, cancel_label) !=
         nullptr;
}

}  // namespace framework
