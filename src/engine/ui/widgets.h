#pragma once
// Registers the engine's widgets: their components (for layouts and clones)
// and their layout elements (node, image, label, button, panel, canvas, ...).
namespace engine {

class LayoutLoader;
class ComponentRegistry;

void RegisterWidgets(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
