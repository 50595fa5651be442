// A timed stance on the local player and on a replica: what holds while it
// lasts, what comes back at its end, and a second cast inside the first.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_layers.h"
#include "match/character/replica_fixture.h"
#include "match/heroes/common/hero_controller.h"
#include "match/heroes/common/hero_replayer.h"
#include "match/world/hero_factory.h"

namespace {

using namespace Ravok::Controller;
using BUTTON = EnumDefine::BUTTON;

// Puts two stance rows on a local hero and one of them on a replica, then steps time to see what
// holds during a stance and what is given back after it. Both heroes build their dive from the
// same row and pass themselves as its hosts, so any difference comes from the hero and not from
// the data. The local probe also logs its button limits. The row finds its layer by name, so the
// fixture names this number "Water" before a hero begins a dive.
constexpr int kWater = 15;

// The overlay clip plays on track 1, which the tests read with Current(1); the end pose is what
// empties that track again.
const StanceRow kDive{.seconds = 4,
                      .controls = StanceControls::OnlyButton,
                      .button = BUTTON::MOVE,
                      .protects = true,
                      .layer = "Water",
                      .pose = {.kind = StancePose::Kind::Overlay, .clip = "t2_hit", .next = "t1_idle"},
                      .end_pose = StanceEndPose::ClearOverlay};
// It names no layer and no protection, so this row tests the held button by itself.
const StanceRow kFlight{.seconds = 1,
                        .controls = StanceControls::OnlyButton,
                        .button = BUTTON::FLY,
                        .holds_button = true,
                        .pose = {.kind = StancePose::Kind::Repeated, .clip = "t2_hit", .repeats = 3},
                        .end_pose = StanceEndPose::ClearOverlay};

// A local hero with one stance, counting the button limits it is given.
class StanceProbe : public HeroController {
 public:
  // The base constructor runs before the two stances exist, so it may only be given things that do
  // not depend on them, such as the static rows.
  explicit StanceProbe(engine::Node& body)
      : HeroController(body, Rows()), dive(*this, *this, kDive), flight(*this, *this, kFlight) {}
  static const std::array<SkillAimRow, 2>& Rows() {
    static const std::array<SkillAimRow, 2> rows{};
    return rows;
  }
  TimedStance dive;
  TimedStance flight;
  std::vector<BUTTON> limits;

 protected:
  BasePools* MarkPool() const override { return nullptr; }
  // Logs the button and then passes the call on, so the real limit still takes effect while it is
  // being counted.
  void StanceLimit(StanceControls controls, BUTTON button) override {
    limits.push_back(button);
    HeroController::StanceLimit(controls, button);
  }
};

class StanceReplica : public HeroReplayer {
 public:
  explicit StanceReplica(engine::Node& body) : HeroReplayer(body), dive(*this, *this, kDive) {}
  TimedStance dive;
};

class Stances : public testing_support::ReplicaFixture {
 protected:
  // Both makers are registered under ZIDO: a hero asked for as local becomes a StanceProbe, any
  // other a StanceReplica.
  Stances() {
    engine::PhysicsLayers::Global().SetName(kWater, "Water");
    HeroFactory::Register(EnumDefine::CHARACTER::ZIDO,
                          {.local = [](engine::Node& body) { return MakeEntity<StanceProbe>(body); },
                           .remote = [](engine::Node& body) { return MakeEntity<StanceReplica>(body); }});
  }
  // The layer names are global to the process, so the name is cleared again to keep it out of
  // other tests.
  ~Stances() override { engine::PhysicsLayers::Global().SetName(kWater, ""); }
  // Steps in slices of 0.05, so Wait(0.2) is four steps. The small margin keeps rounding in the
  // running sum from adding one step too many.
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
  }
};

