#pragma once
// The hero scene fixture with a floor to stand on (its top at y = 0), for
// heroes whose tests play the hero for seconds: the hero set up from its
// record, the snapshots it sent, and the animation each track plays.
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "match/heroes/hero_scene_fixture.h"

namespace testing_support {

template <typename Pool>
class LineHeroFixture : public HeroSceneFixture<Pool> {
 protected:
  using Base = HeroSceneFixture<Pool>;
  using typename Base::CHARACTER;
  using typename Base::Key;

  explicit LineHeroFixture(const HeroScene& scene) : Base(scene) {
    engine::Node& floor = this->AddNode("Floor");
    floor.SetTag("HardPlatform");
    floor.SetLayer(8);
    floor.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Static);
    floor.AddComponent<engine::BoxCollider>().SetSize({60, 1});
    floor.SetWorldPosition({0, -0.5F});
  }

  // The hero as the world builds it, set up on `team` at x.
  template <typename T>
  T* Play(int32_t actor, bool local, uint8_t team = 1, float x = 0) {
    T* hero = this->template Hero<T>(actor, local);
    if (hero) hero->SetupCharacter(this->HeroRecord(team, x, 0), 1);
    return hero;
  }
  // The last snapshot sent with `action`, or none.
  static const Ravok::Controller::CharactersRequest* LastWith(
      const std::vector<Ravok::Controller::CharactersRequest>& sent,
      Ravok::Controller::BaseCharacters::ACTION action) {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->Action == static_cast<uint8_t>(action)) return &*it;
    return nullptr;
  }
  // The overlay's (track 1) or the base's (track 0) animation now.
  static std::string Playing(Ravok::Controller::BaseCharacters& hero, int track) {
    auto* skeleton = hero.Anim() ? hero.Anim()->Skeletion() : nullptr;
    if (!skeleton || track >= skeleton->GetSkeleton().TrackCount()) return {};
    return std::string(skeleton->GetSkeleton().CurrentName(track));
  }
};

}  // namespace testing_support
