/*
 * Links the rename popup to the server request; the same popup is passed in twice, as the base
 * class's view and as the interface that receives the outcome.
 */
#pragma once
// Sends the nickname change and applies a success to the stored profile.
#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "progression/popup/i_popup_change_profile.h"

namespace progression {

class PopupChangeNameController : public framework::BaseController, public IPopupChangeProfileController {
 public:
  PopupChangeNameController(framework::IView* view, IPopupChangeNameView& popup)
      : BaseController(view), popup_(&popup) {}
  void Request_ChangeProfileATH8(const std::string& nickname, const std::string& avatar,
                                 const std::string& password, const std::string& phone,
                                 const std::string& email) override;

 private:
  // Does not own the popup and can become empty before an answer arrives, so test it before use.
  framework::InterfaceHandle<IPopupChangeNameView> popup_;
};

}  // namespace progression
