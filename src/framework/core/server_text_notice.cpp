#include "framework/core/server_text_notice.h"

#include <utility>

#include "engine/services/log.h"

namespace framework {
namespace {

std::function<void(const std::string&)>& Hook() {
  static std::function<void(const std::string&)> show;
  return show;
}

}  // namespace

void ServerTextNotice::Show(const std::string& text) {
  // A copy, so that the notice may replace the hook while it shows.
  auto show = Hook();
  if (show)
    show(text);
  else
    engine::Log::Info("ServerTextNotice", "no notice to show: {}", text);
}

void ServerTextNotice::SetShow(std::function<void(const std::string&)> show) { Hook() = std::move(show); }

}  // namespace framework
