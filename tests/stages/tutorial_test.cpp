// The tutorial scene played through with the real assets on the simulated
// clock: the camera's intro, then every step in its order as a new player
// meets it (messages, taps, the pad's buttons turned on one by one, the
// arrow, the enemies' hit points, the flag's lock, circle and capture), the
// end panel and the skip button back to the lobby, and the tutorial hero's
// own rules. The client is connected to a peer that records what it is
// handed: the tutorial hands it nothing but the connection's own pings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/render/camera.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/config/user_info.h"
#include "framework/data/string_define.h"
#include "match/flag/flag_ctrl.h"
#include "match/heroes/tutorial/player_tutorial.h"
#include "match/hud/input_player_ctrl.h"
#include "match/world/entities_mgr.h"
#include "network/client/network.h"
#include "network/client/peer_listener.h"
#include "network/client/tarvic_client.h"
#include "network/client/tarvic_peer.h"
#include "stages/tutorial/enemy_tutorial.h"
#include "stages/tutorial/ui_tutorial.h"
#include "support/test_profile.h"

namespace {

using Ravok::Controller::EnemyTutorial;
using Ravok::Controller::InputPlayerCtrl;
using Ravok::Controller::PlayerTutorial;
using Ravok::UI::UITutorial;
using BUTTON = Ravok::Controller::EnumDefine::BUTTON;

// A server link that connects and seals at once and keeps the code of every
// operation the client hands it.
class RecordingPeer : public Network::TarvicPeer {
 public:
  RecordingPeer(Network::PeerListener* listener, std::shared_ptr<std::vector<int>> sent)
      : listener_(listener), sent_(std::move(sent)) {}
  bool Connect(std::string_view, const std::optional<std::string>&) override {
    pending_ = 1024;
    return true;
  }
  void Disconnect() override {}
  void Service() override {
    if (!pending_) return;
    int status = *pending_;
    pending_.reset();
    if (status == 1048) sealed_ = true;
    listener_->OnStatusChanged(status);
  }
  bool DispatchIncomingCommands() override { return false; }
  bool SendOutgoingCommands() override { return false; }
  void SendAcksOnly() override {}
  bool OpCustom(std::uint8_t code, const wire::Table*, bool, std::uint8_t, bool) override {
    sent_->push_back(code);
    return true;
  }
  bool EstablishEncryption() override {
    pending_ = 1048;
    return true;
  }
  bool IsEncryptionAvailable() const override { return sealed_; }
  void SetDisconnectTimeout(int) override {}
  void SetPingInterval(int) override {}
  int RoundTripTime() const override { return 0; }
  std::int64_t ConnectionTime() const override { return 0; }
  std::int64_t LastSendTime() const override { return 0; }
  std::int32_t ServerTime() const override { return 0; }

