#pragma once
// Makes tweens' and animators' layout parts known: the Animator and
// CanvasGroup components, the <animator> element, and where animation files
// are found (below `loader`'s asset root). The application calls it once at
// start, before loading layouts; it also steps the tweens each frame:
//   runtime.AddLateHook(Tweens::StepFrame);
namespace engine {

class LayoutLoader;
class ComponentRegistry;

void RegisterAnimation(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
