// The local player on a small stage: walking, the ground jump's wind-up and
// the double jump, dropping through a board and jumping up through it, tap
// and aimed fire, the paced snapshots, and what the server's status does:
// death, stun and bind (which input, a relay's lock and a skill's delayed
// "enable all" leave in place), knock-back, speed and the jump lock.
#include "match/character/my_player_ctrl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "match/character/hero_fixture.h"
#include "match/character/other_player_ctrl.h"
#include "match/world/collision_events.h"
#include "match/world/offline_stage.h"

namespace {

using Ravok::Controller::EnumDefine;
using Ravok::Controller::MyPlayerCtrl;

// An offline stage and its HUD that keep what the player asks of them.
class StageStandIn : public engine::Component,
                     public Ravok::Controller::OfflineStage,
                     public Ravok::Controller::OfflineHud {
 public:
  QC_COMPONENT(StageStandIn)
  struct Toast {
    engine::Vec2 at;
    bool ally;
    float dame;
  };
  void ShowDefeat() override { ++defeats; }
  // Keeps the values as they come, so a test can check their sign and place.
  void ToastDame(engine::Vec2 position, bool ally, float dame) override {
    toasts.push_back({position, ally, dame});
  }
  // Called by the test and not on creation, so a test can first hit the hero while no stage is
  // there.
  void Claim() {
    OfflineStage::Slot().Claim(*this);
    OfflineHud::Slot().Claim(*this);
  }
  // A count and not a flag, so that a second report of the same defeat would show.
  int defeats = 0;
  std::vector<Toast> toasts;

 protected:
  // Gives both slots back, so neither keeps pointing at a destroyed component.
  void OnDestroy() override {
    OfflineStage::Slot().Release(*this);
    OfflineHud::Slot().Release(*this);
  }
};

class LocalPlayer : public testing_support::HeroFixture {
 protected:
  // An enemy body on the enemy layer, feet at `at`.
  engine::Node& Enemy(engine::Vec2 at) {
    // The box has the hero's size and offset, so `at` is the feet here too. A kinematic body is
    // not pulled by gravity and stays where it is put.
    engine::Node& enemy = AddNode("Enemy");
    enemy.SetLayer(Ravok::Controller::BaseCharacters::kEnemyLayer);
    auto& body = enemy.AddComponent<engine::RigidBody>();
    body.SetType(engine::RigidBody::Type::Kinematic);
    auto& box = enemy.AddComponent<engine::BoxCollider>();
    box.SetSize({0.8f, 1.5f});
    box.SetOffset({0, 0.75f});
    enemy.SetWorldPosition(at);
    return enemy;
  }
  // Frames until the hero's feet leave the floor; -1 when they never do within `limit`.
  int FramesUntilAirborne(int limit) {
    // Counting starts at 1, so the result is the number of steps taken. The 0.05 margin keeps
    // small contact movement on the floor from passing for a jump.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (Feet().y > 0.05f) return frame;
    }
    return -1;
  }
  // Starts from the present height, so a hero that is already falling gives its starting point.
  // 0.3 s runs 18 steps.
  float Highest(double seconds) {
    float top = Feet().y;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      top = std::max(top, Feet().y);
    }
    return top;
  }
};

TEST_F(LocalPlayer, WalksAtItsSpeedFacingTheWayItGoes) {
  hero_->OnMoveRight();
  Seconds(1);
  // Speed 5 for one second gives x = 5; half a second back takes off 2.5, and the last half second
  // shows that the hero does not slide on after OnStop.
  EXPECT_NEAR(Feet().x, 5, 0.15f);
  EXPECT_GT(hero_->Facing().x, 0);
  hero_->OnMoveLeft();
  Seconds(0.5);
  hero_->OnStop();
  Seconds(0.5);
  EXPECT_NEAR(Feet().x, 2.5f, 0.15f);
  EXPECT_LT(hero_->Facing().x, 0);
  EXPECT_EQ(hero_->MyState, STATE::NONE) << "idle on the ground";
}

