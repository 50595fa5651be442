#pragma once
// The pool key of a template that a queue pool (PoolMgr, and the match's own
// pools) copies, and the name of the group its copies return to.
#include <string>

#include "engine/scene/component.h"
#include "framework/data/enum_define.h"

namespace Ravok::Controller {

class BaseObject : public engine::Component {
 public:
  QC_COMPONENT(BaseObject)
  void Bind(engine::Binder& binder) override;

  EnumDefine::ObjectName ObjectName = EnumDefine::ObjectName::BULLET_NORMAL;
  std::string ParentName;  // written by the pool: its template's name
};

}  // namespace Ravok::Controller
