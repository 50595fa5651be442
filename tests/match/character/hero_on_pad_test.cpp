// A hero of the game's own template on the match's pad: every hero and skin
// the data names builds a body with all its parts, the pad's controls reach
// the local player, and a stun, a bind or death keep the pad as they set it
// whatever asks to turn it all on meanwhile, until the lock's end or the
// next set-up.
#include <gtest/gtest.h>

#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_view.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "framework/data/characters_config_data.h"
#include "framework/data/game_data_file.h"
#include "match/character/hero_look.h"
#include "match/character/pad_fixture.h"

namespace {

using namespace Ravok::Controller;
using STATE = BaseCharacters::STATE;

using HeroOnPad = testing_support::PadFixture;

TEST_F(HeroOnPad, EveryHeroAndSkinOfTheDataBuildsAWholeBodyInItsOwnLook) {
  CharactersConfigData data;
  ASSERT_TRUE(GameDataFile::Load("data/characters.json", data));
  EXPECT_EQ(data.CharacterData.size(), 12u);
  for (const auto& [hero, config] : data.CharacterData)
    for (const auto& [skin, entry] : config.Skin) {
      SCOPED_TRACE(entry.Character);
      ASSERT_FALSE(entry.Character.empty());
      engine::Node& body = engine::LayoutLoader::Global().Instantiate(entry.Character + ".xml",
                                                                      runtime().ActiveScene()->Root());
      auto* look = body.GetComponent<HeroLook>();
      ASSERT_NE(look, nullptr);
      auto player = MakeEntity<MyPlayerCtrl>(body);
      EXPECT_NE(player->Anim(), nullptr);
      EXPECT_NE(player->Body(), nullptr);
      EXPECT_NE(player->Box(), nullptr);
      EXPECT_NE(player->AimPivot(), nullptr);
      EXPECT_NE(player->CountDownBar(), nullptr);
      EXPECT_NE(player->HealthBar(), nullptr);
      EXPECT_NE(player->NameLabel(), nullptr);
      auto* skeleton = player->Skeleton()->GetComponent<engine::SkeletonView>();
      EXPECT_EQ(skeleton->RigPath(), look->Rig());
      EXPECT_EQ(skeleton->GetSkeleton().SkinName(), look->Skin());
      // The lobby and the end screen show skin id N as the rig's Nth skin, so
      // the data's ids and the rig's order must agree, with no skin left out.
      auto rig = engine::RigLoader::Get(look->Rig());
      ASSERT_NE(rig, nullptr);
      EXPECT_EQ(rig->skins.size(), config.Skin.size());
      const auto id = static_cast<std::size_t>(skin);
      ASSERT_LT(id, rig->skins.size());
      EXPECT_EQ(rig->skins[id].name, look->Skin());
      body.Destroy();
    }
}

TEST_F(HeroOnPad, TheMoveStickWalksTheHeroAndTheAttackStickFires) {
  MyPlayerCtrl& hero = MakeHero("prefabs/heroes/zido_classic");
  float start = hero.Transform().WorldPosition().x;
  pad_->OnMove({1, 0});
  Seconds(0.5);
  pad_->OnStopMove();
  EXPECT_NEAR(hero.Transform().WorldPosition().x - start, 2.5f, 0.2f);
  pad_->OnRotateGun({0, 0.9f});
  Frames(1);
  EXPECT_TRUE(hero.IsAiming());
  EXPECT_NEAR(hero.AimDirection().y, 1, 1e-3f);
}

TEST_F(HeroOnPad, LocksAndDeathKeepThePadUntilTheirEndWhateverAsksToTurnItOn) {
  MyPlayerCtrl& hero = MakeHero("prefabs/heroes/zido_classic");
  ASSERT_TRUE(Enabled(BUTTON::MOVE));

  hero.UpdateCharacters(Status(300, 5, 1));
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  hero.EnableController(true);  // a skill's delayed "enable all"
  hero.LockPlayer();
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  Seconds(1.1);
  EXPECT_TRUE(Enabled(BUTTON::MOVE)) << "the stun's end turns the pad on";
  EXPECT_TRUE(Enabled(BUTTON::ATTACK));

  hero.UpdateCharacters(Status(300, 6, 1));
  EXPECT_TRUE(Enabled(BUTTON::ATTACK)) << "a bound player may shoot";
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  EXPECT_FALSE(Enabled(BUTTON::JUMP));
  hero.EnableController(true);
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  Seconds(1.1);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));

  hero.UpdateCharacters(Status(0, 0));
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  hero.EnableController(true);
  Seconds(2);
  EXPECT_FALSE(Enabled(BUTTON::MOVE)) << "the dead stay off";
  hero.SetupCharacter(info_, 1);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
  EXPECT_EQ(hero.MyState, STATE::IDLE);
}

}  // namespace
