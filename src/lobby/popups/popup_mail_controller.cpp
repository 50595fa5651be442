/*
 * Keeps the mail lists of one popup opening and carries changes to the server. Request_GetMailANN1
 * answers from the cache or calls Fetch, whose answer fills the cache and then the view.
 * Request_UpdateStateANN2 sends a change and applies it locally without waiting; a refusal leads
 * to Refetch. The view reports its current category, which decides whether an answer is drawn, and
 * ClearData ends the opening.
 */
#include "lobby/popups/popup_mail_controller.h"

#include <string>

#include "engine/services/log.h"
#include "framework/config/game_config.h"
#include "framework/core/typed_request.h"

namespace lobby {
namespace {

using GameProtocol::ANN::ActionUpdate;
using GameProtocol::ANN::ANN1_Request;
using GameProtocol::ANN::ANN1_Response;
using GameProtocol::ANN::ANN2_Request;
using GameProtocol::ANN::ANN2_Response;
using GameProtocol::ANN::Announce;
using GameProtocol::ANN::AnnounceState;

std::string TextOf(const wire::Text& text) { return text.value_or(""); }

}  // namespace

PopupMailController::PopupMailController(IPopupMailView* view) : BaseController(view), _view(view) {}

// The mail popup calls this on closing. If opening_ goes from 3 to 4, a list answer still under
// way with 3 is ignored and cannot refill the emptied cache.
void PopupMailController::ClearData() {
  mappingMailCate.clear();
  cachedCateId = 0;
  ++opening_;
}

const std::vector<Announce>* PopupMailController::Mails(std::uint8_t cateId) const {
  auto found = mappingMailCate.find(cateId);
  return found == mappingMailCate.end() ? nullptr : &found->second;
}

void PopupMailController::Request_GetMailANN1(std::uint8_t cateId) {
  if (const auto* cached = Mails(cateId)) {
    _view->ShowMails(*cached);
    return;
  }
  cachedCateId = cateId;
  Fetch(cateId);
}

void PopupMailController::Fetch(std::uint8_t cateId) {
  ANN1_Request request;
  request.CateId = cateId;
  const std::uint64_t opening = opening_;
  framework::SendRequest<ANN1_Response>(
      *this, request,
      {.on_success =
           [opening](PopupMailController& self, const ANN1_Response& answer, const ANN1_Request& asked) {
             if (opening != self.opening_) return;
             // Filed under the category this request named, whatever was asked since.
             auto& list = self.mappingMailCate[asked.CateId];
             // A missing list is stored as an empty one. It still counts as cached, so going back
             // to that tab does not ask the server again.
             list = answer.Announces.value_or(std::vector<Announce>{});
             if (self._view->CurrentCategory() == asked.CateId) self._view->ShowMails(list);
           },
       .on_error =
           [opening](PopupMailController& self, const ANN1_Response& answer, const ANN1_Request& asked) {
             if (opening != self.opening_) return;
             self._view->ShowErrorDialog(TextOf(answer.ErrorMsg));
             // Nothing is filed on failure, so the next click on the tab sends a new request.
             if (self._view->CurrentCategory() == asked.CateId) self._view->ShowLoading(false);
           },
       .server_text = framework::ServerText::Never});
}

void PopupMailController::Refetch(std::uint8_t cateId) {
  mappingMailCate.erase(cateId);
  if (_view->CurrentCategory() == cateId) _view->ShowLoading(true);
  Fetch(cateId);
}

// The index is a position in the cached list. It fits the view's rows because the view draws a
// copy of this same list.
void PopupMailController::Request_UpdateStateANN2(std::uint8_t currentCategory, int index,
                                                  ActionUpdate state) {
  auto found = mappingMailCate.find(currentCategory);
  if (found == mappingMailCate.end()) return;
  auto& list = found->second;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::Log::Warning("Lobby", "PopupMailController: no mail {} in a list of {}", index, list.size());
    return;
  }
  ANN2_Request request;
  request.AnnouneId = list[static_cast<std::size_t>(index)].AnnouneId;
  request.State = static_cast<std::uint8_t>(state);
  const std::uint64_t opening = opening_;
  framework::SendRequest<ANN2_Response>(
      *this, request,
      {.on_success = [](PopupMailController& self, const ANN2_Response& answer,
                        const ANN2_Request&) { self._view->ShowErrorDialog(TextOf(answer.ErrorMsg)); },
       .on_error =
           [opening, currentCategory](PopupMailController& self, const ANN2_Response& answer,
                                      const ANN2_Request&) {
             self._view->ShowNotifyMessage(TextOf(answer.ErrorMsg));
             // The change on screen did not happen: show what the server holds.
             if (opening == self.opening_) self.Refetch(currentCategory);
           },
       .server_text = framework::ServerText::Never});

  auto& mail = list[static_cast<std::size_t>(index)];
  switch (state) {
    // No redraw: the view has already marked its own copy, and ShowMails would scroll to the top
    // and select the first mail again.
    case ActionUpdate::Read: mail.State = static_cast<std::uint8_t>(AnnounceState::Read); break;
    case ActionUpdate::Received:
      mail.State = static_cast<std::uint8_t>(AnnounceState::Received);
      _view->ShowMails(list);
      break;
    case ActionUpdate::Delete:
      // Later mails move up one place, so the view must be redrawn to keep its indexes in step.
      // ShowMails selects the first mail and, if it is unread, comes back into this method; `mail`
      // must not be used after this.
      list.erase(list.begin() + index);
      _view->ShowMails(list);
      break;
    case ActionUpdate::DeleteAll:
      // This ends the life of `list` and `mail`. With the entry gone, the request below misses the
      // cache and asks the server.
      mappingMailCate.erase(found);
      Request_GetMailANN1(static_cast<std::uint8_t>(framework::GameConfig::EMailCategory::PERSONAL));
      break;
  }
}

}  // namespace lobby
