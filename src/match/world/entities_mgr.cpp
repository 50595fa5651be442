/*
 * Builds the bodies and entities of a match's world and drives their hooks. Hero and enemy bodies
 * are instantiated under the scene's root, wrapped by a maker and registered only once the wrap
 * succeeded, so neither registry holds a null and Tick calls through both unchecked. Update and
 * FixedUpdate share Tick, which first lets go of what was removed since the last pass. Data about
 * a player goes through FindPlayer; what arrives for an actor not yet registered is lost, not
 * queued.
 */
#include "match/world/entities_mgr.h"

#include <algorithm>

#include "engine/scene/layout_loader.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/data/config_loader.h"
#include "framework/sound/lobby_sound_controller.h"
#include "match/character/base_characters.h"
#include "match/rules/snapshot_check.h"
#include "match/world/camera_follower.h"
#include "match/world/enemy_factory.h"
#include "match/world/general_pools.h"
#include "match/world/hero_factory.h"
#include "match/world/item_pool_key.h"
#include "match/world/pet_follower.h"

namespace Ravok::Controller {

framework::InstanceSlot<EntitiesMgr>& EntitiesMgr::Slot() {
  static framework::InstanceSlot<EntitiesMgr> slot;
  return slot;
}

void EntitiesMgr::Awake() {
  // A world that fails to claim the slot still runs: Start and the ticks work on its own lists,
  // but Instance() leads to the holder, so callers never reach this one.
  if (Slot().Claim(*this)) return;
  const EntitiesMgr* held = Slot().Get();
  const engine::Scene* scene = held ? held->GetNode().GetScene() : nullptr;
  engine::Log::Warning(TAG, "the world of scene '{}' is still live; this scene's world is not the registry",
                       scene ? scene->Name() : std::string());
}

void EntitiesMgr::Start() {
  if (auto* sound = LobbySoundController::Instance()) sound->PLayBGSound(EnumDefine::BGSound::BGM_INGAME);
}

void EntitiesMgr::OnDestroy() {
  // The scene's objects go with it; its entities are only let go.
  _listEntities.clear();
  _dicPlayers.clear();
  removed_.clear();
}

std::shared_ptr<CameraFollower> EntitiesMgr::GetCameraFollow(engine::Node& camera, engine::Node& target) {
  auto follower = MakeEntity<CameraFollower>(camera, target);
  AddEntity(follower);
  return follower;
}

std::shared_ptr<PetFollower> EntitiesMgr::GetPet(engine::Node& pet, const std::shared_ptr<BaseCtrl>& owner) {
  auto follower = MakeEntity<PetFollower>(pet, owner);
  AddEntity(follower);
  return follower;
}

void EntitiesMgr::AddEntity(std::shared_ptr<BaseCtrl> entity) {
  // An entity listed twice would get its hook twice a pass, and RemoveEntity would take out only
  // one of the two.
  if (!entity || std::find(_listEntities.begin(), _listEntities.end(), entity) != _listEntities.end()) return;
  _listEntities.push_back(std::move(entity));
}

void EntitiesMgr::RemoveEntity(const BaseCtrl& entity) {
  auto found = std::find_if(_listEntities.begin(), _listEntities.end(),
                            [&](const auto& held) { return held.get() == &entity; });
  if (found == _listEntities.end()) return;
  // The entity leaves the list before Destroy runs, so a nested RemoveEntity for it finds nothing
  // and cannot destroy it twice. The iterator is also finished with by then, as Destroy may lead
  // to code that changes the list.
  std::shared_ptr<BaseCtrl> removed = std::move(*found);
  _listEntities.erase(found);
  removed_.push_back(removed);
  removed->Destroy();
}

void EntitiesMgr::Update() { Tick(&BaseCtrl::OnUpdate); }

void EntitiesMgr::FixedUpdate() { Tick(&BaseCtrl::OnFixedUpdate); }

void EntitiesMgr::Tick(void (BaseCtrl::*hook)()) {
  // Runs for both hooks, so a removed entity is held until the next Update or FixedUpdate,
  // whichever comes first.
  removed_.clear();
  // With A, B and C listed, B removing itself at i = 1 moves C to index 1 while the loop goes on
  // at 2, so C waits for the next pass. Removing an entity that stands after i makes no other one
  // miss its turn.
  for (size_t i = 0; i < _listEntities.size(); ++i) {
    std::shared_ptr<BaseCtrl> entity = _listEntities[i];  // held while its hook may remove it
    (entity.get()->*hook)();
  }
  // A hero registered during this pass is ticked from the next one.
  for (size_t i = 0, count = _dicPlayers.size(); i < count; ++i) {
    // A copy, not a reference: a hook that registers a hero may make the vector reallocate while
    // this one is still running.
    std::shared_ptr<BaseCharacters> hero = _dicPlayers[i].second;
    (hero.get()->*hook)();
  }
}

BaseCharacters* EntitiesMgr::FindPlayer(int32_t actor) const {
  for (const auto& [number, hero] : _dicPlayers)
    if (number == actor) return hero.get();
  return nullptr;
}

BaseCharacters* EntitiesMgr::GetMyPlayer(int32_t actor, uint8_t hero, uint8_t skin) {
  return MakeHero(actor, hero, skin, true);
}

BaseCharacters* EntitiesMgr::GetOtherPlayer(int32_t actor, uint8_t hero, uint8_t skin) {
  return MakeHero(actor, hero, skin, false);
}

BaseCharacters* EntitiesMgr::GetPlayerOf(int32_t actor, uint8_t hero, uint8_t skin, const HeroMaker& make) {
  // The MakeHero that takes a maker does not look for a known actor. Without this check a second
  // call would add another hero under the same number, ticked but never found, as FindPlayer stops
  // at the first match.
  if (BaseCharacters* known = FindPlayer(actor)) return known;
  return MakeHero(actor, hero, skin, make);
}

BaseCharacters* EntitiesMgr::MakeHero(int32_t actor, uint8_t hero, uint8_t skin, bool local) {
  if (BaseCharacters* known = FindPlayer(actor)) return known;
  auto hero_id = static_cast<EnumDefine::CHARACTER>(hero);
  const HeroFactory::Maker* maker = local ? HeroFactory::Local(hero_id) : HeroFactory::Remote(hero_id);
  if (!maker) {
    engine::Log::Warning(TAG, "no {} class for hero {}; actor {} is left out", local ? "player" : "replica",
                         hero, actor);
    return nullptr;
  }
  // Picks the overload that takes a maker: HeroFactory::Maker and HeroMaker are the same
  // std::function type, which does not turn into a bool implicitly.
  return MakeHero(actor, hero, skin, *maker);
}

BaseCharacters* EntitiesMgr::MakeHero(int32_t actor, uint8_t hero, uint8_t skin, const HeroMaker& make) {
  auto hero_id = static_cast<EnumDefine::CHARACTER>(hero);
  const ConfigLoader* data = ConfigLoader::Instance();
  // Without a loader the path stays empty, so that case ends in the same warning as a missing
  // template.
  std::string path =
      data ? data->GetCharacter(hero_id, static_cast<EnumDefine::CHARACTER_SKIN>(skin)) : std::string();
  if (path.empty()) {
    engine::Log::Warning(TAG, "no template for hero {} in skin {}; actor {} is left out", hero, skin, actor);
    return nullptr;
  }
  if (!path.ends_with(".xml")) path += ".xml";  // the data names templates without their extension
  engine::Node& body = engine::LayoutLoader::Global().Instantiate(path, GetNode().GetScene()->Root());
  std::shared_ptr<BaseCharacters> made = make(body);
  if (!made) {
    // The body is already in the scene under its root, so it would stay there without an entity if
    // it were not destroyed here.
    body.Destroy();
    return nullptr;
  }
  _dicPlayers.emplace_back(actor, made);
  // The pointer is borrowed: _dicPlayers keeps the hero alive until OnDestroy clears it.
  return made.get();
}

std::shared_ptr<BaseCtrl> EntitiesMgr::GetEnemy(EnumDefine::ENEMY kind,
                                                const std::shared_ptr<BaseCtrl>& target) {
  const EnemyFactory::Maker* maker = EnemyFactory::Find(kind);
  // A kind without a class leaves without a log line; only a missing record or template name is
  // logged below.
  if (!maker) return nullptr;
  const ConfigLoader* data = ConfigLoader::Instance();
  const EnemyConfig* record = data ? data->GetEnemyConfig(kind) : nullptr;
  if (!record || record->Object.empty()) {
    engine::Log::Warning(TAG, "no template for enemy {}; it is left out", static_cast<int>(kind));
    return nullptr;
  }
  std::string path = record->Object;
  if (!path.ends_with(".xml")) path += ".xml";
  engine::Node& body = engine::LayoutLoader::Global().Instantiate(path, GetNode().GetScene()->Root());
  std::shared_ptr<BaseCtrl> enemy = (*maker)(body, *record, target);
  if (!enemy) {
    body.Destroy();
    return nullptr;
  }
  // Listed at once, so an enemy made inside a list entity's hook gets that hook later in the same
  // pass; one made inside a hero's hook waits for the next pass.
  AddEntity(enemy);
  return enemy;
}

std::shared_ptr<BaseCtrl> EntitiesMgr::GetEnemyBullet(EnumDefine::ObjectName key) {
  const EnemyFactory::BulletMaker* make = EnemyFactory::Bullet();
  // Nothing is added to the list here; the maker is handed this registry along with the key.
  return make ? (*make)(*this, key) : nullptr;
}

engine::Node* EntitiesMgr::GetItemObject(uint8_t item_type) {
  GeneralPools* pool = GeneralPools::Instance();
  return pool ? pool->GetObject(ItemPoolKey(item_type)) : nullptr;
}

void EntitiesMgr::UpdateEntities(int32_t actor, const CharactersRequest& snapshot) {
  BaseCharacters* hero = FindPlayer(actor);
  if (!hero) return;
  // Checked only for a registered actor, so snapshots of unknown actors leave no log line. A fault
  // drops the whole snapshot, and the hero keeps its state.
  if (std::string fault = match::SnapshotFault(snapshot); !fault.empty()) {
    engine::Log::Warning(TAG, "a snapshot of actor {} is dropped: {}", actor, fault);
    return;
  }
  hero->UpdateEntity(snapshot);
}

void EntitiesMgr::UpdateCharacterInfo(const std::vector<GameProtocol::GAM::PlayerUpdate>& players) {
  for (const auto& record : players)
    if (BaseCharacters* hero = FindPlayer(record.CharacterID)) hero->UpdateCharacters(record);
}

void EntitiesMgr::UpdateQuickChat(int32_t actor, const std::string& text) {
  if (BaseCharacters* hero = FindPlayer(actor)) hero->QuickChat(text);
}

}  // namespace Ravok::Controller
