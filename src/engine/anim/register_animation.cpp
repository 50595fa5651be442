/*
 * Connects animators to the layout system. Registration runs once, while the element's handler
 * runs for each <animator> and adds the component, loads its states and only then checks the
 * default against them.
 */
#include "engine/anim/register_animation.h"

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void RegisterAnimation(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<Animator>();
  registry.Add<CanvasGroup>();
  AnimationLibrary::Global().SetLoader(&loader);
  // <animator file="anims/popup.xml" default="ShowPopup">: a node that animates itself and its children.
  loader.AddElement("animator", [](ElementContext& context) {
    auto& animator = context.GetNode().AddComponent<Animator>();
    std::string file = context.Text("file");
    if (file.empty()) context.Fail("<animator> needs a file");
    try {
      // A load error is passed on through the context, so it is reported as a failure of this
      // element.
      animator.Load(file);
    } catch (const LayoutError& error) {
      context.Fail(error.what());
    }
    std::string state = context.Text("default");
    // Catches a misspelt default at load time, before any enable tries to play it.
    if (!state.empty() && animator.Animations()->StateIndex(state) < 0)
      context.Fail(fmt::format("{} has no state '{}'", file, state));
    animator.SetDefaultState(std::move(state));
  });
}

}  // namespace engine
