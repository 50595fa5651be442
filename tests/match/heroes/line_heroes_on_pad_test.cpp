// Ezreal, Graves and Caitlyn of the game's own templates and pools on the
// match's pad: which buttons a skill stick leaves on, when they come back,
// and a stun during Caitlyn's call that keeps the pad off past the ward.
#include <gtest/gtest.h>

#include "match/character/pad_fixture.h"
#include "match/heroes/caitlyn/caitlyn_controller.h"
#include "match/heroes/caitlyn/caitlyn_pools.h"
#include "match/heroes/ezreal/ezreal_controller.h"
#include "match/heroes/graves/graves_controller.h"
#include "match/heroes/register_heroes.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using Key = EnumDefine::ObjectName;

// Builds a hero from the game's own templates on the pad, so the tests see the real wiring between
// skill sticks and buttons.
class LineHeroesOnPad : public testing_support::PadFixture {
 protected:
  // The templates name their components, so the heroes' types must be registered before the first
  // one is instantiated.
  LineHeroesOnPad() { RegisterHeroes(engine::ComponentRegistry::Global()); }
  template <typename T>
  T& Make(const char* hero, EnumDefine::CHARACTER id) {
    // The pool comes before the hero that draws from it. One name gives both paths: "ezreal" leads
    // to prefabs/pools/ezreal.xml and prefabs/heroes/ezreal_classic. `T` and `id` must belong to
    // the same hero.
    engine::LayoutLoader::Global().Instantiate(std::string("prefabs/pools/") + hero + ".xml", Root());
    GameProtocol::GAM::PlayerGameInfo info = Info();
    info.CharacterType = static_cast<uint8_t>(id);
    info.GunProperties.NormalBullet = PropertiesBullet(20, 8, 0, 0.3F);
    info.GunProperties.SkillABullet = PropertiesBullet(15, 6, 0, 5);
    info.GunProperties.SkillBBullet = PropertiesBullet(0, 3, 0, 6);
    return MakeHero<T>(std::string("prefabs/heroes/") + hero + "_classic", info);
  }
};

// The press locks the other controls, and 0.05 s after the release they are back.
TEST_F(LineHeroesOnPad, EzrealsPressLeavesOnlyItsSkillAndTheReleaseGivesAllBackAtOnce) {
  auto& ezreal = Make<EzrealController>("ezreal", EnumDefine::CHARACTER::EZREAL);
  ezreal.OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_TRUE(Enabled(BUTTON::SKILL_A));
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  ezreal.OnDragSkill(SKILL::SKILL_A, {0.8F, 0.3F});
  ezreal.OnActionSkill(SKILL::SKILL_A);
  Seconds(0.05);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
  EXPECT_TRUE(Enabled(BUTTON::ATTACK));
}

// Unlike Ezreal's, this press locks nothing, so the buttons are checked while the mark is shown.
TEST_F(LineHeroesOnPad, GravesKeepsEveryControlWhileHeAims) {
  auto& graves = Make<GravesController>("graves", EnumDefine::CHARACTER::GRAVES);
  graves.OnStartPressSkill(SKILL::SKILL_A);
  graves.OnDragSkill(SKILL::SKILL_A, {0.6F, 0.6F});
  ASSERT_NE(graves.MarkShown(), nullptr);
  for (BUTTON button : {BUTTON::MOVE, BUTTON::ATTACK, BUTTON::JUMP, BUTTON::SKILL_B})
    EXPECT_TRUE(Enabled(button)) << static_cast<int>(button);
  graves.OnActionSkill(SKILL::SKILL_A);
  Seconds(0.05);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
}

// Two things hold the pad at once, the call and the stun, and the end of the first must not
// release the second.
TEST_F(LineHeroesOnPad, AStunDuringCaitlynsCallKeepsThePadOffPastTheWardUntilItEnds) {
  auto& caitlyn = Make<CaitlynController>("caitlyn", EnumDefine::CHARACTER::CAITLYN);
  caitlyn.OnStartPressSkill(SKILL::SKILL_B);
  EXPECT_TRUE(Enabled(BUTTON::SKILL_B));
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  caitlyn.OnActionSkill(SKILL::SKILL_B);
  Seconds(0.1);
  caitlyn.UpdateCharacters(Status(300, 5, 1));
  // 0.7 s since the release and 0.6 s into the stun, which ends within the 0.5 s waited further
  // down.
  Seconds(0.6);  // the ward came down, its hand-back came and went
  engine::Node& pool = CaitlynPools::Instance()->GetNode();
  int wards = 0;
  // Unused objects also live under the pool but are inactive, so only active ones count. The ward
  // goes by the BULLET_SKILL_A key, although SKILL_B calls it.
  for (engine::Node* node : pool.Descendants())
    if (auto* object = node->GetComponent<BaseObject>();
        object && object->ObjectName == Key::BULLET_SKILL_A && node->ActiveInHierarchy())
      ++wards;
  EXPECT_EQ(wards, 1);
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  Seconds(0.5);
  EXPECT_TRUE(Enabled(BUTTON::MOVE)) << "the stun's end gives the pad back";
}

}  // namespace