 private:
  Network::PeerListener* listener_;
  std::shared_ptr<std::vector<int>> sent_;
  std::optional<int> pending_;
  bool sealed_ = false;
};

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    Network::TarvicClient::SetPeerFactory([sent = sent_](Network::PeerListener* listener) {
      return std::make_shared<RecordingPeer>(listener, sent);
    });
    engine::HostOptions options;
    options.window = false;
    options.asset_root = QC_BUILT_ASSETS;
    options.profile = testing_support::TestProfile();
    options.width = 960;  // a small frame draws fast
    options.height = 540;
    host_ = std::make_unique<engine::GameHost>(options);
    std::string error;
    ASSERT_TRUE(host_->Open(&error)) << error;
    static bool set_up = false;
    if (!set_up) app::SetUpGame();
    set_up = true;
    // The lobby is another floor's: a bare scene of that name stands in.
    host_->GetRuntime().SetSceneFactory([](const std::string& name) {
      if (name != "Lobby") return engine::LayoutLoader::Global().LoadScene(name);
      auto stand_in = std::make_unique<engine::Scene>(name);
      stand_in->Root().AddChild("Screen").AddComponent<engine::Canvas>();
      return stand_in;
    });
    driver_ = std::make_unique<drive::Driver>(*host_);
    framework::ClientConfig::UserInfo::SetDISPLAY_NAME("Thảo");
    Network::Network::StartNetwork();
    for (int frame = 0; frame < 600 && !Network::Network::IsNetworkReady(); ++frame) driver_->Step();
    ASSERT_TRUE(Network::Network::IsNetworkReady());
    host_->GetRuntime().LoadScene("Tutorial");
    Do("until-scene Tutorial 5");
  }
  void TearDown() override {
    driver_.reset();
    host_.reset();
    Network::TarvicClient::SetPeerFactory(nullptr);
    Network::TarvicClient::Reset();
  }

  void Do(const std::string& line) {
    auto answer = driver_->Answer(line);
    ASSERT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
  }
  UITutorial& Script() { return *UITutorial::Instance(); }
  InputPlayerCtrl& Pad() { return *InputPlayerCtrl::Instance(); }
  PlayerTutorial& Hero() { return dynamic_cast<PlayerTutorial&>(*Script().MainPlayer()); }
  EnemyTutorial& Enemy(size_t index) { return dynamic_cast<EnemyTutorial&>(*Script().Enemies().at(index)); }
  // The pad's buttons that react now, in the order MOVE ATTACK JUMP SKILL_A SKILL_B.
  std::vector<bool> Enabled() {
    std::vector<bool> on;
    for (BUTTON button : {BUTTON::MOVE, BUTTON::ATTACK, BUTTON::JUMP, BUTTON::SKILL_A, BUTTON::SKILL_B})
      on.push_back(Pad().IsEnabled(button));
    return on;
  }
  // The message of `term`, typed out and waiting for its tap, which is given.
  void TapThrough(const std::string& term) {
    const std::string hint =
        "\"" + Ravok::Controller::StringDefine::GetTernTranslate("TUTORIAL_TAP_TO_GO_ON");
    Do("until " + hint + "\" 20");
    EXPECT_EQ(Script().Message(), Ravok::Controller::StringDefine::GetTernTranslate(term));
    Do("tap " + hint + "\"");
  }
  void Hit(EnemyTutorial& enemy, int times) {
    for (int i = 0; i < times; ++i) enemy.TakeHit();
  }
  void PutHero(engine::Vec2 at) { Hero().Transform().SetWorldPosition(at); }
  // Every operation but the link's own ping.
  std::vector<int> Requests() const {
    std::vector<int> other;
    for (int code : *sent_)
      if (code != Network::TarvicClient::kPingOperation) other.push_back(code);
    return other;
  }

  std::shared_ptr<std::vector<int>> sent_ = std::make_shared<std::vector<int>>();
  std::unique_ptr<engine::GameHost> host_;
  std::unique_ptr<drive::Driver> driver_;
};

