#pragma once
// A plain HTTP GET for later features: the reply text goes to the success
// callback, or the error text to the error callback, on the main thread at
// a later frame; either callback may be empty. Only http and https
// addresses are fetched. Main thread only.
#include <functional>
#include <string>

namespace Utilities {

class APICaller {
 public:
  using Callback = std::function<void(const std::string&)>;
  static void GetData(const std::string& url, Callback success, Callback error);
  // Transfers started and not yet answered.
  static int Pending();
};

}  // namespace Utilities
