/*
 * Gives the enumerator's name for a broadcast type, or its decimal number when the value has no
 * name.
 */
#include "framework/core/message_type.h"

namespace framework {

std::string MessageTypeName(MessageType type) {
  // With no default label, compilers that check enum switches can point out a type added to the
  // enum but not here. A new type needs its own case, or it will be shown as a number.
  switch (type) {
    case MessageType::Connecting: return "Connecting";
    case MessageType::Connected: return "Connected";
    case MessageType::Ready: return "Ready";
    case MessageType::Disconnect: return "Disconnect";
    case MessageType::Reconnected: return "Reconnected";
    case MessageType::Death: return "Death";
    case MessageType::LostSession: return "LostSession";
    case MessageType::CheckUpdate: return "CheckUpdate";
    case MessageType::UpdateChange: return "UpdateChange";
    case MessageType::Ping: return "Ping";
    case MessageType::LangChanged: return "LangChanged";
    case MessageType::SoundChanged: return "SoundChanged";
    case MessageType::BgSoundChanged: return "BgSoundChanged";
    case MessageType::CashChanged: return "CashChanged";
    case MessageType::UpdateInfo: return "UpdateInfo";
    case MessageType::OnCreatedRoom: return "OnCreatedRoom";
    case MessageType::OnJoinedRoom: return "OnJoinedRoom";
    case MessageType::OnTarvicPlayerConnected: return "OnTarvicPlayerConnected";
    case MessageType::OnRequestEnemy: return "OnRequestEnemy";
    case MessageType::UpdateWorldEntities: return "UpdateWorldEntities";
    case MessageType::UpdateBulletDebug: return "UpdateBulletDebug";
    case MessageType::UpdateCharacterInfor: return "UpdateCharacterInfor";
  }
  // Values from a cast can fall in the gap between 18 and 138: 20 gives "20". The cast is needed
  // because std::to_string does not take a scoped enum.
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace framework
