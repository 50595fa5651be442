#pragma once
// Helpers of the views: a log call by level name and the presentation of the
// server's system messages. The time helpers are Utils::TimeUtils
// (framework/core/time_utils.h). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class Utils {
 public:
  class TimeUtils;

  // "error" and "warning" log at those levels, anything else at info level.
  static void MyLog(std::string_view msg, std::string_view level);

  // The server's system messages (`type` from the server):
  //   0: all of `mgs` to the lobby's announcement ticker;
  //   1: a one-button dialog with mgs[0];
  //   2: the same, whose OK loads the "Home" scene directly;
  //   3: the same, whose OK sets the ruby balance to `ruby` and posts
  //      UiEvent::ChangeProfileData;
  //   any other: nothing.
  // An empty `mgs` for types 1 to 3, or no live ticker for type 0, is logged
  // as an error and shows nothing.
  static void ShowMessageSystem(int type, const std::vector<std::string>& mgs, int64_t ruby);
};

}  // namespace framework
