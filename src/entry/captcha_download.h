#pragma once
// Fetches a captcha picture over HTTP into an image; a failure is logged and
// shown as a notice, and the old picture stays. A newer load replaces one in
// flight, and the answer is dropped once the image is gone. Main thread.
#include <string>

#include "engine/scene/handle.h"
#include "engine/services/http_request.h"

namespace engine {
class Image;
}

namespace entry {

class CaptchaDownload {
 public:
  // An empty address does nothing.
  void Load(const engine::Handle<engine::Image>& image, const std::string& url);

 private:
  engine::HttpRequest request_;
};

}  // namespace entry
