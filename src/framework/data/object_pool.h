#pragma once
// A general pool keyed by the template node itself: Spawn hands out an idle
// copy (or a new one), Recycle takes a handed-out copy back inactive and
// destroys anything else. All operations are class-wide and act on
// `instance()`: the last pool that woke or started, else the first live one
// found in the loaded scenes, else a new one made on a node "ObjectPool".
// A global pool (`global="true"`) survives scene loads, and a later global
// copy destroys itself. Start-up pools (`startup="Row=Templates/Row*10 ..."`,
// NAME=PATH*SIZE) are built once, when the pool wakes, starts, or a caller
// runs CreateStartupPools (`startup-mode` 0, 1 or 2).
//
// Every operation that takes a template also comes in a component-typed
// form: the component's node is the template, the result is the same
// component of each resulting node (null for one without it).
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Vantor::Utilities::ObjectPool {

// A component given in place of its node.
template <typename T>
concept Piece = std::derived_from<T, engine::Component>;

class ObjectPool : public engine::Component {
 public:
  QC_COMPONENT(ObjectPool)
  using NodeHandle = engine::Handle<engine::Node>;

  enum class StartupPoolMode : int32_t { Awake = 0, Start = 1, CallManually = 2 };
  struct StartupPool {
    std::string name;
    int32_t size = 0;
    NodeHandle prefab;
  };

  static ObjectPool& instance();

  void Bind(engine::Binder& binder) override;

  // Routines for the caller to run. CreatePool registers the template's
  // idle list and makes `initialSize` inactive copies under the pool; a
  // template that already has a pool is left alone.
  static engine::Routine CreatePool(NodeHandle prefab, int32_t initialSize);
  static engine::Routine CreateStartupPools();
  static const StartupPool* GetStartupPool(std::string_view name);

  // A copy under `parent` (none: the active scene's root) at the local
  // position and rotation (degrees), scale one. Only copies of a pooled
  // template are recorded as handed out.
  static engine::Node& Spawn(engine::Node& prefab, engine::Node* parent = nullptr, engine::Vec2 position = {},
                             float rotation = 0);
  static void Recycle(engine::Node& object);
  static void RecycleAll(engine::Node& prefab);
  static void RecycleAll();
  static bool IsSpawned(const engine::Node& object);
  static int CountPooled(const engine::Node& prefab);
  static int CountSpawned(const engine::Node& prefab);
  static int CountAllPooled();
  // Into `list` (a new one when null), cleared first unless `appendList`.
  static std::vector<NodeHandle> GetPooled(const engine::Node& prefab,
                                           std::vector<NodeHandle>* list = nullptr, bool appendList = false);
  static std::vector<NodeHandle> GetSpawned(const engine::Node& prefab,
                                            std::vector<NodeHandle>* list = nullptr, bool appendList = false);

  template <Piece T>
  static engine::Routine CreatePool(T& prefab, int32_t initialSize) {
    return CreatePool(prefab.NodeHandle(), initialSize);
  }
  template <Piece T>
  static T* Spawn(T& prefab, engine::Node* parent = nullptr, engine::Vec2 position = {}, float rotation = 0) {
    return Spawn(prefab.GetNode(), parent, position, rotation).template GetComponent<T>();
  }
  template <Piece T>
  static void Recycle(T& object) {
    Recycle(object.GetNode());
  }
  template <Piece T>
  static void RecycleAll(T& prefab) {
    RecycleAll(prefab.GetNode());
  }
  template <Piece T>
  static bool IsSpawned(const T& object) {
    return IsSpawned(object.GetNode());
  }
  template <Piece T>
  static int CountPooled(const T& prefab) {
    return CountPooled(prefab.GetNode());
  }
  template <Piece T>
  static int CountSpawned(const T& prefab) {
    return CountSpawned(prefab.GetNode());
  }
  // As the node forms, each copy's T (nullptr for a copy without one).
  template <Piece T>
  static std::vector<T*> GetPooled(const T& prefab, std::vector<T*>* list = nullptr,
                                   bool appendList = false) {
    return Into(ComponentsOf<T>(GetPooled(prefab.GetNode())), list, appendList);
  }
  template <Piece T>
  static std::vector<T*> GetSpawned(const T& prefab, std::vector<T*>* list = nullptr,
                                    bool appendList = false) {
    return Into(ComponentsOf<T>(GetSpawned(prefab.GetNode())), list, appendList);
  }

  bool isGlobalInstance = false;
  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;
  bool StartupPoolsCreated() const { return startupPoolsCreated; }

 protected:
  void Awake() override;
  void Start() override;
  // Makes this pool the one of `instance()`.
  void TakeInstance() { _instance = this; }
  void StartStartupPools();

 private:
  template <Piece T>
  static std::vector<T*> ComponentsOf(const std::vector<NodeHandle>& nodes) {
    std::vector<T*> found;
    for (const auto& node : nodes) found.push_back(node ? node->template GetComponent<T>() : nullptr);
    return found;
  }
  // `found` into `list` (cleared first unless `appendList`), or as it is without one.
  template <typename T>
  static std::vector<T*> Into(std::vector<T*> found, std::vector<T*>* list, bool appendList) {
    if (!list) return found;
    if (!appendList) list->clear();
    list->insert(list->end(), found.begin(), found.end());
    return *list;
  }
  static engine::Routine BuildPool(engine::Handle<ObjectPool> pool, NodeHandle prefab, int32_t initialSize);
  static engine::Routine BuildStartupPools(engine::Handle<ObjectPool> pool);
  static void Place(engine::Node& object, engine::Node* parent, engine::Vec2 position, float rotation);
  void RecycleOne(engine::Node& object);

  static inline engine::Handle<ObjectPool> _instance;
  std::map<NodeHandle, std::vector<NodeHandle>> pooledObjects;  // template to idle copies, front first
  std::map<NodeHandle, NodeHandle> spawnedObjects;              // handed-out copy to its template
  bool startupPoolsCreated = false;
};

}  // namespace Vantor::Utilities::ObjectPool
