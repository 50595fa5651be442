/*
 * Chooses the maker that wraps a hero's body, from a table built on first use. A lookup tries the
 * hero's own entry, then the plain maker of the same side, and gives null only when both are
 * empty.
 */
#include "match/world/hero_factory.h"

#include <map>

namespace Ravok::Controller {
namespace {

struct Table {
  std::map<EnumDefine::CHARACTER, HeroFactory::Classes> heroes;
  HeroFactory::Maker plain_replica;
  HeroFactory::Maker plain_local;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

void HeroFactory::Register(EnumDefine::CHARACTER hero, Classes classes) {
  TheTable().heroes[hero] = std::move(classes);
}

void HeroFactory::SetPlainReplica(Maker maker) { TheTable().plain_replica = std::move(maker); }

void HeroFactory::SetPlainLocal(Maker maker) { TheTable().plain_local = std::move(maker); }

// Resets the two plain makers along with the heroes; pointers got earlier from Local or Remote
// must not be used after it.
void HeroFactory::Clear() { TheTable() = {}; }

const HeroFactory::Maker* HeroFactory::Local(EnumDefine::CHARACTER hero) {
  auto found = TheTable().heroes.find(hero);
  // A hero may register just one side: with only remote set, its entry is found here but the plain
  // local maker is used.
  if (found != TheTable().heroes.end() && found->second.local) return &found->second.local;
  return TheTable().plain_local ? &TheTable().plain_local : nullptr;
}

const HeroFactory::Maker* HeroFactory::Remote(EnumDefine::CHARACTER hero) {
  auto found = TheTable().heroes.find(hero);
  if (found != TheTable().heroes.end() && found->second.remote) return &found->second.remote;
  return TheTable().plain_replica ? &TheTable().plain_replica : nullptr;
}

}  // namespace Ravok::Controller
