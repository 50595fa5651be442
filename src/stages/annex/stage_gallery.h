#pragma once
// A stage for the offline HUD outside a stage: every `every` seconds the
// local hero takes a blow of `hit` through its hit relay (so its HUD number
// and, once its hit points run out, the stage's defeat come the real way),
// and a made-up enemy at the node "EnemySpot" loses a number of hit points
// that grows by digits, shown as a digit toast.
//
// Scene: scenes/StageGallery.xml.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class StageGallery : public engine::Component {
 public:
  QC_COMPONENT(StageGallery)

  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;

 private:
  engine::Routine Blows();

  engine::Handle<engine::Node> enemy_spot_;
  float hit_ = 60, every_ = 1;
};

}  // namespace Ravok::Controller
