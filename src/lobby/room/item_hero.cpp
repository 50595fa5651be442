/*
 * Ties the cell's five handles to their names in the layout, so the owning list can fill them.
 */
#include "lobby/room/item_hero.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lobby {

void ItemHero::Bind(engine::Binder& binder) {
  binder.Bind("btn", btn).Bind("imgHero", imgHero).Bind("imgFrame", imgFrame);
  binder.Bind("selected", selected).Bind("overlay", overlay);
}

}  // namespace lobby