TEST_F(LocalPlayer, TheGroundJumpWindsUpThenTheAirJumpGoesAtOnceAndAThirdIsRefused) {
  hero_->OnJump();
  int frames = FramesUntilAirborne(30);
  ASSERT_GT(frames, 0);
  // 100 ms is 6 steps of 1/60 s. The upper bound of 10 leaves room for the feet to clear the 0.05
  // margin.
  EXPECT_GE(frames, 6) << "100 ms of wind-up first";
  EXPECT_LE(frames, 10);
  float first_top = Highest(0.3);

  // At least 6 steps of wind-up and 18 in Highest have gone by, about 0.4 s, so the spacing rule
  // cannot refuse this press.
  hero_->OnJump();  // 0.2 s after the first press or more: accepted
  EXPECT_EQ(hero_->MyAction, ACTION::JUMP);
  float before = Feet().y;
  Frames(3);
  EXPECT_GT(Feet().y, before) << "the air jump leaves at the next step";
  EXPECT_EQ(hero_->JumpsMade(), 2);
  // With the 3 steps above this makes 9 steps, or 0.15 s since the accepted press, which is still
  // inside the 0.2 s window.
  Seconds(0.1);
  hero_->OnJump();
  EXPECT_EQ(hero_->MyAction, ACTION::NONE) << "presses closer than 0.2 s are one";
  // Nine more steps bring it to 0.3 s since the accepted press. The hero is still in the air with
  // both jumps used, so the count stays at 2.
  Seconds(0.15);
  hero_->OnJump();
  Frames(2);
  EXPECT_EQ(hero_->JumpsMade(), 2) << "a third jump waits for the ground";
  EXPECT_GT(first_top, 2.5f);
  Seconds(2);
  EXPECT_NEAR(Feet().y, 0, 0.05f);
  EXPECT_EQ(hero_->JumpsMade(), 0) << "landing gives the jumps back";
}

TEST_F(LocalPlayer, JumpsUpThroughABoardAndDropsThroughItButNotThroughTheFloor) {
  hero_->OnFallingDown();
  EXPECT_EQ(hero_->MyAction, ACTION::NONE) << "the floor is hard";

  // x = 6 is the middle of the board, so the jump goes straight up into it. The two frames let the
  // ground check see the floor at the new place.
  hero_->Body()->Teleport({6, 0});
  Frames(2);
  hero_->OnJump();
  Seconds(1.5);
  EXPECT_NEAR(Feet().y, 3, 0.05f) << "up through the board and onto it";
  hero_->OnFallingDown();
  EXPECT_EQ(hero_->MyAction, ACTION::FALLING);
  // The drop is checked while it is under way, because Dropping turns false again once the hero is
  // through.
  Frames(3);
  EXPECT_TRUE(hero_->Dropping());
  Seconds(1.5);
  EXPECT_NEAR(Feet().y, 0, 0.05f) << "through the board to the floor";
  EXPECT_FALSE(hero_->Dropping()) << "solid again";
}

