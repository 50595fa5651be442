#pragma once
// What the mail controller calls on its popup.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/i_view.h"

namespace GameProtocol::ANN {
struct Announce;
}

namespace lobby {

class IPopupMailView : public framework::IView {
 public:
  // A slide-in notice; nothing for an empty text.
  virtual void ShowNotifyMessage(const std::string& msg) = 0;
  // A one-button dialog; nothing for an empty text.
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  // Draws the list of the current tab, in the server's order.
  virtual void ShowMails(const std::vector<GameProtocol::ANN::Announce>& Announces) = 0;
  // The category of the tab on screen (GameConfig::EMailCategory).
  virtual std::uint8_t CurrentCategory() const = 0;
  virtual void ShowLoading(bool isShow) = 0;
};

}  // namespace lobby
