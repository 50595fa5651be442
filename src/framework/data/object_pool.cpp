/*
 * Lends out copies of template nodes and takes them back, through two maps: template to idle
 * copies, and handed-out copy to template. A template counts as pooled once BuildPool has given it
 * an entry in the first map, even an empty one. Spawn moves a copy from the first map to the
 * second and RecycleOne moves it back; copies of other templates are in neither, so recycling
 * destroys them. The static calls reach these maps through instance(), while the start-up routine
 * holds on to the pool it was begun for.
 */
#include "framework/data/object_pool.h"

#include <sstream>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/services/text_convert.h"

namespace Vantor::Utilities::ObjectPool {
namespace {

constexpr std::string_view kTag = "ObjectPool";

}  // namespace

// The search runs again whenever the handle is empty. Only enabled pools are considered, and
// making a new one needs an active scene, else this throws.
ObjectPool& ObjectPool::instance() {
  if (!_instance) {
    for (ObjectPool* pool : engine::Runtime::Current().FindAll<ObjectPool>())
      if (pool->IsActiveAndEnabled()) {
        _instance = pool;
        break;
      }
  }
  if (!_instance) {
    engine::Scene* scene = engine::Runtime::Current().ActiveScene();
    if (!scene) throw std::logic_error("no scene for an object pool");
    engine::Node& node = scene->Root().AddChild("ObjectPool");
    _instance = &node.AddComponent<ObjectPool>();
  }
  return *_instance;
}

void ObjectPool::Bind(engine::Binder& binder) {
  int mode = static_cast<int>(startupPoolMode);
  std::string startup;
  binder.Field("global", isGlobalInstance).Field("startup-mode", mode).Field("startup", startup);
  if (mode < 0 || mode > 2) binder.Fail("startup-mode must be 0, 1 or 2");
  startupPoolMode = static_cast<StartupPoolMode>(mode);
  // NAME=PATH*SIZE, PATH below the pool's node.
  std::istringstream stream(startup);
  // "Row=Templates/Row*10" has `=` at 3 and `*` at 17, so the path is the 17 - 3 - 1 = 13
  // characters between them. Without `*` the size stays 0: the template is pooled, but no copies
  // are made ahead.
  for (std::string word; stream >> word;) {
    auto equals = word.find('=');
    if (equals == std::string::npos) binder.Fail("startup: '" + word + "' is not NAME=PATH*SIZE");
    StartupPool pool{word.substr(0, equals), 0, {}};
    auto star = word.rfind('*');
    std::string path =
        word.substr(equals + 1, star == std::string::npos ? std::string::npos : star - equals - 1);
    if (star != std::string::npos) {
      auto size = engine::TextConvert::ParseInt64(std::string_view(word).substr(star + 1));
      if (!size || *size < 0 || *size > INT32_MAX) binder.Fail("startup: '" + word + "' has no whole size");
      pool.size = static_cast<int32_t>(*size);
    }
    binder.Bind(path, pool.prefab);
    startupPools.push_back(std::move(pool));
  }
}

void ObjectPool::Awake() {
  if (isGlobalInstance) {
    if (_instance && _instance.Get() != this) {
      GetNode().DestroyNow();
      // The node and this component are gone now, so no member may be touched and no start-up pool
      // begun.
      return;
    }
    _instance = this;
    GetNode().KeepAcrossScenes();
  } else {
    _instance = this;
  }
  if (startupPoolMode == StartupPoolMode::Awake) StartStartupPools();
}

// Takes the instance again, so the last pool to start wins over one that merely woke later. A
// subclass whose Awake leaves the instance alone takes over here.
void ObjectPool::Start() {
  _instance = this;
  if (startupPoolMode == StartupPoolMode::Start) StartStartupPools();
}

void ObjectPool::StartStartupPools() { StartRoutine(BuildStartupPools(this)); }

engine::Routine ObjectPool::CreateStartupPools() { return BuildStartupPools(&instance()); }

// Works on a handle because the pool can be destroyed while the routine waits between frames.
engine::Routine ObjectPool::BuildStartupPools(engine::Handle<ObjectPool> pool) {
  engine::Log::Info(kTag, "CreateStartupPools: {}", pool->startupPoolsCreated ? "True" : "False");
  if (pool->startupPoolsCreated) co_return;
  // Set before the first wait, so that a second routine begun in the meantime ends at once instead
  // of building the same list.
  pool->startupPoolsCreated = true;
  // A copy: the list may change while the pools are built over frames.
  std::vector<StartupPool> entries = pool->startupPools;
  for (const auto& entry : entries) {
    if (!pool) co_return;
    co_await BuildPool(pool, entry.prefab, entry.size);
  }
}

// The pool is chosen when this is called, not when the routine runs.
engine::Routine ObjectPool::CreatePool(NodeHandle prefab, int32_t initialSize) {
  return BuildPool(&instance(), std::move(prefab), initialSize);
}

engine::Routine ObjectPool::BuildPool(engine::Handle<ObjectPool> pool, NodeHandle prefab,
                                      int32_t initialSize) {
  // A second request for a template is ignored, even with a larger size.
  if (!prefab || pool->pooledObjects.count(prefab)) co_return;
  // This look-up creates the entry, also for size 0, and so makes Spawn record the template's
  // copies.
  auto& idle = pool->pooledObjects[prefab];
  bool made = false;
  if (initialSize > 0) {
    // Copies of an inactive template stay inactive and unwoken.
    bool was_active = prefab->ActiveSelf();
    prefab->SetActive(false);
    while (static_cast<int32_t>(idle.size()) < initialSize) {
      engine::Node& copy = engine::LayoutLoader::Clone(*prefab, pool->GetNode());
      copy.SetLocalPosition({});
      copy.SetScale(1.0f);
      idle.push_back(&copy);
    }
    prefab->SetActive(was_active);
    made = true;
  }
  // A pool with copies waits twice, an empty one once; three filled start-up pools therefore take
  // six waits. The pool is not used after the first wait, so it may be gone by then.
  co_await engine::EndOfFrame();
  if (made) co_await engine::EndOfFrame();
}

// The first entry of that name, or null. The pointer goes into the instance's list and is good
// only until that list changes.
const ObjectPool::StartupPool* ObjectPool::GetStartupPool(std::string_view name) {
  for (const auto& entry : instance().startupPools)
    if (entry.name == name) return &entry;
  return nullptr;
}

// Position, rotation and scale are all overwritten, so nothing of a copy's former use remains.
void ObjectPool::Place(engine::Node& object, engine::Node* parent, engine::Vec2 position, float rotation) {
  if (!parent) parent = &engine::Runtime::Current().ActiveScene()->Root();
  object.SetParent(parent, false);
  object.SetLocalPosition(position);
  object.SetRotation(rotation);
  object.SetScale(1.0f);
}

engine::Node& ObjectPool::Spawn(engine::Node& prefab, engine::Node* parent, engine::Vec2 position,
                                float rotation) {
  ObjectPool& pool = instance();
  NodeHandle key(&prefab);
  auto found = pool.pooledObjects.find(key);
  if (found != pool.pooledObjects.end()) {
    auto& idle = found->second;
    while (!idle.empty()) {
      NodeHandle copy = idle.front();
      // Taken from the front while returns go to the back, so the copy idle longest is reused
      // first.
      idle.erase(idle.begin());
      if (!copy || copy->DestroyPending()) continue;  // destroyed while idle
      // Placed before it is activated, so that whatever reacts to the activation finds the copy in
      // its final place.
      Place(*copy, parent, position, rotation);
      copy->SetActive(true);
      pool.spawnedObjects[copy] = key;
      return *copy;
    }
  }
  // A new copy keeps the template's own activity.
  engine::Node& copy = engine::LayoutLoader::Clone(prefab, parent ? *parent : pool.GetNode());
  Place(copy, parent, position, rotation);
  // Recording the new copy lets the pool grow: with 2 idle copies and 3 spawned, the third is made
  // here, and once all three are recycled the idle list holds 3.
  if (found != pool.pooledObjects.end()) pool.spawnedObjects[&copy] = key;
  return copy;
}

void ObjectPool::Recycle(engine::Node& object) { instance().RecycleOne(object); }

// Recycle a copy once per Spawn: the first call removes its record, so a second one would take the
// last branch and destroy it.
void ObjectPool::RecycleOne(engine::Node& object) {
  NodeHandle handle(&object);
  auto found = spawnedObjects.find(handle);
  if (found != spawnedObjects.end()) {
    // The template is read from the record, so this must come before the erase. A copy about to be
    // destroyed is listed too, and Spawn drops it later.
    pooledObjects[found->second].push_back(handle);
    spawnedObjects.erase(found);
    if (object.DestroyPending()) return;
    object.SetParent(&GetNode(), false);
    object.SetActive(false);
    return;
  }
  object.SetParent(&GetNode(), false);
  object.Destroy();
}

void ObjectPool::RecycleAll(engine::Node& prefab) {
  ObjectPool& pool = instance();
  NodeHandle key(&prefab);
  // Gathered first, because RecycleOne erases from the map that is being walked.
  std::vector<NodeHandle> copies;
  for (const auto& [copy, of] : pool.spawnedObjects)
    if (of == key) copies.push_back(copy);
  for (const auto& copy : copies)
    if (copy) pool.RecycleOne(*copy);
}

void ObjectPool::RecycleAll() {
  ObjectPool& pool = instance();
  std::vector<NodeHandle> copies;
  for (const auto& [copy, of] : pool.spawnedObjects) copies.push_back(copy);
  for (const auto& copy : copies)
    if (copy) pool.RecycleOne(*copy);
}

bool ObjectPool::IsSpawned(const engine::Node& object) {
  // The cast is there only to build the look-up key; the node is not changed.
  return instance().spawnedObjects.count(NodeHandle(const_cast<engine::Node*>(&object))) > 0;
}

// Counts list entries, including copies destroyed while idle, which leave the list only when Spawn
// comes to them.
int ObjectPool::CountPooled(const engine::Node& prefab) {
  ObjectPool& pool = instance();
  auto found = pool.pooledObjects.find(NodeHandle(const_cast<engine::Node*>(&prefab)));
  return found == pool.pooledObjects.end() ? 0 : static_cast<int>(found->second.size());
}

int ObjectPool::CountSpawned(const engine::Node& prefab) {
  NodeHandle key(const_cast<engine::Node*>(&prefab));
  int count = 0;
  for (const auto& [copy, of] : instance().spawnedObjects)
    if (of == key) ++count;
  return count;
}

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const auto& [prefab, idle] : instance().pooledObjects) count += static_cast<int>(idle.size());
  return count;
}

