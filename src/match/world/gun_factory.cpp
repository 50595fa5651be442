/*
 * Keeps one gun maker for each hero id in a table built on first use, so it exists whichever hero
 * registers first; registering an id again replaces its maker.
 */
#include "match/world/gun_factory.h"

#include <map>

#include "match/world/base_guns.h"

namespace Ravok::Controller {
namespace {

std::map<EnumDefine::CHARACTER, GunFactory::Maker>& TheTable() {
  static std::map<EnumDefine::CHARACTER, GunFactory::Maker> table;
  return table;
}

}  // namespace

void GunFactory::Register(EnumDefine::CHARACTER hero, Maker maker) { TheTable()[hero] = std::move(maker); }

void GunFactory::Clear() { TheTable().clear(); }

const GunFactory::Maker* GunFactory::Find(EnumDefine::CHARACTER hero) {
  auto found = TheTable().find(hero);
  // An empty maker counts as none, so a caller may call through any pointer that is not null.
  return found != TheTable().end() && found->second ? &found->second : nullptr;
}

}  // namespace Ravok::Controller
