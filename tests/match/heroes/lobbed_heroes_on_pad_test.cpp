// Jinx and Junkrat on the match's pad, with their real templates and
// pools: Jinx's skill sticks limit the buttons only once their prepare is
// taken and skill B keeps them 0.7 s after the release; Junkrat's skill A
// keeps them until its grenades leave. And Dva's flight, which keeps only
// the fly stick on, leaves a dead Dva's pad as her death left it.
#include <gtest/gtest.h>

#include "engine/anim/register_skeletons.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_elements.h"
#include "engine/render/world_elements.h"
#include "framework/data/register_data_components.h"
#include "framework/ui/shell_fixture.h"
#include "match/heroes/dva/dva_controller.h"
#include "match/heroes/jinx/jinx_controller.h"
#include "match/heroes/junkrat/junkrat_controller.h"
#include "match/heroes/register_heroes.h"
#include "match/hud/input_player_ctrl.h"
#include "match/online/register_match.h"
#include "match/world/entities_mgr.h"

namespace {

using namespace Ravok::Controller;
using BUTTON = EnumDefine::BUTTON;
using SKILL = EnumDefine::SKILL;

class LobbedOnPad : public testing_support::ShellFixture {
 protected:
  LobbedOnPad() {
    auto& registry = engine::ComponentRegistry::Global();
    auto& loader = engine::LayoutLoader::Global();
    engine::RegisterAnimationRuntime(loader, registry);
    engine::RegisterPhysics(loader, registry);
    engine::RegisterWorldDrawing(loader, registry);
    RegisterDataComponents(registry);
    RegisterMatchComponents(registry);
    RegisterHeroes(registry);
    engine::Node& root = runtime().ActiveScene()->Root();
    root.AddChild("EntitiesMgr").AddComponent<EntitiesMgr>();
    engine::Node& floor = root.AddChild("Floor");
    floor.SetLayer(BaseCharacters::kGroundLayer);
    floor.SetTag("HardPlatform");
    floor.AddComponent<engine::BoxCollider>().SetSize({40, 1});
    floor.SetWorldPosition({0, -0.5f});
    loader.Instantiate("ui/match/pad.xml", Screen());
    Frames(1);
    pad_ = InputPlayerCtrl::Instance();
  }
  template <typename Hero>
  std::shared_ptr<Hero> Make(const char* pools, const char* body, uint8_t hero) {
    auto& loader = engine::LayoutLoader::Global();
    engine::Node& root = runtime().ActiveScene()->Root();
    loader.Instantiate(pools, root);
    auto made = MakeEntity<Hero>(loader.Instantiate(body, root));
    made->SetSnapshotSender([](const CharactersRequest&) {});
    EntitiesMgr::Instance()->AddEntity(made);
    GameProtocol::GAM::PlayerGameInfo info;
    info.Nickname = "Thảo";
    info.CharacterType = hero;
    info.HP = 300;
    info.MoveSpeed = 5;
    info.JumpForce = 15;
    info.JumpCount = 2;
    info.GunProperties.SkillABullet = PropertiesBullet(15, 6, 0, 5);
    info.GunProperties.SkillBBullet = PropertiesBullet(25, 10, 0, 6);
    made->SetupCharacter(info, 1);
    Frames(20);  // landed, and the pool is full
    return made;
  }
  bool Enabled(BUTTON button) const { return pad_->IsEnabled(button); }

  InputPlayerCtrl* pad_ = nullptr;
};

TEST_F(LobbedOnPad, JinxsPrepareLimitsTheButtonsAndHerRocketHoldsThemThroughItsRecovery) {
  auto jinx = Make<JinxController>("prefabs/pools/jinx.xml", "prefabs/heroes/jinx_classic.xml", 3);
  ASSERT_TRUE(Enabled(BUTTON::MOVE));
  jinx->OnStartPressSkill(SKILL::SKILL_B);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));  // not until the prepare is taken
  Seconds(0.05);
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  EXPECT_TRUE(Enabled(BUTTON::SKILL_B));
  jinx->OnDragSkill(SKILL::SKILL_B, {0.8F, 0.2F});
  jinx->OnActionSkill(SKILL::SKILL_B);
  Seconds(0.5);
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  Seconds(0.3);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
  EXPECT_TRUE(Enabled(BUTTON::ATTACK));

  jinx->OnStartPressSkill(SKILL::SKILL_A);  // a mine gives them back at once
  Seconds(0.05);
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  jinx->OnActionSkill(SKILL::SKILL_A);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
}

TEST_F(LobbedOnPad, JunkratsGrenadesHoldTheButtonsUntilTheyLeave) {
  auto junkrat =
      Make<JunkratController>("prefabs/pools/junkrat.xml", "prefabs/heroes/junkrat_classic.xml", 8);
  junkrat->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  EXPECT_TRUE(Enabled(BUTTON::SKILL_A));
  junkrat->OnActionSkill(SKILL::SKILL_A);
  Seconds(0.3);
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  Seconds(0.3);
  EXPECT_TRUE(Enabled(BUTTON::MOVE));
}

TEST_F(LobbedOnPad, ADvaWhoDiesInFlightGetsNoFlyStickBack) {
  auto dva = Make<DvaController>("prefabs/pools/dva.xml", "prefabs/heroes/dva_classic.xml", 4);
  dva->OnActionSkill(SKILL::SKILL_A);
  Seconds(0.1);
  ASSERT_TRUE(dva->Flying());
  EXPECT_TRUE(Enabled(BUTTON::FLY));
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  GameProtocol::GAM::PlayerUpdate status;
  status.CharacterID = 1;
  status.RemainHp = 0;
  status.Speed = 5;
  status.Jump = 15;
  dva->UpdateCharacters(status);
  Seconds(0.2);  // the flight's time is not over
  for (BUTTON button : {BUTTON::MOVE, BUTTON::ATTACK, BUTTON::JUMP, BUTTON::FLY})
    EXPECT_FALSE(Enabled(button)) << static_cast<int>(button);
}

}  // namespace
