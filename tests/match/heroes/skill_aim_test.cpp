// The press, drag, release and cancel of a skill stick, on a stand-in
// controller, with Zido's two rows; and Zido's real pool template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world_pose.h"
#include "engine/services/paths.h"
#include "match/heroes/common/skill_aim.h"
#include "match/heroes/register_heroes.h"
#include "match/heroes/zido/zido_pools.h"
#include "match/match_fixture.h"
#include "match/world/collision_listener.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;

// Drives SkillAim against a host that records what it is told and a real ZidoPools, so a test can
// compare the stick's moves with the hero's state. The host answers facing, pivot, range and pool
// from plain fields, and logs button limits, the hand-back and the shot clock in one list, so
// their order can be checked too. The fixture fills the pool before a test begins, because the
// marks come out of it. Two tests work the stick, the second also after its pool is destroyed, and
// the last loads Zido's built template instead.
class StandIn : public SkillAimHost {
 public:
  engine::Vec2 HeroFacing() const override { return right ? engine::Vec2{1, 0} : engine::Vec2{-1, 0}; }
  engine::Node* HeroAimPivot() const override { return pivot; }
  // The ranges differ so that a mark's scale tells which skill was asked for: 10 gives 10 / 1.25 =
  // 8 for B, while 5 would give 4 for A.
  float SkillRange(SKILL skill) const override { return skill == SKILL::SKILL_A ? 5 : 10; }
  BasePools* MarkPool() const override { return pool.Get(); }
  void LimitButtons(SKILL skill) override { heard.push_back(skill == SKILL::SKILL_A ? "only A" : "only B"); }
  void HandBackControls() override { heard.push_back("all back"); }
  void ResetShotClock() override { heard.push_back("shot clock"); }
  void SetAiming() override { aiming = true; }
  void FaceRight(bool to_right) override { right = to_right; }
  void SetSkillDirection(engine::Vec2 to) override { direction = to; }
  void SetAction(ACTION to) override { action = to; }

  engine::Node* pivot = nullptr;
  // A handle, because the second test destroys the pool's node and then presses again; a raw
  // pointer would dangle there.
  engine::Handle<BasePools> pool;
  bool right = true, aiming = false;
  engine::Vec2 direction;
  ACTION action = ACTION::NONE;
  std::vector<std::string> heard;
};

// The tests expect SKILL_A to use the first row and SKILL_B the second, so the order matters as
// much as the contents.
const std::array<SkillAimRow, 2> kRows = {
    SkillAimRow{.mark_key = Key::MARK_SKILL_A, .action = ACTION::SKILL1},
    SkillAimRow{.mark_key = Key::MARK_SKILL_B, .action = ACTION::SKILL2},
};

class SkillAimTest : public testing_support::MatchFixture {
 protected:
  // Builds one template a key, each with a BaseObject that carries the key and a child "arrow",
  // which is the part the aim turns. The templates' parent is switched off so that only the pool's
  // copies are live.
  SkillAimTest() {
    engine::Node& templates = AddNode("Templates");
    std::vector<BasePools::ObjectInPool> entries;
    for (Key key : {Key::MARK_SKILL_A, Key::MARK_SKILL_B}) {
      engine::Node& mark = templates.AddChild(key == Key::MARK_SKILL_A ? "MarkA" : "MarkB");
      mark.AddComponent<BaseObject>().ObjectName = key;
      mark.AddChild("arrow");
      // One copy a key: a released mark must bring the queue back to exactly 1, which the first
      // test checks.
      entries.push_back({"", 1, &mark});
    }
    templates.SetActive(false);
    engine::Node& node = AddNode("ZidoPools");
    // The node stays off until the list is set, so the pool does not start up with nothing to fill
    // from.
    node.SetActive(false);
    auto& pool = node.AddComponent<ZidoPools>();
    host_.pool = &pool;
    pool._listObject = entries;
    node.SetActive(true);
    while (!pool.SpawnPoolDone()) Step();
    host_.pivot = &AddNode("Pivot");
    // Away from the origin, so a mark that was never moved to the pivot fails the position check.
    host_.pivot->SetWorldPosition({2, 1});
  }
  StandIn host_;
  // Declared after the host because members are built in order and this one is built from host_.
  SkillAim aim_{host_, kRows};
};

