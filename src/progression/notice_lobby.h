#pragma once
// The lobby's five red notice dots: first-purchase offer, daily check-in,
// event, quest and achievement, each shown exactly when its cached counter
// is above 0.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "lobby/lobby_panel/lobby_dots.h"

namespace engine {
class Node;
}

namespace progression {

class NoticeLobby : public engine::Component, public lobby::INoticeDots {
 public:
  QC_COMPONENT(NoticeLobby)
  void Bind(engine::Binder& binder) override;
  void ActiveDot() override;

 private:
  engine::Handle<engine::Node> dotFirstPurchase, dotDaily, dotEvent, dotQuest, dotAchievement;
};

}  // namespace progression
