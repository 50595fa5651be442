/*
 * Sends the room's requests and passes their answers, and the ready push, on to the view. The
 * request methods build a message and give SendRequest its callbacks; those reach the view through
 * LiveView, so an answer that comes after the screen is gone is dropped. A refusal shows the
 * server's error text, or an empty one if the answer has none.
 */
#include "lobby/room/in_room_panel_controller.h"

#include "framework/core/money_helper.h"
#include "framework/core/typed_request.h"
#include "framework/data/config_loader.h"
#include "lobby/room/i_inroom_view.h"
#include "network/client/push_manager.h"
#include "protocol/ivt/ivt_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/shp/shp_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol;
using Self = InRoomPanelController;
using Ravok::Controller::EnumDefine;

// The answer when the hero was taken.
constexpr const char* kEquipped = "Trang bị OK rồi";

}  // namespace

// The view is borrowed. The base gets it too, and ViewAlive decides whether _view may still be
// used.
InRoomPanelController::InRoomPanelController(IInroomlView* view) : BaseController(view), _view(view) {}

// Two entries are needed: one ties the code to OnReadyPush, the other puts this controller down
// with the push manager. shared_from_this needs a shared_ptr that already owns the object, so this
// cannot run from the constructor.
void InRoomPanelController::RegisterPushHandlers() {
  BaseController::RegisterPushHandlers();
  RegisterEventHandlePush(kReadyPush, [this](wire::Table data) { return OnReadyPush(std::move(data)); });
  Network::PushManager::Instance().RegisterPushHandler(
      kReadyPush, std::static_pointer_cast<framework::IPushHandler>(shared_from_this()));
}

// Takes back both entries made in RegisterPushHandlers; a push code added there has to be removed
// here as well.
void InRoomPanelController::UnregisterPushHandlers() {
  BaseController::UnregisterPushHandlers();
  Network::PushManager::Instance().UnRegisterPushHandler(kReadyPush, this);
  UnRegisterEventHandlePush(kReadyPush);
}

// The table is taken by value, so the coroutine's frame owns it.
engine::Routine InRoomPanelController::OnReadyPush(wire::Table data) {
  const MAH::MAH1_Ready_Push push(data);
  if (auto* view = LiveView()) view->ShowSombodyReady(push.UserId, push.Ready);
  co_return;
}

// The message is a temporary that ends with this call, so the view must copy what it wants to
// keep.
void InRoomPanelController::OnResponse_Message(const wire::Table& data) {
  if (auto* view = LiveView()) view->ShowNewMgs(MSG::MSG0_Push(data));
}

void InRoomPanelController::Request_GetAllCharacters() {
  framework::SendRequest<SHP::SHP0_GetCharactersResponse>(
      *this, SHP::SHP0_GetCharactersRequest(),
      {.on_success =
           [](Self& self, const SHP::SHP0_GetCharactersResponse& answer,
              const SHP::SHP0_GetCharactersRequest&) {
             auto* view = self.LiveView();
             if (!view) return;
             // Copied because the answer is const and the avatars are filled in on this side. An
             // absent list becomes an empty one, and the view is still called.
             std::vector<SHP::Character> heroes = answer.Characters.value_or(std::vector<SHP::Character>{});
             // Without the config the heroes go to the view with Avatar as received.
             if (auto* config = Ravok::Controller::ConfigLoader::Instance())
               for (SHP::Character& hero : heroes)
                 hero.Avatar =
                     config->GetAvatarCharacter(static_cast<EnumDefine::CHARACTER>(hero.CharacterId));
             view->ShowAllHeroes(heroes);
           },
       .on_error =
           [](Self& self, const SHP::SHP0_GetCharactersResponse& answer,
              const SHP::SHP0_GetCharactersRequest&) {
             if (auto* view = self.LiveView()) view->ShowErrorDialog(answer.ErrorMsg.value_or(""));
           },
       .server_text = framework::ServerText::Never});
}

