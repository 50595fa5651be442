/*
 * Sends the request to create a room and passes the outcome back to the popup. On success it fills
 * the hand-over group, lets the view move to the new room, stores the game id and shows any
 * message; on failure only the error text reaches the view.
 */
#include "lobby/invite/popup_create_room_controller.h"

#include "engine/services/preferences.h"
#include "framework/config/game_config.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/typed_request.h"
#include "protocol/sbi/sbi_messages.h"

namespace lobby {
namespace {

using GameProtocol::SBI::SBI3_CreateRoomMaster_Request;
using GameProtocol::SBI::SBI3_CreateRoomMaster_Response;
using Keys = framework::GameConfig::KeyDatadispatcher;

}  // namespace

PopupCreateRoomController::PopupCreateRoomController(IPopupCreateRoomView* view)
    : BaseController(view), _view(view) {}

void PopupCreateRoomController::Request_CreateRoomSBI3(std::uint8_t gameMode, const std::string& roomname,
                                                       std::int32_t blind, std::uint8_t maxPlayer) {
  // Kept before the answer arrives and not undone by a refusal, so MaxPlayer() tells what was last
  // asked for, not what was granted.
  _maxPlayer = maxPlayer;
  SBI3_CreateRoomMaster_Request request;
  request.RoomName = roomname;
  request.Blind = blind;
  request.MaxPlayer = maxPlayer;
  // Rooms made here carry an empty password.
  request.Password = std::string();
  request.JoinMode = gameMode;
  // The handlers capture nothing and reach the controller through the self argument.
  framework::SendRequest<SBI3_CreateRoomMaster_Response>(
      *this, request,
      {.on_success =
           [](PopupCreateRoomController& self, const SBI3_CreateRoomMaster_Response& answer,
              const SBI3_CreateRoomMaster_Request&) {
             // Filled before GoToNewRoom, since that call opens the room panel. A missing address
             // is handed over as an empty string.
             framework::DataDispatcher::Instance()
                 .AppendExtras(Keys::INGAME)
                 .PutExtra(std::string(Keys::GAMEID), answer.GameId)
                 .PutExtra(std::string(Keys::ADDRESS), answer.Address.value_or(""));
             self._view->GoToNewRoom(answer.GameId);
             engine::Preferences::Player().SetInt(Keys::GAMEID, answer.GameId);
             self._view->ShowNotifyMessage(answer.ErrorMsg.value_or(""));
           },
       .on_error =
           [](PopupCreateRoomController& self, const SBI3_CreateRoomMaster_Response& answer,
              const SBI3_CreateRoomMaster_Request&) {
             // A refusal leaves the hand-over group and the stored id as they were.
             self._view->ShowErrorDialog(answer.ErrorMsg.value_or(""));
           },
       .server_text = framework::ServerText::Never});
}

}  // namespace lobby
