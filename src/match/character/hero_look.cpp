/*
 * Turns the text of a layout attribute into a rig path and a skin name, looks both up, and puts a
 * component with them on the node. Dressing is a separate step, taken when the body wakes or when
 * its owner asks, whichever comes first.
 */
#include "match/character/hero_look.h"

#include <set>
#include <sstream>

#include "engine/anim/rig.h"
#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_view.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

void HeroLook::RegisterAttribute(engine::LayoutLoader& loader) {
  static std::set<const engine::LayoutLoader*> registered;  // each loader once
  if (!registered.insert(&loader).second) return;
  loader.AddAttribute("hero-look", [](engine::ElementContext& context) {
    std::istringstream words(context.Text("hero-look"));
    std::string hero, skin, extra;
    words >> hero >> skin;
    if (hero.empty() || skin.empty() || (words >> extra))
      context.Fail("hero-look=\"" + context.Text("hero-look") + "\" is not a hero and a skin");
    std::string rig = "rigs/heroes/" + hero;
    try {
      auto loaded = engine::RigLoader::Get(rig);
      if (!loaded || !loaded->FindSkin(skin)) context.Fail("rig '" + rig + "' has no skin '" + skin + "'");
    } catch (const engine::LayoutError&) {
      // A layout error passes on unchanged; other exceptions are reported through Fail as errors
      // of this element.
      throw;
    } catch (const std::exception& error) {
      context.Fail(error.what());
    }
    context.GetNode().AddComponent<HeroLook>(rig, skin);
  });
}

void HeroLook::Apply() {
  if (applied_ || !HasNode()) return;
  engine::Node* look = GetNode().Find("SkeletonRender");
  auto* skeleton = look ? look->GetComponent<engine::SkeletonView>() : nullptr;
  if (!skeleton) return;
  // Set only once the skeleton is found, so a call that came too early can be repeated.
  applied_ = true;
  skeleton->SetRig(rig_, skin_);
  skeleton->GetSkeleton().SetAnimation(0, "idle", true);
  skeleton->GetSkeleton().Pose();
}

}  // namespace Ravok::Controller
