#pragma once
// A stage for the match HUD and its result screen outside a match: four
// players with the longest names and largest numbers, a flag capture, kill
// notices of every kind, damage and heal numbers, and on "Results" the end
// sequence with an MVP and the local player's row. The clock starts at 40 s,
// so that it reaches its red blinking end.
//
// Scene: scenes/MatchHudGallery.xml.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Ravok::Controller {

class UIMainGame;

class MatchHudGallery : public engine::Component {
 public:
  QC_COMPONENT(MatchHudGallery)

  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;

 private:
  void Fill();
  void Results(std::uint8_t status);

  engine::Handle<UIMainGame> hud_;
};

}  // namespace Ravok::Controller