// The hero starts facing left, so a press with no drag must take its direction from the facing,
// (-1, 0), and not from a default to the right.
TEST_F(SkillAimTest, APressShowsTheRangeAtThePivotADragTurnsItAReleaseCasts) {
  host_.right = false;
  aim_.Press(SKILL::SKILL_B);
  engine::Node* mark = aim_.Mark();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_B);
  EXPECT_NEAR(mark->Scale().x, 10 / 1.25F, 1e-5);
  EXPECT_EQ(mark->WorldPosition(), (engine::Vec2{2, 1}));
  EXPECT_NEAR(engine::WorldUp(mark->Child(0)).x, -1, 1e-5);  // along the facing
  EXPECT_EQ(host_.direction, (engine::Vec2{-1, 0}));
  EXPECT_EQ(host_.heard, (std::vector<std::string>{"shot clock", "only B"}));
  EXPECT_EQ(host_.action, ACTION::NONE);

  // Leaning a little keeps the facing; further turns it.
  aim_.Drag(SKILL::SKILL_B, {0.05F, 0.8F});
  EXPECT_FALSE(host_.right);
  aim_.Drag(SKILL::SKILL_B, {0.6F, 0.6F});
  EXPECT_TRUE(host_.right);
  EXPECT_TRUE(host_.aiming);
  EXPECT_EQ(aim_.Mark(), mark);                            // still the one mark
  EXPECT_EQ(host_.direction, (engine::Vec2{0.6F, 0.6F}));  // the raw stick
  // The arrow turns to the stick's heading whatever its length: (0.6, 0.6) is about 0.849 long,
  // and 0.6 / 0.849 = 0.707, the root of one half.
  EXPECT_NEAR(engine::WorldUp(mark->Child(0)).x, std::sqrt(0.5F), 1e-4);
  EXPECT_NEAR(engine::WorldUp(*host_.pivot).y, std::sqrt(0.5F), 1e-4);

  aim_.Release(SKILL::SKILL_B);
  EXPECT_EQ(host_.action, ACTION::SKILL2);
  EXPECT_EQ(aim_.Mark(), nullptr);
  // The mark is put back, not destroyed, so the pointer taken at the press can still be read here.
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_EQ(host_.pool->Queued(Key::MARK_SKILL_B), 1U);
}

TEST_F(SkillAimTest, ADragWithoutAPressTakesAnUnscaledMarkAndACancelCastsNothing) {
  aim_.Drag(SKILL::SKILL_A, {0, 1});
  engine::Node* mark = aim_.Mark();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_A);
  // Scaling belongs to the press. A press of SKILL_A would have given 5 / 1.25 = 4, but a drag
  // alone leaves the scale at 1.
  EXPECT_EQ(mark->Scale().x, 1);
  aim_.Cancel();
  EXPECT_EQ(aim_.Mark(), nullptr);
  EXPECT_EQ(host_.action, ACTION::NONE);
  // The list holds the hand-back alone, so the drag neither limited the buttons nor touched the
  // shot clock.
  EXPECT_EQ(host_.heard, (std::vector<std::string>{"all back"}));
  // A pool that is gone, or has no mark yet, gives no mark and no fault.
  host_.pool->GetNode().Destroy();
  Step();
  aim_.Press(SKILL::SKILL_A);
  aim_.Drag(SKILL::SKILL_A, {1, 0});
  EXPECT_EQ(aim_.Mark(), nullptr);
  aim_.Release(SKILL::SKILL_A);
  // The release sets the action even though no mark was ever shown: the cast does not depend on
  // the pool.
  EXPECT_EQ(host_.action, ACTION::SKILL1);
}

TEST_F(SkillAimTest, ZidosPoolTemplateHoldsEveryKeyHeUses) {
  RegisterHeroes(engine::ComponentRegistry::Global());
  auto& loader = engine::LayoutLoader::Global();
  // The built template and its pictures; the fixture restores both roots.
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  loader.SetAssetRoot(QC_BUILT_ASSETS);
  engine::Node& made = loader.Instantiate("prefabs/pools/zido.xml", scene_->Root());
  auto* pool = made.GetComponent<ZidoPools>();
  ASSERT_NE(pool, nullptr);
  // The frame limit turns a pool that never fills into a failed assertion instead of an endless
  // loop.
  for (int frame = 0; frame < 20 && !pool->SpawnPoolDone(); ++frame) Step();
  ASSERT_TRUE(pool->SpawnPoolDone());
  for (int key : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE(key);
    engine::Node* object = pool->GetObject(static_cast<Key>(key));
    ASSERT_NE(object, nullptr);
    if (key <= 2) {
      EXPECT_NE(object->GetComponent<engine::RigidBody>(), nullptr);
      EXPECT_NE(object->GetComponent<CollisionListener>(), nullptr);
    } else if (key <= 8) {
      EXPECT_NE(object->GetComponent<engine::ParticleSystem>(), nullptr);
    } else {
      EXPECT_GT(object->ChildCount(), 0U);
    }
  }
  EXPECT_EQ(pool->GetObject(Key::FLASH_SKILL_A), nullptr);
}

}  // namespace
