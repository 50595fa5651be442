// Pools set up in a layout: templates by path below the pool, with counts.
#include <gtest/gtest.h>

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/widgets.h"
#include "framework/data/object_pool.h"
#include "framework/data/pool_mgr_lobby.h"
#include "framework/game_fixture.h"

namespace {

using namespace Ravok::Controller;
using Vantor::Utilities::ObjectPool::ObjectPool;

// Adds the widgets to the global loader and registry. The base fixture has registered the data
// components by then, so the layouts can name the pool types.
class PoolLayoutTest : public testing_support::GameFixture {
 protected:
  PoolLayoutTest() {
    engine::RegisterWidgets(engine::LayoutLoader::Global(), engine::ComponentRegistry::Global());
  }
};

TEST_F(PoolLayoutTest, TemplatesAndStartupPoolsComeFromTheLayout) {
  // Each template is written as a path below the pool's own node, with "*" and a count after it;
  // without a count one copy is made, as for Dot. The holders are inactive, so the templates
  // themselves stay asleep.
  folder_.Write("ui/pools.xml", R"(<node name="Pools">
    <node name="Rows">
      <component type="PoolMgrLobby" templates="Templates/MailRow*3 Templates/Dot"/>
      <node name="Templates" active="false">
        <node name="MailRow"><component type="BaseLobbyPoolObject" key="5"/></node>
        <node name="Dot"><component type="BaseLobbyPoolObject" key="7"/></node>
      </node>
    </node>
    <node name="General">
      <component type="ObjectPool" startup-mode="2" startup="banner=Templates/Banner*2"/>
      <node name="Templates" active="false"><node name="Banner"/></node>
    </node>
  </node>)");
  engine::Node& pools = engine::LayoutLoader::Global().Instantiate("ui/pools.xml", scene_->Root());
  auto* rows = pools.Find("Rows")->GetComponent<PoolMgrLobby>();
  // Queues are found by the template's key attribute, 5 or 7, not by its node name.
  EXPECT_EQ(rows->Queued(5), 3u);
  EXPECT_EQ(rows->Queued(7), 1u);
  const ObjectPool::StartupPool* banner = ObjectPool::GetStartupPool("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->size, 2);
  // The start-up entry points to the template node in the layout itself, not to a copy of it.
  EXPECT_EQ(banner->prefab.Get(), pools.Find("General/Templates/Banner"));
}

// The path says "MailRwo", which no node has, so the load must throw and not leave a pool without
// its rows.
TEST_F(PoolLayoutTest, AMisspeltTemplateFailsTheLoadWithItsFile) {
  folder_.Write("ui/broken_pool.xml", R"(<node name="Rows">
    <component type="PoolMgrLobby" templates="Templates/MailRwo*3"/>
    <node name="Templates"/>
  </node>)");
  try {
    engine::LayoutLoader::Global().Instantiate("ui/broken_pool.xml", scene_->Root());
    FAIL() << "the load went through";
  } catch (const engine::LayoutError& error) {
    // The component stands on the second line of the layout text, and the message must name both
    // the file and that line.
    EXPECT_NE(std::string(error.what()).find("ui/broken_pool.xml:2"), std::string::npos) << error.what();
  }
}

}  // namespace
