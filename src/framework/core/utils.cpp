/*
 * Routes log lines and server messages to the engine log and to the hooks that the rest of the
 * program installs. Hooks are looked up at the moment of use, so a replaced hook takes effect at
 * the next call, and a missing dialog or ticker is logged instead of called.
 */
#include "framework/core/utils.h"

#include "engine/services/log.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"

namespace framework {
namespace {

constexpr std::string_view kTag = "Utils";

void ShowDialog(const std::string& message, std::function<void()> on_ok) {
  // Holds a copy, so the call stays valid if the dialog replaces the hook while it opens.
  auto show = FrameworkHooks::Current().show_dialog;
  if (!show) {
    engine::Log::Error(kTag, "no dialog service to show a system message");
    return;
  }
  show(message, std::move(on_ok));
}

}  // namespace

void Utils::MyLog(std::string_view msg, std::string_view level) {
  // The comparison is exact: "Error" with a capital logs at info level.
  if (level == "error") {
    // The message is passed as an argument and not as the format, so braces inside it are printed
    // as they are.
    engine::Log::Error(kTag, "{}", msg);
  } else if (level == "warning") {
    engine::Log::Warning(kTag, "{}", msg);
  } else {
    engine::Log::Info(kTag, "{}", msg);
  }
}

void Utils::ShowMessageSystem(int type, const std::vector<std::string>& mgs, int64_t ruby) {
  if (type == 0) {
    auto ticker = FrameworkHooks::Current().show_ticker_messages;
    // The ticker's own false result counts the same as having no ticker.
    if (!ticker || !ticker(mgs))
      engine::Log::Error(kTag, "a system message for the ticker, but no ticker is live");
    return;
  }
  // Tested before the empty check, so an unknown type stays silent even without a text; it also
  // leaves type 3 as the only one that reaches `default`.
  if (type < 1 || type > 3) return;
  if (mgs.empty()) {
    engine::Log::Error(kTag, "a system message of type {} without a text", type);
    return;
  }
  switch (type) {
    case 1: ShowDialog(mgs[0], nullptr); break;
    case 2:
      ShowDialog(mgs[0], [] {
        // Looked up when OK is pressed, not when the dialog opens; without a scene hook, OK loads
        // nothing.
        auto load = FrameworkHooks::Current().load_scene;
        if (load) load("Home");
      });
      break;
    default:
      // Captures the balance by value, because OK may come long after this call has returned. The
      // balance is set before the event is posted, so listeners read the new value.
      ShowDialog(mgs[0], [ruby] {
        ClientConfig::UserInfo::SetRUBY(ruby);
        FrameworkHooks::PostUiEvent(UiEvent::ChangeProfileData);
      });
      break;
  }
}

}  // namespace framework
