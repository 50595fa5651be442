#include "live_counts.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/live_nodes.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "framework/core/event_dispatcher.h"
#include "match/world/entities_mgr.h"
#include "network/client/data_processor.h"
#include "network/client/tarvic_client.h"

namespace drive {
namespace {

// This process's resident memory, KiB (0 where the system does not say).
long ResidentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// The bytes the allocator has handed out and not had back, KiB: what the
// game really holds, against the resident figure, which also keeps what was
// freed and not yet returned to the system.
long HeapKib() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

void CountTree(const engine::Node& node, long& nodes, long& components) {
  ++nodes;
  components += static_cast<long>(node.Components().size());
  for (const auto& child : node.Children()) CountTree(*child, nodes, components);
}

// Counts the nodes and components under `node`, `level` levels below the
// scene's root, and books each node under one path in `tops`: a node above
// `depth` under its own, one at `depth` with its whole subtree. Siblings of
// one name share their path.
void CountLevel(const engine::Node& node, const std::string& path, int level, int depth, Json& tops,
                long& nodes, long& components) {
  long booked = 1;
  if (level == depth) {
    booked = 0;
    CountTree(node, booked, components);
  } else {
    components += static_cast<long>(node.Components().size());
    for (const auto& child : node.Children())
      CountLevel(*child, path + "/" + child->Name(), level + 1, depth, tops, nodes, components);
  }
  nodes += booked;
  tops[path] = tops.value(path, 0L) + booked;
}

}  // namespace

Json LiveCounts(int depth) {
  if (depth < 1) throw Failure("counts [DEPTH]: DEPTH is 1 or more");
  auto& runtime = engine::Runtime::Current();
  long scene_nodes = 0, components = 0;
  Json tops = Json::object();  // by scene, the nodes of each subtree `depth` levels down
  auto count_scene = [&](engine::Scene& scene) {
    ++scene_nodes;
    Json& named = tops[scene.Name()];
    if (named.is_null()) named = Json::object();
    for (const auto& top : scene.Root().Children())
      CountLevel(*top, top->Name(), 1, depth, named, scene_nodes, components);
  };
  for (const auto& scene : runtime.Scenes()) count_scene(*scene);
  count_scene(runtime.Persistent());
  const auto* dispatcher = framework::EventDispatcher::Existing();
  const auto* processor = Network::DataProcessor::Existing();
  const auto* world = Ravok::Controller::EntitiesMgr::Instance();
  return {{"ok", true},
          {"rss_kib", ResidentKib()},
          {"heap_kib", HeapKib()},
          {"sounds_kib", static_cast<long>(engine::AudioClip::CachedBytes() / 1024)},
          {"sprites", engine::Renderer::Exists() ? engine::Renderer::Current().Sprites().Loaded() : 0},
          {"nodes", engine::LiveNodes()},
          {"scene_nodes", scene_nodes},
          {"components", components},
          {"enabled", runtime.FindAll<engine::Component>().size()},
          {"routines", engine::RoutineScheduler::Current().Count()},
          {"listeners", dispatcher ? dispatcher->CountAllListeners() : 0},
          {"network_handlers", Network::TarvicClient::Instance().HandleNetworkEvent.Count()},
          {"requests", processor ? processor->PendingRequests() : 0},
          {"worlds", runtime.FindAll<Ravok::Controller::EntitiesMgr>().size()},
          {"entities", world ? world->EntityCount() + world->Players().size() : 0},
          {"tops", tops}};
}

}  // namespace drive