// The result is a copy of the whole output list: appending 3 idle copies to a `list` of 2 returns
// 5.
std::vector<ObjectPool::NodeHandle> ObjectPool::GetPooled(const engine::Node& prefab,
                                                          std::vector<NodeHandle>* list, bool appendList) {
  std::vector<NodeHandle> own;
  auto& out = list ? *list : own;
  if (!appendList) out.clear();
  ObjectPool& pool = instance();
  auto found = pool.pooledObjects.find(NodeHandle(const_cast<engine::Node*>(&prefab)));
  if (found != pool.pooledObjects.end()) out.insert(out.end(), found->second.begin(), found->second.end());
  return out;
}

// Walks every handed-out copy, in the map's key order rather than the order of spawning.
std::vector<ObjectPool::NodeHandle> ObjectPool::GetSpawned(const engine::Node& prefab,
                                                           std::vector<NodeHandle>* list, bool appendList) {
  std::vector<NodeHandle> own;
  auto& out = list ? *list : own;
  if (!appendList) out.clear();
  NodeHandle key(const_cast<engine::Node*>(&prefab));
  for (const auto& [copy, of] : instance().spawnedObjects)
    if (of == key) out.push_back(copy);
  return out;
}

}  // namespace Vantor::Utilities::ObjectPool
