#pragma once
// The registry and factory of a match's world, one a fighting scene (the
// online match, an offline stage, the tutorial). It holds every entity:
// heroes by actor number, everything else (bullets, flags, pets, followers,
// enemies) in one list; ticks them all once a frame and once a physics
// step, the list first, then the heroes in the order they came; and routes
// what the server sends about a player (snapshots, status records, chat
// lines) to that player's hero.
//
// Ticks walk the list by index, re-reading its length, so an entity added
// during a pass is ticked in it, and one removed during a pass makes the
// next one skip that pass. Heroes are never removed. A removed entity is
// destroyed at once and freed after the frame, so a hook or contact action
// that removes its own entity may still return through it.
//
// Factories yield none when they cannot build (a hero or an enemy without a
// class or a template, a pool that has no copy yet); callers skip that hero,
// enemy, bullet or item. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/instance_slot.h"
#include "framework/data/enum_define.h"
#include "match/world/base_ctrl.h"
#include "match/world/base_pools.h"

namespace GameProtocol::GAM {
struct PlayerUpdate;
}
namespace Ravok::Controller {

struct CharactersRequest;
class BaseCharacters;
class CameraFollower;
class PetFollower;

class EntitiesMgr : public engine::Component {
 public:
  QC_COMPONENT(EntitiesMgr)
  static constexpr std::string_view TAG = "EntitiesMgr";
  using Hero = std::pair<int32_t, std::shared_ptr<BaseCharacters>>;

  // The registry of the current scene, or none outside a fighting scene.
  static EntitiesMgr* Instance() { return Slot().Get(); }

  // Into the list, once.
  void AddEntity(std::shared_ptr<BaseCtrl> entity);
  // Out of the list, then destroyed; anything not in the list (a hero, an
  // entity removed before) is left alone.
  void RemoveEntity(const BaseCtrl& entity);

  // The hero of the actor: the one registered, else a new one of the hero's
  // class on an instance of its template. None for a hero without a class
  // or a template (logged); the caller skips that player.
  BaseCharacters* GetMyPlayer(int32_t actor, uint8_t hero, uint8_t skin);
  BaseCharacters* GetOtherPlayer(int32_t actor, uint8_t hero, uint8_t skin);
  BaseCharacters* FindPlayer(int32_t actor) const;
  // The hero of the actor as above, but of a class its caller brings (the
  // tutorial's player and enemies, which no hero registers as its own).
  using HeroMaker = std::function<std::shared_ptr<BaseCharacters>(engine::Node& body)>;
  BaseCharacters* GetPlayerOf(int32_t actor, uint8_t hero, uint8_t skin, const HeroMaker& make);

  // A bullet of class T on a copy taken from `pool` under `key`, registered;
  // none when the pool has no copy (still filling, or no such key): the shot
  // is skipped. A class made with (object, pool), such as PooledBullets,
  // is given the pool. Every entity on a pooled object (a flag, a shadow,
  // an enemy's bullet) is made the same way.
  template <typename T>
  std::shared_ptr<T> GetBullet(BasePools* pool, EnumDefine::ObjectName key);
  // An offline enemy of `kind` hunting `target`, on an instance of its
  // record's template, registered. None for a kind without a class (9, 10
  // and unknown ones) or whose template the game data does not hold
  // (logged); nothing is registered then.
  std::shared_ptr<BaseCtrl> GetEnemy(EnumDefine::ENEMY kind, const std::shared_ptr<BaseCtrl>& target);
  // An enemy's bullet on a copy of `key` from the enemies' pool, registered;
  // none outside an offline stage or while the pool has no copy.
  std::shared_ptr<BaseCtrl> GetEnemyBullet(EnumDefine::ObjectName key);
  // The shared pool's object of a map item, activated; none before it has one.
  engine::Node* GetItemObject(uint8_t item_type);

  // The follower that moves `camera` (the main camera's node) after
  // `target`, registered.
  std::shared_ptr<CameraFollower> GetCameraFollow(engine::Node& camera, engine::Node& target);
  // The follower that keeps `pet` (a pet template's instance) near `owner`, registered.
  std::shared_ptr<PetFollower> GetPet(engine::Node& pet, const std::shared_ptr<BaseCtrl>& owner);

  // A peer's snapshot to its hero; one with an unknown actor, a number that
  // is not finite or an unknown code is dropped.
  void UpdateEntities(int32_t actor, const CharactersRequest& snapshot);
  // Each record of a status list to its hero, in order; unknown actors are skipped.
  void UpdateCharacterInfo(const std::vector<GameProtocol::GAM::PlayerUpdate>& players);
  void UpdateQuickChat(int32_t actor, const std::string& text);

  const std::vector<Hero>& Players() const { return _dicPlayers; }
  // Everything but the heroes, in the order it came.
  const std::vector<std::shared_ptr<BaseCtrl>>& Entities() const { return _listEntities; }
  size_t EntityCount() const { return _listEntities.size(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static framework::InstanceSlot<EntitiesMgr>& Slot();
  BaseCharacters* MakeHero(int32_t actor, uint8_t hero, uint8_t skin, bool local);
  BaseCharacters* MakeHero(int32_t actor, uint8_t hero, uint8_t skin, const HeroMaker& make);
  void Tick(void (BaseCtrl::*hook)());

  std::vector<std::shared_ptr<BaseCtrl>> _listEntities;
  std::vector<Hero> _dicPlayers;  // in the order they came
  // Removed this frame, freed at the next tick.
  std::vector<std::shared_ptr<BaseCtrl>> removed_;
};

template <typename T>
std::shared_ptr<T> EntitiesMgr::GetBullet(BasePools* pool, EnumDefine::ObjectName key) {
  engine::Node* object = pool ? pool->GetObject(key) : nullptr;
  if (!object) return nullptr;
  std::shared_ptr<T> bullet;
  if constexpr (std::is_constructible_v<T, engine::Node&, BasePools&>)
    bullet = MakeEntity<T>(*object, *pool);  // one that goes back to its pool
  else
    bullet = MakeEntity<T>(*object);
  AddEntity(bullet);
  return bullet;
}

}  // namespace Ravok::Controller
