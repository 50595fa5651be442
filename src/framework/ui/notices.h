#pragma once
// The messages that most answers end in, each shown only when there is
// something to say: a notice, a one-button dialog or a two-button
// confirmation, through the live dialog service. Each returns whether it
// showed anything (not when the text is empty or no service is live).
#include <functional>
#include <string>

namespace framework {

class Notices {
 public:
  static bool Notify(const std::string& text);
  static bool Alert(const std::string& text, std::function<void()> on_ok = {});
  static bool Confirm(const std::string& text, std::function<void()> on_ok,
                      std::function<void()> on_cancel = {}, const std::string& ok_label = "OK",
                      const std::string& cancel_label = "Cancel");
};

}  // namespace framework
