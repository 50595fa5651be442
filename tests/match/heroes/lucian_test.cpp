// Lucian: the double shot, the three waves of skill B, and the dive of
// skill A onto the layer "Water", locally and on a peer's replica.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/physics_layers.h"
#include "engine/scene/world_pose.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/lucian/lucian_controller.h"
#include "match/heroes/lucian/lucian_gun.h"
#include "match/heroes/lucian/lucian_pools.h"
#include "match/heroes/lucian/lucian_replayer.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;

// Must be the number the fixture names "Water", since the dive test compares the heroes' layers
// with it.
constexpr int kWater = 16;

// atan2 gives -180 to 180, so negative angles gain 360: (0, -1) is -90 and becomes 270. The wave
// test needs this range because it wraps its expected angles with fmod.
float Degrees(engine::Vec2 v) {
  float d = std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
  return d < 0 ? d + 360 : d;
}

class Lucian : public testing_support::HeroSceneFixture<LucianPools> {
 protected:
  Lucian()
      : HeroSceneFixture({.hero = CHARACTER::LUCIAN,
                          .clips = {"skill02", "skill02b", "skill03_new", "skill03a", "skill03b"},
                          .keys = {0, 3, 6, 10}}) {
    engine::PhysicsLayers::Global().SetName(kWater, "Water");
  }
  // The layer table is global and outlives the fixture, so the constructor's change to it has this
  // counterpart.
  ~Lucian() override { engine::PhysicsLayers::Global().SetName(kWater, ""); }

  // At 0.01 a second a shot drifts far less than the tests' tolerance of 0.01 between leaving and
  // being checked, and earlier waves are still out to be counted with later ones.
  GameProtocol::GAM::PlayerGameInfo Slow(uint8_t team, float x) const {
    auto record = HeroRecord(team, x, 0);
    record.GunProperties.SkillBBullet = PropertiesBullet(0.01F, 10, 0, 6);  // the waves stay where they left
    return record;
  }
  // The sender does nothing, as these tests look only at the scene and not at what Lucian reports.
  LucianController* Caster(float x) {
    auto* lucian = Hero<LucianController>(1, true);
    lucian->SetSnapshotSender([](const CharactersRequest&) {});
    lucian->SetupCharacter(Slow(1, x), 1);
    return lucian;
  }
  std::vector<engine::Node*> Shots() const { return Out(Key::BULLET_NORMAL); }
};

TEST_F(Lucian, AShotIsTwoBulletsAFifthOfASecondApartFromTheFirstOnesPoint) {
  auto record = Slow(1, 0).GunProperties;
  record.NormalBullet.Damage = 25;
  LucianGun gun(record, 11);
  gun.NormalAttack({1, 2}, {0, 1});
  ASSERT_EQ(Shots().size(), 1U);
  EXPECT_EQ(Out(Key::FLASH_NORMAL).size(), 1U);
  // These two waits bracket the second bullet: it must not be out 0.1 s after the first and must
  // be out by 0.16 s.
  Seconds(0.1);
  EXPECT_EQ(Shots().size(), 1U);
  Seconds(0.06);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 2U);
  // Both bullets fly straight up, so x stays 1 at any speed. Only x is checked, since y depends on
  // how long the bullet has flown.
  EXPECT_NEAR(shots[1]->WorldPosition().x, 1, 1e-3);  // where the first left
  EXPECT_NEAR(Degrees(engine::WorldRight(*shots[1])), 90, 1e-3);
  EXPECT_EQ(Out(Key::FLASH_NORMAL).size(), 2U);

  float taken = 0;
  Meet(*shots[0], "Enemy", &taken);  // offline, an enemy takes the shot's damage
  EXPECT_EQ(taken, gun.NormalBullet.Damage);
  EXPECT_EQ(Out(Key::IMPACT_NORMAL).size(), 1U);
  // The struck shot is counted only after a frame has passed; the second bullet is the one left.
  Step();
  EXPECT_EQ(Shots().size(), 1U);
}

