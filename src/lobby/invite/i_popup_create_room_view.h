#pragma once
// What the create-room controller calls on its popup.
#include <cstdint>
#include <string>

#include "framework/core/i_view.h"

namespace lobby {

class IPopupCreateRoomView : public framework::IView {
 public:
  // The refusal in the popup's error line; nothing for an empty text.
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  // A slide-in notice; nothing for an empty text.
  virtual void ShowNotifyMessage(const std::string& msg) = 0;
  // The room is made: the lobby's room panel opens and the popup hides.
  virtual void GoToNewRoom(std::int32_t gameId) = 0;
};

}  // namespace lobby
