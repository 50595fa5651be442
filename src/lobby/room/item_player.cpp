/*
 * Ties four handles to their layout names; userId is not bound and stays -1 until it is set.
 */
#include "lobby/room/item_player.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lobby {

void ItemPlayer::Bind(engine::Binder& binder) {
  binder.Bind("imgHero", imgHero).Bind("txtNickname", txtNickname);
  binder.Bind("iconReady", iconReady).Bind("imgOtherPlayer", imgOtherPlayer);
}

}  // namespace lobby
