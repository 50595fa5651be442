// The offline stage's controller and HUD on their real layouts, as the
// local player reaches them: the damage numbers of both sides, the defeat
// that ends the stage once, and the stage's pad.
#include <gtest/gtest.h>

#include "engine/anim/register_skeletons.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/data/register_data_components.h"
#include "framework/sound/register_sound_components.h"
#include "framework/ui/shell_fixture.h"
#include "match/hud/input_player_ctrl.h"
#include "match/hud/show_damage_controller.h"
#include "match/online/register_match.h"
#include "match/world/offline_stage.h"
#include "stages/annex/annex_entities_mgr.h"
#include "stages/annex/ui_in_game_mgr.h"
#include "stages/register_stages.h"

namespace {

using namespace Ravok::Controller;

// Each test gets a fresh shell with the pad, the HUD and the stage under one screen. Tests call
// them through the raw pointers kept here, which own nothing, or through the static Instance()
// lookups.
class OfflineStageScreen : public testing_support::ShellFixture {
 protected:
  OfflineStageScreen() {
    static bool registered = false;
    // The fixture is constructed anew for every test, but the component registry and the layout
    // loader are global, so the static flag limits registration to once per process. It has to
    // precede the Instantiate calls below, whose layouts use the registered components.
    if (!registered) {
      auto& registry = engine::ComponentRegistry::Global();
      RegisterMatchComponents(registry);
      RegisterDataComponents(registry);
      RegisterSoundComponents(registry);
      stages::RegisterStages(registry);
      engine::RegisterAnimationRuntime(engine::LayoutLoader::Global(), registry);
      registered = true;
    }
    OpenShell();
    pad = &engine::LayoutLoader::Global().Instantiate("ui/match/pad.xml", Screen());
    hud = engine::LayoutLoader::Global()
              .Instantiate("ui/stage/stage_hud.xml", Screen())
              .GetComponent<UIInGameMgr>();
    stage = &Screen().AddChild("Stage").AddComponent<AnnexEntitiesMgr>();
    Frames(1);
  }
  // The texts of the damage numbers on show.
  std::vector<std::string> Numbers() {
    // Reads the labels below the damageNumbers node afresh on each call, so an empty result means
    // that no number is left there.
    std::vector<std::string> texts;
    for (auto* label :
         hud->GetNode().FindDescendant("damageNumbers")->GetComponentsInChildren<engine::Label>())
      texts.push_back(label->Text());
    return texts;
  }

  engine::Node* pad = nullptr;
  UIInGameMgr* hud = nullptr;
  AnnexEntitiesMgr* stage = nullptr;
};

// The interface lookups and the concrete ones must give the same two objects, so a call through
// OfflineStage or OfflineHud lands on this stage and this HUD.
TEST_F(OfflineStageScreen, TheStageAndItsHudAreWhatTheMatchReaches) {
  EXPECT_EQ(OfflineStage::Instance(), stage);
  EXPECT_EQ(OfflineHud::Instance(), hud);
  EXPECT_EQ(AnnexEntitiesMgr::Instance(), stage);
  EXPECT_EQ(UIInGameMgr::Instance(), hud);
}

TEST_F(OfflineStageScreen, TheHerosChangesFloatAsSignedColouredNumbers) {
  hud->ToastDame({0, 1}, true, -5);
  hud->ToastDame({0, 1}, true, 15);
  // No shared pool here for a toast: the other side's loss floats as a number too.
  hud->ToastDame({2, 1}, false, -12);
  // A loss keeps its minus and a gain gets an explicit plus, so 15 reads "+15". The comparison
  // also fixes the order, oldest first.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"-5", "+15", "-12"}));
  // The extra 0.1 seconds steps past the end of the display time, so the check does not fall on
  // the boundary itself.
  Seconds(ShowDamageController::kShowSeconds + 0.1);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(OfflineStageScreen, DefeatEndsTheStageOnceWithTheControlsOffAndTheTitle) {
  InputPlayerCtrl& controls = *InputPlayerCtrl::Instance();
  stage->ActiveController(false, true);
  EXPECT_FALSE(pad->ActiveSelf()) << "hidden while the map is set up";
  stage->ActiveController(true, false);
  EXPECT_TRUE(pad->ActiveSelf());
  EXPECT_TRUE(controls.IsEnabled(EnumDefine::BUTTON::JUMP));

  EXPECT_FALSE(hud->DefeatShown());
  // Called through the interface slot here and on the concrete stage below; the repeated call must
  // leave the outcome at Lost.
  OfflineStage::Instance()->ShowDefeat();
  EXPECT_EQ(stage->GetOutcome(), AnnexEntitiesMgr::Outcome::Lost);
  EXPECT_TRUE(hud->DefeatShown());
  EXPECT_TRUE(pad->ActiveSelf()) << "the pad stays in sight, switched off";
  EXPECT_FALSE(controls.IsEnabled(EnumDefine::BUTTON::JUMP));
  stage->ShowDefeat();
  EXPECT_EQ(stage->GetOutcome(), AnnexEntitiesMgr::Outcome::Lost);
}

}  // namespace