void InRoomPanelController::Request_GetSlotArcana() {
  framework::SendRequest<IVT::GetGemsSlotResponse>(
      *this, IVT::GetGemsSlotRequest(),
      {.on_success =
           [](Self& self, const IVT::GetGemsSlotResponse& answer, const IVT::GetGemsSlotRequest&) {
             if (auto* view = self.LiveView())
               view->ShowListSlot(answer.GemsSlots.value_or(std::vector<IVT::GemsSlot>{}));
           },
       .on_error =
           [](Self& self, const IVT::GetGemsSlotResponse& answer, const IVT::GetGemsSlotRequest&) {
             if (auto* view = self.LiveView()) view->ShowErrorDialog(answer.ErrorMsg.value_or(""));
           },
       .server_text = framework::ServerText::Never});
}

void InRoomPanelController::Request_UpdateCharacter(std::int32_t characterId, std::int32_t gemID,
                                                    std::int32_t costumeID) {
  SHP::SHP2_UpdateCharacterRequest request;
  // The message holds a 16-bit id, so characterId has to fit into -32768 to 32767.
  request.CharacterId = static_cast<std::int16_t>(characterId);
  request.CostumeId = costumeID;
  request.GroupGems = gemID;
  // One callback serves both outcomes, as either ends as text in the same dialog: kEquipped when
  // ErrorCode is 0, otherwise the server's text.
  auto show = [](Self& self, const SHP::SHP2_UpdateCharacterResponse& answer,
                 const SHP::SHP2_UpdateCharacterRequest&) {
    if (auto* view = self.LiveView())
      view->ShowErrorDialog(answer.ErrorCode != 0 ? answer.ErrorMsg.value_or("") : kEquipped);
  };
  framework::SendRequest<SHP::SHP2_UpdateCharacterResponse>(
      *this, request, {.on_success = show, .on_error = show, .server_text = framework::ServerText::Never});
}

void InRoomPanelController::Request_ReadyGame(bool isReady) {
  MAH::MAH1_Ready_Request request;
  request.Ready = isReady;
  framework::SendRequest<MAH::MAH1_Ready_Response>(
      *this, request,
      {.on_success =
           [](Self& self, const MAH::MAH1_Ready_Response& answer, const MAH::MAH1_Ready_Request&) {
             // The answer's Ready is shown and not the isReady that was asked for, so the server
             // has the last word.
             if (auto* view = self.LiveView()) view->ShowReadyJoinGame(answer.Ready);
           },
       .on_error =
           [](Self& self, const MAH::MAH1_Ready_Response& answer, const MAH::MAH1_Ready_Request&) {
             if (auto* view = self.LiveView()) view->ShowErrorDialog(answer.ErrorMsg.value_or(""));
           },
       .server_text = framework::ServerText::Never});
}

void InRoomPanelController::Request_GetRoomLobbyInforSBI5() {
  framework::SendRequest<SBI::SBI5_Response>(
      *this, SBI::SBI5_Request(),
      {.on_success =
           [](Self& self, const SBI::SBI5_Response& answer, const SBI::SBI5_Request&) {
             if (auto* view = self.LiveView()) view->ShowRoomInfor(answer);
           },
       .on_error =
           [](Self& self, const SBI::SBI5_Response& answer, const SBI::SBI5_Request&) {
             if (auto* view = self.LiveView()) view->ShowErrorDialog(answer.ErrorMsg.value_or(""));
           },
       .server_text = framework::ServerText::Never});
}

// Uses one piece of the inventory item. Success and refusal share a callback that shows the
// server's text either way.
void InRoomPanelController::Request_UseHeroes(std::int32_t id) {
  IVT::UseItemRequest request;
  request.InvId = id;
  request.Amount = 1;
  request.Action = 0;
  auto answered = [](Self& self, const IVT::UseItemResponse& answer, const IVT::UseItemRequest&) {
    // The balance changes only on ErrorCode 0, and before the view is looked up, so that it is
    // updated even when the screen is already gone.
    if (answer.ErrorCode == 0) framework::MoneyHelper::UpdateMoney(answer.Coin, answer.Ruby, answer.Gems);
    if (auto* view = self.LiveView()) view->ShowErrorDialog(answer.ErrorMsg.value_or(""));
  };
  framework::SendRequest<IVT::UseItemResponse>(
      *this, request,
      {.on_success = answered, .on_error = answered, .server_text = framework::ServerText::Never});
}

}  // namespace lobby