TEST_F(Tutorial, ANewPlayerGoesThroughEveryStepInOrderToTheLobby) {
  // The intro sweeps across the map close up, pulls back over all of it and
  // comes in to the play depth; only then does the hero come, and no
  // control shows before it.
  engine::Camera& camera = *engine::Camera::Main();
  Do("wait 3");
  EXPECT_NEAR(camera.GetNode().WorldPosition().x, UITutorial::kSweepToX, 0.2f);
  EXPECT_NEAR(camera.Z(), UITutorial::kSweepZ, 0.2f);
  Do("wait 1.9");
  EXPECT_NEAR(camera.Z(), UITutorial::kOverviewZ, 0.2f);
  EXPECT_EQ(Script().MainPlayer(), nullptr);
  EXPECT_FALSE(driver_->Answer("until #_btnSkip 0.1").value("ok", false));
  Do("wait 1.8");
  ASSERT_NE(Script().MainPlayer(), nullptr);
  EXPECT_NEAR(camera.Z(), UITutorial::kPlayZ, 0.01f);
  EXPECT_EQ(Hero().TotalHP(), 300);

  // The first message runs on to the second by itself; every button is off.
  Do("until \"05:00\" 3");
  Do("until #_btnSkip 1");
  EXPECT_EQ(Enabled(), std::vector<bool>(5, false));
  TapThrough("TUTORIAL_MGS_2");
  TapThrough("TUTORIAL_MGS_3");
  EXPECT_TRUE(Script().WalkingStep());
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false, false}));

  // Reaching the arrow calls the enemy, which stands at its place.
  PutHero({-3, 1});
  Do("wait 0.2");
  EXPECT_FALSE(Script().WalkingStep());
  TapThrough("TUTORIAL_MGS_7");
  ASSERT_EQ(Script().Enemies().size(), 1U);
  EXPECT_NEAR(Enemy(0).Transform().WorldPosition().x, UITutorial::kFirstEnemy.x, 0.01f);
  TapThrough("TUTORIAL_MGS_5");
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, false}));

  // Five touches bring it to 200: the skills' step; ten more and it falls.
  Hit(Enemy(0), 5);
  EXPECT_EQ(Enemy(0).RemainHP(), 200);
  TapThrough("TUTORIAL_MGS_5");
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, true, true}));
  Hit(Enemy(0), 10);
  EXPECT_TRUE(Enemy(0).IsDie());
  EXPECT_NEAR(Enemy(0).Transform().WorldPosition().x, EnemyTutorial::kFallenPlace.x, 0.01f);
  TapThrough("TUTORIAL_MGS_6");
  TapThrough("TUTORIAL_MGS_4");
  EXPECT_EQ(Enabled(), std::vector<bool>(5, true));
  ASSERT_NE(Script().Flag(), nullptr);
  ASSERT_EQ(Script().Enemies().size(), 3U);

  // A flag-step enemy at 200 and at 0 repeats neither step.
  Hit(Enemy(1), 15);
  Do("wait 3");
  EXPECT_FALSE(Script().WaitsForTap());
  EXPECT_TRUE(Script().CaptureStep());

  // Inside the circle while the flag is locked counts nothing.
  PutHero({-0.5f, 1});
  Do("wait 1");
  EXPECT_EQ(Script().CaptureTime(), 0);
  EXPECT_NE(Script().Flag()->Capturer(), UITutorial::kCapturerActor);
  Do("wait 2");
  // Unlocked: the ring starts; stepping out breaks it off and starts over.
  EXPECT_GT(Script().CaptureTime(), 0);
  EXPECT_EQ(Script().Flag()->Capturer(), UITutorial::kCapturerActor);
  PutHero({-5.5f, 3.2f});
  Do("wait 0.2");
  EXPECT_EQ(Script().CaptureTime(), 0);
  EXPECT_FALSE(Script().Flag()->DisplayShown());
  PutHero({-0.5f, 1});
  Do("wait 4");
  EXPECT_TRUE(Script().CaptureStep());
  EXPECT_TRUE(Script().Flag()->DisplayShown());
  Do("until \"" + Ravok::Controller::StringDefine::GetTernTranslate("TUTORIAL_END_TITLE") + "\" 2");
  EXPECT_FALSE(Script().CaptureStep());
  for (size_t enemy : {1, 2})
    EXPECT_NEAR(Enemy(enemy).Transform().WorldPosition().x, UITutorial::kEnemiesGone.x, 0.01f);

  Do("tap #_btnQuitLobby");
  Do("until-scene Lobby 5");
  EXPECT_EQ(Requests(), std::vector<int>{});
  EXPECT_FALSE(sent_->empty()) << "the link was up all along, pinging";
}

TEST_F(Tutorial, AMessageThatComesBeforeTheTapWaitsForIt) {
  Do("until #_btnSkip 12");
  TapThrough("TUTORIAL_MGS_2");
  TapThrough("TUTORIAL_MGS_3");
  PutHero({-3, 1});
  TapThrough("TUTORIAL_MGS_7");
  TapThrough("TUTORIAL_MGS_5");
  // The enemy falls before the skills' message is tapped away: the skills
  // still come with that tap, and the flag's message follows it.
  Hit(Enemy(0), 15);
  TapThrough("TUTORIAL_MGS_5");
  EXPECT_TRUE(Pad().IsEnabled(BUTTON::SKILL_A));
  EXPECT_TRUE(Pad().IsEnabled(BUTTON::SKILL_B));
  TapThrough("TUTORIAL_MGS_6");
  TapThrough("TUTORIAL_MGS_4");
  EXPECT_TRUE(Script().CaptureStep());
}

TEST_F(Tutorial, SkipLeavesForTheLobbyFromAStepOnTheWay) {
  Do("until #_btnSkip 12");
  TapThrough("TUTORIAL_MGS_2");
  Do("tap #_btnSkip");
  Do("until-scene Lobby 5");
  EXPECT_EQ(Requests(), std::vector<int>{});
}

