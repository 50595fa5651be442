#pragma once
// Returns its own node to ObjectPool `Timer` seconds (game time) after it is
// enabled; disabled before then, it returns nothing. Layout field `timer`.
#include "engine/scene/component.h"

namespace Vantor::Utilities::ObjectPool {

class AutoDestroy : public engine::Component {
 public:
  QC_COMPONENT(AutoDestroy)
  void Bind(engine::Binder& binder) override;
  void IeSpawPool();

  float Timer = 2.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine AfterTimer();
  engine::RoutineId scheduled_;
};

}  // namespace Vantor::Utilities::ObjectPool
