#pragma once
// The offline stage's HUD, as far as the match needs it today: damage
// numbers and the defeat title. While it lives it is the match's OfflineHud.
// A loss of the local player's side floats as the match's coloured number;
// a loss of the other side pops up as a digit toast from the shared pool
// (the coloured number when no toast is free).
//
// Layout: ui/stage/stage_hud.xml.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/core/instance_slot.h"
#include "match/world/offline_stage.h"

namespace engine {
class SkeletonGraphic;
}

namespace Ravok::Controller {

class ShowDamageController;

class UIInGameMgr : public engine::Component, public OfflineHud {
 public:
  QC_COMPONENT(UIInGameMgr)

  static UIInGameMgr* Instance() { return Slot().Get(); }

  void ToastDame(engine::Vec2 position, bool ally, float dame) override;
  // The defeat title and its sound.
  void ShowDefeat();
  bool DefeatShown() const;

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static framework::InstanceSlot<UIInGameMgr>& Slot();

  engine::Handle<ShowDamageController> _showDame;
  engine::Handle<engine::SkeletonGraphic> _skelDefeat;
};

}  // namespace Ravok::Controller
