/*
 * Makes skeletons, particle systems and on-screen sticks available to layouts. The two skeleton
 * elements differ only in the component they add; ReadSkeleton fills in either one through the
 * shared SkeletonView. The stick element builds a small tree instead: a base picture with the
 * joystick on it, and a child node for the knob.
 */
#include "engine/anim/register_skeletons.h"

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/button_key.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"

namespace engine {
namespace {

// The rig comes first, because the animation is looked up in it further down. Attributes left out
// take the defaults given here, except units, which keeps the view's own value.
void ReadSkeleton(ElementContext& context, SkeletonView& view) {
  std::string rig = context.Text("rig");
  if (rig.empty()) context.Fail("a skeleton needs a rig");
  try {
    view.SetRig(rig, context.Text("skin"));
  } catch (const std::exception& error) {
    context.Fail(error.what());
  }
  float units = context.Number("units", view.Units());
  if (units <= 0) context.Fail("units must be above 0");
  view.SetUnits(units);
  view.SetMirrored(context.Flag("mirror", false));
  view.SetColor(context.Colour("color", Color::White()));
  view.SetRaycastTarget(context.Flag("hit", false));
  Skeleton& skeleton = view.GetSkeleton();
  float time_scale = context.Number("time-scale", 1), time = context.Number("time", 0);
  if (time_scale < 0 || time < 0) context.Fail("time and time-scale cannot be negative");
  skeleton.SetTimeScale(time_scale);
  std::string animation = context.Text("animation");
  if (!animation.empty()) {
    // Looked up first so that a wrong name fails with the rig and animation named.
    if (!skeleton.GetRig()->FindAnimation(animation))
      context.Fail("rig '" + rig + "' has no animation '" + animation + "'");
    // The time attribute is the starting point within the animation, in effect only when an
    // animation is given.
    skeleton.SetAnimation(0, animation, context.Flag("loop", true)).time = time;
  }
  // Poses once everything is set, so the skeleton already stands in its starting pose before any
  // update.
  skeleton.Pose();
}

// An empty path passes, meaning no picture.
void CheckPicture(ElementContext& context, const std::string& path) {
  if (!path.empty() && !SpriteCache::Exists(path)) context.Fail("picture '" + path + "' does not exist");
}

}  // namespace

void RegisterAnimationRuntime(LayoutLoader& loader, ComponentRegistry& registry) {
  registry.Add<SkeletonRenderer>();
  registry.Add<SkeletonGraphic>();
  registry.Add<ParticleSystem>();
  registry.Add<Joystick>();
  registry.Add<ButtonKey>();

  loader.AddElement("skeleton", [](ElementContext& context) {
    ReadSkeleton(context, context.GetNode().AddComponent<SkeletonRenderer>());
  });
  loader.AddElement("skeleton-graphic", [](ElementContext& context) {
    ReadSkeleton(context, context.GetNode().AddComponent<SkeletonGraphic>());
  });
  loader.AddElement("stick", [](ElementContext& context) {
    Node& node = context.GetNode();
    // Both pictures have defaults, so a bare <stick> needs no attributes for them.
    std::string base = context.Text("base", "ui/stick_base"), knob = context.Text("knob", "ui/stick_knob");
    CheckPicture(context, base);
    CheckPicture(context, knob);
    auto& image = node.AddComponent<Image>();
    image.SetSprite(base);
    image.SetColor(context.Colour("color", Color::White()));
    auto& stick = node.AddComponent<Joystick>();
    stick.SetBinding(context.Text("keys"));
    stick.SetRadius(context.Number("radius", 0));
    Node& knob_node = node.AddChild("knob");
    knob_node.SetOrigin(context.Origin());
    knob_node.SetSize(context.Pair("knob-size", {150, 150}));
    auto& knob_image = knob_node.AddComponent<Image>();
    knob_image.SetSprite(knob);
    // Leaves the base image to take the touches, even where the knob covers it.
    knob_image.SetRaycastTarget(false);
    stick.SetKnob(&knob_node);
  });
}

}  // namespace engine
