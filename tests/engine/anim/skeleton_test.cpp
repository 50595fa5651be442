/*
 * Checks skeleton playback, posing and loading against small rigs from the test assets or written
 * on the spot. Tests put animations on numbered tracks, advance them with Update(), and read the
 * outcome from bone values, track state and callbacks. Pose hooks move target bones during a pose,
 * and the arms and barrels follow in that same pose. Later tests run the same skeletons through
 * SkeletonRenderer components, layouts and clones. The asset root and the rig loader are shared by
 * the whole process, so a test sets the root and clears the loader before it relies on either.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/register_skeletons.h"
#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

// Also called just for its side effects: it points the shared loader at the test assets and drops
// rigs loaded earlier, perhaps from another root, before it fetches the arm.
std::shared_ptr<const Rig> ArmRig() {
  LayoutLoader::Global().SetAssetRoot(QC_TEST_ASSETS);
  RigLoader::Clear();
  return RigLoader::Get("rigs/arm");
}

struct Skeletons : ::testing::Test {
  // Plays `seconds` in frames of `step`.
  void Play(float seconds, float step = 0.05f) {
    // The small margin absorbs the rounding that builds up in t. One second in steps of 0.02 is
    // meant to give 50 updates, and without the margin a sum just short of 1 would add another.
    for (float t = 0; t < seconds - 1e-4f; t += step) skeleton.Update(step);
  }
  Skeleton skeleton{ArmRig()};
};

TEST_F(Skeletons, OverlayTrackOverridesOnlyWhatItKeysAndGivesItBackWhenCleared) {
  skeleton.SetAnimation(0, "walk", true);
  skeleton.Update(0.5f);
  EXPECT_FLOAT_EQ(skeleton.BoneLocalRotation("head"), 20);
  skeleton.SetAnimation(1, "nod", false);
  skeleton.Update(0.1f);
  EXPECT_FLOAT_EQ(skeleton.BoneLocalRotation("head"), -30);       // the overlay's bone
  // The walk has run 0.6 seconds by now. The nod has no key for the body, so the base track's
  // value shows through.
  EXPECT_NEAR(skeleton.BoneLocalPosition("body").x, 6.0f, 1e-4);  // still the base's
  EXPECT_EQ(skeleton.TrackCount(), 2);
  skeleton.ClearTrack(1);
  // Clearing a track does not by itself pose the bones again; an update of zero seconds does so
  // without moving time on.
  skeleton.Update(0);
  EXPECT_FLOAT_EQ(skeleton.BoneLocalRotation("head"), 20);
  EXPECT_EQ(skeleton.CurrentName(1), "");
  // Track 0 still plays and track 1 is empty, but the count does not shrink when a track is
  // cleared.
  EXPECT_EQ(skeleton.TrackCount(), 2);
}

TEST_F(Skeletons, CompletionFiresEveryLoopButNeverForAReplacedEntry) {
  int loops = 0, replaced = 0, once = 0;
  // SetAnimation() returns the new entry, so a callback belongs to that one entry and goes when
  // the entry is replaced.
  skeleton.SetAnimation(0, "walk", true).on_complete = [&] { ++loops; };
  Play(2.5f);
  skeleton.Update(3.0f);  // one long frame spans three loops
  // The walk lasts one second and has run 2.5 + 3.0 = 5.5 seconds, which is five loop ends. The
  // long frame has to report each end it passes, not just one.
  EXPECT_EQ(loops, 5);

  skeleton.SetAnimation(1, "nod", false).on_complete = [&] { ++replaced; };
  // Stops at 0.2 of the nod's 0.5 seconds, so the entry is replaced before it could complete.
  skeleton.Update(0.2f);
  skeleton.SetAnimation(1, "nod", false).on_complete = [&] { ++once; };
  // Four times the nod's length: an entry that does not loop must still complete just once.
  Play(2);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(once, 1);
  // A finished one-shot holds its last pose and stays current.
  EXPECT_EQ(skeleton.CurrentName(1), "nod");
  EXPECT_FLOAT_EQ(skeleton.BoneLocalRotation("head"), -30);
}

TEST_F(Skeletons, CallbacksMayClearTheirOwnTrackOrSetAnother) {
  int nods = 0;
  skeleton.SetAnimation(1, "nod", false).on_complete = [&] {
    ++nods;
    // This removes the very entry whose callback is running, so the update has to cope with its
    // track being emptied under it.
    skeleton.ClearTrack(1);
    skeleton.SetAnimation(0, "walk", true);
  };
  skeleton.Update(0.6f);
  EXPECT_EQ(nods, 1);
  EXPECT_EQ(skeleton.CurrentName(1), "");
  EXPECT_EQ(skeleton.CurrentName(0), "walk");

  // A callback that opens a new track while its own has a queue: the queue
  // still moves on.
  skeleton.SetAnimation(0, "nod", false).on_complete = [&] { skeleton.SetAnimation(5, "walk", true); };
  skeleton.AddAnimation(0, "walk", true);
  skeleton.Update(0.75f);
  EXPECT_EQ(skeleton.CurrentName(5), "walk");
  EXPECT_EQ(skeleton.CurrentName(0), "walk");
  // The nod ends at 0.5, and the remaining 0.25 of the frame is passed on to the queued walk
  // instead of being lost.
  EXPECT_NEAR(skeleton.Current(0)->time, 0.25f, 1e-5);

  // A callback that ends the skeleton itself ends the update.
  auto owned = std::make_unique<Skeleton>(RigLoader::Get("rigs/arm"));
  // Two seconds would hold four loops of the nod. The first completion destroys the skeleton,
  // after which the update may not touch any of its members.
  owned->SetAnimation(0, "nod", true).on_complete = [&] { owned.reset(); };
  owned->Update(2.0f);
  EXPECT_EQ(owned, nullptr);
}

TEST_F(Skeletons, QueuedEntriesWaitTheirDelayOrTheLoopEnd) {
  // On an empty track: current at once, its time held for the delay.
  auto& waiting = skeleton.AddAnimation(1, "nod", true, 1.0f);
  EXPECT_EQ(skeleton.CurrentName(1), "nod");
  skeleton.Update(0.75f);
  EXPECT_FLOAT_EQ(waiting.time, 0);
  EXPECT_FLOAT_EQ(skeleton.BoneLocalRotation("head"), 0);  // not posed while it waits
  skeleton.Update(0.5f);
  // 0.75 + 0.5 = 1.25 seconds have passed; the first 1.0 went to the delay and the rest to the
  // animation.
  EXPECT_NEAR(waiting.time, 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(skeleton.BoneLocalRotation("head"), -30);

  // Behind a looping entry: at the end of its current loop.
  skeleton.SetAnimation(0, "walk", true);
  skeleton.Update(0.4f);
  // With no delay given, the entry waits for the one-second walk to finish its current loop
  // instead of cutting it off at 0.4.
  skeleton.AddAnimation(0, "nod", false);
  skeleton.Update(0.5f);
  EXPECT_EQ(skeleton.CurrentName(0), "walk");
  skeleton.Update(0.2f);
  EXPECT_EQ(skeleton.CurrentName(0), "nod");
  // 0.4 + 0.5 + 0.2 = 1.1 seconds, so the nod begins at 1.0 and has already run for 0.1.
  EXPECT_NEAR(skeleton.Current(0)->time, 0.1f, 1e-5);
}

TEST_F(Skeletons, NamedEventsFireOncePerLoopOnAnyTrack) {
  std::vector<std::string> heard;
  // The listener belongs to the skeleton and hears events from any track, so the track number is
  // written into each record.
  skeleton.SetEventListener([&](int track, std::string_view name) {
    heard.push_back(std::to_string(track) + ":" + std::string(name));
  });
  skeleton.SetAnimation(1, "nod", true);
  Play(1.0f, 0.02f);   // two loops in small frames
  skeleton.Update(1);  // two more in one frame
  EXPECT_EQ(heard, std::vector<std::string>(4, "1:fire"));
  // An event on the last frame of a loop fires once a loop, before its completion.
  heard.clear();
  skeleton.ClearTrack(1);
  // Completions go into the same list as the events, which lets the next check compare their order
  // and not just their number.
  skeleton.SetAnimation(0, "draw", true).on_complete = [&] { heard.push_back("done"); };
  Play(1.3f, 0.02f);  // three loops and a little
  EXPECT_EQ(heard, (std::vector<std::string>{"0:loose", "done", "0:loose", "done", "0:loose", "done"}));
  heard.clear();
  skeleton.SetTimeScale(0);
  // At a time scale of zero even a five-second update covers no animation time, so neither events
  // nor completions may appear.
  skeleton.Update(5);
  EXPECT_TRUE(heard.empty());
}

TEST_F(Skeletons, PoseHookMovesTheTargetAndTheArmReachesAfterIt) {
  Vec2 target{10, 200};  // straight above the shoulder, beyond the arm's reach
  // The hook captures the target by reference, so a later change to it takes effect at the next
  // update without a new hook.
  int hook = skeleton.AddPoseHook([&](Skeleton& s) { s.SetBoneSkeletonPosition("gun_target", target); });
  skeleton.Update(0);
  Vec2 shoulder = skeleton.BonePosition("arm_upper"), tip = skeleton.BonePosition("gun_tip");
  EXPECT_NEAR(tip.x, shoulder.x, 1e-3);
  // The stretched arm is 60 units long. It points straight at a target it cannot reach and stops
  // there.
  EXPECT_NEAR(tip.y, shoulder.y + 60, 1e-3);
  // Within reach the elbow bends and the tip lands on the target.
  target = {40, 80};
  // The target is now about 42 units from the shoulder: 30 across and 30 up from (10, 50), against
  // a reach of 60.
  skeleton.Update(0);
  EXPECT_NEAR(skeleton.BonePosition("gun_tip").x, 40, 1e-2);
  EXPECT_NEAR(skeleton.BonePosition("gun_tip").y, 80, 1e-2);
  skeleton.RemovePoseHook(hook);
  // The hook's change does not outlive the pose it was made in: the target bone returns to rest,
  // and the arm with it.
  skeleton.Update(0);
  EXPECT_NEAR(skeleton.BonePosition("gun_tip").x, 70, 1e-3);  // back at rest: pointing right
}

TEST(SkeletonAims, EachBarrelPointsAtItsTargetThroughAMovingParent) {
  LayoutLoader::Global().SetAssetRoot(QC_TEST_ASSETS);
  RigLoader::Clear();
  Skeleton turret(RigLoader::Get("rigs/turret"));
  turret.SetAnimation(0, "rock", true);
  const Vec2 targets[3] = {{-200, 40}, {300, 160}, {30, -100}};
  int hook = turret.AddPoseHook([&](Skeleton& s) {
    // The targets are given in skeleton space, so the leaning hull does not carry them along. Bone
    // names count from 1, the array from 0.
    for (int i = 0; i < 3; ++i) s.SetBoneSkeletonPosition("target_" + std::to_string(i + 1), targets[i]);
  });
  auto direction = [&](int barrel) {
    const Affine& m = turret.BoneMatrix(turret.FindBone("barrel_" + std::to_string(barrel)));
    // The barrel's own x axis is taken through its matrix, then brought to length one so that
    // scale plays no part in the comparison.
    Vec2 axis = m.ApplyVector({1, 0});
    return axis / axis.Length();
  };
  auto towards = [&](int barrel, Vec2 point) {
    // Measured from where the barrel is now, since the rocking hull moves its base as well.
    Vec2 base = turret.BonePosition("barrel_" + std::to_string(barrel));
    Vec2 way = point - base;
    return way / way.Length();
  };
  turret.Update(0.25f);  // the hull leans, the barrels still find their marks
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(direction(i + 1).x, towards(i + 1, targets[i]).x, 1e-4);
    EXPECT_NEAR(direction(i + 1).y, towards(i + 1, targets[i]).y, 1e-4);
  }
  // The muzzle is read off the aimed barrel, 50 units along it.
  Vec2 muzzle = turret.BonePosition("muzzle_2") - turret.BonePosition("barrel_2");
  EXPECT_NEAR(muzzle.x, towards(2, targets[1]).x * 50, 1e-3);
  turret.RemovePoseHook(hook);
  turret.Update(0.25f);  // the targets back at rest, above the hull
  // Target 2 rests at (0, 300) in the skeleton. The barrel must follow it there although the hull
  // has moved on another quarter second.
  EXPECT_NEAR(direction(2).x, towards(2, {0, 300}).x, 1e-4);
  EXPECT_NEAR(direction(2).y, towards(2, {0, 300}).y, 1e-4);
  EXPECT_GT(direction(2).y, 0.99f);
}

TEST_F(Skeletons, BoneWorldPositionFollowsTheNodeAndTheMirror) {
  Runtime runtime;
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Node& node = runtime.LoadSceneNow("Test").Root().AddChild("hero");
  node.SetLocalPosition({5, 1});
  auto& renderer = node.AddComponent<SkeletonRenderer>();
  renderer.SetRig("rigs/arm");
  // Poses the bones without a frame having run, so that there are positions to read.
  renderer.GetSkeleton().Pose();
  // The tip rests 70 units right of the skeleton's origin, which is 0.7 in the world at 0.01 per
  // unit, added to the node's 5.
  EXPECT_NEAR(renderer.BoneWorldPosition("gun_tip").x, 5.7f, 1e-4);
  EXPECT_NEAR(renderer.BoneWorldPosition("gun_tip").y, 1.5f, 1e-4);
  renderer.SetMirrored(true);
  // Mirrored about the node, the same 0.7 is taken from 5. No new pose is needed, because the
  // mirror is applied when the position is read.
  EXPECT_NEAR(renderer.BoneWorldPosition("gun_tip").x, 4.3f, 1e-4);
  // A hook aiming at a world point reaches it mirrored too.
  Vec2 aim{3, 1.5f};
  renderer.GetSkeleton().AddPoseHook(
      [&](Skeleton& s) { s.SetBoneSkeletonPosition("gun_target", renderer.WorldToSkeleton(aim)); });
  renderer.GetSkeleton().Pose();
  Vec2 tip = renderer.BoneWorldPosition("gun_tip");
  // The aim lies two world units to the left, or 200 units forward in the mirrored skeleton. That
  // is beyond the arm's reach, so the tip stops at full stretch: 5 - 0.7 = 4.3.
  EXPECT_NEAR(tip.x, 4.3f, 1e-4);
  EXPECT_NEAR(tip.y, 1.5f, 1e-4);
  runtime.Quit();
}

TEST(WorldSkeletons, PlayAndFireTheirEventsHeadlessAndFarOffScreen) {
  ArmRig();
  Runtime runtime;  // no window, no renderer
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Node& node = runtime.LoadSceneNow("Test").Root().AddChild("enemy");
  // Far outside any likely view, so events that depended on the object being visible would not
  // fire.
  node.SetLocalPosition({5000, -3000});
  auto& renderer = node.AddComponent<SkeletonRenderer>();
  renderer.SetRig("rigs/arm");
  int shots = 0, loops = 0;
  renderer.GetSkeleton().SetAnimation(0, "walk", true);
  auto& entry = renderer.GetSkeleton().SetAnimation(1, "nod", true);
  entry.on_event = [&](std::string_view name) { shots += name == "fire"; };
  entry.on_complete = [&] { ++loops; };
  for (int frame = 0; frame < 65; ++frame) runtime.Step(1.0 / 60);  // just over two loops of the nod
  EXPECT_EQ(shots, 2);
  EXPECT_EQ(loops, 2);
  // A callback that destroys its own object ends the update cleanly.
  renderer.GetSkeleton().Current(1)->on_complete = [&] { node.Destroy(); };
  for (int frame = 0; frame < 60; ++frame) runtime.Step(1.0 / 60);
  EXPECT_EQ(runtime.Scenes().front()->Root().Find("enemy"), nullptr);
  runtime.Quit();
}

TEST(RigFiles, FaultsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"<rig>\n<bone name=\"root\"/>\n<bone name=\"arm\" parent=\"leg\"/>\n</rig>",
       "rig.xml:3: no bone 'leg'"},
      {"<rig>\n<bone name=\"root\"/>\n<bone name=\"arm\"/>\n</rig>", "rig.xml:3: bone 'arm' needs a parent"},
      {"<rig>\n<bone name=\"root\"/>\n<animation name=\"a\">\n<bone name=\"root\"><spin time=\"0\"/></bone>\n"
       "</animation>\n</rig>",
       "rig.xml:4: a bone's keys are rotate"},
      {"<rig>\n<bone name=\"root\"/>\n<animation name=\"a\">\n\n<bone name=\"root\">"
       "<rotate time=\"1\" value=\"x\"/></bone></animation></rig>",
       "rig.xml:5: value=\"x\" is not a number"},
      {"<rig>\n<bone name=\"root\"/>\n<skin name=\"s\"><part slot=\"hat\" picture=\"a\"/></skin></rig>",
       "rig.xml:3: no slot 'hat'"},
      {"<rig>\n<bone name=\"root\"/>\n<bone name=\"a\" parent=\"root\"/>\n"
       "<reach name=\"r\" upper=\"root\" lower=\"a\" target=\"root\"/></rig>",
       "rig.xml:4: the lower bone needs a length"},
      {"<rig>\n<bone name=\"root\"/>\n<bone name=\"a\" parent=\"root\"/>\n<bone name=\"t\" parent=\"a\"/>\n"
       "<aim name=\"r\" bone=\"a\" target=\"t\"/></rig>",
       "rig.xml:5: the target cannot hang below the bone that aims at it"},
      {"<rig>\n<bone name=\"root\"\n</rig>", "rig.xml:3:"},
  };
  testing_support::ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto file = folder.Write("rig.xml", c.text);
    try {
      // The second argument is the name that messages use, which keeps the scratch folder's path
      // out of the expected text.
      RigLoader::Read(file.string(), "rig.xml");
      ADD_FAILURE() << "no error";
    } catch (const RigError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // A file may replace its base's clip, but names each clip once itself.
  folder.Write("rigs/base.xml",
               "<rig><bone name=\"root\"/><animation name=\"hit\" duration=\"0.3\"/>"
               "<animation name=\"idle\" duration=\"1\"/></rig>");
  // A base is looked up under the asset root, not beside the file that names it, so the root moves
  // to the scratch folder for this part.
  LayoutLoader::Global().SetAssetRoot(folder.Path().string());
  RigLoader::Clear();
  auto own =
      folder.Write("own.xml", "<rig base=\"rigs/base\"><animation name=\"hit\" duration=\"0.4\"/></rig>");
  auto rig = RigLoader::Read(own.string(), "own.xml");
  ASSERT_NE(rig->FindAnimation("hit"), nullptr);
  EXPECT_FLOAT_EQ(rig->FindAnimation("hit")->duration, 0.4f);
  // "hit" is replaced in place and "idle" is inherited, so there are two clips and not three.
  EXPECT_EQ(rig->animations.size(), 2U);
  EXPECT_FLOAT_EQ(RigLoader::Get("rigs/base")->FindAnimation("hit")->duration,
                  0.3f);  // the base keeps its own
  auto twice = folder.Write("twice.xml",
                            "<rig base=\"rigs/base\">\n<animation name=\"hit\" duration=\"0.4\"/>\n"
                            "<animation name=\"hit\" duration=\"0.5\"/></rig>");
  try {
    RigLoader::Read(twice.string(), "twice.xml");
    ADD_FAILURE() << "no error";
  } catch (const RigError& error) {
    EXPECT_NE(std::string(error.what()).find("twice.xml:3: animation 'hit' is already defined"),
              std::string::npos)
        << error.what();
  }
  // Puts the shared root back and drops the rigs read from the scratch folder, which later lookups
  // must not find.
  LayoutLoader::Global().SetAssetRoot(QC_TEST_ASSETS);
  RigLoader::Clear();

  // A missing base names both files.
  auto file = folder.Write("hero.xml", "<rig base=\"rigs/none\"/>");
  try {
    RigLoader::Read(file.string(), "hero.xml");
    ADD_FAILURE() << "no error";
  } catch (const RigError& error) {
    EXPECT_NE(std::string(error.what()).find("hero.xml:1: in its base rigs/none.xml"), std::string::npos)
        << error.what();
  }
}

}  // namespace

namespace {

TEST(SkeletonLayouts, LoadFromLayoutsAndCloneWithTheirStateButNotTheirCallbacks) {
  ArmRig();
  auto& loader = LayoutLoader::Global();
  RegisterWidgets(loader, ComponentRegistry::Global());
  RegisterAnimationRuntime(loader, ComponentRegistry::Global());
  Runtime runtime;
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Node& root = runtime.LoadSceneNow("Test").Root();
  const std::pair<const char*, const char*> broken[] = {
      {"ui/broken_animation.xml", "ui/broken_animation.xml:2: rig 'rigs/arm' has no animation 'fly'"},
      {"ui/broken_skeleton_time.xml",
       "ui/broken_skeleton_time.xml:3: time and time-scale cannot be negative"},
      {"ui/broken_rig.xml", "ui/broken_rig.xml:2: rigs/none.xml: cannot be read"},
  };
  // These messages are compared whole. A fault in a rig carries both places: the layout's file and
  // line first, then the rig file.
  for (const auto& [file, message] : broken) {
    try {
      loader.Instantiate(file, root);
      ADD_FAILURE() << file << ": no error";
    } catch (const LayoutError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  Node& pet = loader.Instantiate("ui/pet.xml", root);
  auto* original = pet.GetComponentInChildren<SkeletonRenderer>();
  ASSERT_NE(original, nullptr);
  int completions = 0;
  original->GetSkeleton().Current(0)->on_complete = [&] { ++completions; };
  Node& copy = LayoutLoader::Clone(pet, root);
  auto* cloned = copy.GetComponentInChildren<SkeletonRenderer>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->GetSkeleton().CurrentName(0), "walk");
  EXPECT_FLOAT_EQ(cloned->GetSkeleton().Current(0)->time, 0.25f);
  // From 0.25 a full second passes the end of the one-second walk. Had the callback been copied,
  // the counter would move here.
  cloned->GetSkeleton().Update(1);
  EXPECT_EQ(completions, 0);
  // The same step on the original does count, which shows that the silence of the clone was not
  // for want of a completed loop.
  original->GetSkeleton().Update(1);
  EXPECT_EQ(completions, 1);
  runtime.Quit();
}

}  // namespace
