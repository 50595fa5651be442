#pragma once
// The table by which a hero gets its gun without the character core knowing
// the heroes: each hero registers, under its hero id, what builds its gun
// from the server's gun record and the physics layer its bullets fly on.
// Filled once at start, next to HeroFactory, before any match.
#include <functional>
#include <memory>

#include "framework/data/enum_define.h"
#include "protocol/match/match_records.h"

namespace Ravok::Controller {

class BaseGuns;

class GunFactory {
 public:
  using Maker = std::function<std::unique_ptr<BaseGuns>(const PropertiesGun& record, int bullet_layer)>;

  static void Register(EnumDefine::CHARACTER hero, Maker maker);
  // Empties the table (tests).
  static void Clear();
  // None when the hero registered no gun.
  static const Maker* Find(EnumDefine::CHARACTER hero);
};

}  // namespace Ravok::Controller