TEST_F(Tutorial, TheHeroComesBackFromAFallJumpsTwiceCastsInTheAirAndSendsNothing) {
  Do("until #_btnSkip 12");
  PlayerTutorial& hero = Hero();
  int sent = 0;
  hero.SetSnapshotSender([&sent](const auto&) { ++sent; });
  // Off the field's edge it falls, and is put back at its spawn, falling on.
  PutHero({-17.5f, 2});
  bool back = false;
  for (int frame = 0; frame < 240 && !back; ++frame) {
    driver_->Step();
    engine::Vec2 at = hero.Transform().WorldPosition();
    back = std::abs(at.x - PlayerTutorial::kRespawn.x) < 0.01f && at.y > 3;
  }
  ASSERT_TRUE(back);
  EXPECT_LT(hero.Body()->Velocity().y, -10) << "the fall's speed is kept";

  // Landing gives the jumps back but turns on no button the tutorial keeps off.
  Do("wait 2");
  EXPECT_EQ(hero.JumpsMade(), 0);
  EXPECT_EQ(Enabled(), std::vector<bool>(5, false));
  for (int jump = 0; jump < 3; ++jump) {
    hero.OnJump();
    Do("wait 0.25");
  }
  EXPECT_EQ(hero.JumpsMade(), 2);

  // A skill the tutorial has enabled is aimed on the ground, keeps its mark
  // through a jump, and fires in the air.
  Do("wait 2");
  Pad().EnableAddButton(BUTTON::SKILL_A);
  Pad().OnStartSkillA();
  Pad().OnDragSkillA({1, 0});
  ASSERT_NE(hero.MarkShown(), nullptr);
  hero.OnJump();
  Do("wait 0.4");
  EXPECT_FALSE(hero.OnGround());
  EXPECT_NE(hero.MarkShown(), nullptr);
  size_t before = Ravok::Controller::EntitiesMgr::Instance()->EntityCount();
  Pad().OnEndSkillA();
  Do("wait 0.1");
  EXPECT_FALSE(hero.OnGround());
  EXPECT_EQ(hero.MarkShown(), nullptr);
  EXPECT_GE(Ravok::Controller::EntitiesMgr::Instance()->EntityCount(), before + 3)
      << "the fan's three arrows";

  // Set up as an online hero, it still builds no snapshot while it moves and shoots.
  GameProtocol::GAM::PlayerGameInfo online;
  online.Position = {0, 5, 0};
  online.HP = 300;
  online.MoveSpeed = 5;
  online.JumpForce = 15;
  online.JumpCount = 2;
  hero.SetupCharacter(online, 1);
  Do("wait 1");
  hero.OnMoveLeft();
  hero.OnRotateGun({1, 0});
  Do("wait 0.5");
  EXPECT_EQ(sent, 0);
  EXPECT_FALSE(hero.PendingSnapshot().has_value());
}

TEST_F(Tutorial, TheChatShowsWhatIsChosenOverTheHeroAndAnEmptyLineNothing) {
  Do("until #_btnSkip 12");
  engine::Node& root = host_->GetRuntime().ActiveScene()->Root();
  // The lines in the bubbles over the hero now (its name is no bubble).
  auto bubbles = [&] {
    std::vector<std::string> shown;
    for (auto* label : Hero().SceneObject().GetComponentsInChildren<engine::Label>(true))
      if (label->GetNode().ActiveInHierarchy() && label->Text() != "Thảo") shown.push_back(label->Text());
    return shown;
  };
  auto* grid = root.FindDescendant("sprites");
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(bubbles().empty());
  // The emoji buttons count from 0 in their order, though their panel starts hidden.
  Do("tap #btnShowQuickChat");
  ASSERT_GT(grid->ChildCount(), 2U);
  grid->Child(2).GetComponent<engine::Button>()->Click();
  Do("wait 0.1");
  EXPECT_EQ(bubbles(), std::vector<std::string>{"<sprite=2>"});
  EXPECT_FALSE(root.FindDescendant("quickChatContainer")->ActiveSelf());
  Do("wait 2.5");
  EXPECT_TRUE(bubbles().empty());

  // An empty line shows nothing; a typed one shows as typed and empties the field.
  auto& field = *root.FindDescendant("inputChat")->GetComponent<engine::InputField>();
  Do("tap #btnShowTextChat");
  field.Focus();
  engine::InputField::ClearFocus();
  Do("wait 0.1");
  EXPECT_TRUE(bubbles().empty());
  Do("type #inputChat <b>hi</b>");
  engine::InputField::ClearFocus();
  Do("wait 0.1");
  EXPECT_EQ(bubbles(), std::vector<std::string>{"<b>hi</b>"});
  EXPECT_EQ(field.Text(), "");
  EXPECT_FALSE(root.FindDescendant("textChatContainer")->ActiveSelf());
  Do("wait 2.5");

  // A ready phrase from the text panel.
  Do("tap #btnShowTextChat");
  Do("tap \"Rút lui\"");
  Do("wait 0.1");
  EXPECT_EQ(bubbles(), std::vector<std::string>{"Rút lui"});
  EXPECT_EQ(Requests(), std::vector<int>{});
}

}  // namespace
