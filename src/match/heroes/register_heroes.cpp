#include "match/heroes/register_heroes.h"

#include "engine/scene/component_registry.h"
#include "match/character/my_player_ctrl.h"
#include "match/character/other_player_ctrl.h"
#include "match/heroes/dva/dva_controller.h"
#include "match/heroes/dva/dva_gun.h"
#include "match/heroes/dva/dva_pools.h"
#include "match/heroes/dva/dva_replayer.h"
#include "match/heroes/lucian/lucian_controller.h"
#include "match/heroes/lucian/lucian_gun.h"
#include "match/heroes/lucian/lucian_pools.h"
#include "match/heroes/lucian/lucian_replayer.h"
#include "match/heroes/mei/mei_controller.h"
#include "match/heroes/mei/mei_gun.h"
#include "match/heroes/mei/mei_pools.h"
#include "match/heroes/mei/mei_replayer.h"
#include "match/heroes/zido/zido_controller.h"
#include "match/heroes/zido/zido_gun.h"
#include "match/heroes/zido/zido_pools.h"
#include "match/heroes/zido/zido_replayer.h"
#include "match/world/gun_factory.h"
#include "match/world/hero_factory.h"

namespace Ravok::Controller {

void RegisterHeroes(engine::ComponentRegistry& registry) {
  registry.Add<ZidoPools>();
  registry.Add<DvaPools>();
  registry.Add<LucianPools>();
  registry.Add<MeiPools>();

  // A peer whose hero has no replayer of its own is the plain replica.
  HeroFactory::SetPlainReplica([](engine::Node& body) { return MakeEntity<OtherPlayerCtrl>(body); });
  // A local player on a hero without a controller of its own still plays.
  HeroFactory::SetPlainLocal([](engine::Node& body) { return MakeEntity<MyPlayerCtrl>(body); });

  HeroFactory::Register(EnumDefine::CHARACTER::ZIDO,
                        {.local = [](engine::Node& body) { return MakeEntity<ZidoController>(body); },
                         .remote = [](engine::Node& body) { return MakeEntity<ZidoReplayer>(body); }});
  GunFactory::Register(EnumDefine::CHARACTER::ZIDO, [](const PropertiesGun& record, int bullet_layer) {
    return std::make_unique<ZidoGun>(record, bullet_layer);
  });

  HeroFactory::Register(EnumDefine::CHARACTER::DVA,
                        {.local = [](engine::Node& body) { return MakeEntity<DvaController>(body); },
                         .remote = [](engine::Node& body) { return MakeEntity<DvaReplayer>(body); }});
  GunFactory::Register(EnumDefine::CHARACTER::DVA, [](const PropertiesGun& record, int bullet_layer) {
    return std::make_unique<DvaGun>(record, bullet_layer);
  });

  HeroFactory::Register(EnumDefine::CHARACTER::LUCIAN,
                        {.local = [](engine::Node& body) { return MakeEntity<LucianController>(body); },
                         .remote = [](engine::Node& body) { return MakeEntity<LucianReplayer>(body); }});
  GunFactory::Register(EnumDefine::CHARACTER::LUCIAN, [](const PropertiesGun& record, int bullet_layer) {
    return std::make_unique<LucianGun>(record, bullet_layer);
  });

  HeroFactory::Register(EnumDefine::CHARACTER::MEI,
                        {.local = [](engine::Node& body) { return MakeEntity<MeiController>(body); },
                         .remote = [](engine::Node& body) { return MakeEntity<MeiReplayer>(body); }});
  GunFactory::Register(EnumDefine::CHARACTER::MEI, [](const PropertiesGun& record, int bullet_layer) {
    return std::make_unique<MeiGun>(record, bullet_layer);
  });
}

}  // namespace Ravok::Controller
