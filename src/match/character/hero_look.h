#pragma once
// Which hero and skin a hero body shows. Every hero shares one template
// (prefabs/heroes/hero.xml); a hero's skin is that template included with
// `hero-look="RIG SKIN"` (the rig under rigs/heroes/), and this component,
// which the attribute puts on the body, dresses the skeleton "SkeletonRender"
// in that rig and skin before anything drives it.
//
// The attribute is checked at load: an unknown rig or skin fails with the
// file and line.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class LayoutLoader;
}

namespace Ravok::Controller {

class HeroLook : public engine::Component {
 public:
  QC_COMPONENT(HeroLook)
  HeroLook() = default;
  HeroLook(std::string rig, std::string skin) : rig_(std::move(rig)), skin_(std::move(skin)) {}

  // Adds the `hero-look` attribute to the layouts.
  static void RegisterAttribute(engine::LayoutLoader& loader);

  // Dresses the skeleton, once; the owner calls it before it binds the
  // skeleton (a later change of rig would drop what is bound to it).
  void Apply();
  const std::string& Rig() const { return rig_; }
  const std::string& Skin() const { return skin_; }

 protected:
  void Awake() override { Apply(); }

 private:
  std::string rig_, skin_;
  bool applied_ = false;
};

}  // namespace Ravok::Controller
