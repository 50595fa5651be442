#pragma once
// A marker naming the enemy that stands at a placement of an offline level;
// the level exporter reads it. Layout field `kind`, the enemy's number.
#include "engine/scene/component.h"
#include "framework/data/enum_define.h"

namespace Ravok::Controller {

class EnemyID : public engine::Component {
 public:
  QC_COMPONENT(EnemyID)
  void Bind(engine::Binder& binder) override;
  EnumDefine::ENEMY ObjectID = EnumDefine::ENEMY::SOLDIER_LEVEL_1;
};

}  // namespace Ravok::Controller
