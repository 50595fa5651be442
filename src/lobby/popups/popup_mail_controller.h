#pragma once
// The mail popup's side of the server: the list of a category (ANN1), kept
// for one opening of the popup, and the state changes of one mail (ANN2),
// made on screen at once. A list is filed under the category it was asked
// for and drawn only while that category's tab is on screen; a refused
// change puts up the server's notice and the category is fetched again, so
// the screen shows what the server holds.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "lobby/popups/i_popup_mail_controller.h"
#include "lobby/popups/i_popup_mail_view.h"
#include "protocol/ann/ann_messages.h"

namespace lobby {

class PopupMailController : public framework::BaseController, public IPopupMailController {
 public:
  explicit PopupMailController(IPopupMailView* view);

  void ClearData() override;
  void Request_GetMailANN1(std::uint8_t cateId) override;
  void Request_UpdateStateANN2(std::uint8_t currentCategory, int index,
                               GameProtocol::ANN::ActionUpdate state) override;

  // The category's list as cached, or nullptr.
  const std::vector<GameProtocol::ANN::Announce>* Mails(std::uint8_t cateId) const;
  // The category of the latest list asked for.
  std::uint8_t CachedCateId() const { return cachedCateId; }

 private:
  void Fetch(std::uint8_t cateId);
  void Refetch(std::uint8_t cateId);

  std::map<std::uint8_t, std::vector<GameProtocol::ANN::Announce>> mappingMailCate;
  std::uint8_t cachedCateId = 0;
  // Counts the popup's openings: an answer to a request of an earlier one is dropped.
  std::uint64_t opening_ = 0;
  framework::InterfaceHandle<IPopupMailView> _view;
};

}  // namespace lobby