TEST_F(Stances, AStanceHoldsItsLayerAndProtectionForItsTimeThenGivesThemBack) {
  auto* hero = Hero<StanceProbe>(1, true);
  ASSERT_NE(hero, nullptr);
  hero->SetSnapshotSender([](const CharactersRequest&) {});
  hero->SetupCharacter(Record(1), 1);
  int own = hero->SceneObject().Layer();
  // Without this the later layer checks could pass on a hero that was in the water all along.
  ASSERT_NE(own, kWater);

  hero->dive.Begin();
  EXPECT_EQ(hero->SceneObject().Layer(), kWater);
  EXPECT_TRUE(hero->Protected());
  EXPECT_TRUE(hero->SkillAiming());
  EXPECT_EQ(hero->limits, std::vector<BUTTON>{BUTTON::MOVE});
  ASSERT_NE(hero->Anim()->Skeletion()->GetSkeleton().Current(1), nullptr);
  // Brackets the 4 second end: still active at 3.9, over by 4.1.
  Wait(3.9);
  EXPECT_TRUE(hero->dive.Active());
  Wait(0.2);
  EXPECT_FALSE(hero->dive.Active());
  EXPECT_EQ(hero->SceneObject().Layer(), own);
  EXPECT_FALSE(hero->Protected());
  EXPECT_FALSE(hero->SkillAiming());
  EXPECT_EQ(hero->Anim()->Skeletion()->GetSkeleton().Current(1), nullptr);
}

TEST_F(Stances, ASecondCastInsideTheFirstRestartsTheTimeAndKeepsTheFirstLayer) {
  auto* hero = Hero<StanceProbe>(1, true);
  hero->SetSnapshotSender([](const CharactersRequest&) {});
  hero->SetupCharacter(Record(1), 1);
  int own = hero->SceneObject().Layer();
  int ended = 0;
  hero->dive.Begin([&] { ++ended; });
  Wait(2);
  hero->dive.Begin([&] { ++ended; });
  // The layer is remembered at the first cast only. Saving it again here would store Water, and
  // the hero would stay on that layer for good.
  EXPECT_EQ(hero->dive.LayerToRestore(), own);  // not the stance's own layer
  // Now at 4.5 seconds: the first cast would have ended at 4, the second runs until 6.
  Wait(2.5);                                    // past the first cast's end
  EXPECT_TRUE(hero->dive.Active());
  EXPECT_EQ(hero->SceneObject().Layer(), kWater);
  EXPECT_EQ(ended, 0);
  Wait(2);
  EXPECT_EQ(hero->SceneObject().Layer(), own);
  // Two casts but one ending: at 6.5 seconds only one callback has run, so the restart dropped the
  // first.
  EXPECT_EQ(ended, 1);
}

TEST_F(Stances, AHeldButtonIsLimitedAgainEveryFrameUntilTheEnd) {
  auto* hero = Hero<StanceProbe>(1, true);
  hero->SetSnapshotSender([](const CharactersRequest&) {});
  hero->SetupCharacter(Record(1), 1);
  hero->flight.Begin();
  Wait(0.5);
  size_t half = hero->limits.size();
  // Half a second is ten steps. A single limit at the start would leave the count at 1, so 5 is
  // enough to prove the repeats.
  EXPECT_GE(half, 5U);
  Wait(1);
  EXPECT_FALSE(hero->flight.Active());
  size_t done = hero->limits.size();
  EXPECT_GT(done, half);
  Wait(0.5);
  EXPECT_EQ(hero->limits.size(), done);  // nothing after the end
}

// The replica runs the same row as the local dive, so its layer must change and come back on the
// same 4 second clock.
TEST_F(Stances, OnAReplicaTheStanceMovesTheLayerAndThePoseOnly) {
  auto* peer = Hero<StanceReplica>(2);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(Record(2, 3, 0), 1);
  int own = peer->SceneObject().Layer();
  peer->dive.Begin();
  EXPECT_EQ(peer->SceneObject().Layer(), kWater);
  EXPECT_TRUE(peer->SkillAiming());
  Wait(4.1);
  EXPECT_EQ(peer->SceneObject().Layer(), own);
  EXPECT_FALSE(peer->SkillAiming());
}

}  // namespace
