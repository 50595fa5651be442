#pragma once
// What the play panel's controller calls on the panel.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/i_view.h"

namespace GameProtocol::SBI {
struct GameMode;
}

namespace lobby {

class IMatchingView : public framework::IView {
 public:
  // A slide-in notice; nothing for an empty text.
  virtual void ShowNotifyMessage(const std::string& msg) = 0;
  // Nothing for an empty text; code 2 (not enough money) offers the top-up,
  // any other code is a slide-in notice.
  virtual void ShowErrorDialog(const std::string& msg, std::int32_t code) = 0;
  // Fills the mode list, one slot a mode, and opens it.
  virtual void ShowGameMode(const std::vector<GameProtocol::SBI::GameMode>& GameModes) = 0;
};

}  // namespace lobby
