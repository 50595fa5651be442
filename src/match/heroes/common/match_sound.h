#pragma once
// The match's shared one-shots that belong to no hero's voice (a bomb's
// blast, a turret's shot): played through the game's sound manager, so a
// scene without one stays silent. A listener hears each one first; tests
// set it to know what sounded.
#include <functional>

#include "framework/data/enum_define.h"

namespace Ravok::Controller {

void PlayMatchSound(EnumDefine::LobbySound sound);
// Empty: nobody listens.
void SetMatchSoundListener(std::function<void(EnumDefine::LobbySound)> listener);

}  // namespace Ravok::Controller
