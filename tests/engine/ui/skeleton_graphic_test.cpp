/*
 * Draws two animated dolls from one rig among ordinary interface nodes, and checks their poses,
 * their drawing order and their bones in world space. The fixture writes a picture, a rig and a
 * layout to a scratch folder, opens a host without a window on it and runs one frame, so the test
 * starts with both dolls 1/60 s into their animation. Changes to the nodes show in the draw order
 * and quad count only once another frame has run.
 */
#include "engine/anim/skeleton_graphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/anim/register_skeletons.h"
#include "engine/anim/rig_loader.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/game_host.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

// A one-pixel picture, so the doll's parts draw without the asset step.
constexpr unsigned char kDot[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
    0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// A doll of two parts on two bones; a showcase of two dolls with a panel
// between them.
struct SkeletonGraphics : ::testing::Test {
  SkeletonGraphics() {
    // The length is given because the picture holds zero bytes, at which a plain C string would
    // end.
    folder.Write("art/dot.png", std::string_view(reinterpret_cast<const char*>(kDot), sizeof kDot));
    // The nod turns the root by 90 degrees in one second. The head is the root's child, 100 above
    // it, so it swings round with the root.
    folder.Write("rigs/doll.xml", R"(<rig>
  <bone name="root"/>
  <bone name="head" parent="root" pos="0 100"/>
  <slot name="body" bone="root"/>
  <slot name="head" bone="head"/>
  <skin name="plain">
    <part slot="body" picture="art/dot"/>
    <part slot="head" picture="art/dot"/>
  </skin>
  <animation name="nod" duration="1">
    <bone name="root"><rotate time="0" value="0"/><rotate time="1" value="90"/></bone>
  </animation>
</rig>)");
    // The solid panel stands between the dolls so that drawing all skeletons together, before or
    // after the other widgets, would break the expected order. One doll is scaled and the other
    // mirrored, so each shows its own transform.
    folder.Write("ui/show.xml", R"(<node name="Show" anchor="stretch">
  <node name="shelf" anchor="stretch">
    <skeleton-graphic name="left" rig="rigs/doll" animation="nod" pos="-300 0" scale="2"/>
    <image name="panel" solid="true" size="100 100"/>
    <skeleton-graphic name="right" rig="rigs/doll" animation="nod" pos="300 0" mirror="true"/>
  </node>
</node>)");
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    auto& loader = LayoutLoader::Global();
    loader.SetAssetRoot(folder.Path().string());
    // Rigs are kept by name, so one left by an earlier test is dropped before the layout asks for
    // rigs/doll.
    RigLoader::Clear();
    RegisterWidgets(loader, ComponentRegistry::Global());
    RegisterAnimationRuntime(loader, ComponentRegistry::Global());
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    Node& canvas = host.GetRuntime().LoadSceneNow("Test").Root().AddChild("canvas");
    canvas.AddComponent<Canvas>();
    show = &loader.Instantiate("ui/show.xml", canvas);
    // One frame of 1/60 s at 90 degrees a second leaves both roots at 1.5 degrees.
    host.Frame(1.0 / 60);
  }
  ~SkeletonGraphics() override { RigLoader::Clear(); }
  // The name must be that of a doll on the shelf, since the node and its component are used
  // without a check.
  SkeletonGraphic& Doll(const char* name) {
    return *show->Find(std::string("shelf/") + name)->GetComponent<SkeletonGraphic>();
  }
  int Quads() { return host.GetDisplay().LastQuadCount(); }

  // The folder must stay declared before the host: members are built in order, and the host's
  // options read the folder's path.
  testing_support::ScratchFolder folder;
  GameHost host{[this] {
    HostOptions o;
    o.window = false;
    o.asset_root = folder.Path().string();
    return o;
  }()};
  Node* show = nullptr;
};

TEST_F(SkeletonGraphics, SeveralDrawInHierarchyOrderScaledWithTheirNodes) {
  SkeletonGraphic& left = Doll("left");
  SkeletonGraphic& right = Doll("right");
  // Both play on their own: one rig, two poses in step.
  EXPECT_NEAR(left.GetSkeleton().BoneLocalRotation("root"), 1.5f, 1e-3);
  EXPECT_NEAR(right.GetSkeleton().BoneLocalRotation("root"), 1.5f, 1e-3);
  // Stopping one doll shows that time belongs to the skeleton and not to the shared rig. In the
  // next half second the left root gains 45 degrees and reaches 46.5, while the right stays at
  // 1.5.
  right.GetSkeleton().SetTimeScale(0);
  host.Frame(0.5);
  EXPECT_NEAR(left.GetSkeleton().BoneLocalRotation("root"), 46.5f, 1e-3);
  EXPECT_NEAR(right.GetSkeleton().BoneLocalRotation("root"), 1.5f, 1e-3);

  // Drawn where the layout puts them: left, then the panel, then right.
  const auto& order = host.GetDisplay().DrawOrder();
  // Gives a name's index in the drawing order; a name that was not drawn gives the length of the
  // list.
  auto at = [&](std::string_view name) {
    return std::find_if(order.begin(), order.end(), [&](Node* n) { return n->Name() == name; }) -
           order.begin();
  };
  EXPECT_LT(at("left"), at("panel"));
  EXPECT_LT(at("panel"), at("right"));
  // Two parts each and the panel.
  int shown = Quads();

  // Bones follow the node's scale and the mirror; the canvas has 100
  // design pixels a world unit.
  auto offset = [](SkeletonGraphic& doll) {
    // Taking the root from the head cancels the doll's own place on the canvas, leaving only
    // scale, mirror and rotation.
    return doll.BoneWorldPosition("head") - doll.BoneWorldPosition("root");
  };
  // The head is 100 design pixels, one world unit, from the root, and scale 2 makes that two.
  // Turning (0, 2) by 46.5 degrees gives about (-1.45, 1.38). The mirror flips x, so the right
  // doll's head leans to the positive side, at about (0.026, 1.0).
  float left_angle = 46.5f * 3.14159265f / 180, right_angle = 1.5f * 3.14159265f / 180;
  EXPECT_NEAR(offset(left).x, -2 * std::sin(left_angle), 1e-4);
  EXPECT_NEAR(offset(left).y, 2 * std::cos(left_angle), 1e-4);
  EXPECT_NEAR(offset(right).x, std::sin(right_angle), 1e-4);
  EXPECT_NEAR(offset(right).y, std::cos(right_angle), 1e-4);

  // Hidden with the interface: a collapsed doll draws nothing, a hidden shelf neither.
  show->Find("shelf/right")->SetScale(0);
  host.Frame(1.0 / 60);
  // The doll's two parts drop out of the count, one quad each.
  EXPECT_EQ(Quads(), shown - 2);
  show->Find("shelf")->SetActive(false);
  host.Frame(1.0 / 60);
  // Hiding the shelf takes the left doll and the panel with it, so the count falls below what the
  // collapsed doll alone had left.
  EXPECT_LT(Quads(), shown - 2);
  EXPECT_EQ(std::count_if(host.GetDisplay().DrawOrder().begin(), host.GetDisplay().DrawOrder().end(),
                          [](Node* n) { return n->Name() == "left"; }),
            0);
}

}  // namespace
