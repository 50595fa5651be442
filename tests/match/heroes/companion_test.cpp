// The companion block: a pooled skeleton that shoots its owner's gun from
// its own gun tip, lives as long as the routine that made it says, and the
// roster and the extra snapshot by which peers hand a shot to the newest.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "match/heroes/common/companion.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/world/base_guns.h"

namespace {

using namespace Ravok::Controller;
using STATE = BaseCharacters::STATE;
using ACTION = BaseCharacters::ACTION;

// A gun that only counts its shots.
class CountingGun : public BaseGuns {
 public:
  CountingGun() : BaseGuns(PropertiesGun{}) {}
  using BaseGuns::NormalAttack;
  void NormalAttack(engine::Vec2 position, engine::Vec2 direction) override {
    shots.push_back({position, direction});
  }
  std::vector<std::pair<engine::Vec2, engine::Vec2>> shots;
};

class Companions : public testing_support::HeroSceneFixture<BasePools> {
 protected:
  Companions() : HeroSceneFixture({.hero = CHARACTER::GENJI, .damage = {20, 35, 45}}) {
    engine::Node& made = Template(Key::BULLET_SKILL_B, 3);
    engine::Node& skeleton = made.AddChild("Skeleton");
    skeleton.AddComponent<engine::SkeletonRenderer>().SetRig("rigs/little");
    skeleton.AddChild("Pivot").AddChild("Target");
    FillPool();
    owner_ = Hero<BaseCharacters>(1, false);
  }
  std::shared_ptr<Companion> Take() {
    auto made = world_->GetBullet<Companion>(pool_, Key::BULLET_SKILL_B);
    if (made) made->Attach(owner_->SceneObject(), gun_, owner_life_);
    return made;
  }
  BaseCharacters* owner_ = nullptr;
  CountingGun gun_;
  std::shared_ptr<int> owner_life_ = std::make_shared<int>(0);
};

TEST_F(Companions, ShootTheOwnersGunFromTheirOwnGunTipWhileTheOwnerLives) {
  auto companion = Take();
  ASSERT_NE(companion, nullptr);
  ASSERT_NE(companion->Anim(), nullptr);
  ASSERT_NE(companion->AimPivot(), nullptr);
  companion->SceneObject().SetWorldPosition({4, 1});
  EXPECT_TRUE(companion->Fire({0, 3}));
  ASSERT_EQ(gun_.shots.size(), 1U);
  EXPECT_EQ(gun_.shots[0].first, companion->PointFire());
  EXPECT_NE(companion->PointFire(), (engine::Vec2{4, 1}));  // the bone, not the feet
  EXPECT_EQ(gun_.shots[0].second, (engine::Vec2{0, 1}));
  EXPECT_FALSE(companion->Fire({0, 0}));
  owner_life_.reset();
  EXPECT_FALSE(companion->Fire({1, 0}));
  EXPECT_EQ(gun_.shots.size(), 1U);
}

TEST_F(Companions, EachRoutineFeedsAndRemovesOnlyItsOwnAndPeersGetTheNewest) {
  CompanionRoster roster;
  auto first = Take();
  int first_steps = 0, second_steps = 0;
  Companion::Live(*owner_, first, 1.0, [&](Companion& fed, float) { first_steps += &fed == first.get(); });
  roster.Add(first);
  Step(0.5);
  auto second = Take();
  Companion::Live(*owner_, second, 1.0, [&](Companion& fed, float) { second_steps += &fed == second.get(); });
  roster.Add(second);
  EXPECT_EQ(roster.NewestLive(), second.get());
  EXPECT_EQ(roster.Live().size(), 2U);
  for (int i = 0; i < 7; ++i) Step(0.1);
  EXPECT_TRUE(first->Gone());  // its own second is over; the newer one lives on
  EXPECT_FALSE(second->Gone());
  EXPECT_EQ(roster.NewestLive(), second.get());
  EXPECT_GT(first_steps, 0);
  EXPECT_GT(second_steps, 0);
  for (int i = 0; i < 5; ++i) Step(0.1);
  EXPECT_TRUE(second->Gone());
  EXPECT_EQ(roster.NewestLive(), nullptr);
  EXPECT_EQ(world_->EntityCount(), 0U);
  EXPECT_EQ(pool_->Queued(Key::BULLET_SKILL_B), 3U);  // each handed back once
}

TEST(CompanionSnapshot, CarriesTheShotAndIsToldApartByStateAndAction) {
  CharactersRequest shot =
      Companion::ShotSnapshot(STATE::SHADOW, ACTION::SHOOT, {1, 2}, {0, 3}, {1.5f, 2.5f});
  EXPECT_EQ(shot.Position.X, 1);
  EXPECT_EQ(shot.Direction.Y, 3);  // as aimed, not made unit
  EXPECT_EQ(shot.FirePoint.X, 1.5f);
  EXPECT_FALSE(shot.Aiming);
  EXPECT_EQ(shot.Velocity.X, 0);
  EXPECT_TRUE(Companion::Intercepts(shot, STATE::SHADOW, ACTION::SHOOT));
  CharactersRequest move;
  move.State = static_cast<uint8_t>(STATE::MOVE);
  move.Action = static_cast<uint8_t>(ACTION::SHOOT);
  EXPECT_FALSE(Companion::Intercepts(move, STATE::SHADOW, ACTION::SHOOT));
}

}  // namespace
