// Zido's skill sticks on the match's pad: skill B leaves only its own button
// on until 0.5 s after the release, and a stun that comes meanwhile keeps the
// pad off past that moment, until the stun's own end.
#include <gtest/gtest.h>

#include "match/character/pad_fixture.h"
#include "match/heroes/register_heroes.h"
#include "match/heroes/zido/zido_controller.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;

class ZidoOnPad : public testing_support::PadFixture {
 protected:
  ZidoOnPad() {
    RegisterHeroes(engine::ComponentRegistry::Global());
    engine::LayoutLoader::Global().Instantiate("prefabs/pools/zido.xml", Root());
    GameProtocol::GAM::PlayerGameInfo info = Info();
    info.GunProperties.SkillBBullet = PropertiesBullet(25, 10, 0, 6);
    zido_ = &MakeHero<ZidoController>("prefabs/heroes/zido_classic", info);
  }

  ZidoController* zido_ = nullptr;
};

TEST_F(ZidoOnPad, SkillBHoldsTheOtherButtonsUntilTheChargeLooses) {
  ASSERT_TRUE(Enabled(BUTTON::MOVE));
  zido_->OnStartPressSkill(SKILL::SKILL_B);
  EXPECT_TRUE(Enabled(BUTTON::SKILL_B));
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  zido_->OnDragSkill(SKILL::SKILL_B, {0.8F, 0.2F});
  zido_->OnActionSkill(SKILL::SKILL_B);
  Seconds(0.3);
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  Seconds(0.3);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
  EXPECT_TRUE(Enabled(BUTTON::ATTACK));
}

TEST_F(ZidoOnPad, AStunDuringTheChargeKeepsThePadOffUntilItEnds) {
  zido_->OnStartPressSkill(SKILL::SKILL_B);
  zido_->OnActionSkill(SKILL::SKILL_B);
  Seconds(0.1);
  zido_->UpdateCharacters(Status(300, 5, 1));
  Seconds(0.6);  // the charge's hand-back came and went
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  Seconds(0.5);
  EXPECT_TRUE(Enabled(BUTTON::MOVE)) << "the stun's end gives the pad back";
}

}  // namespace
