/*
 * Fills a room row from a player record and later switches its status text. SetInfoPlayer has to
 * come first, because it stores the id that UpdateState compares.
 */
#include "lobby/room/player_in_room.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/config/user_info.h"
#include "protocol/sbi/sbi_records.h"

namespace lobby {

void PlayerInRoom::Bind(engine::Binder& binder) {
  binder.Bind("_txtStatus", _txtStatus).Bind("_txtPlayerName", _txtPlayerName);
  binder.Bind("_txtHeroName", _txtHeroName).Bind("_objBorderMe", _objBorderMe);
}

void PlayerInRoom::SetInfoPlayer(const GameProtocol::SBI::Player& info) {
  _txtStatus->SetText("@ROOM_STATUS_PREPARING");
  _txtPlayerName->SetLiteral(true);  // as typed: no markup, no term
  _txtPlayerName->SetText(info.Nickname.value_or(""));
  _txtHeroName->SetText("");
  _objBorderMe->SetActive(info.UserId == framework::ClientConfig::UserInfo::USER_ID());
  _myID = info.UserId;
}

// With 42 stored, a call for 43 leaves the row alone; before SetInfoPlayer the stored id is
// -909090.
void PlayerInRoom::UpdateState(std::int64_t id, bool ready) {
  if (id != _myID) return;
  _txtStatus->SetText(ready ? "@ROOM_STATUS_READY" : "@ROOM_STATUS_PREPARING");
}

}  // namespace lobby
