#pragma once
// Where the server's text of an answer goes when the request's policy shows
// it: the dialog service fills this in with its notice. Without one the text
// is logged. Main thread only.
#include <functional>
#include <string>

namespace framework {

class ServerTextNotice {
 public:
  static void Show(const std::string& text);
  static void SetShow(std::function<void(const std::string& text)> show);
};

}  // namespace framework