TEST_F(Lucian, SkillBFiresThreeWavesOfSixFromWhereverHeStandsThenHandsBack) {
  auto* lucian = Caster(0);
  lucian->Body()->SetGravityScale(0);  // stands still where the test puts him
  lucian->OnStartPressSkill(SKILL::SKILL_B);
  EXPECT_NE(lucian->MarkShown(), nullptr);
  lucian->OnDragSkill(SKILL::SKILL_B, {0.3F, 0.3F});
  lucian->OnActionSkill(SKILL::SKILL_B);
  EXPECT_EQ(lucian->MarkShown(), nullptr);
  EXPECT_TRUE(Out(Key::MARK_SKILL_B).empty());
  // The local hero's first wave is looked for a frame after the release, not inside the call.
  Step(0.02);
  std::vector<engine::Node*> seen;
  for (int wave = 1; wave <= 3; ++wave) {
    auto shots = Shots();
    // Earlier waves are still out, so the count runs 6, 12, 18. It is an ASSERT because the
    // indexing below would otherwise read past the end.
    ASSERT_EQ(shots.size(), 6U * wave);
    engine::Vec2 feet = lucian->Transform().WorldPosition();
    for (size_t j = 0; j < 6; ++j) {
      // Relies on Out listing shots in the order they left: wave 2 is at 6 to 11.
      engine::Node& shot = *shots[6 * (wave - 1) + j];
      // Six shots 60 degrees apart, each wave turned 25 further: wave 1 starts at 25, and the last
      // shot of wave 3 is 300 + 75 = 375, which wraps to 15.
      EXPECT_NEAR(Degrees(engine::WorldRight(shot)), std::fmod(60.0F * j + 25.0F * wave, 360.0F), 1e-2);
      EXPECT_NEAR(shot.WorldPosition().x, feet.x, 0.01);
      EXPECT_NEAR(shot.WorldPosition().y, feet.y + 0.5F, 0.02);
    }
    EXPECT_TRUE(lucian->IsAiming());
    // He walks on between the waves; the next one leaves from his new place.
    lucian->Transform().SetWorldPosition(feet + engine::Vec2{2, 0});
    // A little over half a second, enough for the next wave to be out when the loop checks again.
    Seconds(0.52);
  }
  EXPECT_EQ(Shots().size(), 18U);
  Seconds(0.05);
  EXPECT_FALSE(lucian->IsAiming());
}

TEST_F(Lucian, TheDiveHoldsTheWaterLayerAndASecondDiveStillEndsOnTheLayerHeHadBefore) {
  auto* lucian = Caster(0);
  auto* peer = Hero<LucianReplayer>(2, false);
  peer->SetupCharacter(Slow(2, 4), 1);
  const int own = lucian->SceneObject().Layer(), peers = peer->SceneObject().Layer();
  // If he were on the water layer already, the checks below could not tell a dive from none.
  ASSERT_NE(own, kWater);
  // Starts both dives in the same frame, the local one by the skill button and the peer's by a
  // received snapshot, so one set of waits serves both.
  auto dive = [&] {
    lucian->OnActionSkill(SKILL::SKILL_A);
    EXPECT_TRUE(lucian->SkillAiming());
    peer->UpdateEntity(Snapshot(ACTION::SKILL1, {4, 0}, {1, 0}));
    Step(0.02);
  };
  dive();
  EXPECT_EQ(lucian->SceneObject().Layer(), kWater);
  EXPECT_EQ(peer->SceneObject().Layer(), kWater);
  EXPECT_EQ(lucian->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "skill02");
  Seconds(2);
  dive();  // the server's cooldown may be shorter than the dive
  // The second dive starts while he is already on the water layer. Had it remembered the current
  // layer as the one to return to, he would stay on water for good.
  EXPECT_EQ(lucian->LayerAfterDive(), own);
  Seconds(3);
  // About 5 s after the first dive but only 3 s after the second, so the second must have
  // restarted the time. By 4.1 s after it, both are over.
  EXPECT_TRUE(lucian->Diving());
  Seconds(1.1);
  EXPECT_FALSE(lucian->Diving());
  EXPECT_FALSE(peer->Diving());
  EXPECT_EQ(lucian->SceneObject().Layer(), own);
  EXPECT_EQ(peer->SceneObject().Layer(), peers);
  EXPECT_EQ(lucian->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "");
}

TEST_F(Lucian, APeerFiresTheSameThreeWavesFromTheReplica) {
  auto* peer = Hero<LucianReplayer>(2, false);
  peer->SetupCharacter(Slow(2, 4), 1);
  peer->UpdateEntity(Snapshot(ACTION::SKILL2, {4, 0}, {1, 0}));
  // No frame is stepped here: the replica's first wave leaves inside UpdateEntity.
  EXPECT_EQ(Shots().size(), 6U);
  // A peer's shots go on layer 12, while the local gun above was given 11.
  EXPECT_EQ(Shots()[0]->Layer(), 12);
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "skill03a");
  Seconds(1.1);
  EXPECT_EQ(Shots().size(), 18U);
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "skill03b");  // after the first loop
  Seconds(0.5);
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "");
}

}  // namespace
