#pragma once
// What the client shows when it cannot go on where it is: the lost-connection
// dialog, whose OK leads to the home screen (LoadHomeByError) or back to the
// lobby (LoadLobbyByError). Through FrameworkHooks and NetworkHooks, which
// the application fills in. Main thread only.
#include <string_view>

namespace Network {

class ConnectionRecovery {
 public:
  static constexpr std::string_view kLostConnectionText =
      "Mất kết nối được tới máy chủ, vui lòng thử lại sau!";

  static void LoadHomeByError();
  static void LoadLobbyByError();
};

}  // namespace Network
