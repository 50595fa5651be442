#pragma once
// The table by which the entity world builds heroes without knowing them:
// each hero registers, under its hero id, what wraps its body as the local
// player and as a peer's replica; the plain replica stands in for a peer
// whose hero registered none. Filled once at start, before any match.
#include <functional>
#include <memory>

#include "engine/scene/node.h"
#include "framework/data/enum_define.h"

namespace Ravok::Controller {

class BaseCharacters;

class HeroFactory {
 public:
  // Wraps an instantiated hero body in its entity (made with MakeEntity).
  using Maker = std::function<std::shared_ptr<BaseCharacters>(engine::Node& body)>;
  struct Classes {
    Maker local;   // the hero's controller
    Maker remote;  // the hero's replayer; none: the plain replica
  };

  static void Register(EnumDefine::CHARACTER hero, Classes classes);
  static void SetPlainReplica(Maker maker);
  // The controller of a local player whose hero registered none: it runs,
  // jumps and drops, and shoots only with a gun its hero registered.
  static void SetPlainLocal(Maker maker);
  // Empties the table (tests).
  static void Clear();

  // The hero's controller, else the plain one, else none.
  static const Maker* Local(EnumDefine::CHARACTER hero);
  // The hero's replayer, else the plain replica, else none.
  static const Maker* Remote(EnumDefine::CHARACTER hero);
};

}  // namespace Ravok::Controller
