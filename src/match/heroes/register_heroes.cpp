/*
 * Fills the tables from which the match builds its heroes. RegisterHeroes first sets the two
 * fallback classes, then calls RegisterHero once for each hero, which adds the pool component to
 * the registry it was given and stores makers for the bodies and the gun under the hero's id.
 * Nothing is built here: the stored functions run later, when a body or a gun is asked for. A new
 * hero needs its headers above and one more line in RegisterHeroes.
 */
#include "match/heroes/register_heroes.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/component_registry.h"
#include "match/character/my_player_ctrl.h"
#include "match/character/other_player_ctrl.h"
#include "match/heroes/caitlyn/caitlyn_controller.h"
#include "match/heroes/caitlyn/caitlyn_gun.h"
#include "match/heroes/caitlyn/caitlyn_pools.h"
#include "match/heroes/caitlyn/caitlyn_replayer.h"
#include "match/heroes/dva/dva_controller.h"
#include "match/heroes/dva/dva_gun.h"
#include "match/heroes/dva/dva_pools.h"
#include "match/heroes/dva/dva_replayer.h"
#include "match/heroes/ezreal/ezreal_controller.h"
#include "match/heroes/ezreal/ezreal_gun.h"
#include "match/heroes/ezreal/ezreal_pools.h"
#include "match/heroes/ezreal/ezreal_replayer.h"
#include "match/heroes/genji/genji_controller.h"
#include "match/heroes/genji/genji_gun.h"
#include "match/heroes/genji/genji_pools.h"
#include "match/heroes/genji/genji_replayer.h"
#include "match/heroes/graves/graves_controller.h"
#include "match/heroes/graves/graves_gun.h"
#include "match/heroes/graves/graves_pools.h"
#include "match/heroes/jinx/jinx_controller.h"
#include "match/heroes/jinx/jinx_gun.h"
#include "match/heroes/jinx/jinx_pools.h"
#include "match/heroes/jinx/jinx_replay.h"
#include "match/heroes/junkrat/junkrat_controller.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/heroes/junkrat/junkrat_pools.h"
#include "match/heroes/junkrat/junkrat_replayer.h"
#include "match/heroes/lucian/lucian_controller.h"
#include "match/heroes/lucian/lucian_gun.h"
#include "match/heroes/lucian/lucian_pools.h"
#include "match/heroes/lucian/lucian_replayer.h"
#include "match/heroes/mei/mei_controller.h"
#include "match/heroes/mei/mei_gun.h"
#include "match/heroes/mei/mei_pools.h"
#include "match/heroes/mei/mei_replayer.h"
#include "match/heroes/panda/panda_controller.h"
#include "match/heroes/panda/panda_gun.h"
#include "match/heroes/panda/panda_pools.h"
#include "match/heroes/panda/panda_replayer.h"
#include "match/heroes/zido/zido_controller.h"
#include "match/heroes/zido/zido_gun.h"
#include "match/heroes/zido/zido_pools.h"
#include "match/heroes/zido/zido_replayer.h"
#include "match/heroes/zuzez/zuzez_controller.h"
#include "match/heroes/zuzez/zuzez_gun.h"
#include "match/heroes/zuzez/zuzez_pools.h"
#include "match/heroes/zuzez/zuzez_replayer.h"
#include "match/world/gun_factory.h"
#include "match/world/hero_factory.h"

namespace Ravok::Controller {
namespace {

// A hero's pool component, its controller, its replayer (void: a peer sees
// the plain replica with the hero's gun) and its gun, under its hero id.
template <typename Pools, typename Controller, typename Replayer, typename Gun>
void RegisterHero(engine::ComponentRegistry& registry, EnumDefine::CHARACTER hero) {
  // Adds the pool's component type, so that a layout which names it can be loaded. Within this
  // template Controller means the hero's class, not the namespace around it.
  registry.Add<Pools>();
  // Only the local maker is set here; remote stays empty unless the next step fills it.
  HeroFactory::Classes classes{.local = [](engine::Node& body) { return MakeEntity<Controller>(body); }};
  // The test is made at compile time, so for void the line below is dropped and MakeEntity is
  // never asked to build a void. The hero's remote maker then stays empty, which is how a hero
  // without a replayer is marked.
  if constexpr (!std::is_void_v<Replayer>)
    classes.remote = [](engine::Node& body) { return MakeEntity<Replayer>(body); };
  // The makers are moved into the table, so both must be set before this line and classes must not
  // be read after it.
  HeroFactory::Register(hero, std::move(classes));
  // Each call makes a new gun, which the caller owns. The function captures nothing, so it can be
  // kept for as long as the table lives; the gun's record and bullet layer come in with the call.
  GunFactory::Register(hero, [](const PropertiesGun& record, int bullet_layer) {
    return std::make_unique<Gun>(record, bullet_layer);
  });
}

}  // namespace

// Both fallbacks are plain classes with no hero id, and they are set apart from the rows below,
// which each bind one id.
void RegisterHeroes(engine::ComponentRegistry& registry) {
  // A peer whose hero has no replayer of its own is the plain replica.
  HeroFactory::SetPlainReplica([](engine::Node& body) { return MakeEntity<OtherPlayerCtrl>(body); });
  // A local player on a hero without a controller of its own still plays.
  HeroFactory::SetPlainLocal([](engine::Node& body) { return MakeEntity<MyPlayerCtrl>(body); });

  using Hero = EnumDefine::CHARACTER;
  // The types go in the order pools, controller, replayer, gun, and the id must belong to the same
  // hero, since nothing here checks that they match.
  RegisterHero<ZidoPools, ZidoController, ZidoReplayer, ZidoGun>(registry, Hero::ZIDO);
  RegisterHero<EzrealPools, EzrealController, EzrealReplayer, EzrealGun>(registry, Hero::EZREAL);
  // Graves has no replayer, so void stands in its place and only his local maker and his gun are
  // stored.
  RegisterHero<GravesPools, GravesController, void, GravesGun>(registry, Hero::GRAVES);
  // Jinx's replaying class and its header end in Replay, unlike those of the other heroes.
  RegisterHero<JinxPools, JinxController, JinxReplay, JinxGun>(registry, Hero::JINX);
  RegisterHero<DvaPools, DvaController, DvaReplayer, DvaGun>(registry, Hero::DVA);
  RegisterHero<CaitlynPools, CaitlynController, CaitlynReplayer, CaitlynGun>(registry, Hero::CAITLYN);
  RegisterHero<GenjiPools, GenjiController, GenjiReplayer, GenjiGun>(registry, Hero::GENJI);
  RegisterHero<ZuzezPools, ZuzezController, ZuzezReplayer, ZuzezGun>(registry, Hero::ZUZEZ);
  RegisterHero<JunkratPools, JunkratController, JunkratReplayer, JunkratGun>(registry, Hero::JUNKRAT);
  RegisterHero<LucianPools, LucianController, LucianReplayer, LucianGun>(registry, Hero::LUCIAN);
  // For example, this line adds MeiPools to the registry and stores three makers under MEI:
  // MeiController for the local body, MeiReplayer for a peer's body and MeiGun for the gun.
  RegisterHero<MeiPools, MeiController, MeiReplayer, MeiGun>(registry, Hero::MEI);
  RegisterHero<PandaPools, PandaController, PandaReplayer, PandaGun>(registry, Hero::PANDA);
}

}  // namespace Ravok::Controller
