/*
 * Turns a refusal's error code into a confirm dialog, an alert or a notice; the confirm button
 * runs the screen's callback, then the lobby's destination.
 */
#include "framework/ui/shortage_confirm.h"

#include "framework/ui/notices.h"

namespace framework {

ShortageConfirm::Destinations& ShortageConfirm::Current() {
  static Destinations destinations;
  return destinations;
}

bool ShortageConfirm::Show(int error_code, const std::string& message, const Options& options) {
  if (error_code == 0) return false;
  // Copied for the dialog's callback, since `options` may be gone when the button is pressed.
  auto before = options.before_leaving;
  if (error_code == kNotEnoughRubies)
    return Notices::Confirm(
        message,
        [before] {
          if (before) before();
          // Looked up at the press, so a destination filled in after the dialog opened still
          // counts.
          if (Current().top_up) Current().top_up();
        },
        {}, options.top_up_label);
  if (error_code == kNotEnoughItems) {
    int category = options.shop_category;
    return Notices::Confirm(
        message,
        [before, category] {
          if (before) before();
          if (Current().shop) Current().shop(category);
        },
        {}, options.shop_label);
  }
  return options.fallback == Fallback::Alert ? Notices::Alert(message) : Notices::Notify(message);
}

}  // namespace framework