TEST_F(LocalPlayer, AShortDragAimsAndALongOneFiresOncePerInterval) {
  // This drag is 0.4 long and just aims. The one below, (0.6, 0.6), is about 0.85 long and fires,
  // so the firing length lies between the two.
  hero_->OnRotateGun({0, 0.4f});
  Frames(2);
  EXPECT_TRUE(hero_->IsAiming());
  EXPECT_TRUE(shots_->empty());

  for (int i = 0; i < 60; ++i) {  // one second of a held drag up and to the right
    // Repeated each step, as a held stick would report it. Sixty steps at 0.3 s apart allow shots
    // near 0, 0.3, 0.6 and 0.9 s, hence 3 or 4 according to when the first one leaves.
    hero_->OnRotateGun({0.6f, 0.6f});
    Step();
  }
  EXPECT_GE(shots_->size(), 3u);
  EXPECT_LE(shots_->size(), 4u) << "an interval of 0.3 s";
  // The direction reaches the gun with length 1: (0.6, 0.6) becomes about (0.707, 0.707).
  EXPECT_NEAR(shots_->back().direction.x, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(shots_->back().direction.y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(LocalPlayer, ATapFiresAlongTheFacingOrAtTheNearestEnemy) {
  // No enemy is on the stage yet and the hero faces right, so the shot goes along (1, 0).
  hero_->OnEndPressFire();
  Frames(2);
  ASSERT_EQ(shots_->size(), 1u);
  EXPECT_NEAR(shots_->back().direction.x, 1, 1e-3f);
  EXPECT_NEAR(shots_->back().direction.y, 0, 1e-3f);

  hero_->OnEndPressFire();  // within the interval: no shot, and the aim ends
  Frames(1);
  EXPECT_EQ(shots_->size(), 1u);
  EXPECT_FALSE(hero_->IsAiming());

  // This one is 8 units away and the other is 5, from sqrt(16 + 9). They lie on opposite sides, so
  // the sign of aim.x alone tells which was chosen.
  Enemy({-8, 0});
  Enemy({4, 3});  // nearer, on the board
  // Longer than the 0.3 s interval, so the next tap is free to fire.
  Seconds(0.5);
  hero_->OnEndPressFire();
  Frames(2);
  ASSERT_EQ(shots_->size(), 2u);
  engine::Vec2 aim = shots_->back().direction;
  engine::Vec2 from = hero_->AimPivot()->WorldPosition();
  EXPECT_GT(aim.x, 0);
  // Compares slopes from the aim pivot. The target height of 3.5 is the enemy's feet at 3 plus
  // 0.5.
  EXPECT_NEAR(aim.y / aim.x, (3.5f - from.y) / (4 - from.x), 0.05f)
      << "at the enemy, half a unit above its feet";
  Seconds(0.6);
  EXPECT_FALSE(hero_->IsAiming()) << "the gun swings back after a tap";
}

TEST_F(LocalPlayer, SnapshotsArePacedAnActionGoesAtOnceAndRestSendsNothing) {
  // Drops what was sent during the landing, which would otherwise be counted below.
  sent_.clear();
  hero_->OnMoveRight();
  Seconds(1);
  // A gap of more than 0.025 s means at least two steps of 1/60 s, so about 30 snapshots fit in a
  // second. Twenty is a loose lower bound that still fails if sending stalls.
  ASSERT_GE(sent_.size(), 20u);
  for (size_t i = 1; i < sent_.size(); ++i) EXPECT_GT(sent_[i].at - sent_[i - 1].at, 0.025 - 1e-6);
  EXPECT_EQ(sent_.back().snapshot.State, static_cast<uint8_t>(STATE::MOVE));
  EXPECT_FLOAT_EQ(sent_.back().snapshot.Velocity.X, 5);

  hero_->OnStop();
  // This second lets the closing snapshot go out before the count is taken; the next one must add
  // nothing.
  Seconds(1);
  size_t resting = sent_.size();
  Seconds(1);
  EXPECT_EQ(sent_.size(), resting) << "a player at rest sends nothing";
  EXPECT_EQ(sent_.back().snapshot.State, static_cast<uint8_t>(STATE::NONE))
      << "the closing snapshot shows it stopped";

  hero_->OnRotateGun({1, 0});
  // A single step must be enough for the shot to be sent.
  Step();
  ASSERT_GT(sent_.size(), resting);
  const auto& shot = sent_.back().snapshot;
  EXPECT_EQ(shot.Action, static_cast<uint8_t>(ACTION::SHOOT));
  engine::Vec2 tip = hero_->Anim()->GunTipPoint();
  EXPECT_NEAR(shot.FirePoint.X, tip.x, 0.05f);
  // Rules out a fire point whose height was left at zero.
  EXPECT_NE(shot.FirePoint.Y, 0);
}

// The peer's picture of this hero, fed with every snapshot sent (10 units
// to the right, so the two bodies never meet), ends where the hero came to
// rest after a fall with the stick let go, and the last snapshot says so.
TEST_F(LocalPlayer, AFallWithTheStickLetGoEndsWhereTheHeroLandsOnThePeersScreen) {
  engine::Node& body = engine::LayoutLoader::Global().Instantiate("prefabs/stage_hero.xml", scene_->Root());
  auto replica = Ravok::Controller::MakeEntity<Ravok::Controller::OtherPlayerCtrl>(body);
  world_->AddEntity(replica);
  GameProtocol::GAM::PlayerGameInfo peer = Info();
  // The peer needs its own actor number, and it stands on the other team.
  peer.ActorNbr = 2;
  peer.TeamId = 2;
  peer.Position = {10, 0, 0};
  replica->SetupCharacter(peer, 1);
  // This replaces the fixture's sender, so it has to fill sent_ itself or the check for silence
  // below would prove nothing. The snapshot is const, so the shift is made on a copy.
  hero_->SetSnapshotSender([&](const Ravok::Controller::CharactersRequest& snapshot) {
    sent_.push_back({engine::Clock::Current().Time(), snapshot});
    Ravok::Controller::CharactersRequest shifted = snapshot;
    shifted.Position.X += 10;
    replica->UpdateEntity(shifted);
  });
  struct Case {
    const char* name;
    engine::Vec2 from;
    bool jump;
  } cases[] = {{"a jump, the stick let go at its top", {0, 0}, true},
               {"off the board's edge, let go on the way down", {7.2f, 3}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a known place, and the second that follows lets the hero settle and
    // the peer catch up.
    hero_->Body()->Teleport(c.from);
    Seconds(1);
    hero_->OnMoveRight();
    if (c.jump) hero_->OnJump();
    // The jump case ends after 31 steps, about half a second, while the hero is in the air. The
    // other ends once the feet are 0.5 below the start, at y = 2.5 for the board. The limit of 120
    // steps stops the loop if the hero never falls.
    for (int frame = 0; frame < 120 && Feet().y > c.from.y - 0.5f && !(c.jump && frame > 30); ++frame) Step();
    hero_->OnStop();
    Seconds(2);
    ASSERT_NEAR(Feet().y, 0, 0.05f) << "on the floor";
    // Cleared after the landing, so the list covers just the last second. The peer's place must
    // then come from snapshots sent before it.
    sent_.clear();
    Seconds(1);
    EXPECT_TRUE(sent_.empty()) << "at rest it sends nothing";
    const engine::Vec2 shown = replica->Transform().WorldPosition();
    EXPECT_NEAR(shown.x - 10, Feet().x, 0.02f);
    EXPECT_NEAR(shown.y, Feet().y, 0.02f) << "not left in the air";
  }
}

TEST_F(LocalPlayer, DeathLastsOneStepThenSetUpBringsThePlayerBackStill) {
  hero_->UpdateCharacters(Status(0));
  EXPECT_EQ(hero_->MyState, STATE::DEAD);
  EXPECT_TRUE(hero_->IsDead());
  // Death moves the body below the floor, whose underside is at y = -1, so nothing stops the fall
  // that follows.
  EXPECT_NEAR(Feet().y, -15, 1e-3f);
  Frames(2);
  EXPECT_EQ(hero_->MyState, STATE::NONE);
  hero_->OnMoveRight();  // the pad is off, but input may still arrive
  Seconds(2);            // falling all the while
  // Makes sure there is a real falling speed to lose; without it the check after the set-up would
  // pass for a hero that had never fallen.
  ASSERT_LT(hero_->Body()->Velocity().y, -10);

  hero_->SetupCharacter(Info(), 1);
  EXPECT_FALSE(hero_->IsDead());
  EXPECT_EQ(hero_->Body()->Velocity().y, 0) << "the respawn does not keep the fall's speed";
  Seconds(0.5);
  EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_F(LocalPlayer, AStunRunsOutByItsCountdownWhateverTheInput) {
  hero_->UpdateCharacters(Status(300, 5, 1.5f));
  EXPECT_EQ(hero_->MyState, STATE::STUN);
  EXPECT_TRUE(hero_->CountDownBar()->Parent()->ActiveSelf());
  Seconds(0.5);
  // 1.0 s of 1.5 s is left, so the bar stands at two thirds of its width.
  EXPECT_NEAR(hero_->CountDownBar()->Scale().x, 2.0f / 3, 0.05f);
  // Input, a relay's lock and the same code again leave it in place.
  hero_->OnMoveRight();
  hero_->OnStop();
  hero_->OnEndPressFire();
  hero_->LockPlayer();
  hero_->UpdateCharacters(Status(300, 5, 1.5f));
  hero_->EnableController(true);
  Frames(1);
  EXPECT_EQ(hero_->MyState, STATE::STUN);
  // 31 steps have passed, so 1.5 - 0.517 = 0.983 s is left. A restarted stun would show almost 1.5
  // s.
  EXPECT_NEAR(hero_->StunLeft(), 1.0f, 0.05f) << "a repeated code does not restart it";
  EXPECT_NEAR(Feet().x, 0, 1e-3f) << "no walking while stunned";
  Seconds(1.1);
  EXPECT_EQ(hero_->MyState, STATE::NONE);
  EXPECT_FALSE(hero_->CountDownBar()->Parent()->ActiveSelf());

  // Another code, then a stun again, restarts it.
  hero_->UpdateCharacters(Status(300, 0));
  // The code 0 in between makes this 5 a new one. The time left is read before a step runs, so it
  // is the full second.
  hero_->UpdateCharacters(Status(300, 5, 1));
  EXPECT_EQ(hero_->MyState, STATE::STUN);
  EXPECT_NEAR(hero_->StunLeft(), 1, 1e-3f);
}

TEST_F(LocalPlayer, TheDeveloperKeyStunsForTwoSecondsButNotWhileTypingInTheChat) {
  // The press has to be held through one step to be seen. BeginFrame then closes that input frame
  // before the release, so the next tap counts as a new press.
  auto tap_j = [this] {
    engine::Input::PressKey("J");
    Frames(1);
    engine::Input::BeginFrame();  // the press has been seen
    engine::Input::ReleaseKey("J");
  };
  engine::Input::SetTextEntry(true);
  tap_j();
  engine::Input::SetTextEntry(false);
  // A step with text entry off shows that the key typed in the chat was dropped and not kept for
  // later.
  Frames(1);
  EXPECT_NE(hero_->MyState, STATE::STUN);

  tap_j();
  EXPECT_EQ(hero_->MyState, STATE::STUN);
  EXPECT_NEAR(hero_->StunLeft(), 2, 0.05f);
  Seconds(2.1);
  EXPECT_EQ(hero_->MyState, STATE::NONE);
}

TEST_F(LocalPlayer, ABoundPlayerWhoShootsStaysBoundUntilTheCountdownEnds) {
  hero_->UpdateCharacters(Status(300, 6, 1));
  EXPECT_EQ(hero_->MyState, STATE::BIND);
  hero_->OnRotateGun({1, 0});
  // Two inputs that fire arrive in the same step, and the gun's interval lets one shot through.
  hero_->OnEndPressFire();
  Frames(2);
  EXPECT_EQ(shots_->size(), 1u) << "the shot still fires";
  EXPECT_EQ(hero_->MyState, STATE::BIND);
  Seconds(1.1);
  EXPECT_EQ(hero_->MyState, STATE::NONE) << "the countdown ran on";
  hero_->OnMoveRight();
  // Half a second at speed 5 is 2.5 units, so passing 2 means the walk began without delay.
  Seconds(0.5);
  EXPECT_GT(Feet().x, 2) << "free to walk";
}

TEST_F(LocalPlayer, AKnockBackThrowsThePlayerAndStopsItsSlideAfterATenth) {
  auto push = Status(300);
  push.Force = 8;
  push.Direction = {1, 0, 0};
  hero_->UpdateCharacters(push);
  hero_->OnMoveLeft();  // ignored while thrown
  Frames(3);
  // Walking gives at most 5, so a higher speed can come only from the push. Three steps are 0.05
  // s, half of the throw.
  EXPECT_GT(hero_->Body()->Velocity().x, 5);
  Seconds(0.2);
  EXPECT_EQ(hero_->Body()->Velocity().x, 0);
  float stopped = Feet().x;
  EXPECT_GT(stopped, 0.4f);
  // The hero also stays put afterwards, so the move left pressed during the throw was not stored
  // and carried out later.
  Seconds(0.3);
  EXPECT_NEAR(Feet().x, stopped, 1e-3f);

  auto slow = Status(300);
  // One second at the new speed covers 2 units; the old speed would cover 5.
  slow.Speed = 2;
  hero_->UpdateCharacters(slow);
  hero_->OnMoveRight();
  Seconds(1);
  EXPECT_NEAR(Feet().x, stopped + 2, 0.1f) << "the status's speed is taken";
}

TEST_F(LocalPlayer, TheJumpLockShowsAWarningThatLeavesOnItsEndOrAfterFiveSeconds) {
  auto lock = Status(300);
  lock.PickupItemTypes = static_cast<uint8_t>(EnumDefine::ITEM::KHOA_NHAY);
  hero_->UpdateCharacters(lock);
  // The pool's template is found under the hero by its node name, so it is attached to the hero
  // and moves with it.
  engine::Node* warning = hero_->SceneObject().Find("Warning");
  ASSERT_NE(warning, nullptr);
  EXPECT_NEAR(warning->LocalPosition().y, MyPlayerCtrl::kWarningOffset.y, 1e-4f);
  hero_->UpdateCharacters(lock);  // a second lock shows no second warning
  Seconds(5.1);
  EXPECT_EQ(hero_->SceneObject().Find("Warning"), nullptr);

  // Shown again after the first one timed out, so running out leaves the lock able to warn a
  // second time.
  hero_->UpdateCharacters(lock);
  ASSERT_NE(hero_->SceneObject().Find("Warning"), nullptr);
  auto end = Status(300);
  end.PickupItemTypes = static_cast<uint8_t>(EnumDefine::ITEM::KETTHUC_KHOANHAY);
  // The warning must be gone as soon as this call returns, with no step in between.
  hero_->UpdateCharacters(end);
  EXPECT_EQ(hero_->SceneObject().Find("Warning"), nullptr);
}

TEST_F(LocalPlayer, OfflineTheHitRelayDamagesAndHealsWithoutACapAndNothingIsSent) {
  auto info = Info();
  info.IsOfflineMode = true;
  info.Def = 10;
  // A second set-up turns the same hero into an offline one. The fixture's first set-up was
  // online, so sent_ is cleared after it.
  hero_->SetupCharacter(info, 1);
  sent_.clear();
  auto* relay = hero_->SceneObject().GetComponent<Ravok::Controller::CollisionEvents>();
  ASSERT_NE(relay, nullptr);
  relay->TakeDame(10);
  // A hit of 10 against a defence of 10 costs 5, so 300 becomes 295. The negative hit then heals
  // its full 15 to 310, above the starting 300, while the bar stays at its full width of 1.76.
  EXPECT_EQ(hero_->CurrentHP(), 295);
  relay->TakeDame(-15);
  EXPECT_EQ(hero_->CurrentHP(), 310);
  EXPECT_FLOAT_EQ(hero_->HealthBar()->Size().x, 1.76f);
  relay->TakeDame(1000);
  EXPECT_EQ(hero_->MyState, STATE::DEAD);
  EXPECT_FLOAT_EQ(hero_->HealthBar()->Size().x, 0);
  EXPECT_FALSE(hero_->HealthBar()->GetNode().ActiveSelf()) << "a bar of no width is not drawn full";
  relay->TakeDame(-50);
  EXPECT_LE(hero_->CurrentHP(), 0) << "no heal after death";
  // Moving would send snapshots online, so an empty list here shows that offline play holds them
  // back.
  hero_->OnMoveRight();
  Seconds(0.5);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(LocalPlayer, OfflineTheStagesHudShowsEachChangeOverTheHeroAndItsDeathLosesTheStageOnce) {
  auto info = Info();
  info.IsOfflineMode = true;
  info.Def = 10;
  hero_->SetupCharacter(info, 1);
  auto* relay = hero_->SceneObject().GetComponent<Ravok::Controller::CollisionEvents>();
  relay->TakeDame(10);  // before the stage: nothing to show it on
  auto& stage = AddNode("Stage").AddComponent<StageStandIn>();
  stage.Claim();
  relay->TakeDame(10);
  relay->TakeDame(-15);
  ASSERT_EQ(stage.toasts.size(), 2U);
  // The toast carries the change in HP, so its sign is opposite to the relay's argument: a hit of
  // 10 shows -5 and a heal of -15 shows 15.
  EXPECT_FLOAT_EQ(stage.toasts[0].dame, -5);
  EXPECT_FLOAT_EQ(stage.toasts[1].dame, 15);
  EXPECT_TRUE(stage.toasts[0].ally);
  EXPECT_NEAR(stage.toasts[0].at.x, Feet().x, 1e-4f);
  EXPECT_NEAR(stage.toasts[0].at.y, Feet().y + 1, 1e-4f);
  EXPECT_EQ(stage.defeats, 0);
  relay->TakeDame(1000);
  // The first of these two hits kills and adds the third toast. The second adds neither a toast
  // nor a defeat.
  relay->TakeDame(1000);
  EXPECT_EQ(stage.defeats, 1) << "a dead hero takes no more hits";
  EXPECT_EQ(stage.toasts.size(), 3U);
  EXPECT_EQ(hero_->MyState, STATE::DEAD);
  stage.GetNode().Destroy();
  // The node's removal is completed by a step, after which OnDestroy has given the slot back.
  Frames(1);
  EXPECT_EQ(Ravok::Controller::OfflineStage::Instance(), nullptr);
}

// The formula is a static function, so no hero or stage is needed.
TEST(OfflineDamage, TheStageFormulaRoundsHalvesToEvenAndHealsUnchanged) {
  struct Case {
    float damage, defence, multiplier;
    int reduction;
    float result;
  };
  // Reduction is a percentage. 10 against 10 gives 5, and half of that is 2.5, which rounds to the
  // even 2; 7 with no defence halves to 3.5 and rounds to the even 4. A multiplier of 2 doubles 5
  // to 10. The heal of -15 passes through although a defence and a reduction are given.
  for (Case c : {Case{10, 10, 1, 0, 5}, Case{10, 10, 1, 50, 2}, Case{10, 10, 2, 0, 10}, Case{14, 0, 1, 75, 4},
                 Case{7, 0, 1, 50, 4}, Case{0, 10, 1, 0, 0}, Case{-15, 10, 1, 50, -15}})
    EXPECT_EQ(MyPlayerCtrl::OfflineDamage(c.damage, c.defence, c.multiplier, c.reduction), c.result)
        << c.damage << " " << c.defence << " " << c.multiplier << " " << c.reduction;
}

}  // namespace
