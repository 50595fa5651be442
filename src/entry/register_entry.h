#pragma once
// The entry flow's components: the splash and home screens and their panels.
namespace engine {
class ComponentRegistry;
class LayoutLoader;
}  // namespace engine

namespace entry {

void RegisterEntry(engine::LayoutLoader& loader, engine::ComponentRegistry& registry);

}  // namespace entry
