/*
 * Runs a keyed queue pool that is filled in one go: Bind reads the templates and Awake makes all
 * their batches, so the list must be complete by then. GetObject refills only an empty queue and
 * leaves the copy where it is, while Spawn refills earlier and also places it.
 */
#include "framework/data/pool_mgr_lobby.h"

#include "engine/scene/binder.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace Ravok::Controller {

void PoolMgrLobby::BaseLobbyPoolObject::Bind(engine::Binder& binder) { binder.Field("key", ObjName); }

void PoolMgrLobby::Bind(engine::Binder& binder) { _listObject = ObjectInPool::Bind(binder, "templates"); }

void PoolMgrLobby::Awake() {
  _instance = this;
  for (const auto& entry : _listObject) _dictionBullet.MakeBatch(GetNode(), entry);
}

engine::Node* PoolMgrLobby::GetObject(LobbyObjectName key) {
  if (!_dictionBullet.HasQueue(key)) return nullptr;
  if (_dictionBullet.Queued(key) == 0) _dictionBullet.Refill(GetNode(), _listObject, key);
  return _dictionBullet.Take(key);
}

engine::Node* PoolMgrLobby::Spawn(LobbyObjectName key, engine::Node* parent, engine::Vec2 position,
                                  float rotation) {
  if (!_dictionBullet.HasQueue(key)) return nullptr;
  // Refilled before taking: with 1 copy left and a batch of 15, the queue grows to 16 and keeps 15
  // after this call.
  if (_dictionBullet.Queued(key) <= 1) _dictionBullet.Refill(GetNode(), _listObject, key);
  engine::Node* object = _dictionBullet.Take(key);
  if (!object) return nullptr;
  if (!parent) parent = &engine::Runtime::Current().ActiveScene()->Root();
  object->SetParent(parent, false);
  object->SetLocalPosition(position);
  object->SetRotation(rotation);
  object->SetScale(1.0f);
  return object;
}

void PoolMgrLobby::Recycle(engine::Node& object) { _dictionBullet.Return(GetNode(), object); }

}  // namespace Ravok::Controller
