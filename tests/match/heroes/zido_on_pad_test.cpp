// Zido's skill sticks on the match's pad: skill B leaves only its own button
// on until 0.5 s after the release, and a stun that comes meanwhile keeps the
// pad off past that moment, until the stun's own end.
#include <gtest/gtest.h>

#include "engine/anim/register_skeletons.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_elements.h"
#include "engine/render/world_elements.h"
#include "framework/data/register_data_components.h"
#include "framework/ui/shell_fixture.h"
#include "match/heroes/register_heroes.h"
#include "match/heroes/zido/zido_controller.h"
#include "match/hud/input_player_ctrl.h"
#include "match/online/register_match.h"
#include "match/world/entities_mgr.h"

namespace {

using namespace Ravok::Controller;
using BUTTON = EnumDefine::BUTTON;
using SKILL = EnumDefine::SKILL;

class ZidoOnPad : public testing_support::ShellFixture {
 protected:
  ZidoOnPad() {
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
    loader.Instantiate("prefabs/pools/zido.xml", root);
    engine::Node& floor = root.AddChild("Floor");
    floor.SetLayer(BaseCharacters::kGroundLayer);
    floor.SetTag("HardPlatform");
    floor.AddComponent<engine::BoxCollider>().SetSize({40, 1});
    floor.SetWorldPosition({0, -0.5f});
    loader.Instantiate("ui/match/pad.xml", Screen());
    Frames(1);
    pad_ = InputPlayerCtrl::Instance();
    engine::Node& body = loader.Instantiate("prefabs/heroes/zido_classic.xml", root);
    zido_ = MakeEntity<ZidoController>(body);
    zido_->SetSnapshotSender([](const CharactersRequest&) {});
    EntitiesMgr::Instance()->AddEntity(zido_);
    GameProtocol::GAM::PlayerGameInfo info;
    info.Nickname = "Thảo";
    info.HP = 300;
    info.MoveSpeed = 5;
    info.JumpForce = 15;
    info.JumpCount = 2;
    info.GunProperties.SkillBBullet = PropertiesBullet(25, 10, 0, 6);
    zido_->SetupCharacter(info, 1);
    Frames(20);  // landed, and the pool is full
  }
  static GameProtocol::GAM::PlayerUpdate Status(uint8_t status, float seconds) {
    GameProtocol::GAM::PlayerUpdate record;
    record.RemainHp = 300;
    record.CharacterStatus = status;
    record.TimeEffect = seconds;
    record.Speed = 5;
    record.Jump = 15;
    return record;
  }
  bool Enabled(BUTTON button) const { return pad_->IsEnabled(button); }

  InputPlayerCtrl* pad_ = nullptr;
  std::shared_ptr<ZidoController> zido_;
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
  zido_->UpdateCharacters(Status(5, 1));
  Seconds(0.6);  // the charge's hand-back came and went
  EXPECT_FALSE(Enabled(BUTTON::MOVE));
  EXPECT_FALSE(Enabled(BUTTON::ATTACK));
  Seconds(0.5);
  EXPECT_TRUE(Enabled(BUTTON::MOVE)) << "the stun's end gives the pad back";
}

}  // namespace
