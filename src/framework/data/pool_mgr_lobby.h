#pragma once
// The lobby's pool of list rows, keyed by the BaseLobbyPoolObject of each
// template. It lives with its scene, makes every batch at once when it wakes,
// and refills a queue already when one copy is left, so that one stays in
// reserve. The last pool that woke is Instance(). In a layout:
// `templates="Templates/MailRow*15 ..."`.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "framework/data/keyed_queue_pool.h"

namespace Ravok::Controller {

class PoolMgrLobby : public engine::Component {
 public:
  QC_COMPONENT(PoolMgrLobby)
  using ObjectInPool = Vantor::Utilities::ObjectPool::ObjectInPool;
  // The number of a GameConfig::LobbyObjectName.
  using LobbyObjectName = int32_t;

  // On every lobby-pooled template.
  class BaseLobbyPoolObject : public engine::Component {
   public:
    QC_COMPONENT(BaseLobbyPoolObject)
    void Bind(engine::Binder& binder) override;
    LobbyObjectName ObjName = 0;  // layout field `key`
    std::string ParentName;       // written by the pool
  };

  static PoolMgrLobby* Instance() { return _instance.Get(); }

  void Bind(engine::Binder& binder) override;

  // An idle copy, activated; none for a key without a queue.
  engine::Node* GetObject(LobbyObjectName key);
  // An idle copy, activated and placed under `parent` (none: the active
  // scene's root) at the local position and rotation (degrees), scale one.
  engine::Node* Spawn(LobbyObjectName key, engine::Node* parent, engine::Vec2 position, float rotation);
  void Recycle(engine::Node& object);
  size_t Queued(LobbyObjectName key) const { return _dictionBullet.Queued(key); }

  std::vector<ObjectInPool> _listObject;  // set before the pool wakes

 protected:
  void Awake() override;

 private:
  static LobbyObjectName KeyOf(const BaseLobbyPoolObject& object) { return object.ObjName; }

  static inline engine::Handle<PoolMgrLobby> _instance;
  Vantor::Utilities::ObjectPool::KeyedQueuePool<LobbyObjectName, BaseLobbyPoolObject, &PoolMgrLobby::KeyOf>
      _dictionBullet;
};

}  // namespace Ravok::Controller
