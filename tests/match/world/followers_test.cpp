// The camera, pet and sound followers: the camera held inside the map's
// limits as it eases after its target, the pet hovering by its owner or
// reappearing beside it, and a hero's voice that says one thing at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/services/preferences.h"
#include "engine/services/random_source.h"
#include "match/match_fixture.h"
#include "match/world/camera_follower.h"
#include "match/world/pet_follower.h"
#include "match/world/player_sound_ctrl.h"

namespace {

using Ravok::Controller::BaseCtrl;
using Ravok::Controller::CameraFollower;
using Ravok::Controller::EnumDefine;
using Ravok::Controller::PetFollower;
using Ravok::Controller::PlayerSoundCtrl;

// The camera node's first two children are the edge markers, left before right. The limits test
// reads them back as Child(0) and Child(1), so the order of the AddChild calls matters. The target
// is a separate node, which a test can move or destroy without touching the camera.
class Followers : public testing_support::MatchFixture {
 protected:
  Followers() {
    camera_ = &AddNode("Main Camera");
    camera_->AddComponent<engine::Camera>();
    camera_->AddChild("LeftEdge");
    camera_->AddChild("RightEdge");
    target_ = &AddNode("Hero");
  }
  // Converting to int drops any fraction of a frame: Seconds(5) makes 300 calls of Step().
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
  }

  engine::Node* camera_ = nullptr;
  engine::Node* target_ = nullptr;
};

TEST_F(Followers, TheCameraEasesAfterItsTargetWithinTheMatchLimits) {
  auto follower = world_->GetCameraFollow(*camera_, *target_);
  // A twentieth of the distance of 4 is 0.2, so the bounds 0 and 0.5 tell easing from both
  // standing still and jumping. After 300 more frames 0.95^300 of the distance is left, far below
  // the tolerance of 0.01.
  target_->SetWorldPosition({4, 1});
  Step();
  engine::Vec2 first = camera_->WorldPosition();
  EXPECT_GT(first.x, 0);
  EXPECT_LT(first.x, 0.5f) << "it eases, a twentieth of the way a frame at 60 frames a second";
  Seconds(5);
  EXPECT_NEAR(camera_->WorldPosition().x, 4, 0.01f);
  EXPECT_NEAR(camera_->WorldPosition().y, 1, 0.01f);

  // The target lies past the limits on both axes, and each axis is held on its own: 12 becomes 9.5
  // and 5 becomes 3. The mirrored case checks the lower limits, where -30 becomes -9.5 and -20
  // becomes -3.
  target_->SetWorldPosition({12, 5});
  Seconds(5);
  EXPECT_NEAR(camera_->WorldPosition().x, 9.5f, 0.01f);
  EXPECT_NEAR(camera_->WorldPosition().y, 3, 0.01f);
  target_->SetWorldPosition({-30, -20});
  Seconds(5);
  EXPECT_NEAR(camera_->WorldPosition().x, -9.5f, 0.01f);
  EXPECT_NEAR(camera_->WorldPosition().y, -3, 0.01f);

  follower->SetIgnore(true);
  // The camera rests at the left limit, so moving the target to the middle would pull it visibly
  // if it still followed.
  target_->SetWorldPosition({0, 0});
  Seconds(1);
  EXPECT_NEAR(camera_->WorldPosition().x, -9.5f, 0.01f) << "held while ignoring";
  // Following is switched on again before the target goes, with no frame in between. From here
  // only the missing target can keep the camera still.
  follower->SetIgnore(false);
  target_->DestroyNow();
  Seconds(1);
  EXPECT_NEAR(camera_->WorldPosition().x, -9.5f, 0.01f) << "a target that is gone leaves the camera alone";
}

