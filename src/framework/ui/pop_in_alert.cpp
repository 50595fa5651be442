/*
 * Fills a reusable alert panel and rewires its buttons at each Show, leaving the display itself to
 * zr::Util.
 */
#include "framework/ui/pop_in_alert.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/zr_util.h"

namespace framework {

void PopInAlert::Bind(engine::Binder& binder) {
  binder.Bind("text", text_).Bind("caption", caption_).Bind("ok", ok_).Bind("cancel", cancel_, true);
}

void PopInAlert::Show(const std::string& text, const std::string& caption, std::function<void()> action) {
  caption_->SetText(caption);
  engine::Handle<PopInAlert> self(this);
  // The listener of an earlier Show would otherwise run its action again beside the new one.
  ok_->RemoveAllListeners();
  ok_->AddListener([self, action = std::move(action)] {
    if (action) action();
    // The action may have destroyed the panel, so the handle is tested after it.
    if (self) self->Hide();
  });
  if (cancel_) {
    cancel_->RemoveAllListeners();
    cancel_->AddListener([self] {
      if (self) self->Hide();
    });
  }
  zr::Util::ShowAlert(GetNode(), *text_, text);
}

void PopInAlert::Hide() { zr::Util::HideAlert(GetNode(), *text_); }

}  // namespace framework
