/*
 * Enters the component types of the match, its world, HUD, pads and hero looks, in the registry
 * the caller passes, then registers HeroLook's attribute with the global layout loader. The two
 * steps write to different places: the types go to the argument, the attribute to state shared by
 * the whole program.
 */
#include "match/online/register_match.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "match/character/hero_gallery.h"
#include "match/character/hero_look.h"
#include "match/hud/achivement_player_item.h"
#include "match/hud/end_game_achievement_view.h"
#include "match/hud/info_flag_player.h"
#include "match/hud/input_player_ctrl.h"
#include "match/hud/kill_noty_animation.h"
#include "match/hud/match_hud_gallery.h"
#include "match/hud/pad_gallery.h"
#include "match/hud/show_damage_controller.h"
#include "match/hud/toast_damage_view.h"
#include "match/hud/ui_main_game.h"
#include "match/online/main_game_view.h"
#include "match/world/base_pools.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"

namespace Ravok::Controller {

// The registry is borrowed only for the call. A new match component that layouts are to create
// needs its own Add line here.
void RegisterMatchComponents(engine::ComponentRegistry& registry) {
  registry.Add<EntitiesMgr>();
  registry.Add<BasePools>();
  registry.Add<GeneralPools>();
  registry.Add<CollisionListener>();
  registry.Add<CollisionEvents>();
  registry.Add<MainGameView>();
  registry.Add<InputPlayerCtrl>();
  registry.Add<PadGallery>();
  registry.Add<UIMainGame>();
  registry.Add<InfoFlagPlayer>();
  registry.Add<KillNotyAnimation>();
  registry.Add<ShowDamageController>();
  registry.Add<ToastDamageView>();
  registry.Add<EndGameAchievementView>();
  registry.Add<AchivementPlayerItem>();
  registry.Add<MatchHudGallery>();
  registry.Add<HeroLook>();
  registry.Add<HeroGallery>();
  // This goes to the global loader whichever registry was passed, so a call with a separate
  // registry still touches it.
  HeroLook::RegisterAttribute(engine::LayoutLoader::Global());
}

}  // namespace Ravok::Controller
