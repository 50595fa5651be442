/*
 * Downloads the picture, stores its bytes in the sprite cache under the address and then points
 * the image at that name. A failure at any step ends as one error text, which is reported instead.
 */
#include "entry/captcha_download.h"

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/services/http_get.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"
#include "framework/ui/dialog_ex_view_script.h"

namespace entry {

void CaptchaDownload::Load(const engine::Handle<engine::Image>& image, const std::string& url) {
  if (url.empty()) return;
  // The handle and the address are captured by value because the caller's references may be gone
  // when the answer comes.
  request_ = engine::HttpGet::Start(url, [image, url](const engine::HttpResult& result) {
    std::string error = result.error;
    if (error.empty()) {
      std::vector<uint8_t> bytes(result.body.begin(), result.body.end());
      // The sprite cache belongs to the renderer, so this is asked before Current().
      if (!engine::Renderer::Exists()) {
        error = "no renderer to hold the picture";
      } else if (!engine::Renderer::Current().Sprites().FromBytes(url, bytes)) {
        error = "the bytes are not a picture";
      }
    }
    if (!error.empty()) {
      engine::Log::Warning("Captcha", "LoadCapcha ERROR:: {}", error);
      if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowNotification(error);
      return;
    }
    // Each picture has an address of its own, so the sprite cache holds it under that.
    if (image) image->SetSprite(url);
  });
}

}  // namespace entry
