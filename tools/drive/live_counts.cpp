#include "live_counts.h"

#include <fstream>
#include <string>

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

void CountTree(const engine::Node& node, long& nodes, long& components) {
  ++nodes;
  components += static_cast<long>(node.Components().size());
  for (const auto& child : node.Children()) CountTree(*child, nodes, components);
}

}  // namespace

Json LiveCounts() {
  auto& runtime = engine::Runtime::Current();
  long scene_nodes = 0, components = 0;
  Json tops = Json::object();  // nodes under each child of a top-level node, by scene
  auto count_scene = [&](engine::Scene& scene) {
    ++scene_nodes;
    Json& named = tops[scene.Name()];
    if (named.is_null()) named = Json::object();
    for (const auto& top : scene.Root().Children()) {
      long nodes = 1;
      components += static_cast<long>(top->Components().size());
      for (const auto& child : top->Children()) {
        long under = 0;
        CountTree(*child, under, components);
        nodes += under;
        const std::string key = top->Name() + "/" + child->Name();
        named[key] = named.value(key, 0L) + under;
      }
      scene_nodes += nodes;
    }
  };
  for (const auto& scene : runtime.Scenes()) count_scene(*scene);
  count_scene(runtime.Persistent());
  const auto* dispatcher = framework::EventDispatcher::Existing();
  const auto* processor = Network::DataProcessor::Existing();
  const auto* world = Ravok::Controller::EntitiesMgr::Instance();
  return {{"ok", true},
          {"rss_kib", ResidentKib()},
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