TEST_F(Followers, AnotherScreenShapeMovesTheLimitsSoTheMapsEdgesStayAtTheScreensEdges) {
  auto follower = world_->GetCameraFollow(*camera_, *target_);
  auto& view = *camera_->GetComponent<engine::Camera>();
  const float half_height = view.HalfHeight();
  const float edge = 9.5f + half_height * 16 / 9;  // how far a 16:9 screen sees at the limit
  for (auto [width, height] : {std::pair{1024, 768}, {2560, 1080}, {1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    // The follower was made before the loop, so Goal has to take account of the view set here.
    // With half height h, 1024x768 sees 4h/3 to each side and its limit moves out to 9.5 + 4h/9.
    // The wider 2560x1080 has to stop at 9.5 - 16h/27, and 1920x1080 keeps 9.5.
    view.ViewFor(width, height);
    const float half_width = half_height * static_cast<float>(width) / static_cast<float>(height);
    EXPECT_NEAR(follower->Goal({30, 0}).x + half_width, edge, 0.01f);
    EXPECT_NEAR(follower->Goal({-30, 0}).x - half_width, -edge, 0.01f);
    // The goal is `edge` less half the width, so the width cancels out: this holds for each shape
    // as long as `edge` is over 19, which means half_height * 16 / 9 is over 9.5.
    EXPECT_LT(19 - follower->Goal({19, 0}).x, half_width) << "a hero at the map's end is on the screen";
  }
}

TEST_F(Followers, AStagesLimitsPlaceTheCameraAndOnlyVerticalStagesFollowUpward) {
  struct Case {
    int stage;
    // The height expected for a target at 12. Stages 21, 25 and 30 let the camera rise, but to 7
    // at most, while 5, 31 and 0 keep it at 0. 31 checks that the vertical range ends at 30.
    float expected_y;
  } cases[] = {{25, 7}, {21, 7}, {30, 7}, {5, 0}, {31, 0}, {0, 0}};
  for (const Case& each : cases) {
    // Stored before this round's follower is built, so it cannot pick up the stage of the round
    // before.
    engine::Preferences::Player().SetInt("StageID", each.stage);
    CameraFollower follower(*camera_, *target_);
    // Setting the limits moves the camera at once: no frame is stepped before the position is
    // read.
    follower.SetLimit(-2, 30);
    EXPECT_FLOAT_EQ(camera_->WorldPosition().x, -2) << "it jumps to the left limit";
    EXPECT_FLOAT_EQ(follower.Goal({50, 12}).x, 30);
    EXPECT_FLOAT_EQ(follower.Goal({50, 12}).y, each.expected_y) << "stage " << each.stage;
    EXPECT_FLOAT_EQ(follower.Goal({0, -4}).y, 0) << "stage " << each.stage;
  }
  // The edge markers sit just outside a 16:9 view, 10 units in front of it.
  float edge = std::tan(30.0f * 3.14159265f / 180) * 20 * (16.0f / 9) * 0.5f + 0.2f;
  // In numbers: 2 * 10 * tan(30°) = 11.55 high, times 16/9 = 20.53 wide, half of that 10.26, and
  // 0.2 more gives 10.46.
  EXPECT_NEAR(camera_->Child(0).LocalPosition().x, -edge, 1e-4);
  EXPECT_NEAR(camera_->Child(1).LocalPosition().x, edge, 1e-4);
}

TEST_F(Followers, APetFarBehindReappearsBesideItsOwnerAndANearOneClimbsAboveIt) {
  auto owner = std::make_shared<BaseCtrl>(*target_);
  engine::Node& pet_node = AddNode("Pet");
  auto pet = world_->GetPet(pet_node, owner);
  // A fixed seed makes every run draw the same places, so a failure can be repeated.
  engine::RandomSource::Game().Seed(7);
  for (int round = 0; round < 20; ++round) {
    target_->SetWorldPosition({static_cast<float>(round), 2});
    // Ten units is past the distance of 8 at which the pet stops drifting and reappears. The owner
    // moves each round, so the bounds are relative to it: at most 2 to either side, and from 0 to
    // 1.2 above its height of 2.
    pet_node.SetWorldPosition({round + 10.0f, 2});
    Step();
    engine::Vec2 at = pet_node.WorldPosition();
    EXPECT_LE(std::abs(at.x - round), 2.0f + 1e-4f);
    EXPECT_GE(at.y, 2.0f);
    EXPECT_LE(at.y, 3.2f + 1e-4f);
  }

  // Level with its owner, a unit beside it: it climbs to a unit above and stays.
  target_->SetWorldPosition({0, 0});
  pet_node.SetWorldPosition({1, 0});
  Seconds(1);
  EXPECT_NEAR(pet_node.WorldPosition().y, 1, 0.05f);
  EXPECT_FLOAT_EQ(pet_node.WorldPosition().x, 1) << "near enough: it does not drift";
  // A second look after another 60 frames shows that the pet has settled at that height and was
  // not just passing through it.
  Seconds(1);
  EXPECT_NEAR(pet_node.WorldPosition().y, 1, 0.05f);

  // Between 2 and 8 units away it drifts closer each frame.
  pet_node.SetWorldPosition({5, 1});
  Step();
  EXPECT_LT(pet_node.WorldPosition().x, 5);
  EXPECT_GT(pet_node.WorldPosition().x, 4.5f);

  // The pet must not keep its owner alive: this drops the test's own share. At 50 units a pet that
  // still had its owner would reappear beside it within the frame.
  owner.reset();
  pet_node.SetWorldPosition({50, 0});
  Step();
  EXPECT_FLOAT_EQ(pet_node.WorldPosition().x, 50) << "without its owner it stays put";
}

TEST_F(Followers, AHerosVoiceCutsItsLastSoundAndAMissingKindIsSilent) {
  // Two real clips, so they load whether or not a sound device is open.
  std::filesystem::create_directories(folder_.Path() / "sounds");
  std::filesystem::copy_file(std::filesystem::path(QC_BUILT_ASSETS) / "sounds/ui/notify.ogg",
                             folder_.Path() / "sounds/shot.ogg");
  std::filesystem::copy_file(std::filesystem::path(QC_BUILT_ASSETS) / "sounds/ui/toggle.ogg",
                             folder_.Path() / "sounds/skill.ogg");
  auto shot = engine::AudioClip::Load("sounds/shot");
  auto skill = engine::AudioClip::Load("sounds/skill");
  // Stops here if a clip failed to load, because comparing the voice's clip with a null one would
  // prove nothing.
  ASSERT_TRUE(shot && skill);
  // The map covers both ways a sound can be missing: SKILL_B is listed with a null clip, and DEAD
  // is not listed at all.
  PlayerSoundCtrl voice({{EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK, shot},
                         {EnumDefine::CHARACTER_SOUND::SKILL_A, skill},
                         {EnumDefine::CHARACTER_SOUND::SKILL_B, nullptr}});
  // Started as a loop, so that Loop() being false after the next call shows that the flag is
  // replaced along with the clip.
  voice.PlayOneShot(EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK, true);
  voice.PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A, false);
  EXPECT_EQ(voice.Clip(), skill) << "the second sound replaces the first";
  EXPECT_FALSE(voice.Loop());
  voice.PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
  voice.PlayOneShot(EnumDefine::CHARACTER_SOUND::DEAD);
  EXPECT_EQ(voice.Clip(), skill) << "kinds without a clip leave the sound alone";
}

}  // namespace
