#pragma once
// What a broadcast announces. The values travel nowhere but are fixed, since
// the room events 253, 91 and 93 arrive as 138, 139 and 140.
#include <cstdint>
#include <string>

#include "engine/services/enum_text.h"

namespace framework {

enum class MessageType : std::int32_t {
  Connecting = 0,  // message: text-keyed map {"host", "port"} or {"msg"}
  Connected = 1,   // message: text-keyed map {"host", "port"}
  Ready = 2,
  Disconnect = 3,
  Reconnected = 4,  // message: none, or the login reply after a session resume
  Death = 5,
  LostSession = 6,  // message: the server's error text, or none
  CheckUpdate = 7,
  UpdateChange = 8,
  Ping = 9,
  LangChanged = 10,
  SoundChanged = 11,
  BgSoundChanged = 12,
  CashChanged = 13,
  UpdateInfo = 14,
  OnCreatedRoom = 15,
  OnJoinedRoom = 16,
  OnTarvicPlayerConnected = 17,
  OnRequestEnemy = 18,
  UpdateWorldEntities = 138,   // message: the parameter table of room event 253
  UpdateBulletDebug = 139,     // message: the parameter table of room event 91
  UpdateCharacterInfor = 140,  // message: the parameter table of room event 93
};

// EnumText(type): the enumerator's name ("LostSession"), or the number for any other value.
QC_ENUM_TEXT(MessageType, Connecting, Connected, Ready, Disconnect, Reconnected, Death, LostSession,
             CheckUpdate, UpdateChange, Ping, LangChanged, SoundChanged, BgSoundChanged, CashChanged,
             UpdateInfo, OnCreatedRoom, OnJoinedRoom, OnTarvicPlayerConnected, OnRequestEnemy,
             UpdateWorldEntities, UpdateBulletDebug, UpdateCharacterInfor)

}  // namespace framework
